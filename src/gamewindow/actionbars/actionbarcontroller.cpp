#include "gamewindow/actionbars/actionbarcontroller.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "appearances/types/objectappearanceinstancekind.h"
#include "appearances/types/objectappearanceinstancetypeid.h"
#include "chat/chatmodemanager.h"
#include "config/actionbaroptions.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "container/protocol/containerprotocolmessagehandler.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "game/player/cooldownstorage.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/draganddropcontroller.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/hotkeynamehelpers.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <stdexcept>

using norva::contracts::TContextMenuEntryItem;

namespace norva::gamewindow
{

using norva::config::THotkeyActionBarMappings;
using TKind = norva::appearances::TObjectAppearanceInstanceTypeID;

namespace
{

constexpr uint8_t countPart(int Carried)
{
    return Carried >= 256 ? 255 : static_cast<uint8_t>(Carried < 0 ? 0 : Carried);
}

bool isLiquid(const norva::appearances::TAppearanceType& Type)
{
    return Type.isLiquidContainer() || Type.isLiquidPool();
}

// The identity under which a type is drawn: liquid, tier or count taken over from the source.
TKind displayIdentity(const norva::appearances::TAppearanceType& Type, uint16_t TypeId, const TKind& Source, int Count)
{
    TKind Identity;
    Identity.typeId = TypeId;
    if (isLiquid(Type))
    {
        Identity.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID;
        Identity.liquidType = Source.liquidType;
    }
    else if (Type.getUpgradeClassification())
    {
        Identity.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE;
        Identity.upgradeTier = Source.upgradeTier;
    }
    else if (Type.isCumulative())
    {
        Identity.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE;
        Identity.count = countPart(Count);
    }
    return Identity;
}

} // namespace

TActionBarController::TActionBarController(uint8_t ActionBarId, bool Vertical, norva::config::EClientOption LockOption,
                                           std::shared_ptr<norva::config::TClientOptions> ClientOptions,
                                           std::shared_ptr<norva::chat::TChatModeManager> ChatModeManager,
                                           std::shared_ptr<norva::input::TEventFilterManager> EventFilterManager,
                                           TActionButtonID ButtonCount, QQmlEngine* pEngine, QQuickItem* pParentItem,
                                           QQuickItem* pGameWindowItem)
    : m_ActionBarId(ActionBarId)
    , m_Vertical(Vertical)
    , m_LockOption(LockOption)
    , m_pClientOptions(std::move(ClientOptions))
    , m_pChatModeManager(std::move(ChatModeManager))
    , m_pGameWindowItem(pGameWindowItem)
    , m_SpellDialog(ActionBarId, pEngine, pGameWindowItem)
    , m_ObjectDialog(ActionBarId, pEngine, pGameWindowItem)
    , m_TextDialog(ActionBarId, pEngine, pGameWindowItem)
    , m_HotkeyDialog(std::move(EventFilterManager), pEngine, pGameWindowItem)
{
    connect(&m_SpellDialog, &TAssignSpellActionDialogController::requestAssignSpell, this,
            &TActionBarController::onRequestAssignSpell);
    connect(&m_ObjectDialog, &TAssignObjectActionDialogController::requestAssignObject, this,
            &TActionBarController::onRequestAssignObject);
    connect(&m_ObjectDialog, &TAssignObjectActionDialogController::publishGameAction, this,
            &TActionBarController::publishGameAction);
    connect(&m_TextDialog, &TAssignTextActionDialogController::requestAssignText, this,
            &TActionBarController::onRequestAssignText);
    connect(&m_HotkeyDialog, &TRecordKeyboardShortcutDialogController::keySequenceSelected, this,
            &TActionBarController::onAssignSelectedKeySequenceToActionButton);
    m_ObjectInfoRequestTimer.setSingleShot(true);
    m_ObjectInfoRequestTimer.setInterval(0);
    connect(&m_ObjectInfoRequestTimer, &QTimer::timeout, this, &TActionBarController::onRequestGetObjectInfos);
    for (TActionButtonID Id = 1; Id <= ButtonCount; ++Id)
    {
        auto pButton = std::make_unique<TActionButtonController>(ActionBarId, Id);
        connect(pButton.get(), &TActionButtonController::publishGameAction, this,
                &TActionBarController::publishGameAction);
        connect(pButton.get(), &TActionButtonController::requestContextMenu, this,
                &TActionBarController::onRequestContextMenu);
        m_ActionButtonModel.append(pButton.get());
        m_Buttons.push_back(std::move(pButton));
    }
    if (m_pClientOptions)
    {
        m_Connections.add(connect(m_pClientOptions.get(), &norva::config::TClientOptions::actionBarsOptionsChanged,
                                  this, &TActionBarController::lockedChanged));
        m_Connections.add(connect(m_pClientOptions.get(), &norva::config::TClientOptions::actionBarsOptionsChanged,
                                  this, &TActionBarController::onActionBarsOptionsChanged));
        m_ButtonsDisplayOptions.loadFromClientOptions(*m_pClientOptions);
        emit buttonsDisplayOptionsChanged();
        m_Connections.add(connect(m_pClientOptions.get(), &norva::config::TClientOptions::hotkeyOptionsChanged, this,
                                  &TActionBarController::onActionBarOptionsChanged));
        m_Connections.add(connect(m_pClientOptions.get(), &norva::config::TClientOptions::hotkeyOptionsChanged, this,
                                  &TActionBarController::onHotkeyOptionsChanged));
    }
    if (m_pChatModeManager)
    {
        m_Connections.add(connect(m_pChatModeManager.get(), &norva::chat::TChatModeManager::chatModeChanged, this,
                                  &TActionBarController::onHotkeyOptionsChanged));
    }

    if (pEngine)
    {
        QQmlComponent Component(pEngine, QUrl(QStringLiteral("qrc:/qml/ActionBar.qml")));
        if (Component.isError())
        {
            throw std::runtime_error(Component.errorString().toStdString());
        }
        QObject* pObject = Component.beginCreate(pEngine->rootContext());
        m_pQmlItem = qobject_cast<QQuickItem*>(pObject);
        if (!m_pQmlItem)
        {
            delete pObject;
            throw std::runtime_error(Component.errorString().toStdString());
        }
        QQmlEngine::setObjectOwnership(m_pQmlItem, QQmlEngine::CppOwnership);
        m_pQmlItem->setParent(this);
        m_pQmlItem->setParentItem(pParentItem);
        m_pQmlItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
        Component.completeCreate();
    }
    onActionBarOptionsChanged();
    onHotkeyOptionsChanged();
}

TActionBarController::~TActionBarController()
{
    if (m_pQmlItem)
    {
        m_pQmlItem->setVisible(false);
        m_pQmlItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    }
    m_Connections.disconnectAll();
    m_SessionConnections.disconnectAll();
}

TActionButtonController* TActionBarController::button(TActionButtonID ButtonId) const
{
    return ButtonId >= 1 && ButtonId <= m_Buttons.size() ? m_Buttons[ButtonId - 1].get() : nullptr;
}

bool TActionBarController::isLocked() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(m_LockOption);
}

