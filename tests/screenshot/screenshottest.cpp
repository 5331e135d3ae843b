// Screenshots grabbed from a real window at its frame swap and written into a temporary
// installation's "screenshots" folder: the file names, the pictures and their text entries, the
// options that enable each event, the backlog, and the server's events.
#include "config/clientoptions.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontakeautomaticscreenshot.h"
#include "input/actions/gameactiontype.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "screenshot/screenshotmanager.h"
#include "screenshot/session/screenshotprotocolmessagehandler.h"
#include "shared/clockservice.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QQuickItem>
#include <QQuickView>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{

using norva::config::EClientOption;
using norva::screenshot::TScreenshotManager;

class TFixedClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return Time; }

    QDateTime Time{QDate(2024, 5, 1), QTime(13, 45, 2, 123)};
};

std::shared_ptr<norva::input::IGameAction> automatic(uint8_t EventType)
{
    return std::make_shared<norva::input::TGameActionTakeAutomaticScreenshot>(EventType);
}

std::shared_ptr<norva::input::IGameAction> manual()
{
    return std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::TakeManualScreenshot);
}

class Screenshots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::test::requireDisplay();
        m_View.setResizeMode(QQuickView::SizeRootObjectToView);
        m_View.setColor(Qt::black);
        m_View.setSource(QUrl(QStringLiteral("qrc:/test/ScreenshotScene.qml")));
        ASSERT_NE(m_View.rootObject(), nullptr);
        m_View.resize(200, 100);
        m_View.show();
        ASSERT_TRUE(norva::test::waitWithEvents([this] { return m_View.isExposed(); }));

        for (EClientOption Option :
             {EClientOption::screenshotsAutoScreenshotsEnabled, EClientOption::screenshotsLevelUpEnabled,
              EClientOption::screenshotsBossKillEnabled, EClientOption::screenshotsUseBacklog,
              EClientOption::screnshotsOnlyGameWindow})
        {
            m_pOptions->setBoolOption(Option, false);
        }
        m_pManager = std::make_unique<TScreenshotManager>(m_pOptions, m_pFiles, m_pClock, m_View.contentItem(),
                                                          m_View.rootObject());
        // The game client's frame-swapped step, let through only while the test waits for a grab:
        // a threaded render loop swaps frames whenever it likes, and the test decides when a
        // request is taken.
        QObject::connect(
            &m_View, &QQuickWindow::frameSwapped, m_pManager.get(),
            [this]
            {
                if (m_Grabbing)
                {
                    m_pManager->takeScreenshotIfEventIsWainting();
                }
            },
            Qt::DirectConnection);
        QObject::connect(m_pManager.get(), &TScreenshotManager::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction) { m_Messages.push_back(pAction); });
    }

    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone();
        m_pManager.reset();
    }

    // Runs frames until the manager has nothing pending, so the picture of the request is taken.
    void grabPending()
    {
        ASSERT_NE(m_pManager->getPendingEventType(), 0);
        m_Grabbing = true;
        m_View.update();
        const bool Taken = norva::test::waitWithEvents([this] { return m_pManager->getPendingEventType() == 0; });
        m_Grabbing = false;
        ASSERT_TRUE(Taken);
        ASSERT_TRUE(norva::test::waitWithEvents([this] { return m_pManager->getOutstandingScreenshotCount() == 0; }));
    }

    // Waits for the given number of chat messages, each one finished save.
    bool waitForMessages(std::size_t Count)
    {
        return norva::test::waitWithEvents([&] { return m_Messages.size() >= Count; });
    }

    QStringList files() const { return QDir(m_Installation.path("screenshots")).entryList(QDir::Files, QDir::Name); }

    QImage readPicture(const QString& Name) const { return QImage(m_Installation.path("screenshots/" + Name)); }

    QString messageText(std::size_t Index) const
    {
        const auto pMessage = std::dynamic_pointer_cast<norva::input::TGameActionAddTextMessage>(m_Messages.at(Index));
        return pMessage ? pMessage->getText() : QString();
    }

    void setSceneColor(const char* Color) { m_View.rootObject()->setProperty("color", QColor(Color)); }

    norva::test::TEnglishTexts m_English;
    norva::test::TTempInstallation m_Installation;
    QQuickView m_View;
    std::shared_ptr<norva::config::TClientOptions> m_pOptions = std::make_shared<norva::config::TClientOptions>();
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFiles =
        std::make_shared<norva::shared::TNorvaFileSystemHelper>(m_Installation.baseDirectory(),
                                                                std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<TFixedClock> m_pClock = std::make_shared<TFixedClock>();
    std::unique_ptr<TScreenshotManager> m_pManager;
    std::atomic<bool> m_Grabbing{false};
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Messages;
};

} // namespace

