#include "sessiondump/sessiondumpplayer.h"
#include "input/actions/gameactionsessiondumpskipto.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "sessiondump/sessiondumpasyncloader.h"
#include "sessiondump/sessiondumpprogressclockservice.h"
#include "support/httpserver/httptestserver.h"
#include "support/sessiondumpgen/sessiondumptestwriter.h"

#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace norva::sessiondump;
using norva::test::TSessiondumpTestWriter;
namespace pb = norva::protobuf::protocol;
namespace GameActionType = norva::input::GameActionType;

namespace
{

// A base clock that moves only when the test moves it.
class TManualPlayerClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return now; }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(now / 1000000); }
    void advance(std::int64_t Milliseconds) { now += Milliseconds * 1000000; }
    std::int64_t now = 0;
};

// A clock that moves on by a fixed step each time it is read.
class TSteppingClock : public ::shared::IClockService
{
public:
    explicit TSteppingClock(std::int64_t StepMilliseconds)
        : m_Step(StepMilliseconds * 1000000)
    {
    }
    int64_t elapsedNanoseconds() const override { return m_Now += m_Step; }
    QDateTime currentDateTime() const override { return QDateTime(); }

private:
    std::int64_t m_Step;
    mutable std::int64_t m_Now = 0;
};

// A dump with one login-error message per packet; the text names the packet's timestamp.
struct TDump
{
    explicit TDump(const std::vector<std::uint32_t>& Timestamps)
    {
        for (const std::uint32_t timestamp : Timestamps)
        {
            positions[timestamp] = writer.addPacket(
                timestamp, {{'m', TSessiondumpTestWriter::loginErrorMessage(QByteArray::number(timestamp))}});
        }
    }
    TSessiondumpTestWriter writer;
    std::map<std::uint32_t, std::int64_t> positions;
};

std::vector<std::uint32_t> everySecond(int Count)
{
    std::vector<std::uint32_t> timestamps;
    for (int i = 1; i <= Count; ++i)
    {
        timestamps.push_back(static_cast<std::uint32_t>(i * 1000));
    }
    return timestamps;
}

// A player on a real loader over a dump file; the replay's clock stands on a manual base clock.
class SessiondumpPlayer : public ::testing::Test
{
protected:
    void load(const QByteArray& Bytes)
    {
        QFile file(folder.filePath("dump.dmp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        file.close();
        makePlayer(QUrl::fromLocalFile(file.fileName()));
        QSignalSpy loaded(pPlayer.get(), &TSessiondumpPlayer::finishedLoadingSessiondump);
        pPlayer->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pPlayer->isMetadataLoaded() && loaded.count() == 1; }, 10000));
    }

    void makePlayer(const QUrl& Url)
    {
        pLoader =
            std::make_shared<TSessiondumpAsyncLoader>(Url, norva::appearances::TSpecialAppearancesForProtocolParsing());
        pClock = std::make_shared<TSessiondumpProgressClockService>(pBaseClock);
        pPlayer = std::make_shared<TSessiondumpPlayer>(pLoader, pClock);
        QObject::connect(pPlayer.get(), &TSessiondumpPlayer::gameserverMessageAvailable,
                         [this](std::shared_ptr<pb::GameserverMessage> pMessage)
                         {
                             if (pMessage->HasExtension(pb::GameserverMessageLoginError::extension))
                             {
                                 played.push_back(std::stoi(
                                     pMessage->GetExtension(pb::GameserverMessageLoginError::extension).text()));
                             }
                         });
    }

    // Moves the replay's base clock on and runs one frame.
    void frameAfter(std::int64_t Milliseconds)
    {
        pBaseClock->advance(Milliseconds);
        pPlayer->processSessiondump();
    }

    QTemporaryDir folder;
    std::shared_ptr<TManualPlayerClock> pBaseClock = std::make_shared<TManualPlayerClock>();
    std::shared_ptr<TSessiondumpAsyncLoader> pLoader;
    std::shared_ptr<TSessiondumpProgressClockService> pClock;
    std::shared_ptr<TSessiondumpPlayer> pPlayer;
    // The timestamps of the packets whose messages the player forwarded, in order.
    std::vector<int> played;
};

} // namespace

