// The crash report's multipart upload to a real HTTP server on the loopback, and which crash
// files are left afterwards.
#include "shared/crashreportsender/crashreportsender.h"
#include "shared/crashdumpfile.h"
#include "support/crashdumpbytes.h"
#include "support/httpserver/httptestserver.h"
#include "support/httpserver/multipartparser.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using norva::test::parseMultipart;
using norva::test::THttpTestServer;
using norva::test::TMultipartPart;

QStringList messagesLogged;
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& Message)
{
    messagesLogged.append(Message);
}

using norva::test::crashDumpSection;

const QByteArray DumpHeader = norva::test::crashDumpHeader();
const QByteArray DumpBacktrace = crashDumpSection(shared::crashdump::BacktraceSection, QByteArray(16, '\x7f'));
const QByteArray DumpStack =
    crashDumpSection(shared::crashdump::StackSection, QByteArray(8, '\0') + "password=hunter2");
const QByteArray DumpMaps = crashDumpSection(shared::crashdump::MemoryMapSection, "00400000-00401000 r-xp client\n");

class CrashReportSenderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Folder.isValid());
        m_Server.setRoute("/crash", 200, "thanks");
        m_DumpPath = write("older id.dmp", DumpHeader + DumpBacktrace + DumpStack + DumpMaps);
        write("older id.dmp.json", R"({"ProductName":"Norva Client"})");
        m_SessionPath = write("older id.dmp.session", "SESSION-BYTES");
        // A newer crash waits for a later start.
        write("newer.dmp", "NEWER");
        write("newer.dmp.json", "{}");
        m_pData = std::make_shared<shared::TCrashReportData>();
        m_pData->insert("ProductName", "Norva Client");
        m_pData->insert("Comment", "it crashed");
        m_pData->insert("LogMessages", R"([{"Message":"x","Timestamp":1}])");
        m_pData->insert("Key/with spaces", "ü");
        m_pData->insert("ReportType", "Full");
    }

    QString write(const QString& Name, const QByteArray& Content)
    {
        const QString Path = QDir(m_Folder.path()).filePath(Name);
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Content);
        return Path;
    }

    QStringList remainingFiles() const { return QDir(m_Folder.path()).entryList(QDir::Files, QDir::Name); }

    std::vector<TMultipartPart> send(shared::TCrashReportSender& Sender, bool FullReport, const QUrl& Url)
    {
        QSignalSpy Sent(&Sender, &shared::TCrashReportSender::crashReportSent);
        Sender.sendCrashReport(Url, FullReport);
        EXPECT_TRUE(Sent.wait(10000));
        m_Successful = !Sent.isEmpty() && Sent.front().at(0).toBool();
        if (m_Server.requests().empty())
        {
            return {};
        }
        const auto& Request = m_Server.requests().back();
        EXPECT_EQ(Request.method, "POST");
        EXPECT_TRUE(Request.header("content-type").startsWith("multipart/form-data; boundary="));
        return parseMultipart(Request.body, Request.header("content-type"));
    }

    static QList<QByteArray> names(const std::vector<TMultipartPart>& Parts)
    {
        QList<QByteArray> Names;
        for (const TMultipartPart& Part : Parts)
        {
            Names.append(Part.name);
        }
        return Names;
    }

    QTemporaryDir m_Folder;
    THttpTestServer m_Server;
    QString m_DumpPath;
    QString m_SessionPath;
    std::shared_ptr<shared::TCrashReportData> m_pData;
    bool m_Successful = false;
};

TEST_F(CrashReportSenderTest, AFullReportSendsTheFilesThenEveryEntryInKeyOrder)
{
    shared::TCrashReportSender Sender(m_DumpPath, m_SessionPath, m_pData);
    const auto Parts = send(Sender, true, m_Server.url("/crash"));
    EXPECT_TRUE(m_Successful);

    ASSERT_EQ(names(Parts), QList<QByteArray>({"minidump", "sessiondump", "Comment", "Key%2Fwith%20spaces",
                                               "LogMessages", "ProductName", "ReportType"}));
    EXPECT_EQ(Parts[0].fileName, "older%20id.dmp");
    EXPECT_EQ(Parts[0].headers.value("content-type"), "application/octet-stream");
    EXPECT_EQ(Parts[0].body, DumpHeader + DumpBacktrace + DumpMaps) << "the raw stack stays on the machine";
    EXPECT_EQ(Parts[1].fileName, "older%20id.dmp.session");
    EXPECT_EQ(Parts[1].body, "SESSION-BYTES");
    EXPECT_EQ(Parts[2].headers.value("content-type"), "text/plain; charset=utf-8");
    EXPECT_FALSE(Parts[2].hasFileName);
    EXPECT_EQ(Parts[2].body, "it crashed");
    EXPECT_EQ(Parts[3].body, QString("ü").toUtf8());
    EXPECT_EQ(Parts[4].body, R"([{"Message":"x","Timestamp":1}])");

    // The reported crash is gone after its upload; the newer one waits for its own report.
    EXPECT_EQ(remainingFiles(), QStringList({"newer.dmp", "newer.dmp.json"}));
}

