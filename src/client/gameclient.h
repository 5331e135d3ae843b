#pragma once

#include "assets/types/asset.h"
#include "authentication/types/gameserverloginrequestdata.h"
#include "client/framepacer.h"
#include "client/framerequestgate.h"
#include "client/gameclientbase.h"
#include "client/gamesessionkinds.h"
#include "contracts/dialogs/messagedialogbuttonidentifier.h"
#include "shared/qtconnectionwrapper.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class QQuickItem;
class QQuickWindow;
class QWindow;

namespace norva::contracts
{
class TDialogStackController;
class TMessageDialogController;
} // namespace norva::contracts

namespace shared
{
class TCrashReportSender;
class TDownloadPool;
class TReadOnlyMemoryBlob;
class TRingBufferStopWatch;
} // namespace shared
namespace norva::shared
{
class TNorvaClipboardHelper;
class TNorvaUrlTools;
} // namespace norva::shared
namespace norva::authentication
{
class TAuthenticationProcessController;
}
namespace norva::gamewindow
{
class TCrashReportDialogController;
class TGameSessionDisconnectReactionController;
class TGameWindowController;
class THirelingNameChangeController;
class TMapWindowController;
class TServerModalDialogController;
} // namespace norva::gamewindow
namespace norva::game
{
class IGameSession;
class TGameSessionMetaInfo;
} // namespace norva::game
namespace norva::creatures
{
class TCreature;
}
namespace systemsurvey
{
class TFPSHistory;
class TFPSHistoryController;
class TSlidingFPSCounter;
} // namespace systemsurvey
namespace norva::logging
{
class FPSDropsLogger;
}
namespace norva::screenshot
{
class TScreenshotManager;
}
namespace norva::config
{
class TClientOptionsUploader;
}
namespace norva::chat
{
class TChatModeManager;
class TWhiteBlacklist;
} // namespace norva::chat
namespace norva::input
{
class IGameAction;
class TEventFilterManager;
class TKeyboardInputToGameActionConverter;
class TKeyboardStatusStorage;
class TKeyEventHandler;
class TKeyboardShortcutHandler;
class TClipboardGameActionHandler;
class TMouseInputToGameActionMapper;
class TOpenWebsiteGameActionHandler;
class TPlayerMovementInputInterpreter;
class TRecordKeyboardShortcutHandler;
} // namespace norva::input
namespace norva::worldmap
{
class TNextFrameTimestampPredictor;
} // namespace norva::worldmap
namespace norva::game
{
class TPremiumTimeStorage;
}
namespace norva::cyclopedia
{
class TItemPriceStorage;
}
namespace norva::minimap
{
class TMinimapConverter;
class TMinimapMarkerGameActionHandler;
} // namespace norva::minimap
namespace norva::news
{
class TNewsStorage;
}
namespace norva::client
{

// The concrete game client: starts the asset loading (or hands over to the launcher when the
// installation must be patched first), builds the game window once the appearances have
// arrived, turns logins into queued session descriptions and drives the per-frame step.
class TGameClient : public TGameClientBase
{
    Q_OBJECT

public:
    TGameClient(QQmlEngine* pQmlEngine, QQuickItem* pPlaceholderItem,
                std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pNorvaFileSystemHelper,
                std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                std::shared_ptr<norva::config::TNorvaConfig> pConfig,
                std::shared_ptr<::shared::TDownloadPool> pDownloadPool);
    ~TGameClient() override;

    void init() override;
    void initQmlHelpers() override;

    // Runs init, then either hands over to the launcher ("FORCE_PATCH" in the installation
    // folder) or starts loading the assets.
    void start();
    void startGameWindowBuild();
    void saveBeforeClose();
    void closeClient();

