#include "gamewindow/actionbars/assignactiondialogs.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "appearances/types/objectappearanceinstancekind.h"
#include "gamewindow/spellsandskills/spelllistdatamodel.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactionstarttargetselection.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/liquidobjectapperancetypegameactioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/actions/upgradeableobjectapperancetypegameactioncontext.h"
#include "shared/imageproviders.h"

#include <QQuickItem>
#include <QUrl>

namespace norva::gamewindow
{

using norva::game::ESpell;
using norva::game::getSpellTable;

TAssignActionDialogControllerBase::TAssignActionDialogControllerBase(uint8_t ActionBarId, QQmlEngine* pEngine,
                                                                     QQuickItem* pParentItem, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_ActionBarId(ActionBarId)
{
}

QString TAssignActionDialogControllerBase::getButtonName() const
{
    return m_ActionBarId == NoActionBar ? qtTrId("assign_action_hotkey_caption")
                                        : actionButtonName(m_ActionBarId, m_ButtonId);
}

void TAssignActionDialogControllerBase::setShowActionBarTarget(bool Show)
{
    if (Show != m_ShowActionBarTarget)
    {
        m_ShowActionBarTarget = Show;
        emit showActionBarTargetChanged();
    }
}

void TAssignActionDialogControllerBase::onCloseClicked()
{
    close();
}

// Spell dialog.

TAssignSpellActionDialogController::TAssignSpellActionDialogController(uint8_t ActionBarId, QQmlEngine* pEngine,
                                                                       QQuickItem* pParentItem, QObject* pParent)
    : TAssignActionDialogControllerBase(ActionBarId, pEngine, pParentItem, pParent)
    , m_pSpellList(new TSpellListDataModelSortFilterProxy())
{
    m_pSpellList->setParent(this);
}

void TAssignSpellActionDialogController::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_pSpellList->setGameSession(pGameSession);
}

ESpell TAssignSpellActionDialogController::spellOfRow(int Row) const
{
    return static_cast<ESpell>(
        m_pSpellList->data(m_pSpellList->index(Row, 0), TSpellListDataModel::EnumIdRole).toUInt());
}

const norva::game::TSpellInfo* TAssignSpellActionDialogController::selectedInfo() const
{
    const auto Found = getSpellTable().find(m_SelectedSpell);
    return Found == getSpellTable().end() ? nullptr : &Found->second;
}

void TAssignSpellActionDialogController::openForButton(TActionButtonID ButtonId)
{
    openForEdit(ButtonId, m_pSpellList->rowCount() > 0 ? spellOfRow(0) : norva::game::SPELL_NONE, QString());
}

void TAssignSpellActionDialogController::openForEdit(TActionButtonID ButtonId, ESpell Spell, const QString& Parameters)
{
    close();
    m_ButtonId = ButtonId;
    m_SelectedSpell = Spell;
    m_Parameters = Parameters;
    emit selectedSpellChanged();
    createQml();
    show();
}

void TAssignSpellActionDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/AssignSpellActionDialog.qml")));
}

uint TAssignSpellActionDialogController::getSpellListIndex() const
{
    if (m_SelectedSpell == norva::game::SPELL_NONE)
    {
        return static_cast<uint>(-1);
    }
    const int Rows = m_pSpellList->rowCount();
    for (int Row = 0; Row < Rows; ++Row)
    {
        if (spellOfRow(Row) == m_SelectedSpell)
        {
            return static_cast<uint>(Row);
        }
    }
    return static_cast<uint>(-1);
}

QString TAssignSpellActionDialogController::getSpellName() const
{
    const norva::game::TSpellInfo* pInfo = selectedInfo();
    return pInfo ? pInfo->name : QString();
}

QString TAssignSpellActionDialogController::getSpellFormula() const
{
    const norva::game::TSpellInfo* pInfo = selectedInfo();
    return pInfo ? pInfo->formula : QString();
}

QString TAssignSpellActionDialogController::getSpellIconUrl() const
{
    const norva::game::TSpellInfo* pInfo = selectedInfo();
    return pInfo ? ::shared::spellIconImageSource(pInfo->iconIndex) : QString();
}

QString TAssignSpellActionDialogController::getSpellParameterHints() const
{
    const norva::game::TSpellInfo* pInfo = selectedInfo();
    return pInfo ? pInfo->parameterHints : QString();
}

void TAssignSpellActionDialogController::setShowOnlyKnownSpells(bool OnlyKnown)
{
    if (OnlyKnown == m_ShowOnlyKnownSpells)
    {
        return;
    }
    m_ShowOnlyKnownSpells = OnlyKnown;
    m_pSpellList->setShowUnknownSpells(!OnlyKnown);
    emit selectedSpellChanged();
    emit spellFilterChanged();
}

