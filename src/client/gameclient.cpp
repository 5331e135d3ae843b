#include "client/gameclient.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "assets/assetmanager.h"
#include "assets/types/asset.h"
#include "authentication/authenticationprocesscontroller.h"
#include "authentication/loginrequestuploader.h"
#include "chat/whiteblacklist.h"
#include "client/clientmodules.h"
#include "client/rendererselection.h"
#include "client/tutorialcatalogentry.h"
#include "config/clientoptions.h"
#include "config/clientoptionsuploader.h"
#include "config/norvaconfig.h"
#include "config/standaloneclientconfigconverter.h"
#include "contracts/dialogs/dialogstackcontroller.h"
#include "contracts/dialogs/messagedialogbutton.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "creatures/creature.h"
#include "cyclopedia/itempricestorage.h"
#include "game/gameactionrouter.h"
#include "game/gameservergamesessionmetainfo.h"
#include "game/internalgameactionrouter.h"
#include "game/premiumtimestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "game/sessioninterface/igamesession.h"
#include "game/tutorialsessiondumpgamesessionmetainfo.h"
#include "gamewindow/crashreportdialogcontroller.h"
#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/hireling/hirelingnamechangecontroller.h"
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/servermodaldialog/servermodaldialogcontroller.h"
#include "gamewindow/sessiondialogs/sessiondialogs.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/targetselectioncontroller.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionquitgame.h"
#include "input/actions/gameactionsessiondumpstart.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactiontrytoswitchhotkeyset.h"
#include "input/actions/gameactiontype.h"
#include "input/keyboardinputtogameactionconverter.h"
#include "input/keyboardstatusstorage.h"
#include "input/mouseinputtogameactionmapper.h"
#include "logging/fpsdropslogger.h"
#include "minimap/minimapconverter.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"
#include "renderer/framepulse.h"
#include "screenshot/screenshotmanager.h"
#include "shared/crashhandler.h"
#include "shared/crashreportdata.h"
#include "shared/crashreportsender/crashreportsender.h"
#include "shared/downloadpool.h"
#include "shared/jsondocumenthttppostsender.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/norvafilesystemhelper.h"
#include "shared/norvaurltools.h"
#include "shared/ringbufferstopwatch.h"
#include "shared/sharedtextconstants.h"
#include "shared/threadsanitizer.h"
#include "systemsurvey/fpscounter.h"
#include "systemsurvey/fpshistory.h"
#include "systemsurvey/fpshistorycontroller.h"
#include "systemsurvey/fpshistorytojsonconverter.h"
#include "systemsurvey/fpshistoryuploader.h"
#include "systemsurvey/slidingfpscounter.h"
#include "worldmap/nextframetimestamppredictor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QThread>

#include <functional>

using norva::contracts::TClientFrame;

