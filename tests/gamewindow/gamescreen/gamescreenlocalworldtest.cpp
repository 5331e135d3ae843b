// The real game client in its shown main window, logged into the local world over loopback: a
// step into a wall brings the server's refusal onto the game screen's status line for five
// seconds of the session's clock, the arrows walk with the chat on without touching the chat
// line, and a right click on another character's chat line opens the rule violation report of its
// name, whose report the server reads off the wire. A killed monster leaves its field, and the
// loot's text shows over the map. The texts over the map end with their session, and a
// character's second session in one client shows the party it forms.
#include "../../client/gameclient/gameclienttestsupport.h"
#include "dialogtestwindow.h"
#include "support/clientprocess.h"
#include "support/englishtexts.h"

#include "chat/chatmodemanager.h"
#include "chat/text/textstorage.h"
#include "client/registration/qmltyperegistration.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "creatures/gameactions/lists/battlelistgameactionprovider.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "gamewindow/analysers/partyhuntwidgetcontroller.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/reportviolationcontroller.h"
#include "gamewindow/sessiondialogs/sessiondialogs.h"
#include "input/actions/gameactionquitgame.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactiontype.h"
#include "input/keyboardstatusstorage.h"
#include "news/ui/newsdialogcontroller.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "support/buildpaths.h"
#include "support/display.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldparty.h"
#include "support/gameserver/localworld/localworldreports.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"
#include "support/localworldlink/localworldlink.h"
#include "support/localworldsignin/localworldsignin.h"
#include "support/qmlwarnings.h"
#include "teamfinder/ui/teamassemblepagecontroller.h"
#include "worldmap/hudrender/creaturehudrenderprovider.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/overlays/speechbubblecontroller.h"
#include "worldmap/overlays/speechbubbleovelayquickitem.h"

#include <QAbstractItemModel>
#include <QQmlContext>
#include <QQuickWindow>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{

using norva::test::findItem;
using norva::test::findItems;
using norva::test::TLocalWorldSignIn;

constexpr int64_t GameScreenFrameNanoseconds = 16'000'000;

class GameScreenInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::test::requireDisplay();
        // The QML types the program registers before its first QML file loads, by its own function.
        norva::client::registerQmlTypes();
        QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));

        // A wall right north of where the character starts.
        localWorld.world.map.walls.push_back({localWorld.world.map.start.x, localWorld.world.map.start.y - 1, 7});
        describeWorld(localWorld.world);
        ASSERT_NO_THROW(localWorld.startServer(QHostAddress::LocalHost));
        localWorld.prepareInstallation(parts.installation);
        QObject::connect(localWorld.server.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldOutput << Line; });

        ASSERT_TRUE(TLocalWorldSignIn::showMainWindow(window, parts.placeholder));
        client = parts.makeClient<norva::test::TSteppedClockClient<>>();
        ASSERT_TRUE(TLocalWorldSignIn::startWithGameWindow(*client));
        const auto pNews = client->findService<norva::news::TNewsDialogController>();
        ASSERT_NE(pNews, nullptr);
        newsStatus = std::make_unique<QSignalSpy>(pNews.get(), &norva::news::TNewsDialogController::publishGameAction);
        // The program's frames, each 16 ms of the client's clock later.
        QObject::connect(&frames, &QTimer::timeout,
                         [this]
                         {
                             if (clockRuns)
                             {
                                 client->pClock->nanoseconds += GameScreenFrameNanoseconds;
                             }
                             frame();
                         });
        frames.start(16);
        ASSERT_NE(localWorld.signIn(*client, QStringLiteral("127.0.0.1")), nullptr);
        ASSERT_TRUE(localWorld.waitForWorldEntries(1));
        const auto pController = client->getGameWindowController();
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return pController->getGameWindowState() == "INGAME"; }, 15000));
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&] { return client->getCurrentGameSession()->getPlayerCreature().lock() != nullptr; }, 30000));
    }

    // What a test's world has besides the wall.
    virtual void describeWorld(norva::test::TLocalWorldDescription&) {}

    void TearDown() override
    {
        frames.stop();
        QThreadPool::globalInstance()->waitForDone();
        client.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Every name the program's QML reads is known to the engine, as in the program.
        EXPECT_EQ(qmlWarnings.referenceErrors().join('\n').toStdString(), "");
    }

    void frame()
    {
        client->onBeforeRenderFrameMainThread();
        client->onRenderThreadFrameSwapped();
    }

    // A screen message's text item on the map (slot 0 the status line, 1 the centre text), once
    // the map window made it.
    norva::worldmap::TSpeechBubbleController* screenMessage(int Slot) const
    {
        auto* pOverlay = qobject_cast<norva::worldmap::TSpeechBubbleOvelayQuickItem*>(
            findItem(window.contentItem(), "speechBubbleOvelay"));
        return pOverlay ? pOverlay->getScreenMessageController(Slot) : nullptr;
    }

    norva::worldmap::TSpeechBubbleController* statusLine() const { return screenMessage(0); }

    // Once the news query's message of the world entry has passed, the status line is free.
    void waitForAFreeStatusLine()
    {
        ASSERT_TRUE(norva::test::waitWithEvents([this] { return statusLine() != nullptr; }, 10000));
        // The test installation names no news service, so the news query of the world entry fails
        // and its message takes the status line.
        ASSERT_TRUE(norva::test::waitWithEvents([this] { return newsStatus && !newsStatus->isEmpty(); }, 15000));
        client->pClock->nanoseconds += 6'000'000'000;
        frame();
        ASSERT_TRUE(norva::test::waitWithEvents([this] { return !statusLine()->isVisible(); }, 5000));
    }

    // The Up key held for a moment, as the window's key filter reports it: a step into the wall.
    void stepIntoTheWall()
    {
        const auto pKeys = client->getKeyboardStatusStorage();
        ASSERT_NE(pKeys, nullptr);
        pKeys->onKeyPressed(Qt::Key_Up, false, Qt::NoModifier);
        emit pKeys->checkForChangeAfterDelay(0);
        QTest::qWait(50);
        pKeys->onKeyReleased(Qt::Key_Up, false, Qt::NoModifier);
        emit pKeys->checkForChangeAfterDelay(0);
    }

    std::vector<QByteArray> clientMessagesOf(uint8_t Opcode) const
    {
        std::vector<QByteArray> Messages;
        for (const QByteArray& Message : localWorld.serverSession().clientMessages)
        {
            if (static_cast<uint8_t>(Message.at(0)) == Opcode)
            {
                Messages.push_back(Message);
            }
        }
        return Messages;
    }

    // Resizes the window and waits until its layout stands in the new size: the game screen's
    // layouts place their items when the window next polishes them, which a busy machine may hold
    // back past a few turns of the event loop. The right columns end at the window's right edge
    // once the screen is placed.
    void resizeWindow(const QSize& Size)
    {
        window.resize(Size);
        parts.placeholder.setSize(Size);
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return window.size() == Size; }, 5000));
        QQuickItem* pColumns = findItem(window.contentItem(), "rightSidebarManager");
        ASSERT_NE(pColumns, nullptr);
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&]
            {
                const qreal Right = pColumns->mapToScene(QPointF(pColumns->width(), 0)).x();
                return qAbs(Right - Size.width()) < 1;
            },
            5000))
            << "the right columns do not end at the window's right edge " << Size.width();
        norva::test::TDialogTestWindow::settle();
    }

    // Resizes the window until the game screen's column, which takes the window's whole height, has
    // the new height and has laid out the console's handle and the console at its bottom: the
    // layout follows a frame later.
    void resizeWithConsole(const QSize& Size)
    {
        QQuickItem* pChat = findItem(window.contentItem(), "chat");
        QQuickItem* pHandle = findItem(window.contentItem(), "consoleResizeHandle");
        QQuickItem* pColumn = findItem(window.contentItem(), "gamewindowColumn");
        ASSERT_TRUE(pChat && pHandle && pColumn);
        ASSERT_TRUE(TLocalWorldSignIn::resizeMainWindow(window, parts.placeholder, Size));
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&]
            {
                return qRound(pColumn->height()) == Size.height()
                       && qRound(pChat->y() + pChat->height()) == Size.height()
                       && qRound(pHandle->y() + pHandle->height()) == qRound(pChat->y());
            },
            5000));
        norva::test::TDialogTestWindow::settle();
    }

    // Opens a further sidebar column with its button, once the room beside the map, which the
    // window's last resize brought, lets the button offer it.
    void openColumn(const char* Button)
    {
        QQuickItem* pButton = findItem(window.contentItem(), Button);
        ASSERT_NE(pButton, nullptr);
        ASSERT_TRUE(norva::test::waitWithEvents([pButton] { return pButton->isEnabled(); }, 5000)) << Button;
        const int Columns = findItems(window.contentItem(), "sidebar").size();
        click(pButton, Qt::LeftButton);
        ASSERT_EQ(findItems(window.contentItem(), "sidebar").size(), Columns + 1) << Button;
    }

    // Clicks the middle of an item of the main window with a button.
    void click(QQuickItem* pItem, Qt::MouseButton Button, QPointF Point = QPointF(-1, -1))
    {
        if (Point.x() < 0)
        {
            Point = QPointF(pItem->width() / 2, pItem->height() / 2);
        }
        QTest::mouseClick(&window, Button, Qt::NoModifier, pItem->mapToScene(Point).toPoint());
        norva::test::TDialogTestWindow::settle();
    }

    norva::test::TLocalWorldSignIn localWorld;
    QQuickWindow window;
    norva::test::TGameClientParts parts;
    norva::test::TQmlWarnings qmlWarnings{parts.engine};
    std::unique_ptr<norva::test::TSteppedClockClient<>> client;
    QTimer frames;
    bool clockRuns = true;
    // The status lines the news dialog sets.
    std::unique_ptr<QSignalSpy> newsStatus;
    QStringList worldOutput;
    norva::test::TEnglishTexts texts;
};

