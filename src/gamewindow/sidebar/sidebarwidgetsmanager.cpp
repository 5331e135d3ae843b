#include "gamewindow/sidebar/sidebarwidgetsmanager.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "container/protocol/containerprotocolmessagehandler.h"
#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "input/actions/gameactionopencontainerinspecificsidebar.h"
#include "input/actions/gameactionopensecondarybattlelistinspecificsidebar.h"
#include "input/actions/gameactiontogglewidget.h"
#include "input/actions/gameactiontype.h"
#include "trade/npctrade/npctradeprotocolmessagehandler.h"
#include "trade/playertrade/playertradeprotocolmessagehandler.h"

#include <QDebug>
#include <QPointer>
#include <QQuickItem>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace norva::gamewindow
{

using contracts::ESidebarSide;
using contracts::EWidgetType;
using contracts::FirstLeftSidebarId;
using contracts::ISidebarContainerWindows;
using contracts::ISidebarWidgetStorage;
using contracts::TSidebarID;
using contracts::TSidebarWidgetControllerBase;
using contracts::TSidebarWidgetCreationContext;
using contracts::TSidebarWidgetKind;
using contracts::registerSidebarMetaTypes;
using contracts::ANALYTICS_SELECTOR_WIDGET;
using contracts::BATTLE_LIST_WIDGET;
using contracts::BESTIARY_TRACKER_WIDGET;
using contracts::CONTAINER_WIDGET;
using contracts::DAMAGE_INPUT_ANALYSER_WIDGET;
using contracts::HUNTING_SESSION_ANALYSER_WIDGET;
using contracts::IMPACT_ANALYSER_WIDGET;
using contracts::LOOT_ANALYSER_WIDGET;
using contracts::LOOT_TRACKER_WIDGET;
using contracts::PARTY_HUNT_ANALYSER_WIDGET;
using contracts::PARTY_LIST_WIDGET;
using contracts::PREY_WIDGET;
using contracts::PROGRESS_ANALYSER_WIDGET;
using contracts::QUEST_TRACKER_WIDGET;
using contracts::SKILLS_WIDGET;
using contracts::SPELL_LIST_WIDGET;
using contracts::TOURNAMENT_LEADERBOARD_WIDGET;
using contracts::UNJUSTIFIED_POINTS_WIDGET;
using contracts::VIP_WIDGET;
using contracts::WASTE_ANALYSER_WIDGET;

namespace
{

using norva::config::TSidebarWidgetsManagerOptions;

// The widget types that the battle-list storage and the container storage open and close.
bool isOpenedByAnotherStorage(int Type)
{
    return Type == BATTLE_LIST_WIDGET || Type == PARTY_LIST_WIDGET || Type == CONTAINER_WIDGET;
}

// The order in which the manager holds the built-in widgets.
const std::vector<EWidgetType> MemberOrder = {
    VIP_WIDGET,
    SKILLS_WIDGET,
    UNJUSTIFIED_POINTS_WIDGET,
    PREY_WIDGET,
    SPELL_LIST_WIDGET,
    BESTIARY_TRACKER_WIDGET,
    QUEST_TRACKER_WIDGET,
    LOOT_TRACKER_WIDGET,
    LOOT_ANALYSER_WIDGET,
    WASTE_ANALYSER_WIDGET,
    IMPACT_ANALYSER_WIDGET,
    DAMAGE_INPUT_ANALYSER_WIDGET,
    HUNTING_SESSION_ANALYSER_WIDGET,
    PROGRESS_ANALYSER_WIDGET,
    ANALYTICS_SELECTOR_WIDGET,
    TOURNAMENT_LEADERBOARD_WIDGET,
    PARTY_HUNT_ANALYSER_WIDGET,
};

// A built-in order followed by the other toggled types that have a kind, in type order: a
// feature's widget is held, closed, toggled and laid out after the built-in ones.
std::vector<EWidgetType> withOtherKinds(const std::vector<EWidgetType>& Order,
                                        const std::map<EWidgetType, TSidebarWidgetKind>& Kinds)
{
    std::vector<EWidgetType> Types = Order;
    for (const auto& Kind : Kinds)
    {
        if (!isOpenedByAnotherStorage(Kind.first) && std::find(Order.begin(), Order.end(), Kind.first) == Order.end())
        {
            Types.push_back(Kind.first);
        }
    }
    return Types;
}

} // namespace

const std::vector<EWidgetType>& TSidebarWidgetsManager::getToggleWidgetTypesInClosingOrder()
{
    static const std::vector<EWidgetType> Order = {
        VIP_WIDGET,
        SKILLS_WIDGET,
        UNJUSTIFIED_POINTS_WIDGET,
        PREY_WIDGET,
        SPELL_LIST_WIDGET,
        LOOT_TRACKER_WIDGET,
        LOOT_ANALYSER_WIDGET,
        WASTE_ANALYSER_WIDGET,
        BESTIARY_TRACKER_WIDGET,
        QUEST_TRACKER_WIDGET,
        IMPACT_ANALYSER_WIDGET,
        DAMAGE_INPUT_ANALYSER_WIDGET,
        PROGRESS_ANALYSER_WIDGET,
        HUNTING_SESSION_ANALYSER_WIDGET,
        ANALYTICS_SELECTOR_WIDGET,
        TOURNAMENT_LEADERBOARD_WIDGET,
        PARTY_HUNT_ANALYSER_WIDGET,
    };
    return Order;
}

const std::vector<EWidgetType>& TSidebarWidgetsManager::getToggleWidgetTypesInLayoutOrder()
{
    static const std::vector<EWidgetType> Order = {
        VIP_WIDGET,
        SKILLS_WIDGET,
        UNJUSTIFIED_POINTS_WIDGET,
        PREY_WIDGET,
        SPELL_LIST_WIDGET,
        BESTIARY_TRACKER_WIDGET,
        QUEST_TRACKER_WIDGET,
        LOOT_TRACKER_WIDGET,
        LOOT_ANALYSER_WIDGET,
        WASTE_ANALYSER_WIDGET,
        IMPACT_ANALYSER_WIDGET,
        DAMAGE_INPUT_ANALYSER_WIDGET,
        PROGRESS_ANALYSER_WIDGET,
        HUNTING_SESSION_ANALYSER_WIDGET,
        ANALYTICS_SELECTOR_WIDGET,
        TOURNAMENT_LEADERBOARD_WIDGET,
        PARTY_HUNT_ANALYSER_WIDGET,
    };
    return Order;
}

TSidebarWidgetsManager::TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                                               TSidebarWidgetCreationContext Creation,
                                               std::map<EWidgetType, TSidebarWidgetKind> Kinds)
    : ISidebarWidgets()
    , m_pSidebarManager(std::move(pSidebarManager))
    , m_Creation(std::move(Creation))
    , m_Kinds(std::move(Kinds))
    , m_MemberOrder(withOtherKinds(MemberOrder, m_Kinds))
{
    registerSidebarMetaTypes();
    if (m_pSidebarManager)
    {
        m_Connections.add(connect(m_pSidebarManager.get(), &TSidebarManager::widgetConfigurationChanged, this,
                                  &TSidebarWidgetsManager::saveCurrentOpenWidgets));
        // A column the player opens or closes is stored at once, not after the layout settles: the
        // player may quit before that.
        m_Connections.add(connect(m_pSidebarManager.get(), &TSidebarManager::numberOfSidebarsChanged, this,
                                  &TSidebarWidgetsManager::saveCurrentOpenWidgets));
    }
}