TEST_F(Screenshots, AHotkeyScreenshotIsSavedWithoutAutomaticScreenshotsAndCarriesItsText)
{
    m_pManager->handleGameAction(manual());
    grabPending();
    ASSERT_TRUE(waitForMessages(1));
    ASSERT_EQ(files(), QStringList{"2024-05-01_134502123_Hotkey.png"});

    const QString Path = m_Installation.path("screenshots/2024-05-01_134502123_Hotkey.png");
    QImageReader Reader(Path, "png");
    // The whole window: the red scene with the green map window at (10, 10).
    const QImage Picture = Reader.read();
    EXPECT_EQ(Picture.text("Software"), "Norva Client");
    EXPECT_TRUE(QDateTime::fromString(Picture.text("Creation Time"), "yyyy:MM:dd hh:mm:ss").isValid())
        << Picture.text("Creation Time").toStdString();
    ASSERT_EQ(Picture.size(), QSize(200, 100));
    EXPECT_EQ(QColor(Picture.pixel(150, 80)), QColor(Qt::red));
    EXPECT_EQ(QColor(Picture.pixel(20, 20)), QColor(Qt::green));

    // The console names the word and the folder.
    ASSERT_TRUE(m_English.isInstalled());
    EXPECT_EQ(messageText(0), QStringLiteral("Screenshot (Hotkey) saved in %1.")
                                  .arg(QDir::toNativeSeparators(m_Installation.path("screenshots"))));
    EXPECT_EQ(m_Messages.front()->getType(), norva::input::GameActionType::AddTextMessageToConsole);
}

TEST_F(Screenshots, OnlyTheMapWindowIsTakenWhenTheOptionSaysSo)
{
    m_pOptions->setBoolOption(EClientOption::screnshotsOnlyGameWindow, true);
    m_pManager->handleGameAction(manual());
    grabPending();
    ASSERT_TRUE(waitForMessages(1));
    ASSERT_EQ(files().size(), 1);
    const QImage Picture = readPicture(files().front());
    ASSERT_EQ(Picture.size(), QSize(50, 40));
    EXPECT_EQ(QColor(Picture.pixel(0, 0)), QColor(Qt::green));
    EXPECT_EQ(QColor(Picture.pixel(49, 39)), QColor(Qt::green));
}

TEST_F(Screenshots, EachAutomaticEventNeedsItsOwnOptionAndTheAutomaticOne)
{
    // A level gain with its option off: nothing is requested.
    m_pOptions->setBoolOption(EClientOption::screenshotsAutoScreenshotsEnabled, true);
    m_pManager->handleGameAction(automatic(7));
    EXPECT_EQ(m_pManager->getPendingEventType(), 0);
    EXPECT_FALSE(m_pManager->takeScreenshotIfEventIsWainting());

    // Its option on but automatic screenshots off: still nothing.
    m_pOptions->setBoolOption(EClientOption::screenshotsLevelUpEnabled, true);
    m_pOptions->setBoolOption(EClientOption::screenshotsAutoScreenshotsEnabled, false);
    EXPECT_FALSE(m_pManager->isScreenshotEventEnabled(7));
    // Values outside the table and the hotkey are always enabled.
    EXPECT_TRUE(m_pManager->isScreenshotEventEnabled(101));
    EXPECT_TRUE(m_pManager->isScreenshotEventEnabled(77));

    m_pOptions->setBoolOption(EClientOption::screenshotsAutoScreenshotsEnabled, true);
    m_pManager->handleGameAction(automatic(7));
    EXPECT_EQ(m_pManager->getPendingEventType(), 7);
    // A later request replaces one not grabbed yet, a backlog request never does.
    m_pManager->handleGameAction(automatic(100));
    EXPECT_EQ(m_pManager->getPendingEventType(), 7);
    m_pManager->handleGameAction(manual());
    EXPECT_EQ(m_pManager->getPendingEventType(), 101);
    m_pManager->handleGameAction(automatic(7));
    grabPending();
    ASSERT_TRUE(waitForMessages(1));
    EXPECT_EQ(files(), QStringList{"2024-05-01_134502123_LevelUp.png"});

    const struct
    {
        uint8_t Event;
        const char* Word;
    } Words[] = {{1, "Achievement"}, {4, "BossDefeated"}, {12, "SkillUp"},    {50, "HighestDamageDealt"},
                 {53, "LowHealth"},  {101, "Hotkey"},     {13, "Screenshot"}, {200, "Screenshot"}};
    for (const auto& Word : Words)
    {
        EXPECT_EQ(TScreenshotManager::getFileNameWord(Word.Event), Word.Word) << int(Word.Event);
    }
    EXPECT_EQ(TScreenshotManager::makeFileName(m_pClock->Time, "Knight Rider", "DeathPvP", 0),
              "2024-05-01_134502123_Knight Rider_DeathPvP.png");
    EXPECT_EQ(TScreenshotManager::makeFileName(m_pClock->Time, "", "Hotkey", 3), "2024-05-01_134502123_Hotkey_3.png");
}

