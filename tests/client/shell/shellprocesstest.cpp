// The real program from a temporary installation tree with its graphics resource and English
// texts beside it: which renderer it takes, what it does without its files, and that an error
// raised before the window exists is shown once the window is up.
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/clientprocess.h"
#include "support/tempinstallation.h"

#include <gtest/gtest.h>

namespace
{

using norva::test::TClientProcess;
using norva::test::TTempInstallation;

class ShellProcessTest : public testing::Test
{
protected:
    void storeRendererOption(int RendererIndex)
    {
        auto FileSystemHelper = std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            m_Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
        norva::config::TClientOptions Options(FileSystemHelper);
        Options.setIntOption(norva::config::EClientOption::rendererIndex, RendererIndex);
        Options.save();
    }

    // Starts the installed client, waits until its scene graph runs and asks it to quit.
    void runUntilSceneGraphInitialised()
    {
        ASSERT_TRUE(m_Client.start());
        ASSERT_TRUE(m_Client.waitForLog("Scene graph initialised")) << log();
        quit();
    }

    void quit()
    {
        EXPECT_TRUE(m_Client.quit());
        EXPECT_EQ(m_Client.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_Client.process().exitCode(), 0);
    }

    bool logHas(const QString& Text) const { return m_Client.log().contains(Text); }
    std::string log() const { return m_Client.log().toStdString(); }

    TTempInstallation m_Installation;
    TClientProcess m_Client{m_Installation};
};

TEST_F(ShellProcessTest, ChoosesDesktopOpenGLAutomaticallyWithItsTexts)
{
    ASSERT_TRUE(m_Client.install());
    runUntilSceneGraphInitialised();
    EXPECT_TRUE(logHas("Renderer in use: 1 ")) << log();
    EXPECT_TRUE(logHas("Scene graph initialised: OpenGL")) << log();
    EXPECT_FALSE(logHas("Loading of translations failed!")) << log();
}

TEST_F(ShellProcessTest, UsesTheRendererTheOptionsAskFor)
{
    const struct
    {
        int RendererIndex;
        const char* InUse;
        const char* SceneGraph;
    } Cases[] = {
        {3, "Renderer in use: 3 ", "Scene graph initialised: Software"},
        {2, "Renderer in use: 2 ", "Scene graph initialised: OpenGL"},
        // A value the client does not know counts as automatic.
        {9, "Renderer in use: 1 ", "Scene graph initialised: OpenGL"},
    };
    ASSERT_TRUE(m_Client.install());
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.RendererIndex);
        storeRendererOption(Case.RendererIndex);
        ASSERT_TRUE(m_Client.start());
        ASSERT_TRUE(m_Client.waitForLog("Scene graph initialised")) << log();
        quit();
        const QString Run = m_Client.logOfThisRun();
        EXPECT_TRUE(Run.contains(Case.InUse)) << Run.toStdString();
        EXPECT_TRUE(Run.contains(Case.SceneGraph)) << Run.toStdString();
    }
    EXPECT_TRUE(logHas("Unknown renderer 9")) << log();
}

TEST_F(ShellProcessTest, MissingGraphicsResourceStopsTheStartWithItsError)
{
    ASSERT_TRUE(m_Client.install(false, true));
    ASSERT_TRUE(m_Client.start());
    ASSERT_TRUE(m_Client.waitForFinished(60000));
    // The failure code of a start that cannot go on, and nothing left behind (a sanitized build's
    // leak check would end the program with a code of its own).
    const QProcess& Process = m_Client.process();
    EXPECT_EQ(Process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Process.exitCode(), 1);
    const QString Expected = QString("Could not register resource 'graphics'. File '%1' not found")
                                 .arg(m_Installation.path("bin/graphics_resources.rcc"));
    EXPECT_TRUE(logHas(Expected)) << log();
    EXPECT_FALSE(logHas("Main window shown")) << log();
}

TEST_F(ShellProcessTest, MissingTextsLeaveTheIdsAndAreLogged)
{
    ASSERT_TRUE(m_Client.install(true, false));
    ASSERT_TRUE(m_Client.start());
    ASSERT_TRUE(m_Client.waitForLog("Main window shown")) << log();
    quit();
    EXPECT_TRUE(logHas("Loading of translations failed!")) << log();
}

TEST_F(ShellProcessTest, ErrorBeforeTheWindowExistsIsShownOnceItIsVisible)
{
    ASSERT_TRUE(m_Client.install());
    // An options file that cannot be written: its place is taken by a folder.
    ASSERT_TRUE(QDir(m_Installation.basePath()).mkpath("conf/clientoptions.json/keep"));
    ASSERT_TRUE(m_Client.start());
    ASSERT_TRUE(m_Client.waitForLog("Error shown in a message dialog")) << log();
    quit();
    const QString Log = m_Client.log();
    // The save at construction fails before the renderer is even chosen, long before a window.
    const int Queued = Log.indexOf("Norva could not save your configuration");
    const int Constructed = Log.indexOf("Renderer in use");
    const int Shown = Log.indexOf("Error shown in a message dialog");
    ASSERT_GE(Queued, 0) << log();
    EXPECT_LT(Queued, Constructed) << log();
    EXPECT_GT(Shown, Constructed) << log();
    EXPECT_TRUE(logHas("Main window shown")) << log();
}

} // namespace