bool TActionBarController::chatModeOn() const
{
    return m_pChatModeManager && m_pChatModeManager->getChatMode() != 0;
}

void TActionBarController::setFirstVisibleButtonId(int ButtonId)
{
    if (ButtonId == m_FirstVisibleButtonId)
    {
        return;
    }
    m_FirstVisibleButtonId = ButtonId;
    if (m_pActionBarOptions && m_FirstVisibleCanBeSaved)
    {
        m_pActionBarOptions->setFirstVisibleButton(m_ActionBarId, ButtonId);
    }
    emit firstVisibleButtonIdChanged();
}

void TActionBarController::setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved)
{
    m_FirstVisibleCanBeSaved = CanBeSaved;
}

void TActionBarController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    closeAllDialogs();
    m_SessionConnections.disconnectAll();
    m_LoginSucceeded = false;
    m_pObjectInfoStorage.reset();
    m_pInventory.reset();
    m_pAppearanceInstanceFactory.reset();
    m_pPlayerData.reset();
    m_pCooldownStorage.reset();
    m_pActionBarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    for (const auto& pButton : m_Buttons)
    {
        pButton->clear();
    }
    if (m_pGameSession)
    {
        m_pObjectInfoStorage = m_pGameSession->getObjectAppearanceInstanceInfoStorage();
        if (m_pObjectInfoStorage)
        {
            m_SessionConnections.add(connect(
                m_pObjectInfoStorage.get(), &norva::container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged,
                this, &TActionBarController::onObjectInfosChanged));
            m_SessionConnections.add(connect(
                m_pObjectInfoStorage.get(), &norva::container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged,
                this, &TActionBarController::onEnableConditionsChanged));
        }
        if (const auto pContainers = m_pGameSession->getContainerStorage())
        {
            m_pInventory = pContainers->getInventoryContainer();
            if (m_pInventory)
            {
                m_SessionConnections.add(connect(m_pInventory.get(),
                                                 &norva::container::TInventoryContainer::inventoryChanged, this,
                                                 &TActionBarController::onInventoryChanged));
            }
        }
        m_pPlayerData = m_pGameSession->getPlayerData();
        if (m_pPlayerData)
        {
            m_SessionConnections.add(connect(m_pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged, this,
                                             &TActionBarController::onEnableConditionsChanged));
        }
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
        {
            m_SessionConnections.add(connect(
                pConfiguration.get(), &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                this, &TActionBarController::onActionBarCharacterOptionsChanged));
            m_pActionBarOptions = pConfiguration->getActionBarOptions();
            if (m_pActionBarOptions)
            {
                m_SessionConnections.add(connect(m_pActionBarOptions.get(),
                                                 &norva::config::TActionBarOptions::configurationChangedFromUserInput,
                                                 this, &TActionBarController::onActionBarCharacterOptionsChanged));
            }
        }
        m_SessionConnections.add(connect(m_pGameSession.get(), &norva::game::IGameSession::gameLoginSuccessful, this,
                                         &TActionBarController::onGameLoginSuccessful));
        m_pAppearanceInstanceFactory = m_pGameSession->getAppearanceInstanceFactory();
        m_pCooldownStorage = m_pGameSession->getCooldownStorage();
    }
    m_ObjectDialog.setAppearanceInstanceFactory(m_pAppearanceInstanceFactory);
    m_SpellDialog.setGameSession(m_pGameSession);
    onActionBarOptionsChanged();
    m_FirstVisibleReloadPending = true;
    onHotkeyOptionsChanged();
}