TEST_F(GameScreenInTheLocalWorld, AStepIntoAWallShowsTheRefusalOnTheStatusLineForFiveSeconds)
{
    // The news query's message passes first, so that only the step's refusal follows.
    waitForAFreeStatusLine();
    stepIntoTheWall();
    norva::worldmap::TSpeechBubbleController* pLine = statusLine();
    ASSERT_TRUE(norva::test::waitWithEvents([pLine] { return pLine->isVisible(); }, 10000)) << "no status line";
    // The session's time stands still from here.
    clockRuns = false;
    const int64_t Seen = client->pClock->nanoseconds;
    EXPECT_EQ(pLine->getText(), "Sorry, not possible.");
    const auto pPlayer = client->getCurrentGameSession()->getPlayerCreature().lock();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pPlayer->getPosition().getY(), localWorld.world.map.start.y) << "the character stays where it stood";
    EXPECT_EQ(pLine->getTextColor(), QColor(240, 240, 240));
    ASSERT_NE(pLine->getItem(), nullptr);
    EXPECT_TRUE(pLine->getItem()->isVisible());
    // At the bottom of the map, across its middle.
    QQuickItem* pMap = findItem(window.contentItem(), "speechBubbleOvelay");
    EXPECT_NEAR(pLine->getPosition().x() + pLine->getCalculatedSize().width() / 2.0, pMap->width() / 2, 1.0);
    EXPECT_GT(pLine->getPosition().y(), pMap->height() * 0.75);

    // Still shown four and a half seconds later, gone once five seconds passed (the text came a few
    // frames before the line showed it; the storage's own tests hold the exact end).
    client->pClock->nanoseconds = Seen + 4'500'000'000;
    frame();
    EXPECT_TRUE(pLine->isVisible());
    client->pClock->nanoseconds = Seen + 5'100'000'000;
    frame();
    EXPECT_FALSE(pLine->isVisible());

    // A status line the client itself sets (game action 97) shows in the colour it names.
    emit client->publishGameAction(
        std::make_shared<norva::input::TGameActionSetStatusLine>("Saved <here>.", QColor(0, 240, 0)));
    ASSERT_TRUE(norva::test::waitWithEvents([pLine] { return pLine->isVisible(); }, 5000));
    EXPECT_EQ(pLine->getText(), "Saved &lt;here&gt;.");
    EXPECT_EQ(pLine->getTextColor(), QColor(0, 240, 0));
}

// A left click on the status bar along the top of the map stays on the bar: the character does
// not set out for a field under it, and no refusal comes onto the status line.
TEST_F(GameScreenInTheLocalWorld, ALeftClickOnTheStatusBarStaysOnTheBar)
{
    waitForAFreeStatusLine();
    QQuickItem* pStrip = findItem(window.contentItem(), "statusBarStrip");
    ASSERT_NE(pStrip, nullptr);
    ASSERT_TRUE(norva::test::waitWithEvents([pStrip] { return pStrip->isVisible(); }, 10000));
    const auto pPlayer = client->getCurrentGameSession()->getPlayerCreature().lock();
    ASSERT_NE(pPlayer, nullptr);
    const int StartX = pPlayer->getPosition().getX();
    const int StartY = pPlayer->getPosition().getY();

    // At the strip's middle and at its right end, where it shows nothing.
    for (const QPointF& Point : {QPointF(pStrip->width() / 2, pStrip->height() / 2),
                                 QPointF(pStrip->width() - 2, pStrip->height() / 2)})
    {
        click(pStrip, Qt::LeftButton, Point);
    }
    // A dozen frames give a walk or its refusal the time to show.
    QSignalSpy Frames(&frames, &QTimer::timeout);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Frames.count() >= 12; }, 5000));
    EXPECT_FALSE(statusLine()->isVisible()) << statusLine()->getText().toStdString();
    EXPECT_TRUE(clientMessagesOf(norva::test::clientopcodes::GoPath).empty());
    EXPECT_EQ(pPlayer->getPosition().getX(), StartX);
    EXPECT_EQ(pPlayer->getPosition().getY(), StartY);
}