// The metadata starts the progress at 0 and sets the world clock to the recording's start; from
// then each frame decodes the packets stamped before the progress.
TEST_F(SessiondumpPlayer, DecodesUpToTheProgressOnTheRecordingsClock)
{
    TDump dump(everySecond(5));
    load(dump.writer.bytes());
    EXPECT_TRUE(pPlayer->isPlaying());
    EXPECT_EQ(pClock->currentDateTime(), QDateTime::fromSecsSinceEpoch(1600000000));

    QSignalSpy processed(pPlayer.get(), &TSessiondumpPlayer::sessiondumpPacketsProcessed);
    frameAfter(2500);
    EXPECT_EQ(played, (std::vector<int>{1000, 2000}));
    EXPECT_EQ(processed.count(), 1);
    EXPECT_EQ(pClock->currentDateTime(), QDateTime::fromMSecsSinceEpoch(1600000000LL * 1000 + 2500));

    // A frame that decodes nothing leaves the progress alone and reports nothing.
    frameAfter(300);
    EXPECT_EQ(processed.count(), 1);
    EXPECT_EQ(pPlayer->progress(), 2800);
    EXPECT_EQ(pPlayer->currentTime(), 2800);
}

TEST_F(SessiondumpPlayer, PauseAndPlaySignalOnlyChanges)
{
    TDump dump(everySecond(3));
    load(dump.writer.bytes());
    QSignalSpy changed(pPlayer.get(), &TSessiondumpPlayer::sessiondumpProcessingChanged);

    pPlayer->pause();
    pPlayer->pause();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(pPlayer->isPaused());
    frameAfter(5000);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(pPlayer->progress(), 0);

    pPlayer->play();
    EXPECT_EQ(changed.count(), 2);
    pPlayer->setStopTime(9000);
    pPlayer->play();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(pPlayer->stopTime(), TSessiondumpPlayer::NoStopTime);

    // The pause and play actions reach the same operations.
    pPlayer->handleGameAction(std::make_shared<norva::input::TGameActionSimple>(GameActionType::SessiondumpPause));
    EXPECT_TRUE(pPlayer->isPaused());
    pPlayer->handleGameAction(std::make_shared<norva::input::TGameActionSimple>(GameActionType::SessiondumpPlay));
    EXPECT_TRUE(pPlayer->isPlaying());
}

// The frame whose progress passes the stop time pulls the progress back to it, pauses and decodes
// only the packets stamped before it.
TEST_F(SessiondumpPlayer, StopTimeClampsTheProgress)
{
    TDump dump({59000, 59999, 60000, 61000});
    load(dump.writer.bytes());
    pPlayer->setStopTime(60000);
    frameAfter(59500);
    EXPECT_EQ(played, (std::vector<int>{59000}));
    EXPECT_TRUE(pPlayer->isPlaying());

    QSignalSpy changed(pPlayer.get(), &TSessiondumpPlayer::sessiondumpProcessingChanged);
    frameAfter(1500);
    EXPECT_EQ(pPlayer->progress(), 60000);
    EXPECT_EQ(pPlayer->currentTime(), 60000);
    EXPECT_TRUE(pPlayer->isPaused());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(played, (std::vector<int>{59000, 59999}));

    frameAfter(5000);
    EXPECT_EQ(pPlayer->progress(), 60000);
    EXPECT_EQ(played, (std::vector<int>{59000, 59999}));
}

TEST_F(SessiondumpPlayer, FastForwardDoublesTheSpeedToAtLeastOne)
{
    TDump dump(everySecond(1));
    load(dump.writer.bytes());
    const struct
    {
        double speed;
        double expected;
    } cases[] = {{0.25, 1.0}, {0.5, 1.0}, {4.0, 8.0}};
    for (const auto& testCase : cases)
    {
        pPlayer->pause();
        pPlayer->setSpeed(testCase.speed);
        pPlayer->fastForward();
        EXPECT_DOUBLE_EQ(pPlayer->speed(), testCase.expected) << testCase.speed;
        EXPECT_TRUE(pPlayer->isPlaying());
    }
}