TEST_F(Screenshots, ANameThatLooksLikeAPathStaysAFileNameInTheScreenshotsFolder)
{
    // The dated folder a "2024-05-01_.../" name would climb into exists.
    ASSERT_TRUE(QDir(m_Installation.path("screenshots/2024-05-01_134502123_")).mkpath("."));
    QImage Picture(4, 4, QImage::Format_RGB32);
    Picture.fill(Qt::blue);
    const struct
    {
        const char* PlayerName;
        const char* FileName;
    } Cases[] = {
        {"/Knight", "2024-05-01_134502123__Knight_Hotkey.png"},
        {"../../Knight", "2024-05-01_134502123_.._.._Knight_Hotkey.png"},
        {"a\\b:c", "2024-05-01_134502123_a_b_c_Hotkey.png"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.PlayerName);
        const QString Name = TScreenshotManager::makeFileName(m_pClock->Time, Case.PlayerName, "Hotkey", 0);
        EXPECT_EQ(Name, Case.FileName);
        m_pFiles->saveScreenshot(Name, Picture);
        EXPECT_EQ(readPicture(Case.FileName).size(), QSize(4, 4));
    }
    QStringList Everything;
    QDirIterator Iterator(m_Installation.path(""), QDir::Files, QDirIterator::Subdirectories);
    while (Iterator.hasNext())
    {
        const QString Path = Iterator.next();
        if (Path.endsWith(QLatin1String(".png")))
        {
            Everything << QDir(m_Installation.path("")).relativeFilePath(Path);
        }
    }
    Everything.sort();
    EXPECT_EQ(Everything, (QStringList{"screenshots/2024-05-01_134502123_.._.._Knight_Hotkey.png",
                                       "screenshots/2024-05-01_134502123__Knight_Hotkey.png",
                                       "screenshots/2024-05-01_134502123_a_b_c_Hotkey.png"}));

    // A name that still leaves the folder is refused by the writer.
    EXPECT_THROW(m_pFiles->saveScreenshot("../escaped.png", Picture), std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(m_Installation.path("escaped.png")));
}