void TAssignSpellActionDialogController::onOkClicked(const QString& Parameters)
{
    onApplyClicked(Parameters);
    onCloseClicked();
}

void TAssignSpellActionDialogController::onApplyClicked(const QString& Parameters)
{
    if (m_SelectedSpell == norva::game::SPELL_NONE)
    {
        return;
    }
    m_Parameters = Parameters;
    emit selectedSpellChanged();
    emit requestAssignSpell(m_ButtonId, m_SelectedSpell, m_Parameters);
}

void TAssignSpellActionDialogController::spellSelected(uint SpellEnumId)
{
    const auto Spell = static_cast<ESpell>(SpellEnumId & 0xFF);
    if (Spell == m_SelectedSpell)
    {
        return;
    }
    m_SelectedSpell = Spell;
    m_Parameters.clear();
    emit selectedSpellChanged();
}

void TAssignSpellActionDialogController::onCloseClicked()
{
    m_SelectedSpell = norva::game::SPELL_NONE;
    m_Parameters.clear();
    close();
}

// Text dialog.

void TAssignTextActionDialogController::openForButton(TActionButtonID ButtonId)
{
    openForEdit(ButtonId, QString(), true);
}

void TAssignTextActionDialogController::openForEdit(TActionButtonID ButtonId, const QString& Text,
                                                    bool SendAutomatically)
{
    close();
    m_ButtonId = ButtonId;
    m_Text = Text;
    m_SendAutomatically = SendAutomatically;
    emit changed();
    createQml();
    show();
}

void TAssignTextActionDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/AssignTextActionDialog.qml")));
}

void TAssignTextActionDialogController::onOkClicked(const QString& Text, bool SendAutomatically)
{
    onApplyClicked(Text, SendAutomatically);
    onCloseClicked();
}

void TAssignTextActionDialogController::onApplyClicked(const QString& Text, bool SendAutomatically)
{
    m_Text = Text;
    m_SendAutomatically = SendAutomatically;
    emit changed();
    emit requestAssignText(m_ButtonId, m_Text, m_SendAutomatically);
}

// Object dialog.

void TAssignObjectActionDialogController::setAppearanceInstanceFactory(
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory)
{
    m_pAppearanceInstanceFactory = std::move(pFactory);
}

void TAssignObjectActionDialogController::openForButton(TActionButtonID ButtonId)
{
    m_ButtonId = ButtonId;
    startTargetSelection();
}

void TAssignObjectActionDialogController::openWithObjectContext(
    TActionButtonID ButtonId, const std::shared_ptr<norva::input::IGameActionContext>& pContext, bool ApplyAtOnce)
{
    const auto pObject = std::dynamic_pointer_cast<norva::input::TObjectApperanceTypeGameActionContext>(pContext);
    if (!m_pAppearanceInstanceFactory || !pObject)
    {
        return;
    }
    const norva::appearances::TAppearanceType& Type = m_pAppearanceInstanceFactory->getAppearanceType(
        norva::appearances::APPEARANCE_KIND_OBJECT, pObject->getAppearanceTypeID());
    if (!Type.isTake())
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionSetStatusLine>(qtTrId("invalid_object"),
                                                                                        QColor(240, 240, 240, 255)));
        return;
    }
    norva::appearances::TObjectAppearanceInstanceTypeID Identity;
    Identity.typeId = pObject->getAppearanceTypeID();
    if (const auto pLiquid =
            std::dynamic_pointer_cast<norva::input::TLiquidObjectApperanceTypeGameActionContext>(pContext))
    {
        Identity.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID;
        Identity.liquidType = pLiquid->getVariantValue();
    }
    else if (const auto pUpgradeable =
                 std::dynamic_pointer_cast<norva::input::TUpgradeableObjectApperanceTypeGameActionContext>(pContext))
    {
        Identity.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE;
        Identity.upgradeTier = pUpgradeable->getVariantValue();
    }
    else if (Type.isCumulative())
    {
        Identity.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE;
        Identity.count = 1;
    }
    norva::config::EHotkeyUseObjectType UseType = norva::config::EHotkeyUseObjectType::Use;
    if (Type.getClothesSlot() && !Type.isContainer())
    {
        UseType = norva::config::EHotkeyUseObjectType::Equip;
    }
    else if (Type.isMultiUse())
    {
        UseType = norva::config::EHotkeyUseObjectType::SelectUseTarget;
    }
    setObject(ButtonId, Identity, UseType, false, ApplyAtOnce);
}