// A skip forward without key points decodes up to the target within the frame's budget, then
// restores the speed the action asked for: the current speed, but not above 1.0.
TEST_F(SessiondumpPlayer, SkipToActionRestoresAtMostNormalSpeed)
{
    const struct
    {
        double speed;
        double restored;
    } cases[] = {{3.0, 1.0}, {0.5, 0.5}};
    for (const auto& testCase : cases)
    {
        TDump dump(everySecond(10));
        load(dump.writer.bytes());
        played.clear();
        pPlayer->setSpeed(testCase.speed);
        QSignalSpy markerChanged(pPlayer.get(), &TSessiondumpPlayer::skipToMarkerChanged);
        pPlayer->handleGameAction(std::make_shared<norva::input::TGameActionSessiondumpSkipTo>(5500));
        EXPECT_TRUE(pPlayer->isSkipping());

        pPlayer->setSpeed(100.0);
        frameAfter(10);
        EXPECT_EQ(played, (std::vector<int>{1000, 2000, 3000, 4000, 5000})) << testCase.speed;
        EXPECT_FALSE(pPlayer->isSkipping());
        EXPECT_EQ(markerChanged.count(), 2);
        EXPECT_DOUBLE_EQ(pPlayer->speed(), testCase.restored);
        EXPECT_EQ(pPlayer->progress(), 5500);
    }
}

// Without key points a skip backward ends at once and the progress stays where it was.
TEST_F(SessiondumpPlayer, SkipBackWithoutKeyPointsStaysPut)
{
    TDump dump(everySecond(10));
    load(dump.writer.bytes());
    frameAfter(6500);
    ASSERT_EQ(played.size(), 6u);
    QSignalSpy reset(pPlayer.get(), &TSessiondumpPlayer::requestResetOfStorages);
    pPlayer->skipTo(2000, 1.0);
    frameAfter(0);
    EXPECT_FALSE(pPlayer->isSkipping());
    EXPECT_EQ(pPlayer->progress(), 6500);
    EXPECT_EQ(played.size(), 6u);
    EXPECT_EQ(reset.count(), 0);
}

// A skip to a time behind the current key point, or back within it, reads again from the target's
// key point after the storages were told to reset; a skip forward within one key point does not.
TEST_F(SessiondumpPlayer, SkipSeeksToTheTargetsKeyPoint)
{
    TDump dump(everySecond(10));
    load(dump.writer.bytes());
    pPlayer->setKeyPoint(0, static_cast<std::int32_t>(dump.writer.dataStart()));
    pPlayer->setKeyPoint(5000, static_cast<std::int32_t>(dump.positions[5000]));
    QSignalSpy reset(pPlayer.get(), &TSessiondumpPlayer::requestResetOfStorages);

    frameAfter(5500);
    ASSERT_EQ(played, (std::vector<int>{1000, 2000, 3000, 4000, 5000}));

    // Forward within the key point of 5,000: decoding goes on, no seek.
    played.clear();
    pPlayer->skipTo(7500, 1.0);
    frameAfter(0);
    EXPECT_EQ(played, (std::vector<int>{6000, 7000}));
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(pPlayer->progress(), 7500);

    // Back within the same key point: read again from 5,000.
    played.clear();
    pPlayer->skipTo(6500, 1.0);
    frameAfter(0);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(played, (std::vector<int>{5000, 6000}));
    EXPECT_EQ(pPlayer->progress(), 6500);

    // Back across key points: read again from the start.
    played.clear();
    pPlayer->skipTo(2500, 1.0);
    frameAfter(0);
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(played, (std::vector<int>{1000, 2000}));
    EXPECT_EQ(pPlayer->progress(), 2500);
    EXPECT_FALSE(pPlayer->isSkipping());
}

// When the frame's budget runs out, the progress is pulled back to the last decoded packet and the
// speed reported is the one achieved.
TEST_F(SessiondumpPlayer, FallingBehindPullsTheProgressBack)
{
    TDump dump(everySecond(10));
    QFile file(folder.filePath("dump.dmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dump.writer.bytes());
    file.close();
    makePlayer(QUrl::fromLocalFile(file.fileName()));
    // Every packet takes the loader longer than a frame's budget; the player's own wall clock
    // sees 10 ms pass in the frame.
    pLoader->setClockFactory([] { return std::make_shared<TSteppingClock>(300); });
    pPlayer->setWallClockFactory([] { return std::make_shared<TSteppingClock>(10); });
    QSignalSpy loaded(pPlayer.get(), &TSessiondumpPlayer::finishedLoadingSessiondump);
    pPlayer->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPlayer->isMetadataLoaded() && loaded.count() == 1; }, 10000));

    frameAfter(8000);
    EXPECT_EQ(played, (std::vector<int>{1000}));
    EXPECT_TRUE(pPlayer->isBehind());
    EXPECT_EQ(pPlayer->progress(), 1000);
    EXPECT_DOUBLE_EQ(pPlayer->speed(), 1000.0 / 10.0);

    // The progress runs on from the decoded position, and falls back to it again.
    frameAfter(1500);
    EXPECT_EQ(played, (std::vector<int>{1000, 2000}));
    EXPECT_EQ(pPlayer->progress(), 2000);
}