// With the chat on the arrows and the keypad walk, and the chat line leaves those keys alone: Up
// steps without bringing back the line sent last, Left and Right step without moving the cursor,
// Ctrl with an arrow turns. Page Up and Page Down leaf through the sent lines and do not step, the
// keypad's Page Up (Num Lock off) steps north-east and its End south-west. With the chat off the arrows walk as well.
TEST_F(GameScreenInTheLocalWorld, TheArrowsWalkWithTheChatOnAndPageUpBringsBackTheSentLines)
{
    namespace Opcode = norva::test::clientopcodes;
    QQuickItem* pInput = findItem(window.contentItem(), "chatInput");
    ASSERT_NE(pInput, nullptr);
    const auto text = [pInput] { return pInput->property("text").toString(); };
    const auto steps = [this]
    {
        size_t Count = 0;
        for (const uint8_t Walk : {Opcode::GoNorth, Opcode::GoEast, Opcode::GoSouth, Opcode::GoWest,
                                   Opcode::GoNorthEast, Opcode::GoSouthEast, Opcode::GoSouthWest, Opcode::GoNorthWest})
        {
            Count += clientMessagesOf(Walk).size();
        }
        return Count;
    };
    // The key held until the world has the step it asks for.
    const auto walk = [&](Qt::Key Key, Qt::KeyboardModifiers Modifiers, uint8_t Step)
    {
        const size_t Before = clientMessagesOf(Step).size();
        QTest::keyPress(&window, Key, Modifiers);
        const bool Stepped = norva::test::waitWithEvents([&] { return clientMessagesOf(Step).size() > Before; }, 10000);
        QTest::keyRelease(&window, Key, Modifiers);
        norva::test::TDialogTestWindow::settle();
        return Stepped;
    };

    client->getChatModeManager()->setChatMode(1);
    ASSERT_TRUE(norva::test::waitWithEvents([pInput] { return pInput->hasActiveFocus(); }, 5000));
    norva::test::typeText(&window, QStringLiteral("hello"));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return text().isEmpty(); }, 5000)) << "the line was not sent";
    norva::test::typeText(&window, QStringLiteral("abc"));
    pInput->setProperty("cursorPosition", 1);

    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        uint8_t step;
    } Walks[] = {
        // Round the start, clear of the wall north of it.
        {Qt::Key_Down, Qt::NoModifier, Opcode::GoSouth},
        {Qt::Key_Up, Qt::NoModifier, Opcode::GoNorth},
        {Qt::Key_Left, Qt::NoModifier, Opcode::GoWest},
        {Qt::Key_Right, Qt::NoModifier, Opcode::GoEast},
        {Qt::Key_Down, Qt::KeypadModifier, Opcode::GoSouth},
        {Qt::Key_PageUp, Qt::KeypadModifier, Opcode::GoNorthEast},
        {Qt::Key_End, Qt::KeypadModifier, Opcode::GoSouthWest},
        {Qt::Key_Left, Qt::ControlModifier, Opcode::RotateWest},
    };
    for (const auto& Walk : Walks)
    {
        const QString Key = QKeySequence(int(Walk.key) | int(Walk.modifiers)).toString();
        EXPECT_TRUE(walk(Walk.key, Walk.modifiers, Walk.step)) << Key.toStdString() << " did not walk";
        EXPECT_EQ(text(), QStringLiteral("abc")) << Key.toStdString();
        EXPECT_EQ(pInput->property("cursorPosition").toInt(), 1) << Key.toStdString();
    }

    // Shift with an arrow neither walks nor turns (Shift does not turn): the line selects.
    const size_t Steps = steps();
    QTest::keyClick(&window, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(pInput->property("selectedText").toString(), QStringLiteral("a"));

    // The line being typed comes back past the newest sent line.
    QTest::keyClick(&window, Qt::Key_PageUp);
    EXPECT_EQ(text(), QStringLiteral("hello"));
    QTest::keyClick(&window, Qt::Key_PageUp);
    EXPECT_EQ(text(), QStringLiteral("hello")) << "the oldest sent line stays";
    QTest::keyClick(&window, Qt::Key_PageDown);
    EXPECT_EQ(text(), QStringLiteral("abc"));
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(steps(), Steps) << "Page Up or Page Down walked";

    // With the chat off the keyboard plays: the arrows walk and the line keeps its text.
    client->getChatModeManager()->setChatMode(0);
    ASSERT_TRUE(norva::test::waitWithEvents([pInput] { return !pInput->hasActiveFocus(); }, 5000));
    EXPECT_TRUE(walk(Qt::Key_Down, Qt::NoModifier, Opcode::GoSouth));
    EXPECT_TRUE(walk(Qt::Key_Up, Qt::NoModifier, Opcode::GoNorth));
    EXPECT_EQ(text(), QStringLiteral("abc"));
}

// The texts an ended session showed over the map end with it: the character signs in again (the
// world takes the earlier session over) while its look's description stands in the middle of the
// map and a refused step on the status line, and the next session shows neither.
TEST_F(GameScreenInTheLocalWorld, TheTextsOverTheMapEndWithTheirSession)
{
    waitForAFreeStatusLine();
    const auto pSession = client->getCurrentGameSession();
    const auto pPlayer = pSession->getPlayerCreature().lock();
    ASSERT_NE(pPlayer, nullptr);
    const auto pQueue = pSession->findPart<norva::protocol::TProtocolMessageQueue>();
    ASSERT_NE(pQueue, nullptr);
    norva::protobuf::protocol::GameclientMessageLookAtCreature Look;
    Look.set_creature_id(pPlayer->getId());
    pQueue->sendLookAtCreature(Look);
    stepIntoTheWall();
    norva::worldmap::TSpeechBubbleController* pCentre = screenMessage(1);
    norva::worldmap::TSpeechBubbleController* pLine = statusLine();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pCentre->isVisible() && pLine->isVisible(); }, 10000))
        << worldOutput.join('\n').toStdString();
    // The session's time stands still until the next session begins: only the session's end may
    // take the texts away.
    clockRuns = false;
    const QString Centre = pCentre->getText();
    const QString Line = pLine->getText();
    EXPECT_TRUE(Centre.startsWith(QStringLiteral("You see "))) << Centre.toStdString();
    EXPECT_EQ(Line, "Sorry, not possible.");

    // The next session takes the map at once; its sign-in needs the session's time to run again.
    const auto pNext = localWorld.signIn(*client, QStringLiteral("127.0.0.1"));
    ASSERT_NE(pNext, nullptr);
    ASSERT_NE(pNext, pSession);
    clockRuns = true;
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return client->getCurrentGameSession() == pNext && pNext->getPlayerCreature().lock() != nullptr; },
        30000))
        << worldOutput.join('\n').toStdString();
    EXPECT_TRUE(worldOutput.join('\n').contains(QStringLiteral("signed in again: the earlier session ends")))
        << worldOutput.join('\n').toStdString();
    const auto shows = [](const norva::worldmap::TSpeechBubbleController* pText, const QString& Text)
    { return pText->isVisible() && pText->getText() == Text; };
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return !shows(pCentre, Centre) && !shows(pLine, Line); }, 5000))
        << "still shown: " << (shows(pCentre, Centre) ? Centre.toStdString() : std::string()) << " "
        << (shows(pLine, Line) ? Line.toStdString() : std::string());
}

