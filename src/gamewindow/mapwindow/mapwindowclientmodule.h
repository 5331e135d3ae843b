#pragma once

#include "client/module/iclientmodule.h"
#include "config/renderer.h"

#include <functional>

namespace norva::gamewindow
{

// The game client's map window: its controller on the game window's map pane, made with the
// game window, on the client's game-action router.
class TMapWindowClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        // The controller on the "mapWindowPane" item, after the game window and the lens help.
        MapWindowController,
    };

    // RendererInUse names the renderer chosen at start-up; it is asked when the controller is made.
    explicit TMapWindowClientModule(std::function<norva::config::EQtRenderer()> RendererInUse);
    ~TMapWindowClientModule() override;

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void registerQmlTypes() override;

private:
    std::function<norva::config::EQtRenderer()> m_RendererInUse;
};

} // namespace norva::gamewindow