// At the end of the dump the progress pauses and the world clock stops, once; play resumes the
// progress but not the world clock's speed.
TEST_F(SessiondumpPlayer, EndOfDumpStopsTheClocks)
{
    TDump dump(everySecond(2));
    load(dump.writer.bytes());
    QSignalSpy finished(pPlayer.get(), &TSessiondumpPlayer::finished);
    frameAfter(5000);
    EXPECT_EQ(played, (std::vector<int>{1000, 2000}));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(pPlayer->isPaused());
    EXPECT_DOUBLE_EQ(pPlayer->speed(), 0.0);

    frameAfter(100);
    EXPECT_EQ(finished.count(), 1);
    pPlayer->play();
    EXPECT_TRUE(pPlayer->isPlaying());
    EXPECT_DOUBLE_EQ(pPlayer->speed(), 0.0);
    pPlayer->resumeTime();
    EXPECT_GT(pPlayer->speed(), 0.0);
}

// The replay catches up with a download that still runs: that end is the end of the bytes so far.
// Once the download is complete, the end of the complete dump is reported again.
TEST_F(SessiondumpPlayer, AnEndReachedWhileTheDumpDownloadsIsReportedAgainAtTheRealEnd)
{
    TDump dump(everySecond(3));
    norva::test::THttpTestServer server;
    norva::test::THttpResponse slow;
    slow.body = dump.writer.bytes();
    slow.contentType = "application/octet-stream";
    // One byte at a time, so that the bytes received end on a record's end again and again; slow
    // enough that a loaded machine or a sanitized build still plays faster than it downloads.
    slow.throttleBytes = 1;
    slow.throttleIntervalMilliseconds = 60;
    server.setRoute("/slow.dmp", slow);
    makePlayer(server.url("/slow.dmp"));
    QSignalSpy finished(pPlayer.get(), &TSessiondumpPlayer::finished);
    QSignalSpy loaded(pPlayer.get(), &TSessiondumpPlayer::finishedLoadingSessiondump);
    pPlayer->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPlayer->isMetadataLoaded(); }, 10000));

    frameAfter(10000);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            frameAfter(0);
            return finished.count() > 0 || loaded.count() > 0;
        },
        10000));
    ASSERT_EQ(loaded.count(), 0) << "the dump downloads slower than the test runs";
    EXPECT_EQ(finished.count(), 1);
    EXPECT_LT(played.size(), 3u);

    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() == 1; }, 30000));
    frameAfter(0);
    EXPECT_EQ(played, (std::vector<int>{1000, 2000, 3000}));
    EXPECT_EQ(finished.count(), 2);
    frameAfter(100);
    EXPECT_EQ(finished.count(), 2) << "the real end is reported once";
}

TEST_F(SessiondumpPlayer, DurationsOnlyGrow)
{
    makePlayer(QUrl("http://127.0.0.1:1/none.dmp"));
    EXPECT_DOUBLE_EQ(pPlayer->loadedFraction(), 0.0);
    QSignalSpy info(pPlayer.get(), &TSessiondumpPlayer::sessiondumpInfoChanged);
    pPlayer->setTotalDuration(10000);
    EXPECT_EQ(info.count(), 1);
    pPlayer->setTotalDuration(4000);
    EXPECT_EQ(info.count(), 1);
    EXPECT_EQ(pPlayer->totalDuration(), 10000);

    pPlayer->setLoadedDuration(2500);
    EXPECT_DOUBLE_EQ(pPlayer->loadedFraction(), 0.25);
    // Loaded beyond the announced total: the total follows.
    pPlayer->setLoadedDuration(20000);
    EXPECT_EQ(pPlayer->totalDuration(), 20000);
    EXPECT_DOUBLE_EQ(pPlayer->loadedFraction(), 1.0);
    const int signalsBefore = info.count();
    pPlayer->setLoadedDuration(20000);
    pPlayer->setLoadedDuration(5000);
    EXPECT_EQ(info.count(), signalsBefore);
    EXPECT_DOUBLE_EQ(pPlayer->loadedFraction(), 1.0);
}