    // The launcher reported the installation as up to date ("package-is-up-to-date").
    void setPackageIsUpToDate(bool PackageIsUpToDate) { m_PackageIsUpToDate = PackageIsUpToDate; }
    bool isPackageUpToDate() const { return m_PackageIsUpToDate; }
    // A recorded session to replay once the game window stands; an empty URL replays nothing.
    void setStartupSessiondumpUrl(const QUrl& Url) { m_StartupSessiondumpUrl = Url; }
    // Starts the launcher to patch the installation; true when it was started.
    bool patchClient();
    // Lets every sidebar column fit its widgets to its height as it changes, or holds them while
    // the window's geometry is being restored; nothing before the game window exists.
    void setSidebarsTriggerCheckBoundsEnabled(bool Enabled);
    const QString& getPendingErrorText() const { return m_PendingErrorText; }

    // The session descriptions of a character login, in playing order: a tutorial replay first
    // when the character is flagged for it and the tutorial catalog lists a recording, the live
    // session last. Reads the per-session values from config.ini afresh.
    std::vector<std::shared_ptr<norva::game::TGameSessionMetaInfo>>
    createGameSessionMetaInfos(const norva::authentication::TGameserverLoginRequestData& Credentials,
                               const norva::authentication::TCharacterLoginData& Character);
    // Replaces the queue with the descriptions of the login and starts the first. The login
    // must name exactly one character; otherwise nothing is queued and the player is told.
    void queueGameSessionsOfLogin(const norva::authentication::TGameserverLoginRequestData& Credentials,
                                  const std::vector<norva::authentication::TCharacterLoginData>& Characters);
    const std::deque<std::shared_ptr<norva::game::TGameSessionMetaInfo>>& getSessionQueue() const
    {
        return m_SessionQueue;
    }

    // The login state machine: logins start on it, and its chosen character is what the client
    // connects to the game server with. Setting it connects its signals to the client.
    virtual void setAuthenticationProcessController(
        std::shared_ptr<norva::authentication::TAuthenticationProcessController> pController);
    std::shared_ptr<norva::authentication::TAuthenticationProcessController> getAuthenticationProcessController() const
    {
        return m_pAuthenticationProcessController;
    }
    // The configuration's [URLS] "loginWebService", the address the login posts to.
    QUrl getLoginWebServiceUrl() const;
    // The box shown while the client connects to the game server; made by the game window build,
    // or on first use before it.
    norva::contracts::TMessageDialogController& getConnectingDialog();
    // The game window's controller and the item every dialog is placed into; null before the
    // game window build.
    std::shared_ptr<norva::gamewindow::TGameWindowController> getGameWindowController() const;
    QQuickItem* getDialogPlaceholder() const;
    // The map window's controller on the game window's map pane; null before the game window build.
    std::shared_ptr<norva::gamewindow::TMapWindowController> getMapWindowController() const;
    // The message boxes of the game window build; null before it.
    norva::contracts::TMessageDialogController* getReturnToCharacterSelectionDialog() const
    {
        return m_pReturnToCharacterSelectionDialog.get();
    }
    norva::contracts::TMessageDialogController* getExitConfirmationDialog() const
    {
        return m_pExitConfirmationDialog.get();
    }
    norva::contracts::TMessageDialogController* getLoginAdviceDialog() const { return m_pLoginAdviceDialog.get(); }
    // Offers the report of the oldest crash dump left by an earlier run; nothing without one.
    void offerCrashReport();
    // What the player sees when a session fails or ends; made with the game window, null before.
    std::shared_ptr<norva::gamewindow::TGameSessionDisconnectReactionController> getDisconnectReactionController() const
    {
        return m_pDisconnectReactionController;
    }
    norva::contracts::TMessageDialogController* getConfigurationProblemsDialog() const
    {
        return m_pConfigurationProblemsDialog.get();
    }
    // The dialog the game server designs, following the current session; null before the game
    // window build.
    norva::gamewindow::TServerModalDialogController* getServerModalDialog() const { return m_pServerModalDialog.get(); }

