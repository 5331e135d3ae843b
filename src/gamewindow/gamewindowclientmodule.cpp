#include "gamewindow/gamewindowclientmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "config/norvaconfig.h"
#include "config/sharedconstants.h"
#include "contracts/dialogs/dialogstackcontroller.h"
#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/phaseservices.h"
#include "contracts/window/igamewindow.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/fpslatencyindicatorcontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/mousecursorcontroller.h"
#include "gamewindow/targetselectioncontroller.h"
#include "gamewindow/textcopycontroller.h"
#include "input/eventfiltermanager.h"
#include "news/eventsuploader.h"
#include "screenshot/screenshotmanager.h"
#include "shared/clockservice.h"
#include "shared/norvafilesystemhelper.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace norva::gamewindow
{

namespace
{

// Publisher and handler of the client's router, after the routing step has run.
template <typename TController>
void routeBothWays(norva::contracts::TClientModuleContext& Context, TController* pController)
{
    const auto pRouter = Context.find<norva::game::TGameActionRouter>();
    if (pRouter == nullptr)
    {
        return;
    }
    norva::game::TInternalGameActionRouter* pInternal = pRouter->getInternalRouter().get();
    QObject::connect(pController, &TController::publishGameAction, pInternal,
                     &norva::game::TInternalGameActionRouter::handleGameActionInternal);
    pInternal->addGameActionHandler(pController);
}

} // namespace

TGameWindowClientModule::TGameWindowClientModule() = default;

TGameWindowClientModule::~TGameWindowClientModule()
{
    // The client's end releases the process-wide menu it made.
    if (m_OwnsContextMenu)
    {
        TContextMenuController::setSharedInstance(nullptr);
    }
}

void TGameWindowClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<norva::contracts::TDialogStackController>("m_pDialogStackController");
    Services.declare<TGameWindowController>("m_pGameWindowController");
    Services.declare<norva::contracts::IGameWindow>("m_pGameWindow");
    Services.declare<TFPSLatencyIndicatorController>("m_pFPSLatencyIndicatorController");
    Services.declare<norva::screenshot::TScreenshotManager>("m_pScreenshotManager");
}

void TGameWindowClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case QmlHelpers:
        Services.needs<norva::config::TClientOptions>();
        return;
    case DialogStack:
        Services.provides<norva::contracts::TDialogStackController>().needs<norva::input::TEventFilterManager>();
        return;
    case GameWindowController:
        Services
            .provides<TFPSLatencyIndicatorController, TGameWindowController, norva::contracts::IGameWindow,
                      norva::screenshot::TScreenshotManager>()
            .needs<::shared::TClockService, norva::appearances::TAppearanceInstanceFactory,
                   norva::config::TClientOptions, norva::config::TNorvaConfig, norva::game::TGameActionRouter,
                   norva::input::TEventFilterManager, norva::shared::TNorvaFileSystemHelper>();
        return;
    case ContextMenu:
        Services.needs<norva::input::TEventFilterManager>();
        return;
    case EventSchedule:
        Services.needs<TGameWindowController, norva::news::TEventsUploader>();
        return;
    default:
        return;
    }
}

void TGameWindowClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case QmlHelpers:
        createQmlHelpers(Context);
        return;
    case DialogStack:
    {
        // Dialogs reach the stack process-wide; it owns the keyboard while a dialog shows.
        const auto pStack =
            std::make_shared<norva::contracts::TDialogStackController>(Context.require<norva::input::TEventFilterManager>());
        Context.publish(pStack);
        norva::contracts::TDialogStackController::setSharedInstance(pStack);
        return;
    }
    case GameWindowController:
        createGameWindowController(Context);
        return;
    case ContextMenu:
        createContextMenu(Context);
        return;
    case TargetSelection:
        createTargetSelection(Context);
        return;
    case EventSchedule:
        connectEventSchedule(Context);
        return;
    default:
        return;
    }
}

void TGameWindowClientModule::createGameWindowController(norva::contracts::TClientModuleContext& Context)
{
    const auto pConfig = Context.require<norva::config::TNorvaConfig>();
    const QUrl ClientWebServiceUrl = pConfig->getUrlValue(QStringLiteral("clientWebService"), QUrl());
    const QUrl HintsUrl = pConfig->getUrlValue(QStringLiteral("hintsUrl"), QUrl());
    auto pFactory = Context.require<norva::appearances::TAppearanceInstanceFactory>();
    auto pRouter = Context.require<norva::game::TGameActionRouter>();
    const auto pController = std::make_shared<TGameWindowController>(
        std::move(pRouter), std::move(pFactory), Context.qmlEngine(), Context.require<norva::config::TClientOptions>(),
        Context.mainWindowRootObject(), Context.require<norva::input::TEventFilterManager>(), HintsUrl,
        ClientWebServiceUrl, Context.require<::shared::TClockService>());
    Context.publish(pController);
    // The features know the window by its contract.
    Context.publish(std::shared_ptr<norva::contracts::IGameWindow>(pController));
    pController->createGameWindowQml();

    // The frame-rate and latency overlay: the game client runs its update step once per frame.
    const auto pIndicator =
        std::make_shared<TFPSLatencyIndicatorController>(Context.require<norva::config::TClientOptions>());
    pIndicator->setWidgetQuickItem(pController->findFpsLatencyIndicator());
    Context.publish(pIndicator);

    createScreenshotManager(Context, *pController);
}

