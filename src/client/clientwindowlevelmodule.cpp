#include "client/clientwindowlevelmodule.h"

#include "appearances/missileeffectinstance.h"
#include "assets/assetmanager.h"
#include "authentication/authenticationprocesscontroller.h"
#include "authentication/logindialogviews.h"
#include "chat/chatmodemanager.h"
#include "client/gameclient.h"
#include "client/processwidevalues.h"
#include "client/rendererselection.h"
#include "config/clientoptions.h"
#include "config/norvaconfig.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/phaseservices.h"
#include "creatures/creature.h"
#include "effects/numericaleffect.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/crashreportdialogcontroller.h"
#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/hireling/hirelingnamechangecontroller.h"
#include "gamewindow/optionsmenu/optionsmenudialogcontroller.h"
#include "gamewindow/servermodaldialog/servermodaldialogcontroller.h"
#include "input/eventfiltermanager.h"
#include "input/keyboardstatusstorage.h"
#include "news/newsstorage.h"
#include "shared/threadsanitizer.h"
#include "shared/clipboardhelper.h"
#include "shared/norvaclipboardhelper.h"
#include "shared/norvaurltools.h"
#include "shared/ringbufferstopwatch.h"
#include "worldmap/nextframetimestamppredictor.h"
#include "worldmap/overlays/speechbubblecontroller.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <stdexcept>

using norva::contracts::TClientModuleContext;
using norva::contracts::TClientServiceRegistry;
using norva::contracts::TGameSessionChange;
using norva::contracts::TPhaseServices;

namespace norva::client
{

namespace
{

// The frame stopwatch keeps the last ten render durations.
constexpr size_t RenderDurationCount = 10;

} // namespace

TClientWindowLevelModule::TClientWindowLevelModule(TGameClientBase& Client)
    : m_Client(Client)
{
}

void TClientWindowLevelModule::declareServices(TClientServiceRegistry& Services)
{
    Services.declare<::shared::TClipboardHelper>("m_pClipboardHelper");
    Services.declare<norva::shared::TNorvaUrlTools>("m_pUrlTools");
    Services.declare<norva::shared::TNorvaClipboardHelper>("m_pNorvaClipboardHelper");
    Services.declare<::shared::TClockService>("m_pClockService");
    Services.declare<::shared::TRingBufferStopWatch>("m_pFrameStopWatch");
}

void TClientWindowLevelModule::declarePhase(int Phase, TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case SharedHelpers:
        Services.provides<::shared::TClipboardHelper, norva::shared::TNorvaClipboardHelper,
                          norva::shared::TNorvaUrlTools>();
        return;
    case MouseSchemeOptions:
        Services.needs<norva::config::TClientOptions>();
        return;
    case OptionValues:
        Services.needs<norva::config::TClientOptions>();
        return;
    case FrameClock:
        Services.provides<::shared::TClockService, ::shared::TRingBufferStopWatch>();
        return;
    case ChatModeFollowsDisconnect:
        Services.needs<norva::chat::TChatModeManager>();
        return;
    case KeyboardStatusChecks:
        Services.needs<norva::input::TKeyboardStatusStorage>();
        return;
    case ConfigurationValues:
        Services.needs<norva::config::TNorvaConfig>();
        return;
    case ProcessWideClock:
        Services.needs<::shared::TClockService>();
        return;
    case GameWindow:
        Services.needs<norva::gamewindow::TGameWindowController, norva::input::TEventFilterManager>();
        return;
    case LoginStateMachine:
        Services.needs<::shared::TClockService, norva::assets::TAssetManager, norva::config::TClientOptions,
                       norva::game::TPremiumTimeStorage, norva::gamewindow::TGameWindowController,
                       norva::news::TNewsStorage>();
        return;
    case DisconnectReactions:
        Services.needs<norva::gamewindow::TGameWindowController>();
        return;
    case StartUpReports:
        Services.needs<norva::config::TClientOptions, norva::gamewindow::TGameWindowController>();
        return;
    default:
        return;
    }
}

