#include "gamewindow/sidebar/sidebarclientmodule.h"

#include "config/clientoptions.h"
#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/phaseservices.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarqmltypes.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputtogameactionmapper.h"
#include "minimap/ui/panel/editminimapmarkerdialogcontroller.h"
#include "shared/norvafilesystemhelper.h"

namespace norva::gamewindow
{

using contracts::EWidgetType;
using contracts::TSidebarWidgetCreationContext;
using contracts::TSidebarWidgetKind;

TSidebarClientModule::TSidebarClientModule(
    std::map<EWidgetType, TSidebarWidgetKind> WidgetKinds,
    std::array<TSidebarPanelFactory, TSidebarPanelsManager::PanelCount> PanelFactories)
    : m_WidgetKinds(std::move(WidgetKinds))
    , m_PanelFactories(std::move(PanelFactories))
{
}

TSidebarClientModule::~TSidebarClientModule() = default;

void TSidebarClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<TSidebarManager>("m_pSidebarManager");
    Services.declare<TSidebarWidgetsManager>("m_pSidebarWidgetsManager");
    Services.declare<TSidebarPanelsManager>("m_pSidebarPanelsManager");
    // The same managers as the features reach them.
    Services.declare<contracts::ISidebarManager>("m_pSidebars");
    Services.declare<contracts::ISidebarWidgets>("m_pSidebarWidgets");
    Services.declare<contracts::ISidebarPanels>("m_pSidebarPanels");
}

void TSidebarClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case Sidebars:
        Services
            .provides<TSidebarManager, TSidebarPanelsManager, TSidebarWidgetsManager, contracts::ISidebarManager,
                      contracts::ISidebarPanels, contracts::ISidebarWidgets>()
            .needs<TGameWindowController>();
        return;
    default:
        return;
    }
}

void TSidebarClientModule::registerQmlTypes()
{
    registerSidebarQmlTypes();
}

void TSidebarClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != Sidebars)
    {
        return;
    }
    registerSidebarQmlTypes();
    const auto pGameWindow = Context.require<TGameWindowController>();
    QQuickItem* pGameWindowItem = pGameWindow->getGameWindowRoot();
    const auto pSidebars = std::make_shared<TSidebarManager>(
        Context.qmlEngine(), pGameWindow->findItem(QStringLiteral("rightSidebarPlaceholder")),
        pGameWindow->findItem(QStringLiteral("rightSidebarManager")),
        pGameWindow->findItem(QStringLiteral("leftSidebarPlaceholder")),
        pGameWindow->findItem(QStringLiteral("leftSidebarManager")));
    Context.publish(pSidebars);
    Context.publish<contracts::ISidebarManager>(pSidebars);
    // The + buttons follow the room the map window leaves beside it, from its width at this moment on.
    if (const auto pMapWindow = Context.find<TMapWindowController>())
    {
        QObject::connect(pMapWindow.get(), &TMapWindowController::unusedWidthChanged, pSidebars.get(),
                         &TSidebarManager::onUnusedWidthChanged);
        pMapWindow->onUnusedWidthChanged();
    }

    TSidebarWidgetCreationContext Creation;
    Creation.pGameWindowItem = pGameWindowItem;
    Creation.pQmlEngine = Context.qmlEngine();
    Creation.pMouseInputMapper = Context.find<norva::input::TMouseInputToGameActionMapper>();
    Creation.pEventFilterManager = Context.find<norva::input::TEventFilterManager>();
    Creation.pClientOptions = Context.find<norva::config::TClientOptions>();
    Creation.pFileSystemHelper = Context.find<norva::shared::TNorvaFileSystemHelper>();
    const auto pWidgets = std::make_shared<TSidebarWidgetsManager>(pSidebars, Creation, m_WidgetKinds);
    Context.publish(pWidgets);
    Context.publish<contracts::ISidebarWidgets>(pWidgets);

    TSidebarPanelCreationContext PanelCreation;
    PanelCreation.pQmlEngine = Context.qmlEngine();
    PanelCreation.pGameWindowItem = pGameWindowItem;
    PanelCreation.pClientOptions = Creation.pClientOptions;
    PanelCreation.pMouseInputMapper = Creation.pMouseInputMapper;
    PanelCreation.pModuleContext = &Context;
    const auto pPanels = std::make_shared<TSidebarPanelsManager>(pSidebars, PanelCreation, m_PanelFactories);
    Context.publish(pPanels);
    Context.publish<contracts::ISidebarPanels>(pPanels);

    const auto pPremiumTime = Context.find<norva::game::TPremiumTimeStorage>();
    pWidgets->setPremiumTimeStorage(pPremiumTime);
    pPanels->setPremiumTimeStorage(pPremiumTime);
    // The client's game-action wiring joins both managers to its router; the restore of a layout
    // relies on the router handing their actions back at once.
    pPanels->connectToWidgetsManager(*pWidgets);
}

void TSidebarClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) == SidebarWidgetsRouting)
    {
        Context.addGameActionPublisherAndHandler(Context.find<TSidebarWidgetsManager>().get());
    }
    else if (static_cast<EPhase>(Phase) == SidebarPanelsRouting)
    {
        Context.addGameActionPublisherAndHandler(Context.find<TSidebarPanelsManager>().get());
    }
    else if (static_cast<EPhase>(Phase) == MinimapMarkerDialogRouting)
    {
        // The marker dialog belongs to the minimap panel's controller.
        const auto pPanels = Context.find<TSidebarPanelsManager>();
        QObject* pMinimap = pPanels ? pPanels->getPanel(TSidebarPanelsManager::MINIMAP) : nullptr;
        if (pMinimap)
        {
            Context.addGameActionHandler(pMinimap->findChild<minimap::TEditMinimapMarkerDialogController*>());
        }
    }
}

void TSidebarClientModule::changeGameSession(norva::contracts::TClientModuleContext& Context, int Phase,
                                             const norva::contracts::TGameSessionChange& Change)
{
    const auto pPanels = Context.find<TSidebarPanelsManager>();
    switch (static_cast<EPhase>(Phase))
    {
    case SidebarLayoutStoredWithSession:
        if (const auto pWidgets = Context.find<TSidebarWidgetsManager>())
        {
            pWidgets->storeSettlingLayoutOfEndingSession();
        }
        return;
    case SidebarsFollowSession:
        if (const auto pWidgets = Context.find<TSidebarWidgetsManager>())
        {
            pWidgets->connectToGameSession(Change.pNewSession);
        }
        if (pPanels)
        {
            pPanels->connectToGameSession(Change.pNewSession);
        }
        return;
    case PanelDialogsCloseWithSession:
        if (pPanels)
        {
            pPanels->onGameSessionEnded();
        }
        return;
    default:
        return;
    }
}

void TSidebarClientModule::runFrame(norva::contracts::TClientModuleContext& Context, int Phase,
                                    const norva::contracts::TClientFrame&)
{
    switch (static_cast<EPhase>(Phase))
    {
    case SidebarWidgetsFrame:
        if (const auto pWidgets = Context.find<TSidebarWidgetsManager>())
        {
            pWidgets->triggerUpdate();
        }
        return;
    case SidebarPanelsFrame:
        if (const auto pPanels = Context.find<TSidebarPanelsManager>())
        {
            pPanels->onFrame();
        }
        return;
    default:
        return;
    }
}

} // namespace norva::gamewindow
