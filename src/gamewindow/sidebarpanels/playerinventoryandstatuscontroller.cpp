#include "gamewindow/sidebarpanels/playerinventoryandstatuscontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "container/containerstorage.h"
#include "container/gameactions/containergameactionprovider.h"
#include "container/inventorycontainer.h"
#include "container/presentation/containerslotqmlinformation.h"
#include "container/render/containerrenderprovider.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/player/playerdata.h"
#include "game/qmlblessingwithcharges.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/draganddropcontroller.h"
#include "gamewindow/mousecursorcontroller.h"
#include "gamewindow/sidebarpanels/playerstateinformation.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionselection.h"
#include "input/actions/gameactionsetcombatmode.h"
#include "input/actions/gameactionsetpvpmode.h"
#include "input/actions/gameactionsettactics.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontacticsflag.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/mouseinputtogameactionmapper.h"
#include "shared/imageproviders.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

#include <algorithm>
#include <iterator>

namespace norva::gamewindow
{

using contracts::TSidebarPanelControllerBase;

namespace
{

namespace ActionType = norva::input::GameActionType;

// The blessing bit of the adventurer's blessing.
constexpr int AdventurersBlessing = 1;

// The order of a slot's actions; a separator marks the end of a group.
const std::vector<int32_t> SlotActionOrder = {ActionType::Look,
                                              ActionType::InspectObject,
                                              ActionType::OpenCyclopedia,
                                              ActionType::Use,
                                              ActionType::UseWith,
                                              ActionType::OpenInNewWindow,
                                              ActionType::ContextMenu,
                                              ActionType::ContextMenuSeparator,
                                              ActionType::PlayerTradeItem,
                                              ActionType::MarketBrowse,
                                              ActionType::SmartClick,
                                              ActionType::ContextMenuSeparator,
                                              ActionType::OpenManageLootContainer,
                                              ActionType::AddToLootList,
                                              ActionType::RemoveFromLootList,
                                              ActionType::ContextMenuSeparator,
                                              ActionType::StashOpenStowStackDialog,
                                              ActionType::StashStowContainerContent,
                                              ActionType::ContextMenuSeparator,
                                              ActionType::GetTextForReport};

QString slotBackgroundImage(int SlotId)
{
    const auto found = ::shared::INVENTORY_SLOT_NAMES.find(SlotId);
    return found == ::shared::INVENTORY_SLOT_NAMES.end()
               ? QString()
               : QStringLiteral("/images/inventory-%1.png").arg(found->second);
}

} // namespace

TPlayerInventoryAndStatusController::TPlayerInventoryAndStatusController(
    std::shared_ptr<norva::config::TClientOptions> pClientOptions,
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseMapper, QObject* pParent)
    : TSidebarPanelControllerBase(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseMapper(std::move(pMouseMapper))
{
}

TPlayerInventoryAndStatusController::~TPlayerInventoryAndStatusController()
{
    m_SessionConnections.disconnectAll();
    // The item goes before the slot models it shows.
    TSidebarPanelControllerBase::destroyPanelItem();
    qDeleteAll(m_SlotModels);
    m_SlotModels.clear();
    qDeleteAll(m_PlayerStates);
    m_PlayerStates.clear();
}

void TPlayerInventoryAndStatusController::setPanelItem(QQuickItem* pItem)
{
    TSidebarPanelControllerBase::setPanelItem(pItem);
    if (!pItem)
    {
        return;
    }
    if (m_SlotModels.isEmpty())
    {
        // Slot 0 and one slot per named inventory position.
        const int LastSlotId = static_cast<int>(::shared::INVENTORY_SLOT_NAMES.size());
        for (int slotId = 0; slotId <= LastSlotId; ++slotId)
        {
            auto* pSlot = new norva::container::TContainerSlotQmlInformation();
            norva::container::TContainerSlotData Data;
            Data.slotID = static_cast<std::uint32_t>(slotId);
            pSlot->setSlotData(Data);
            pSlot->setBackgroundImage(slotBackgroundImage(slotId));
            // Kept by the controller for its whole life, whatever the item's engine collects.
            QQmlEngine::setObjectOwnership(pSlot, QQmlEngine::CppOwnership);
            m_SlotModels.append(pSlot);
        }
    }
    pItem->setProperty("inventoryContainerSlotsModel", QVariant::fromValue(m_SlotModels));
    QObject::connect(pItem, SIGNAL(slotClicked(int, int, int)), this, SLOT(onSlotClicked(int, int, int)));
    QObject::connect(pItem, SIGNAL(slotEntered(int)), this, SLOT(onSlotEntered(int)));
    QObject::connect(pItem, SIGNAL(slotExited(int)), this, SLOT(onSlotExited(int)));
    QObject::connect(pItem, SIGNAL(slotStartDrag(int, QObject*)), this, SLOT(onSlotStartDrag(int, QObject*)));
    QObject::connect(pItem, SIGNAL(slotDragDropped(int)), this, SLOT(onSlotDragDropped(int)));
    QObject::connect(pItem, SIGNAL(slotTargetSelected(int)), this, SLOT(onSlotTargetSelected(int)));
    QObject::connect(pItem, SIGNAL(stopClicked()), this, SLOT(onStopButtonClicked()));
}

norva::container::TContainerSlotQmlInformation* TPlayerInventoryAndStatusController::getSlotModel(int SlotId) const
{
    if (SlotId < 0 || SlotId >= m_SlotModels.size())
    {
        return nullptr;
    }
    return static_cast<norva::container::TContainerSlotQmlInformation*>(m_SlotModels.at(SlotId));
}

void TPlayerInventoryAndStatusController::connectToGameSession(
    const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pPlayerCreature.reset();
    m_pGameSession = pGameSession;
    if (m_pGameSession)
    {
        m_SessionConnections.add(QObject::connect(m_pGameSession.get(),
                                                  &norva::game::IGameSession::playerCreatureAddedToCreatureStorage,
                                                  this, &TPlayerInventoryAndStatusController::onPlayerCreatureAdded));
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
        {
            m_pSidebarOptions = pConfiguration->getSidebarOptions();
        }
        if (const auto pPlayerData = m_pGameSession->getPlayerData())
        {
            m_SessionConnections.add(QObject::connect(pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged,
                                                      this, &TPlayerInventoryAndStatusController::onPlayerDataChanged));
        }
        if (const auto pContainers = m_pGameSession->getContainerStorage())
        {
            if (const auto pInventory = pContainers->getInventoryContainer())
            {
                m_SessionConnections.add(
                    QObject::connect(pInventory.get(), &norva::container::TInventoryContainer::inventoryChanged, this,
                                     &TPlayerInventoryAndStatusController::onInventoryChanged));
            }
        }
        if (m_pSidebarOptions)
        {
            m_SessionConnections.add(QObject::connect(
                m_pSidebarOptions.get(), &norva::config::TSidebarOptions::sidebarPanelsOptionsChanged, this,
                &TPlayerInventoryAndStatusController::applyPlayerTacticsAndInventorySizeFromOptions));
            const norva::config::TSidebarPanelsOptions& options = m_pSidebarOptions->getSidebarPanelsOptions();
            m_CombatMode = options.combatMode;
            m_ChaseMode = options.chaseModeEnabled;
        }
        emit inventoryMinimizedChanged();
        emit combatModeChanged();
        // A session handed over after its player entered the world has the creature already.
        if (!m_pGameSession->getPlayerCreature().expired())
        {
            onPlayerCreatureAdded(m_pGameSession->getPlayerCreature());
        }
        onPlayerDataChanged();
        if (getPanelItem())
        {
            onInventoryChanged();
        }
    }
    // The server tells each session anew whether the player rests.
    onRestingAreaStateChanged(false, false, QString());
}

void TPlayerInventoryAndStatusController::onPlayerCreatureAdded(std::weak_ptr<norva::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = pPlayer;
    if (const auto pCreature = pPlayer.lock())
    {
        // Kept with the session's connections, so an earlier session's creature stays silent.
        m_SessionConnections.add(QObject::connect(pCreature.get(),
                                                  &norva::creatures::TCreature::playerKillerMarkChanged, this,
                                                  &TPlayerInventoryAndStatusController::onPlayerDataChanged));
        m_SessionConnections.add(QObject::connect(pCreature.get(), &norva::creatures::TCreature::playerGuildFlagChanged,
                                                  this, &TPlayerInventoryAndStatusController::onPlayerDataChanged));
    }
    onPlayerDataChanged();
}

void TPlayerInventoryAndStatusController::onRestingAreaStateChanged(bool InRestingArea, bool HasBonus,
                                                                    QString BonusText)
{
    if (InRestingArea == m_InRestingArea && HasBonus == m_RestingAreaHasBonus && BonusText == m_RestingAreaBonusText)
    {
        return;
    }
    m_InRestingArea = InRestingArea;
    m_RestingAreaHasBonus = HasBonus;
    m_RestingAreaBonusText = BonusText;
    rebuildPlayerStates();
}

void TPlayerInventoryAndStatusController::rebuildPlayerStates()
{
    const QList<QObject*> Previous = m_PlayerStates;
    buildPlayerStateInfos(m_Conditions, m_PlayerStates, m_InRestingArea, m_RestingAreaHasBonus, m_GuildWar, m_Hungry,
                          m_PlayerKillerFlag, m_RestingAreaBonusText);
    for (QObject* pState : qAsConst(m_PlayerStates))
    {
        QQmlEngine::setObjectOwnership(pState, QQmlEngine::CppOwnership);
    }
    emit playerStatesChanged();
    qDeleteAll(Previous);
}

bool TPlayerInventoryAndStatusController::isInventoryMinimized() const
{
    return m_pSidebarOptions && m_pSidebarOptions->getSidebarPanelsOptions().minimizeInventory;
}

void TPlayerInventoryAndStatusController::setInventoryMinimized(bool Minimized)
{
    if (!m_pSidebarOptions || Minimized == isInventoryMinimized())
    {
        return;
    }
    norva::config::TSidebarPanelsOptions options = m_pSidebarOptions->getSidebarPanelsOptions();
    options.minimizeInventory = Minimized;
    m_pSidebarOptions->setSidebarPanelsOptions(options);
    emit inventoryMinimizedChanged();
}

bool TPlayerInventoryAndStatusController::hasAdventurersBlessing() const
{
    return m_Blessings.count(AdventurersBlessing) > 0;
}

QString TPlayerInventoryAndStatusController::getBlessingsTooltip() const
{
    if (m_Blessings.empty())
    {
        return qtTrId("inventory_blessing_tooltip_empty");
    }
    QStringList names;
    for (const int blessing : m_Blessings)
    {
        names.append(norva::game::TQmlBlessingWithCharges(blessing, 0, 0).getBlessingName());
    }
    return qtTrId("inventory_blessing_tooltip").arg(names.join(QLatin1Char('\n')));
}

void TPlayerInventoryAndStatusController::applyPlayerTacticsAndInventorySizeFromOptions()
{
    if (m_pSidebarOptions)
    {
        const norva::config::TSidebarPanelsOptions& options = m_pSidebarOptions->getSidebarPanelsOptions();
        m_CombatMode = options.combatMode;
        m_ChaseMode = options.chaseModeEnabled;
    }
    emit inventoryMinimizedChanged();
    emit combatModeChanged();
}

void TPlayerInventoryAndStatusController::onPlayerDataChanged()
{
    if (!m_pGameSession)
    {
        return;
    }
    const auto pPlayerData = m_pGameSession->getPlayerData();
    if (!pPlayerData)
    {
        return;
    }
    const int soulpoints = pPlayerData->getSoulPoints();
    if (soulpoints != m_Soulpoints)
    {
        m_Soulpoints = soulpoints;
        emit soulpointsChanged();
    }

    const std::uint32_t freeCapacity = pPlayerData->getFreeCapacity();
    const bool boost = pPlayerData->getBaseCapacity() < pPlayerData->getTotalCapacity();
    if (freeCapacity != m_Capacity || boost != m_HasCapacityBoost)
    {
        m_Capacity = freeCapacity;
        m_HasCapacityBoost = boost;
        emit capacityChanged();
    }

    const std::set<int> blessings = pPlayerData->getBlessings();
    if (blessings != m_Blessings)
    {
        m_Blessings = blessings;
        emit blessingChanged();
    }
    const int completion = pPlayerData->getBlessingCompletion();
    const QString colour = completion == 2   ? QStringLiteral("green")
                           : completion == 1 ? QStringLiteral("gold")
                                             : QStringLiteral("grey");
    if (colour != m_BlessingButtonColor)
    {
        m_BlessingButtonColor = colour;
        emit blessingChanged();
    }

    setCombatMode(pPlayerData->getCombatMode());
    setChaseMode(pPlayerData->getChaseMode());

    m_SecureMode = pPlayerData->getSecureMode();
    emit secureModeEnabledChanged();

    if (pPlayerData->getPvpMode() != m_PvpMode)
    {
        m_PvpMode = pPlayerData->getPvpMode();
        emit pvpModeChanged();
    }
    if (pPlayerData->getExportModeButtonEnabled() != m_ExportModeButtonEnable)
    {
        m_ExportModeButtonEnable = pPlayerData->getExportModeButtonEnabled();
        emit exportModeButtonEnableChanged();
    }

    bool StatesChanged = false;
    std::vector<int> Conditions = pPlayerData->getPlayerStates();
    if (Conditions != m_Conditions)
    {
        m_Conditions = std::move(Conditions);
        StatesChanged = true;
    }
    const bool Hungry = pPlayerData->getFoodTime() == 0;
    if (Hungry != m_Hungry)
    {
        m_Hungry = Hungry;
        StatesChanged = true;
    }
    if (const auto pCreature = m_pPlayerCreature.lock())
    {
        const int PlayerKillerFlag = pCreature->getPlayerKillerFlag();
        const bool GuildWar = pCreature->hasGuildWarFlag();
        if (PlayerKillerFlag != m_PlayerKillerFlag || GuildWar != m_GuildWar)
        {
            m_PlayerKillerFlag = PlayerKillerFlag;
            m_GuildWar = GuildWar;
            StatesChanged = true;
        }
    }
    if (StatesChanged)
    {
        rebuildPlayerStates();
    }
}

void TPlayerInventoryAndStatusController::onInventoryChanged()
{
    if (!m_pGameSession || !getPanelItem())
    {
        return;
    }
    // The session's render provider decides what each slot shows: the count text, the drop and
    // update flags, the tutorial marker and a loot container's categories.
    const auto pRenderProvider = m_pGameSession->getContainerRenderProvider();
    if (!pRenderProvider)
    {
        return;
    }
    for (const auto& [slotId, info] : pRenderProvider->getInventorySlotRenderInfos())
    {
        if (norva::container::TContainerSlotQmlInformation* pSlot = getSlotModel(slotId))
        {
            norva::container::TContainerSlotData Data;
            Data.slotID = static_cast<std::uint32_t>(slotId);
            Data.object = info.object;
            Data.text = info.text;
            Data.acceptsDrop = info.acceptsDrop;
            Data.hasObject = info.hasObject;
            Data.isUpdatable = info.isUpdatable;
            Data.tutorialMarkerID = info.tutorialMarkerId;
            Data.lootContainerTooltip = info.lootContainerTooltip;
            pSlot->setSlotData(Data);
        }
    }
    updateMouseCursorForCurrentSlot();
}

void TPlayerInventoryAndStatusController::writeTacticsToOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    norva::config::TSidebarPanelsOptions options = m_pSidebarOptions->getSidebarPanelsOptions();
    options.combatMode = m_CombatMode;
    options.chaseModeEnabled = m_ChaseMode;
    m_pSidebarOptions->setSidebarPanelsOptions(options);
}

bool TPlayerInventoryAndStatusController::setCombatMode(int CombatMode)
{
    const bool changed = CombatMode != m_CombatMode;
    if (changed)
    {
        m_CombatMode = CombatMode;
        writeTacticsToOptions();
    }
    emit combatModeChanged();
    return changed;
}

bool TPlayerInventoryAndStatusController::setChaseMode(bool ChaseMode)
{
    const bool changed = ChaseMode != m_ChaseMode;
    if (changed)
    {
        m_ChaseMode = ChaseMode;
        writeTacticsToOptions();
    }
    emit chaseModeChanged();
    return changed;
}

void TPlayerInventoryAndStatusController::sendPlayerTactics()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSetTactics>(
        ActionType::SetTactics, m_CombatMode, static_cast<uint8_t>(m_ChaseMode), static_cast<uint8_t>(m_SecureMode),
        m_PvpMode));
}