void TAssignObjectActionDialogController::setObject(TActionButtonID ButtonId,
                                                    const norva::appearances::TObjectAppearanceInstanceTypeID& Object,
                                                    norva::config::EHotkeyUseObjectType UseType, bool SmartMode,
                                                    bool ApplyAtOnce)
{
    close();
    m_ButtonId = ButtonId;
    m_Object = Object;
    m_pObjectAppearance =
        m_pAppearanceInstanceFactory ? m_pAppearanceInstanceFactory->createObjectFromTypeID(Object, {}) : nullptr;
    emit objectAppearanceChanged();
    emit changed();
    if (UseType != m_UseType)
    {
        m_UseType = UseType;
        emit changed();
    }
    if (SmartMode != m_SmartMode)
    {
        m_SmartMode = SmartMode;
        emit changed();
    }
    if (ApplyAtOnce)
    {
        onApplyClicked(static_cast<uint>(m_UseType), m_SmartMode);
        return;
    }
    createQml();
    show();
}

void TAssignObjectActionDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/AssignObjectActionDialog.qml")));
}

void TAssignObjectActionDialogController::setClientSettingSmoothFiltering(bool Smooth)
{
    if (Smooth != m_ClientSettingSmoothFiltering)
    {
        m_ClientSettingSmoothFiltering = Smooth;
        emit changed();
    }
}

uint TAssignObjectActionDialogController::getObjectId() const
{
    return m_pObjectAppearance ? m_Object.typeId : 0;
}

uint TAssignObjectActionDialogController::getObjectCount() const
{
    return m_pObjectAppearance && m_Object.kind == norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE
               ? m_Object.count
               : 1;
}

uint TAssignObjectActionDialogController::getUpgradeTier() const
{
    return m_pObjectAppearance && m_Object.kind == norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE
               ? m_Object.upgradeTier
               : 0;
}

norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType
TAssignObjectActionDialogController::getLiquidType() const
{
    return norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(m_pObjectAppearance);
}

norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection
TAssignObjectActionDialogController::getHookDirection() const
{
    return norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(m_pObjectAppearance);
}

bool TAssignObjectActionDialogController::getCanBeEquipped() const
{
    if (!m_pObjectAppearance)
    {
        return false;
    }
    const norva::appearances::TAppearanceType& Type = m_pObjectAppearance->getAppearanceType();
    const auto Slot = Type.getClothesSlot();
    return Type.isAmmo() || (Slot && (!Type.isContainer() || (*Slot != 3 && *Slot != 11)));
}

bool TAssignObjectActionDialogController::getCanBeMultiUsed() const
{
    return m_pObjectAppearance && m_pObjectAppearance->getAppearanceType().isMultiUse();
}

bool TAssignObjectActionDialogController::getCanHaveSmartMode() const
{
    return m_pObjectAppearance && m_pObjectAppearance->getAppearanceType().getExpirePartner().has_value();
}

void TAssignObjectActionDialogController::onOkClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled)
{
    onApplyClicked(UseObjectTypeEnumId, UseEquipSmartModeEnabled);
    onCloseClicked();
}

void TAssignObjectActionDialogController::onApplyClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled)
{
    const auto UseType = static_cast<norva::config::EHotkeyUseObjectType>(UseObjectTypeEnumId);
    if (UseType != m_UseType)
    {
        m_UseType = UseType;
        emit changed();
    }
    if (UseEquipSmartModeEnabled != m_SmartMode)
    {
        m_SmartMode = UseEquipSmartModeEnabled;
        emit changed();
    }
    emit requestAssignObject(m_ButtonId, m_Object, static_cast<int>(m_UseType), m_SmartMode);
}

void TAssignObjectActionDialogController::startTargetSelection()
{
    m_TargetSelectionPending = true;
    hide();
    emit publishGameAction(std::make_shared<norva::input::TGameActionStartTargetSelection>());
}

void TAssignObjectActionDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!m_TargetSelectionPending || !pGameAction)
    {
        return;
    }
    if (pGameAction->getType() == norva::input::GameActionType::TargetSelected)
    {
        const auto pSelected = std::dynamic_pointer_cast<norva::input::TGameActionTargetSelected>(pGameAction);
        if (pSelected &&
            std::dynamic_pointer_cast<norva::input::TObjectApperanceTypeGameActionContext>(pSelected->getObject()))
        {
            openWithObjectContext(m_ButtonId, pSelected->getObject(), false);
        }
    }
    else if (pGameAction->getType() == norva::input::GameActionType::TargetSelectionFinished)
    {
        m_TargetSelectionPending = false;
        if (getDialogItem() && !getDialogItem()->isVisible())
        {
            show();
        }
    }
}

} // namespace norva::gamewindow

#include "moc_assignactiondialogs.cpp"
