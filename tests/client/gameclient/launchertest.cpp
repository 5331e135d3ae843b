// The stand-in launcher: it clears the patch request and starts the client beside it with
// "package-is-up-to-date".
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/tempinstallation.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace
{

using norva::test::TTempInstallation;

class Launcher : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString Built = QStringLiteral(NORVA_INSTALL_BIN_DIR) + QStringLiteral("/Norva.exe");
        m_Installation.writeFile("bin/.keep", QByteArray());
        ASSERT_TRUE(QFile::copy(Built, m_Installation.path("bin/Norva.exe")));
        // A client that only writes down how it was started.
        m_Installation.writeFile("bin/client", "#!/bin/sh\n"
                                               "cd \"$(dirname \"$0\")/..\"\n"
                                               "printf '%s\\n' \"$@\" > client-arguments.tmp\n"
                                               "mv client-arguments.tmp client-arguments.txt\n");
        QFile::setPermissions(m_Installation.path("bin/client"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    int runLauncher(const QStringList& Arguments)
    {
        QProcess Process;
        Process.setProgram(m_Installation.path("bin/Norva.exe"));
        Process.setArguments(Arguments);
        Process.setWorkingDirectory(m_Installation.basePath());
        Process.start();
        EXPECT_TRUE(Process.waitForFinished(30000));
        return Process.exitCode();
    }

    bool clientStarted() const
    {
        return norva::test::waitFor([&] { return QFile::exists(m_Installation.path("client-arguments.txt")); }, 10000);
    }

    TTempInstallation m_Installation;
};

TEST_F(Launcher, PatchClearsTheRequestAndRestartsTheClient)
{
    m_Installation.writeFile("FORCE_PATCH", QByteArray());
    EXPECT_EQ(runLauncher({"--patch", m_Installation.path("bin/client_launcher.exe")}), 0);
    EXPECT_FALSE(QFile::exists(m_Installation.path("FORCE_PATCH")));
    ASSERT_TRUE(clientStarted());
    EXPECT_EQ(m_Installation.readFile("client-arguments.txt"), QByteArray("--package-is-up-to-date\n"));
}

TEST_F(Launcher, ShowUiRestartsTheClientAndLeavesAPatchRequest)
{
    m_Installation.writeFile("FORCE_PATCH", QByteArray());
    EXPECT_EQ(runLauncher({"--show-ui"}), 0);
    ASSERT_TRUE(clientStarted());
    EXPECT_EQ(m_Installation.readFile("client-arguments.txt"), QByteArray("--package-is-up-to-date\n"));
    EXPECT_TRUE(QFile::exists(m_Installation.path("FORCE_PATCH")));
}

TEST_F(Launcher, RefusesAnUnknownCommandLineAndStartsNothing)
{
    for (const QStringList& Arguments : {QStringList{"--frobnicate"}, QStringList{"stray"}, QStringList{"--patch"}})
    {
        EXPECT_EQ(runLauncher(Arguments), 2) << Arguments.join(' ').toStdString();
    }
    // The launcher ends before it would start anything.
    EXPECT_FALSE(QFile::exists(m_Installation.path("client-arguments.txt")));
}

} // namespace