TEST_F(GameScreenInTheLocalWorld, AChatNamesReportOffersTheNameReasonsAndReachesTheServer)
{
    // Another character speaks next to the player.
    const auto& Start = localWorld.world.map.start;
    localWorld.server->sendMessages(localWorld.serverSession(), {norva::test::TWireBuilder()
                                                                     .u8(norva::test::serveropcodes::Talk)
                                                                     .u32(4711)
                                                                     .str16(QStringLiteral("Gorm Hallow"))
                                                                     .boolean(false)
                                                                     .u16(20)
                                                                     .u8(norva::test::ModeSay)
                                                                     .coordinate(Start.x + 1, Start.y, Start.z)
                                                                     .str16(QStringLiteral("cheap gold here"))
                                                                     .data()});
    QQuickItem* pRow = nullptr;
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            for (QQuickItem* pItem : findItems(window.contentItem(), "chatRow"))
            {
                if (pItem->property("text").toString().contains("cheap gold here") && pItem->isVisible())
                {
                    pRow = pItem;
                }
            }
            return pRow != nullptr && pRow->height() > 0;
        },
        10000))
        << "the line never showed in the chat";

    // The row takes the size its channel measured at the width the view told it: told a narrow
    // width, the channel measures the line taller, and the row follows.
    QQuickItem* pChatView = pRow->parentItem() ? pRow->parentItem()->parentItem() : nullptr;
    ASSERT_NE(pChatView, nullptr);
    auto* pChannel = qobject_cast<QAbstractItemModel*>(pChatView->property("model").value<QObject*>());
    ASSERT_NE(pChannel, nullptr);
    const QModelIndex RowIndex = pChannel->index(qmlContext(pRow)->contextProperty("index").toInt(), 0);
    EXPECT_EQ(pRow->height(), RowIndex.data(Qt::SizeHintRole).toSize().height());
    const qreal WideHeight = pRow->height();
    const int ViewWidth = int(pChatView->width());
    ASSERT_TRUE(QMetaObject::invokeMethod(pChannel, "setChatWidth", Q_ARG(int, 60)));
    const int NarrowHeight = RowIndex.data(Qt::SizeHintRole).toSize().height();
    EXPECT_GT(NarrowHeight, WideHeight);
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return pRow->height() == NarrowHeight; }, 5000))
        << pRow->height() << " against " << NarrowHeight;
    ASSERT_TRUE(QMetaObject::invokeMethod(pChannel, "setChatWidth", Q_ARG(int, ViewWidth)));
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return pRow->height() == WideHeight; }, 5000));

    // A right click on the speaker's name opens the line's menu.
    QString Plain;
    ASSERT_TRUE(QMetaObject::invokeMethod(pRow, "getText", Q_RETURN_ARG(QString, Plain), Q_ARG(int, 0),
                                          Q_ARG(int, pRow->property("length").toInt())));
    const int NameStart = Plain.indexOf("Gorm Hallow");
    ASSERT_GE(NameStart, 0) << Plain.toStdString();
    QRectF NameRect;
    ASSERT_TRUE(QMetaObject::invokeMethod(pRow, "positionToRectangle", Q_RETURN_ARG(QRectF, NameRect),
                                          Q_ARG(int, NameStart + 2)));
    click(pRow, Qt::RightButton, NameRect.center());
    norva::gamewindow::TContextMenuController* pMenu = norva::gamewindow::TContextMenuController::getInstance();
    ASSERT_NE(pMenu, nullptr);
    ASSERT_TRUE(norva::test::waitWithEvents([pMenu] { return pMenu->isShown(); }, 5000)) << "no menu";
    QStringList Texts;
    int ReportName = -1;
    for (QObject* pObject : pMenu->getEntries())
    {
        const auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
        if (!pEntry->isSeparator())
        {
            if (pEntry->getText() == qtTrId("context_report_name"))
            {
                ReportName = Texts.size();
            }
            Texts << pEntry->getText();
        }
    }
    ASSERT_TRUE(Texts.contains(qtTrId("context_report_statement"))) << Texts.join(", ").toStdString();
    ASSERT_GE(ReportName, 0) << Texts.join(", ").toStdString();
    const QList<QQuickItem*> Rows = findItems(pMenu->getMenuItem(), "contextMenuEntry");
    ASSERT_EQ(Rows.size(), Texts.size());
    // The click lands on the row once the menu's column has placed every row below the one before.
    const auto rowsPlaced = [&Rows]
    {
        QList<QQuickItem*> ByHeight = Rows;
        std::sort(ByHeight.begin(), ByHeight.end(), [](QQuickItem* pA, QQuickItem* pB) { return pA->y() < pB->y(); });
        for (int Index = 1; Index < ByHeight.size(); ++Index)
        {
            if (ByHeight[Index]->y() < ByHeight[Index - 1]->y() + ByHeight[Index - 1]->height())
            {
                return false;
            }
        }
        return true;
    };
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return Rows[ReportName]->width() > 0 && Rows[ReportName]->isVisible() && rowsPlaced(); }, 5000))
        << "the menu's rows are not placed";
    click(Rows[ReportName], Qt::LeftButton);

    // The name report with the eleven name reasons, in the player's language.
    auto pDialogs = client->findService<norva::gamewindow::TSessionDialogs>();
    ASSERT_NE(pDialogs, nullptr);
    norva::gamewindow::TReportViolationController& Report = pDialogs->getReportViolationDialog();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Report.getDialogItem() != nullptr; }, 5000))
        << "no report dialog";
    QQuickItem* pDialog = Report.getDialogItem();
    EXPECT_EQ(Report.getDialogType(), "name");
    EXPECT_EQ(Report.getReportedCharacterName(), "Gorm Hallow");
    const QStringList Reasons = Report.getRuleViolationReasons();
    ASSERT_EQ(Reasons.size(), 11);
    EXPECT_EQ(Reasons.front(), "Insulting");
    EXPECT_EQ(Reasons.back(), "Supporting a rule violation");
    EXPECT_EQ(findItem(pDialog, "reasonList")->property("count").toInt(), 11);

    // The player picks "Advertising a brand ...", writes a comment and submits.
    ASSERT_TRUE(QMetaObject::invokeMethod(pDialog, "selectReason", Q_ARG(QVariant, 6)));
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(Report.getSelectedReportReasonName(), "Advertising a brand, product or service");
    pDialog->setProperty("comment", QStringLiteral("sells a shop's goods"));
    norva::test::TDialogTestWindow::settle();
    QQuickItem* pSubmit = findItem(pDialog, "submitButton");
    ASSERT_NE(pSubmit, nullptr);
    ASSERT_TRUE(pSubmit->isEnabled());
    ASSERT_TRUE(QMetaObject::invokeMethod(pSubmit, "clicked"));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return !clientMessagesOf(norva::test::clientopcodes::RuleViolationReport).empty(); }, 10000));
    const auto Sent = norva::test::TLocalWorldReports::readRuleViolationReport(
        clientMessagesOf(norva::test::clientopcodes::RuleViolationReport).front());
    EXPECT_EQ(Sent.kind, 0);
    EXPECT_EQ(Sent.reason, 2);
    EXPECT_EQ(Sent.characterName, "Gorm Hallow");
    EXPECT_EQ(Sent.comment, "sells a shop's goods");
    EXPECT_TRUE(Sent.translation.isEmpty());
    EXPECT_TRUE(
        worldOutput.contains("client reports the name of \"Gorm Hallow\" for reason 2: \"sells a shop's goods\""))
        << worldOutput.join('\n').toStdString();
    EXPECT_EQ(Report.getDialogItem(), nullptr);
}