TEST(CrashDumpUpload, TheUploadedDumpLeavesOutTheStackAndWhatIsNoDump)
{
    const struct
    {
        const char* name;
        QByteArray file;
        QByteArray uploaded;
    } Cases[] = {
        {"whole dump", DumpHeader + DumpBacktrace + DumpStack + DumpMaps, DumpHeader + DumpBacktrace + DumpMaps},
        {"stack last", DumpHeader + DumpMaps + DumpStack, DumpHeader + DumpMaps},
        {"no stack", DumpHeader + DumpMaps, DumpHeader + DumpMaps},
        {"cut in the stack", DumpHeader + DumpBacktrace + DumpStack.left(30), DumpHeader + DumpBacktrace},
        {"cut in a header", DumpHeader + DumpMaps + DumpStack.left(10), DumpHeader + DumpMaps},
        {"a length past the end",
         DumpHeader + crashDumpSection(7, "x").replace(8, 8, QByteArray("\xff\xff\xff\xff\xff\xff\xff\x7f", 8)) +
             DumpMaps,
         DumpHeader},
        {"a longer header", QByteArray("NORVADMP\x01\0\0\0\x18\0\0\0hunter2!", 24) + DumpStack + DumpMaps,
         DumpHeader + DumpMaps},
        {"a header past the end", QByteArray("NORVADMP\x01\0\0\0\0\x10\x52\x56", 16) + DumpMaps, DumpHeader},
        {"not a dump", "password=hunter2", QByteArray()},
        {"another format version", QByteArray("NORVADMP\x02\0\0\0\x10\0\0\0", 16) + DumpStack, QByteArray()},
        {"empty", QByteArray(), QByteArray()},
    };
    for (const auto& Case : Cases)
    {
        const QByteArray Uploaded = shared::TCrashDumpFile::withoutStack(Case.file);
        EXPECT_EQ(Uploaded, Case.uploaded) << Case.name;
        EXPECT_FALSE(Uploaded.contains("hunter2")) << Case.name;
    }
}

TEST_F(CrashReportSenderTest, AMinimalReportSendsOnlyTheTextParts)
{
    m_pData->remove("LogMessages");
    m_pData->insert("ReportType", "Minimal");
    m_pData->insert("Comment", "");
    shared::TCrashReportSender Sender(m_DumpPath, m_SessionPath, m_pData);
    const auto Parts = send(Sender, false, m_Server.url("/crash"));
    ASSERT_EQ(names(Parts), QList<QByteArray>({"Comment", "Key%2Fwith%20spaces", "ProductName", "ReportType"}));
    EXPECT_EQ(Parts[0].body, "");
    EXPECT_EQ(Parts[3].body, "Minimal");
    EXPECT_EQ(remainingFiles(), QStringList({"newer.dmp", "newer.dmp.json"}));
}

TEST_F(CrashReportSenderTest, MissingFilesGiveAnEmptyDumpAndNoSessionPart)
{
    QFile::remove(m_DumpPath);
    QFile::remove(m_SessionPath);
    shared::TCrashReportSender Sender(m_DumpPath, m_SessionPath, m_pData);
    const auto Parts = send(Sender, true, m_Server.url("/crash"));
    ASSERT_GE(Parts.size(), 2u);
    EXPECT_EQ(Parts[0].name, "minidump");
    EXPECT_TRUE(Parts[0].body.isEmpty());
    EXPECT_EQ(Parts[1].name, "Comment");
}

TEST_F(CrashReportSenderTest, AFailedFullUploadKeepsTheFilesForTheNextStart)
{
    m_Server.setRoute("/crash", 503, "busy");
    const QtMessageHandler Previous = qInstallMessageHandler(&captureMessage);
    messagesLogged.clear();
    shared::TCrashReportSender Sender(m_DumpPath, m_SessionPath, m_pData);
    send(Sender, true, m_Server.url("/crash"));
    qInstallMessageHandler(Previous);

    EXPECT_FALSE(m_Successful);
    ASSERT_EQ(messagesLogged.size(), 1);
    EXPECT_TRUE(messagesLogged.front().startsWith("Uploading crash report failed: \""))
        << messagesLogged.front().toStdString();
    EXPECT_EQ(remainingFiles(), QStringList({"newer.dmp", "newer.dmp.json", "older id.dmp", "older id.dmp.json",
                                             "older id.dmp.session"}));
}

TEST_F(CrashReportSenderTest, ARefusedReportIsRemovedEvenWhenItsUploadFails)
{
    m_Server.setRoute("/crash", 503, "busy");
    const QtMessageHandler Previous = qInstallMessageHandler(&captureMessage);
    shared::TCrashReportSender Sender(m_DumpPath, m_SessionPath, m_pData);
    send(Sender, false, m_Server.url("/crash"));
    qInstallMessageHandler(Previous);
    EXPECT_FALSE(m_Successful);
    EXPECT_EQ(remainingFiles(), QStringList({"newer.dmp", "newer.dmp.json"}));
}

} // namespace