namespace norva::client
{

namespace
{

// Beyond the disconnect reactions' limit of automatic reconnection attempts.
constexpr int ReplayReconnectAttempts = 10;

// The imports run from the options menu's signals: what fails, a missing service included, is
// logged and stays in the slot.
void runOlderClientImport(const char* What, const std::function<void()>& Import)
{
    try
    {
        Import();
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "Importing the older client's" << What << "failed:" << Error.what();
    }
}

// The installation base of this client's files (the executable's parent folder in the real program).
QDir installationBaseDirectory(const norva::shared::TNorvaFileSystemHelper& FileSystemHelper)
{
    return QDir(FileSystemHelper.getDirectoryBasePath(norva::shared::EDirectory::Assets));
}

// Runs Step on each column of the sidebar manager the registry holds; none before the game window exists.
template <typename TStep>
void forEachSidebar(const contracts::TClientServiceRegistry& Services, TStep&& Step)
{
    if (const auto pSidebars = Services.find<norva::gamewindow::TSidebarManager>())
    {
        for (const auto& [SidebarId, pSidebar] : pSidebars->getSidebars())
        {
            Step(*pSidebar);
        }
    }
}

} // namespace

TGameClient::TGameClient(QQmlEngine* pQmlEngine, QQuickItem* pPlaceholderItem,
                         std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pNorvaFileSystemHelper,
                         std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                         std::shared_ptr<norva::config::TNorvaConfig> pConfig,
                         std::shared_ptr<::shared::TDownloadPool> pDownloadPool)
    : TGameClientBase(pQmlEngine, std::move(pNorvaFileSystemHelper), std::move(pClientOptions), std::move(pConfig))
    , m_pPlaceholderItem(pPlaceholderItem)
    , m_pDownloadPool(std::move(pDownloadPool))
{
    m_pFrameSwapGate->pClient = this;
    m_BuildTimer.setSingleShot(true);
    m_BuildTimer.setInterval(0);
    connect(&m_BuildTimer, &QTimer::timeout, this, &TGameClient::buildGameWindow);
    // The current session's network housekeeping, once the game window is being built.
    m_NetworkHousekeepingTimer.setTimerType(Qt::PreciseTimer);
    m_NetworkHousekeepingTimer.setInterval(50);
    connect(
        &m_NetworkHousekeepingTimer, &QTimer::timeout, this,
        [this]
        {
            if (m_pCurrentGameSession)
            {
                m_pCurrentGameSession->tick();
            }
        },
        Qt::DirectConnection);
    for (::shared::TQtConnectionWrapper* pRelay :
         {&m_GameSessionDisconnectedRelay, &m_GameSessionConnectedRelay, &m_GameSessionLoginSuccessfulRelay})
    {
        pRelay->setAsynchronous();
        pRelay->setOnlyFirst(true);
    }
    // Whatever of the window exists hears of each connected session (the frame-drop logger, the
    // disconnect reactions, the option upload).
    connect(&m_GameSessionConnectedRelay, &::shared::TQtConnectionWrapper::signal, this,
            &TGameClient::onGameSessionConnected);
    if (m_pPlaceholderItem != nullptr)
    {
        m_pPlaceholderItem->setProperty("windowTitle", qtTrId("startscreen_client_title_regular"));
    }
}

TGameClient::~TGameClient()
{
    // No end of a frame reaches the client from here on; one running on the render thread ends first.
    {
        const std::lock_guard<std::mutex> Locker(m_pFrameSwapGate->mutex);
        m_pFrameSwapGate->pClient = nullptr;
    }
    // A session still current goes before the services it was given.
    if (m_pCurrentGameSession)
    {
        m_GameSessionDisconnectedRelay.disconnectSources();
        m_GameSessionConnectedRelay.disconnectSources();
        m_GameSessionLoginSuccessfulRelay.disconnectSources();
        disconnect(m_pCurrentGameSession.get(), nullptr, this, nullptr);
        m_pCurrentGameSession.reset();
    }
    // The screenshot manager goes with the window's services, in their order.
    {
        const std::lock_guard<std::mutex> Locker(m_FrameMutex);
        m_pScreenshotManager.reset();
    }
    // The window and the services the modules made reach this client's slots while they go.
    releaseModulesAndServices();
}

void TGameClient::init()
{
    // The same steps as the base, in the same order. The window-level helpers are created once:
    // a second run would only replace them with equal fresh instances.
    TGameClientBase::init();

    // The minimap marker actions with the markers of the last run, and the news of earlier runs.
    runClientModuleStep(EClientStep::ClientServices);

    // The client's own actions (the movement intents of the held keys) enter its router, which
    // hands them on to the current session's.
    if (const auto pRouter = m_Services.find<norva::game::TGameActionRouter>())
    {
        connect(this, &TGameClient::publishGameAction, pRouter->getInternalRouter().get(),
                &norva::game::TInternalGameActionRouter::handleGameActionInternal, Qt::UniqueConnection);
    }

    m_FrameLimiterTimer.setSingleShot(true);
    m_FrameLimiterTimer.setTimerType(Qt::PreciseTimer);
    m_FrameWatchdog.setSingleShot(true);
    connect(&m_FrameLimiterTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
    connect(&m_FrameWatchdog, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);

    // The session events, each on the turn after the first such event of a session.
    connect(&m_GameSessionDisconnectedRelay, &::shared::TQtConnectionWrapper::signal, this,
            &TGameClient::onGameSessionDisconnected);
    connect(&m_GameSessionLoginSuccessfulRelay, &::shared::TQtConnectionWrapper::signal, this,
            &TGameClient::onGameSessionLoginSuccessful);
    connect(
        &m_GameSessionDisconnectedRelay, &::shared::TQtConnectionWrapper::signal, this,
        [this] { emit currentGamesessionDisconnected(m_pCurrentGameSession); }, Qt::DirectConnection);
}

void TGameClient::initQmlHelpers()
{
    TGameClientBase::initQmlHelpers();
    runClientModuleStep(EClientStep::WindowLevelServices);
    takeFrameStepServices();
}

void TGameClient::takeFrameStepServices()
{
    const std::lock_guard<std::mutex> Locker(m_FrameMutex);
    m_pClockService = m_Services.find<::shared::TClockService>();
    m_pFrameStopWatch = m_Services.find<::shared::TRingBufferStopWatch>();
    m_pNextFrameTimestampPredictor = m_Services.find<norva::worldmap::TNextFrameTimestampPredictor>();
    m_pSlidingFPSCounter = m_Services.find<systemsurvey::TSlidingFPSCounter>();
}

void TGameClient::takeFrameSwapServices()
{
    const auto pController = m_Services.find<norva::gamewindow::TGameWindowController>();
    if (pController)
    {
        auto updateInGame = [this, pRaw = pController.get()]
        { m_GameWindowInGame = pRaw->getGameWindowState() == QLatin1String("INGAME"); };
        updateInGame();
        connect(pController.get(), &norva::gamewindow::TGameWindowController::gameWindowStateChanged, this,
                updateInGame);
    }
    const std::lock_guard<std::mutex> Locker(m_FrameMutex);
    m_pScreenshotManager = m_Services.find<norva::screenshot::TScreenshotManager>();
}

void TGameClient::connectFrameSwapped(QQuickWindow* pWindow)
{
    connect(
        pWindow, &QQuickWindow::frameSwapped, this,
        [pGate = m_pFrameSwapGate]
        {
            const std::lock_guard<std::mutex> Locker(pGate->mutex);
            if (pGate->pClient != nullptr)
            {
                pGate->pClient->onRenderThreadFrameSwapped();
            }
        },
        Qt::DirectConnection);
}

void TGameClient::gateFrameRequests(QWindow* pWindow)
{
    m_FrameRequestGate.watch(pWindow);
}

std::shared_ptr<norva::chat::TWhiteBlacklist> TGameClient::getWhiteBlacklist() const
{
    return m_Services.find<norva::chat::TWhiteBlacklist>();
}

std::shared_ptr<norva::chat::TChatModeManager> TGameClient::getChatModeManager() const
{
    return m_Services.find<norva::chat::TChatModeManager>();
}

std::shared_ptr<norva::shared::TNorvaClipboardHelper> TGameClient::getNorvaClipboardHelper() const
{
    return m_Services.find<norva::shared::TNorvaClipboardHelper>();
}

std::shared_ptr<norva::shared::TNorvaUrlTools> TGameClient::getUrlTools() const
{
    return m_Services.find<norva::shared::TNorvaUrlTools>();
}

std::shared_ptr<norva::input::TMouseInputToGameActionMapper> TGameClient::getMouseInputToGameActionMapper() const
{
    return m_Services.find<norva::input::TMouseInputToGameActionMapper>();
}

std::shared_ptr<norva::input::TKeyboardStatusStorage> TGameClient::getKeyboardStatusStorage() const
{
    return m_Services.find<norva::input::TKeyboardStatusStorage>();
}

std::shared_ptr<norva::input::TKeyEventHandler> TGameClient::getKeyEventHandler() const
{
    return m_Services.find<norva::input::TKeyEventHandler>();
}

std::shared_ptr<norva::input::TKeyboardShortcutHandler> TGameClient::getKeyboardShortcutHandler() const
{
    return m_Services.find<norva::input::TKeyboardShortcutHandler>();
}

std::shared_ptr<norva::input::TClipboardGameActionHandler> TGameClient::getClipboardGameActionHandler() const
{
    return m_Services.find<norva::input::TClipboardGameActionHandler>();
}

std::shared_ptr<norva::game::TPremiumTimeStorage> TGameClient::getPremiumTimeStorage() const
{
    return m_Services.find<norva::game::TPremiumTimeStorage>();
}

std::shared_ptr<norva::cyclopedia::TItemPriceStorage> TGameClient::getItemPriceStorage() const
{
    return m_Services.find<norva::cyclopedia::TItemPriceStorage>();
}

std::shared_ptr<norva::minimap::TMinimapMarkerGameActionHandler> TGameClient::getMinimapMarkerGameActionHandler() const
{
    return m_Services.find<norva::minimap::TMinimapMarkerGameActionHandler>();
}

std::shared_ptr<norva::news::TNewsStorage> TGameClient::getNewsStorage() const
{
    return m_Services.find<norva::news::TNewsStorage>();
}

std::shared_ptr<norva::input::TRecordKeyboardShortcutHandler> TGameClient::getRecordKeyboardShortcutHandler() const
{
    return m_Services.find<norva::input::TRecordKeyboardShortcutHandler>();
}

std::shared_ptr<norva::input::TEventFilterManager> TGameClient::getEventFilterManager() const
{
    return m_Services.find<norva::input::TEventFilterManager>();
}

std::shared_ptr<norva::input::TPlayerMovementInputInterpreter> TGameClient::getPlayerMovementInputInterpreter() const
{
    return m_Services.find<norva::input::TPlayerMovementInputInterpreter>();
}

std::shared_ptr<norva::input::TKeyboardInputToGameActionConverter>
TGameClient::getKeyboardInputToGameActionConverter() const
{
    return m_Services.find<norva::input::TKeyboardInputToGameActionConverter>();
}

std::shared_ptr<norva::input::TOpenWebsiteGameActionHandler> TGameClient::getOpenWebsiteGameActionHandler() const
{
    return m_Services.find<norva::input::TOpenWebsiteGameActionHandler>();
}

std::shared_ptr<norva::worldmap::TNextFrameTimestampPredictor> TGameClient::getNextFrameTimestampPredictor() const
{
    return m_Services.find<norva::worldmap::TNextFrameTimestampPredictor>();
}

std::shared_ptr<norva::contracts::TDialogStackController> TGameClient::getDialogStackController() const
{
    return m_Services.find<norva::contracts::TDialogStackController>();
}

void TGameClient::checkKeyboardStatusStorageAfterDelay(::shared::TMilliseconds Delay)
{
    QTimer::singleShot(static_cast<int>(Delay), this, &TGameClient::onKeyboardStatusStorageChanged);
}

void TGameClient::followHeldKeys(bool Follow)
{
    const auto pKeyboardStatusStorage = getKeyboardStatusStorage();
    if (!pKeyboardStatusStorage)
    {
        return;
    }
    using norva::input::TKeyboardStatusStorage;
    if (Follow)
    {
        connect(pKeyboardStatusStorage.get(), &TKeyboardStatusStorage::changed, this,
                &TGameClient::onKeyboardStatusStorageChanged, Qt::UniqueConnection);
        connect(pKeyboardStatusStorage.get(), &TKeyboardStatusStorage::checkForChangeAfterDelay, this,
                &TGameClient::checkKeyboardStatusStorageAfterDelay, Qt::UniqueConnection);
        return;
    }
    disconnect(pKeyboardStatusStorage.get(), &TKeyboardStatusStorage::changed, this,
               &TGameClient::onKeyboardStatusStorageChanged);
    disconnect(pKeyboardStatusStorage.get(), &TKeyboardStatusStorage::checkForChangeAfterDelay, this,
               &TGameClient::checkKeyboardStatusStorageAfterDelay);
}

void TGameClient::onKeyboardStatusStorageChanged()
{
    const auto pConverter = getKeyboardInputToGameActionConverter();
    if (!pConverter)
    {
        return;
    }
    if (auto pIntent = pConverter->changedMovementIntent())
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionPlayerMovementIntent>(std::move(pIntent)));
    }
}

