#pragma once

#include "config/renderer.h"
#include "contracts/module/iclientmodule.h"

#include <functional>

namespace norva::gamewindow
{

// The game client's map window: its controller on the game window's map pane, made with the
// game window, on the client's game-action router.
class TMapWindowClientModule : public norva::contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The controller on the "mapWindowPane" item, after the game window and the lens help.
        MapWindowController,
        // The map window publishes into the client's router and takes its actions.
        MapWindowRouting,
        // The map window shows the current session's world, or none.
        SessionWorld,
        // The map, its light and overlays, and the pointer's feedback over the map.
        MapWindowFrame,
    };
    // The table rows name this module through its phases.
    friend TMapWindowClientModule* moduleOfPhase(EPhase);

    // RendererInUse names the renderer chosen at start-up; it is asked when the controller is made.
    explicit TMapWindowClientModule(std::function<norva::config::EQtRenderer()> RendererInUse);
    ~TMapWindowClientModule() override;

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
    std::function<norva::config::EQtRenderer()> m_RendererInUse;
};

} // namespace norva::gamewindow
