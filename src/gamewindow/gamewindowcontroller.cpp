#include "gamewindow/gamewindowcontroller.h"

#include "config/clientoptions.h"
#include "config/renderer.h"
#include "config/sharedconstants.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "cyclopedia/staticdata.h"
#include "game/boostedcreaturerequestuploader.h"
#include "game/gameactionrouter.h"
#include "game/liveinformationrequestuploader.h"
#include "gamewindow/capslockstate.h"
#include "gamewindow/consolesplit.h"
#include "gamewindow/draganddropcontroller.h"
#include "gamewindow/mousecursorcontroller.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactionopenoptionsmenudialog.h"
#include "input/actions/gameactionopenurl.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "input/eventfiltermanager.h"
#include "news/eventqmlentry.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "qmlcomponents/qmlcomponentloader.h"
#include "shared/clockservice.h"
#include "shared/downloadpool.h"
#include "shared/jsondocumenthttppostsender.h"
#include "shared/qnetworkaccessmanagerwrapper.h"
#include "shared/randomhints/randomhints.h"
#include "shared/textformatting.h"
#include "worldmap/hud/creaturehudqmltypes.h"
#include "worldmap/overlays/worldmapoverlayqmltypes.h"
#include "worldmap/quickitem/worldmapqmltypes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace norva::gamewindow
{

namespace
{

// A cached hint list is used for this long after its download; then it is fetched again.
constexpr int64_t HintCacheLifetimeSeconds = 3600;
// The community figures are renewed this often while the start screen shows.
constexpr int LiveInformationIntervalMilliseconds = 29000;

const QColor StartScreenColor(QStringLiteral("#041020"));

// The daily server save, in server time: a server day begins with it.
const QTime DailyServerSaveTime(10, 0, 0);
// The tournament button is highlighted again at most this often.
constexpr int TournamentHighlightIntervalDays = 14;

// One event's part of a schedule tooltip. The events service's texts are shown as written, never
// read as markup of the tooltip's own.
QString tooltipPart(const norva::news::TEventInformation& Event)
{
    return QStringLiteral("<u>%1:</u><br>\n%2").arg(Event.name.toHtmlEscaped(), Event.description.toHtmlEscaped());
}

void appendTooltipPart(QString& Tooltip, const norva::news::TEventInformation& Event)
{
    if (!Tooltip.isEmpty())
    {
        Tooltip += QStringLiteral("<br><br>\n");
    }
    Tooltip += tooltipPart(Event);
}

void sortEntries(QList<QObject*>& Entries)
{
    std::stable_sort(Entries.begin(), Entries.end(),
                     [](const QObject* pFirst, const QObject* pSecond)
                     {
                         return norva::news::TEventQMLEntry::displaysBefore(
                             *static_cast<const norva::news::TEventQMLEntry*>(pFirst),
                             *static_cast<const norva::news::TEventQMLEntry*>(pSecond));
                     });
}

// The first item below Root, depth first, with the object name.
QQuickItem* findItemBelow(QQuickItem* pRoot, const QString& ObjectName)
{
    if (pRoot == nullptr)
    {
        return nullptr;
    }
    return pRoot->findChild<QQuickItem*>(ObjectName, Qt::FindChildrenRecursively);
}

} // namespace

const QString TGameWindowController::InGameState = QStringLiteral("INGAME");

TGameWindowController::TGameWindowController(
    std::shared_ptr<norva::game::TGameActionRouter> pGameActionRouter,
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory, QQmlEngine* pQmlEngine,
    std::shared_ptr<norva::config::TClientOptions> pClientOptions, QObject* pMainWindowRootObject,
    std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager, QUrl HintsUrl, QUrl ClientWebServiceUrl,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pGameActionRouter(std::move(pGameActionRouter))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pQmlEngine(pQmlEngine)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMainWindowRootObject(pMainWindowRootObject)
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_HintsUrl(std::move(HintsUrl))
    , m_pHintDownloadPool(std::make_unique<::shared::TDownloadPool>(
          1, std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>())))
    , m_pLiveInformationUploader(std::make_shared<norva::game::TLiveInformationRequestUploader>(
          ClientWebServiceUrl, std::make_shared<::shared::TJsonDocumentHttpPostSender>()))
    , m_pBoostedCreatureUploader(std::make_shared<norva::game::TBoostedCreatureRequestUploader>(
          ClientWebServiceUrl, std::make_shared<::shared::TJsonDocumentHttpPostSender>()))
    , m_pClockService(std::move(pClockService))
{
    connect(m_pHintDownloadPool.get(), &::shared::TDownloadPool::failed, this,
            &TGameWindowController::onHintDownloadFailed);
    connect(m_pHintDownloadPool.get(), &::shared::TDownloadPool::success, this,
            &TGameWindowController::onHintDownloadSuccess);
    connect(m_pClientOptions.get(), &norva::config::TClientOptions::statusBarEnabledChanged, this,
            &TGameWindowController::statusBarVisibilityChanged);
    connect(m_pClientOptions.get(), &norva::config::TClientOptions::optionChanged, this,
            &TGameWindowController::onOptionChanged);

    m_StatusBarVisible = m_pClientOptions->getBoolOption(norva::config::EClientOption::statusBarEnabled);
    emit statusBarVisibilityChanged();

    connect(m_pLiveInformationUploader.get(), &norva::game::TLiveInformationRequestUploader::newLiveInformationReceived,
            this, &TGameWindowController::liveInformationChanged);
    connect(m_pBoostedCreatureUploader.get(), &norva::game::TBoostedCreatureRequestUploader::boostedCreatureReceived,
            this, &TGameWindowController::boostedCreatureRaceChanged);

    m_EventsSchedulePreviewTimer.setInterval(EventsSchedulePreviewIntervalMilliseconds);
    connect(&m_EventsSchedulePreviewTimer, &QTimer::timeout, this,
            &TGameWindowController::onEventsSchedulePreviewUpdateTimerTimeout);
    m_EventsSchedulePreviewTimer.start();

    // The window items do not exist yet: only the requests, the Caps Lock poll and the filter act.
    showStartScreen();
}

TGameWindowController::~TGameWindowController()
{
    if (m_EventFilterInstalled && QCoreApplication::instance() != nullptr)
    {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    if (m_pEventFilterManager)
    {
        m_pEventFilterManager->setGameWindowActive(false);
    }
    if (m_pKeepRendererDialog != nullptr)
    {
        m_pKeepRendererDialog->deleteLater();
        m_pKeepRendererDialog = nullptr;
    }
    clearEventSchedule();
}

void TGameWindowController::clearEventSchedule()
{
    const QList<QObject*> Current = std::move(m_EventsScheduleCurrent);
    const QList<QObject*> Upcoming = std::move(m_EventsScheduleUpcoming);
    m_EventsScheduleCurrent.clear();
    m_EventsScheduleUpcoming.clear();
    m_EventsScheduleCurrentSeasonalTooltip.clear();
    m_EventsScheduleUpcomingSeasonalTooltip.clear();
    // QML lets go of the old entries before they are deleted.
    emit eventScheduleChanged();
    qDeleteAll(Current);
    qDeleteAll(Upcoming);
}

void TGameWindowController::onEventScheduleUpdated(std::vector<norva::news::TEventInformation> EventList)
{
    clearEventSchedule();
    m_EventList = std::move(EventList);

    m_NewEventToday = false;
    const QDateTime Now = m_pClockService->currentDateTime().toTimeZone(norva::config::ServerTimeZone);
    const QDate Today = Now.date();
    const bool BeforeServerSave = Now.time() < DailyServerSaveTime;

    QDate UpcomingStart;
    QString CurrentSeasonal;
    QString UpcomingSeasonal;
    QString CurrentTooltip;
    QString UpcomingTooltip;
    bool TournamentHappening = false;
    for (const norva::news::TEventInformation& Event : m_EventList)
    {
        const bool StartsToday = Today == Event.startDate;
        const bool EndsToday = Today == Event.endDate;
        if (StartsToday && !BeforeServerSave)
        {
            m_NewEventToday = true;
        }

        // Upcoming: the events of the first later start day found, in list order.
        const bool Candidate = Today < Event.startDate || (StartsToday && BeforeServerSave);
        if (Candidate && (!UpcomingStart.isValid() || UpcomingStart == Event.startDate))
        {
            UpcomingStart = Event.startDate;
            if (Event.isSeasonal)
            {
                appendTooltipPart(UpcomingSeasonal, Event);
            }
            else
            {
                appendTooltipPart(UpcomingTooltip, Event);
                m_EventsScheduleUpcoming.append(new norva::news::TEventQMLEntry(Event, false));
            }
        }

        // Current: today lies within its days; a server day begins with the server save.
        bool Current = false;
        if (Event.startDate.isValid() && Event.endDate.isValid() && Event.startDate <= Today && Today <= Event.endDate)
        {
            Current = !((StartsToday && BeforeServerSave) || (EndsToday && !BeforeServerSave));
        }
        if (Current)
        {
            if (Event.isSeasonal)
            {
                appendTooltipPart(CurrentSeasonal, Event);
            }
            else
            {
                appendTooltipPart(CurrentTooltip, Event);
                m_EventsScheduleCurrent.append(new norva::news::TEventQMLEntry(Event, false));
                if (Event.specialEvent == 1 || Event.specialEvent == 2)
                {
                    TournamentHappening = true;
                }
            }
        }
    }

    if (TournamentHappening)
    {
        const QDateTime LastHighlight =
            m_pClientOptions->getDateTimeOption(norva::config::EClientOption::tournamentButtonLastHighlightDateTime);
        // Never highlighted counts as long ago.
        if (!LastHighlight.isValid() ||
            LastHighlight.addDays(TournamentHighlightIntervalDays) < m_pClockService->currentDateTime())
        {
            emit publishGameAction(std::make_shared<norva::input::TGameActionHighlightTournamentButton>(true));
        }
    }
    setTournamentIsHappening(TournamentHappening);

    sortEntries(m_EventsScheduleCurrent);
    sortEntries(m_EventsScheduleUpcoming);
    m_EventsScheduleCurrentSeasonalTooltip = CurrentSeasonal;
    m_EventsScheduleUpcomingSeasonalTooltip = UpcomingSeasonal;
    m_EventsScheduleCurrentTooltip = CurrentTooltip;
    m_EventsScheduleUpcomingTooltip = UpcomingTooltip;
    emit eventScheduleChanged();
}

void TGameWindowController::onEventsSchedulePreviewUpdateTimerTimeout()
{
    const QTime Now = m_pClockService->currentDateTime().toTimeZone(norva::config::ServerTimeZone).time();
    const bool BeforeServerSave = Now < DailyServerSaveTime;
    if (m_BeforeServerSave && !BeforeServerSave)
    {
        onEventScheduleUpdated(m_EventList);
    }
    m_BeforeServerSave = BeforeServerSave;
}

void TGameWindowController::createGameWindowQml()
{
    QQuickItem* pParentItem = qobject_cast<QQuickItem*>(m_pMainWindowRootObject.data());
    if (pParentItem == nullptr)
    {
        if (auto* pWindow = qobject_cast<QQuickWindow*>(m_pMainWindowRootObject.data()))
        {
            pParentItem = pWindow->contentItem();
        }
    }
    // The game screen draws the world with these items, and the dragged object with the
    // appearance renderers; it compares the map's and the indicators' modes with the enumerations.
    norva::worldmap::registerWorldMapQmlTypes();
    norva::qmlcomponents::registerNorvaEnumsQmlType();
    norva::qmlcomponents::registerAppearanceRendererQmlTypes();
    norva::worldmap::registerWorldMapOverlayQmlTypes();
    norva::worldmap::registerCreatureHUDQmlTypes();
    // The game screen's split between the map window and the console.
    TConsoleSplit::registerQmlType();
    m_pGameWindowRoot = norva::qmlcomponents::createQuickItem(QUrl(QStringLiteral("qrc:/qml/gamewindow.qml")),
                                                              m_pQmlEngine, pParentItem, m_pMainWindowRootObject);
    m_pRenderDriver = findItem(QStringLiteral("renderDriver"));
    m_pGameWindowRoot->setProperty("controller", QVariant::fromValue<QObject*>(this));

    setMainWindowRootProperty("backgroundImageVisible", true);

    connect(this, &TGameWindowController::bindFocusToChatInput, m_pGameWindowRoot,
            [this]
            {
                if (m_pGameWindowRoot)
                {
                    QMetaObject::invokeMethod(m_pGameWindowRoot, "bindFocusToChatInput");
                }
            });
    connect(this, &TGameWindowController::releaseFocusFromChatInput, m_pGameWindowRoot,
            [this]
            {
                if (m_pGameWindowRoot)
                {
                    QMetaObject::invokeMethod(m_pGameWindowRoot, "releaseFocusFromChatInput");
                }
            });

    // Drags of objects run inside this window; drag sources and drop areas find the controller in
    // the root context.
    m_pDragAndDropController = new TDragAndDropController(
        m_pGameWindowRoot, findItem(QStringLiteral("dragApperanceInstanceIcon")), m_pAppearanceInstanceFactory, this);
    m_pQmlEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::ContextPropertyName),
                                                    m_pDragAndDropController);

    connect(m_pClientOptions.get(), &norva::config::TClientOptions::gameWindowControllerOptionsChanged, this,
            &TGameWindowController::onClientOptionsChangedAfterShowGameWindows);
    onClientOptionsChangedAfterShowGameWindows();

    if (m_pEventFilterManager)
    {
        m_pEventFilterManager->setGameWindowActive(true);
    }
}