void TGameWindowClientModule::createContextMenu(norva::contracts::TClientModuleContext& Context)
{
    const auto pGameWindow = Context.find<TGameWindowController>();
    if (pGameWindow == nullptr)
    {
        return;
    }
    const auto pMenu = std::make_shared<TContextMenuController>(
        Context.qmlEngine(), pGameWindow->findItem(QStringLiteral("dialogPlaceholder")),
        Context.require<norva::input::TEventFilterManager>());
    TContextMenuController::setSharedInstance(pMenu);
    m_OwnsContextMenu = true;
}

void TGameWindowClientModule::createTargetSelection(norva::contracts::TClientModuleContext& Context)
{
    const auto pGameWindow = Context.find<TGameWindowController>();
    if (pGameWindow == nullptr)
    {
        return;
    }
    m_pTargetSelectionController = std::make_unique<TTargetSelectionController>(pGameWindow->getGameWindowRoot());
    Context.setContextProperty(QStringLiteral("norvaTargetSelectionController"), m_pTargetSelectionController.get());
    routeBothWays(Context, m_pTargetSelectionController.get());
}

void TGameWindowClientModule::connectEventSchedule(norva::contracts::TClientModuleContext& Context)
{
    const auto pController = Context.require<TGameWindowController>();
    const auto pUploader = Context.require<norva::news::TEventsUploader>();
    QObject::connect(pUploader.get(), &norva::news::TEventsUploader::updated, pController.get(),
                     &TGameWindowController::onEventScheduleUpdated);
    QObject::connect(pController.get(), &TGameWindowController::startScreenNowDisplayed, pUploader.get(),
                     &norva::news::TEventsUploader::requestUpdate);
    // A schedule read from the uploader's cache was announced when the uploader was made: the
    // preview starts from it. Without one the preview stays empty until the first announcement.
    if (!pUploader->getEventList().empty())
    {
        pController->onEventScheduleUpdated(pUploader->getEventList());
    }
}

void TGameWindowClientModule::createScreenshotManager(norva::contracts::TClientModuleContext& Context,
                                                      TGameWindowController& Controller)
{
    // The main window is the game window's: the client takes it as its main window after this phase.
    QQuickWindow* pWindow = Controller.getGameWindowQuickWindow();
    if (pWindow == nullptr)
    {
        return;
    }
    const auto pManager = std::make_shared<norva::screenshot::TScreenshotManager>(
        Context.require<norva::config::TClientOptions>(), Context.require<norva::shared::TNorvaFileSystemHelper>(),
        Context.require<::shared::TClockService>(), pWindow->contentItem(), Context.mainWindowRootObject());
    // The client takes a waiting screenshot at the end of each rendered frame in game.
    Context.publish(pManager);
}

void TGameWindowClientModule::createQmlHelpers(norva::contracts::TClientModuleContext& Context)
{
    // Process-wide: a new controller replaces (and so releases) the one of an earlier run.
    TMouseCursorController::setSharedInstance(std::make_shared<TMouseCursorController>(
        Context.qmlEngine(), Context.require<norva::config::TClientOptions>()));

    const auto pTextCopyController = std::make_shared<TTextCopyController>();
    Context.setContextProperty(norva::config::TextCopyControllerPropertyName, pTextCopyController.get());
    TTextCopyController::setSharedInstance(pTextCopyController);
}

void TGameWindowClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case WindowRouting:
        if (const auto pController = Context.find<TGameWindowController>())
        {
            Context.addGameActionPublisher(pController.get());
        }
        return;
    case TextCopyRouting:
        if (const auto pTextCopy = TTextCopyController::getSharedInstance())
        {
            Context.addGameActionPublisher(pTextCopy.get());
        }
        return;
    case LatencyIndicatorRouting:
        if (const auto pIndicator = Context.find<TFPSLatencyIndicatorController>())
        {
            Context.addGameActionHandler(pIndicator.get());
        }
        return;
    case ContextMenuRouting:
        if (m_OwnsContextMenu)
        {
            Context.addGameActionPublisherAndHandler(TContextMenuController::getSharedInstance().get());
        }
        return;
    case ScreenshotRouting:
        Context.addGameActionPublisherAndHandler(Context.find<norva::screenshot::TScreenshotManager>().get());
        return;
    default:
        return;
    }
}

void TGameWindowClientModule::changeGameSession(norva::contracts::TClientModuleContext& Context, int,
                                                const norva::contracts::TGameSessionChange& Change)
{
    if (const auto pScreenshots = Context.find<norva::screenshot::TScreenshotManager>())
    {
        pScreenshots->setGameSession(Change.pNewSession);
    }
}

void TGameWindowClientModule::runFrame(norva::contracts::TClientModuleContext& Context, int,
                                       const norva::contracts::TClientFrame& Frame)
{
    if (const auto pIndicator = Context.find<TFPSLatencyIndicatorController>())
    {
        pIndicator->updateIndicator(Frame.framesPerSecond, *Frame.pGameSession);
    }
}

} // namespace norva::gamewindow
