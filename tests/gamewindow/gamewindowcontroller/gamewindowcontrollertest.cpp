// The game window controller on its real QML in a shown window: the start screen's form and
// keyboard, the e-mail options, the actions of its buttons, the hints and community figures from
// the test's web server, and the switch between the start and the game screen.
#include "capslocksetter.h"
#include "dialogtestwindow.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstorage.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "appearances/appearancestestsupport.h"
#include "config/clientoptions.h"
#include "config/renderer.h"
#include "contracts/dialogs/messagedialogbuttonidentifier.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "cyclopedia/staticdata.h"
#include "game/gameactionrouter.h"
#include "game/liveinformationrequestuploader.h"
#include "gamewindow/draganddropcontroller.h"
#include "gamewindow/fpslatencyindicatorcontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "input/actions/gameactionopenurl.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameaction.h"
#include "input/eventfiltermanager.h"
#include "news/eventinformation.h"
#include "qmlcomponents/appearanceinstancerenderer.h"
#include "renderer/worldmapcamera.h"
#include "shared/clockservice.h"
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/httpserver/httptestserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace norva::test
{
namespace
{

using norva::config::EClientOption;
using norva::gamewindow::TGameWindowController;

// A wall clock the test moves.
class TSettableClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC); }

    qint64 seconds = 1700000000;
};

// The schedule decides whether a tournament runs; the tests decide it here.
class TTournamentGameWindowController : public TGameWindowController
{
public:
    using TGameWindowController::setTournamentIsHappening;
    using TGameWindowController::TGameWindowController;
};

void processEventsFor(int Milliseconds)
{
    QElapsedTimer Timer;
    Timer.start();
    while (Timer.elapsed() < Milliseconds)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

QByteArray hintsDocument(const QString& Title)
{
    return QStringLiteral(
               R"([{"title": "%1", "richText": "Text of %1 with <a href=\"https://example.invalid/\">a link</a>"}])")
        .arg(Title)
        .toUtf8();
}

class GameWindowController : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Server.isListening());
        m_Server.setRoute("/hints", 200, hintsDocument("First"));
        m_Server.setRoute("/services", 200, R"({"playersonline": 123, "twitchstreams": 4, "twitchviewer": 50,
                                                 "gamingyoutubestreams": 6, "gamingyoutubeviewer": 70, "raceid": 5})");
    }

    void TearDown() override
    {
        m_pController.reset();
        TDialogTestWindow::settle();
    }

    TTournamentGameWindowController& makeController()
    {
        m_pController = std::make_unique<TTournamentGameWindowController>(
            std::make_shared<norva::game::TGameActionRouter>(), nullptr, m_Window.engine(), m_pOptions,
            m_Window.window(), m_pFilters, m_Server.url("/hints"), m_Server.url("/services"), m_pClock);
        m_pController->createGameWindowQml();
        QObject::connect(m_pController.get(), &TGameWindowController::publishGameAction,
                         [this](const std::shared_ptr<norva::input::IGameAction>& pAction)
                         { m_Published.push_back(pAction); });
        TDialogTestWindow::settle();
        return *m_pController;
    }

    QQuickItem* item(const QString& ObjectName) const
    {
        return findItem(m_pController->getGameWindowRoot(), ObjectName);
    }

    TDialogTestWindow m_Window;
    THttpTestServer m_Server;
    std::shared_ptr<norva::config::TClientOptions> m_pOptions = std::make_shared<norva::config::TClientOptions>();
    std::shared_ptr<norva::input::TEventFilterManager> m_pFilters =
        std::make_shared<norva::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    std::shared_ptr<TSettableClock> m_pClock = std::make_shared<TSettableClock>();
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
    std::unique_ptr<TTournamentGameWindowController> m_pController;
};

