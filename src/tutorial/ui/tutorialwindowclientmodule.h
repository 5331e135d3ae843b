#pragma once

#include "contracts/module/iclientmodule.h"

namespace norva::tutorial
{

// The tutorial's part of the game window: the hint dialog that the server's tutorial hints open,
// and the overlay over the whole window while the tutorial mode is on. The client's game-action
// wiring puts both on its router; the game client updates the overlay once per frame.
class TTutorialWindowClientModule : public norva::contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The hint dialog under the game window's dialog placeholder.
        TutorialHintDialog,
        // The overlay in the game window's "tutorialOverlay" item, searching the whole window.
        TutorialOverlay,
        // The hint dialog takes the client's actions (the server's tutorial hints).
        TutorialHintRouting,
        // The overlay publishes into the client's router and takes its actions.
        TutorialOverlayRouting,
        // The overlay follows the marked elements wherever they are drawn this frame.
        TutorialOverlayFrame,
    };
    // The table rows name this module through its phases.
    friend TTutorialWindowClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void runFrame(norva::contracts::TClientModuleContext& Context, int Phase,
                  const norva::contracts::TClientFrame& Frame) override;
    void registerQmlTypes() override;
};

} // namespace norva::tutorial
