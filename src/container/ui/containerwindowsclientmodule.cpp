#include "container/ui/containerwindowsclientmodule.h"

#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "container/ui/confirmmoveobjecttostashdialogcontroller.h"
#include "container/ui/containerstoragecontroller.h"
#include "container/ui/depotsearchwidgetcontroller.h"
#include "container/ui/depotwindows.h"
#include "contracts/window/igamewindow.h"
#include "game/traderstorage.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputtogameactionmapper.h"

namespace norva::container
{

namespace
{

// The depot search is a sidebar widget: the widgets manager opens it on the server's request,
// hands it the session and updates it every frame.
void setDepotSearchWidgetKind(norva::client::TClientModuleContext& Context)
{
    gamewindow::TSidebarWidgetKind DepotSearch;
    DepotSearch.create = [](const gamewindow::TSidebarWidgetCreationContext& Creation)
        -> std::unique_ptr<gamewindow::TSidebarWidgetControllerBase>
    {
        return std::make_unique<TDepotSearchWidgetController>(Creation.pMouseInputMapper, Creation.pEventFilterManager,
                                                              Creation.pClientOptions, Creation.pGameWindowItem,
                                                              Creation.pQmlEngine);
    };
    DepotSearch.connectToManager =
        [](gamewindow::TSidebarWidgetControllerBase& Widget, gamewindow::TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TDepotSearchWidgetController*>(&Widget),
                         &TDepotSearchWidgetController::publishGameAction, &Manager,
                         &gamewindow::TSidebarWidgetsManager::publishGameAction);
    };
    DepotSearch.triggerUpdate = [](gamewindow::TSidebarWidgetControllerBase& Widget)
    { static_cast<TDepotSearchWidgetController&>(Widget).triggerUpdate(); };
    Context.require<gamewindow::TSidebarWidgetsManager>()->setDepotSearchWidgetKind(std::move(DepotSearch));
}

} // namespace

TContainerWindowsClientModule::TContainerWindowsClientModule()
    : TDialogClientModule(placeholderOf<norva::contracts::IGameWindow>())
{
    // The client's game-action wiring joins the controller to its router; the client hands it
    // each session and calls it once per frame. Its windows belong to the character's sidebar
    // layout, which the widgets manager keeps.
    service<TContainerStorageController>(
        "m_pContainerStorageController", ContainerStorageController,
        [](norva::client::TClientModuleContext& Context)
        {
            const auto pController = std::make_shared<TContainerStorageController>(
                Context.require<gamewindow::TSidebarManager>(),
                Context.find<norva::input::TMouseInputToGameActionMapper>(),
                Context.find<norva::config::TClientOptions>(),
                Context.require<norva::contracts::IGameWindow>()->getGameWindowRoot(), Context.qmlEngine());
            Context.require<gamewindow::TSidebarWidgetsManager>()->setContainerWindows(pController.get());
            return pController;
        })
        .needs<norva::contracts::IGameWindow, gamewindow::TSidebarManager, gamewindow::TSidebarWidgetsManager>()
        .publishesAndHandlesIn(ContainerStorageRouting)
        .followsSessionIn(ContainerStorageFollowsSession, &TContainerStorageController::setGameSession)
        .eachFrameIn(HoveredSlotCursorsFrame, &TContainerStorageController::refreshHoveredSlotCursors);
    // The client's game-action wiring joins the depot's windows to its router; the client hands them
    // each session.
    dialog<TDepotWindows>("m_pDepotWindows", DepotWindows,
                          [](norva::client::TClientModuleContext& Context, QQuickItem* pPlaceholder)
                          {
                              return std::make_shared<TDepotWindows>(
                                  Context.find<norva::input::TMouseInputToGameActionMapper>(),
                                  Context.find<norva::appearances::TAppearancesManager>(),
                                  Context.find<norva::game::TTraderStorage>(),
                                  Context.find<norva::config::TClientOptions>(), pPlaceholder, Context.qmlEngine());
                          })
        .needs<gamewindow::TSidebarWidgetsManager>()
        .publishesIn(DepotWindowsRouting)
        .partHandlesIn(StashDialogRouting, &TDepotWindows::getStashDialog)
        .partHandlesIn(StashConfirmationRouting, &TDepotWindows::getConfirmDialog)
        .followsSessionIn(DepotWindowsFollowSession, &TDepotWindows::setGameSession)
        .closesIn(StashConfirmationClosesWithSession,
                  [](TDepotWindows& Windows) { Windows.getConfirmDialog().close(); });
    addCreationStep(DepotWindows, &setDepotSearchWidgetKind);
}

} // namespace norva::container