TEST_F(GameWindowController, TheLoginFormIsUsedWithTheKeyboardAlone)
{
    TGameWindowController& Controller = makeController();
    QSignalSpy Logins(&Controller, &TGameWindowController::loginRequested);
    QQuickItem* pEMail = item("emailField");
    QQuickItem* pPassword = item("passwordField");
    ASSERT_NE(pEMail, nullptr);
    ASSERT_NE(pPassword, nullptr);

    // Nothing remembered: the e-mail field takes the keyboard, Tab moves on, Return logs in.
    EXPECT_TRUE(pEMail->hasActiveFocus());
    pEMail->setProperty("text", "player@local");
    sendKey(pEMail, Qt::Key_Tab);
    EXPECT_TRUE(pPassword->hasActiveFocus());
    pPassword->setProperty("text", "secret");
    sendKey(pPassword, Qt::Key_Return);
    sendKey(pEMail, Qt::Key_Enter);
    ASSERT_EQ(Logins.count(), 2);
    for (const QList<QVariant>& Login : Logins)
    {
        EXPECT_EQ(Login.at(0).toString(), "player@local");
        EXPECT_EQ(Login.at(1).toString(), "secret");
    }
}

TEST_F(GameWindowController, ARememberedAddressIsFilledInAndThePasswordTakesTheKeyboard)
{
    m_pOptions->setBoolOption(EClientOption::rememberLoginEmail, true);
    m_pOptions->setStringOption(EClientOption::loginEmailAddress, "kept@local");
    makeController();
    EXPECT_EQ(item("emailField")->property("text").toString(), "kept@local");
    EXPECT_TRUE(item("passwordField")->hasActiveFocus());
    EXPECT_TRUE(item("rememberEmailCheckBox")->property("checked").toBool());
}

TEST_F(GameWindowController, EMailOptionsAreStoredOnceAndForgettingTheAddressClearsIt)
{
    m_pOptions->setBoolOption(EClientOption::rememberLoginEmail, true);
    m_pOptions->setBoolOption(EClientOption::showEMailAsPlainText, false);
    m_pOptions->setStringOption(EClientOption::loginEmailAddress, "kept@local");
    TGameWindowController& Controller = makeController();
    QSignalSpy Remember(&Controller, &TGameWindowController::rememberEmailChanged);
    QSignalSpy Show(&Controller, &TGameWindowController::showEmailChanged);
    QSignalSpy Initial(&Controller, &TGameWindowController::initialLoginEmailChanged);
    QQuickItem* pEMail = item("emailField");
    EXPECT_NE(pEMail->property("echoMode").toInt(), 0) << "the address is hidden";

    // The value the options already hold changes nothing.
    Controller.setProperty("rememberEmail", true);
    Controller.setProperty("showEmailAsPlainText", false);
    EXPECT_EQ(Remember.count() + Show.count() + Initial.count(), 0);

    Controller.setProperty("showEmailAsPlainText", true);
    Controller.setProperty("showEmailAsPlainText", true);
    EXPECT_EQ(Show.count(), 1);
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::showEMailAsPlainText));
    EXPECT_EQ(pEMail->property("echoMode").toInt(), 0) << "the address is shown";

    Controller.setProperty("rememberEmail", false);
    Controller.setProperty("rememberEmail", false);
    EXPECT_EQ(Remember.count(), 1);
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::rememberLoginEmail));
    EXPECT_EQ(m_pOptions->getStringOption(EClientOption::loginEmailAddress), "");
    EXPECT_EQ(Initial.count(), 1);
    EXPECT_EQ(pEMail->property("text").toString(), "");
    EXPECT_FALSE(item("rememberEmailCheckBox")->property("checked").toBool());
}