TSidebarWidgetsManager::~TSidebarWidgetsManager()
{
    // A layout change made just before the client closes is stored with the character.
    if (m_pSidebarManager)
    {
        m_pSidebarManager->flushPendingConfigurationChanges();
    }
    m_Connections.disconnectAll();
    m_SessionConnections.disconnectAll();
    QObject::disconnect(m_PremiumConnection);
    QObject::disconnect(m_ContainerRemovedConnection);
    for (auto Type = m_MemberOrder.rbegin(); Type != m_MemberOrder.rend(); ++Type)
    {
        m_Widgets.erase(*Type);
    }
    m_WidgetStorages.clear();
    m_pDepotSearchWidget.reset();
    m_pPlayerTradeWidget.reset();
    m_pNPCTradeWidget.reset();
}

void TSidebarWidgetsManager::addWidgetStorage(std::shared_ptr<ISidebarWidgetStorage> pStorage)
{
    if (!pStorage)
    {
        return;
    }
    ISidebarWidgetStorage* pRaw = pStorage.get();
    m_Connections.add(
        connect(pRaw, &ISidebarWidgetStorage::publishGameAction, this, &TSidebarWidgetsManager::publishGameAction));
    m_Connections.add(connect(pRaw, &ISidebarWidgetStorage::widgetVisible, this,
                              [this](EWidgetType Type)
                              {
                                  emit widgetVisible(Type);
                                  saveLayoutUnlessSwitchingSession();
                              }));
    m_Connections.add(connect(pRaw, &ISidebarWidgetStorage::widgetHidden, this,
                              [this](EWidgetType Type)
                              {
                                  emit widgetHidden(Type);
                                  saveLayoutUnlessSwitchingSession();
                              }));
    m_Connections.add(connect(pRaw, &ISidebarWidgetStorage::widgetRemovedFromStorage, this,
                              &TSidebarWidgetsManager::saveLayoutUnlessSwitchingSession));
    pRaw->setPremiumTimeStorage(m_pPremiumTimeStorage);
    pRaw->setGameSession(m_pGameSession);
    m_WidgetStorages.push_back(std::move(pStorage));
}