QQuickItem* TGameWindowController::getGameWindowRoot() const
{
    return m_pGameWindowRoot;
}

QQuickWindow* TGameWindowController::getGameWindowQuickWindow() const
{
    return m_pGameWindowRoot ? m_pGameWindowRoot->window() : nullptr;
}

QQuickItem* TGameWindowController::findItem(const QString& ObjectName) const
{
    return findItemBelow(m_pGameWindowRoot, ObjectName);
}

QQuickItem* TGameWindowController::getRenderDriver() const
{
    return m_pRenderDriver;
}

QQuickItem* TGameWindowController::findMapWindowPane() const
{
    return findItem(QStringLiteral("mapWindowPane"));
}

QQuickItem* TGameWindowController::findCooldownBar() const
{
    return findItem(QStringLiteral("cooldownBar"));
}

QQuickItem* TGameWindowController::findFpsLatencyIndicator() const
{
    return findItem(QStringLiteral("norvaFpsLatencyIndicator"));
}

QQuickItem* TGameWindowController::findRemainingTournamentPlaytimeIndicator() const
{
    return findItem(QStringLiteral("norvaRemainingTournamentPlaytimeIndicator"));
}

QQuickItem* TGameWindowController::findTutorialOverlay() const
{
    return findItem(QStringLiteral("tutorialOverlay"));
}