TEST_F(GameScreenInTheLocalWorld, AKilledMonsterLeavesItsFieldAndItsLootIsToldOverTheMap)
{
    const auto pSession = client->getCurrentGameSession();
    const auto& Creatures = localWorld.world.map.creatures;
    const auto Slime =
        std::find_if(Creatures.begin(), Creatures.end(), [](const auto& Creature) { return Creature.type == 1; });
    ASSERT_NE(Slime, Creatures.end());
    const norva::worldmap::TWorldMapCoordinate At(Slime->position.x, Slime->position.y, Slime->position.z);
    const auto creaturesOnItsField = [&]
    {
        const auto pField = pSession->getWorldMapStorage()->getField(At);
        return pField ? pField->getCreatures().size() : 0u;
    };
    // The client holds the monster on its field, a step beyond what the map shows.
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return creaturesOnItsField() == 1; }, 10000));
    const auto pMonster = pSession->getCreatureStorage()->getCreature(Slime->id);
    ASSERT_NE(pMonster, nullptr);

    const auto pQueue = pSession->findPart<norva::protocol::TProtocolMessageQueue>();
    ASSERT_NE(pQueue, nullptr);
    norva::protobuf::protocol::GameclientMessageAttack Attack;
    Attack.set_creature_id(Slime->id);
    Attack.set_echo_id(Slime->id);
    pQueue->sendAttack(Attack);

    // The loot's objects stand in the text by name, each in its object's colour.
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return pSession->getTextStorage()->getCentreText().startsWith(QStringLiteral("Loot of a slime: ")); },
        15000))
        << worldOutput.join('\n').toStdString();
    const QString Loot = pSession->getTextStorage()->getCentreText();
    for (const char* Object : {">12 gold coins<", ">a short sword<", ">a war axe<"})
    {
        EXPECT_TRUE(Loot.contains(QLatin1String(Object))) << Loot.toStdString();
    }
    // Gone from its field, where the corpse lies, and from the map.
    EXPECT_EQ(creaturesOnItsField(), 0u);
    EXPECT_FALSE(pMonster->isOnMap());
}

// The map window takes the room the action bars and the console leave at every window size and
// shows its whole 15 x 11 fields there, round the player: a Shift click on the middle field of the
// drawn view looks at the player, whom the world describes.
TEST_F(GameScreenInTheLocalWorld, EveryWindowSizeShowsTheWholeViewRoundThePlayer)
{
    QQuickItem* pPane = findItem(window.contentItem(), "mapWindowPane");
    QQuickItem* pMap = findItem(window.contentItem(), "worldmap");
    ASSERT_NE(pPane, nullptr);
    ASSERT_NE(pMap, nullptr);
    const auto& Start = localWorld.world.map.start;
    const QString Looked = QStringLiteral("client looks at %1,%2,%3 type 99 ").arg(Start.x).arg(Start.y).arg(Start.z);
    const QString Seen = QStringLiteral("sent You see yourself.");
    for (const QSize& Size : {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)})
    {
        SCOPED_TRACE(Size.width());
        ASSERT_NO_FATAL_FAILURE(resizeWindow(Size));

        // Whole square fields, 15 across and 11 down, inside the pane and filling it one way.
        const QRectF Pane = pPane->mapRectToScene(QRectF(0, 0, pPane->width(), pPane->height()));
        const QRectF Map = pMap->mapRectToScene(QRectF(0, 0, pMap->width(), pMap->height()));
        const qreal Field = Map.width() / 15;
        EXPECT_NEAR(Map.height(), 11 * Field, 0.5);
        EXPECT_GE(Field, 16.0);
        EXPECT_TRUE(Pane.adjusted(-0.5, -0.5, 0.5, 0.5).contains(Map))
            << "pane " << Pane.width() << "x" << Pane.height() << ", map " << Map.width() << "x" << Map.height();
        EXPECT_TRUE(Map.width() > Pane.width() - Field || Map.height() > Pane.height() - Field);

        const int SeenBefore = worldOutput.filter(Seen).size();
        const int LookedBefore = worldOutput.filter(Looked).size();
        QTest::mouseClick(&window, Qt::LeftButton, Qt::ShiftModifier,
                          pMap->mapToScene(QPointF(7.5 * Field, 5.5 * Field)).toPoint());
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return worldOutput.filter(Seen).size() > SeenBefore; }, 10000))
            << worldOutput.join('\n').toStdString();
        EXPECT_EQ(worldOutput.filter(Looked).size(), LookedBefore + 1) << worldOutput.join('\n').toStdString();
    }
    EXPECT_TRUE(worldOutput.filter(QStringLiteral("sent not possible")).isEmpty())
        << worldOutput.join('\n').toStdString();
}