void TSidebarWidgetsManager::setContainerWindows(ISidebarContainerWindows* pContainerWindows)
{
    QObject::disconnect(m_ContainerRemovedConnection);
    m_pContainerWindows = pContainerWindows;
    if (m_pContainerWindows)
    {
        // A container the server closes leaves the layout at once, not only when its column
        // settles: the player may quit before that.
        m_ContainerRemovedConnection =
            connect(m_pContainerWindows.data(), &ISidebarContainerWindows::containerRemovedFromStorage, this,
                    &TSidebarWidgetsManager::saveCurrentOpenWidgets);
    }
}

void TSidebarWidgetsManager::saveLayoutUnlessSwitchingSession()
{
    // The widgets a session change closes stay in the character's layout, as toggled widgets do.
    if (!m_SwitchingSession)
    {
        saveCurrentOpenWidgets();
    }
}

void TSidebarWidgetsManager::setNPCTradeWidgetKind(TSidebarWidgetKind Kind)
{
    m_NPCTradeWidgetKind = std::move(Kind);
}

std::unique_ptr<TSidebarWidgetControllerBase>
TSidebarWidgetsManager::openServerWidget(const TSidebarWidgetKind& Kind, const char* Name,
                                         std::unique_ptr<TSidebarWidgetControllerBase> TSidebarWidgetsManager::*pSlot,
                                         void (TSidebarWidgetsManager::*CloseRequest)())
{
    if (!Kind.create)
    {
        return nullptr;
    }
    std::unique_ptr<TSidebarWidgetControllerBase> pWidget;
    try
    {
        pWidget = Kind.create(m_Creation);
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "The" << Name << "could not be opened:" << Error.what();
        return nullptr;
    }
    if (!pWidget)
    {
        return nullptr;
    }
    TSidebarWidgetControllerBase* pCreated = pWidget.get();
    // The widget asks to close from inside its own slots: it goes on the next turn, unless another
    // has taken its place by then.
    connect(
        pCreated, &TSidebarWidgetControllerBase::widgetClosed, this,
        [this, pSlot, CloseRequest, pClosing = QPointer<TSidebarWidgetControllerBase>(pCreated)]
        {
            if (pClosing && (this->*pSlot).get() == pClosing.data())
            {
                (this->*CloseRequest)();
            }
        },
        Qt::QueuedConnection);
    if (Kind.connectToManager)
    {
        Kind.connectToManager(*pCreated, *this);
    }
    pCreated->connectToGameSession(m_pGameSession);
    // Opened during play, the widget shows all it has; the player sizes it from there.
    if (m_pGameSession && m_pGameSession->isLoginRampUpFinished())
    {
        pCreated->maximize();
    }
    if (m_pSidebarManager)
    {
        m_pSidebarManager->addWidgetToSidebarWithFreeSpace(*pCreated);
    }
    return pWidget;
}

void TSidebarWidgetsManager::onNPCTradeWidgetOpenRequest()
{
    if (!m_pNPCTradeWidget)
    {
        m_pNPCTradeWidget =
            openServerWidget(m_NPCTradeWidgetKind, "NPC trade widget", &TSidebarWidgetsManager::m_pNPCTradeWidget,
                             &TSidebarWidgetsManager::onNPCTradeWidgetCloseRequest);
    }
}

void TSidebarWidgetsManager::onNPCTradeWidgetCloseRequest()
{
    m_pNPCTradeWidget.reset();
}

void TSidebarWidgetsManager::setDepotSearchWidgetKind(TSidebarWidgetKind Kind)
{
    m_DepotSearchWidgetKind = std::move(Kind);
}

