#include "gamewindow/actionbars/assignactiondialogs.h"

#include "input/actions/gameactionstarttargetselection.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/objectapperancetypegameactioncontext.h"

#include <QQuickItem>
#include <QUrl>

#include <algorithm>

namespace norva::gamewindow
{

using norva::game::ESpell;
using norva::game::getSpellTable;

TAssignActionDialogControllerBase::TAssignActionDialogControllerBase(uint8_t ActionBarId, QQmlEngine* pEngine,
                                                                     QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_ActionBarId(ActionBarId)
{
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

void TAssignSpellActionDialogController::setKnownSpells(const std::unordered_set<int>* pKnownSpells)
{
    m_pKnownSpells = pKnownSpells;
    emit spellFilterChanged();
    emit selectedSpellChanged();
}

std::vector<ESpell> TAssignSpellActionDialogController::listedSpells() const
{
    std::vector<ESpell> Spells;
    for (const auto& [Spell, Info] : getSpellTable())
    {
        if (!m_ShowOnlyKnownSpells || (m_pKnownSpells && m_pKnownSpells->count(Spell) != 0))
        {
            Spells.push_back(Spell);
        }
    }
    return Spells;
}

const norva::game::TSpellInfo* TAssignSpellActionDialogController::selectedInfo() const
{
    const auto Found = getSpellTable().find(m_SelectedSpell);
    return Found == getSpellTable().end() ? nullptr : &Found->second;
}

void TAssignSpellActionDialogController::openForButton(TActionButtonID ButtonId)
{
    const std::vector<ESpell> Spells = listedSpells();
    openForEdit(ButtonId, Spells.empty() ? norva::game::SPELL_NONE : Spells.front(), QString());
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
    const std::vector<ESpell> Spells = listedSpells();
    const auto Found = std::find(Spells.begin(), Spells.end(), m_SelectedSpell);
    return Found == Spells.end() || m_SelectedSpell == norva::game::SPELL_NONE
               ? static_cast<uint>(-1)
               : static_cast<uint>(Found - Spells.begin());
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
    emit selectedSpellChanged();
    emit spellFilterChanged();
}

QVariantList TAssignSpellActionDialogController::getSpellListModel() const
{
    QVariantList Model;
    for (const ESpell Spell : listedSpells())
    {
        const norva::game::TSpellInfo& Info = getSpellTable().at(Spell);
        Model.append(QVariantMap{{QStringLiteral("spell"), int(Spell)},
                                 {QStringLiteral("name"), Info.name},
                                 {QStringLiteral("formula"), Info.formula}});
    }
    return Model;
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

void TAssignObjectActionDialogController::openForButton(TActionButtonID ButtonId)
{
    m_ButtonId = ButtonId;
    startTargetSelection();
}

void TAssignObjectActionDialogController::setObject(TActionButtonID ButtonId, uint16_t ObjectTypeId,
                                                    norva::config::EHotkeyUseObjectType UseType, bool SmartMode,
                                                    bool ApplyAtOnce)
{
    close();
    m_ButtonId = ButtonId;
    m_ObjectTypeId = ObjectTypeId;
    emit objectAppearanceChanged();
    emit changed();
    if (UseType != m_UseType || SmartMode != m_SmartMode)
    {
        m_UseType = UseType;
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

void TAssignObjectActionDialogController::onOkClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled)
{
    onApplyClicked(UseObjectTypeEnumId, UseEquipSmartModeEnabled);
    onCloseClicked();
}

void TAssignObjectActionDialogController::onApplyClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled)
{
    const auto UseType = static_cast<norva::config::EHotkeyUseObjectType>(UseObjectTypeEnumId);
    if (UseType != m_UseType || UseEquipSmartModeEnabled != m_SmartMode)
    {
        m_UseType = UseType;
        m_SmartMode = UseEquipSmartModeEnabled;
        emit changed();
    }
    emit requestAssignObject(m_ButtonId, m_ObjectTypeId, static_cast<int>(m_UseType), m_SmartMode);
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
        const auto pObject =
            pSelected ? std::dynamic_pointer_cast<norva::input::TObjectApperanceTypeGameActionContext>(pSelected->getObject())
                      : nullptr;
        if (pObject)
        {
            setObject(m_ButtonId, pObject->getAppearanceTypeID(), norva::config::EHotkeyUseObjectType::Use, false, false);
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