void TPlayerInventoryAndStatusController::requestCombatMode(int CombatMode)
{
    if (setCombatMode(CombatMode))
    {
        sendPlayerTactics();
    }
}

void TPlayerInventoryAndStatusController::requestPvpMode(int PvpMode)
{
    if (PvpMode != m_PvpMode)
    {
        m_PvpMode = PvpMode;
        emit pvpModeChanged();
        sendPlayerTactics();
    }
}

void TPlayerInventoryAndStatusController::onCombatModeOffensiveRequested()
{
    requestCombatMode(CombatOffensive);
}

void TPlayerInventoryAndStatusController::onCombatModeBalancedRequested()
{
    requestCombatMode(CombatBalanced);
}

void TPlayerInventoryAndStatusController::onCombatModeDefensiveRequested()
{
    requestCombatMode(CombatDefensive);
}

void TPlayerInventoryAndStatusController::onChaseModeChangeRequested(bool Enabled)
{
    if (setChaseMode(Enabled))
    {
        sendPlayerTactics();
    }
}

void TPlayerInventoryAndStatusController::onToggleChaseMode()
{
    setChaseMode(!m_ChaseMode);
    sendPlayerTactics();
}

void TPlayerInventoryAndStatusController::onSecureModeEnabledRequested(bool Enabled)
{
    if (Enabled == m_SecureMode)
    {
        emit secureModeEnabledChanged();
        return;
    }
    m_SecureMode = Enabled;
    emit secureModeEnabledChanged();
    sendPlayerTactics();
}

