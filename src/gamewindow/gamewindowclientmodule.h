#pragma once

#include "contracts/module/iclientmodule.h"

#include <memory>

namespace norva::gamewindow
{

class TGameWindowController;
class TTargetSelectionController;

// The game client's services of the game window: before the window, the process-wide
// mouse-cursor and text-copy controllers and the dialog stack; once the appearances have arrived,
// the game window controller with the window's items, which is published as the features'
// contracts::IGameWindow too.
class TGameWindowClientModule : public norva::contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The mouse-cursor and text-copy controllers (process-wide, each replacing the one before).
        QmlHelpers,
        // The dialog stack on the event-filter manager, process-wide.
        DialogStack,
        // The game window controller with its items under the main window's root object, the
        // frame-rate and latency overlay's controller on its item, and the screenshot manager on
        // the main window, which grabs at the frame swaps while the game screen shows.
        GameWindowController,
        // The process-wide context menu in the window's dialog placeholder.
        ContextMenu,
        // The window's target selection over its root item, a root context property and routed
        // both ways.
        TargetSelection,
        // The window's preview of the event schedule follows the news' schedule uploader: what it
        // announces, and a new look each time the start screen shows.
        EventSchedule,
        // The game window controller publishes into the client's router.
        WindowRouting,
        // The text copy publishes into the client's router.
        TextCopyRouting,
        // The frame-rate indicator takes the client's actions (its hotkey).
        LatencyIndicatorRouting,
        // The context menu this client made publishes into the client's router and takes its
        // actions.
        ContextMenuRouting,
        // The screenshots publish their console messages into the client's router and take its
        // screenshot requests.
        ScreenshotRouting,
        // Screenshots name the session's character; the backlog of frames starts over.
        ScreenshotsFollowSession,
        // The frame-rate and latency indicator on the frame's figures.
        LatencyIndicatorFrame,
    };
    // The table rows name this module through its phases.
    friend TGameWindowClientModule* moduleOfPhase(EPhase);

    TGameWindowClientModule();
    ~TGameWindowClientModule() override;

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::contracts::TClientModuleContext& Context, int Phase,
                           const norva::contracts::TGameSessionChange& Change) override;
    void runFrame(norva::contracts::TClientModuleContext& Context, int Phase,
                  const norva::contracts::TClientFrame& Frame) override;

private:
    void createQmlHelpers(norva::contracts::TClientModuleContext& Context);
    void createGameWindowController(norva::contracts::TClientModuleContext& Context);
    void createContextMenu(norva::contracts::TClientModuleContext& Context);
    void createTargetSelection(norva::contracts::TClientModuleContext& Context);
    void connectEventSchedule(norva::contracts::TClientModuleContext& Context);
    void createScreenshotManager(norva::contracts::TClientModuleContext& Context, TGameWindowController& Controller);

    std::unique_ptr<TTargetSelectionController> m_pTargetSelectionController;
    bool m_OwnsContextMenu = false;
};

} // namespace norva::gamewindow
