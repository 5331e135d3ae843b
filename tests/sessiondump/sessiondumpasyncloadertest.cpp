#include "sessiondump/sessiondumpasyncloader.h"
#include "decodingpipeline.h"
#include "shared/clockservice.h"
#include "shared/replytimelimits.h"
#include "support/englishtexts.h"
#include "support/httpserver/httptestserver.h"
#include "support/manualtimerservice.h"
#include "support/messagecapture.h"
#include "support/sessiondumpgen/sessiondumptestwriter.h"

#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

using namespace norva::sessiondump;
using norva::test::loginErrorText;
using norva::test::THttpResponse;
using norva::test::THttpTestServer;
using norva::test::TSessiondumpTestMessage;
using norva::test::TSessiondumpTestWriter;
namespace pb = norva::protobuf::protocol;

namespace
{

// Counts the timer events the application delivers, so that messages emitted within one timer
// tick can be told from those of the next.
class TTimerTickCounter : public QObject
{
public:
    TTimerTickCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~TTimerTickCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int ticks = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Timer)
        {
            ++ticks;
        }
        return false;
    }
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

QUrl fileUrl(const QTemporaryDir& Folder, const QByteArray& Bytes)
{
    QFile file(Folder.filePath("dump.dmp"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
    file.close();
    return QUrl::fromLocalFile(file.fileName());
}

QByteArray textDump(int Count, std::uint32_t FirstTimestamp = 100, std::uint32_t Step = 100,
                    std::vector<std::int64_t>* pPositions = nullptr,
                    const norva::test::TSessiondumpTestMetadata& Metadata = {})
{
    TSessiondumpTestWriter writer(Metadata);
    for (int i = 0; i < Count; ++i)
    {
        const std::int64_t position =
            writer.addPacket(FirstTimestamp + static_cast<std::uint32_t>(i) * Step,
                             {{'m', TSessiondumpTestWriter::loginErrorMessage("text " + QByteArray::number(i))}});
        if (pPositions != nullptr)
        {
            pPositions->push_back(position);
        }
    }
    return writer.bytes();
}

struct TPlayed
{
    explicit TPlayed(TSessiondumpAsyncLoader& Loader)
    {
        QObject::connect(&Loader, &TSessiondumpAsyncLoader::gameserverMessageAvailable,
                         [this](std::shared_ptr<pb::GameserverMessage> pMessage) { messages.push_back(pMessage); });
    }
    std::vector<std::shared_ptr<pb::GameserverMessage>> messages;
};

} // namespace

// The records travel in signals, so the loader registers their types under their names.
TEST(SessiondumpAsyncLoader, RegistersTheRecordTypesByName)
{
    const TSessiondumpAsyncLoader loader(QUrl("http://127.0.0.1:1/none.dmp"), {});
    EXPECT_EQ(QMetaType::type("TSessiondumpMetadata"), qMetaTypeId<TSessiondumpMetadata>());
    EXPECT_EQ(QMetaType::type("TSessiondumpPacketInfo"), qMetaTypeId<TSessiondumpPacketInfo>());
    EXPECT_EQ(QMetaType::type("TSessiondumpMessageInfo"), qMetaTypeId<TSessiondumpMessageInfo>());
    EXPECT_NE(QMetaType::type("TSessiondumpMessageInfo"), QMetaType::UnknownType);
}

// With the whole dump there at the first tick, 2,500 packets are preprocessed 1,001, 1,001 and
// 498 per tick; the metadata signal comes once, before the first record.
TEST(SessiondumpAsyncLoader, SlicesPreprocessingPerTick)
{
    TSessiondumpTestWriter writer;
    for (std::uint32_t i = 0; i < 2500; ++i)
    {
        writer.addPacket(i, {{'m', TSessiondumpTestWriter::pingMessage()}});
    }
    QTemporaryDir folder;
    TSessiondumpAsyncLoader loader(fileUrl(folder, writer.bytes()), {});
    TTimerTickCounter counter;
    std::vector<std::pair<int, int>> groups;
    int metadataSignals = 0;
    QObject::connect(&loader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded,
                     [&]
                     {
                         ++metadataSignals;
                         EXPECT_TRUE(groups.empty());
                         EXPECT_EQ(loader.metadata().worldName, QString("Testworld"));
                     });
    QObject::connect(&loader, &TSessiondumpAsyncLoader::preprocessingMessageAvailable,
                     [&](TSessiondumpPacketInfo, TSessiondumpMessageInfo Message,
                         TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction Raw)
                     {
                         if (groups.empty() || groups.back().first != counter.ticks)
                         {
                             groups.emplace_back(counter.ticks, 0);
                         }
                         ++groups.back().second;
                         EXPECT_EQ(Message.kind, static_cast<std::uint32_t>('m'));
                         EXPECT_EQ(Raw(), TSessiondumpTestWriter::pingMessage());
                     });
    QSignalSpy finished(&loader, &TSessiondumpAsyncLoader::finished);
    loader.start();

    // The loader's end first, so that the counts below are the final ones.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            int total = 0;
            for (const auto& group : groups)
            {
                total += group.second;
            }
            return total >= 2500 && finished.count() > 0;
        },
        10000))
        << "finished " << finished.count();
    std::vector<int> sizes;
    for (const auto& group : groups)
    {
        sizes.push_back(group.second);
    }
    EXPECT_EQ(sizes, (std::vector<int>{1001, 1001, 498}));
    EXPECT_EQ(metadataSignals, 1);
    EXPECT_EQ(finished.count(), 1);
}