void TClientWindowLevelModule::createServices(TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case SharedHelpers:
        createSharedHelpers(Context);
        return;
    case MouseSchemeOptions:
    {
        TGameClient& Client = gameClient();
        QObject::connect(Context.require<norva::config::TClientOptions>().get(),
                         &norva::config::TClientOptions::controlOrLootSchemeOptionsChanged, &Client,
                         &TGameClient::onControlOrLootSchemeOptionsChanged);
        Client.onControlOrLootSchemeOptionsChanged();
        return;
    }
    case OptionValues:
        followOptionValues(Context);
        return;
    case FrameClock:
        createFrameClock(Context);
        return;
    case ChatModeFollowsDisconnect:
        QObject::connect(&gameClient(), &TGameClient::currentGamesessionDisconnected,
                         Context.require<norva::chat::TChatModeManager>().get(),
                         &norva::chat::TChatModeManager::onCurrentGamesessionDisconnected);
        return;
    case KeyboardStatusChecks:
        QObject::connect(Context.require<norva::input::TKeyboardStatusStorage>().get(),
                         &norva::input::TKeyboardStatusStorage::checkForChangeAfterDelay, &gameClient(),
                         &TGameClient::checkKeyboardStatusStorageAfterDelay);
        return;
    case ConfigurationValues:
        readConfigurationValues(Context);
        return;
    case ProcessWideClock:
        TProcessWideValues::setClockService(Context.require<::shared::TClockService>());
        return;
    case GameWindow:
        attachGameWindow(Context);
        return;
    case LoginStateMachine:
        createLoginStateMachine(Context);
        return;
    case MessageDialogs:
        createMessageDialogs(Context);
        return;
    case DisconnectReactions:
        createDisconnectReactions(Context);
        return;
    case ReportDialogs:
        createReportDialogs(Context);
        return;
    case OlderClientImports:
        if (const auto pMenu = Context.find<norva::gamewindow::TOptionsMenuDialogController>())
        {
            using TMenu = norva::gamewindow::TOptionsMenuDialogController;
            TGameClient& Client = gameClient();
            QObject::connect(pMenu.get(), &TMenu::standAloneClientConfigImportRequest, &Client,
                             &TGameClient::convertStandaloneClientConfig);
            QObject::connect(pMenu.get(), &TMenu::standAloneClientMinimapImportRequest, &Client,
                             &TGameClient::convertStandaloneClientMinimap);
            QObject::connect(pMenu.get(), &TMenu::flashClientMinimapImportRequest, &Client,
                             &TGameClient::convertFlashClientMinimap);
        }
        return;
    case StartUpReports:
        reportStartUpProblems(Context);
        return;
    case CrashReportOffer:
        gameClient().offerCrashReport();
        return;
    default:
        return;
    }
}

void TClientWindowLevelModule::connectGameActionRouting(TClientModuleContext& Context, int Phase)
{
    TGameClient& Client = gameClient();
    switch (static_cast<EPhase>(Phase))
    {
    case GameClientRouting:
        Context.addGameActionHandler(&Client);
        return;
    case LoginRouting:
        if (const auto pLogin = Client.m_pAuthenticationProcessController)
        {
            Context.addGameActionPublisher(pLogin.get());
            Context.addGameActionHandler(pLogin.get());
        }
        return;
    case DisconnectReactionsRouting:
        if (const auto pReactions = Client.m_pDisconnectReactionController)
        {
            Context.addGameActionHandler(pReactions.get());
        }
        return;
    default:
        return;
    }
}

void TClientWindowLevelModule::changeGameSession(TClientModuleContext& Context, int Phase,
                                                 const TGameSessionChange& Change)
{
    TGameClient& Client = gameClient();
    const std::shared_ptr<norva::game::IGameSession>& pSession = Change.pNewSession;
    switch (static_cast<EPhase>(Phase))
    {
    case SessionClock:
        if (const auto pPredictor = Context.find<norva::worldmap::TNextFrameTimestampPredictor>())
        {
            pPredictor->setGameSessionClock(pSession ? pSession->getClockService() : nullptr);
        }
        return;
    case DisconnectReactionsFollowSession:
        if (Client.m_pDisconnectReactionController)
        {
            Client.m_pDisconnectReactionController->setGameSession(pSession);
        }
        return;
    case LoginFollowsSession:
        if (Client.m_pAuthenticationProcessController)
        {
            Client.m_pAuthenticationProcessController->setCurrentGameSession(pSession);
        }
        return;
    case ServerModalDialogFollowsSession:
        if (Client.m_pServerModalDialog)
        {
            Client.m_pServerModalDialog->connectToGameSession(pSession);
        }
        return;
    case ConnectingDialogClosesWithSession:
        if (Client.m_pConnectingDialog)
        {
            Client.m_pConnectingDialog->close();
        }
        return;
    case LoginAdviceClosesWithSession:
        if (Client.m_pLoginAdviceDialog)
        {
            Client.m_pLoginAdviceDialog->close();
        }
        return;
    default:
        return;
    }
}