void TSidebarWidgetsManager::onDepotSearchWidgetOpenRequest()
{
    if (!m_pDepotSearchWidget)
    {
        m_pDepotSearchWidget =
            openServerWidget(m_DepotSearchWidgetKind, "depot search", &TSidebarWidgetsManager::m_pDepotSearchWidget,
                             &TSidebarWidgetsManager::onDepotSearchWidgetCloseRequest);
    }
}

void TSidebarWidgetsManager::onDepotSearchWidgetCloseRequest()
{
    if (m_pDepotSearchWidget)
    {
        m_pDepotSearchWidget->saveWidgetOptions();
        m_pDepotSearchWidget.reset();
    }
}

TSidebarWidgetControllerBase* TSidebarWidgetsManager::getWidget(EWidgetType Type) const
{
    const auto Found = m_Widgets.find(Type);
    return Found != m_Widgets.end() ? Found->second.get() : nullptr;
}

void TSidebarWidgetsManager::toggleWidget(EWidgetType Type, TSidebarID TargetSidebarId)
{
    if (Type == TOURNAMENT_LEADERBOARD_WIDGET && m_pGameSession &&
        m_pGameSession->getWorldTournamentType() ==
            norva::game::EWorldTournamentType::WorldTournamentTypeNoTournamentWorld)
    {
        return;
    }
    if (getWidget(Type))
    {
        closeWidget(Type, true);
        return;
    }
    const auto Kind = m_Kinds.find(Type);
    if (Kind == m_Kinds.end() || !Kind->second.create)
    {
        return;
    }
    std::unique_ptr<TSidebarWidgetControllerBase> pWidget;
    try
    {
        pWidget = Kind->second.create(m_Creation);
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "The sidebar widget" << static_cast<int>(Type)
                              << "could not be opened:" << Error.what();
        return;
    }
    if (!pWidget)
    {
        return;
    }
    TSidebarWidgetControllerBase& Widget = *pWidget;
    if (Type == TOURNAMENT_LEADERBOARD_WIDGET)
    {
        connect(
            &Widget, &TSidebarWidgetControllerBase::widgetClosed, this,
            [this] { onToggleTournamentLeaderboardWidget(1); }, Qt::QueuedConnection);
    }
    else
    {
        connect(
            &Widget, &TSidebarWidgetControllerBase::widgetClosed, this, [this, Type] { closeWidget(Type, true); },
            Qt::QueuedConnection);
    }
    if (Kind->second.connectToManager)
    {
        Kind->second.connectToManager(Widget, *this);
    }
    Widget.connectToGameSession(m_pGameSession);
    if (Kind->second.setPremiumTimeStorage)
    {
        Kind->second.setPremiumTimeStorage(Widget, m_pPremiumTimeStorage);
    }
    if (m_pGameSession && m_pGameSession->isLoginRampUpFinished())
    {
        Widget.maximize();
    }
    m_Widgets[Type] = std::move(pWidget);
    if (m_pSidebarManager)
    {
        m_pSidebarManager->addWidget(TargetSidebarId, Widget);
    }
    emit widgetVisible(Type);
}

void TSidebarWidgetsManager::closeWidget(EWidgetType Type, bool SaveWidgetOptions)
{
    const auto Found = m_Widgets.find(Type);
    if (Found != m_Widgets.end())
    {
        std::unique_ptr<TSidebarWidgetControllerBase> pWidget = std::move(Found->second);
        m_Widgets.erase(Found);
        if (SaveWidgetOptions && pWidget)
        {
            pWidget->saveWidgetOptions();
        }
        pWidget.reset();
    }
    if (!m_RestoringLayout && m_pSidebarOptions)
    {
        saveCurrentOpenWidgets();
    }
    emit widgetHidden(Type);
}

void TSidebarWidgetsManager::closeAllToggleWidgets()
{
    for (const EWidgetType Type : withOtherKinds(getToggleWidgetTypesInClosingOrder(), m_Kinds))
    {
        m_Widgets.erase(Type);
        emit widgetHidden(Type);
    }
}

void TSidebarWidgetsManager::storeSettlingLayoutOfEndingSession()
{
    if (m_pSidebarManager && m_pSidebarManager->flushPendingConfigurationChanges() && m_pGameSession)
    {
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
        {
            pConfiguration->saveCharacterConfiguration();
        }
    }
}