TEST_F(GameWindowController, ButtonsPublishTheirActionsAndSignals)
{
    TTournamentGameWindowController& Controller = makeController();
    const std::pair<const char*, int32_t> Cases[] = {
        {"optionsPressed", norva::input::GameActionType::OpenOptionsMenuDialog},
        {"manageAccountPressed", 175},
        {"forgotEMailAddressOrPasswordPressed", 180},
        {"createNewAccountPressed", 174},
        {"orlwickLogoPressed", 176},
        {"norvaLogoPressed", 173},
        {"twitchLogoPressed", 182},
        {"youTubeLogoPressed", 183},
        {"requestOpenCalendar", 83},
    };
    for (const auto& [Method, Type] : Cases)
    {
        m_Published.clear();
        ASSERT_TRUE(QMetaObject::invokeMethod(&Controller, Method)) << Method;
        ASSERT_EQ(m_Published.size(), 1u) << Method;
        EXPECT_EQ(m_Published[0]->getType(), Type) << Method;
    }

    // During a tournament the game's logo leads to the tournament.
    QSignalSpy Tournament(&Controller, &TGameWindowController::tournamentIsHappeningChanged);
    const QString RegularLogo = Controller.getDragonLogoSource();
    Controller.setTournamentIsHappening(true);
    EXPECT_EQ(Tournament.count(), 1);
    EXPECT_NE(Controller.getDragonLogoSource(), RegularLogo);
    m_Published.clear();
    Controller.norvaLogoPressed();
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published[0]->getType(), 185);

    m_Published.clear();
    Controller.linkClicked("https://example.invalid/page");
    ASSERT_EQ(m_Published.size(), 1u);
    const auto* pOpenUrl = dynamic_cast<const norva::input::TGameActionOpenUrl*>(m_Published[0].get());
    ASSERT_NE(pOpenUrl, nullptr);
    EXPECT_EQ(pOpenUrl->getUrl(), "https://example.invalid/page");

    QSignalSpy Quit(&Controller, &TGameWindowController::gameExitRequested);
    QSignalSpy Launcher(&Controller, &TGameWindowController::openLauncherRequested);
    QSignalSpy Width(&Controller, &TGameWindowController::newLeftAndRightStatusActionBarWidth);
    Controller.quitPressed();
    Controller.manageClientsPressed();
    Controller.leftAndRightStatusActionBarWidthChanged(42);
    EXPECT_EQ(Quit.count(), 1);
    EXPECT_EQ(Launcher.count(), 1);
    ASSERT_EQ(Width.count(), 1);
    EXPECT_EQ(Width.at(0).at(0).toInt(), 42);

    // The map window's height is an option, which the game screen's upper pane follows.
    Controller.mapWindowHeightChanged(401);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::mapWindowHeight), 401);
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] { return item("gamewindowUpperPane")->property("desiredMapWindowHeight") == 401; }));
}

TEST_F(GameWindowController, HintsAreDownloadedAgainAfterAnHourAndTakenFromTheCacheBefore)
{
    TGameWindowController& Controller = makeController();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Controller.getHintAreaTitle() == "First"; }));
    EXPECT_TRUE(Controller.getHintAreaRichText().contains("Text of First"));
    EXPECT_EQ(item("hintAreaTitle")->property("text").toString(), "First");
    EXPECT_EQ(m_Server.requestCount("/hints"), 1);
    const qint64 Downloaded = m_pClock->seconds;

    m_Server.setRoute("/hints", 200, hintsDocument("Second"));
    m_pClock->seconds = Downloaded + 3599;
    Controller.showStartScreen();
    processEventsFor(300);
    EXPECT_EQ(m_Server.requestCount("/hints"), 1);
    EXPECT_EQ(Controller.getHintAreaTitle(), "First");

    m_pClock->seconds = Downloaded + 3600;
    Controller.showStartScreen();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Controller.getHintAreaTitle() == "Second"; }));
    EXPECT_EQ(m_Server.requestCount("/hints"), 2);
}

TEST_F(GameWindowController, AFailedHintDownloadLeavesTheDefaultTexts)
{
    m_Server.setRoute("/hints", 500, "broken");
    TGameWindowController& Controller = makeController();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Controller.getHintAreaTitle().isEmpty(); }));
    EXPECT_EQ(Controller.getHintAreaTitle(), qtTrId("hint_area_title"));
    EXPECT_EQ(Controller.getHintAreaRichText(), qtTrId("default_hint"));
    EXPECT_EQ(m_Server.requestCount("/hints"), 1);
}