// Served a few bytes at a time, the metadata is complete only after several chunks; its signal
// comes on the tick that completes it, once, and the records follow in file order.
TEST(SessiondumpAsyncLoader, SignalsMetadataOnceWhenItsLastChunkArrives)
{
    THttpTestServer server;
    THttpResponse response;
    response.body = textDump(5);
    response.contentType = "application/octet-stream";
    response.throttleBytes = 7;
    response.throttleIntervalMilliseconds = 5;
    server.setRoute("/slow.dmp", response);

    TSessiondumpAsyncLoader loader(server.url("/slow.dmp"), {});
    std::vector<std::int64_t> timestamps;
    int metadataSignals = 0;
    QObject::connect(&loader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded,
                     [&]
                     {
                         ++metadataSignals;
                         EXPECT_TRUE(timestamps.empty());
                         EXPECT_EQ(loader.metadata().characterName, QString("Tester"));
                         EXPECT_TRUE(loader.metadata().read);
                     });
    QObject::connect(&loader, &TSessiondumpAsyncLoader::preprocessingMessageAvailable,
                     [&](TSessiondumpPacketInfo Packet, TSessiondumpMessageInfo,
                         TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction)
                     { timestamps.push_back(Packet.timestamp); });
    QSignalSpy finished(&loader, &TSessiondumpAsyncLoader::finished);
    EXPECT_FALSE(loader.metadata().read);
    loader.start();

    ASSERT_TRUE(finished.wait(10000));
    QTest::qWait(20);
    EXPECT_EQ(metadataSignals, 1);
    EXPECT_EQ(timestamps, (std::vector<std::int64_t>{100, 200, 300, 400, 500}));
}

// A target equal to the next packet's time plays nothing; a budget used up after one packet
// returns false with current and next time on that packet; the end sets the next time to the
// largest value and signals the finished dump.
TEST(SessiondumpAsyncLoader, PlaysUntilTargetWithinBudget)
{
    QTemporaryDir folder;
    TSessiondumpAsyncLoader loader(fileUrl(folder, textDump(3)), {});
    loader.setClockFactory([] { return std::make_shared<TSteppingClock>(10); });
    QObject::connect(&loader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded, [&] { loader.startPlayback(); });
    TPlayed played(loader);
    QSignalSpy downloaded(&loader, &TSessiondumpAsyncLoader::finished);
    QSignalSpy dumpFinished(&loader, &TSessiondumpAsyncLoader::sessiondumpFinished);
    loader.start();
    ASSERT_TRUE(downloaded.wait(10000));

    EXPECT_TRUE(loader.processUntil(100, 1000));
    EXPECT_TRUE(played.messages.empty());
    EXPECT_EQ(loader.nextPacketTime(), 100);
    EXPECT_EQ(loader.currentPacketTime(), 0);

    EXPECT_FALSE(loader.processUntil(1000, 5));
    ASSERT_EQ(played.messages.size(), 1u);
    EXPECT_EQ(loginErrorText(*played.messages[0]), "text 0");
    EXPECT_EQ(loader.currentPacketTime(), 100);
    EXPECT_EQ(loader.nextPacketTime(), 100);

    EXPECT_TRUE(loader.processUntil(1000, 1000));
    ASSERT_EQ(played.messages.size(), 3u);
    EXPECT_EQ(loginErrorText(*played.messages[2]), "text 2");
    EXPECT_EQ(played.messages[2]->meta_data().timestamp(), 300);
    EXPECT_EQ(loader.currentPacketTime(), 300);
    EXPECT_EQ(loader.nextPacketTime(), INT64_MAX);
    EXPECT_EQ(dumpFinished.count(), 1);
}