void TGameClient::onControlOrLootSchemeOptionsChanged()
{
    const auto pMapper = getMouseInputToGameActionMapper();
    if (!pMapper)
    {
        return;
    }
    pMapper->setControlScheme(static_cast<int32_t>(m_pClientOptions->getControlScheme()));
    pMapper->setLootScheme(m_pClientOptions->getLootScheme());
}

void TGameClient::convertStandaloneClientConfig(QString ConfigFile)
{
    if (ConfigFile.isEmpty())
    {
        return;
    }
    runOlderClientImport("settings",
                         [this, &ConfigFile]
                         {
                             // Hotkeys that use an object need what its appearance says about using it.
                             const auto pFactory = getAppearanceInstanceFactory();
                             const norva::config::THotkeyObjectTypeLookup Lookup = [pFactory](quint16 ObjectTypeId)
                             {
                                 const auto& Type = pFactory->getAppearanceType(
                                     norva::appearances::APPEARANCE_KIND_OBJECT, ObjectTypeId);
                                 norva::config::THotkeyObjectTypeInfo Info;
                                 Info.multiUse = Type.isMultiUse();
                                 Info.liquidContainer = Type.isLiquidContainer();
                                 Info.liquidPool = Type.isLiquidPool();
                                 Info.hasUpgradeClassification = Type.getUpgradeClassification().has_value();
                                 return Info;
                             };
                             if (!norva::config::importStandAloneClientConfig(ConfigFile, Lookup, *m_pClientOptions))
                             {
                                 qWarning().noquote() << "Could not open the older client's settings" << ConfigFile;
                             }
                         });
}

norva::minimap::TMinimapConverter TGameClient::makeMinimapConverter() const
{
    // One at a time, so a missing service is always named in the same order.
    auto pTileStorage = getMinimapTileStorage();
    auto pMarkerStorage = getMinimapMarkerStorage();
    auto pDiskIO = getMinimapTileDiskIO();
    return norva::minimap::TMinimapConverter(std::move(pTileStorage), std::move(pMarkerStorage), std::move(pDiskIO));
}

void TGameClient::convertStandaloneClientMinimap(QString AutomapFolder)
{
    if (AutomapFolder.isEmpty())
    {
        return;
    }
    runOlderClientImport("automap", [this, &AutomapFolder]
                         { makeMinimapConverter().convertStandaloneClientAutomapFolder(AutomapFolder); });
}

void TGameClient::convertFlashClientMinimap(QString MinimapExportFile)
{
    if (MinimapExportFile.isEmpty())
    {
        return;
    }
    runOlderClientImport("minimap export", [this, &MinimapExportFile]
                         { makeMinimapConverter().convertFlashClientMinimapExportFile(MinimapExportFile); });
}

std::shared_ptr<::shared::TClockService> TGameClient::createClockService()
{
    return std::make_shared<::shared::TClockService>(QDateTime::currentMSecsSinceEpoch());
}

void TGameClient::start()
{
    init();
    if (QFile::exists(norva::shared::getForcePatchMarkerPath(installationBaseDirectory(*getNorvaFileSystemHelper()))))
    {
        qInfo() << "The installation asks to be patched: handing over to the launcher";
        if (patchClient())
        {
            emit clientReadyToClose();
        }
        return;
    }
    const auto pAssetManager = getAssetManager();
    pAssetManager->start();
    connect(pAssetManager.get(), &norva::assets::TAssetManager::assetDataAccessible, this,
            &TGameClient::onAssetFinishedLoading);
}

void TGameClient::onAssetFinishedLoading(norva::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob>)
{
    if (Asset.getType() != norva::assets::ASSET_TYPE_APPEARANCES)
    {
        return;
    }
    disconnect(getAssetManager().get(), &norva::assets::TAssetManager::assetDataAccessible, this,
               &TGameClient::onAssetFinishedLoading);
    qInfo() << "Appearances arrived";
    QTimer::singleShot(0, this, &TGameClient::startGameWindowBuild);
}

void TGameClient::startGameWindowBuild()
{
    m_NetworkHousekeepingTimer.start();
    m_BuildTimer.start();
}

void TGameClient::buildGameWindow()
{
    if (m_GameWindowBuilt)
    {
        return;
    }
    m_GameWindowBuilt = true;
    qInfo() << "Building the game window";
    // The game window's items go under the main window's root object: the window itself.
    m_pModules->getContext().setMainWindowRootObject(m_pPlaceholderItem != nullptr ? m_pPlaceholderItem->window()
                                                                                   : nullptr);
    runClientModuleStep(EClientStep::GameWindowBuild);
    takeFrameSwapServices();
    // Every object of the window exists: they join the client's game-action routing in one order.
    m_pModules->connectGameActionRouting(EClientStep::WindowGameActionRouting);
    m_GameActionsWired = true;
    runClientModuleStep(EClientStep::GameWindowReports);
    // The main window learns how many sidebar columns stand beside the map.
    if (const auto pSidebars = m_Services.find<norva::gamewindow::TSidebarManager>())
    {
        connect(pSidebars.get(), &norva::gamewindow::TSidebarManager::numberOfSidebarsChanged, this,
                &TGameClient::numberOfSidebarsChanged);
        emit numberOfSidebarsChanged(pSidebars->getTotalNumberOfSidebars());
    }
    onBeforeRenderFrameMainThread();
    if (!m_StartupSessiondumpUrl.isEmpty())
    {
        qInfo() << "Replaying" << m_StartupSessiondumpUrl.toString();
        handleGameAction(
            std::make_shared<norva::input::TGameActionSessiondumpStart>(m_StartupSessiondumpUrl, QUrl(), 0, 0, 0, 0));
    }
}

QQuickItem* TGameClient::getDialogPlaceholder() const
{
    return m_pDialogPlaceholder;
}

std::shared_ptr<norva::gamewindow::TGameWindowController> TGameClient::getGameWindowController() const
{
    return m_Services.find<norva::gamewindow::TGameWindowController>();
}

std::shared_ptr<norva::gamewindow::TMapWindowController> TGameClient::getMapWindowController() const
{
    return m_Services.find<norva::gamewindow::TMapWindowController>();
}

void TGameClient::onFullscreenModeEntered()
{
    if (const auto pMapWindow = getMapWindowController())
    {
        pMapWindow->updateCameraAndHUDs();
    }
}

void TGameClient::onAssetsComplete()
{
    if (getAssetManager()->getState() == norva::assets::TAssetManager::COMPLETE)
    {
        qInfo() << "All assets loaded";
        return;
    }
    getAssetManager()->stopLoading();
    closeClient();
}

void TGameClient::onAssetsError()
{
    if (patchClient())
    {
        emit clientReadyToClose();
    }
}

void TGameClient::onPatchClient()
{
    onAssetsError();
}