TEST_F(GameWindowController, CommunityFiguresAndTheBoostedCreatureComeFromTheClientWebService)
{
    norva::cyclopedia::TStaticContentInformation Tables;
    norva::cyclopedia::TStaticMonster Monster;
    Monster.RaceId = 5;
    Monster.Name = "fire snake";
    Monster.LookType = 128;
    Tables.Monsters.push_back(Monster);
    norva::cyclopedia::storeStaticContentInformation(Tables);
    // The program's appearances, as far as the boosted creature's picture needs them: the race's
    // outfit.
    namespace pb = norva::protobuf::appearances;
    pb::Appearances Types;
    pb::Appearance* pOutfit = Types.mutable_outfit()->Add();
    pOutfit->set_id(128);
    pb::FrameGroup* pGroup = pOutfit->add_frame_group();
    pGroup->set_fixed_frame_group(pb::FIXED_FRAME_GROUP_OUTFIT_IDLE);
    *pGroup->mutable_sprite_info() = norva::test::makeSpriteInfo({1, 2, 3, 4}, 4);
    norva::test::addAppearance(Types.mutable_effect(), 13, {1000});
    norva::appearances::TAppearanceInstanceGenericStoragesManager Storages(
        std::make_shared<norva::appearances::TAppearanceInstanceFactory>(norva::test::makeAppearancesManager(Types)));
    m_Window.engine()->rootContext()->setContextProperty(
        QLatin1String(norva::appearances::TAppearanceInstanceGenericStoragesManager::ContextPropertyName), &Storages);

    TGameWindowController& Controller = makeController();
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return Controller.getOnlinePlayerCount() == 123 && Controller.getBoostedCreatureRace() == 5; }));
    EXPECT_EQ(Controller.getTwitchStreamCount(), 4);
    EXPECT_EQ(Controller.getTwitchViewerCount(), 50);
    EXPECT_EQ(Controller.getYouTubeStreamCount(), 6);
    EXPECT_EQ(Controller.getYouTubeViewerCount(), 70);
    EXPECT_EQ(Controller.getBoostedCreatureName(), "Fire Snake");
    EXPECT_TRUE(item("onlinePlayersText")->property("text").toString().contains("123"));
    EXPECT_TRUE(item("boostedCreatureText")->property("text").toString().contains("Fire Snake"));
    // Beside its name the start screen draws the race's look.
    TDialogTestWindow::settle();
    const auto* pPicture =
        qobject_cast<norva::qmlcomponents::TAppearanceInstanceRenderer*>(item("boostedCreaturePicture"));
    ASSERT_NE(pPicture, nullptr);
    EXPECT_TRUE(pPicture->isVisible());
    ASSERT_NE(pPicture->getStorage(), nullptr);
    std::vector<int> Drawn;
    for (const auto& [Key, pInstance] : pPicture->getStorage()->getInstances())
    {
        Drawn.push_back(int(pInstance->getAppearanceType().getId()));
    }
    EXPECT_EQ(Drawn, std::vector<int>{128});
    // The look stands in the middle of the picture's box, centred for the size the layout gave it.
    m_Window.window()->grabWindow();
    const QRect Look = pPicture->getCompleteBoundingRect();
    ASSERT_FALSE(Look.isNull());
    ASSERT_NE(pPicture->getCamera(), nullptr);
    const double Scale = pPicture->getCamera()->getScaleFactor();
    const double Left = (Look.left() - pPicture->getCamera()->getPosition().getX()) * Scale;
    const double Top = (Look.top() - pPicture->getCamera()->getPosition().getY()) * Scale;
    EXPECT_EQ(pPicture->width(), 32.0);
    EXPECT_NEAR(Left, (pPicture->width() - Look.width() * Scale) / 2, 1.0);
    EXPECT_NEAR(Top, (pPicture->height() - Look.height() * Scale) / 2, 1.0);
    m_pController.reset();
    TDialogTestWindow::settle();
    m_Window.engine()->rootContext()->setContextProperty(
        QLatin1String(norva::appearances::TAppearanceInstanceGenericStoragesManager::ContextPropertyName), nullptr);
    norva::cyclopedia::storeStaticContentInformation({});
}