void TActionBarController::onActionBarOptionsChanged()
{
    if (!m_pClientOptions)
    {
        return;
    }
    const THotkeyActionBarMappings Mappings = m_pClientOptions->getActivePresetActionBarMappings();
    const auto Bar = Mappings.find(m_ActionBarId);
    if (Bar == Mappings.end())
    {
        for (const auto& pButton : m_Buttons)
        {
            pButton->clear();
        }
        return;
    }
    m_PendingObjectInfoRequests.clear();
    for (const auto& pButton : m_Buttons)
    {
        const auto Found = Bar->second.find(static_cast<int>(pButton->getActionButtonId()));
        if (Found == Bar->second.end())
        {
            pButton->clear();
            continue;
        }
        const norva::config::TNorvaHotkeyActionSetting& Setting = Found->second;
        if (!Setting.chatText.isEmpty())
        {
            const TActionButtonContent Content = readActionButtonContent(Setting);
            if (Content.kind == TActionButtonContent::Spell)
            {
                pButton->setSpell(Content.spell, Content.text);
            }
            else
            {
                pButton->setText(Setting.chatText, Setting.sendAutomatically);
            }
        }
        else if (Setting.useObject != 0)
        {
            // Object buttons show only with a session: between sessions they read as empty.
            if (m_pGameSession)
            {
                applyObjectSetting(*pButton, Setting);
            }
        }
        else if (!Setting.action.isEmpty())
        {
            pButton->setText(Setting.action, false);
        }
        else
        {
            pButton->clear();
        }
    }
    onObjectInfosChanged();
    onInventoryChanged();
    onEnableConditionsChanged();
    if (!m_PendingObjectInfoRequests.empty())
    {
        m_ObjectInfoRequestTimer.start();
    }
}

