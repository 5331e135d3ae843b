#include "gamewindow/containers/containerwindowsclientmodule.h"

#include "appearances/appearancesmanager.h"
#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "config/clientoptions.h"
#include "game/traderstorage.h"
#include "gamewindow/containers/confirmmoveobjecttostashdialogcontroller.h"
#include "gamewindow/containers/containerstoragecontroller.h"
#include "gamewindow/containers/depotsearchwidgetcontroller.h"
#include "gamewindow/containers/depotwindows.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputtogameactionmapper.h"

namespace norva::gamewindow
{

void TContainerWindowsClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TContainerStorageController>("m_pContainerStorageController");
    Services.declare<TDepotWindows>("m_pDepotWindows");
}

void TContainerWindowsClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case ContainerStorageController:
        Services.provides<TContainerStorageController>()
            .needs<TGameWindowController, TSidebarManager, TSidebarWidgetsManager>();
        return;
    case DepotWindows:
        Services.provides<TDepotWindows>().needs<TGameWindowController, TSidebarWidgetsManager>();
        return;
    default:
        return;
    }
}

void TContainerWindowsClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) == DepotWindows)
    {
        // The client's game-action wiring joins them to its router; the client hands them each
        // session.
        const auto pGameWindow = Context.require<TGameWindowController>();
        Context.publish(std::make_shared<TDepotWindows>(
            Context.find<norva::input::TMouseInputToGameActionMapper>(),
            Context.find<norva::appearances::TAppearancesManager>(), Context.find<norva::game::TTraderStorage>(),
            Context.find<norva::config::TClientOptions>(), pGameWindow->findItem(QStringLiteral("dialogPlaceholder")),
            Context.qmlEngine()));
        // The depot search is a sidebar widget: the widgets manager opens it on the server's request,
        // hands it the session and updates it every frame.
        TSidebarWidgetKind DepotSearch;
        DepotSearch.create =
            [](const TSidebarWidgetCreationContext& Creation) -> std::unique_ptr<TSidebarWidgetControllerBase>
        {
            return std::make_unique<TDepotSearchWidgetController>(Creation.pMouseInputMapper,
                                                                  Creation.pEventFilterManager, Creation.pClientOptions,
                                                                  Creation.pGameWindowItem, Creation.pQmlEngine);
        };
        DepotSearch.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
        {
            QObject::connect(static_cast<TDepotSearchWidgetController*>(&Widget),
                             &TDepotSearchWidgetController::publishGameAction, &Manager,
                             &TSidebarWidgetsManager::publishGameAction);
        };
        DepotSearch.triggerUpdate = [](TSidebarWidgetControllerBase& Widget)
        { static_cast<TDepotSearchWidgetController&>(Widget).triggerUpdate(); };
        Context.require<TSidebarWidgetsManager>()->setDepotSearchWidgetKind(std::move(DepotSearch));
        return;
    }
    if (static_cast<EPhase>(Phase) != ContainerStorageController)
    {
        return;
    }
    // The client's game-action wiring joins the controller to its router; the client hands it
    // each session and calls it once per frame. Its windows belong to the character's sidebar
    // layout, which the widgets manager keeps.
    const auto pController = std::make_shared<TContainerStorageController>(
        Context.require<TSidebarManager>(), Context.find<norva::input::TMouseInputToGameActionMapper>(),
        Context.find<norva::config::TClientOptions>(), Context.require<TGameWindowController>()->getGameWindowRoot(),
        Context.qmlEngine());
    Context.publish(pController);
    Context.require<TSidebarWidgetsManager>()->setContainerWindows(pController.get());
}

void TContainerWindowsClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase)
{
    const auto pDepotWindows = Context.find<TDepotWindows>();
    switch (static_cast<EPhase>(Phase))
    {
    case ContainerStorageRouting:
        Context.addGameActionPublisherAndHandler(Context.find<TContainerStorageController>().get());
        return;
    case DepotWindowsRouting:
        if (pDepotWindows)
        {
            Context.addGameActionPublisher(pDepotWindows.get());
        }
        return;
    case StashDialogRouting:
        if (pDepotWindows)
        {
            Context.addGameActionHandler(&pDepotWindows->getStashDialog());
        }
        return;
    case StashConfirmationRouting:
        if (pDepotWindows)
        {
            Context.addGameActionHandler(&pDepotWindows->getConfirmDialog());
        }
        return;
    default:
        return;
    }
}

void TContainerWindowsClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                                                      const norva::client::TGameSessionChange& Change)
{
    switch (static_cast<EPhase>(Phase))
    {
    case ContainerStorageFollowsSession:
        if (const auto pContainers = Context.find<TContainerStorageController>())
        {
            pContainers->setGameSession(Change.pNewSession);
        }
        return;
    case DepotWindowsFollowSession:
        if (const auto pDepotWindows = Context.find<TDepotWindows>())
        {
            pDepotWindows->setGameSession(Change.pNewSession);
        }
        return;
    case StashConfirmationClosesWithSession:
        if (const auto pDepotWindows = Context.find<TDepotWindows>())
        {
            pDepotWindows->getConfirmDialog().close();
        }
        return;
    default:
        return;
    }
}

void TContainerWindowsClientModule::runFrame(norva::client::TClientModuleContext& Context, int,
                                             const norva::client::TClientFrame&)
{
    if (const auto pContainers = Context.find<TContainerStorageController>())
    {
        pContainers->refreshHoveredSlotCursors();
    }
}

} // namespace norva::gamewindow