void TClientWindowLevelModule::attachGameWindow(TClientModuleContext& Context)
{
    using norva::gamewindow::TGameWindowController;
    TGameClient& Client = gameClient();
    const auto pController = Context.require<TGameWindowController>();
    QQuickWindow* pWindow = pController->getGameWindowQuickWindow();
    // The window-dependent services start now, and the routing takes the controller in.
    Client.setMainWindow(pWindow);
    Client.m_pDialogPlaceholder = pController->findItem(QStringLiteral("dialogPlaceholder"));
    Client.m_pRenderDriver = pController->getRenderDriver();
    Client.showCurrentGameSessionWorld();

    const auto pFilters = Context.require<norva::input::TEventFilterManager>();
    QObject::connect(pFilters.get(), &norva::input::TEventFilterManager::requestDialogFocus, pController.get(),
                     &TGameWindowController::releaseFocusFromChatInput);
    QObject::connect(pFilters.get(), &norva::input::TEventFilterManager::releaseDialogFocus, pController.get(),
                     &TGameWindowController::bindFocusToChatInput);
    if (pWindow != nullptr)
    {
        // The window's frames drive the per-frame step.
        QObject::connect(pWindow, &QQuickWindow::afterAnimating, &Client, &TGameClient::onBeforeRenderFrameMainThread,
                         Qt::DirectConnection);
        // What the step wrote (the light map, items it made) is read by the render thread in the
        // synchronisation that follows: handed over after the step, for ThreadSanitizer.
        QObject::connect(
            pWindow, &QQuickWindow::afterAnimating, &Client,
            [] { ::shared::handOver(::shared::sceneGraphSynchronisationKey()); }, Qt::DirectConnection);
        Client.connectFrameSwapped(pWindow);
        // Under the frame-rate limit the window draws only the frames the steps prepared.
        Client.gateFrameRequests(pWindow);
    }
    QObject::connect(pController.get(), &TGameWindowController::loginRequested, &Client,
                     &TGameClient::onRequestLoginWithCredentials);
    QObject::connect(pController.get(), &TGameWindowController::gameExitRequested, &Client,
                     &TGameClient::onExitClientRequested);
    QObject::connect(pController.get(), &TGameWindowController::openLauncherRequested, &Client,
                     &TGameClient::onOpenLauncherRequested);
    QObject::connect(pController.get(), &TGameWindowController::newLeftAndRightStatusActionBarWidth, &Client,
                     &TGameClient::newLeftAndRightStatusActionBarWidth);
}

void TClientWindowLevelModule::createLoginStateMachine(TClientModuleContext& Context)
{
    TGameClient& Client = gameClient();
    const auto pController = Context.require<norva::gamewindow::TGameWindowController>();
    const auto pOptions = Context.require<norva::config::TClientOptions>();
    QQuickItem* pPlaceholder = Client.m_pDialogPlaceholder;
    auto pPremiumTime = Context.require<norva::game::TPremiumTimeStorage>();
    auto pNews = Context.require<norva::news::TNewsStorage>();
    auto pAssets = Context.require<norva::assets::TAssetManager>();
    auto pClock = Context.require<::shared::TClockService>();
    const auto pLogin = norva::authentication::createAuthenticationProcessController(
        Context.qmlEngine(), pPlaceholder, nullptr, pOptions, std::move(pPremiumTime), std::move(pNews),
        std::move(pAssets), std::move(pClock),
        norva::authentication::createLoginDialogViews(Context.qmlEngine(), pPlaceholder, pOptions),
        Client.getLoginWebServiceUrl());
    Client.setAuthenticationProcessController(pLogin);
    QObject::connect(pLogin.get(), &norva::authentication::TAuthenticationProcessController::authenticatedChanged,
                     pController.get(), &norva::gamewindow::TGameWindowController::onAuthenticatedChanged);
}

void TClientWindowLevelModule::createReportDialogs(TClientModuleContext& Context)
{
    TGameClient& Client = gameClient();
    Client.m_pCrashReportDialog = std::make_unique<norva::gamewindow::TCrashReportDialogController>(
        Context.qmlEngine(), Client.m_pDialogPlaceholder);
    QObject::connect(Client.m_pCrashReportDialog.get(),
                     &norva::gamewindow::TCrashReportDialogController::requestSendCrashReport, &Client,
                     &TGameClient::onSendCrashReportRequested);
}