// Back at a key point's position the packets from there on play again.
TEST(SessiondumpAsyncLoader, SeeksToAPacketPosition)
{
    std::vector<std::int64_t> positions;
    QTemporaryDir folder;
    TSessiondumpAsyncLoader loader(fileUrl(folder, textDump(4, 100, 100, &positions)), {});
    QObject::connect(&loader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded, [&] { loader.startPlayback(); });
    TPlayed played(loader);
    QSignalSpy downloaded(&loader, &TSessiondumpAsyncLoader::finished);
    loader.start();
    ASSERT_TRUE(downloaded.wait(10000));
    loader.processUntil(1000, 1000);
    ASSERT_EQ(played.messages.size(), 4u);

    loader.seek(positions[2]);
    EXPECT_EQ(loader.currentPacketTime(), 0);
    loader.processUntil(1000, 1000);
    ASSERT_EQ(played.messages.size(), 6u);
    EXPECT_EQ(loginErrorText(*played.messages[4]), "text 2");
    EXPECT_EQ(loginErrorText(*played.messages[5]), "text 3");
}

// Over a slow download the playback reaches the end of what has arrived, which signals the
// finished dump while the download still runs; every message still plays once, in order. The
// header is 44 bytes and each packet 22 bytes long, served 22 bytes at a time, so the playback can
// stand at the end of the data between two pieces.
TEST(SessiondumpAsyncLoader, PlaybackCatchesUpWithASlowDownload)
{
    norva::test::TSessiondumpTestMetadata metadata;
    metadata.version = 4;
    metadata.worldName = "Norvagard";
    metadata.characterName = "Tenletters";
    const QByteArray body = textDump(10, 100, 100, nullptr, metadata);
    ASSERT_EQ(TSessiondumpTestWriter::header(metadata).size(), 44);
    ASSERT_EQ(body.size(), 22 * 12);

    THttpTestServer server;
    THttpResponse response;
    response.body = body;
    response.contentType = "application/octet-stream";
    response.throttleBytes = 22;
    response.throttleIntervalMilliseconds = 40;
    server.setRoute("/dump.dmp", response);

    TSessiondumpAsyncLoader loader(server.url("/dump.dmp"), {});
    bool playing = false;
    QObject::connect(&loader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded,
                     [&]
                     {
                         loader.startPlayback();
                         playing = true;
                     });
    TPlayed played(loader);
    bool downloadDone = false;
    int finishedWhileDownloading = 0;
    QObject::connect(&loader, &TSessiondumpAsyncLoader::finished, [&] { downloadDone = true; });
    QObject::connect(&loader, &TSessiondumpAsyncLoader::sessiondumpFinished,
                     [&]
                     {
                         if (!downloadDone)
                         {
                             ++finishedWhileDownloading;
                         }
                     });
    loader.start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            if (playing)
            {
                loader.processUntil(1000000, 200);
            }
            return downloadDone && played.messages.size() == 10;
        },
        20000));

    EXPECT_GT(finishedWhileDownloading, 0);
    for (size_t i = 0; i < played.messages.size(); ++i)
    {
        EXPECT_EQ(loginErrorText(*played.messages[i]), "text " + std::to_string(i));
        EXPECT_EQ(played.messages[i]->meta_data().timestamp(), 100 + 100 * static_cast<std::int64_t>(i));
    }
}

TEST(SessiondumpAsyncLoader, ReportsAMissingDumpAsLoadingError)
{
    THttpTestServer server;
    norva::test::TMessageCapture capture;
    TSessiondumpAsyncLoader loader(server.url("/missing.dmp"), {});
    QSignalSpy error(&loader, &TSessiondumpAsyncLoader::sessiondumpLoadingError);
    QSignalSpy metadata(&loader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded);
    loader.start();

    ASSERT_TRUE(error.wait(10000));
    QTest::qWait(50);
    ASSERT_EQ(error.count(), 1);
    const QString text = error.at(0).at(0).toString();
    EXPECT_TRUE(text.contains("Not Found")) << text.toStdString();
    EXPECT_TRUE(text.contains("/missing.dmp")) << text.toStdString();
    EXPECT_EQ(metadata.count(), 0);
    EXPECT_TRUE(capture.messages(QtDebugMsg).join('\n').contains("ContentNotFoundError"));
}

