// A real crash in a child process leaves the dump, the crash information and the session
// recording, named after one id.
#include "shared/crashdumpfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace
{

struct TChildCrash
{
    QString dumpId;
    QStringList files;
    QJsonObject information;
    QByteArray informationText;
    shared::TCrashDumpFile dump;
    QByteArray session;
    bool sessionExists = false;
    qint64 startTime = 0;
    qint64 endTime = 0;
};

TChildCrash runChild(const QTemporaryDir& Folder, const QString& Mode)
{
    TChildCrash Crash;
    QProcess Child;
    Crash.startTime = QDateTime::currentSecsSinceEpoch();
    Child.start(QStringLiteral(NORVA_CRASH_CHILD), {Folder.path(), Mode});
    EXPECT_TRUE(Child.waitForFinished(30000));
    Crash.endTime = QDateTime::currentSecsSinceEpoch();
    EXPECT_EQ(Child.exitStatus(), QProcess::CrashExit) << Child.readAllStandardError().toStdString();
    // The log goes to the standard output too, in colours: the dump id is the last id the child
    // prints.
    static const QRegularExpression DumpId(
        QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    auto Ids = DumpId.globalMatch(QString::fromLocal8Bit(Child.readAllStandardOutput()));
    while (Ids.hasNext())
    {
        Crash.dumpId = Ids.next().captured();
    }
    Crash.files = QDir(Folder.path()).entryList({"*.dmp*"}, QDir::Files, QDir::Name);
    const QString Base = QDir(Folder.path()).filePath(Crash.dumpId + ".dmp");
    QFile Information(Base + ".json");
    if (Information.open(QIODevice::ReadOnly))
    {
        Crash.informationText = Information.readAll();
        Crash.information = QJsonDocument::fromJson(Crash.informationText).object();
    }
    QFile Dump(Base);
    if (Dump.open(QIODevice::ReadOnly))
    {
        Crash.dump = shared::TCrashDumpFile::read(Dump.readAll());
    }
    QFile Session(Base + ".session");
    Crash.sessionExists = Session.exists();
    if (Session.open(QIODevice::ReadOnly))
    {
        Crash.session = Session.readAll();
    }
    return Crash;
}

TEST(CrashProcess, ASegmentationFaultLeavesTheThreeFiles)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const TChildCrash Crash = runChild(Folder, "segv");

    ASSERT_FALSE(Crash.dumpId.isEmpty());
    EXPECT_EQ(Crash.files,
              QStringList({Crash.dumpId + ".dmp", Crash.dumpId + ".dmp.json", Crash.dumpId + ".dmp.session"}));

    // The crash information: the start-up entries, the session's entries, the log window and
    // the crash time, all strings, written indented.
    const QJsonObject& Information = Crash.information;
    EXPECT_EQ(Information.keys(), QStringList({"Character", "EngineID", "HardwareID", "LogMessages", "OperatingSystem",
                                               "Position", "ProductName", "Server", "Timestamp", "Version"}));
    for (const QString& Key : Information.keys())
    {
        EXPECT_TRUE(Information.value(Key).isString()) << Key.toStdString();
    }
    EXPECT_TRUE(Crash.informationText.startsWith("{\n    \""));
    EXPECT_EQ(Information.value("ProductName").toString(), "Norva Client");
    EXPECT_EQ(Information.value("Version").toString(), "12.85.11525");
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{40}$").match(Information.value("HardwareID").toString()).hasMatch());
    EXPECT_FALSE(Information.value("OperatingSystem").toString().isEmpty());
    EXPECT_EQ(Information.value("EngineID").toString(), "2");
    EXPECT_EQ(Information.value("Character").toString(), "Test Knight");
    EXPECT_EQ(Information.value("Server").toString(), "Testworld");
    EXPECT_EQ(Information.value("Position").toString(), "[32000,31000,7]");
    const qint64 CrashTime = Information.value("Timestamp").toString().toLongLong();
    EXPECT_GE(CrashTime, Crash.startTime);
    EXPECT_LE(CrashTime, Crash.endTime);

    // The log window: the first message lies 61 seconds before the last and is gone; each
    // entry keeps the time it was logged, not the crash time.
    const QString LogText = Information.value("LogMessages").toString();
    EXPECT_FALSE(LogText.contains("\": ") || LogText.contains('\n')) << "compact JSON expected";
    const QJsonArray Messages = QJsonDocument::fromJson(LogText.toUtf8()).array();
    ASSERT_EQ(Messages.size(), 2) << LogText.toStdString();
    EXPECT_EQ(Messages[0].toObject().value("Message").toString(), "second message");
    EXPECT_EQ(Messages[0].toObject().value("Timestamp").toInt(), 1600000030);
    EXPECT_EQ(Messages[1].toObject().value("Message").toString(), "third message");
    EXPECT_EQ(Messages[1].toObject().value("Timestamp").toInt(), 1600000061);

    // The dump: signal, fault address, registers, a backtrace, stack bytes and the memory map.
    const shared::TCrashDumpFile& Dump = Crash.dump;
    ASSERT_TRUE(Dump.valid);
    EXPECT_EQ(Dump.signal, SIGSEGV);
    EXPECT_EQ(Dump.faultAddress, 0x10u);
    EXPECT_EQ(Dump.crashTime, CrashTime);
    EXPECT_GT(Dump.processId, 0);
    EXPECT_EQ(Dump.architecture, uint32_t(shared::crashdump::X86_64));
    EXPECT_EQ(Dump.registers.size(), 23u);
    EXPECT_GE(Dump.backtrace.size(), 3u);
    EXPECT_GT(Dump.stack.size(), 0);
    EXPECT_EQ(Dump.stackAddress, Dump.registers[15]); // REG_RSP
    EXPECT_TRUE(Dump.memoryMap.contains("crashchild"));

    EXPECT_EQ(Crash.session, "SESSION-RECORDING");
}

TEST(CrashProcess, AnAbortWithoutSessionLeavesNoRecording)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const TChildCrash Crash = runChild(Folder, "abort");
    EXPECT_EQ(Crash.files, QStringList({Crash.dumpId + ".dmp", Crash.dumpId + ".dmp.json"}));
    EXPECT_EQ(Crash.dump.signal, SIGABRT);
    EXPECT_EQ(Crash.information.value("Character").toString(), "Test Knight");
    EXPECT_TRUE(Crash.information.contains("Timestamp"));
}

TEST(CrashProcess, AnEndedSessionIsNotAskedForItsRecording)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const TChildCrash Crash = runChild(Folder, "segv-ended-session");
    EXPECT_EQ(Crash.files, QStringList({Crash.dumpId + ".dmp", Crash.dumpId + ".dmp.json"}));
    EXPECT_FALSE(Crash.sessionExists);
}

TEST(CrashProcess, MessagesLoggedBeforeTheStartUpStepAreKept)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const TChildCrash Crash = runChild(Folder, "early-log");
    const QJsonArray Messages =
        QJsonDocument::fromJson(Crash.information.value("LogMessages").toString().toUtf8()).array();
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages[0].toObject().value("Message").toString(), "logged before the crash handler step");
    EXPECT_EQ(Crash.dump.signal, SIGSEGV);
}

TEST(CrashProcess, NothingLoggedMeansNoLogMessagesKey)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const TChildCrash Crash = runChild(Folder, "segv-nolog");
    EXPECT_FALSE(Crash.information.contains("LogMessages"));
    EXPECT_TRUE(Crash.information.contains("ProductName"));
    EXPECT_EQ(Crash.session, "SESSION-RECORDING");
}

} // namespace