void TPlayerInventoryAndStatusController::onPvPModeDoveRequested()
{
    requestPvpMode(0);
}

void TPlayerInventoryAndStatusController::onPvPModeWhiteHandRequested()
{
    requestPvpMode(1);
}

void TPlayerInventoryAndStatusController::onPvPModeYellowHandRequested()
{
    requestPvpMode(2);
}

void TPlayerInventoryAndStatusController::onPvPModeRedFistRequested()
{
    requestPvpMode(3);
}

void TPlayerInventoryAndStatusController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || !m_pGameSession)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case ActionType::SetCombatMode:
        if (const auto pCombat = std::dynamic_pointer_cast<norva::input::TGameActionSetCombatMode>(pGameAction))
        {
            const int mode = pCombat->getCombatMode();
            if (mode >= CombatOffensive && mode <= CombatDefensive)
            {
                requestCombatMode(mode);
            }
        }
        return;
    case ActionType::SetPvPMode:
        if (const auto pPvp = std::dynamic_pointer_cast<norva::input::TGameActionSetPvPMode>(pGameAction))
        {
            const int mode = pPvp->getPvPMode();
            if (mode >= 0 && mode <= 3)
            {
                requestPvpMode(mode);
            }
        }
        return;
    case ActionType::SetChaseMode:
        if (const auto pFlag = std::dynamic_pointer_cast<norva::input::TGameActionTacticsFlag>(pGameAction))
        {
            onChaseModeChangeRequested(pFlag->getFlag());
        }
        return;
    case ActionType::ToggleChaseOpponents:
        onToggleChaseMode();
        return;
    case ActionType::ToggleSecureMode:
        m_SecureMode = !m_SecureMode;
        emit secureModeEnabledChanged();
        sendPlayerTactics();
        return;
    case ActionType::SetSecureMode:
        if (const auto pFlag = std::dynamic_pointer_cast<norva::input::TGameActionTacticsFlag>(pGameAction))
        {
            onSecureModeEnabledRequested(pFlag->getFlag());
        }
        return;
    case ActionType::PlayerWalkingStarted:
    {
        // Walking away ends the chase, unless the player wants to keep chasing.
        const auto pCreatures = m_pGameSession->getCreatureStorage();
        const bool autoChase =
            m_pClientOptions && m_pClientOptions->getBoolOption(norva::config::EClientOption::autoChaseEnabled);
        if (!autoChase && pCreatures && pCreatures->getAttackTargetId() != 0 && setChaseMode(false))
        {
            sendPlayerTactics();
        }
        return;
    }
    default:
        return;
    }
}