// The start screen lists today's and the coming events in their colours, with their titles as
// text, tells them in tooltips and announces an event that began today.
TEST_F(GameWindowController, TheStartScreenShowsTheEventScheduleInTheEventsColours)
{
    QTranslator English;
    ASSERT_TRUE(English.load(QStringLiteral(NORVA_INSTALL_BIN_DIR "/client.en")));
    QCoreApplication::installTranslator(&English);
    // Noon in server time on the 15th, past the day's server save.
    m_pClock->seconds = QDateTime(QDate(2026, 1, 15), QTime(11, 0), Qt::UTC).toSecsSinceEpoch();
    TGameWindowController& Controller = makeController();
    const char* const Names[] = {"currentEventsText", "upcomingEventsText", "newEventTodayText"};
    for (const char* Name : Names)
    {
        ASSERT_NE(item(Name), nullptr) << Name;
        EXPECT_FALSE(item(Name)->isVisible()) << Name << " without a schedule";
    }

    const auto event = [](const QString& Name, int StartDay, int EndDay, QColor Colour, bool Seasonal = false)
    {
        norva::news::TEventInformation Event;
        Event.name = Name;
        Event.description = Name + " text";
        Event.startDate = QDate(2026, 1, StartDay);
        Event.endDate = QDate(2026, 1, EndDay);
        Event.colorLight = Colour;
        Event.colorDark = Colour.darker();
        Event.isSeasonal = Seasonal;
        return Event;
    };
    Controller.onEventScheduleUpdated({event("Sea <b>Fest</b> & more", 15, 17, QColor("#ffff00")),
                                       event("Harvest", 18, 20, QColor("#00ff00")),
                                       event("Winter", 1, 31, QColor("#0000ff"), true)});
    TDialogTestWindow::settle();
    EXPECT_EQ(item("currentEventsText")->property("text").toString(),
              "Events today: <font color=\"#ffff00\">Sea &lt;b&gt;Fest&lt;/b&gt; &amp; more</font>");
    EXPECT_EQ(item("upcomingEventsText")->property("text").toString(),
              "Events to come: <font color=\"#00ff00\">Harvest</font>");
    EXPECT_EQ(
        item("currentEventsText")->property("tooltipText").toString(),
        "<u>Sea &lt;b&gt;Fest&lt;/b&gt; &amp; more:</u><br>\nSea &lt;b&gt;Fest&lt;/b&gt; &amp; more text<br><br>\n"
        "<u>Winter:</u><br>\nWinter text");
    EXPECT_EQ(item("upcomingEventsText")->property("tooltipText").toString(), "<u>Harvest:</u><br>\nHarvest text");
    for (const char* Name : Names)
    {
        EXPECT_TRUE(item(Name)->isVisible()) << Name;
    }
    EXPECT_EQ(item("newEventTodayText")->property("text").toString(), "A new event began today!");

    // Only a seasonal event today: its line stays for the tooltip, without a listed event.
    Controller.onEventScheduleUpdated({event("Winter", 1, 31, QColor("#0000ff"), true)});
    TDialogTestWindow::settle();
    EXPECT_FALSE(item("currentEventsText")->property("text").toString().contains("<font"));
    EXPECT_TRUE(item("currentEventsText")->isVisible());
    EXPECT_FALSE(item("upcomingEventsText")->isVisible());
    EXPECT_FALSE(item("newEventTodayText")->isVisible());
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
    m_pController.reset();
    QCoreApplication::removeTranslator(&English);
}