// Effects and texts are dropped while a skip is pending or above 16 times the normal speed;
// market texts always.
TEST_F(SessiondumpPlayer, DropRules)
{
    makePlayer(QUrl("http://127.0.0.1:1/none.dmp"));
    const auto message = [](int Type, int Mode)
    {
        auto pMessage = std::make_shared<pb::GameserverMessage>();
        pMessage->set_message_type(static_cast<pb::EGameserverMessageType>(Type));
        if (Type == 180)
        {
            pMessage->MutableExtension(pb::GameserverMessageMessage::extension)
                ->set_mode(static_cast<pb::CHATMESSAGE_MODE>(Mode));
        }
        return pMessage;
    };
    const struct
    {
        int type;
        int mode;
        bool skipping;
        double speed;
        bool forwarded;
    } cases[] = {
        {131, 0, false, 1.0, true},   {131, 0, true, 1.0, false},   {131, 0, false, 16.0, true},
        {131, 0, false, 16.5, false}, {180, 1, false, 1.0, true},   {180, 1, true, 1.0, false},
        {180, 1, false, 32.0, false}, {180, 42, false, 1.0, false}, {180, 42, false, 0.5, false},
        {20, 0, true, 64.0, true},
    };
    for (const auto& testCase : cases)
    {
        if (testCase.skipping)
        {
            pPlayer->skipTo(1000, 1.0);
        }
        else
        {
            pPlayer->cancelSkipTo();
        }
        pPlayer->setSpeed(testCase.speed);
        int forwarded = 0;
        const QMetaObject::Connection counting =
            QObject::connect(pPlayer.get(), &TSessiondumpPlayer::gameserverMessageAvailable, [&] { ++forwarded; });
        pPlayer->onGameserverMessageAvailable(message(testCase.type, testCase.mode));
        QObject::disconnect(counting);
        EXPECT_EQ(forwarded, testCase.forwarded ? 1 : 0) << testCase.type << " mode " << testCase.mode << " skipping "
                                                         << testCase.skipping << " speed " << testCase.speed;
    }
}

// A loading error reaches the player's listeners with the loader's text.
TEST_F(SessiondumpPlayer, PassesLoadingErrorsOn)
{
    norva::test::THttpTestServer server;
    server.setRoute("/missing.dmp", 404, "gone");
    makePlayer(server.url("/missing.dmp"));
    QSignalSpy error(pPlayer.get(), &TSessiondumpPlayer::sessiondumpLoadingError);
    pPlayer->start();
    ASSERT_TRUE(error.wait(10000));
    EXPECT_FALSE(error.front().front().toString().isEmpty());
    EXPECT_FALSE(pPlayer->isMetadataLoaded());
}

// A damaged record leaves the frame as the readers' error; the next frame is not locked out.
TEST_F(SessiondumpPlayer, DecodingErrorLeavesTheFrameAndReleasesTheGuard)
{
    // A loader whose decoding meets a damaged record at every call.
    class TDamagedLoader : public TSessiondumpAsyncLoader
    {
    public:
        TDamagedLoader()
            : TSessiondumpAsyncLoader(QUrl("http://127.0.0.1:1/none.dmp"), {})
        {
        }
        bool processUntil(std::int64_t, std::int64_t) override
        {
            ++calls;
            throw std::runtime_error("Invalid magic bytes in message header");
        }
        int calls = 0;
    };
    auto pDamaged = std::make_shared<TDamagedLoader>();
    pClock = std::make_shared<TSessiondumpProgressClockService>(pBaseClock);
    TSessiondumpPlayer player(pDamaged, pClock);
    EXPECT_THROW(player.processSessiondump(), std::runtime_error);
    EXPECT_THROW(player.processSessiondump(), std::runtime_error);
    EXPECT_EQ(pDamaged->calls, 2);
}

// A message whose body ends before its text does leaves the frame that decodes it as an error.
TEST_F(SessiondumpPlayer, TruncatedMessageBodyLeavesTheFrameAsAnError)
{
    TDump dump({1000});
    QByteArray truncated = TSessiondumpTestWriter::loginErrorMessage("a text that is cut short");
    truncated.chop(10);
    dump.writer.addPacket(2000, {{'m', truncated}});
    load(dump.writer.bytes());
    frameAfter(1500);
    EXPECT_EQ(played, (std::vector<int>{1000}));
    pBaseClock->advance(1000);
    EXPECT_THROW(pPlayer->processSessiondump(), std::runtime_error);
}