int TActionBarController::carriedCount(const TKind& Identity) const
{
    if (!m_pObjectInfoStorage)
    {
        return 0;
    }
    TKind Own = Identity;
    if (Own.kind == norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE)
    {
        Own.count = 1;
    }
    int Carried = m_pObjectInfoStorage->getObjectCount(Own);
    if (m_pAppearanceInstanceFactory)
    {
        const auto Alternate =
            m_pAppearanceInstanceFactory->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, Identity.typeId)
                .getExpirePartner();
        if (Alternate)
        {
            TKind Other;
            Other.typeId = *Alternate;
            Carried += m_pObjectInfoStorage->getObjectCount(Other);
        }
    }
    return Carried;
}

void TActionBarController::applyObjectSetting(TActionButtonController& Button,
                                              const norva::config::TNorvaHotkeyActionSetting& Setting)
{
    if (!m_pAppearanceInstanceFactory)
    {
        return;
    }
    const norva::appearances::TAppearanceType& Type =
        m_pAppearanceInstanceFactory->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, Setting.useObject);
    TKind Identity;
    Identity.typeId = Setting.useObject;
    if (Setting.hasLiquidType())
    {
        Identity.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID;
        Identity.liquidType = Setting.liquidType;
    }
    else if (Type.getUpgradeClassification())
    {
        Identity.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE;
        Identity.upgradeTier = Setting.hasUpgradeTier() ? Setting.upgradeTier : 0;
    }
    else if (Type.isCumulative())
    {
        Identity.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE;
        const int Carried = carriedCount(Identity);
        Identity.count = countPart(Carried);
        Button.setObjectCount(Carried);
    }
    Button.setObject(m_pAppearanceInstanceFactory->createObjectFromTypeID(Identity, {}), Identity, Setting.useType,
                     Setting.useEquipSmartMode);
    if (m_pObjectInfoStorage && m_pObjectInfoStorage->getObjectName(Identity).isEmpty())
    {
        m_PendingObjectInfoRequests.insert(Identity);
    }
}

void TActionBarController::onObjectInfosChanged()
{
    if (!m_pObjectInfoStorage)
    {
        return;
    }
    for (const auto& pButton : m_Buttons)
    {
        if (pButton->getType() == TActionButtonController::OBJECT && pButton->getObject())
        {
            pButton->setObjectName(m_pObjectInfoStorage->getObjectName(pButton->getObjectIdentity()));
        }
    }
}

void TActionBarController::onInventoryChanged()
{
    if (!m_pGameSession || !m_pInventory || !m_pAppearanceInstanceFactory)
    {
        return;
    }
    for (const auto& pButton : m_Buttons)
    {
        if (!pButton->isEquipAction() || !pButton->getObject())
        {
            continue;
        }
        const TKind Identity = pButton->getObjectIdentity();
        const norva::appearances::TAppearanceType& Type = m_pAppearanceInstanceFactory->getAppearanceType(
            norva::appearances::APPEARANCE_KIND_OBJECT, Identity.typeId);
        const auto tierOf = [&Identity](const norva::appearances::TAppearanceType& Of)
        { return Of.getUpgradeClassification() ? std::optional<uint8_t>(Identity.upgradeTier) : std::nullopt; };
        bool Worn = m_pInventory->isObjectEquipped(Identity.typeId, tierOf(Type));
        const auto Alternate = Type.getExpirePartner();
        if (pButton->getUseEquipSmartMode() && Alternate)
        {
            uint16_t Displayed = Identity.typeId;
            if (!Worn)
            {
                const norva::appearances::TAppearanceType& AlternateType =
                    m_pAppearanceInstanceFactory->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT,
                                                                    *Alternate);
                Worn = m_pInventory->isObjectEquipped(*Alternate, tierOf(AlternateType));
                // Neither worn: the object keeps its own form.
                Displayed = Worn ? *Alternate : Identity.typeId;
            }
            const norva::appearances::TAppearanceType& DisplayedType =
                m_pAppearanceInstanceFactory->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, Displayed);
            const TKind Shown =
                displayIdentity(DisplayedType, Displayed, Identity, std::min<int>(pButton->getObjectCount(), 255));
            pButton->setObject(m_pAppearanceInstanceFactory->createObjectFromTypeID(Shown, {}), Shown,
                               norva::config::EHotkeyUseObjectType::Equip, true);
        }
        pButton->setObjectEquipped(Worn);
    }
}