// Three sidebar columns and a console dragged high in a full-HD window, then the smallest window:
// the columns that do not fit beside the map and the chat fold (and no further one opens), the
// chat's buttons stay inside the chat, and the console gives the map back its room, also when the
// split comes from the stored options; the wider windows show every column again.
TEST_F(GameScreenInTheLocalWorld, ColumnsAndATallConsoleLeaveTheMapAndTheChatTheirRoomAtEverySize)
{
    QQuickItem* pContent = window.contentItem();
    QQuickItem* pMap = findItem(pContent, "worldmap");
    QQuickItem* pPane = findItem(pContent, "mapWindowPane");
    QQuickItem* pChat = findItem(pContent, "chat");
    QQuickItem* pChatButtons = findItem(pContent, "chatButtons");
    QQuickItem* pHandle = findItem(pContent, "consoleResizeHandle");
    QQuickItem* pRightManager = findItem(pContent, "rightSidebarManager");
    ASSERT_TRUE(pMap && pPane && pChat && pChatButtons && pHandle && pRightManager);
    const auto sceneRect = [](const QQuickItem* pItem)
    { return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height())); };
    const auto resize = [&](const QSize& Size) { ASSERT_NO_FATAL_FAILURE(resizeWindow(Size)); };
    const auto shownColumns = [&]
    {
        int Shown = 0;
        for (QQuickItem* pColumn : findItems(pContent, "sidebar"))
        {
            Shown += pColumn->isVisible() ? 1 : 0;
        }
        return Shown;
    };

    resize(QSize(1920, 1080));
    for (const char* Button : {"openLeftSidebarButton", "openRightSidebarButton"})
    {
        openColumn(Button);
    }
    ASSERT_EQ(findItems(pContent, "sidebar").size(), 3);
    EXPECT_EQ(shownColumns(), 3);
    // The console's edge dragged far up.
    const QPoint Edge = pHandle->mapToScene(QPointF(pHandle->width() / 2, pHandle->height() / 2)).toPoint();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, Edge);
    for (int Step = 1; Step <= 20; ++Step)
    {
        QTest::mouseMove(&window, Edge - QPoint(0, 40 * Step));
    }
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, Edge - QPoint(0, 800));
    norva::test::TDialogTestWindow::settle();
    const qreal TallConsole = pChat->height();
    EXPECT_GT(TallConsole, 500);

    // The room the map and the chat keep: the whole map, at least half its own size, clear of the
    // status bar's strips, and the chat's buttons in the chat.
    const auto expectRoomForMapAndChat = [&](const QSize& Size)
    {
        const QRectF Window(QPointF(0, 0), QSizeF(Size));
        const QRectF Map = sceneRect(pMap);
        const QRectF Pane = sceneRect(pPane);
        const QRectF Free = Pane.adjusted(pPane->property("coveredLeft").toInt(), pPane->property("coveredTop").toInt(),
                                          -pPane->property("coveredRight").toInt(),
                                          -pPane->property("coveredBottom").toInt());
        EXPECT_GE(Map.width(), 240 - 0.5) << Map.width();
        EXPECT_GE(Map.height(), 176 - 0.5) << Map.height();
        EXPECT_TRUE(Free.adjusted(-0.5, -0.5, 0.5, 0.5).contains(Map))
            << "map " << Map.x() << "," << Map.y() << " " << Map.width() << "x" << Map.height() << " in the free "
            << Free.x() << "," << Free.y() << " " << Free.width() << "x" << Free.height();
        const QRectF Chat = sceneRect(pChat);
        EXPECT_TRUE(Window.contains(Chat));
        EXPECT_TRUE(Chat.adjusted(-0.5, -0.5, 0.5, 0.5).contains(sceneRect(pChatButtons)))
            << "buttons from " << sceneRect(pChatButtons).left() << " in the chat from " << Chat.left();
        for (QQuickItem* pColumn : findItems(pContent, "sidebar"))
        {
            if (pColumn->isVisible())
            {
                EXPECT_TRUE(Window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(sceneRect(pColumn)));
                EXPECT_FALSE(sceneRect(pColumn).intersects(Chat.adjusted(0.5, 0.5, -0.5, -0.5)));
            }
        }
    };
    // The pane's height that the status bar's strips leave the map.
    const auto freeHeight = [&]
    {
        return pPane->height() - pPane->property("coveredTop").toInt() - pPane->property("coveredBottom").toInt();
    };
    QObject* pSidebars = pRightManager->property("controller").value<QObject*>();
    ASSERT_NE(pSidebars, nullptr);

    resize(QSize(800, 600));
    {
        SCOPED_TRACE("800 x 600");
        expectRoomForMapAndChat(QSize(800, 600));
        // Two columns fit beside the chat's buttons; the third stays, folded, and none opens.
        EXPECT_EQ(findItems(pContent, "sidebar").size(), 3);
        EXPECT_EQ(shownColumns(), 2);
        EXPECT_FALSE(pSidebars->property("canOpenSidebar").toBool());
        // The console gives the map its room back: the map's own height, which this window has.
        EXPECT_LT(pChat->height(), TallConsole / 2);
        EXPECT_GE(freeHeight(), 352 - 0.5);
        EXPECT_GT(sceneRect(pMap).height(), 1.5 * 176);
    }
    // The split of the full-HD window, as the options bring it back after a new start.
    client->getGameWindowController()->mapWindowHeightChanged(int(1080 - 5 - TallConsole));
    norva::test::TDialogTestWindow::settle();
    {
        SCOPED_TRACE("800 x 600 from the stored split");
        expectRoomForMapAndChat(QSize(800, 600));
        EXPECT_GE(freeHeight(), 352 - 0.5);
    }

    for (const QSize& Size : {QSize(1280, 800), QSize(1920, 1080)})
    {
        SCOPED_TRACE(Size.width());
        resize(Size);
        expectRoomForMapAndChat(Size);
        EXPECT_EQ(shownColumns(), 3);
    }
}

// A column opened in a full-HD window, then every window size down to the smallest: the first
// action bar shows whole buttons only, the others scrolled in, and the minimap's buttons stay
// inside their panel where the column's scroll bar narrows it.
TEST_F(GameScreenInTheLocalWorld, TheActionBarAndTheMinimapShowWholeButtonsAtEverySize)
{
    QQuickItem* pContent = window.contentItem();
    const auto sceneRect = [](const QQuickItem* pItem)
    { return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height())).adjusted(0.5, 0.5, -0.5, -0.5); };
    const auto resize = [&](const QSize& Size) { ASSERT_NO_FATAL_FAILURE(resizeWindow(Size)); };
    resize(QSize(1920, 1080));
    openColumn("openLeftSidebarButton");
    ASSERT_EQ(findItems(pContent, "sidebar").size(), 2);
    QQuickItem* pBar = findItem(findItem(pContent, "bottomActionBars"), "actionButtonList");
    QQuickItem* pPanel = findItem(pContent, "minimapPanel");
    ASSERT_TRUE(pBar && pPanel);

    for (const QSize& Size : {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)})
    {
        SCOPED_TRACE(Size.width());
        resize(Size);
        const QRectF Window(QPointF(0, 0), QSizeF(Size));
        const QRectF Bar = sceneRect(pBar);
        EXPECT_TRUE(Window.contains(Bar));
        int Whole = 0;
        for (int Button = 1; Button <= 50; ++Button)
        {
            QQuickItem* pButton = findItem(pBar, QStringLiteral("actionButton1_%1").arg(Button));
            if (pButton == nullptr || !pButton->isVisible() || !sceneRect(pButton).intersects(Bar))
            {
                continue;
            }
            EXPECT_TRUE(Bar.contains(sceneRect(pButton)))
                << "button " << Button << " from " << sceneRect(pButton).left() << " to " << sceneRect(pButton).right()
                << " in the bar from " << Bar.left() << " to " << Bar.right();
            ++Whole;
        }
        EXPECT_GE(Whole, 10);

        const QRectF Panel = sceneRect(pPanel);
        for (const char* Name :
             {"zoomInButton", "floorUpButton", "cyclopediaMapButton", "zoomOutButton", "floorDownButton", "centerButton"})
        {
            const QRectF Button = sceneRect(findItem(pPanel, Name));
            EXPECT_TRUE(Panel.contains(Button) && Window.contains(Button))
                << Name << " from " << Button.left() << " to " << Button.right() << " in the panel to " << Panel.right();
        }
    }
}