void TGameWindowController::onClientOptionsChangedAfterShowGameWindows()
{
    using norva::config::EClientOption;
    setMainWindowRootProperty("backgroundImageSmooth",
                              m_pClientOptions->getIntOption(EClientOption::antialiasingMode) == 1);
    if (QQuickItem* pCooldownBar = findCooldownBar())
    {
        pCooldownBar->setVisible(m_pClientOptions->getBoolOption(EClientOption::cooldownBarEnabled));
    }
    updateDesiredMapWindowHeight();
}

void TGameWindowController::updateDesiredMapWindowHeight()
{
    if (QQuickItem* pUpperPane = findItem(QStringLiteral("gamewindowUpperPane")))
    {
        pUpperPane->setProperty("desiredMapWindowHeight", static_cast<int>(m_pClientOptions->getIntOption(
                                                              norva::config::EClientOption::mapWindowHeight)));
    }
}

void TGameWindowController::onOptionChanged(norva::config::EClientOption ClientOption)
{
    switch (ClientOption)
    {
    case norva::config::EClientOption::mapWindowHeight:
        updateDesiredMapWindowHeight();
        break;
    case norva::config::EClientOption::statusBarEnabled:
        onStatusBarVisibilityChanged();
        break;
    default:
        break;
    }
}

void TGameWindowController::setStatusBarController(QObject* pController)
{
    if (pController == m_pStatusBarController)
    {
        return;
    }
    m_pStatusBarController = pController;
    emit statusBarControllerChanged();
}