std::vector<std::shared_ptr<norva::input::IGameAction>>
TPlayerInventoryAndStatusController::slotActions(int SlotId) const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    if (!pProvider)
    {
        return {};
    }
    return pProvider->getGameActionsForInventorySlot(SlotId);
}

void TPlayerInventoryAndStatusController::onSlotClicked(int SlotId, int MouseButton, int KeyboardModifiers)
{
    if (!m_pGameSession || !m_pMouseMapper)
    {
        return;
    }
    const auto ordered = norva::input::selectGameActionsByTypeIds(slotActions(SlotId), SlotActionOrder);
    const auto bound = m_pMouseMapper->getAvailableGameActionsForMouseInput(
        InputContextSlots, static_cast<Qt::MouseButton>(MouseButton),
        static_cast<Qt::KeyboardModifiers>(KeyboardModifiers), ordered);
    if (bound.empty() || !bound.front())
    {
        return;
    }
    // A bound context menu shows the slot's actions in the slot order, without the menu itself
    // and the smart click; every other action goes out as it is.
    if (bound.front()->getType() == ActionType::ContextMenu)
    {
        std::vector<int32_t> MenuTypes;
        std::copy_if(SlotActionOrder.begin(), SlotActionOrder.end(), std::back_inserter(MenuTypes),
                     [](int32_t Type) { return Type != ActionType::ContextMenu && Type != ActionType::SmartClick; });
        const auto Menu = norva::input::buildContextMenuGameActions(ordered, MenuTypes);
        const auto pMenu = norva::contracts::IContextMenuController::getSharedInstance();
        if (!ordered.empty() && !Menu.empty() && pMenu)
        {
            pMenu->showGameActions(Menu, InputContextSlots, *m_pMouseMapper);
        }
        return;
    }
    emit publishGameAction(bound.front());
}