bool TGameClient::patchClient()
{
    if (m_PackageIsUpToDate)
    {
        // The launcher has just reported the installation as current: starting it again would
        // change nothing. It patches at its next start instead.
        if (const auto pAssetManager = m_Services.find<norva::assets::TAssetManager>())
        {
            pAssetManager->stopLoading();
        }
        const QDir Base = installationBaseDirectory(*getNorvaFileSystemHelper());
        if (!norva::shared::createForcePatchMarker(Base))
        {
            qWarning().noquote() << "Could not create" << norva::shared::getForcePatchMarkerPath(Base);
        }
        const QString Text = qtTrId("launcher_start_pointless_due_to_files_uptodate");
        if (m_GameWindowBuilt)
        {
            emit showErrorAsPopupAndCriticalLog(Text);
        }
        else
        {
            m_PendingErrorText = Text;
            startGameWindowBuild();
        }
        return false;
    }
    const QString PatchPath = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                                       QString::fromLatin1(norva::shared::filenames::ClientLauncher));
    const bool Started = norva::shared::startLauncher(norva::shared::ELauncherStartMode::Patch, PatchPath);
    if (!Started)
    {
        showLauncherStartFailed();
    }
    return Started;
}

void TGameClient::setSidebarsTriggerCheckBoundsEnabled(bool Enabled)
{
    forEachSidebar(m_Services,
                   [Enabled](norva::gamewindow::TSidebarController& Sidebar)
                   {
                       if (QQuickItem* pItem = Sidebar.getSidebarItem())
                       {
                           pItem->setProperty("triggerCheckBoundsEnabled", Enabled);
                       }
                   });
}

void TGameClient::showLauncherStartFailed()
{
    emit showErrorAsPopupAndCriticalLog(qtTrId("launcher_start_failed"));
}

void TGameClient::onExitClientRequested()
{
    using norva::contracts::EMessageDialogButtonIdentifier;
    using norva::contracts::TMessageDialogButton;
    if (!m_pCurrentGameSession || !m_pExitConfirmationDialog)
    {
        // Nothing to confirm: the client closes at once.
        closeClient();
        return;
    }
    const bool Tutorial = std::dynamic_pointer_cast<norva::game::TTutorialSessiondumpGameSessionMetaInfo>(
                              m_pCurrentGameSessionMetaInfo) != nullptr;
    if (Tutorial)
    {
        // The tutorial has no character list to return to.
        m_pExitConfirmationDialog->showDialog(
            qtTrId("warning"), qtTrId("quit_game_end_tutorial_warning"),
            {norva::contracts::TMessageDialogButton(norva::contracts::EMessageDialogButtonIdentifier::Ok,
                                                    qtTrId("quit_game_exit_button"), 0),
             norva::contracts::TMessageDialogButton(norva::contracts::EMessageDialogButtonIdentifier::Cancel,
                                                    qtTrId("cancel"),
                                                    norva::contracts::TMessageDialogButton::EscapeKey)});
        return;
    }
    const QString ExitLabel = qtTrId("quit_game_exit_button");
    m_pExitConfirmationDialog->showDialog(
        qtTrId("warning"), qtTrId("quit_game_logout_warning"),
        {norva::contracts::TMessageDialogButton(norva::contracts::EMessageDialogButtonIdentifier::Ok, ExitLabel, 0,
                                                QKeySequence(QStringLiteral("E"))),
         norva::contracts::TMessageDialogButton(norva::contracts::EMessageDialogButtonIdentifier::Custom,
                                                qtTrId("quit_game_logout_button"),
                                                norva::contracts::TMessageDialogButton::ReturnAndEnterKeys),
         norva::contracts::TMessageDialogButton(norva::contracts::EMessageDialogButtonIdentifier::Cancel,
                                                qtTrId("cancel"), norva::contracts::TMessageDialogButton::EscapeKey)});
}

void TGameClient::onTryToPatchClient()
{
    saveBeforeClose();
    if (patchClient())
    {
        emit clientReadyToClose();
    }
}

void TGameClient::offerCrashReport()
{
    const auto pFileSystem = getNorvaFileSystemHelper();
    const QString DumpPath = pFileSystem->getOldestCrashdumpFilePath();
    if (DumpPath.isEmpty())
    {
        return;
    }
    auto pData = std::make_shared<::shared::TCrashReportData>(
        ::shared::stringMapFromJson(pFileSystem->readCrashdumpJsonFile(DumpPath)));
    const QString SessionPath = pFileSystem->getFilePath(norva::shared::EDirectory::Crashdump,
                                                         pFileSystem->getCrashdumpSessionFileName(DumpPath));
    qInfo().noquote() << "Offering the report of the crash" << DumpPath;
    m_pCrashReportSender = std::make_shared<::shared::TCrashReportSender>(DumpPath, SessionPath, pData);
    if (m_pCrashReportDialog)
    {
        m_pCrashReportDialog->showDialog(pData);
    }
}

void TGameClient::onGameSessionConnected()
{
    // The frame-drop reports name the character being played and its world.
    if (m_pFPSDropsLogger)
    {
        norva::authentication::TCharacterLoginData Character;
        if (m_pAuthenticationProcessController && !m_pAuthenticationProcessController->getSelectedCharacters().empty())
        {
            Character = m_pAuthenticationProcessController->getSelectedCharacters().front();
        }
        m_pFPSDropsLogger->setCharacterName(Character.characterName);
        m_pFPSDropsLogger->setWorldName(Character.worldName);
    }
    if (m_pDisconnectReactionController)
    {
        m_pDisconnectReactionController->onGameSessionConnected();
    }
    // While the login service asks for option tracking, the options go up once per uploader.
    if (m_pClientOptionsUploader && m_pClientOptions)
    {
        const QString Account = m_pAuthenticationProcessController
                                    ? m_pAuthenticationProcessController->getLoginRequestData().email
                                    : QString();
        m_pClientOptionsUploader->uploadOnce(Account, m_pClientOptions->toCompressedBase64());
    }
}

void TGameClient::onStartTargetSelection()
{
    if (m_pQmlEngine == nullptr)
    {
        return;
    }
    auto* pController = qobject_cast<norva::gamewindow::TTargetSelectionController*>(
        m_pQmlEngine->rootContext()
            ->contextProperty(QStringLiteral("norvaTargetSelectionController"))
            .value<QObject*>());
    if (pController != nullptr)
    {
        pController->startTargetSelection();
    }
}

void TGameClient::onConfirmOrCancelExitGame(norva::contracts::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (m_pExitConfirmationDialog)
    {
        m_pExitConfirmationDialog->close();
    }
    switch (ButtonIdentifier)
    {
    case norva::contracts::EMessageDialogButtonIdentifier::Ok:
        closeClient();
        return;
    case norva::contracts::EMessageDialogButtonIdentifier::Custom:
        // The session logs out and ends; the disconnect handling takes over from there.
        emit publishGameAction(std::make_shared<norva::input::TGameActionQuitGame>(true));
        return;
    default:
        return;
    }
}

void TGameClient::setCrashReportSender(std::shared_ptr<::shared::TCrashReportSender> pSender)
{
    m_pCrashReportSender = std::move(pSender);
}

void TGameClient::onSendCrashReportRequested(bool SendFullReport)
{
    if (!m_pCrashReportSender)
    {
        return;
    }
    const QUrl Url(
        m_pConfig->getStringValue(QStringLiteral("URLS"), QStringLiteral("crashReportUrl"), QString()).trimmed());
    // The sender reads the dump and the recording for a full report, posts the form and removes
    // the reported files: at once for a short report, after a successful upload for a full one,
    // so that a full report that did not arrive is offered again at the next start.
    m_pCrashReportSender->sendCrashReport(Url, SendFullReport);
}

