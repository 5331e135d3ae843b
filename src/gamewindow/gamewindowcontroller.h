#pragma once

#include "config/clientoption.h"
#include "contracts/window/igamewindow.h"
#include "news/eventinformation.h"
#include "shared/randomhints/hint.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QList>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace shared
{
class IClockService;
class TDownloadPool;
} // namespace shared
namespace norva::appearances
{
class TAppearanceInstanceFactory;
}
namespace norva::config
{
class TClientOptions;
}
namespace norva::game
{
class TBoostedCreatureRequestUploader;
class TGameActionRouter;
class TLiveInformationRequestUploader;
} // namespace norva::game
namespace norva::input
{
class IGameAction;
class TEventFilterManager;
} // namespace norva::input

namespace norva::gamewindow
{

class TDragAndDropController;

// Owns the game window: the item tree of "qrc:/qml/gamewindow.qml" inside the main window, which
// shows either the start screen (state "", the login form, hints and community figures) or the
// game screen (state "INGAME"). Forwards the start screen's buttons as signals or game actions,
// applies a few client options to window items and hands named items of the window to the
// controllers created after it. GUI thread only.
class TGameWindowController : public QObject, public norva::contracts::IGameWindow
{
    Q_OBJECT
    Q_PROPERTY(QString dragonLogoSource READ getDragonLogoSource NOTIFY tournamentIsHappeningChanged)
    Q_PROPERTY(QString gameWindowState READ getGameWindowState NOTIFY gameWindowStateChanged)
    Q_PROPERTY(QString hintAreaTitle READ getHintAreaTitle NOTIFY hintAreaTitleChanged)
    Q_PROPERTY(QString hintAreaRichText READ getHintAreaRichText NOTIFY hintAreaRichTextChanged)
    Q_PROPERTY(QString initialLoginEmail READ getInitialLoginEmail NOTIFY initialLoginEmailChanged)
    Q_PROPERTY(
        bool showEmailAsPlainText READ getShowEmailAsPlainText WRITE setShowEmailAsPlainText NOTIFY showEmailChanged)
    Q_PROPERTY(bool rememberEmail READ getRememberEmail WRITE setRememberEmail NOTIFY rememberEmailChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY authenticatedStateChanged)
    Q_PROPERTY(int onlinePlayerCount READ getOnlinePlayerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int twitchStreamCount READ getTwitchStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int twitchViewerCount READ getTwitchViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int youTubeStreamCount READ getYouTubeStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int youTubeViewerCount READ getYouTubeViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int boostedCreatureRace READ getBoostedCreatureRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedCreatureName READ getBoostedCreatureName NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(bool statusBarVisible READ isStatusBarVisible NOTIFY statusBarVisibilityChanged)
    Q_PROPERTY(QObject* statusBarController READ getStatusBarController NOTIFY statusBarControllerChanged)
    Q_PROPERTY(bool isCapsLockActive READ isCapsLockActive NOTIFY isCapsLockActiveChanged)
    Q_PROPERTY(QList<QObject*> eventsScheduleCurrent READ getEventsScheduleCurrent NOTIFY eventScheduleChanged)
    Q_PROPERTY(QList<QObject*> eventsScheduleUpcoming READ getEventsScheduleUpcoming NOTIFY eventScheduleChanged)
    Q_PROPERTY(bool newEventToday READ isNewEventToday NOTIFY eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleCurrentSeasonalTooltip READ getEventsScheduleCurrentSeasonalTooltip NOTIFY
                   eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleUpcomingSeasonalTooltip READ getEventsScheduleUpcomingSeasonalTooltip NOTIFY
                   eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleCurrentTooltip READ getEventsScheduleCurrentTooltip NOTIFY eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleUpcomingTooltip READ getEventsScheduleUpcomingTooltip NOTIFY eventScheduleChanged)

public:
    // The window state of the game screen; the start screen's is empty.
    static const QString InGameState;
    // How often the schedule preview looks whether the daily server save has passed.
    static constexpr int EventsSchedulePreviewIntervalMilliseconds = 6000;

    TGameWindowController(std::shared_ptr<norva::game::TGameActionRouter> pGameActionRouter,
                          std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                          QQmlEngine* pQmlEngine, std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                          QObject* pMainWindowRootObject,
                          std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager, QUrl HintsUrl,
                          QUrl ClientWebServiceUrl, std::shared_ptr<::shared::IClockService> pClockService);
    ~TGameWindowController() override;

    // Creates the game window's items under the main window's root and applies the options that
    // concern them. Throws std::runtime_error when the QML cannot be created.
    void createGameWindowQml();
    void showStartScreen();
    void showGameScreen();
    // Offers to keep the renderer that this run started with.
    void askToKeepRenderer(int RendererIndex);

    // Null before createGameWindowQml.
    QQuickItem* getGameWindowRoot() const override;
    QQuickWindow* getGameWindowQuickWindow() const;
    // The first item below the game window's root with the object name, or null.
    QQuickItem* findItem(const QString& ObjectName) const override;
    QQuickItem* findMapWindowPane() const;
    QQuickItem* findCooldownBar() const;
    QQuickItem* findFpsLatencyIndicator() const;
    QQuickItem* findRemainingTournamentPlaytimeIndicator() const override;
    QQuickItem* findTutorialOverlay() const override;
    // The invisible item that the client's per-frame step polishes so that the window renders
    // every frame; found once, when the game window is created. Null before.
    QQuickItem* getRenderDriver() const;
    norva::contracts::TMessageDialogController* getKeepRendererDialog() const { return m_pKeepRendererDialog; }
    // Null before createGameWindowQml.
    TDragAndDropController* getDragAndDropController() const { return m_pDragAndDropController; }

    QString getDragonLogoSource() const;
    const QString& getGameWindowState() const { return m_GameWindowState; }
    const QString& getHintAreaTitle() const { return m_HintAreaTitle; }
    const QString& getHintAreaRichText() const { return m_HintAreaRichText; }
    QString getInitialLoginEmail() const;
    bool getShowEmailAsPlainText() const;
    void setShowEmailAsPlainText(bool Value);
    bool getRememberEmail() const;
    void setRememberEmail(bool Value);
    bool isAuthenticated() const { return m_IsAuthenticated; }
    int getOnlinePlayerCount() const;
    int getTwitchStreamCount() const;
    int getTwitchViewerCount() const;
    int getYouTubeStreamCount() const;
    int getYouTubeViewerCount() const;
    int getBoostedCreatureRace() const;
    QString getBoostedCreatureName() const;
    bool isStatusBarVisible() const { return m_StatusBarVisible; }
    // The status bar's controller, which its feature makes right after the game window; null
    // before. The controller stays the feature's.
    QObject* getStatusBarController() const { return m_pStatusBarController; }
    void setStatusBarController(QObject* pController);
    bool isCapsLockActive() const { return m_IsCapsLockActive; }
    bool isTournamentHappening() const { return m_TournamentIsHappening; }
    // The schedule preview: the entries (news::TEventQMLEntry, owned) of today's events and of
    // the next day that has events, whether an event began today, and the four tooltips.
    const QList<QObject*>& getEventsScheduleCurrent() const { return m_EventsScheduleCurrent; }
    const QList<QObject*>& getEventsScheduleUpcoming() const { return m_EventsScheduleUpcoming; }
    bool isNewEventToday() const { return m_NewEventToday; }
    const QString& getEventsScheduleCurrentSeasonalTooltip() const { return m_EventsScheduleCurrentSeasonalTooltip; }
    const QString& getEventsScheduleUpcomingSeasonalTooltip() const { return m_EventsScheduleUpcomingSeasonalTooltip; }
    const QString& getEventsScheduleCurrentTooltip() const { return m_EventsScheduleCurrentTooltip; }
    const QString& getEventsScheduleUpcomingTooltip() const { return m_EventsScheduleUpcomingTooltip; }
    const QTimer& getEventsSchedulePreviewTimer() const { return m_EventsSchedulePreviewTimer; }
    const std::shared_ptr<norva::game::TLiveInformationRequestUploader>& getLiveInformationUploader() const
    {
        return m_pLiveInformationUploader;
    }
    const std::shared_ptr<norva::game::TBoostedCreatureRequestUploader>& getBoostedCreatureUploader() const
    {
        return m_pBoostedCreatureUploader;
    }

    Q_INVOKABLE void loginPressed(QString EMailAddress, QString Password);
    Q_INVOKABLE void optionsPressed();
    Q_INVOKABLE void manageAccountPressed();
    Q_INVOKABLE void quitPressed();
    Q_INVOKABLE void manageClientsPressed();
    Q_INVOKABLE void forgotEMailAddressOrPasswordPressed();
    Q_INVOKABLE void createNewAccountPressed();
    Q_INVOKABLE void orlwickLogoPressed();
    Q_INVOKABLE void norvaLogoPressed();
    Q_INVOKABLE void twitchLogoPressed();
    Q_INVOKABLE void youTubeLogoPressed();
    Q_INVOKABLE void linkClicked(QString Url);
    Q_INVOKABLE void linkHoverChanged(bool IsOverLink);
    Q_INVOKABLE void mapWindowHeightChanged(int NewHeight);
    Q_INVOKABLE void leftAndRightStatusActionBarWidthChanged(int NewWidth);
    Q_INVOKABLE void requestOpenCalendar();

    // Reads Caps Lock on key releases while the start screen is shown; never consumes an event.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void gameWindowClosed();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void bindFocusToChatInput();
    void releaseFocusFromChatInput();
    void gameWindowStateChanged();
    void hintAreaTitleChanged();
    void hintAreaRichTextChanged();
    void authenticatedStateChanged();
    void liveInformationChanged();
    void statusBarVisibilityChanged();
    void statusBarControllerChanged();
    void isCapsLockActiveChanged();
    void eventScheduleChanged();
    void rememberEmailChanged();
    void showEmailChanged();
    void initialLoginEmailChanged();
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    void loginRequested(QString EMailAddress, QString Password);
    void gameExitRequested();
    void openLauncherRequested();
    void boostedCreatureRaceChanged();
    void startScreenNowDisplayed();
    void gameScreenNowDisplayed();
    void tournamentIsHappeningChanged();

public slots:
    void onGameWindowClosed();
    void onRequestBindFocusToChatInput();
    void onRequestReleaseFocusFromChatInput();
    void onClientOptionsChangedAfterShowGameWindows();
    void updateHint();
    void selectRandomHintFromCache();
    void onHintDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString);
    void onHintDownloadSuccess(QUrl Url, QByteArray Data);
    void onAuthenticatedChanged(bool HasAuthenticated);
    void onOptionChanged(norva::config::EClientOption ClientOption);
    void onStatusBarVisibilityChanged();
    // Rebuilds the schedule preview from the events as of the clock's now (server time).
    void onEventScheduleUpdated(std::vector<norva::news::TEventInformation> EventList);
    // Rebuilds the preview once when the daily server save has passed since the last look.
    void onEventsSchedulePreviewUpdateTimerTimeout();

protected:
    // Whether a tournament runs now; the event schedule decides it.
    void setTournamentIsHappening(bool Happening);

private:
    void publishSimpleAction(int32_t Type);
    void setHintAreaTitle(const QString& Title);
    void setHintAreaRichText(const QString& RichText);
    void updateDesiredMapWindowHeight();
    void pollCapsLock();
    void setMainWindowRootProperty(const char* Name, bool Value);
    void setWindowColor(const QColor& Color);
    int64_t nowInSeconds() const;
    void clearEventSchedule();