void TClientWindowLevelModule::createMessageDialogs(TClientModuleContext& Context)
{
    using norva::contracts::TMessageDialogController;
    TGameClient& Client = gameClient();
    QQuickItem* pPlaceholder = Client.m_pDialogPlaceholder;
    const auto makeDialog = [&Context, pPlaceholder](bool CloseOnButtonClick)
    {
        auto pDialog = std::make_unique<norva::contracts::TMessageDialogController>(Context.qmlEngine(), pPlaceholder, nullptr);
        pDialog->setCloseOnButtonClick(CloseOnButtonClick);
        return pDialog;
    };

    Client.m_pConnectingDialog = makeDialog(false);
    QObject::connect(Client.m_pConnectingDialog.get(), &norva::contracts::TMessageDialogController::discardClicked, &Client,
                     &TGameClient::onAbortConnectClientToGameserver);
    Client.m_pReturnToCharacterSelectionDialog = makeDialog(true);
    QObject::connect(Client.m_pReturnToCharacterSelectionDialog.get(), &norva::contracts::TMessageDialogController::acceptClicked,
                     &Client, &TGameClient::onShowCharacterSelectionDialogRequested);
    Client.m_pExitConfirmationDialog = makeDialog(false);
    QObject::connect(Client.m_pExitConfirmationDialog.get(), &norva::contracts::TMessageDialogController::buttonClicked, &Client,
                     &TGameClient::onConfirmOrCancelExitGame);
    Client.m_pLoginAdviceDialog = makeDialog(true);
    Client.m_pConfigurationProblemsDialog = makeDialog(true);

    norva::gamewindow::registerServerModalDialogQmlTypes();
    Client.m_pServerModalDialog =
        std::make_unique<norva::gamewindow::TServerModalDialogController>(Context.qmlEngine(), pPlaceholder, nullptr);
    Client.m_pServerModalDialog->connectToGameSession(Client.getCurrentGameSession());
}

void TClientWindowLevelModule::createDisconnectReactions(TClientModuleContext& Context)
{
    using norva::gamewindow::TGameSessionDisconnectReactionController;
    TGameClient& Client = gameClient();
    const auto pReactions = std::make_shared<TGameSessionDisconnectReactionController>(
        Client.m_pAuthenticationProcessController, Context.require<norva::gamewindow::TGameWindowController>(),
        Context.qmlEngine(), Client.m_pDialogPlaceholder);
    Client.m_pDisconnectReactionController = pReactions;
    pReactions->setGameSession(Client.getCurrentGameSession());
    // Logging in again runs on the next turn, after the wait dialog has finished its own reaction.
    QObject::connect(pReactions.get(), &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed,
                     &Client, &TGameClient::connectClientToGameserverWithExistingCredentials, Qt::QueuedConnection);
    QObject::connect(pReactions.get(), &TGameSessionDisconnectReactionController::quitAndPatchClient, &Client,
                     &TGameClient::onTryToPatchClient);
}

void TClientWindowLevelModule::reportStartUpProblems(TClientModuleContext& Context)
{
    TGameClient& Client = gameClient();
    if (!Client.m_PendingErrorText.isEmpty())
    {
        const QString Text = Client.m_PendingErrorText;
        Client.m_PendingErrorText.clear();
        if (Client.m_pAuthenticationProcessController)
        {
            emit Client.m_pAuthenticationProcessController->abort();
        }
        emit Client.showErrorAsPopupAndCriticalLog(Text);
    }

    const auto pOptions = Context.require<norva::config::TClientOptions>();
    if (pOptions->hasLoadingFailed())
    {
        QString Message = pOptions->loadingErrorText();
        if (!Message.isEmpty())
        {
            Message += QStringLiteral("\n\n");
        }
        Message += qtTrId("configuration_invalid");
        Client.m_pConfigurationProblemsDialog->showDialog(qtTrId("configuration_invalid_caption"), Message,
                                                          norva::contracts::createOkButtons());
        return;
    }
    if (pOptions->isRendererChangeConfirmationRequired())
    {
        // A renderer that crashes this run is not used again unless the player confirms it.
        const int Renderer = pOptions->getRendererIndex();
        pOptions->setRendererChangeConfirmationRequired(false);
        pOptions->setRendererIndex(0);
        pOptions->save();
        Context.require<norva::gamewindow::TGameWindowController>()->askToKeepRenderer(Renderer);
    }
}

