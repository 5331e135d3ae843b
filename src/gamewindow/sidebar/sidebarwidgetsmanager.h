#pragma once

#include "config/sidebarwidgetsmanageroptions.h"
#include "contracts/sidebar/isidebarwidgets.h"
#include "contracts/sidebar/sidebarcontainerwindows.h"
#include "contracts/sidebar/sidebartypes.h"
#include "contracts/sidebar/sidebarwidgetkind.h"
#include "contracts/sidebar/sidebarwidgetstorage.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <array>
#include <map>
#include <memory>
#include <vector>

class QQuickItem;

namespace norva::config
{
class TSidebarOptions;
}

namespace norva::game
{
class IGameSession;
class TPremiumTimeStorage;
} // namespace norva::game

namespace norva::gamewindow
{

class TSidebarManager;

// Creates and destroys the movable sidebar widgets that the player switches on and off: a toggle
// game action opens a widget (in the named column or the first with room) or closes it, a widget
// that asks to close is deleted one event-loop turn later. It announces which widget types are
// shown, hands every widget the current game session and premium-time storage, and keeps the
// character's widget layout: it writes the layout into the character's sidebar options after
// every change and rebuilds columns and widgets from them once the character's configuration is
// loaded. Lives once with the game window, across game sessions.
class TSidebarWidgetsManager : public contracts::ISidebarWidgets
{
    Q_OBJECT

public:
    // The built-in widget types the manager toggles, in the order a session change closes them.
    // In each of the manager's orders the other toggled types it has a kind of follow the built-in
    // ones, in type order.
    static const std::vector<contracts::EWidgetType>& getToggleWidgetTypesInClosingOrder();
    // The same built-in types in the order the layout lists them before sorting by position.
    static const std::vector<contracts::EWidgetType>& getToggleWidgetTypesInLayoutOrder();
    // The game window's width that leaves the map its room beside K columns is above
    // MapWindowMinimumWidth + K * TSidebarManager::SidebarWidth.
    static constexpr int MapWindowMinimumWidth = 240;

    // Kinds lists the widget types that exist, each with how its controller is made; a toggle of
    // a type without a kind changes nothing.
    TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> pSidebarManager, contracts::TSidebarWidgetCreationContext Creation,
                           std::map<contracts::EWidgetType, contracts::TSidebarWidgetKind> Kinds);
    ~TSidebarWidgetsManager() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    // A layout change still settling as the session goes is stored into its character's layout
    // while its widgets are still open: the session wrote the character's files as it stopped, so
    // they are written once more with it. Switching the session does it too.
    void storeSettlingLayoutOfEndingSession();
    void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage);

    // Takes a storage of numbered widgets (the battle lists) into the manager: it receives the
    // session, the premium time storage, every game action and the per-frame update from here,
    // its widgets join the saved layout, and its signals leave through the manager's.
    void addWidgetStorage(std::shared_ptr<contracts::ISidebarWidgetStorage> pStorage);
    // The container windows, which join the saved layout. Without them the layout is neither built
    // nor saved: a layout without the player's containers would replace the stored one.
    void setContainerWindows(contracts::ISidebarContainerWindows* pContainerWindows) override;

    // The open widget of a toggled type, or null.
    contracts::TSidebarWidgetControllerBase* getWidget(contracts::EWidgetType Type) const override;
    // How the widget of a trade with another player is made; it opens when the session's trade
    // handler asks for it.
    void setPlayerTradeWidgetKind(contracts::TSidebarWidgetKind Kind) override;
    // The open player trade widget, or null.
    contracts::TSidebarWidgetControllerBase* getPlayerTradeWidget() const { return m_pPlayerTradeWidget.get(); }
    bool isRestoringLayout() const { return m_RestoringLayout; }

    // How the NPC trade widget is made and joined to the manager; it opens when the session's NPC
    // trade handler asks for it.
    void setNPCTradeWidgetKind(contracts::TSidebarWidgetKind Kind) override;
    contracts::TSidebarWidgetControllerBase* getNPCTradeWidget() const { return m_pNPCTradeWidget.get(); }
    // How the depot search widget is made and joined to the manager (its per-frame update
    // included); it opens when the session's container handler asks for it.
    void setDepotSearchWidgetKind(contracts::TSidebarWidgetKind Kind) override;
    contracts::TSidebarWidgetControllerBase* getDepotSearchWidget() const { return m_pDepotSearchWidget.get(); }

    // The layout of the open widgets; the default layout while a restore runs, or without options
    // or container windows.
    norva::config::TSidebarWidgetsManagerOptions getCurrentWidgetLayout() const;
    // Appends the actions that reopen one stored column's widgets in the column SidebarId.
    static void layoutToGameActions(const norva::config::TSidebarWidgetsManagerOptions::TSidebarWidgets& Column,
                                    contracts::TSidebarID SidebarId,
                                    std::vector<std::shared_ptr<norva::input::IGameAction>>& Actions);