void TGameClient::onSpritesheetUncompressFailed(norva::sprites::TSpritesheetID)
{
    const QString Text = qtTrId("asset_file_corrupted_please_restart");
    const QColor Red(248, 96, 96, 255);
    if (const auto pRouter = m_Services.find<norva::game::TGameActionRouter>())
    {
        const auto pInternal = pRouter->getInternalRouter();
        pInternal->handleGameActionInternal(std::make_shared<norva::input::TGameActionSetStatusLine>(Text, Red));
        pInternal->handleGameActionInternal(std::make_shared<norva::input::TGameActionAddTextMessage>(
            norva::input::GameActionType::AddTextMessageToConsole, Text, Red));
    }
    // The launcher repairs the installation at its next start.
    const QDir Base = installationBaseDirectory(*getNorvaFileSystemHelper());
    if (!norva::shared::createForcePatchMarker(Base))
    {
        qWarning().noquote() << "Could not create" << norva::shared::getForcePatchMarkerPath(Base);
    }
}

void TGameClient::onOpenLauncherRequested()
{
    saveBeforeClose();
    if (norva::shared::startLauncher(norva::shared::ELauncherStartMode::ShowUi, QString()))
    {
        emit clientReadyToClose();
        return;
    }
    showLauncherStartFailed();
}

void TGameClient::onGameSessionLoginAdvice(QString LoginAdvice)
{
    if (m_pLoginAdviceDialog)
    {
        m_pLoginAdviceDialog->showDialog(qtTrId("login_advice_dialog_caption"), LoginAdvice,
                                         norva::contracts::createOkButtons());
    }
}

void TGameClient::onGameSessionLoginError(QString)
{
    if (m_pConnectingDialog)
    {
        m_pConnectingDialog->close();
    }
}

void TGameClient::saveBeforeClose()
{
    // Every loaded minimap tile and the news are on disk before the process ends: each module
    // starts its writes, then each waits for its disk.
    saveClientModuleServices();
}

void TGameClient::closeClient()
{
    saveBeforeClose();
    setCurrentGameSession(nullptr);
    emit clientReadyToClose();
}

norva::gamewindow::THirelingNameChangeController* TGameClient::getHirelingNameChangeController() const
{
    const auto pSessionDialogs = m_Services.find<norva::gamewindow::TSessionDialogs>();
    return pSessionDialogs ? &pSessionDialogs->getHirelingNameChange() : nullptr;
}

void TGameClient::setCurrentGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    const auto pClientRouter = m_Services.find<norva::game::TGameActionRouter>();
    if (const std::shared_ptr<norva::game::IGameSession> pOldSession = m_pCurrentGameSession)
    {
        // Unlinked both ways, so that linking the new session never doubles a link, and the old
        // session, should anything still hold it, no longer exchanges actions with the client.
        if (pClientRouter)
        {
            if (pGameSession && pGameSession->getGameActionRouter())
            {
                norva::game::unlinkGameActionRouters(*pClientRouter, *pGameSession->getGameActionRouter());
            }
            if (const auto pOldRouter = pOldSession->getGameActionRouter())
            {
                norva::game::unlinkGameActionRouters(*pClientRouter, *pOldRouter);
            }
        }
        disconnect(pOldSession.get(), nullptr, this, nullptr);
        m_GameSessionDisconnectedRelay.disconnectSources();
        m_GameSessionConnectedRelay.disconnectSources();
        m_GameSessionLoginSuccessfulRelay.disconnectSources();
        pOldSession->stop();
        m_pModules->changeGameSession(EClientStep::GameSessionRelease, {pOldSession, pGameSession});
        m_pCurrentGameSession.reset();
    }

    // Every object hears of the new session (or of none) before it becomes current, in the order of
    // the module table; one that the game window build has not made yet is skipped.
    m_pModules->changeGameSession(EClientStep::GameSessionHandOver, {nullptr, pGameSession});

    m_pCurrentGameSession = std::move(pGameSession);
    if (!m_pCurrentGameSession)
    {
        m_pCurrentGameSessionMetaInfo.reset();
        return;
    }
    norva::game::IGameSession* pSession = m_pCurrentGameSession.get();
    if (pClientRouter && pSession->getGameActionRouter())
    {
        norva::game::linkGameActionRouters(*pClientRouter, *pSession->getGameActionRouter());
    }
    // The held keys walk the new session's character; a disconnect undid this for the last one.
    followHeldKeys(true);
    // The session is given the client's services.
    m_pModules->changeGameSession(EClientStep::GameSessionServe, {nullptr, m_pCurrentGameSession});
    connect(pSession, &norva::game::IGameSession::playerCreatureAddedToCreatureStorage, this,
            &TGameClient::onPlayerCreatureAddedToCreatureStorage);
    m_GameSessionConnectedRelay.connectSource(pSession, &norva::game::IGameSession::connected);
    m_GameSessionLoginSuccessfulRelay.connectSource(pSession, &norva::game::IGameSession::gameLoginSuccessful);
    m_GameSessionDisconnectedRelay.connectSource(pSession, &norva::game::IGameSession::disconnected);
    m_GameSessionDisconnectedRelay.connectSource(pSession, &norva::game::IGameSession::connectionError);
    m_GameSessionLoginSuccessfulRelay.resetEmissionCount();
    m_GameSessionConnectedRelay.resetEmissionCount();
    m_GameSessionDisconnectedRelay.resetEmissionCount();
}

void TGameClient::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<norva::creatures::TCreature> pPlayer)
{
    // Every column fits its widgets into the window again before play starts.
    forEachSidebar(m_Services, [](norva::gamewindow::TSidebarController& Sidebar) { emit Sidebar.checkBounds(); });
    // The character stands in the world: connecting is over, and on the next turn the game
    // screen replaces the start screen.
    QTimer::singleShot(0, this,
                       [this]
                       {
                           if (m_pConnectingDialog)
                           {
                               m_pConnectingDialog->close();
                           }
                           if (const auto pController = getGameWindowController())
                           {
                               pController->showGameScreen();
                           }
                       });
    const auto pCreature = pPlayer.lock();
    const auto pClientRouter = m_Services.find<norva::game::TGameActionRouter>();
    if (!pCreature || !pClientRouter)
    {
        return;
    }
    // The hotkey set stored for this character becomes active.
    pClientRouter->getInternalRouter()->handleGameActionInternal(
        std::make_shared<norva::input::TGameActionTryToSwitchHotkeySet>(pCreature->getDisplayName(), false));
    // The frame-drop reports say where the character stood.
    if (const auto pLogger = m_pFPSDropsLogger)
    {
        connect(
            pCreature.get(), &norva::creatures::TCreature::positionWasUpdated, pLogger.get(),
            [Logger = pLogger.get()](norva::worldmap::TWorldMapCoordinate Position)
            { Logger->setPlayerPosition(Position); },
            Qt::QueuedConnection);
    }
}

void TGameClient::onGameSessionLoginSuccessful()
{
    updateWindowTitleExtension();
    refreshCrashInformationOfCharacter();
}

void TGameClient::updateWindowTitleExtension()
{
    if (m_pPlaceholderItem == nullptr)
    {
        return;
    }
    QString Extension;
    if (m_pCurrentGameSession && !m_CharacterLoginData.empty())
    {
        Extension = m_CharacterLoginData.front().characterName;
    }
    m_pPlaceholderItem->setProperty("windowTitleExtension", Extension);
}

void TGameClient::refreshCrashInformationOfCharacter()
{
    ::shared::TCrashHandler& CrashHandler = ::shared::TCrashHandler::getInstance();
    if (m_pCurrentGameSession && !m_CharacterLoginData.empty())
    {
        const norva::authentication::TCharacterLoginData& Character = m_CharacterLoginData.front();
        CrashHandler.setCrashInformation(::shared::CRASH_INFORMATION_CHARACTER_KEY, Character.characterName);
        CrashHandler.setCrashInformation(::shared::CRASH_INFORMATION_SERVER_KEY, Character.worldName);
        return;
    }
    for (const QString& Key : {::shared::CRASH_INFORMATION_CHARACTER_KEY, ::shared::CRASH_INFORMATION_SERVER_KEY,
                               ::shared::CRASH_INFORMATION_POSITION_KEY})
    {
        CrashHandler.removeCrashInformation(Key);
    }
}

