// Starts the real program from a fresh temporary installation tree and closes it the way the
// desktop session does.
#include "support/clientprocess.h"
#include "support/tempinstallation.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

using norva::test::TClientProcess;
using norva::test::TTempInstallation;

class ClientProcessTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Client.install()); }

    // Starts the client, waits until its window is up, asks it to quit and returns its exit code.
    int runUntilWindowShownThenQuit(const QStringList& Arguments = {})
    {
        EXPECT_TRUE(m_Client.start(Arguments));
        EXPECT_TRUE(m_Client.waitForLog("Main window shown")) << m_Client.log().toStdString();
        EXPECT_TRUE(m_Client.quit());
        EXPECT_EQ(m_Client.process().exitStatus(), QProcess::NormalExit);
        return m_Client.process().exitCode();
    }

    QJsonObject savedOptions() const
    {
        return QJsonDocument::fromJson(m_Installation.readFile("conf/clientoptions.json")).object();
    }

    TTempInstallation m_Installation;
    TClientProcess m_Client{m_Installation};
};

TEST_F(ClientProcessTest, StartsInAFreshInstallationAndClosesCleanly)
{
    EXPECT_EQ(runUntilWindowShownThenQuit({"--package-is-up-to-date", "--unknown-option", "stray"}), 0);
    EXPECT_TRUE(QDir(m_Installation.path("log")).exists());
    EXPECT_TRUE(QDir(m_Installation.path("conf")).exists());
    const QString Log = m_Client.log();
    EXPECT_TRUE(QRegularExpression(R"(^\[ \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2},\d{3} \] Main window shown)",
                                   QRegularExpression::MultilineOption)
                    .match(Log)
                    .hasMatch())
        << Log.toStdString();
}

TEST_F(ClientProcessTest, FirstStartWritesTheOptionsWithTheWindowPlacement)
{
    ASSERT_EQ(runUntilWindowShownThenQuit(), 0);
    EXPECT_EQ(savedOptions().value("clientOptionsVersion").toInt(), 7);
    const QJsonObject Window = savedOptions().value("clientWindowOptions").toObject();
    EXPECT_EQ(Window.value("clientWindowWidth").toInt(), 1280);
    EXPECT_EQ(Window.value("clientWindowHeight").toInt(), 800);
    EXPECT_FALSE(Window.value("clientWindowIsMaximized").toBool());
}

TEST_F(ClientProcessTest, OffScreenPlacementIsMovedOntoTheDesktop)
{
    ASSERT_EQ(runUntilWindowShownThenQuit(), 0);
    QJsonObject Document = savedOptions();
    QJsonObject Window = Document.value("clientWindowOptions").toObject();
    Window["clientWindowPositionX"] = 50000;
    Window["clientWindowPositionY"] = 30000;
    Window["clientWindowWidth"] = 900;
    Window["clientWindowHeight"] = 700;
    Document["clientWindowOptions"] = Window;
    m_Installation.writeFile("conf/clientoptions.json", QJsonDocument(Document).toJson());

    ASSERT_EQ(runUntilWindowShownThenQuit(), 0);
    const QJsonObject Saved = savedOptions().value("clientWindowOptions").toObject();
    EXPECT_EQ(Saved.value("clientWindowPositionX").toInt(), 20);
    EXPECT_EQ(Saved.value("clientWindowPositionY").toInt(), 20);
    EXPECT_EQ(Saved.value("clientWindowWidth").toInt(), 900);
    EXPECT_EQ(Saved.value("clientWindowHeight").toInt(), 700);
}

// The window is fitted onto the smaller screen (the fit's rules are the geometry test's) and is
// saved as it stood when it closed, so the next start brings it back at that size and place.
TEST_F(ClientProcessTest, APlacementLargerThanTheDesktopIsFittedOntoItAndSavedAsItClosed)
{
    ASSERT_EQ(runUntilWindowShownThenQuit(), 0);
    QJsonObject Document = savedOptions();
    QJsonObject Window = Document.value("clientWindowOptions").toObject();
    // Stored on a larger screen than the test's 1920x1080 display.
    Window["clientWindowPositionX"] = 300;
    Window["clientWindowPositionY"] = 200;
    Window["clientWindowWidth"] = 2560;
    Window["clientWindowHeight"] = 900;
    Document["clientWindowOptions"] = Window;
    m_Installation.writeFile("conf/clientoptions.json", QJsonDocument(Document).toJson());

    ASSERT_EQ(runUntilWindowShownThenQuit(), 0);
    const QJsonObject Saved = savedOptions().value("clientWindowOptions").toObject();
    EXPECT_EQ(Saved.value("clientWindowPositionX").toInt(), 0);
    EXPECT_EQ(Saved.value("clientWindowPositionY").toInt(), 0);
    EXPECT_EQ(Saved.value("clientWindowWidth").toInt(), 1920);
    EXPECT_EQ(Saved.value("clientWindowHeight").toInt(), 900);
}

TEST_F(ClientProcessTest, SecondClientStartsWhileTheFirstRuns)
{
    ASSERT_TRUE(m_Client.start());
    ASSERT_TRUE(m_Client.waitForLog("Main window shown"));

    TTempInstallation OtherInstallation;
    TClientProcess Second(OtherInstallation);
    ASSERT_TRUE(Second.install());
    ASSERT_TRUE(Second.start());
    EXPECT_TRUE(Second.waitForLog("Main window shown")) << Second.log().toStdString();
    for (TClientProcess* Client : {&Second, &m_Client})
    {
        EXPECT_TRUE(Client->quit());
        EXPECT_EQ(Client->process().exitCode(), 0);
    }
}

} // namespace