void TGameWindowController::onStatusBarVisibilityChanged()
{
    m_StatusBarVisible = m_pClientOptions->getBoolOption(norva::config::EClientOption::statusBarEnabled);
    emit statusBarVisibilityChanged();
}

void TGameWindowController::showStartScreen()
{
    updateHint();

    m_pLiveInformationUploader->requestUpdate();
    m_pLiveInformationUploader->getUpdateTimer().start(LiveInformationIntervalMilliseconds);
    m_pBoostedCreatureUploader->requestUpdate();

    if (!m_GameWindowState.isEmpty())
    {
        setMainWindowRootProperty("backgroundImageVisible", true);
        if (m_pEventFilterManager)
        {
            m_pEventFilterManager->setKeyboardShortcutsEnabled(false);
            m_pEventFilterManager->setKeyEventHandlingEnabled(false);
        }
        m_GameWindowState.clear();
        setWindowColor(StartScreenColor);
        emit gameWindowStateChanged();
    }

    pollCapsLock();
    if (!m_EventFilterInstalled && QCoreApplication::instance() != nullptr)
    {
        QCoreApplication::instance()->installEventFilter(this);
        m_EventFilterInstalled = true;
    }
    emit startScreenNowDisplayed();
}

void TGameWindowController::showGameScreen()
{
    m_pLiveInformationUploader->getUpdateTimer().stop();

    if (m_GameWindowState != InGameState)
    {
        setMainWindowRootProperty("backgroundImageVisible", false);
        if (m_pEventFilterManager)
        {
            m_pEventFilterManager->setKeyboardShortcutsEnabled(true);
            m_pEventFilterManager->setKeyEventHandlingEnabled(true);
        }
        m_GameWindowState = InGameState;
        setWindowColor(Qt::black);
        emit gameWindowStateChanged();
    }

    if (m_EventFilterInstalled && QCoreApplication::instance() != nullptr)
    {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    m_EventFilterInstalled = false;
    emit gameScreenNowDisplayed();
}

bool TGameWindowController::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::KeyRelease)
    {
        pollCapsLock();
    }
    return QObject::eventFilter(pWatched, pEvent);
}