void TActionBarController::onEnableConditionsChanged()
{
    if (!m_pObjectInfoStorage || !m_pPlayerData)
    {
        return;
    }
    TActionButtonPlayerState Player;
    Player.mana = m_pPlayerData->getMana();
    Player.level = m_pPlayerData->getLevel();
    try
    {
        Player.magicLevel = m_pPlayerData->getSkill(norva::game::SkillNumber::MagicLevel).value;
    }
    catch (const std::out_of_range&)
    {
        // Before the server sent the skills the magic level counts as 0.
        Player.magicLevel = 0;
    }
    Player.vocation = m_pPlayerData->getVocation();
    Player.knownSpells = &m_pPlayerData->getKnownSpells();
    for (const auto& pButton : m_Buttons)
    {
        switch (pButton->getType())
        {
        case TActionButtonController::SPELL:
            pButton->setEnabled(isSpellButtonEnabled(norva::game::getSpellTable().at(pButton->getSpell()), Player));
            break;
        case TActionButtonController::OBJECT:
            if (pButton->getObject())
            {
                const TKind Identity = pButton->getObjectIdentity();
                const int Carried = carriedCount(Identity);
                if (Carried != static_cast<int>(pButton->getObjectCount()))
                {
                    TKind Counted = Identity;
                    if (Counted.kind == norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE)
                    {
                        Counted.count = countPart(Carried);
                    }
                    if (m_pAppearanceInstanceFactory && Counted != Identity)
                    {
                        pButton->replaceObjectInstance(
                            m_pAppearanceInstanceFactory->createObjectFromTypeID(Counted, {}), Counted);
                    }
                    pButton->setObjectCount(Carried);
                }
                pButton->setEnabled(isObjectButtonEnabled(Identity.typeId, Carried, Player));
            }
            break;
        default:
            break;
        }
    }
}

void TActionBarController::onActionBarsOptionsChanged()
{
    if (m_pClientOptions)
    {
        m_ButtonsDisplayOptions.loadFromClientOptions(*m_pClientOptions);
    }
    emit buttonsDisplayOptionsChanged();
}

void TActionBarController::onHotkeyOptionsChanged()
{
    if (!m_pClientOptions)
    {
        return;
    }
    const norva::config::THotkeyOptions& Hotkeys = m_pClientOptions->getHotkeyOptions();
    const quint8 ChatMode = chatModeOn() ? norva::config::ChatModeOn : norva::config::ChatModeOff;
    for (const auto& pButton : m_Buttons)
    {
        pButton->setHotkeys(Hotkeys.keySequencesForActionSetting(
            Hotkeys.currentHotkeySetName, ChatMode,
            actionButtonTriggerSetting(m_ActionBarId, pButton->getActionButtonId())));
    }
}

void TActionBarController::updateCooldowns(int64_t Now)
{
    if (!m_pGameSession || !m_pCooldownStorage)
    {
        return;
    }
    for (const auto& pButton : m_Buttons)
    {
        if (pButton->getType() == TActionButtonController::SPELL)
        {
            const auto Cooldown = m_pCooldownStorage->getCombinedSpellCooldown(pButton->getSpell(), Now);
            pButton->takeOverCooldown(Cooldown.end, Cooldown.total, Now);
        }
        else if (pButton->getType() == TActionButtonController::OBJECT &&
                 pButton->getUseType() != norva::config::EHotkeyUseObjectType::Equip && pButton->getObject())
        {
            const uint16_t TypeId = pButton->getObjectIdentity().typeId;
            if (norva::game::isRuneObjectType(TypeId))
            {
                const auto Cooldown = m_pCooldownStorage->getObjectCooldown(TypeId, Now);
                pButton->takeOverCooldown(Cooldown.end, Cooldown.total, Now);
            }
            else if (pButton->getObject()->getAppearanceType().isMultiUse())
            {
                const auto Cooldown = m_pCooldownStorage->getMultiUseCooldown(Now);
                pButton->takeOverCooldown(Cooldown.end, Cooldown.total, Now);
            }
        }
        pButton->updateCooldown(Now);
    }
    if (m_FirstVisibleReloadPending)
    {
        onActionBarCharacterOptionsChangedAsync();
    }
}