// The console dragged to 420 pixels in a full-HD window keeps that height as the player's choice
// through smaller windows, which only show less of it: back in the full-HD window it is 420 pixels
// again, also when the way back passes the window whose split stores the option's default map
// height, and a next start, which lays out the stored split once more, shows it too.
TEST_F(GameScreenInTheLocalWorld, TheConsoleComesBackToTheChosenHeightWhenTheWindowGrowsAgain)
{
    QQuickItem* pContent = window.contentItem();
    QQuickItem* pChat = findItem(pContent, "chat");
    QQuickItem* pHandle = findItem(pContent, "consoleResizeHandle");
    ASSERT_TRUE(pChat && pHandle);
    const auto chatHeight = [&] { return qRound(pChat->height()); };
    const auto resize = [&](const QSize& Size) { ASSERT_NO_FATAL_FAILURE(resizeWithConsole(Size)); };

    resize(QSize(1920, 1080));
    constexpr int Chosen = 420;
    const QPoint Edge = pHandle->mapToScene(QPointF(pHandle->width() / 2, pHandle->height() / 2)).toPoint();
    const QPoint Target = Edge - QPoint(0, Chosen - chatHeight());
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, Edge);
    for (int Step = 1; Step <= 10; ++Step)
    {
        QTest::mouseMove(&window, Edge + (Target - Edge) * Step / 10);
    }
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, Target);
    norva::test::waitWithEvents([&] { return chatHeight() == Chosen; }, 5000);
    ASSERT_EQ(chatHeight(), Chosen);
    // The window's height whose column leaves the map window the option's default height below
    // the chosen console.
    const int DefaultSplitWindowHeight = qRound(pHandle->height()) + 352 + Chosen;

    resize(QSize(800, 600));
    const int SmallWindowChat = chatHeight();
    EXPECT_LT(SmallWindowChat, Chosen);
    EXPECT_GE(SmallWindowChat, 90);

    auto& Options = *client->getClientOptions();
    const auto storedMapWindowHeight = [&]
    { return int(Options.getIntOption(norva::config::EClientOption::mapWindowHeight)); };
    for (const QSize& Size : {QSize(1920, 1080), QSize(1280, DefaultSplitWindowHeight), QSize(800, 600),
                              QSize(1920, 1080)})
    {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(Size.width()).arg(Size.height()).toStdString());
        resize(Size);
        if (Size.height() == DefaultSplitWindowHeight)
        {
            // The window shows less than the chosen height and stores the default's map height.
            EXPECT_EQ(storedMapWindowHeight(), 352);
            EXPECT_LT(chatHeight(), Chosen);
        }
        else
        {
            EXPECT_EQ(chatHeight(), Size.height() == 1080 ? Chosen : SmallWindowChat);
        }
    }

    // A next start lays out the stored split again once the window has its size.
    const int Stored = storedMapWindowHeight();
    Options.setIntOption(norva::config::EClientOption::mapWindowHeight, Stored - 1);
    Options.setIntOption(norva::config::EClientOption::mapWindowHeight, Stored);
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(chatHeight(), Chosen);
}

// The window grows while the start screen shows (after a sign-out, or at a new start): back in the
// game the console has the height it had in the small window and the map window takes the room
// the larger window brings, as when the window grows during the game; the options then keep the
// split of the larger window.
TEST_F(GameScreenInTheLocalWorld, AWindowGrownOnTheStartScreenGivesTheMapTheNewRoom)
{
    QQuickItem* pContent = window.contentItem();
    QQuickItem* pChat = findItem(pContent, "chat");
    QQuickItem* pPane = findItem(pContent, "mapWindowPane");
    QQuickItem* pHandle = findItem(pContent, "consoleResizeHandle");
    ASSERT_TRUE(pChat && pPane && pHandle);
    const auto pController = client->getGameWindowController();
    auto& Options = *client->getClientOptions();
    const auto storedMapWindowHeight = [&]
    { return int(Options.getIntOption(norva::config::EClientOption::mapWindowHeight)); };

    ASSERT_NO_FATAL_FAILURE(resizeWithConsole(QSize(800, 600)));
    const int SmallWindowChat = qRound(pChat->height());
    const int SmallWindowPane = qRound(pPane->height());
    EXPECT_EQ(storedMapWindowHeight(), 600 - qRound(pHandle->height()) - SmallWindowChat);

    pController->showStartScreen();
    ASSERT_NO_FATAL_FAILURE(resizeWithConsole(QSize(1920, 1080)));
    pController->showGameScreen();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pController->getGameWindowState() == "INGAME"; }, 5000));
    norva::test::TDialogTestWindow::settle();

    EXPECT_EQ(qRound(pChat->height()), SmallWindowChat);
    EXPECT_EQ(qRound(pPane->height()), SmallWindowPane + 480);
    EXPECT_EQ(storedMapWindowHeight(), 1080 - qRound(pHandle->height()) - SmallWindowChat);
}

using TLocalWorldParty = norva::test::TLocalWorldParty;

// The account's two characters in the world, each with a creature id of its own: the client plays
// Aria, a link of the test's own plays Bram.
class GameScreenOfTwoCharactersInTheLocalWorld : public GameScreenInTheLocalWorld
{
protected:
    void describeWorld(norva::test::TLocalWorldDescription& World) override
    {
        for (const char* Name : {"Aria", "Bram"})
        {
            norva::test::TLocalWorldCharacterDefinition Character;
            Character.name = QString::fromLatin1(Name);
            Character.id = World.playerCreatureId + static_cast<uint32_t>(World.characters.size());
            World.characters.push_back(Character);
        }
    }

    uint32_t idInTheWorld(const QString& Name) const
    {
        for (const auto& pSession : localWorld.server->getSessions())
        {
            if (pSession->isInWorld() && pSession->character->creature.name == Name)
            {
                return pSession->character->creature.id;
            }
        }
        return 0;
    }