// A recording named by a path where no file is: the loading ends with the player's text that names
// the missing file, not the download's own.
TEST(SessiondumpAsyncLoader, ReportsARecordingPathWithoutAFileAsMissing)
{
    const norva::test::TEnglishTexts english;
    ASSERT_TRUE(english.isInstalled());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath("no-such-recording.dmp");
    TSessiondumpAsyncLoader loader(QUrl::fromLocalFile(missing), {});
    QSignalSpy error(&loader, &TSessiondumpAsyncLoader::sessiondumpLoadingError);
    QSignalSpy metadata(&loader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded);
    loader.start();

    ASSERT_TRUE(error.wait(10000));
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.at(0).at(0).toString(),
              QString("The recording '%1' does not exist, so it cannot be replayed.").arg(missing));
    EXPECT_EQ(metadata.count(), 0);
}

// A damaged record ends the loading with its format error as the loading error; what came before
// it was handed on, and nothing escapes the timer's slot.
TEST(SessiondumpAsyncLoader, EndsLoadingAtADamagedRecord)
{
    THttpTestServer server;
    QByteArray damaged = textDump(3);
    damaged += TSessiondumpTestWriter::packetRecord(400, TSessiondumpTestWriter::messageRecord('m', "\x1d"), 9);
    damaged += textDump(1).mid(TSessiondumpTestWriter::header({}).size());
    THttpResponse response;
    response.body = damaged;
    server.setRoute("/damaged.dmp", response);

    TSessiondumpAsyncLoader loader(server.url("/damaged.dmp"), {});
    int records = 0;
    QObject::connect(&loader, &TSessiondumpAsyncLoader::preprocessingMessageAvailable, [&] { ++records; });
    QSignalSpy error(&loader, &TSessiondumpAsyncLoader::sessiondumpLoadingError);
    loader.start();

    ASSERT_TRUE(error.wait(10000));
    QTest::qWait(50);
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.at(0).at(0).toString(), QString("Packet type of sessiondump packet is invalid"));
    EXPECT_EQ(records, 3);
}

// A download that ends before the dump does reports a loading error instead of waiting for bytes
// that never come; the whole packets before the cut were still handed on, and a whole dump
// finishes without error. Each case waits for one of the two ends first.
TEST(SessiondumpAsyncLoader, ReportsADumpCutOffWhenItsDownloadEnds)
{
    const QByteArray whole = textDump(3);
    const int headerSize = static_cast<int>(TSessiondumpTestWriter::header({}).size());
    const int packetSize = (whole.size() - headerSize) / 3;
    struct TCutCase
    {
        const char* name;
        int length;
        int records;
        bool truncated;
    };
    const TCutCase cases[] = {
        {"empty body", 0, 0, true},
        {"inside the metadata", headerSize - 3, 0, true},
        {"one byte of the last packet", headerSize + 2 * packetSize + 1, 2, true},
        {"inside the last packet's header", headerSize + 2 * packetSize + 6, 2, true},
        {"inside the last packet's payload", whole.size() - 2, 2, true},
        {"whole dump", whole.size(), 3, false},
    };
    for (const TCutCase& cutCase : cases)
    {
        SCOPED_TRACE(cutCase.name);
        THttpTestServer server;
        THttpResponse response;
        response.body = whole.left(cutCase.length);
        response.contentType = "application/octet-stream";
        response.throttleBytes = 16;
        response.throttleIntervalMilliseconds = 2;
        server.setRoute("/cut.dmp", response);

        TSessiondumpAsyncLoader loader(server.url("/cut.dmp"), {});
        int records = 0;
        QObject::connect(&loader, &TSessiondumpAsyncLoader::preprocessingMessageAvailable, [&] { ++records; });
        QSignalSpy error(&loader, &TSessiondumpAsyncLoader::sessiondumpLoadingError);
        QSignalSpy finished(&loader, &TSessiondumpAsyncLoader::finished);
        loader.start();

        ASSERT_TRUE(QTest::qWaitFor([&] { return error.count() + finished.count() > 0; }, 10000));
        QTest::qWait(50);
        EXPECT_EQ(records, cutCase.records);
        if (cutCase.truncated)
        {
            ASSERT_EQ(error.count(), 1);
            EXPECT_EQ(finished.count(), 0);
            EXPECT_EQ(error.at(0).at(0).toString(),
                      QString("Sessiondump ends inside a record: the download is incomplete"));
        }
        else
        {
            EXPECT_EQ(error.count(), 0);
            EXPECT_EQ(finished.count(), 1);
        }
    }
}