TEST_F(GameWindowController, StartAndGameScreenSwitchTheWindowTheFiltersAndTheRequests)
{
    TGameWindowController& Controller = makeController();
    QSignalSpy State(&Controller, &TGameWindowController::gameWindowStateChanged);
    QSignalSpy GameShown(&Controller, &TGameWindowController::gameScreenNowDisplayed);
    QSignalSpy StartShown(&Controller, &TGameWindowController::startScreenNowDisplayed);
    QQuickItem* pStart = item("startScreen");
    QQuickItem* pGame = item("gameScreen");
    EXPECT_EQ(Controller.getGameWindowState(), "");
    EXPECT_TRUE(pStart->isVisible());
    EXPECT_FALSE(pGame->isVisible());
    EXPECT_TRUE(m_pFilters->isGameWindowActive());
    EXPECT_TRUE(Controller.getLiveInformationUploader()->getUpdateTimer().isActive());

    Controller.showGameScreen();
    Controller.showGameScreen();
    EXPECT_EQ(Controller.getGameWindowState(), "INGAME");
    EXPECT_EQ(State.count(), 1);
    EXPECT_EQ(GameShown.count(), 2);
    EXPECT_FALSE(pStart->isVisible());
    EXPECT_TRUE(pGame->isVisible());
    EXPECT_EQ(m_Window.window()->color(), QColor(Qt::black));
    EXPECT_FALSE(m_Window.window()->property("backgroundImageVisible").toBool());
    EXPECT_TRUE(m_pFilters->isKeyboardShortcutsEnabled());
    EXPECT_TRUE(m_pFilters->isKeyEventHandlingEnabled());
    EXPECT_FALSE(Controller.getLiveInformationUploader()->getUpdateTimer().isActive());

    Controller.showStartScreen();
    EXPECT_EQ(Controller.getGameWindowState(), "");
    EXPECT_EQ(State.count(), 2);
    EXPECT_EQ(StartShown.count(), 1);
    EXPECT_TRUE(pStart->isVisible());
    EXPECT_EQ(m_Window.window()->color(), QColor("#041020"));
    EXPECT_TRUE(m_Window.window()->property("backgroundImageVisible").toBool());
    EXPECT_FALSE(m_pFilters->isKeyboardShortcutsEnabled());
    EXPECT_FALSE(m_pFilters->isKeyEventHandlingEnabled());
    EXPECT_TRUE(Controller.getLiveInformationUploader()->getUpdateTimer().isActive());
    EXPECT_TRUE(item("emailField")->hasActiveFocus());
}