TGameClient& TClientWindowLevelModule::gameClient() const
{
    auto* pClient = qobject_cast<TGameClient*>(&m_Client);
    if (pClient == nullptr)
    {
        throw std::logic_error("the window-level services belong to the game client");
    }
    return *pClient;
}

void TClientWindowLevelModule::createSharedHelpers(TClientModuleContext& Context)
{
    const auto pClipboardHelper = std::make_shared<::shared::TClipboardHelper>();
    Context.publish(pClipboardHelper);
    const auto pUrlTools = std::make_shared<norva::shared::TNorvaUrlTools>();
    Context.publish(pUrlTools);
    Context.publish(std::make_shared<norva::shared::TNorvaClipboardHelper>(pClipboardHelper, pUrlTools));
}

void TClientWindowLevelModule::followOptionValues(TClientModuleContext& Context)
{
    // The creatures keep the switches of their marks themselves, which their drawing reads every
    // frame; they follow the options at once.
    const auto readFrameOptions = [](const norva::config::TClientOptions& Options)
    {
        norva::creatures::TCreature::setServerMarkShown(
            Options.getBoolOption(norva::config::EClientOption::combatShowPvpFrames));
        norva::creatures::TCreature::setFlashMarkShown(
            Options.getBoolOption(norva::config::EClientOption::combatShowFrames));
        norva::creatures::TCreature::setTargetMarkShown(
            Options.getBoolOption(norva::config::EClientOption::gameWindowShowTragetFrame));
    };
    const auto readHighlightOption = [](const norva::config::TClientOptions& Options)
    {
        norva::creatures::TCreature::setHighlightFiltered(
            !Options.getBoolOption(norva::config::EClientOption::mouseHighlightTarget));
    };
    norva::config::TClientOptions* pOptions = Context.require<norva::config::TClientOptions>().get();
    readFrameOptions(*pOptions);
    QObject::connect(
        pOptions, &norva::config::TClientOptions::creatureMarksOptionsChanged, pOptions,
        [pOptions, readFrameOptions]() { readFrameOptions(*pOptions); }, Qt::DirectConnection);
    readHighlightOption(*pOptions);
    Context.setContextProperty(QStringLiteral("UICachingEnabled"),
                               getQtRendererInUse() != norva::config::EQtRenderer::Software);
    QObject::connect(
        pOptions, &norva::config::TClientOptions::optionChanged, pOptions,
        [pOptions, readHighlightOption](norva::config::EClientOption Option)
        {
            if (Option == norva::config::EClientOption::mouseHighlightTarget)
            {
                readHighlightOption(*pOptions);
            }
        },
        Qt::DirectConnection);
}

void TClientWindowLevelModule::createFrameClock(TClientModuleContext& Context)
{
    const std::shared_ptr<::shared::TClockService> pClockService = gameClient().createClockService();
    Context.publish(pClockService);
    Context.publish(std::make_shared<::shared::TRingBufferStopWatch>(RenderDurationCount, pClockService));
}

void TClientWindowLevelModule::readConfigurationValues(TClientModuleContext& Context)
{
    // Read once per run: changing config.ini takes a restart.
    const auto pConfig = Context.require<norva::config::TNorvaConfig>();
    // The missiles keep their flight delay themselves.
    norva::appearances::TMissileEffectInstance::setMissileFlyDelay(pConfig->getMissileFlyDelay());
    TProcessWideValues::numericalEffectDisplayDuration = pConfig->getNumericalEffectDisplayDuration();
    // The numerical effects keep their merge window themselves.
    norva::effects::TNumericalEffect::setMergeDuration(pConfig->getNumericalEffectMergeDuration());
    TProcessWideValues::showSpeechBubbleBoundingRect =
        pConfig->getBoolValue(QStringLiteral("DEBUG"), QStringLiteral("showSpeechBubbleBoundingRect"), false);
    // The speech bubbles keep their debug flag themselves.
    norva::worldmap::TSpeechBubbleController::setShowBoundingRect(TProcessWideValues::showSpeechBubbleBoundingRect);
    // The creatures keep how long a flashed mark shows themselves.
    norva::creatures::TCreature::setFlashMarkDuration(pConfig->getTemporaryMarkDisplayDuration());
}

} // namespace norva::client
