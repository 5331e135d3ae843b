#pragma once

#include "contracts/module/iclientmodule.h"
#include "contracts/sidebar/sidebartypes.h"
#include "contracts/sidebar/sidebarwidgetkind.h"
#include "gamewindow/sidebar/sidebarpanelsmanager.h"

#include <array>
#include <map>

namespace norva::gamewindow
{

// The sidebars of the game window: once the game window's items exist, the sidebar manager on its
// sidebar-manager items, the widgets manager with the widget types it is given and the panels
// manager with the panels it is given, both on the client's game-action router.
class TSidebarClientModule : public norva::contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The three managers, after the game window controller.
        Sidebars,
        // The widgets manager publishes into the client's router and takes its actions.
        SidebarWidgetsRouting,
        // The panels manager the same.
        SidebarPanelsRouting,
        // The minimap panel's marker dialog takes the client's actions at its own place of the
        // handlers' order.
        MinimapMarkerDialogRouting,
        // A layout change still settling as the session goes is stored, before the container
        // windows and the widgets close with it.
        SidebarLayoutStoredWithSession,
        // The sidebars close the old character's widgets; the new one's come back with its configuration.
        SidebarsFollowSession,
        // The widgets are updated on every frame of a session.
        SidebarWidgetsFrame,
        // The panels' per-frame work: the cursor over the hovered inventory slot.
        SidebarPanelsFrame,
        // The panels close what they opened for the play of a session that ended.
        PanelDialogsCloseWithSession,
    };
    // The table rows name this module through its phases.
    friend TSidebarClientModule* moduleOfPhase(EPhase);

    TSidebarClientModule(std::map<contracts::EWidgetType, contracts::TSidebarWidgetKind> WidgetKinds,
                         std::array<TSidebarPanelFactory, TSidebarPanelsManager::PanelCount> PanelFactories);
    ~TSidebarClientModule() override;

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::contracts::TClientModuleContext& Context, int Phase,
                           const norva::contracts::TGameSessionChange& Change) override;
    void runFrame(norva::contracts::TClientModuleContext& Context, int Phase,
                  const norva::contracts::TClientFrame& Frame) override;
    void registerQmlTypes() override;

private:
    std::map<contracts::EWidgetType, contracts::TSidebarWidgetKind> m_WidgetKinds;
    std::array<TSidebarPanelFactory, TSidebarPanelsManager::PanelCount> m_PanelFactories;
};

} // namespace norva::gamewindow