TEST_F(GameWindowController, TheNamedItemsAreFoundAndFollowTheOptions)
{
    m_pOptions->setIntOption(EClientOption::mapWindowHeight, 300);
    m_pOptions->setBoolOption(EClientOption::cooldownBarEnabled, false);
    TGameWindowController& Controller = makeController();
    for (const char* Name : {"dialogPlaceholder",
                             "mainFrame",
                             "mapWindowPane",
                             "gamewindowUpperPane",
                             "chat",
                             "bottomActionBars",
                             "leftActionBars",
                             "rightActionBars",
                             "cooldownBar",
                             "leftSidebarManager",
                             "leftSidebarPlaceholder",
                             "rightSidebarManager",
                             "rightSidebarPlaceholder",
                             "norvaFpsLatencyIndicator",
                             "norvaRemainingTournamentPlaytimeIndicator",
                             "tutorialOverlay",
                             "dragApperanceInstanceIcon",
                             "mapWindow",
                             "worldmap",
                             "lightmap",
                             "numericalEffectOverlay",
                             "speechBubbleOvelay",
                             "worldmapCreatureHUDOverlay",
                             "tutorialMarkerOverlay"})
    {
        EXPECT_NE(Controller.findItem(Name), nullptr) << Name;
    }
    EXPECT_EQ(Controller.findMapWindowPane(), item("mapWindowPane"));
    EXPECT_EQ(Controller.findCooldownBar(), item("cooldownBar"));
    EXPECT_EQ(Controller.findFpsLatencyIndicator(), item("norvaFpsLatencyIndicator"));
    EXPECT_EQ(Controller.findRemainingTournamentPlaytimeIndicator(), item("norvaRemainingTournamentPlaytimeIndicator"));
    EXPECT_EQ(Controller.findTutorialOverlay(), item("tutorialOverlay"));
    EXPECT_EQ(Controller.findItem("noSuchItem"), nullptr);
    // Drag sources and drop areas of the window find its drag-and-drop controller; the icon of
    // the dragged object stays hidden until a drag starts.
    ASSERT_NE(Controller.getDragAndDropController(), nullptr);
    EXPECT_EQ(norva::gamewindow::TDragAndDropController::fromQmlContext(qmlContext(item("mapWindowPane"))),
              Controller.getDragAndDropController());
    EXPECT_FALSE(item("dragApperanceInstanceIcon")->isVisible());
    // The render driver, the world map and the light map are the program's own items.
    ASSERT_NE(Controller.getRenderDriver(), nullptr);
    EXPECT_EQ(Controller.getRenderDriver(), item("renderDriver"));
    EXPECT_STREQ(Controller.getRenderDriver()->metaObject()->className(), "norva::qmlcomponents::TRenderDriver");
    EXPECT_STREQ(item("worldmap")->metaObject()->className(), "norva::worldmap::TWorldMapQuickItem");
    EXPECT_STREQ(item("lightmap")->metaObject()->className(), "norva::worldmap::TLightmapPaintedItem");
    EXPECT_EQ(item("lightmap")->parentItem(), item("worldmap"));

    // Dialogs lie above both screens.
    QQuickItem* pPlaceholder = item("dialogPlaceholder");
    for (const char* Screen : {"startScreen", "gameScreen"})
    {
        EXPECT_GT(pPlaceholder->z(), item(Screen)->z()) << Screen;
    }

    EXPECT_EQ(item("gamewindowUpperPane")->property("desiredMapWindowHeight").toInt(), 300);
    Controller.showGameScreen();
    EXPECT_FALSE(item("cooldownBar")->isVisible());
    m_pOptions->setBoolOption(EClientOption::cooldownBarEnabled, true);
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return item("cooldownBar")->isVisible(); }));
}

// Leaves Caps Lock unlocked whatever the test did.
struct TCapsLockReset
{
    ~TCapsLockReset() { setCapsLockLocked(false); }
};

TEST_F(GameWindowController, CapsLockIsReadOnKeyReleasesWhileTheStartScreenShows)
{
    TCapsLockReset Reset;
    ASSERT_TRUE(setCapsLockLocked(false));
    TGameWindowController& Controller = makeController();
    QSignalSpy Changed(&Controller, &TGameWindowController::isCapsLockActiveChanged);
    EXPECT_FALSE(Controller.isCapsLockActive());
    EXPECT_FALSE(item("capsLockWarning")->isVisible());

    const auto releaseKey = [this]
    {
        QKeyEvent Release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
        QCoreApplication::sendEvent(m_Window.window(), &Release);
    };
    ASSERT_TRUE(setCapsLockLocked(true));
    releaseKey();
    EXPECT_TRUE(Controller.isCapsLockActive());
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(item("capsLockWarning")->isVisible());
    releaseKey();
    EXPECT_EQ(Changed.count(), 1) << "an unchanged state emits nothing";

    // On the game screen nobody listens; the start screen reads the state again at once.
    Controller.showGameScreen();
    ASSERT_TRUE(setCapsLockLocked(false));
    releaseKey();
    EXPECT_TRUE(Controller.isCapsLockActive());
    Controller.showStartScreen();
    EXPECT_FALSE(Controller.isCapsLockActive());
    EXPECT_EQ(Changed.count(), 2);
}