    std::shared_ptr<norva::game::TGameActionRouter> m_pGameActionRouter;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    QQmlEngine* m_pQmlEngine = nullptr;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    QPointer<QObject> m_pMainWindowRootObject;
    std::shared_ptr<norva::input::TEventFilterManager> m_pEventFilterManager;
    QString m_GameWindowState;
    norva::contracts::TMessageDialogController* m_pKeepRendererDialog = nullptr;
    TDragAndDropController* m_pDragAndDropController = nullptr;
    bool m_IsAuthenticated = false;
    bool m_StatusBarVisible = false;
    QPointer<QObject> m_pStatusBarController;
    QPointer<QQuickItem> m_pGameWindowRoot;
    QPointer<QQuickItem> m_pRenderDriver;
    QString m_HintAreaTitle;
    QString m_HintAreaRichText;
    QUrl m_HintsUrl;
    std::unique_ptr<::shared::TDownloadPool> m_pHintDownloadPool;
    std::vector<::shared::THint> m_HintCache;
    int32_t m_LastHintDownloadTime = 0;
    std::shared_ptr<norva::game::TLiveInformationRequestUploader> m_pLiveInformationUploader;
    std::shared_ptr<norva::game::TBoostedCreatureRequestUploader> m_pBoostedCreatureUploader;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    bool m_IsCapsLockActive = false;
    std::vector<norva::news::TEventInformation> m_EventList;
    QList<QObject*> m_EventsScheduleCurrent;
    QList<QObject*> m_EventsScheduleUpcoming;
    bool m_NewEventToday = false;
    QString m_EventsScheduleCurrentSeasonalTooltip;
    QString m_EventsScheduleUpcomingSeasonalTooltip;
    QString m_EventsScheduleCurrentTooltip;
    QString m_EventsScheduleUpcomingTooltip;
    QTimer m_EventsSchedulePreviewTimer;
    // Whether the last look at the schedule came before the day's server save.
    bool m_BeforeServerSave = true;
    bool m_TournamentIsHappening = false;
    bool m_EventFilterInstalled = false;
};

} // namespace norva::gamewindow