TEST_F(Screenshots, WithTheBacklogAnEventSavesTheLastFiveFramesBeforeItsOwn)
{
    m_pOptions->setBoolOption(EClientOption::screenshotsAutoScreenshotsEnabled, true);
    m_pOptions->setBoolOption(EClientOption::screenshotsBossKillEnabled, true);
    // Switching the backlog on asks for a first frame at once.
    m_pOptions->setBoolOption(EClientOption::screenshotsUseBacklog, true);
    m_pManager->onScreenshotMangerOptionsChanged();
    EXPECT_EQ(m_pManager->getPendingEventType(), 100);
    grabPending();
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return m_pManager->getBacklogSize() == 1; }));
    // Six more timer ticks: the oldest is dropped beyond five.
    for (int Tick = 0; Tick < 6; ++Tick)
    {
        m_pManager->onBacklockUpdateTriggered();
        grabPending();
    }
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return m_pManager->getBacklogSize() == 5; }));
    EXPECT_TRUE(files().isEmpty());

    // A backlog request pending when the boss falls: the event replaces it.
    m_pManager->onBacklockUpdateTriggered();
    setSceneColor("blue");
    m_pManager->handleGameAction(automatic(4));
    EXPECT_EQ(m_pManager->getPendingEventType(), 4);
    grabPending();
    ASSERT_TRUE(waitForMessages(1));
    QStringList Expected;
    for (int Number = 1; Number <= 6; ++Number)
    {
        Expected << QStringLiteral("2024-05-01_134502123_BossDefeated_%1.png").arg(Number);
    }
    ASSERT_EQ(files(), Expected);
    EXPECT_EQ(QColor(readPicture(Expected[0]).pixel(150, 80)), QColor(Qt::red));
    EXPECT_EQ(QColor(readPicture(Expected[4]).pixel(150, 80)), QColor(Qt::red));
    EXPECT_EQ(QColor(readPicture(Expected[5]).pixel(150, 80)), QColor(Qt::blue));
    // The backlog stays for the next event; a session change empties it.
    EXPECT_EQ(m_pManager->getBacklogSize(), 5u);
    m_pManager->onBacklockUpdateTriggered();
    m_pManager->setGameSession(nullptr);
    EXPECT_EQ(m_pManager->getBacklogSize(), 0u);
    EXPECT_EQ(m_pManager->getPendingEventType(), 0);
    EXPECT_FALSE(m_pManager->isBacklogTimerActive());

    // Switching the backlog off drops the stored frames and a pending frame request.
    m_pManager->onBacklockUpdateTriggered();
    m_pOptions->setBoolOption(EClientOption::screenshotsUseBacklog, false);
    m_pManager->onScreenshotMangerOptionsChanged();
    EXPECT_EQ(m_pManager->getPendingEventType(), 0);
}

TEST_F(Screenshots, AFileThatCannotBeWrittenIsReportedInTheConsole)
{
    // A folder where the picture's file would go.
    ASSERT_TRUE(QDir().mkpath(m_Installation.path("screenshots/2024-05-01_134502123_Hotkey.png")));
    m_pManager->handleGameAction(manual());
    grabPending();
    ASSERT_TRUE(waitForMessages(1));
    EXPECT_TRUE(messageText(0).startsWith("Error while writing screenshot. I/O error on file"))
        << messageText(0).toStdString();
    EXPECT_TRUE(files().isEmpty());
}

TEST(ScreenshotProtocolMessageHandler, ServerEventsOneToTwelveBecomeRequestsAndOthersAreRefused)
{
    norva::screenshot::TScreenshotProtocolMessageHandler Handler;
    std::vector<int> Requested;
    QObject::connect(&Handler, &norva::screenshot::TScreenshotProtocolMessageHandler::publishGameAction,
                     [&](std::shared_ptr<norva::input::IGameAction> pAction)
                     {
                         const auto pAutomatic =
                             std::dynamic_pointer_cast<norva::input::TGameActionTakeAutomaticScreenshot>(pAction);
                         Requested.push_back(pAutomatic ? pAutomatic->getEventType() : -1);
                     });
    norva::protobuf::protocol::GameserverMessageScreenshotEvent Message;
    Message.set_event(norva::protobuf::protocol::SCREENSHOT_EVENT_LEVEL_UP);
    Handler.handleScreenshotEventMessage(Message);
    Message.set_event(static_cast<norva::protobuf::protocol::ScreenshotEventType>(12));
    Handler.handleScreenshotEventMessage(Message);
    EXPECT_EQ(Requested, (std::vector<int>{7, 12}));

    for (int Event : {13, 0})
    {
        Message.set_event(static_cast<norva::protobuf::protocol::ScreenshotEventType>(Event));
        try
        {
            Handler.handleScreenshotEventMessage(Message);
            ADD_FAILURE() << Event;
        }
        catch (const std::runtime_error& Error)
        {
            EXPECT_EQ(std::string(Error.what()),
                      "EScreenshotEventType " + std::to_string(Event) + " couldn't be converted");
        }
    }
    EXPECT_EQ(Requested.size(), 2u);
}
