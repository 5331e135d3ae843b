#pragma once

#include "contracts/sidebar/isidebarpanels.h"
#include "contracts/sidebar/sidebarpanelcontrollerbase.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::config
{
class TClientOptions;
class TSidebarOptions;
} // namespace norva::config

namespace norva::contracts
{
class TClientModuleContext;
} // namespace norva::contracts

namespace norva::game
{
class IGameSession;
class TPremiumTimeStorage;
} // namespace norva::game

namespace norva::input
{
class TMouseInputToGameActionMapper;
}

namespace norva::gamewindow
{

class TSidebarManager;
class TSidebarPanelsManager;
class TSidebarWidgetsManager;

// One fixed panel: its controller, which has adopted the panel's QML item, and what the panels
// manager hands it besides (each may be empty where the panel takes no part).
struct TSidebarPanel
{
    std::unique_ptr<contracts::TSidebarPanelControllerBase> pController;
    // Connects the panel's publishGameAction (and, for the premium panel, isVisibleChanged) to the
    // manager's signals.
    std::function<void(TSidebarPanelsManager&)> connectToManager;
    std::function<void(const std::shared_ptr<norva::game::IGameSession>&)> connectToGameSession;
    std::function<void(const std::shared_ptr<norva::input::IGameAction>&)> handleGameAction;
    std::function<void(const std::shared_ptr<norva::game::TPremiumTimeStorage>&)> setPremiumTimeStorage;
    std::function<void(TSidebarWidgetsManager&)> connectToWidgetsManager;
    // The panel's per-frame work while a session runs (the inventory's slot cursor follows the
    // keyboard modifiers and the mouse scheme).
    std::function<void()> onFrame;
    // Closes what the panel opened for the play of a session that ended (the minimap's marker editor).
    std::function<void()> onGameSessionEnded;
};

// What a panel is made from, and how each panel is made (an empty factory leaves its panel out).
struct TSidebarPanelCreationContext
{
    QQmlEngine* pQmlEngine = nullptr;
    QQuickItem* pGameWindowItem = nullptr;
    std::shared_ptr<norva::config::TClientOptions> pClientOptions;
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseInputMapper;
    // The client's services, for panels that show what other modules keep (the minimap's storages).
    const norva::contracts::TClientModuleContext* pModuleContext = nullptr;
};
using TSidebarPanelFactory = std::function<TSidebarPanel(const TSidebarPanelCreationContext&)>;

// Creates the five fixed panels of right column 0 once with the game window and puts them there
// in the order minimap, inventory and status, hitpoint and mana bars, button bar, premium; lets
// the player reorder the first four and keeps that order per character; owns the panels (their
// controllers own their items); forwards their game actions and hands them the game session, the
// premium-time storage and the game actions.
class TSidebarPanelsManager : public QObject, public contracts::ISidebarPanels
{
    Q_OBJECT

public:
    // The four panels of ISidebarPanels::EPanelId and the premium panel at PremiumPanelIndex.
    static constexpr int PanelCount = 5;

    // Factories by panel id, the premium panel's at PremiumPanelIndex.
    TSidebarPanelsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                          const TSidebarPanelCreationContext& Creation,
                          const std::array<TSidebarPanelFactory, PanelCount>& Factories);
    ~TSidebarPanelsManager() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage);
    void connectToWidgetsManager(TSidebarWidgetsManager& WidgetsManager);
    // Every panel's per-frame work, in panel-id order.
    void onFrame();
    // Every panel closes what it opened for the ended session's play, in panel-id order.
    void onGameSessionEnded();

    contracts::TSidebarPanelControllerBase* getPanel(int Index) const override;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void premiumPanelIsVisibleChanged(bool Visible);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void reorderPanelsFromOptions();
    void saveCurrentOpenPanels();

private:
    ::shared::TQtConnectionManager m_OptionsConnections;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::config::TSidebarOptions> m_pSidebarOptions;
    std::array<TSidebarPanel, PanelCount> m_Panels;
};

} // namespace norva::gamewindow
