#include "gamewindow/mapwindow/mapwindowclientmodule.h"

#include "config/clientoptions.h"
#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/phaseservices.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "input/mouseinputtogameactionmapper.h"
#include "qmlcomponents/lenshelp/lenshelpmanager.h"
#include "worldmap/hud/creaturehudqmltypes.h"
#include "worldmap/overlays/worldmapoverlayqmltypes.h"
#include "worldmap/quickitem/worldmapqmltypes.h"

namespace norva::gamewindow
{

TMapWindowClientModule::TMapWindowClientModule(std::function<norva::config::EQtRenderer()> RendererInUse)
    : m_RendererInUse(std::move(RendererInUse))
{
}

TMapWindowClientModule::~TMapWindowClientModule() = default;

void TMapWindowClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<TMapWindowController>("m_pMapWindowController");
}

void TMapWindowClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case MapWindowController:
        Services.provides<TMapWindowController>()
            .needs<TGameWindowController, norva::config::TClientOptions, norva::input::TMouseInputToGameActionMapper>();
        return;
    default:
        return;
    }
}

void TMapWindowClientModule::registerQmlTypes()
{
    norva::worldmap::registerWorldMapQmlTypes();
    norva::worldmap::registerWorldMapOverlayQmlTypes();
    norva::worldmap::registerCreatureHUDQmlTypes();
}

void TMapWindowClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != MapWindowController)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    const norva::config::EQtRenderer Renderer =
        m_RendererInUse ? m_RendererInUse() : norva::config::EQtRenderer::Automatic;
    const auto pController = std::make_shared<TMapWindowController>(
        Context.qmlEngine(), pGameWindow->findMapWindowPane(), Context.require<norva::config::TClientOptions>(),
        Context.require<norva::input::TMouseInputToGameActionMapper>(),
        Context.find<norva::qmlcomponents::TLenshelpManager>(), Renderer);
    // The client's game-action wiring joins it to the router: its clicks go out, the tutorial
    // markers come back.
    Context.publish(pController);
    pController->onUnusedWidthChanged();
    // A context-menu click shows its arranged entries in the process-wide context menu.
    pController->setContextMenuPresenter(
        [](const TGameActionList& Actions, int InputContext,
           const std::shared_ptr<norva::input::TMouseInputToGameActionMapper>& pMapper)
        {
            if (TContextMenuController* pMenu = TContextMenuController::getInstance(); pMenu != nullptr && pMapper)
            {
                pMenu->showGameActions(Actions, InputContext, *pMapper);
            }
        });
}

void TMapWindowClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int)
{
    Context.addGameActionPublisherAndHandler(Context.find<TMapWindowController>().get());
}

void TMapWindowClientModule::changeGameSession(norva::contracts::TClientModuleContext& Context, int,
                                               const norva::contracts::TGameSessionChange& Change)
{
    // The map window shows the session's world and its overlays, or none.
    if (const auto pMapWindow = Context.find<TMapWindowController>())
    {
        pMapWindow->setGameSession(Change.pNewSession);
    }
}

void TMapWindowClientModule::runFrame(norva::contracts::TClientModuleContext& Context, int,
                                      const norva::contracts::TClientFrame&)
{
    if (const auto pMapWindow = Context.find<TMapWindowController>())
    {
        pMapWindow->onFrame();
    }
}

} // namespace norva::gamewindow