void TActionBarController::onActionBarCharacterOptionsChanged()
{
    m_FirstVisibleReloadPending = true;
}

void TActionBarController::onActionBarCharacterOptionsChangedAsync()
{
    m_FirstVisibleReloadPending = false;
    const int Stored = m_pActionBarOptions ? m_pActionBarOptions->getFirstVisibleButton(m_ActionBarId) : 0;
    if (Stored != m_FirstVisibleButtonId)
    {
        m_FirstVisibleButtonId = Stored;
        if (m_pActionBarOptions && m_FirstVisibleCanBeSaved)
        {
            m_pActionBarOptions->setFirstVisibleButton(m_ActionBarId, Stored);
        }
        emit firstVisibleButtonIdChanged();
    }
}

void TActionBarController::writeMappings(const std::function<void(THotkeyActionBarMappings&)>& Change)
{
    if (!m_pClientOptions)
    {
        return;
    }
    THotkeyActionBarMappings Mappings = m_pClientOptions->getActivePresetActionBarMappings();
    Change(Mappings);
    m_pClientOptions->setActivePresetActionBarMappings(Mappings);
}

void TActionBarController::onRequestContextMenu(uint ButtonId)
{
    TActionButtonController* pButton = button(ButtonId);
    TContextMenuController* pMenu = TContextMenuController::getInstance();
    if (!pButton || !pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    auto entry = [](bool Edit, const char* Kind) {
        return (Edit ? qtTrId("actionbar_contextmenu_edit") : qtTrId("actionbar_contextmenu_assign")).arg(qtTrId(Kind));
    };
    const auto Type = pButton->getType();
    connect(pMenu->addEntry(entry(Type == TActionButtonController::SPELL, "actionbar_contextmenu_spell")),
            &TContextMenuEntryItem::triggered, this, [this, ButtonId] { onOpenAssignSpellActionDialog(ButtonId); });
    connect(pMenu->addEntry(entry(Type == TActionButtonController::OBJECT, "actionbar_contextmenu_object")),
            &TContextMenuEntryItem::triggered, this, [this, ButtonId] { onOpenAssignObjectActionDialog(ButtonId); });
    connect(pMenu->addEntry(entry(Type == TActionButtonController::TEXT, "actionbar_contextmenu_text")),
            &TContextMenuEntryItem::triggered, this, [this, ButtonId] { onOpenAssignTextActionDialog(ButtonId); });
    connect(pMenu->addEntry(entry(!pButton->getHotkeyShort().isEmpty(), "actionbar_contextmenu_hotkey")),
            &TContextMenuEntryItem::triggered, this, [this, ButtonId] { onAssignHotkey(ButtonId); });
    if (Type != TActionButtonController::EMPTY)
    {
        pMenu->addSeparator();
        connect(pMenu->addEntry(qtTrId("actionbar_contextmenu_clear_action")), &TContextMenuEntryItem::triggered, this,
                [this, ButtonId] { onClearAction(ButtonId); });
    }
    pMenu->showAtMousePosition();
}

void TActionBarController::onOpenAssignSpellActionDialog(uint ButtonId)
{
    const TActionButtonController* pButton = button(ButtonId);
    if (pButton && pButton->getType() == TActionButtonController::SPELL)
    {
        m_SpellDialog.openForEdit(ButtonId, pButton->getSpell(), pButton->getText());
    }
    else
    {
        m_SpellDialog.openForButton(ButtonId);
    }
}

void TActionBarController::onOpenAssignObjectActionDialog(uint ButtonId)
{
    const TActionButtonController* pButton = button(ButtonId);
    if (m_pClientOptions)
    {
        m_ObjectDialog.setClientSettingSmoothFiltering(
            m_pClientOptions->getIntOption(norva::config::EClientOption::antialiasingMode) == 1);
    }
    if (pButton && pButton->getType() == TActionButtonController::OBJECT)
    {
        m_ObjectDialog.setObject(ButtonId, pButton->getObjectIdentity(), pButton->getUseType(),
                                 pButton->getUseEquipSmartMode(), false);
    }
    else
    {
        m_ObjectDialog.openForButton(ButtonId);
    }
}

void TActionBarController::onOpenAssignTextActionDialog(uint ButtonId)
{
    const TActionButtonController* pButton = button(ButtonId);
    if (pButton && pButton->getType() == TActionButtonController::TEXT)
    {
        m_TextDialog.openForEdit(ButtonId, pButton->getText(), pButton->getSendAutomatically());
    }
    else
    {
        m_TextDialog.openForButton(ButtonId);
    }
}

void TActionBarController::closeAllDialogs()
{
    m_SpellDialog.close();
    m_ObjectDialog.close();
    m_TextDialog.close();
    m_HotkeyDialog.requestClose();
}

void TActionBarController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    m_ObjectDialog.handleGameAction(std::move(pGameAction));
}

