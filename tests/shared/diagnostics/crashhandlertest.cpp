// The crash handler's information and its 60-second log window, in the test process (the real
// crash runs in a child process, see crashprocesstest.cpp).
#include "shared/crashhandler.h"
#include "shared/crashreportdata.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{

using shared::TCrashHandler;

std::atomic<uint32_t> FakeSeconds{0};
uint32_t fakeSeconds()
{
    return FakeSeconds.load();
}

// The instance is process-wide: each test starts its messages far after the ones before, so the
// window holds only its own, and puts the real clock back.
class CrashHandlerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        static uint32_t Base = 1000000;
        Base += 100000;
        FakeSeconds = Base;
        TCrashHandler::getInstance().setSecondsSource(&fakeSeconds);
    }
    void TearDown() override { TCrashHandler::getInstance().setSecondsSource(nullptr); }

    static void logAt(uint32_t Seconds, const QString& Message)
    {
        FakeSeconds = Seconds;
        TCrashHandler::getInstance().addLogMessage(Message);
    }

    static QString logMessagesText() { return TCrashHandler::getInstance().getCrashInformation().value("LogMessages"); }
};

TEST_F(CrashHandlerTest, KeepsTheMessagesOfTheLastSixtySecondsAsCompactJson)
{
    const uint32_t T = FakeSeconds;
    logAt(T, "first");
    logAt(T + 30, "second \"quoted\"");
    EXPECT_EQ(logMessagesText(), QStringLiteral(R"([{"Message":"first","Timestamp":%1},)"
                                                R"({"Message":"second \"quoted\"","Timestamp":%2}])")
                                     .arg(T)
                                     .arg(T + 30));
    // 61 seconds after the first: it goes, the one of 31 seconds ago stays.
    logAt(T + 61, "third");
    EXPECT_EQ(logMessagesText(), QStringLiteral(R"([{"Message":"second \"quoted\"","Timestamp":%1},)"
                                                R"({"Message":"third","Timestamp":%2}])")
                                     .arg(T + 30)
                                     .arg(T + 61));
    // Exactly 60 seconds is still inside the window.
    logAt(T + 90, "fourth");
    const QJsonArray Window = QJsonDocument::fromJson(logMessagesText().toUtf8()).array();
    ASSERT_EQ(Window.size(), 3);
    EXPECT_EQ(Window[0].toObject().value("Message").toString(), "second \"quoted\"");
}

TEST_F(CrashHandlerTest, AMessageFromTheFutureIsDroppedWhenTheClockGoesBack)
{
    const uint32_t T = FakeSeconds;
    logAt(T + 100, "from the future");
    logAt(T, "now");
    EXPECT_EQ(logMessagesText(), QStringLiteral(R"([{"Message":"now","Timestamp":%1}])").arg(T));
}

TEST_F(CrashHandlerTest, InformationEntriesAreSetReplacedAndRemoved)
{
    TCrashHandler& Handler = TCrashHandler::getInstance();
    Handler.setCrashInformation("Character", "Knight");
    Handler.setCrashInformation("Character", "Druid");
    Handler.setCrashInformation("Position", "[100,200,7]");
    EXPECT_EQ(Handler.getCrashInformation().value("Character"), "Druid");
    Handler.removeCrashInformation("Character");
    Handler.removeCrashInformation("Character");
    Handler.removeCrashInformation("Position");
    EXPECT_FALSE(Handler.getCrashInformation().contains("Character"));
    EXPECT_FALSE(Handler.getCrashInformation().contains("Position"));
}

TEST_F(CrashHandlerTest, ToleratesLoggingFromSeveralThreads)
{
    TCrashHandler::getInstance().setSecondsSource(nullptr);
    const int ThreadCount = 4;
    const int MessagesPerThread = 150;
    std::vector<std::thread> Threads;
    for (int Thread = 0; Thread < ThreadCount; ++Thread)
    {
        Threads.emplace_back(
            [Thread]
            {
                for (int Index = 0; Index < MessagesPerThread; ++Index)
                {
                    TCrashHandler::getInstance().addLogMessage(
                        QStringLiteral("thread %1 message %2").arg(Thread).arg(Index));
                    if (Index % 10 == 0)
                    {
                        TCrashHandler::getInstance().setCrashInformation(QStringLiteral("Thread%1").arg(Thread),
                                                                         QString::number(Index));
                    }
                }
            });
    }
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    const QJsonArray Window = QJsonDocument::fromJson(logMessagesText().toUtf8()).array();
    // Whatever the test ran before lies in the fake past, far outside the real clock's window.
    ASSERT_EQ(Window.size(), ThreadCount * MessagesPerThread);
    std::vector<int> NextIndex(ThreadCount, 0);
    for (const QJsonValue& Entry : Window)
    {
        const QStringList Words = Entry.toObject().value("Message").toString().split(' ');
        ASSERT_EQ(Words.size(), 4);
        const int Thread = Words[1].toInt();
        // Each thread's messages keep their order.
        EXPECT_EQ(Words[3].toInt(), NextIndex[Thread]++);
    }
    for (int Thread = 0; Thread < ThreadCount; ++Thread)
    {
        TCrashHandler::getInstance().removeCrashInformation(QStringLiteral("Thread%1").arg(Thread));
    }
}

TEST_F(CrashHandlerTest, AnEndingSessionClearsOnlyItsOwnProvider)
{
    TCrashHandler& Handler = TCrashHandler::getInstance();
    int First = 0;
    int Second = 0;
    Handler.setSessionDumpProvider([](QByteArray& Dump) { Dump = "first"; }, &First);
    Handler.clearSessionDumpProvider(&Second);
    EXPECT_TRUE(Handler.hasSessionDumpProvider());
    // The next session installs its own before the first one has ended.
    Handler.setSessionDumpProvider([](QByteArray& Dump) { Dump = "second"; }, &Second);
    Handler.clearSessionDumpProvider(&First);
    EXPECT_TRUE(Handler.hasSessionDumpProvider());
    Handler.clearSessionDumpProvider(&Second);
    EXPECT_FALSE(Handler.hasSessionDumpProvider());
}

TEST(CrashReportData, ConvertsToAndFromJson)
{
    shared::TCrashReportData Data;
    Data.insert("b", "2");
    Data.insert("a", "x");
    const QJsonObject Object = Data.toJsonDocument().object();
    EXPECT_EQ(Object.keys(), QStringList({"a", "b"}));
    EXPECT_EQ(Object.value("b").toString(), "2");

    EXPECT_TRUE(shared::stringMapFromJson("not json").isEmpty());
    const shared::TCrashReportData Read = shared::stringMapFromJson(R"({"a":"x","b":2,"c":{"d":1}})");
    EXPECT_EQ(Read.value("a"), "x");
    EXPECT_TRUE(Read.contains("b"));
    EXPECT_EQ(Read.value("b"), "");
    EXPECT_EQ(Read.value("c"), "");
}

} // namespace