public slots:
    void saveCurrentOpenWidgets();
    void restoreSidebarConfigurationFromOptions();
    void onToggleVipWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onToggleSkillsWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onToggleUnjustifiedPointsWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onTogglePreyWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onToggleSpellListWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onToggleBestiaryTrackerWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onToggleQuestTrackerWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onToggleLootTrackerWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onToggleLootAnalyserWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onToggleWasteAnalyserWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onToggleImpactAnalyserWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onToggleDamageInputAnalyserWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onToggleHuntingSessionAnalyserWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onToggleProgressAnalyserWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onToggleAnalyticsSelectorWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onToggleTournamentLeaderboardWidget(norva::contracts::TSidebarID TargetSidebarId);
    void onTogglePartyHuntAnalyserWidget(norva::contracts::TSidebarID TargetSidebarId);
    // Opens the NPC trade widget in the first column with room unless one is open.
    void onNPCTradeWidgetOpenRequest();
    // Deletes the NPC trade widget, when there is one.
    void onNPCTradeWidgetCloseRequest();
    // A new trade replaces the open player trade widget once it has taken its place; the close
    // deletes it.
    void onPlayerTradeWidgetOpenRequest();
    void onPlayerTradeWidgetCloseRequest();
    // Opens the depot search in the first column with room unless it is open; the close saves its
    // options and deletes it.
    void onDepotSearchWidgetOpenRequest();
    void onDepotSearchWidgetCloseRequest();
    // Once per rendered frame while a game session exists.
    void triggerUpdate();
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void onVipWidgetClosed(bool SaveWidgetOptions);
    void onSkillsWidgetClosed(bool SaveWidgetOptions);
    void onUnjustifiedPointsWidgetClosed(bool SaveWidgetOptions);
    void onPreyWidgetClosed(bool SaveWidgetOptions);
    void onSpellListWidgetClosed(bool SaveWidgetOptions);
    void onBestiaryTrackerWidgetClosed(bool SaveWidgetOptions);
    void onQuestTrackerWidgetClosed(bool SaveWidgetOptions);
    void onLootTrackingWidgetClosed(bool SaveWidgetOptions);
    void onLootAnalyserWidgetClosed(bool SaveWidgetOptions);
    void onWasteAnalyserWidgetClosed(bool SaveWidgetOptions);
    void onImpactAnalyserWidgetClosed(bool SaveWidgetOptions);
    void onDamageInputAnalyserWidgetClosed(bool SaveWidgetOptions);
    void onHuntingSessionAnalyserWidgetClosed(bool SaveWidgetOptions);
    void onProgressAnalyserWidgetClosed(bool SaveWidgetOptions);
    void onAnalyticsSelectorWidgetClosed(bool SaveWidgetOptions);
    void onTournamentLeaderboardWidgetClosed(bool SaveWidgetOptions);
    void onPartyHuntAnalyserWidgetClosed(bool SaveWidgetOptions);
    void onPremiumTimeChanged();

private:
    void toggleWidget(contracts::EWidgetType Type, contracts::TSidebarID TargetSidebarId);
    void closeWidget(contracts::EWidgetType Type, bool SaveWidgetOptions);
    // Deletes every toggled widget without saving its options, announcing each type as hidden.
    void closeAllToggleWidgets();
    void closeHuntingSessionAnalyserWithoutPremium();
    void saveLayoutUnlessSwitchingSession();
    // Makes a widget the server opens from Kind: it closes through CloseRequest on the turn after
    // it asked (unless another has taken its place by then), follows the session, opens expanded
    // during play and goes into the first column with room. Null when Kind makes none.
    std::unique_ptr<contracts::TSidebarWidgetControllerBase>
    openServerWidget(const contracts::TSidebarWidgetKind& Kind, const char* Name,
                     std::unique_ptr<contracts::TSidebarWidgetControllerBase> TSidebarWidgetsManager::*pSlot,
                     void (TSidebarWidgetsManager::*CloseRequest)());

    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    contracts::TSidebarWidgetCreationContext m_Creation;
    std::map<contracts::EWidgetType, contracts::TSidebarWidgetKind> m_Kinds;
    // The toggled types in the order the manager holds their widgets; it deletes them in reverse.
    std::vector<contracts::EWidgetType> m_MemberOrder;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumConnection;
    bool m_RestoringLayout = false;
    std::map<contracts::EWidgetType, std::unique_ptr<contracts::TSidebarWidgetControllerBase>> m_Widgets;
    std::vector<std::shared_ptr<contracts::ISidebarWidgetStorage>> m_WidgetStorages;
    QPointer<contracts::ISidebarContainerWindows> m_pContainerWindows;
    QMetaObject::Connection m_ContainerRemovedConnection;
    bool m_SwitchingSession = false;
    contracts::TSidebarWidgetKind m_NPCTradeWidgetKind;
    std::unique_ptr<contracts::TSidebarWidgetControllerBase> m_pNPCTradeWidget;
    contracts::TSidebarWidgetKind m_PlayerTradeKind;
    std::unique_ptr<contracts::TSidebarWidgetControllerBase> m_pPlayerTradeWidget;
    contracts::TSidebarWidgetKind m_DepotSearchWidgetKind;
    std::unique_ptr<contracts::TSidebarWidgetControllerBase> m_pDepotSearchWidget;
};

} // namespace norva::gamewindow