void TActionBarController::onClearAction(uint ButtonId)
{
    writeMappings([this, ButtonId](THotkeyActionBarMappings& Mappings)
                  { clearButton(Mappings, m_ActionBarId, ButtonId); });
}

void TActionBarController::onRequestAssignSpell(uint ButtonId, int Spell, const QString& Parameters)
{
    writeMappings(
        [&](THotkeyActionBarMappings& Mappings)
        { assignSpell(Mappings, m_ActionBarId, ButtonId, static_cast<norva::game::ESpell>(Spell), Parameters); });
}

void TActionBarController::onRequestAssignObject(uint ButtonId, const TKind& Identity, int UseType,
                                                 bool UseEquipSmartMode)
{
    TActionButtonObject Object;
    Object.typeId = Identity.typeId;
    if (Identity.kind == norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID)
    {
        Object.hasLiquidType = true;
        Object.liquidType = Identity.liquidType;
    }
    else if (Identity.kind == norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE)
    {
        Object.hasUpgradeTier = true;
        Object.upgradeTier = Identity.upgradeTier;
    }
    writeMappings(
        [&](THotkeyActionBarMappings& Mappings)
        {
            assignObject(Mappings, m_ActionBarId, ButtonId, Object,
                         static_cast<norva::config::EHotkeyUseObjectType>(UseType), UseEquipSmartMode);
        });
}

void TActionBarController::onRequestAssignText(uint ButtonId, const QString& Text, bool SendAutomatically)
{
    writeMappings([&](THotkeyActionBarMappings& Mappings)
                  { assignText(Mappings, m_ActionBarId, ButtonId, Text, SendAutomatically); });
}

void TActionBarController::onSwapActions(uint SourceActionBarId, uint SourceButtonId, uint DestinationActionBarId,
                                         uint DestinationButtonId)
{
    if (SourceActionBarId == DestinationActionBarId && SourceButtonId == DestinationButtonId)
    {
        return;
    }
    writeMappings(
        [&](THotkeyActionBarMappings& Mappings)
        {
            swapButtons(Mappings, static_cast<uint8_t>(SourceActionBarId), SourceButtonId,
                        static_cast<uint8_t>(DestinationActionBarId), DestinationButtonId);
        });
}

bool TActionBarController::onSpellIconDropped(uint ButtonId, int SpellEnumId)
{
    if (SpellEnumId < 0 || SpellEnumId > 248)
    {
        return false;
    }
    const norva::game::TSpellInfo& Spell =
        norva::game::getSpellTable().at(static_cast<norva::game::ESpell>(SpellEnumId));
    if (!Spell.parameterHints.isEmpty())
    {
        m_SpellDialog.openForEdit(ButtonId, Spell.spell, QString());
        return false;
    }
    onRequestAssignSpell(ButtonId, SpellEnumId, QString());
    return true;
}

