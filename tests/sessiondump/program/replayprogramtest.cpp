// A session recorded by the client's recorder on the local world replays in the real program and
// shows the same map as the program's live view of that world: the live view is signed in through
// the start screen while the local world's programs run, the replay is started with the recording
// on the command line, and the two pictures of the map window are compared.
#include "game/gameservergamesessionmetainfo.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/recorder/clientsessiondumprecorder.h"
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"
#include "support/localworldprocesses.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/tempinstallation.h"
#include "support/windowdriver.h"

#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{

using norva::test::isColourful;
using norva::test::TClientProcess;
using norva::test::TLocalWorldProcesses;
using norva::test::TTempInstallation;
using norva::test::TWindowDriver;
using norva::test::waitFor;
using norva::test::worldMapArea;
namespace pb = norva::protobuf::protocol;

constexpr int ScreenTimeoutMilliseconds = 60000;
const QString Character = QStringLiteral("Local Knight");

// The share of the pixels of Area (every other row and column) that differ between two pictures by
// more than Tolerance in a colour channel.
double shareChanged(const QImage& Before, const QImage& After, const QRect& Area, int Tolerance)
{
    if (Before.size() != After.size())
    {
        return 1.0;
    }
    int Changed = 0;
    int All = 0;
    const QRect Inside = Area.intersected(Before.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); Y += 2)
    {
        for (int X = Inside.left(); X <= Inside.right(); X += 2)
        {
            const QColor A = Before.pixelColor(X, Y);
            const QColor B = After.pixelColor(X, Y);
            Changed += std::abs(A.red() - B.red()) > Tolerance || std::abs(A.green() - B.green()) > Tolerance ||
                       std::abs(A.blue() - B.blue()) > Tolerance;
            ++All;
        }
    }
    return All == 0 ? 1.0 : static_cast<double>(Changed) / All;
}

// Whether two pixels show the same thing. The generated ground animates by brightness, so
// colourful pixels are compared by hue and saturation; the dark marks and borders by brightness.
bool showSameThing(const QColor& A, const QColor& B)
{
    if (isColourful(A) != isColourful(B))
    {
        return false;
    }
    if (!isColourful(A))
    {
        return std::abs(A.value() - B.value()) <= 48;
    }
    const int HueDistance = std::abs(A.hsvHue() - B.hsvHue());
    return std::min(HueDistance, 360 - HueDistance) <= 8 && std::abs(A.hsvSaturation() - B.hsvSaturation()) <= 28;
}

// The share of the pixels of Area (every other row and column) that show something else in After
// than in Before.
double shareOfOtherThings(const QImage& Before, const QImage& After, const QRect& Area)
{
    if (Before.size() != After.size())
    {
        return 1.0;
    }
    int Other = 0;
    int All = 0;
    const QRect Inside = Area.intersected(Before.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); Y += 2)
    {
        for (int X = Inside.left(); X <= Inside.right(); X += 2)
        {
            Other += !showSameThing(Before.pixelColor(X, Y), After.pixelColor(X, Y));
            ++All;
        }
    }
    return All == 0 ? 1.0 : static_cast<double>(Other) / All;
}

// Logs the character into a local world of the same map, with the client's recorder as the first
// receiver of the message queue as the live session wires it, and returns what it recorded once
// the character stands in the world.
class TRecordingLink : protected norva::test::TLocalWorldClientLink
{
public:
    QByteArray record(const QString& WorldName)
    {
        norva::test::TLocalWorldDescription World;
        World.worldName = WorldName;
        norva::test::TLocalWorldServer Server(norva::test::TLocalWorldRsaKey::forThisProgram(), World);
        if (!Server.listen(QHostAddress::AnyIPv4))
        {
            return {};
        }
        auto pDescription = std::make_shared<norva::game::TGameserverGameSessionMetaInfo>();
        norva::authentication::TGameserverLoginRequestData& Data = pDescription->startData;
        Data.password = QStringLiteral("player");
        Data.sessionKey = World.sessionKey;
        Data.character.characterName = Character;
        Data.character.worldName = WorldName;
        Data.character.protectedAddress = QStringLiteral("127.0.0.1");
        Data.character.protectedPort = Server.getPort();
        Data.character.unprotectedAddress = QStringLiteral("127.0.0.1");
        Data.character.unprotectedPort = Server.getPort();

        auto pRecorder = std::make_shared<norva::sessiondump::TClientSessiondumpRecorder>(
            std::weak_ptr<norva::game::IGameSession>());
        pRecorder->start(pDescription);
        QObject::connect(queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage, pRecorder.get(),
                         &norva::sessiondump::TClientSessiondumpRecorder::handleAnyMessage);
        bool Skills = false;
        bool Answered = false;
        QObject::connect(queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                         [&](const std::shared_ptr<pb::GameserverMessage>& pMessage)
                         {
                             Answered |= Skills && pMessage->message_type() == pb::GAMESERVER_MESSAGE_TYPE_PINGBACK;
                             Skills |= pMessage->message_type() == pb::GAMESERVER_MESSAGE_TYPE_PLAYERSKILLS;
                         });
        buildPipeline();
        controller->connectToGameserver(Data);
        if (!loggedIn())
        {
            return {};
        }
        queue->sendEnterWorld(pb::GameclientMessageEnterWorld());
        if (!norva::test::waitWithEvents([&] { return Skills; }, 10000))
        {
            return {};
        }
        // Everything the world sends on the entry belongs to the picture. The world answers a ping
        // after it has sent all of that, so the answer comes after the last of it.
        queue->sendPing(pb::GameclientMessagePing());
        if (!norva::test::waitWithEvents([&] { return Answered; }))
        {
            return {};
        }
        return pRecorder->recording();
    }
};