void TSidebarWidgetsManager::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    // A layout change still settling belongs to the character that made it.
    storeSettlingLayoutOfEndingSession();
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    // The widgets close without saving anything: the widgets a session change closes stay in their
    // character's layout, and their options stay as the character left them.
    m_SwitchingSession = true;
    // A trade and a depot search belong to the connection they were opened on.
    m_pNPCTradeWidget.reset();
    m_pPlayerTradeWidget.reset();
    m_pDepotSearchWidget.reset();
    for (const auto& pStorage : m_WidgetStorages)
    {
        pStorage->removeAllWidgets(false);
    }
    closeAllToggleWidgets();
    if (m_pSidebarManager)
    {
        m_pSidebarManager->setNumberOfSidebars(ESidebarSide::RIGHT_SIDE, 1);
        m_pSidebarManager->setNumberOfSidebars(ESidebarSide::LEFT_SIDE, 0);
    }
    if (m_pGameSession)
    {
        if (const auto pNPCTrade = m_pGameSession->getNPCTradeProtocolMessageHandler())
        {
            using Handler = norva::trade::TNPCTradeProtocolMessageHandler;
            m_SessionConnections.add(connect(pNPCTrade.get(), &Handler::requestOpenNPCTradeWidget, this,
                                             &TSidebarWidgetsManager::onNPCTradeWidgetOpenRequest));
            m_SessionConnections.add(connect(pNPCTrade.get(), &Handler::requestCloseNPCTradeWidget, this,
                                             &TSidebarWidgetsManager::onNPCTradeWidgetCloseRequest));
        }
        if (const auto pTrade = m_pGameSession->getPlayerTradeProtocolMessageHandler())
        {
            using Trade = norva::trade::TPlayerTradeProtocolMessageHandler;
            m_SessionConnections.add(connect(pTrade.get(), &Trade::requestOpenPlayerTradeWidget, this,
                                             &TSidebarWidgetsManager::onPlayerTradeWidgetOpenRequest));
            m_SessionConnections.add(connect(pTrade.get(), &Trade::requestClosePlayerTradeWidget, this,
                                             &TSidebarWidgetsManager::onPlayerTradeWidgetCloseRequest));
        }
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
        {
            m_pSidebarOptions = pConfiguration->getSidebarOptions();
            m_SessionConnections.add(connect(
                pConfiguration.get(), &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                this, &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions));
        }
        if (m_pSidebarOptions)
        {
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                             &norva::config::TSidebarOptions::sidebarWidgetsManagerOptionsChanged, this,
                                             &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions));
        }
        if (const auto pContainers = m_pGameSession->getContainerProtocolMessageHandler())
        {
            using Containers = norva::container::TContainerProtocolMessageHandler;
            m_SessionConnections.add(connect(pContainers.get(), &Containers::requestOpenDepotSearchWidget, this,
                                             &TSidebarWidgetsManager::onDepotSearchWidgetOpenRequest));
            m_SessionConnections.add(connect(pContainers.get(), &Containers::requestCloseDepotSearchWidget, this,
                                             &TSidebarWidgetsManager::onDepotSearchWidgetCloseRequest));
        }
    }
    for (const auto& pStorage : m_WidgetStorages)
    {
        pStorage->setGameSession(m_pGameSession);
    }
    for (const auto& [Type, pWidget] : m_Widgets)
    {
        pWidget->connectToGameSession(m_pGameSession);
    }
    m_SwitchingSession = false;
    // The layout change the switch made by closing the widgets would settle into the next
    // character's layout: it is not the next character's.
    if (m_pSidebarManager)
    {
        m_pSidebarManager->dropPendingWidgetConfigurationChange();
    }
}

void TSidebarWidgetsManager::setPlayerTradeWidgetKind(TSidebarWidgetKind Kind)
{
    m_PlayerTradeKind = std::move(Kind);
}

void TSidebarWidgetsManager::onPlayerTradeWidgetOpenRequest()
{
    // The open trade's widget goes once the new one stands in its column.
    std::unique_ptr<TSidebarWidgetControllerBase> pReplaced = std::move(m_pPlayerTradeWidget);
    m_pPlayerTradeWidget =
        openServerWidget(m_PlayerTradeKind, "player trade widget", &TSidebarWidgetsManager::m_pPlayerTradeWidget,
                         &TSidebarWidgetsManager::onPlayerTradeWidgetCloseRequest);
    pReplaced.reset();
}