void TPlayerInventoryAndStatusController::onSlotEntered(int SlotId)
{
    m_HoveredSlot = SlotId;
    if (const auto pCursor = TMouseCursorController::getSharedInstance())
    {
        pCursor->onEnterRegion(TMouseCursorController::RegionContainer);
    }
    updateMouseCursorForCurrentSlot();
}

void TPlayerInventoryAndStatusController::onSlotExited(int SlotId)
{
    // The pointer may already have entered the next slot, whose enter came first.
    if (SlotId == m_HoveredSlot)
    {
        m_HoveredSlot = -1;
    }
    if (const auto pCursor = TMouseCursorController::getSharedInstance())
    {
        pCursor->onExitRegion(TMouseCursorController::RegionContainer);
    }
}

void TPlayerInventoryAndStatusController::updateMouseCursorForCurrentSlot()
{
    const auto pCursor = TMouseCursorController::getSharedInstance();
    if (m_HoveredSlot < 0 || !m_pGameSession || !pCursor || !m_pMouseMapper)
    {
        return;
    }
    const auto bound = m_pMouseMapper->getAvailableGameActionsForMouseInput(
        InputContextSlots, Qt::LeftButton, QGuiApplication::queryKeyboardModifiers(), slotActions(m_HoveredSlot));
    const int cursorType = bound.empty() || !bound.front()
                               ? static_cast<int>(TMouseCursorController::CursorDefault)
                               : TMouseCursorController::getCursorTypeForGameAction(bound.front());
    pCursor->setRegionCursor(TMouseCursorController::RegionContainer, cursorType);
}