// Waits until the map window shows at least most of its visible fields, then until the picture
// holds still, and returns it with the map's area.
QImage settledWorldView(const TWindowDriver& Window, QRect& MapArea)
{
    QImage Picture;
    const bool Shown = waitFor(
        [&]
        {
            Picture = Window.screenshot();
            MapArea = Picture.isNull() ? QRect() : worldMapArea(Picture);
            return MapArea.width() >= 10 * 32 && MapArea.height() >= 8 * 32;
        },
        ScreenTimeoutMilliseconds);
    if (!Shown)
    {
        return {};
    }
    // Creatures that turn and texts that fade settle within a few seconds.
    QImage Previous = Picture;
    waitFor(
        [&]
        {
            QTest::qWait(500);
            Picture = Window.screenshot();
            const bool Still = shareChanged(Previous, Picture, MapArea, 8) < 0.01;
            Previous = Picture;
            return Still;
        },
        10000);
    return Picture;
}

TEST(ReplayInTheProgram, ARecordingOfTheLocalWorldShowsTheSameMapAsTheLiveView)
{
    norva::test::requireDisplay();
    TTempInstallation Installation;
    TClientProcess Client(Installation);
    ASSERT_TRUE(Client.install());
    TLocalWorldProcesses World(Installation);
    ASSERT_NO_THROW(World.start());

    // The recording, made by the client's recorder on the local world's map.
    TRecordingLink Link;
    const QByteArray Dump = Link.record(World.worldName());
    ASSERT_FALSE(Dump.isEmpty());
    QTemporaryDir Folder;
    const QString DumpFile = Folder.filePath(QStringLiteral("local-knight.dmp"));
    {
        QFile File(DumpFile);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Dump);
    }

    // The live view: signed in through the start screen and the character list.
    ASSERT_TRUE(Client.start());
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Building the game window"))) << Client.log().toStdString();
    QImage Live;
    QRect LiveArea;
    {
        TWindowDriver Window;
        ASSERT_TRUE(Window.findWindowOf(Client.process().processId()));
        // The start screen takes a moment to be drawn.
        ASSERT_TRUE(waitFor([&Window] { return norva::test::showsStartScreenWithForm(Window.screenshot()); },
                            ScreenTimeoutMilliseconds))
            << Client.logOfThisRun().toStdString();
        const QString SignInProblem =
            norva::test::signInAndEnterWorld(Client, Window, World, ScreenTimeoutMilliseconds);
        ASSERT_TRUE(SignInProblem.isEmpty()) << SignInProblem.toStdString() << Client.logOfThisRun().toStdString();
        ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), ScreenTimeoutMilliseconds))
            << Client.logOfThisRun().toStdString();
        Live = settledWorldView(Window, LiveArea);
        ASSERT_FALSE(Live.isNull()) << Client.logOfThisRun().toStdString();
    }
    ASSERT_TRUE(Client.quit());

    // The replay: the same program with the recording on its command line, no world needed.
    World.stop();
    ASSERT_TRUE(Client.start({QStringLiteral("--sessiondump"), DumpFile}));
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Replaying"))) << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    QImage Replayed;
    QRect ReplayedArea;
    {
        TWindowDriver Window;
        ASSERT_TRUE(Window.findWindowOf(Client.process().processId()));
        Replayed = settledWorldView(Window, ReplayedArea);
        ASSERT_FALSE(Replayed.isNull()) << Client.logOfThisRun().toStdString();
    }
    EXPECT_TRUE(Client.logOfThisRun().contains(QStringLiteral("Full map at [100,102,7]:")))
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Client.quit());

    // The same part of the world in the same place: the map window's area matches, and inside it
    // nearly every pixel shows the same thing; the ground's animation changes only brightness.
    ASSERT_EQ(Live.size(), Replayed.size());
    EXPECT_LE((LiveArea.topLeft() - ReplayedArea.topLeft()).manhattanLength(), 4)
        << "live " << LiveArea.x() << "," << LiveArea.y() << " replayed " << ReplayedArea.x() << ","
        << ReplayedArea.y();
    EXPECT_LE(std::abs(LiveArea.width() - ReplayedArea.width()) + std::abs(LiveArea.height() - ReplayedArea.height()),
              4);
    const double Changed = shareOfOtherThings(Live, Replayed, LiveArea);
    EXPECT_LT(Changed, 0.03) << "share of map pixels showing something else " << Changed;
    // The same view one field off differs widely: the comparison tells map positions apart.
    const QImage OneFieldOff = Replayed.copy(Replayed.rect().translated(32, 0));
    EXPECT_GT(shareOfOtherThings(Live, OneFieldOff, LiveArea), 0.1);
    if (Changed >= 0.03)
    {
        Live.save(QStringLiteral("replay-live.png"));
        Replayed.save(QStringLiteral("replay-replayed.png"));
    }
}

} // namespace