void TGameWindowController::pollCapsLock()
{
    const bool Active = isCapsLockToggledOnAndNotHeld();
    if (Active != m_IsCapsLockActive)
    {
        m_IsCapsLockActive = Active;
        emit isCapsLockActiveChanged();
    }
}

void TGameWindowController::askToKeepRenderer(int RendererIndex)
{
    if (m_pKeepRendererDialog != nullptr)
    {
        m_pKeepRendererDialog->close();
        m_pKeepRendererDialog->deleteLater();
    }
    m_pKeepRendererDialog = new norva::contracts::TMessageDialogController(m_pQmlEngine, m_pGameWindowRoot, this);
    m_pKeepRendererDialog->showDialog(
        qtTrId("info"),
        qtTrId("keep_renderer_after_restart")
            .arg(norva::config::qtRendererText(static_cast<norva::config::EQtRenderer>(RendererIndex))),
        norva::contracts::createYesNoButtons());
    norva::contracts::TMessageDialogController* pDialog = m_pKeepRendererDialog;
    connect(pDialog, &norva::contracts::TMessageDialogController::buttonClicked, this,
            [this, pDialog, RendererIndex](norva::contracts::EMessageDialogButtonIdentifier Button)
            {
                if (Button == norva::contracts::EMessageDialogButtonIdentifier::Yes)
                {
                    m_pClientOptions->setRendererIndex(RendererIndex);
                    m_pClientOptions->setRendererChangeConfirmationRequired(false);
                    m_pClientOptions->save();
                }
                pDialog->close();
                pDialog->deleteLater();
                if (m_pKeepRendererDialog == pDialog)
                {
                    m_pKeepRendererDialog = nullptr;
                }
            });
}

QString TGameWindowController::getDragonLogoSource() const
{
    return m_TournamentIsHappening ? QStringLiteral("/images/skin/classic/client-dragon-logo-tournament.gif")
                                   : QStringLiteral("/images/skin/classic/client-dragon-logo-regular.png");
}