void TSidebarWidgetsManager::onPlayerTradeWidgetCloseRequest()
{
    m_pPlayerTradeWidget.reset();
}

void TSidebarWidgetsManager::setPremiumTimeStorage(
    const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage)
{
    QObject::disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = pPremiumTimeStorage;
    if (m_pPremiumTimeStorage)
    {
        m_PremiumConnection =
            connect(m_pPremiumTimeStorage.get(), &norva::game::TPremiumTimeStorage::premiumTimeChanged, this,
                    &TSidebarWidgetsManager::onPremiumTimeChanged);
    }
    closeHuntingSessionAnalyserWithoutPremium();
    for (const auto& [Type, pWidget] : m_Widgets)
    {
        const auto Kind = m_Kinds.find(Type);
        if (Kind != m_Kinds.end() && Kind->second.setPremiumTimeStorage)
        {
            Kind->second.setPremiumTimeStorage(*pWidget, m_pPremiumTimeStorage);
        }
    }
    for (const auto& pStorage : m_WidgetStorages)
    {
        pStorage->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
}

void TSidebarWidgetsManager::onPremiumTimeChanged()
{
    closeHuntingSessionAnalyserWithoutPremium();
}

void TSidebarWidgetsManager::closeHuntingSessionAnalyserWithoutPremium()
{
    if (m_pPremiumTimeStorage && !m_pPremiumTimeStorage->hasPremium() && getWidget(HUNTING_SESSION_ANALYSER_WIDGET))
    {
        closeWidget(HUNTING_SESSION_ANALYSER_WIDGET, false);
    }
}

void TSidebarWidgetsManager::triggerUpdate()
{
    for (const auto& pStorage : m_WidgetStorages)
    {
        pStorage->triggerUpdate();
    }
    // The open widgets whose kind has a per-frame update, in the order the manager holds them.
    for (const EWidgetType Type : m_MemberOrder)
    {
        const auto Kind = m_Kinds.find(Type);
        TSidebarWidgetControllerBase* pWidget = getWidget(Type);
        if (pWidget && Kind != m_Kinds.end() && Kind->second.triggerUpdate)
        {
            Kind->second.triggerUpdate(*pWidget);
        }
    }
    if (m_pDepotSearchWidget && m_DepotSearchWidgetKind.triggerUpdate)
    {
        m_DepotSearchWidgetKind.triggerUpdate(*m_pDepotSearchWidget);
    }
}

void TSidebarWidgetsManager::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    if (pGameAction->getType() == norva::input::GameActionType::ToggleWidget)
    {
        if (const auto pToggle = std::dynamic_pointer_cast<norva::input::TGameActionToggleWidget>(pGameAction))
        {
            const int Type = pToggle->getWidgetType();
            const std::vector<EWidgetType> Types = withOtherKinds(getToggleWidgetTypesInClosingOrder(), m_Kinds);
            if (!isOpenedByAnotherStorage(Type) && std::find(Types.begin(), Types.end(), Type) != Types.end())
            {
                toggleWidget(static_cast<EWidgetType>(Type), pToggle->getSidebarID());
            }
        }
    }
    // The open widgets whose kind takes the manager's game actions, in the order the manager holds
    // them.
    for (const EWidgetType Type : m_MemberOrder)
    {
        const auto Kind = m_Kinds.find(Type);
        TSidebarWidgetControllerBase* pWidget = getWidget(Type);
        if (pWidget && Kind != m_Kinds.end() && Kind->second.handleGameAction)
        {
            Kind->second.handleGameAction(*pWidget, pGameAction);
        }
    }
    for (const auto& pStorage : m_WidgetStorages)
    {
        pStorage->handleGameAction(pGameAction);
    }
}