    // The window controllers of the game window build; null before it.
    // The hireling rename dialog, which the session dialogs own.
    norva::gamewindow::THirelingNameChangeController* getHirelingNameChangeController() const;
    norva::gamewindow::TCrashReportDialogController* getCrashReportDialog() const { return m_pCrashReportDialog.get(); }
    // The sender of the crash report that an earlier run left; only while there is one to offer.
    void setCrashReportSender(std::shared_ptr<::shared::TCrashReportSender> pSender);
    std::shared_ptr<::shared::TCrashReportSender> getCrashReportSender() const { return m_pCrashReportSender; }
    // Whether the game window build has connected its objects to the game-action router.
    bool areGameActionsWired() const { return m_GameActionsWired; }

    // Makes pGameSession (possibly empty) the current game session: the previous one is unlinked
    // from the client, stopped and given empty services; the new one is linked with the client's
    // game-action router, given the client's services, and its events reach the client.
    void setCurrentGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    std::shared_ptr<norva::game::IGameSession> getCurrentGameSession() const { return m_pCurrentGameSession; }
    // The relays of the current session's first connected, login-success and disconnected (or
    // connection error) events, each delivered on the next event-loop turn.
    const ::shared::TQtConnectionWrapper& getGameSessionConnectedRelay() const { return m_GameSessionConnectedRelay; }
    const ::shared::TQtConnectionWrapper& getGameSessionLoginSuccessfulRelay() const
    {
        return m_GameSessionLoginSuccessfulRelay;
    }
    const ::shared::TQtConnectionWrapper& getGameSessionDisconnectedRelay() const
    {
        return m_GameSessionDisconnectedRelay;
    }
    const QTimer& getNetworkHousekeepingTimer() const { return m_NetworkHousekeepingTimer; }