QString TGameWindowController::getInitialLoginEmail() const
{
    return m_pClientOptions->getStringOption(norva::config::EClientOption::loginEmailAddress);
}

bool TGameWindowController::getShowEmailAsPlainText() const
{
    return m_pClientOptions->getBoolOption(norva::config::EClientOption::showEMailAsPlainText);
}

void TGameWindowController::setShowEmailAsPlainText(bool Value)
{
    if (Value == getShowEmailAsPlainText())
    {
        return;
    }
    m_pClientOptions->setBoolOption(norva::config::EClientOption::showEMailAsPlainText, Value);
    emit showEmailChanged();
}

bool TGameWindowController::getRememberEmail() const
{
    return m_pClientOptions->getBoolOption(norva::config::EClientOption::rememberLoginEmail);
}

void TGameWindowController::setRememberEmail(bool Value)
{
    if (Value == getRememberEmail())
    {
        return;
    }
    m_pClientOptions->setBoolOption(norva::config::EClientOption::rememberLoginEmail, Value);
    if (!Value)
    {
        // The remembered address is forgotten with the wish to remember it.
        m_pClientOptions->setStringOption(norva::config::EClientOption::loginEmailAddress, QString());
        emit initialLoginEmailChanged();
    }
    emit rememberEmailChanged();
}

int TGameWindowController::getOnlinePlayerCount() const
{
    return m_pLiveInformationUploader->getPlayersOnline();
}

int TGameWindowController::getTwitchStreamCount() const
{
    return m_pLiveInformationUploader->getTwitchStreamCount();
}

int TGameWindowController::getTwitchViewerCount() const
{
    return m_pLiveInformationUploader->getTwitchViewerCount();
}

int TGameWindowController::getYouTubeStreamCount() const
{
    return m_pLiveInformationUploader->getYouTubeStreamCount();
}

int TGameWindowController::getYouTubeViewerCount() const
{
    return m_pLiveInformationUploader->getYouTubeViewerCount();
}

int TGameWindowController::getBoostedCreatureRace() const
{
    return m_pBoostedCreatureUploader->getRaceId();
}

QString TGameWindowController::getBoostedCreatureName() const
{
    const int Race = getBoostedCreatureRace();
    const auto& Monsters = norva::cyclopedia::getStaticMonsters();
    const auto Found =
        std::lower_bound(Monsters.begin(), Monsters.end(), Race,
                         [](const norva::cyclopedia::TStaticMonster& Monster, int Id) { return Monster.RaceId < Id; });
    if (Found == Monsters.end() || Found->RaceId != Race)
    {
        return QString();
    }
    return ::shared::capitalizeWords(Found->Name);
}

void TGameWindowController::setTournamentIsHappening(bool Happening)
{
    if (Happening == m_TournamentIsHappening)
    {
        return;
    }
    m_TournamentIsHappening = Happening;
    emit tournamentIsHappeningChanged();
}

void TGameWindowController::publishSimpleAction(int32_t Type)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(Type));
}

void TGameWindowController::loginPressed(QString EMailAddress, QString Password)
{
    emit loginRequested(EMailAddress, Password);
}

void TGameWindowController::optionsPressed()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
}

void TGameWindowController::manageAccountPressed()
{
    publishSimpleAction(norva::input::GameActionType::OpenAccessAccountUrl);
}

void TGameWindowController::quitPressed()
{
    emit gameExitRequested();
}

void TGameWindowController::manageClientsPressed()
{
    emit openLauncherRequested();
}

void TGameWindowController::forgotEMailAddressOrPasswordPressed()
{
    publishSimpleAction(norva::input::GameActionType::OpenLostAccountUrl);
}

void TGameWindowController::createNewAccountPressed()
{
    publishSimpleAction(norva::input::GameActionType::OpenCreateAccountUrl);
}

void TGameWindowController::orlwickLogoPressed()
{
    publishSimpleAction(norva::input::GameActionType::OpenOrlwickUrl);
}

void TGameWindowController::norvaLogoPressed()
{
    publishSimpleAction(m_TournamentIsHappening ? norva::input::GameActionType::OpenTournamentDetailsUrl
                                                : norva::input::GameActionType::OpenNorvaPageUrl);
}