    // A right click on a field of the drawn view (0, 0 its top-left field) opens the map's menu of
    // what stands there, as the player's control scheme binds it; the texts of its entries, the
    // menu closed again.
    QStringList mapMenuAt(int Column, int Row)
    {
        QQuickItem* pMap = findItem(window.contentItem(), "worldmap");
        if (pMap == nullptr)
        {
            ADD_FAILURE() << "no world map";
            return {};
        }
        const qreal Field = pMap->width() / 15;
        QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier,
                          pMap->mapToScene(QPointF((Column + 0.5) * Field, (Row + 0.5) * Field)).toPoint());
        norva::gamewindow::TContextMenuController* pMenu = norva::gamewindow::TContextMenuController::getInstance();
        if (pMenu == nullptr || !norva::test::waitWithEvents([pMenu] { return pMenu->isShown(); }, 5000))
        {
            ADD_FAILURE() << "no menu at " << Column << "," << Row;
            return {};
        }
        QStringList Texts;
        for (QObject* pObject : pMenu->getEntries())
        {
            const auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            if (!pEntry->isSeparator())
            {
                Texts << pEntry->getText();
            }
        }
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(norva::test::waitWithEvents([pMenu] { return !pMenu->isShown(); }, 5000));
        return Texts;
    }
};

// A character logs out to the character list, enters the world once more in the same client and
// forms a party with another: this second session shows the leader's mark over its own
// character, its own menu offers shared experience and leaving, the member's menu offers the
// leadership and no invitation, the team finder lets it bring its party and the party hunt
// analyser counts the session's time; the other character's private message reaches this session.
TEST_F(GameScreenOfTwoCharactersInTheLocalWorld, APartyFormedAfterSigningInAgainShowsInTheLaterSession)
{
    const auto pFirst = client->getCurrentGameSession();
    QSignalSpy Ended(pFirst.get(), &norva::game::IGameSession::disconnected);
    // The logout the button bar and the hotkey publish.
    pFirst->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<norva::input::TGameActionQuitGame>(true));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Ended.isEmpty(); }, 15000))
        << worldOutput.join('\n').toStdString();
    const auto pNext = localWorld.signIn(*client, QStringLiteral("127.0.0.1"));
    ASSERT_NE(pNext, nullptr);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return client->getCurrentGameSession() == pNext && pNext->getPlayerCreature().lock() != nullptr; },
        30000));

    // Bram enters beside Aria and sees her as she sees him.
    norva::test::TLocalWorldClientLink Bram;
    Bram.buildPipeline();
    std::map<uint32_t, int> BramSees;
    QObject::connect(Bram.queue.get(), &norva::protocol::TProtocolMessageQueue::receivedCreaturePartyMessage,
                     [&BramSees](const norva::protobuf::protocol::GameserverMessageCreatureParty& Message)
                     { BramSees[Message.creature().creature_id()] = Message.creature().party_flag(); });
    ASSERT_TRUE(Bram.signIn(*localWorld.server, QStringLiteral("Bram")));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return idInTheWorld(QStringLiteral("Bram")) != 0; }, 15000));
    const uint32_t AriaId = idInTheWorld(QStringLiteral("Aria"));
    const uint32_t BramId = idInTheWorld(QStringLiteral("Bram"));
    const auto pCreatures = pNext->getCreatureStorage();
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            const auto pOther = pCreatures->getCreature(BramId);
            return pOther && pOther->isOnMap() && pOther->getPosition().getX() == localWorld.world.map.start.x + 1;
        },
        15000))
        << worldOutput.join('\n').toStdString();
    // Aria stands in the view's middle field, Bram one field east.
    EXPECT_TRUE(mapMenuAt(8, 5).contains(QStringLiteral("Invite Bram to Party")));

    // Aria's invitation through her session's router, as the menu's entry sends it; Bram joins.
    std::shared_ptr<norva::input::IGameAction> pInvite;
    for (const auto& pAction : pNext->getBattleListGameActionProvider()->getGameActionsForCreature(BramId))
    {
        if (pAction->getType() == norva::input::GameActionType::InviteToParty)
        {
            pInvite = pAction;
        }
    }
    ASSERT_NE(pInvite, nullptr);
    pNext->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(pInvite);
    ASSERT_TRUE(
        norva::test::waitWithEvents([&] { return BramSees[AriaId] == TLocalWorldParty::InvitingLeader; }, 15000))
        << worldOutput.join('\n').toStdString();
    norva::protobuf::protocol::GameclientMessageJoinParty Join;
    Join.set_creature_id(AriaId);
    Bram.queue->sendJoinParty(Join);

    // The leader's mark over Aria's own character.
    const auto ownMark = [&]
    {
        for (const auto& Record : pNext->getCreatureHUDRenderProvider()->getCreatureHUDData())
        {
            if (Record.creatureId == AriaId)
            {
                return int(Record.stateFlags.partyFlag);
            }
        }
        return -1;
    };
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return ownMark() == TLocalWorldParty::Leader; }, 15000))
        << "own mark " << ownMark() << "\n"
        << worldOutput.join('\n').toStdString();

    const QStringList Own = mapMenuAt(7, 5);
    EXPECT_TRUE(Own.contains(QStringLiteral("Enable Shared Experience"))) << Own.join(", ").toStdString();
    EXPECT_TRUE(Own.contains(QStringLiteral("Leave Party"))) << Own.join(", ").toStdString();
    const QStringList Member = mapMenuAt(8, 5);
    EXPECT_FALSE(Member.contains(QStringLiteral("Invite Bram to Party"))) << Member.join(", ").toStdString();
    EXPECT_TRUE(Member.contains(QStringLiteral("Pass Leadership to Bram"))) << Member.join(", ").toStdString();

    norva::teamfinder::TTeamAssemblePageController Assemble(nullptr, nullptr);
    Assemble.setGameSession(pNext);
    EXPECT_TRUE(Assemble.isInParty());
    // The analyser widget as the sidebar makes it, over the game window.
    norva::gamewindow::TPartyHuntWidgetController PartyHunt(&parts.placeholder, &parts.engine);
    PartyHunt.connectToGameSession(pNext);
    EXPECT_TRUE(PartyHunt.getSessionLengthTimer().isActive());

    norva::protobuf::protocol::GameclientMessageTalk Whisper;
    Whisper.set_mode(norva::protobuf::protocol::CHATMESSAGE_MODE_PRIVATE_TO);
    Whisper.set_recipient("Aria");
    Whisper.set_text("Well met.");
    Bram.queue->sendTalkMessage(Whisper);
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] { return pNext->getTextStorage()->getPrivateMessageText() == QStringLiteral("Bram:\nWell met."); }, 10000))
        << pNext->getTextStorage()->getPrivateMessageText().toStdString();
}

} // namespace
