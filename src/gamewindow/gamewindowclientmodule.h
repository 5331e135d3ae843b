#pragma once

#include "client/module/iclientmodule.h"

#include <QPointer>

#include <memory>

namespace norva::gamewindow
{

class TStoreAndResourceBalanceHelperController;
class TTargetSelectionController;

// The game client's services of the game window: before the window, the process-wide
// mouse-cursor and text-copy controllers, the store balance helper for QML and the dialog stack;
// once the appearances have arrived, the game window controller with the window's items.
class TGameWindowClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        // The mouse-cursor and text-copy controllers (process-wide, each replacing the one before)
        // and the store balance helper, a child of the QML engine.
        QmlHelpers,
        // The dialog stack on the event-filter manager, process-wide.
        DialogStack,
        // The game window controller with its items under the main window's root object.
        GameWindowController,
        // The process-wide context menu in the window's dialog placeholder, routed both ways.
        ContextMenu,
        // The window's target selection over its root item, a root context property and routed
        // both ways.
        TargetSelection,
    };

    TGameWindowClientModule();
    ~TGameWindowClientModule() override;

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    // The game window controller, once it exists, publishes the start screen's actions.
    void connectGameActionRouting(norva::client::TClientModuleContext& Context) override;

private:
    void createQmlHelpers(norva::client::TClientModuleContext& Context);
    void createGameWindowController(norva::client::TClientModuleContext& Context);
    void createContextMenu(norva::client::TClientModuleContext& Context);
    void createTargetSelection(norva::client::TClientModuleContext& Context);

    // Deleted with the QML engine, not with the client.
    QPointer<TStoreAndResourceBalanceHelperController> m_pStoreAndResourceBalanceHelper;
    std::unique_ptr<TTargetSelectionController> m_pTargetSelectionController;
    bool m_OwnsContextMenu = false;
};

} // namespace norva::gamewindow