    // The mean of the last render durations in microseconds; 0 before the first.
    int64_t getAverageRenderDuration();
    std::shared_ptr<::shared::TClockService> getClockService() const { return m_pClockService; }
    std::shared_ptr<norva::chat::TWhiteBlacklist> getWhiteBlacklist() const;
    std::shared_ptr<norva::chat::TChatModeManager> getChatModeManager() const;
    std::shared_ptr<norva::shared::TNorvaClipboardHelper> getNorvaClipboardHelper() const;
    std::shared_ptr<norva::shared::TNorvaUrlTools> getUrlTools() const;
    // The input objects of the whole run: mouse bindings, held keys, input filters, keyboard walking.
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> getMouseInputToGameActionMapper() const;
    std::shared_ptr<norva::input::TKeyboardStatusStorage> getKeyboardStatusStorage() const;
    std::shared_ptr<norva::input::TKeyEventHandler> getKeyEventHandler() const;
    std::shared_ptr<norva::input::TKeyboardShortcutHandler> getKeyboardShortcutHandler() const;
    std::shared_ptr<norva::input::TClipboardGameActionHandler> getClipboardGameActionHandler() const;
    std::shared_ptr<norva::game::TPremiumTimeStorage> getPremiumTimeStorage() const;
    std::shared_ptr<norva::cyclopedia::TItemPriceStorage> getItemPriceStorage() const;
    std::shared_ptr<norva::minimap::TMinimapMarkerGameActionHandler> getMinimapMarkerGameActionHandler() const;
    std::shared_ptr<norva::news::TNewsStorage> getNewsStorage() const;
    std::shared_ptr<norva::input::TRecordKeyboardShortcutHandler> getRecordKeyboardShortcutHandler() const;
    std::shared_ptr<norva::input::TEventFilterManager> getEventFilterManager() const;
    std::shared_ptr<norva::input::TPlayerMovementInputInterpreter> getPlayerMovementInputInterpreter() const;
    std::shared_ptr<norva::input::TKeyboardInputToGameActionConverter> getKeyboardInputToGameActionConverter() const;
    std::shared_ptr<norva::input::TOpenWebsiteGameActionHandler> getOpenWebsiteGameActionHandler() const;
    std::shared_ptr<norva::worldmap::TNextFrameTimestampPredictor> getNextFrameTimestampPredictor() const;
    std::shared_ptr<norva::contracts::TDialogStackController> getDialogStackController() const;
    const TFramePacer& getFramePacer() const { return m_FramePacer; }
    const QTimer& getFrameLimiterTimer() const { return m_FrameLimiterTimer; }
    const QTimer& getFrameWatchdog() const { return m_FrameWatchdog; }
    // The window's frame requests pass the frame-rate limit from now on: with the limit on, the
    // window draws a frame only after a frame step has prepared one, and a request that comes
    // earlier waits for the step that the limiter's timer runs. Without the limit every request
    // passes.
    void gateFrameRequests(QWindow* pWindow);
    bool isGameWindowBuilt() const { return m_GameWindowBuilt; }
    // The frame-rate tracking objects; present only while the login service asks for tracking.
    std::shared_ptr<systemsurvey::TFPSHistory> getFPSHistory() const { return m_pFPSHistory; }
    std::shared_ptr<norva::logging::FPSDropsLogger> getFPSDropsLogger() const { return m_pFPSDropsLogger; }
    std::shared_ptr<norva::config::TClientOptionsUploader> getClientOptionsUploader() const
    {
        return m_pClientOptionsUploader;
    }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void clientReadyToClose();
    void numberOfSidebarsChanged(size_t NewNumber);
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);
    void currentGamesessionDisconnected(std::shared_ptr<norva::game::IGameSession> pGameSession);

public slots:
    virtual void autoconnectNextGameSessionInQueue();
    void onAssetsComplete() override;
    void onAssetsError() override;
    // A sprite sheet of the installation cannot be decompressed: the player is told to restart
    // (status line and text message), and the launcher repairs the installation at the next start.
    void onSpritesheetUncompressFailed(norva::sprites::TSpritesheetID SpritesheetID) override;
    void onBeforeRenderFrameMainThread();
    // The window has entered full screen: the map window fits its zoom and the creature marks to
    // the new size at once.
    void onFullscreenModeEntered();
    // A session-dump start (type 209) replaces the queue with its replay and starts it; every
    // other action is ignored.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onAssetFinishedLoading(norva::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    void onFpsTrackingActiveChanged(bool Active);
    void onOptionsTrackingActiveChanged(bool Active);
    // With a session: asks whether to exit or log out (in the tutorial: exit or cancel); without
    // one the client closes at once.
    void onExitClientRequested();
    // The exit confirmation's answer: closing the client, logging out, or nothing (cancel).
    void onConfirmOrCancelExitGame(norva::contracts::EMessageDialogButtonIdentifier ButtonIdentifier);
    // The game server wants a newer client: saves, then hands over to the launcher to patch.
    void onTryToPatchClient();
    // The current session's connection stands.
    void onGameSessionConnected();
    // Saves, then starts the launcher's window; the client closes when it started.
    void onOpenLauncherRequested();
    // The game server's advice before entering the world is shown in a message box.
    void onGameSessionLoginAdvice(QString LoginAdvice);
    // The game server refused the login: connecting is over (the session ends on its own).
    void onGameSessionLoginError(QString LoginError);
    // The session asks for a target: the game window's target selection starts at once, without
    // looking at the dialog stack.
    void onStartTargetSelection();
    void onPatchClient();
    // The end of a rendered frame: the frame's render time goes into the stopwatch, and the
    // current session's walk is woken on the GUI thread.
    void onRenderThreadFrameSwapped();
    // The current session's movement intents look whether a step is due; without a session nothing.
    void wakeUpPlayerMovementIntentHandler();
    // Looks at the held keys again after the delay; several calls, several looks.
    void checkKeyboardStatusStorageAfterDelay(::shared::TMilliseconds Delay);
    // Publishes the movement the held keys now mean, when they mean one.
    void onKeyboardStatusStorageChanged();
    // The mouse bindings follow the control and loot schemes chosen in the options.
    void onControlOrLootSchemeOptionsChanged();
    // The player's character has appeared: its stored hotkey set becomes active.
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<norva::creatures::TCreature> pPlayer);
    // The current session has ended: the next queued session starts, or the client is left
    // without a session, shows the start screen and the character list of the last login.
    void onGameSessionDisconnected();
    // The current session has logged in: the crash information names its character and world.
    void onGameSessionLoginSuccessful();
    // The login screen's credentials start a login on the login state machine.
    void onRequestLoginWithCredentials(QString EMailAddress, QString Password);
    // With a session: ends it so that the client logs in again; without one: shows the connecting
    // box and connects the chosen character on the next event-loop turn.
    void connectClientToGameserverWithExistingCredentials();
    // Queues the sessions of the chosen character and starts the first.
    void onConnectClientToGameserver();
    // The player cancelled the connecting box: the session ends and the character list returns.
    void onAbortConnectClientToGameserver();
    // Back to the character list of the last login, updated with the played character.
    void onShowCharacterSelectionDialogRequested();
    // The player answered the crash report dialog: the report goes to [URLS] "crashReportUrl", with
    // the dump and the session recording only when SendFullReport; the reply is not waited for.
    void onSendCrashReportRequested(bool SendFullReport);