void TActionBarController::onDropped(uint ButtonId)
{
    if (!m_pGameSession || !m_pQmlItem)
    {
        return;
    }
    TDragAndDropController* pDragAndDrop =
        TDragAndDropController::fromQmlContext(QQmlEngine::contextForObject(m_pQmlItem));
    if (!pDragAndDrop)
    {
        return;
    }
    const auto pMove = pDragAndDrop->takeDragSource();
    if (pMove)
    {
        m_ObjectDialog.openWithObjectContext(ButtonId, pMove->getObject(),
                                             pDragAndDrop->getDropKeyboardModifiers().testFlag(Qt::AltModifier));
    }
}

void TActionBarController::onGameLoginSuccessful()
{
    m_LoginSucceeded = true;
    m_ObjectInfoRequestTimer.start();
}

void TActionBarController::onRequestGetObjectInfos()
{
    if (!m_pGameSession || !m_LoginSucceeded || m_PendingObjectInfoRequests.empty())
    {
        return;
    }
    if (const auto pHandler = m_pGameSession->getContainerProtocolMessageHandler())
    {
        pHandler->requestGetObjectsInfo(norva::container::TContainerProtocolMessageHandler::TKinds(
            m_PendingObjectInfoRequests.begin(), m_PendingObjectInfoRequests.end()));
    }
}

void TActionBarController::onAssignHotkey(uint ButtonId)
{
    if (!m_pClientOptions || !button(ButtonId))
    {
        return;
    }
    const norva::config::THotkeyOptions& Hotkeys = m_pClientOptions->getHotkeyOptions();
    const quint8 ChatMode = chatModeOn() ? norva::config::ChatModeOn : norva::config::ChatModeOff;
    const norva::config::TNorvaHotkeyActionSetting Setting = actionButtonTriggerSetting(m_ActionBarId, ButtonId);
    const std::vector<QKeySequence> Current =
        Hotkeys.keySequencesForActionSetting(Hotkeys.currentHotkeySetName, ChatMode, Setting);
    m_HotkeyButtonId = ButtonId;
    m_HotkeyRecordingStart = Current.empty() ? QKeySequence() : Current.front();
    std::set<QKeySequence> Occupied =
        Hotkeys.occupiedKeySequences(Hotkeys.currentHotkeySetName, ChatMode,
                                     m_pClientOptions->getBoolOption(norva::config::EClientOption::rotateWithCtrl),
                                     m_pClientOptions->getBoolOption(norva::config::EClientOption::rotateWithShift),
                                     m_pClientOptions->getBoolOption(norva::config::EClientOption::rotateWithAlt));
    Occupied.erase(m_HotkeyRecordingStart);
    m_HotkeyDialog.setOccupants(Hotkeys.keySequenceDescriptions(Hotkeys.currentHotkeySetName, ChatMode));
    m_HotkeyDialog.showDialog(chatModeOn(), norva::input::isMovementAction(Setting), m_HotkeyRecordingStart,
                              Setting.descriptionText(), std::move(Occupied));
}

void TActionBarController::onAssignSelectedKeySequenceToActionButton(const QKeySequence& KeySequence)
{
    if (!m_pClientOptions || m_HotkeyButtonId == 0)
    {
        return;
    }
    norva::config::THotkeyOptions Hotkeys = m_pClientOptions->getHotkeyOptions();
    const quint8 ChatMode = chatModeOn() ? norva::config::ChatModeOn : norva::config::ChatModeOff;
    assignRecordedHotkey(Hotkeys, Hotkeys.currentHotkeySetName, ChatMode, m_ActionBarId, m_HotkeyButtonId,
                         m_HotkeyRecordingStart, KeySequence);
    m_pClientOptions->setHotkeyOptions(Hotkeys);
}

} // namespace norva::gamewindow

#include "moc_actionbarcontroller.cpp"