void TGameClient::onGameSessionDisconnected()
{
    if (!m_pCurrentGameSession)
    {
        // Nothing ended; the crash information names no character of an earlier session.
        refreshCrashInformationOfCharacter();
        return;
    }
    // The dialogs of the ended session's play close.
    m_pModules->changeGameSession(EClientStep::GameSessionEnded, {m_pCurrentGameSession, nullptr});
    followHeldKeys(false);
    if (!m_SessionQueue.empty())
    {
        autoconnectNextGameSessionInQueue();
        return;
    }
    setCurrentGameSession(nullptr);
    updateWindowTitleExtension();
    refreshCrashInformationOfCharacter();
    if (m_pDisconnectReactionController)
    {
        // The reactions have shown the start screen and, where due, the character list; a session
        // the client ended to log in again connects anew.
        if (m_pDisconnectReactionController->isQuitWithoutCharacterSelection())
        {
            connectClientToGameserverWithExistingCredentials();
        }
        return;
    }
    // Without the game window's reactions: back to the start screen and the characters of the
    // last login.
    if (const auto pController = getGameWindowController())
    {
        pController->showStartScreen();
    }
    onShowCharacterSelectionDialogRequested();
}

const std::vector<TGameSessionKindRow>& TGameClient::getGameSessionKinds() const
{
    return getGameSessionKindTable();
}

std::vector<std::shared_ptr<norva::game::TGameSessionMetaInfo>>
TGameClient::createGameSessionMetaInfos(const norva::authentication::TGameserverLoginRequestData& Credentials,
                                        const norva::authentication::TCharacterLoginData& Character)
{
    const norva::config::TNorvaConfig& Config = *getConfig();
    std::vector<std::shared_ptr<norva::game::TGameSessionMetaInfo>> Result;

    auto pGameserver = std::make_shared<norva::game::TGameserverGameSessionMetaInfo>();
    pGameserver->fillConfigurationFromConfig(Config);
    pGameserver->fillMovementConfigurationFromConfig(Config);
    // A new character login is under way: the end of the session before it no longer leads back
    // to the character list.
    if (m_pDisconnectReactionController)
    {
        m_pDisconnectReactionController->setShowCharacterSelectionAfterDisconnect(false);
    }
    pGameserver->startData = Credentials;
    pGameserver->startData.character = Character;
    pGameserver->startData.appearancesVersion = getAssetManager()->getAppearancesVersion();
    pGameserver->gameserverRsaPublicKey = Config.getGameserverRsaPublicKey();

    if (Character.tutorial)
    {
        const auto Entry = TTutorialCatalogEntry::readFirst(getNorvaFileSystemHelper()->readTutorialCatalog());
        if (Entry)
        {
            auto pTutorial = std::make_shared<norva::game::TTutorialSessiondumpGameSessionMetaInfo>();
            // The tutorial's web service holds its recordings: relative addresses of the catalog
            // lie beside the progress service's address; absolute ones stay as they are.
            const QUrl TutorialService = Config.getUrlValue(QStringLiteral("tutorialProgressWebService"), QUrl());
            const auto beside = [&TutorialService](const QUrl& Url)
            { return Url.isEmpty() ? Url : TutorialService.resolved(Url); };
            pTutorial->sessiondumpUrl = beside(Entry->url);
            // Hints are fetched from the web only; any other address plays the tutorial without them.
            pTutorial->hintsUrl =
                norva::shared::webAddressOrNone(beside(Entry->hintsUrl), QStringLiteral("tutorial's hints"));
            pTutorial->fileSize = Entry->fileSize;
            pTutorial->durationMilliseconds = Entry->durationMilliseconds;
            pTutorial->mode = Entry->hasHints && !pTutorial->hintsUrl.isEmpty() ? 1 : 0;
            pTutorial->startActionValue = 0;
            pTutorial->fillConfigurationFromConfig(Config);
            pTutorial->characterName = pGameserver->startData.character.characterName;
            pTutorial->isMale = pGameserver->startData.character.isMale;
            pTutorial->tutorialProgressWebServiceUrl =
                Config.getUrlValue(QStringLiteral("tutorialProgressWebService"), QUrl());
            pTutorial->sessionKey = pGameserver->startData.sessionKey;
            Result.push_back(pTutorial);
        }
    }
    Result.push_back(pGameserver);
    return Result;
}

void TGameClient::queueGameSessionsOfLogin(const norva::authentication::TGameserverLoginRequestData& Credentials,
                                           const std::vector<norva::authentication::TCharacterLoginData>& Characters)
{
    m_SessionQueue.clear();
    m_CharacterLoginData = Characters;
    if (Characters.size() == 1)
    {
        for (const auto& pMetaInfo : createGameSessionMetaInfos(Credentials, Characters.front()))
        {
            m_SessionQueue.push_back(pMetaInfo);
        }
    }
    else
    {
        // Nothing would connect: the player must learn why instead of waiting for a session.
        emit showErrorAsPopupAndCriticalLog(qtTrId("connecting_no_single_character_chosen"));
    }
    autoconnectNextGameSessionInQueue();
}

void TGameClient::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != norva::input::GameActionType::SessiondumpStart)
    {
        return;
    }
    const auto* pStart = dynamic_cast<const norva::input::TGameActionSessiondumpStart*>(pGameAction.get());
    if (pStart == nullptr)
    {
        return;
    }
    m_SessionQueue.clear();
    m_CharacterLoginData.clear();
    std::shared_ptr<norva::game::TSessiondumpGameSessionMetaInfo> pMetaInfo;
    if (pStart->getMode() == 1)
    {
        pMetaInfo = std::make_shared<norva::game::TTutorialSessiondumpGameSessionMetaInfo>();
    }
    else
    {
        pMetaInfo = std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>();
    }
    pMetaInfo->sessiondumpUrl = pStart->getSessiondumpUrl();
    pMetaInfo->hintsUrl = pStart->getHintsUrl();
    pMetaInfo->fileSize = pStart->getFileSize();
    pMetaInfo->durationMilliseconds = pStart->getDurationMilliseconds();
    pMetaInfo->mode = pStart->getMode();
    pMetaInfo->startActionValue = pStart->getStartValue();
    pMetaInfo->fillConfigurationFromConfig(*getConfig());
    pMetaInfo->startedByAction = true;
    m_SessionQueue.push_back(pMetaInfo);
    autoconnectNextGameSessionInQueue();
}

void TGameClient::autoconnectNextGameSessionInQueue()
{
    if (m_SessionQueue.empty())
    {
        return;
    }
    const std::shared_ptr<norva::game::TGameSessionMetaInfo> pMetaInfo = m_SessionQueue.front();
    m_SessionQueue.pop_front();
    // A recording is never connected again: its count of reconnection attempts starts beyond the
    // reactions' limit.
    if (m_pDisconnectReactionController &&
        std::dynamic_pointer_cast<norva::game::TSessiondumpGameSessionMetaInfo>(pMetaInfo) != nullptr)
    {
        m_pDisconnectReactionController->setReconnectAttempts(ReplayReconnectAttempts);
    }
    // Market prices belong to the world the character plays on.
    if (const auto pLive = std::dynamic_pointer_cast<norva::game::TGameserverGameSessionMetaInfo>(pMetaInfo))
    {
        if (const auto pItemPrices = getItemPriceStorage())
        {
            pItemPrices->setMarketPriceKey(pLive->startData.character.worldName);
        }
    }
    for (const TGameSessionKindRow& Row : getGameSessionKinds())
    {
        if (Row.kind == pMetaInfo->getType())
        {
            m_pCurrentGameSessionMetaInfo = pMetaInfo;
            Row.start(*this, pMetaInfo);
            return;
        }
    }
    qWarning() << "No game session of kind" << pMetaInfo->getType() << "can be created by this client";
}