private slots:
    // The settings, hotkeys and explored map of an older client; an empty path does nothing.
    void convertStandaloneClientConfig(QString ConfigFile);
    void convertStandaloneClientMinimap(QString AutomapFolder);
    void convertFlashClientMinimap(QString MinimapExportFile);

protected:
    // The session kinds the queue can start.
    virtual const std::vector<TGameSessionKindRow>& getGameSessionKinds() const;
    // The clock of the per-frame step and the frame statistics; tests bring their own.
    virtual std::shared_ptr<::shared::TClockService> createClockService();
    virtual void buildGameWindow();
    void showLauncherStartFailed();
    norva::minimap::TMinimapConverter makeMinimapConverter() const;

private:
    // Hands the current session, or none, to the map window of a game window built just now.
    void showCurrentGameSessionWorld();
    friend class TClientWindowLevelModule;

    // The held keys walk the current session's character (Follow), or no longer.
    void followHeldKeys(bool Follow);
    // Takes the window-level objects that the per-frame step uses from the services.
    void takeFrameStepServices();
    // Takes the game window's objects that the end of a rendered frame uses from the services.
    void takeFrameSwapServices();
    // The window's frame swaps end the frames of the per-frame step, through the frame-swap gate.
    void connectFrameSwapped(QQuickWindow* pWindow);
    // With a current session and a character of the last login: the crash information names the
    // first character and its world; otherwise it names no character, world or position.
    void refreshCrashInformationOfCharacter();
    // The main window's title names the character of the current session, or nothing.
    void updateWindowTitleExtension();

    QQuickItem* m_pPlaceholderItem = nullptr;
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    bool m_PackageIsUpToDate = false;
    QUrl m_StartupSessiondumpUrl;
    bool m_GameWindowBuilt = false;
    bool m_GameActionsWired = false;
    QString m_PendingErrorText;
    std::deque<std::shared_ptr<norva::game::TGameSessionMetaInfo>> m_SessionQueue;
    std::shared_ptr<norva::game::IGameSession> m_pCurrentGameSession;
    // The characters of the login whose sessions were queued last; none for a replay.
    std::vector<norva::authentication::TCharacterLoginData> m_CharacterLoginData;

    // Asynchronous, passing only the first event of each session.
    ::shared::TQtConnectionWrapper m_GameSessionDisconnectedRelay;
    ::shared::TQtConnectionWrapper m_GameSessionConnectedRelay;
    ::shared::TQtConnectionWrapper m_GameSessionLoginSuccessfulRelay;

    QTimer m_BuildTimer;
    QTimer m_NetworkHousekeepingTimer;
    QTimer m_FrameLimiterTimer;
    QTimer m_FrameWatchdog;
    // The standard library's lock, whose hand-overs between the GUI and the render thread
    // ThreadSanitizer sees.
    std::mutex m_FrameMutex;
    TFramePacer m_FramePacer;
    // The window's frame requests under the frame-rate limit (gateFrameRequests).
    TFrameRequestGate m_FrameRequestGate{m_FramePacer, m_FrameLimiterTimer, m_pClientOptions,
                                         [this] { return m_pClockService->elapsedMicroseconds(); }};

    // The way in of the window's frame swaps, which Qt's render thread announces while the GUI
    // thread may be destroying the client: the connection holds the gate, the end of a frame runs
    // whole under its mutex, and the destructor takes the client out of it before anything of the
    // client goes. A frame swapped after that finds no client.
    struct TFrameSwapGate
    {
        std::mutex mutex;
        TGameClient* pClient = nullptr;
    };
    const std::shared_ptr<TFrameSwapGate> m_pFrameSwapGate = std::make_shared<TFrameSwapGate>();

    // The per-frame step's objects among the window-level services; the stopwatch is also used on
    // the render thread, under the frame mutex.
    std::shared_ptr<::shared::TClockService> m_pClockService;
    std::shared_ptr<::shared::TRingBufferStopWatch> m_pFrameStopWatch;
    std::shared_ptr<norva::worldmap::TNextFrameTimestampPredictor> m_pNextFrameTimestampPredictor;
    std::shared_ptr<systemsurvey::TSlidingFPSCounter> m_pSlidingFPSCounter;
    // What the end of a rendered frame uses: the screenshot manager (set under the frame mutex)
    // and a copy of "the game window shows the game screen" kept on the GUI thread, since the
    // render thread must not read the game window controller.
    std::shared_ptr<norva::screenshot::TScreenshotManager> m_pScreenshotManager;
    std::atomic<bool> m_GameWindowInGame{false};

    QTimer m_FPSHistorySamplingTimer;
    QTimer m_FPSHistoryUploadTimer;
    std::shared_ptr<systemsurvey::TFPSHistory> m_pFPSHistory;
    std::shared_ptr<systemsurvey::TFPSHistoryController> m_pFPSHistoryController;
    // Replaced under the frame mutex: the end of a rendered frame clears it from the render thread.
    std::shared_ptr<norva::logging::FPSDropsLogger> m_pFPSDropsLogger;
    std::shared_ptr<norva::config::TClientOptionsUploader> m_pClientOptionsUploader;
    std::shared_ptr<norva::authentication::TAuthenticationProcessController> m_pAuthenticationProcessController;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pConnectingDialog;
    QPointer<QQuickItem> m_pDialogPlaceholder;
    // The game screen's items that show the current session's world, found with the game window.
    QPointer<QQuickItem> m_pRenderDriver;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pReturnToCharacterSelectionDialog;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pExitConfirmationDialog;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pLoginAdviceDialog;
    std::shared_ptr<norva::gamewindow::TGameSessionDisconnectReactionController> m_pDisconnectReactionController;
    // The description the current session was started from; empty without a session.
    std::shared_ptr<norva::game::TGameSessionMetaInfo> m_pCurrentGameSessionMetaInfo;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pConfigurationProblemsDialog;
    std::unique_ptr<norva::gamewindow::TServerModalDialogController> m_pServerModalDialog;
    std::unique_ptr<norva::gamewindow::TCrashReportDialogController> m_pCrashReportDialog;
    std::shared_ptr<::shared::TCrashReportSender> m_pCrashReportSender;
};

} // namespace norva::client