TEST_F(GameWindowController, KeepingTheRendererIsStoredOnlyOnYes)
{
    const std::pair<norva::contracts::EMessageDialogButtonIdentifier, int> Cases[] = {
        {norva::contracts::EMessageDialogButtonIdentifier::Yes, 4},
        {norva::contracts::EMessageDialogButtonIdentifier::No, 0},
    };
    // The question names the renderer through the English texts.
    QTranslator English;
    ASSERT_TRUE(English.load(QStringLiteral(NORVA_INSTALL_BIN_DIR "/client.en")));
    QCoreApplication::installTranslator(&English);
    TGameWindowController& Controller = makeController();
    for (const auto& [Button, StoredRenderer] : Cases)
    {
        m_pOptions->setRendererIndex(0);
        m_pOptions->setRendererChangeConfirmationRequired(true);
        Controller.askToKeepRenderer(4);
        TDialogTestWindow::settle();
        auto* pDialog = Controller.getKeepRendererDialog();
        ASSERT_NE(pDialog, nullptr);
        ASSERT_NE(pDialog->getDialogItem(), nullptr);
        EXPECT_EQ(pDialog->getDialogItem()->property("caption").toString(), qtTrId("info"));
        EXPECT_TRUE(pDialog->getDialogItem()->property("message").toString().contains(
            norva::config::qtRendererText(norva::config::EQtRenderer::AngleV1)));

        pDialog->onDialogButtonClicked(static_cast<int>(Button));
        TDialogTestWindow::settle();
        EXPECT_EQ(Controller.getKeepRendererDialog(), nullptr);
        EXPECT_EQ(m_pOptions->getRendererIndex(), StoredRenderer);
        EXPECT_EQ(m_pOptions->isRendererChangeConfirmationRequired(), StoredRenderer == 0);
    }
    m_pController.reset();
    QCoreApplication::removeTranslator(&English);
}

TEST_F(GameWindowController, TheFrameRateAndLatencyOverlayShowsItsControllersValues)
{
    QTranslator English;
    ASSERT_TRUE(English.load(QStringLiteral(NORVA_INSTALL_BIN_DIR "/client.en")));
    QCoreApplication::installTranslator(&English);
    TGameWindowController& Controller = makeController();
    Controller.showGameScreen();
    TDialogTestWindow::settle();
    QQuickItem* pIndicator = Controller.findFpsLatencyIndicator();
    ASSERT_NE(pIndicator, nullptr);
    m_pOptions->setBoolOption(EClientOption::connectionStabilityOptimizationEnabled, false);
    auto pIndicatorController = std::make_shared<norva::gamewindow::TFPSLatencyIndicatorController>(m_pOptions);
    pIndicatorController->setWidgetQuickItem(pIndicator);
    EXPECT_FALSE(pIndicator->isVisible());

    pIndicatorController->handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::ToggleFpsLagIndicator));
    pIndicatorController->updateIndicator(59.996, 4321, 620, true);
    TDialogTestWindow::settle();
    EXPECT_TRUE(pIndicator->isVisible());
    EXPECT_EQ(item("fpsText")->property("text").toString(), "FPS: 60.00 (4321 frames)");
    EXPECT_EQ(item("latencyText")->property("text").toString(), "Ping: 620 ms");
    EXPECT_EQ(item("latencyText")->property("color").value<QColor>(), QColor("#ff4444"));
    EXPECT_FALSE(item("connectionStabilityText")->isVisible());

    m_pOptions->setBoolOption(EClientOption::connectionStabilityOptimizationEnabled, true);
    pIndicatorController->updateIndicator(30, 4400, 0, false);
    // The optimised connection is said in words on a line of its own.
    EXPECT_EQ(item("latencyText")->property("text").toString(), "Ping: 0 ms");
    EXPECT_TRUE(item("connectionStabilityText")->isVisible());
    EXPECT_EQ(item("connectionStabilityText")->property("text").toString(), "Connection stability optimised");
    EXPECT_EQ(item("latencyText")->property("color").value<QColor>(), QColor("#bbbbbb"));

    // Detached, the overlay hides and shows nothing, without a warning.
    pIndicatorController->setWidgetQuickItem(nullptr);
    TDialogTestWindow::settle();
    EXPECT_FALSE(pIndicator->isVisible());
    EXPECT_EQ(item("fpsText")->property("text").toString(), "");
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
    m_pController.reset();
    QCoreApplication::removeTranslator(&English);
}

} // namespace
} // namespace norva::test