int64_t TGameClient::getAverageRenderDuration()
{
    const std::lock_guard<std::mutex> Locker(m_FrameMutex);
    if (!m_pFrameStopWatch)
    {
        return 0;
    }
    const std::vector<int64_t> Durations = m_pFrameStopWatch->getDurations();
    if (Durations.empty())
    {
        return 0;
    }
    int64_t Sum = 0;
    for (const int64_t Duration : Durations)
    {
        Sum += Duration;
    }
    return Sum / static_cast<int64_t>(Durations.size()) / 1000;
}

void TGameClient::onRenderThreadFrameSwapped()
{
    std::shared_ptr<norva::screenshot::TScreenshotManager> pScreenshotManager;
    {
        const std::lock_guard<std::mutex> Locker(m_FrameMutex);
        if (m_pFrameStopWatch)
        {
            m_pFrameStopWatch->stop();
        }
        pScreenshotManager = m_pScreenshotManager;
    }
    // The session lives on the GUI thread: from Qt's render thread the wake-up is queued there,
    // on the GUI thread (the basic render loop) it runs at once. Named as a slot, the queued call
    // is Qt's own event: the form with a member pointer would build its call object here, on the
    // render thread, for the GUI thread to read and free behind a hand-over no checker sees.
    QMetaObject::invokeMethod(this, "wakeUpPlayerMovementIntentHandler", Qt::AutoConnection);

    // A waiting screenshot is grabbed from the frame just shown, in game only. The grab and the
    // encoding make the next frames slow; those frames are not a drop of the renderer, so the
    // frame-drop window starts again.
    if (!pScreenshotManager || !m_GameWindowInGame || !pScreenshotManager->takeScreenshotIfEventIsWainting())
    {
        return;
    }
    const std::lock_guard<std::mutex> Locker(m_FrameMutex);
    if (m_pFPSDropsLogger)
    {
        m_pFPSDropsLogger->clearIntervals();
    }
}

void TGameClient::wakeUpPlayerMovementIntentHandler()
{
    if (m_pCurrentGameSession)
    {
        m_pCurrentGameSession->wakeUpMovementIntentHandler();
    }
}

void TGameClient::onBeforeRenderFrameMainThread()
{
    // The frame step changes what the render thread read in the last synchronisation.
    ::shared::takeOver(::shared::sceneGraphSynchronisationKey());
    // Frames keep coming even while the window does not render.
    m_FrameWatchdog.start(TFramePacer::watchdogInterval(m_pCurrentGameSession != nullptr));

    int64_t Now = m_pClockService->elapsedMicroseconds();
    if (m_pClientOptions->getBoolOption(norva::config::EClientOption::frameRateLimitEnabled))
    {
        const TFramePacer::TDecision Decision =
            m_FramePacer.check(Now, m_pClientOptions->getIntOption(norva::config::EClientOption::frameRateLimit));
        if (Decision.rearmMilliseconds >= 0)
        {
            m_FrameLimiterTimer.start(static_cast<int>(Decision.rearmMilliseconds));
            return;
        }
        if (Decision.sleepMicroseconds > 0)
        {
            QThread::usleep(static_cast<unsigned long>(Decision.sleepMicroseconds));
        }
        Now = m_pClockService->elapsedMicroseconds();
        m_FramePacer.frameStarted(Now);
    }
    // The window draws what this step prepares with the next frame it draws.
    m_FrameRequestGate.framePrepared();

    const int64_t AverageRenderDuration = getAverageRenderDuration();
    {
        const std::lock_guard<std::mutex> Locker(m_FrameMutex);
        m_pFrameStopWatch->start();
        m_pSlidingFPSCounter->addFrame();
        if (m_pFPSHistory)
        {
            m_pFPSHistory->getFPSCounter()->startNewFrame();
        }
        if (m_pFPSDropsLogger)
        {
            m_pFPSDropsLogger->addFrameInterval(m_pSlidingFPSCounter->getLastFrameInterval());
        }
    }

    // Once the game window stands, every frame asks for the next one: the world, the animations and
    // the pulse change each frame even when no item asked for a new one.
    if (m_pRenderDriver)
    {
        m_pRenderDriver->polish();
        if (QQuickWindow* pWindow = m_pRenderDriver->window())
        {
            pWindow->requestUpdate();
        }
    }

    // The time at which the frame being prepared will be shown.
    m_pNextFrameTimestampPredictor->setExpectedFrameDuration(AverageRenderDuration);
    const ::shared::TMilliseconds NextFrameTimestamp = m_pNextFrameTimestampPredictor->predictNextFrameTimestamp();
    // Highlighted sprites pulse with the frame's time.
    norva::renderer::setFramePulseValue(norva::renderer::framePulseValueAt(NextFrameTimestamp));
    onUpdateWithTimestamp(NextFrameTimestamp);
    TClientFrame Frame;
    Frame.nextFrameTimestamp = NextFrameTimestamp;
    Frame.framesPerSecond = m_pSlidingFPSCounter ? m_pSlidingFPSCounter->getFPS() : 0.0;
    m_pModules->runFrame(EClientStep::Frame, Frame);

    if (!m_pCurrentGameSession)
    {
        return;
    }
    // The session advances its world to the time the frame will be shown; then the window's
    // objects take their turn, in the order of the module table.
    // Held for the whole frame: a window object may end the session during its turn.
    const std::shared_ptr<norva::game::IGameSession> pSession = m_pCurrentGameSession;
    pSession->onPrepareNextFrameToRender(NextFrameTimestamp);
    // The walk may send its next step as soon as the world has moved, and again once the window's
    // objects have taken their turn.
    pSession->wakeUpMovementIntentHandler();
    Frame.pGameSession = pSession.get();
    m_pModules->runFrame(EClientStep::GameSessionFrame, Frame);
    pSession->wakeUpMovementIntentHandler();
}

void TGameClient::showCurrentGameSessionWorld()
{
    m_pModules->changeGameSession(EClientStep::GameSessionShown, {nullptr, m_pCurrentGameSession});
}

