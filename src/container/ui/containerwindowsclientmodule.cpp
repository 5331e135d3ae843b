#include "container/ui/containerwindowsclientmodule.h"

#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "container/ui/confirmmoveobjecttostashdialogcontroller.h"
#include "container/ui/containerstoragecontroller.h"
#include "container/ui/depotsearchwidgetcontroller.h"
#include "container/ui/depotwindows.h"
#include "contracts/sidebar/isidebarmanager.h"
#include "contracts/sidebar/isidebarwidgets.h"
#include "contracts/window/igamewindow.h"
#include "game/traderstorage.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputtogameactionmapper.h"

namespace norva::container
{

namespace
{

// The depot search is a sidebar widget: the widgets manager opens it on the server's request,
// hands it the session and updates it every frame.
void setDepotSearchWidgetKind(norva::contracts::TClientModuleContext& Context)
{
    contracts::TSidebarWidgetKind DepotSearch;
    DepotSearch.create = [](const contracts::TSidebarWidgetCreationContext& Creation)
        -> std::unique_ptr<contracts::TSidebarWidgetControllerBase>
    {
        return std::make_unique<TDepotSearchWidgetController>(Creation.pMouseInputMapper, Creation.pEventFilterManager,
                                                              Creation.pClientOptions, Creation.pGameWindowItem,
                                                              Creation.pQmlEngine);
    };
    DepotSearch.connectToManager =
        [](contracts::TSidebarWidgetControllerBase& Widget, contracts::ISidebarWidgets& Manager)
    {
        QObject::connect(static_cast<TDepotSearchWidgetController*>(&Widget),
                         &TDepotSearchWidgetController::publishGameAction, &Manager,
                         &contracts::ISidebarWidgets::publishGameAction);
    };
    DepotSearch.triggerUpdate = [](contracts::TSidebarWidgetControllerBase& Widget)
    { static_cast<TDepotSearchWidgetController&>(Widget).triggerUpdate(); };
    Context.require<contracts::ISidebarWidgets>()->setDepotSearchWidgetKind(std::move(DepotSearch));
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
        [](norva::contracts::TClientModuleContext& Context)
        {
            const auto pController = std::make_shared<TContainerStorageController>(
                Context.require<contracts::ISidebarManager>(),
                Context.find<norva::input::TMouseInputToGameActionMapper>(),
                Context.find<norva::config::TClientOptions>(),
                Context.require<norva::contracts::IGameWindow>()->getGameWindowRoot(), Context.qmlEngine());
            Context.require<contracts::ISidebarWidgets>()->setContainerWindows(pController.get());
            return pController;
        })
        .needs<norva::contracts::IGameWindow, contracts::ISidebarManager, contracts::ISidebarWidgets>()
        .publishesAndHandlesIn(ContainerStorageRouting)
        .followsSessionIn(ContainerStorageFollowsSession, &TContainerStorageController::setGameSession)
        .eachFrameIn(HoveredSlotCursorsFrame, &TContainerStorageController::refreshHoveredSlotCursors);
    // The client's game-action wiring joins the depot's windows to its router; the client hands them
    // each session.
    dialog<TDepotWindows>("m_pDepotWindows", DepotWindows,
                          [](norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
                          {
                              return std::make_shared<TDepotWindows>(
                                  Context.find<norva::input::TMouseInputToGameActionMapper>(),
                                  Context.find<norva::appearances::TAppearancesManager>(),
                                  Context.find<norva::game::TTraderStorage>(),
                                  Context.find<norva::config::TClientOptions>(), pPlaceholder, Context.qmlEngine());
                          })
        .needs<contracts::ISidebarWidgets>()
        .publishesIn(DepotWindowsRouting)
        .partHandlesIn(StashDialogRouting, &TDepotWindows::getStashDialog)
        .partHandlesIn(StashConfirmationRouting, &TDepotWindows::getConfirmDialog)
        .followsSessionIn(DepotWindowsFollowSession, &TDepotWindows::setGameSession)
        .closesIn(StashConfirmationClosesWithSession,
                  [](TDepotWindows& Windows) { Windows.getConfirmDialog().close(); });
    addCreationStep(DepotWindows, &setDepotSearchWidgetKind);
}

} // namespace norva::container