// A download that stalls part-way ends at the silence timeout, one that trickles on ends at the
// overall deadline (on the test's timers); either ends the loading with one error that says so.
TEST(SessiondumpAsyncLoader, ReportsAStalledOrTricklingDownloadAsLoadingError)
{
    const QByteArray whole = textDump(200);
    const int headerSize = static_cast<int>(TSessiondumpTestWriter::header({}).size());
    struct TStallCase
    {
        const char* name;
        int silenceMilliseconds;
        int throttleBytes;
        int stallAfterBytes;
        QString text;
    };
    const TStallCase cases[] = {
        {"stalled part-way", 1000, 0, whole.size() / 2, qtTrId("web_service_no_answer").arg(QStringLiteral("1"))},
        {"trickling", 30000, 1, -1, qtTrId("web_service_answer_too_slow").arg(QStringLiteral("1800"))},
    };
    for (const TStallCase& stallCase : cases)
    {
        SCOPED_TRACE(stallCase.name);
        THttpTestServer server;
        THttpResponse response;
        response.body = whole;
        response.contentType = "application/octet-stream";
        response.throttleBytes = stallCase.throttleBytes;
        response.throttleIntervalMilliseconds = 20;
        response.stallAfterBytes = stallCase.stallAfterBytes;
        server.setRoute("/slow.dmp", response);

        TSessiondumpAsyncLoader loader(server.url("/slow.dmp"), {});
        ::shared::TReplyTimeLimits limits;
        limits.silenceMilliseconds = stallCase.silenceMilliseconds;
        limits.deadlineMilliseconds = 30 * 60 * 1000;
        loader.setTimeLimits(limits);
        const auto pTimers = std::make_shared<norva::test::TManualTimerService>();
        loader.setTimerService(pTimers);
        QSignalSpy error(&loader, &TSessiondumpAsyncLoader::sessiondumpLoadingError);
        QSignalSpy finished(&loader, &TSessiondumpAsyncLoader::finished);
        loader.start();

        if (stallCase.stallAfterBytes < 0)
        {
            ASSERT_TRUE(QTest::qWaitFor([&] { return server.bodyBytesSent() >= headerSize + 5; }, 10000));
            EXPECT_EQ(error.count(), 0);
            pTimers->advance(limits.deadlineMilliseconds);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return error.count() + finished.count() > 0; }, 10000));
        ASSERT_EQ(error.count(), 1);
        EXPECT_EQ(finished.count(), 0);
        EXPECT_EQ(error.at(0).at(0).toString(), stallCase.text);
    }
}

// With the disk full under the spool file (here a file-size limit of the process), the failed
// write is a loading error, not a dump that silently ends early.
TEST(SessiondumpAsyncLoader, ReportsAFailedSpoolWriteAsLoadingError)
{
    THttpTestServer server;
    THttpResponse response;
    response.body = textDump(200);
    response.contentType = "application/octet-stream";
    server.setRoute("/full.dmp", response);

    TSessiondumpAsyncLoader loader(server.url("/full.dmp"), {});
    QSignalSpy error(&loader, &TSessiondumpAsyncLoader::sessiondumpLoadingError);
    QSignalSpy finished(&loader, &TSessiondumpAsyncLoader::finished);

    rlimit previousLimit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit smallLimit = previousLimit;
    smallLimit.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &smallLimit), 0);
    loader.start();
    const bool ended = QTest::qWaitFor([&] { return error.count() + finished.count() > 0; }, 10000);
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(ended);
    QTest::qWait(50);
    EXPECT_EQ(finished.count(), 0);
    ASSERT_EQ(error.count(), 1);
    // With the system's reason (the limit's), not Qt's "Unknown error" of a write cut short.
    EXPECT_EQ(error.at(0).at(0).toString(), QString("Sessiondump could not be written to its temporary file: %1")
                                                .arg(QString::fromLocal8Bit(std::strerror(EFBIG))));
}
