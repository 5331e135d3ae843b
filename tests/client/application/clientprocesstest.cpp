// Starts the real program from a fresh temporary installation tree and closes it the way the
// desktop session does.
#include "support/tempinstallation.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace
{

using norva::test::TTempInstallation;

bool waitFor(const std::function<bool()>& Condition, int TimeoutMilliseconds)
{
    QElapsedTimer Timer;
    Timer.start();
    while (!Condition())
    {
        if (Timer.elapsed() > TimeoutMilliseconds)
        {
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

class ClientProcessTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString BinDir = QStringLiteral(NORVA_INSTALL_BIN_DIR);
        ASSERT_TRUE(QFile::copy(BinDir + "/client", m_Installation.path("bin/client")));
        QFile::setPermissions(m_Installation.path("bin/client"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Starts the client, waits until its window is up, asks it to quit and returns its exit code.
    int runUntilWindowShownThenQuit(const QStringList& Arguments = {})
    {
        QProcess Client;
        Client.setProgram(m_Installation.path("bin/client"));
        Client.setArguments(Arguments);
        Client.setWorkingDirectory(m_Installation.basePath());
        Client.setProcessChannelMode(QProcess::ForwardedChannels);
        // Earlier runs in the same installation left their lines in the log.
        const int LogSizeBefore = m_Installation.readFile("log/client.log").size();
        Client.start();
        EXPECT_TRUE(Client.waitForStarted(10000));
        const bool Shown = waitFor(
            [&] { return m_Installation.readFile("log/client.log").mid(LogSizeBefore).contains("Main window shown"); },
            60000);
        EXPECT_TRUE(Shown) << "log: " << m_Installation.readFile("log/client.log").toStdString();
        ::kill(static_cast<pid_t>(Client.processId()), SIGTERM);
        EXPECT_TRUE(Client.waitForFinished(30000));
        EXPECT_EQ(Client.exitStatus(), QProcess::NormalExit);
        return Client.exitCode();
    }

    TTempInstallation m_Installation;
};

TEST_F(ClientProcessTest, StartsInAFreshInstallationAndClosesCleanly)
{
    EXPECT_EQ(runUntilWindowShownThenQuit({"--package-is-up-to-date", "--unknown-option", "stray"}), 0);
    EXPECT_TRUE(QDir(m_Installation.path("log")).exists());
    EXPECT_TRUE(QDir(m_Installation.path("conf")).exists());
    const QString Log = QString::fromLocal8Bit(m_Installation.readFile("log/client.log"));
    EXPECT_TRUE(QRegularExpression(R"(^\[ \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2},\d{3} \] Main window shown)",
                                   QRegularExpression::MultilineOption)
                    .match(Log)
                    .hasMatch())
        << Log.toStdString();
}

QJsonObject savedWindowOptions(const TTempInstallation& Installation)
{
    const QJsonDocument Options = QJsonDocument::fromJson(Installation.readFile("conf/clientoptions.json"));
    return Options.object().value("clientWindowOptions").toObject();
}

TEST_F(ClientProcessTest, FirstStartWritesTheOptionsWithTheWindowPlacement)
{
    ASSERT_EQ(runUntilWindowShownThenQuit(), 0);
    const QJsonDocument Options = QJsonDocument::fromJson(m_Installation.readFile("conf/clientoptions.json"));
    EXPECT_EQ(Options.object().value("clientOptionsVersion").toInt(), 7);
    const QJsonObject Window = savedWindowOptions(m_Installation);
    EXPECT_EQ(Window.value("clientWindowWidth").toInt(), 1280);
    EXPECT_EQ(Window.value("clientWindowHeight").toInt(), 800);
    EXPECT_FALSE(Window.value("clientWindowIsMaximized").toBool());
}

TEST_F(ClientProcessTest, OffScreenPlacementIsMovedOntoTheDesktop)
{
    ASSERT_EQ(runUntilWindowShownThenQuit(), 0);
    QJsonObject Document = QJsonDocument::fromJson(m_Installation.readFile("conf/clientoptions.json")).object();
    QJsonObject Window = Document.value("clientWindowOptions").toObject();
    Window["clientWindowPositionX"] = 50000;
    Window["clientWindowPositionY"] = 30000;
    Window["clientWindowWidth"] = 900;
    Window["clientWindowHeight"] = 700;
    Document["clientWindowOptions"] = Window;
    m_Installation.writeFile("conf/clientoptions.json", QJsonDocument(Document).toJson());

    ASSERT_EQ(runUntilWindowShownThenQuit(), 0);
    const QJsonObject Saved = savedWindowOptions(m_Installation);
    EXPECT_EQ(Saved.value("clientWindowPositionX").toInt(), 20);
    EXPECT_EQ(Saved.value("clientWindowPositionY").toInt(), 20);
    EXPECT_EQ(Saved.value("clientWindowWidth").toInt(), 900);
    EXPECT_EQ(Saved.value("clientWindowHeight").toInt(), 700);
}

TEST_F(ClientProcessTest, SecondClientStartsWhileTheFirstRuns)
{
    QProcess First;
    First.setProgram(m_Installation.path("bin/client"));
    First.setWorkingDirectory(m_Installation.basePath());
    First.start();
    ASSERT_TRUE(First.waitForStarted(10000));
    ASSERT_TRUE(waitFor([&] { return m_Installation.readFile("log/client.log").contains("Main window shown"); }, 60000));

    TTempInstallation Other;
    ASSERT_TRUE(QFile::copy(m_Installation.path("bin/client"), Other.path("bin/client")));
    QFile::setPermissions(Other.path("bin/client"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess Second;
    Second.setProgram(Other.path("bin/client"));
    Second.start();
    ASSERT_TRUE(Second.waitForStarted(10000));
    EXPECT_TRUE(waitFor([&] { return Other.readFile("log/client.log").contains("Main window shown"); }, 60000));
    for (QProcess* Client : {&Second, &First})
    {
        ::kill(static_cast<pid_t>(Client->processId()), SIGTERM);
        EXPECT_TRUE(Client->waitForFinished(30000));
        EXPECT_EQ(Client->exitCode(), 0);
    }
}

} // namespace