void TGameWindowController::twitchLogoPressed()
{
    publishSimpleAction(norva::input::GameActionType::OpenTwitchNorvaUrl);
}

void TGameWindowController::youTubeLogoPressed()
{
    publishSimpleAction(norva::input::GameActionType::OpenYouTubeNorvaUrl);
}

void TGameWindowController::linkClicked(QString Url)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenUrl>(Url));
}

void TGameWindowController::linkHoverChanged(bool IsOverLink)
{
    if (const auto pCursor = TMouseCursorController::getSharedInstance())
    {
        pCursor->setPointingHand(IsOverLink);
        pCursor->updateCursor();
    }
}

void TGameWindowController::mapWindowHeightChanged(int NewHeight)
{
    m_pClientOptions->setIntOption(norva::config::EClientOption::mapWindowHeight, NewHeight);
}

void TGameWindowController::leftAndRightStatusActionBarWidthChanged(int NewWidth)
{
    emit newLeftAndRightStatusActionBarWidth(NewWidth);
}

void TGameWindowController::requestOpenCalendar()
{
    publishSimpleAction(norva::input::GameActionType::OpenCalendar);
}

void TGameWindowController::onGameWindowClosed()
{
    emit gameWindowClosed();
}

void TGameWindowController::onRequestBindFocusToChatInput()
{
    emit bindFocusToChatInput();
}

void TGameWindowController::onRequestReleaseFocusFromChatInput()
{
    emit releaseFocusFromChatInput();
}

void TGameWindowController::onAuthenticatedChanged(bool HasAuthenticated)
{
    m_IsAuthenticated = HasAuthenticated;
    emit authenticatedStateChanged();
}

int64_t TGameWindowController::nowInSeconds() const
{
    return m_pClockService->currentDateTime().toSecsSinceEpoch();
}

void TGameWindowController::updateHint()
{
    if (nowInSeconds() - m_LastHintDownloadTime >= HintCacheLifetimeSeconds)
    {
        m_pHintDownloadPool->download(m_HintsUrl);
        return;
    }
    selectRandomHintFromCache();
}

void TGameWindowController::onHintDownloadSuccess(QUrl Url, QByteArray Data)
{
    if (Url != m_HintsUrl)
    {
        return;
    }
    m_HintCache = ::shared::parseHints(Data);
    selectRandomHintFromCache();
    m_LastHintDownloadTime = static_cast<int32_t>(nowInSeconds());
}

void TGameWindowController::onHintDownloadFailed(QUrl Url, QNetworkReply::NetworkError, QString)
{
    if (Url != m_HintsUrl)
    {
        return;
    }
    setHintAreaRichText(QString());
    setHintAreaTitle(QString());
}

void TGameWindowController::selectRandomHintFromCache()
{
    const std::unique_ptr<::shared::THint> pHint =
        ::shared::selectRandomHint(m_HintCache, m_pClockService->currentDateTime().toUTC());
    if (!pHint)
    {
        return;
    }
    setHintAreaTitle(pHint->title);
    setHintAreaRichText(pHint->richText);
}

void TGameWindowController::setHintAreaTitle(const QString& Title)
{
    const QString Text = Title.isEmpty() ? qtTrId("hint_area_title") : Title;
    if (Text == m_HintAreaTitle)
    {
        return;
    }
    m_HintAreaTitle = Text;
    emit hintAreaTitleChanged();
}

void TGameWindowController::setHintAreaRichText(const QString& RichText)
{
    const QString Text = RichText.isEmpty() ? qtTrId("default_hint") : RichText;
    if (Text == m_HintAreaRichText)
    {
        return;
    }
    m_HintAreaRichText = Text;
    emit hintAreaRichTextChanged();
}

void TGameWindowController::setMainWindowRootProperty(const char* Name, bool Value)
{
    if (m_pMainWindowRootObject)
    {
        m_pMainWindowRootObject->setProperty(Name, Value);
    }
}

void TGameWindowController::setWindowColor(const QColor& Color)
{
    if (QQuickWindow* pWindow = getGameWindowQuickWindow())
    {
        pWindow->setColor(Color);
    }
}

} // namespace norva::gamewindow

#include "moc_gamewindowcontroller.cpp"
