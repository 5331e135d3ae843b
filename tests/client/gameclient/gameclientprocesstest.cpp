// The real program in a temporary installation: it loads generated assets and builds the game
// window, or hands over to the launcher when the installation asks to be patched.
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/tempinstallation.h"

#include <QFile>

#include <gtest/gtest.h>

namespace
{

using norva::test::TClientProcess;
using norva::test::TTempInstallation;

// A launcher that only writes down how it was called, one argument a line.
void installRecordingLauncher(const TTempInstallation& Installation)
{
    Installation.writeFile("bin/Norva.exe", "#!/bin/sh\n"
                                            "cd \"$(dirname \"$0\")/..\"\n"
                                            "printf '%s\\n' \"$@\" > launcher-arguments.tmp\n"
                                            "mv launcher-arguments.tmp launcher-arguments.txt\n");
    QFile::setPermissions(Installation.path("bin/Norva.exe"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

class GameClientProcess : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Client.install());
        norva::test::assetgen::installGeneratedAssets(m_Installation.baseDirectory());
    }

    TTempInstallation m_Installation;
    TClientProcess m_Client{m_Installation};
};

TEST_F(GameClientProcess, LoadsTheAssetsBuildsTheGameWindowAndClosesWithoutASession)
{
    ASSERT_TRUE(m_Client.start());
    ASSERT_TRUE(m_Client.waitForLog("Building the game window")) << m_Client.log().toStdString();
    ASSERT_TRUE(m_Client.waitForLog("All assets loaded")) << m_Client.log().toStdString();
    const QString Log = m_Client.logOfThisRun();
    EXPECT_LT(Log.indexOf("Appearances arrived"), Log.indexOf("Building the game window"));
    EXPECT_EQ(Log.count("Building the game window"), 1);
    EXPECT_FALSE(Log.contains("launcher")) << Log.toStdString();

    ASSERT_TRUE(m_Client.quit());
    EXPECT_EQ(m_Client.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_Client.process().exitCode(), 0);
}

TEST_F(GameClientProcess, PatchMarkerStartsTheLauncherAndTheClientCloses)
{
    installRecordingLauncher(m_Installation);
    m_Installation.writeFile("FORCE_PATCH", QByteArray());

    ASSERT_TRUE(m_Client.start());
    // The client ends by itself once the launcher runs.
    ASSERT_TRUE(m_Client.waitForFinished(60000)) << m_Client.log().toStdString();
    EXPECT_EQ(m_Client.process().exitCode(), 0);
    ASSERT_TRUE(
        norva::test::waitFor([&] { return QFile::exists(m_Installation.path("launcher-arguments.txt")); }, 10000));
    const QString PatchPath = QDir::toNativeSeparators(m_Installation.path("bin/client_launcher.exe"));
    EXPECT_EQ(QString::fromUtf8(m_Installation.readFile("launcher-arguments.txt")),
              QStringLiteral("--patch\n%1\n").arg(PatchPath));

    const QString Log = m_Client.logOfThisRun();
    EXPECT_FALSE(Log.contains("Appearances arrived")) << Log.toStdString();
    EXPECT_FALSE(Log.contains("Building the game window")) << Log.toStdString();
    // The marker stays for the launcher, which clears it once it has patched.
    EXPECT_TRUE(QFile::exists(m_Installation.path("FORCE_PATCH")));
}

TEST_F(GameClientProcess, PatchMarkerWithoutLauncherKeepsTheClientOpenAndSaysWhy)
{
    m_Installation.writeFile("FORCE_PATCH", QByteArray());
    ASSERT_TRUE(m_Client.start());
    ASSERT_TRUE(m_Client.waitForLog("The launcher could not be started")) << m_Client.log().toStdString();
    EXPECT_FALSE(m_Client.logOfThisRun().contains("Building the game window"));
    ASSERT_TRUE(m_Client.quit());
    EXPECT_EQ(m_Client.process().exitCode(), 0);
}

} // namespace