void TPlayerInventoryAndStatusController::onSlotStartDrag(int SlotId, QObject* pSourceItem)
{
    if (!m_pGameSession || !getPanelItem())
    {
        return;
    }
    const auto pMove = std::dynamic_pointer_cast<norva::input::TGameActionMoveObject>(
        norva::input::findGameActionByType(slotActions(SlotId), ActionType::MoveObject));
    TDragAndDropController* pDragAndDrop = TDragAndDropController::fromQmlContext(qmlContext(getPanelItem()));
    if (pMove && pDragAndDrop)
    {
        pDragAndDrop->startDragAndDrop(pSourceItem, pMove);
    }
}

void TPlayerInventoryAndStatusController::onSlotDragDropped(int SlotId)
{
    if (!m_pGameSession || !getPanelItem())
    {
        return;
    }
    TDragAndDropController* pDragAndDrop = TDragAndDropController::fromQmlContext(qmlContext(getPanelItem()));
    if (!pDragAndDrop)
    {
        return;
    }
    const auto pMove = pDragAndDrop->takeDragSource();
    if (!pMove)
    {
        return;
    }
    pMove->setDestination(std::make_shared<norva::input::TLocationInventoryGameActionContext>(SlotId));
    const bool moveAll = m_pClientOptions && m_pClientOptions->getBoolOption(
                                                 norva::config::EClientOption::dragAndDropDefaultActionIsMoveAll);
    emit publishGameAction(
        norva::contracts::prepareDroppedMoveAction(pMove, pDragAndDrop->getDropKeyboardModifiers(), moveAll));
}

void TPlayerInventoryAndStatusController::onSlotTargetSelected(int SlotId)
{
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pSelected = norva::input::findGameActionByType(slotActions(SlotId), ActionType::TargetSelected))
    {
        emit publishGameAction(pSelected);
    }
}

void TPlayerInventoryAndStatusController::onStopButtonClicked()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType::StopPlayer));
}

void TPlayerInventoryAndStatusController::onBlessingsButtonClicked()
{
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pBlessings = m_pGameSession->getBlessingsProtocolMessageHandler())
    {
        pBlessings->sendBlessingsDialogRequest();
    }
}

void TPlayerInventoryAndStatusController::onStoreInboxButtonClicked()
{
    constexpr int StoreInboxSlot = 11;
    if (const auto pOpen = norva::input::findGameActionByType(slotActions(StoreInboxSlot), ActionType::OpenInNewWindow))
    {
        emit publishGameAction(pOpen);
    }
}

} // namespace norva::gamewindow

#include "moc_playerinventoryandstatuscontroller.cpp"