void TGameClient::onFpsTrackingActiveChanged(bool Active)
{
    m_FPSHistorySamplingTimer.stop();
    m_FPSHistoryUploadTimer.stop();
    m_pFPSHistory.reset();
    m_pFPSHistoryController.reset();
    {
        const std::lock_guard<std::mutex> Locker(m_FrameMutex);
        m_pFPSDropsLogger.reset();
    }
    if (!Active)
    {
        return;
    }
    const QUrl Recipient = m_pConfig->getUrlValue(QStringLiteral("fpsHistoryRecipient"), QUrl());
    const int Renderer = static_cast<int>(getQtRendererInUse());
    m_pFPSHistory = std::make_shared<systemsurvey::TFPSHistory>(
        std::make_shared<systemsurvey::TFPSCounter>(m_pClockService), m_pClockService);
    auto pUploader = std::make_shared<systemsurvey::TFPSHistoryUploader>(
        Recipient, std::make_shared<systemsurvey::TFPSHistoryToJsonConverter>(),
        std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    m_pFPSHistoryController = std::make_shared<systemsurvey::TFPSHistoryController>(pUploader, m_pFPSHistory, Renderer);

    connect(&m_FPSHistorySamplingTimer, &QTimer::timeout, m_pFPSHistory.get(),
            &systemsurvey::TFPSHistory::sampleCurrentFPSInformationAndClearFPSCounter);
    connect(&m_FPSHistoryUploadTimer, &QTimer::timeout, m_pFPSHistoryController.get(),
            &systemsurvey::TFPSHistoryController::uploadHistoryAndClearIt);
    connect(this, &TGameClient::currentGamesessionDisconnected, m_pFPSHistoryController.get(),
            &systemsurvey::TFPSHistoryController::uploadHistoryAndClearIt);
    connect(this, &TGameClient::clientReadyToClose, m_pFPSHistoryController.get(),
            &systemsurvey::TFPSHistoryController::uploadHistoryAndClearIt);
    m_FPSHistorySamplingTimer.start(static_cast<int>(m_pConfig->getFpsHistorySampleRate()));
    m_FPSHistoryUploadTimer.start(static_cast<int>(m_pConfig->getFpsHistoryUploadRate() * 1000));

    const auto pLogger = std::make_shared<norva::logging::FPSDropsLogger>(Recipient, m_pClientOptions,
                                                                          getQtRendererInUse(), m_pClockService);
    // The frames behind an open dialog are slow of their own and are not judged. The window is
    // emptied under the frame mutex, as the end of a rendered frame may empty it at the same time.
    if (const auto pDialogStack = norva::contracts::TDialogStackController::getSharedInstance())
    {
        connect(pDialogStack.get(), &norva::contracts::TDialogStackController::dialogVisible, pLogger.get(),
                [Client = QPointer<TGameClient>(this), Logger = pLogger.get()](bool Visible)
                {
                    if (!Client)
                    {
                        Logger->onDialogVisibleChanged(Visible);
                        return;
                    }
                    const std::lock_guard<std::mutex> Locker(Client->m_FrameMutex);
                    Logger->onDialogVisibleChanged(Visible);
                });
    }
    const std::lock_guard<std::mutex> Locker(m_FrameMutex);
    m_pFPSDropsLogger = pLogger;
}

void TGameClient::onOptionsTrackingActiveChanged(bool Active)
{
    if (!Active)
    {
        m_pClientOptionsUploader.reset();
        return;
    }
    if (!m_pClientOptionsUploader)
    {
        m_pClientOptionsUploader = std::make_shared<norva::config::TClientOptionsUploader>(
            m_pConfig->getUrlValue(QStringLiteral("fpsHistoryRecipient"), QUrl()),
            std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    }
}

void TGameClient::setAuthenticationProcessController(
    std::shared_ptr<norva::authentication::TAuthenticationProcessController> pController)
{
    using norva::authentication::TAuthenticationProcessController;
    if (m_pAuthenticationProcessController)
    {
        disconnect(m_pAuthenticationProcessController.get(), nullptr, this, nullptr);
        disconnect(&m_GameSessionConnectedRelay, nullptr, m_pAuthenticationProcessController.get(), nullptr);
    }
    m_pAuthenticationProcessController = std::move(pController);
    TAuthenticationProcessController* pLogin = m_pAuthenticationProcessController.get();
    if (!pLogin)
    {
        return;
    }
    connect(pLogin, &TAuthenticationProcessController::requestCharacterGameserverLogin, this,
            &TGameClient::connectClientToGameserverWithExistingCredentials);
    connect(pLogin, &TAuthenticationProcessController::fpsTrackingActiveChanged, this,
            &TGameClient::onFpsTrackingActiveChanged);
    connect(pLogin, &TAuthenticationProcessController::optionsTrackingActiveChanged, this,
            &TGameClient::onOptionsTrackingActiveChanged);
    // Once the session's connection stands, the login's dialogs are done.
    connect(&m_GameSessionConnectedRelay, &::shared::TQtConnectionWrapper::signal, pLogin,
            &TAuthenticationProcessController::stopLoginProcess);
    // While the game window is being built, its game-action wiring connects the login at its
    // place in the order; a login set at any other time is connected here, after the others.
    const bool WiredByBuild = m_GameWindowBuilt && !m_GameActionsWired;
    const auto pRouter = m_Services.find<norva::game::TGameActionRouter>();
    if (pRouter && !WiredByBuild)
    {
        const auto pInternal = pRouter->getInternalRouter();
        connect(pLogin, &TAuthenticationProcessController::publishGameAction, pInternal.get(),
                &norva::game::TInternalGameActionRouter::handleGameActionInternal);
        pInternal->addGameActionHandler(pLogin);
    }
    pLogin->setCurrentGameSession(m_pCurrentGameSession);
}

QUrl TGameClient::getLoginWebServiceUrl() const
{
    return QUrl(
        m_pConfig->getStringValue(QStringLiteral("URLS"), QStringLiteral("loginWebService"), QString()).trimmed());
}

norva::contracts::TMessageDialogController& TGameClient::getConnectingDialog()
{
    if (!m_pConnectingDialog)
    {
        QQuickItem* pParent = m_pDialogPlaceholder ? m_pDialogPlaceholder.data() : m_pPlaceholderItem;
        m_pConnectingDialog =
            std::make_unique<norva::contracts::TMessageDialogController>(m_pQmlEngine, pParent, nullptr);
        connect(m_pConnectingDialog.get(), &norva::contracts::TMessageDialogController::discardClicked, this,
                &TGameClient::onAbortConnectClientToGameserver);
    }
    return *m_pConnectingDialog;
}

void TGameClient::onRequestLoginWithCredentials(QString EMailAddress, QString Password)
{
    if (!m_pAuthenticationProcessController)
    {
        return;
    }
    m_pAuthenticationProcessController->startLogin(EMailAddress, Password);
}

void TGameClient::connectClientToGameserverWithExistingCredentials()
{
    if (m_pCurrentGameSession)
    {
        // Ending the session makes the disconnect reactions log in again; a quit of this kind that
        // has already passed them ends the session, and without them no one would log in again.
        if (m_pDisconnectReactionController && !m_pDisconnectReactionController->isQuitWithoutCharacterSelection())
        {
            emit publishGameAction(std::make_shared<norva::input::TGameActionQuitGame>(false));
        }
        return;
    }
    getConnectingDialog().showDialog(qtTrId("connecting_caption"), qtTrId("connecting_description"),
                                     norva::contracts::createCancelButtons());
    QTimer::singleShot(0, this, &TGameClient::onConnectClientToGameserver);
}

void TGameClient::onConnectClientToGameserver()
{
    m_SessionQueue.clear();
    if (!m_pAuthenticationProcessController)
    {
        return;
    }
    const norva::authentication::TGameserverLoginRequestData Credentials =
        m_pAuthenticationProcessController->getLoginRequestData();
    const std::vector<norva::authentication::TCharacterLoginData> Characters =
        m_pAuthenticationProcessController->getSelectedCharacters();
    // The sessions carry their copy; the login keeps only what connecting again needs.
    if (Characters.size() == 1)
    {
        m_pAuthenticationProcessController->clearAccountSecrets();
    }
    queueGameSessionsOfLogin(Credentials, Characters);
}

void TGameClient::onAbortConnectClientToGameserver()
{
    // The player gave up: the coming disconnect must not connect again.
    if (m_pDisconnectReactionController)
    {
        m_pDisconnectReactionController->setQuitWithoutCharacterSelection(false);
    }
    // Without the reactions, ending a session without a successor already brings the list back.
    const bool ListShown = !m_pDisconnectReactionController && m_pCurrentGameSession && m_SessionQueue.empty();
    onGameSessionDisconnected();
    if (m_pConnectingDialog)
    {
        m_pConnectingDialog->close();
    }
    if (!ListShown)
    {
        onShowCharacterSelectionDialogRequested();
    }
}

void TGameClient::onShowCharacterSelectionDialogRequested()
{
    if (!m_pAuthenticationProcessController)
    {
        return;
    }
    m_pAuthenticationProcessController->getLoginRequestUploader()->updateCharacterFromGameSession();
    m_pAuthenticationProcessController->showCharacterSelection();
}

} // namespace norva::client

#include "moc_gameclient.cpp"