TSidebarWidgetsManagerOptions TSidebarWidgetsManager::getCurrentWidgetLayout() const
{
    TSidebarWidgetsManagerOptions Layout;
    if (m_RestoringLayout || !m_pContainerWindows || !m_pSidebarOptions || !m_pSidebarManager)
    {
        return Layout;
    }
    // Per column: (position, type, instance) of each widget in it.
    std::map<TSidebarID, std::vector<std::tuple<int, qint32, qint32>>> Columns;
    for (const auto& [Id, pSidebar] : m_pSidebarManager->getSidebars())
    {
        Columns[Id];
    }
    // A widget outside every column (a container waiting for its place) is not part of the layout.
    const auto addOpenWidget = [&Columns](const ISidebarWidgetStorage::TOpenWidget& Open)
    {
        const auto Column = Open.pWidget ? Columns.find(Open.pWidget->getParentSidebarId()) : Columns.end();
        if (Column != Columns.end())
        {
            Column->second.emplace_back(Open.pWidget->getPositionInSidebar(), Open.type, Open.instance);
        }
    };
    for (const auto& pStorage : m_WidgetStorages)
    {
        for (const ISidebarWidgetStorage::TOpenWidget& Open : pStorage->getOpenWidgets())
        {
            addOpenWidget(Open);
        }
    }
    for (const EWidgetType Type : withOtherKinds(getToggleWidgetTypesInLayoutOrder(), m_Kinds))
    {
        if (const TSidebarWidgetControllerBase* pWidget = getWidget(Type))
        {
            addOpenWidget({Type, 0, pWidget});
        }
    }
    for (const ISidebarWidgetStorage::TOpenWidget& Open : m_pContainerWindows->getOpenContainerWidgets())
    {
        addOpenWidget(Open);
    }
    Layout.openWidgetsOrderPerSidebar.clear();
    for (auto& [Id, Entries] : Columns)
    {
        std::stable_sort(Entries.begin(), Entries.end(),
                         [](const auto& Left, const auto& Right) { return std::get<0>(Left) < std::get<0>(Right); });
        TSidebarWidgetsManagerOptions::TSidebarWidgets Widgets;
        for (const auto& [Position, Type, Instance] : Entries)
        {
            if (Position > 0)
            {
                Widgets.emplace_back(Type, Instance);
            }
        }
        Layout.openWidgetsOrderPerSidebar.push_back(std::move(Widgets));
    }
    Layout.leftSidebarCount = m_pSidebarManager->getNumberOfSidebars(ESidebarSide::LEFT_SIDE);
    return Layout;
}

void TSidebarWidgetsManager::saveCurrentOpenWidgets()
{
    if (m_RestoringLayout || !m_pSidebarOptions || !m_pContainerWindows)
    {
        return;
    }
    m_pSidebarOptions->setSidebarWidgetsManagerOptions(getCurrentWidgetLayout());
}

void TSidebarWidgetsManager::layoutToGameActions(const TSidebarWidgetsManagerOptions::TSidebarWidgets& Column,
                                                 TSidebarID SidebarId,
                                                 std::vector<std::shared_ptr<norva::input::IGameAction>>& Actions)
{
    for (const auto& [Type, Instance] : Column)
    {
        if (Type == BATTLE_LIST_WIDGET)
        {
            Actions.push_back(std::make_shared<norva::input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(
                SidebarId, static_cast<quint8>(Instance)));
        }
        else if (Type == CONTAINER_WIDGET)
        {
            Actions.push_back(std::make_shared<norva::input::TGameActionOpenContainerInSpecificSidebar>(
                SidebarId, static_cast<quint8>(Instance)));
        }
        else
        {
            Actions.push_back(std::make_shared<norva::input::TGameActionToggleWidget>(Type, SidebarId));
        }
    }
}

void TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions()
{
    if (!m_pSidebarOptions || !m_pSidebarManager)
    {
        m_RestoringLayout = false;
        return;
    }
    const TSidebarWidgetsManagerOptions Stored = m_pSidebarOptions->getSidebarWidgetsManagerOptions();
    if (Stored == getCurrentWidgetLayout())
    {
        m_RestoringLayout = false;
        return;
    }
    m_RestoringLayout = true;
    m_pSidebarManager->setBringingBackLayout(true);
    // The lists' options are what the character stored: the lists the restore reopens read them.
    for (const auto& pStorage : m_WidgetStorages)
    {
        pStorage->removeAllWidgets(false);
    }
    closeAllToggleWidgets();
    // The containers stay open; the layout puts them back into their columns, the rest are placed
    // where there is room once the layout stands.
    if (m_pContainerWindows)
    {
        m_pContainerWindows->disallowDisplayAndTakeContainersOutOfSidebars();
    }

    const int StoredColumns = static_cast<int>(Stored.openWidgetsOrderPerSidebar.size());
    int Columns = std::max(StoredColumns, 1);
    // A window not laid out yet (width 0) keeps every stored column.
    const double Width = m_Creation.pGameWindowItem ? m_Creation.pGameWindowItem->width() : 0.0;
    if (Width > 0 && Width < MapWindowMinimumWidth + TSidebarManager::SidebarWidth * Columns)
    {
        Columns = 1;
    }
    const int Left = Stored.leftSidebarCount < Columns ? Stored.leftSidebarCount : 0;
    const int Right = Columns - Left;
    m_pSidebarManager->setNumberOfSidebars(ESidebarSide::RIGHT_SIDE, static_cast<quint8>(Right));
    m_pSidebarManager->setNumberOfSidebars(ESidebarSide::LEFT_SIDE, static_cast<quint8>(Left));

    std::vector<std::shared_ptr<norva::input::IGameAction>> Actions;
    for (int I = 0; I < StoredColumns && I < Right; ++I)
    {
        layoutToGameActions(Stored.openWidgetsOrderPerSidebar[static_cast<std::size_t>(I)], static_cast<TSidebarID>(I),
                            Actions);
    }
    for (int J = 0; J < StoredColumns && J < Left && Right + J < StoredColumns; ++J)
    {
        layoutToGameActions(Stored.openWidgetsOrderPerSidebar[static_cast<std::size_t>(Right + J)],
                            static_cast<TSidebarID>(FirstLeftSidebarId + J), Actions);
    }
    for (const auto& pAction : Actions)
    {
        emit publishGameAction(pAction);
    }
    if (m_pContainerWindows)
    {
        m_pContainerWindows->allowDisplayAndEnqueueUnplacedContainers();
    }
    m_pSidebarManager->setBringingBackLayout(false);
    m_RestoringLayout = false;
}

#define NORVA_SIDEBAR_WIDGET_SLOTS(ToggleSlot, CloseSlot, Type)                                                        \
    void TSidebarWidgetsManager::ToggleSlot(TSidebarID TargetSidebarId)                                                \
    {                                                                                                                  \
        toggleWidget(Type, TargetSidebarId);                                                                           \
    }                                                                                                                  \
    void TSidebarWidgetsManager::CloseSlot(bool SaveWidgetOptions)                                                     \
    {                                                                                                                  \
        closeWidget(Type, SaveWidgetOptions);                                                                          \
    }

NORVA_SIDEBAR_WIDGET_SLOTS(onToggleVipWidget, onVipWidgetClosed, VIP_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onToggleSkillsWidget, onSkillsWidgetClosed, SKILLS_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onToggleUnjustifiedPointsWidget, onUnjustifiedPointsWidgetClosed, UNJUSTIFIED_POINTS_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onTogglePreyWidget, onPreyWidgetClosed, PREY_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onToggleSpellListWidget, onSpellListWidgetClosed, SPELL_LIST_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onToggleBestiaryTrackerWidget, onBestiaryTrackerWidgetClosed, BESTIARY_TRACKER_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onToggleQuestTrackerWidget, onQuestTrackerWidgetClosed, QUEST_TRACKER_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onToggleLootTrackerWidget, onLootTrackingWidgetClosed, LOOT_TRACKER_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onToggleLootAnalyserWidget, onLootAnalyserWidgetClosed, LOOT_ANALYSER_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onToggleWasteAnalyserWidget, onWasteAnalyserWidgetClosed, WASTE_ANALYSER_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onToggleImpactAnalyserWidget, onImpactAnalyserWidgetClosed, IMPACT_ANALYSER_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onToggleDamageInputAnalyserWidget, onDamageInputAnalyserWidgetClosed,
                           DAMAGE_INPUT_ANALYSER_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onToggleHuntingSessionAnalyserWidget, onHuntingSessionAnalyserWidgetClosed,
                           HUNTING_SESSION_ANALYSER_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onToggleProgressAnalyserWidget, onProgressAnalyserWidgetClosed, PROGRESS_ANALYSER_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onToggleAnalyticsSelectorWidget, onAnalyticsSelectorWidgetClosed, ANALYTICS_SELECTOR_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onToggleTournamentLeaderboardWidget, onTournamentLeaderboardWidgetClosed,
                           TOURNAMENT_LEADERBOARD_WIDGET)
NORVA_SIDEBAR_WIDGET_SLOTS(onTogglePartyHuntAnalyserWidget, onPartyHuntAnalyserWidgetClosed, PARTY_HUNT_ANALYSER_WIDGET)

#undef NORVA_SIDEBAR_WIDGET_SLOTS

} // namespace norva::gamewindow

#include "moc_sidebarwidgetsmanager.cpp"
