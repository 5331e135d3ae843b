// Which renderer the client takes for an option value and what the platform supports, and what
// the start-up step hands to Qt.
#include "support/messagecapture.h"

#include "client/irenderersupportprobe.h"
#include "client/rendererselection.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/norvaconfig.h"
#include "config/optionpages/graphicsqmloptionspage.h"
#include "config/renderer.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSurfaceFormat>

#include <gtest/gtest.h>

namespace
{

using norva::client::chooseQtRenderer;
using norva::client::IRendererSupportProbe;
using norva::config::EClientOption;
using norva::config::EQtRenderer;

constexpr quint32 DesktopOpenGL = 1u << 0;
constexpr quint32 AngleBit1 = 1u << 1;
constexpr quint32 AngleBit2 = 1u << 2;
constexpr quint32 SoftwareOpenGL = 1u << 5;

TEST(RendererChoice, ExplicitValuesAreTakenAndAutomaticFollowsTheFlags)
{
    const struct
    {
        int Stored;
        quint32 Flags;
        EQtRenderer Expected;
    } Cases[] = {
        {0, 0, EQtRenderer::Software},
        {0, DesktopOpenGL, EQtRenderer::OpenGL},
        {0, DesktopOpenGL | SoftwareOpenGL, EQtRenderer::OpenGL},
        {0, SoftwareOpenGL, EQtRenderer::Software},
        {0, AngleBit2, EQtRenderer::AngleV1},
        {0, AngleBit1, EQtRenderer::AngleV1},
        {0, DesktopOpenGL | AngleBit2, EQtRenderer::OpenGL},
        // Explicit choices are applied without a test against the flags.
        {1, 0, EQtRenderer::OpenGL},
        {2, 0, EQtRenderer::OpenGLEmulator},
        {3, DesktopOpenGL, EQtRenderer::Software},
        {4, 0, EQtRenderer::AngleV1},
        {5, 0, EQtRenderer::AngleV2},
        // A value outside the enumeration counts as automatic.
        {6, DesktopOpenGL, EQtRenderer::OpenGL},
        {6, 0, EQtRenderer::Software},
        {-1, DesktopOpenGL, EQtRenderer::OpenGL},
        {1000, AngleBit2, EQtRenderer::AngleV1},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "stored " << Case.Stored << " flags " << Case.Flags);
        EXPECT_EQ(chooseQtRenderer(Case.Stored, Case.Flags), Case.Expected);
    }
}

class TFixedProbe : public IRendererSupportProbe
{
public:
    explicit TFixedProbe(quint32 Flags)
        : m_Flags(Flags)
    {
    }

    quint32 getSupportedRenderers() const override
    {
        SoftwareOpenGLRequestedAtProbe = qgetenv("LIBGL_ALWAYS_SOFTWARE") == "1";
        ++Calls;
        return m_Flags;
    }

    mutable int Calls = 0;
    mutable bool SoftwareOpenGLRequestedAtProbe = false;

private:
    quint32 m_Flags;
};

// Runs the start-up step against a temporary installation and puts every process-wide thing it
// touches back afterwards.
class RendererStartUpTest : public testing::Test
{
protected:
    RendererStartUpTest()
    {
        for (const char* Name : EnvironmentNames)
        {
            m_SavedEnvironment.emplace_back(Name, qgetenv(Name));
            qunsetenv(Name);
        }
        m_SavedFormat = QSurfaceFormat::defaultFormat();
        m_SavedBackend = QQuickWindow::sceneGraphBackend();
        m_SavedFlags = norva::config::getSupportedRendererFlags();
    }

    ~RendererStartUpTest() override
    {
        for (const auto& [Name, Value] : m_SavedEnvironment)
        {
            if (Value.isNull())
            {
                qunsetenv(Name);
            }
            else
            {
                qputenv(Name, Value);
            }
        }
        QSurfaceFormat::setDefaultFormat(m_SavedFormat);
        QQuickWindow::setSceneGraphBackend(m_SavedBackend);
        norva::config::setSupportedRendererFlags(m_SavedFlags);
        for (Qt::ApplicationAttribute Attribute : {Qt::AA_UseOpenGLES, Qt::AA_UseSoftwareOpenGL, Qt::AA_Use96Dpi})
        {
            QCoreApplication::setAttribute(Attribute, false);
        }
    }

    void writeConfig(const QByteArray& Graphics)
    {
        m_Installation.writeFile("conf/config.ini", "[GRAPHICS]\n" + Graphics);
    }

    EQtRenderer run(int RendererIndex, quint32 Flags, bool VSync = true)
    {
        auto FileSystemHelper = std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            m_Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
        const norva::config::TNorvaConfig Config(FileSystemHelper);
        norva::config::TClientOptions Options;
        Options.setIntOption(EClientOption::rendererIndex, RendererIndex);
        Options.setBoolOption(EClientOption::vSyncEnabled, VSync);
        m_Probe = std::make_unique<TFixedProbe>(Flags);
        norva::client::setUpRendererAndSceneGraph(Options, Config, *m_Probe);
        EXPECT_EQ(m_Probe->Calls, 1);
        EXPECT_EQ(norva::config::getSupportedRendererFlags(), Flags);
        return norva::client::getQtRendererInUse();
    }

    static constexpr const char* EnvironmentNames[] = {"QSG_RENDER_LOOP", "QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT",
                                                       "QT_D3DCOMPILER_DLL", "LIBGL_ALWAYS_SOFTWARE"};
    norva::test::TTempInstallation m_Installation;
    std::unique_ptr<TFixedProbe> m_Probe;

private:
    std::vector<std::pair<const char*, QByteArray>> m_SavedEnvironment;
    QSurfaceFormat m_SavedFormat;
    QString m_SavedBackend;
    quint32 m_SavedFlags = 0;
};

TEST_F(RendererStartUpTest, AutomaticWithDesktopOpenGLKeepsTheOpenGLSceneGraph)
{
    EXPECT_EQ(run(0, DesktopOpenGL | SoftwareOpenGL), EQtRenderer::OpenGL);
    EXPECT_EQ(QQuickWindow::sceneGraphBackend(), QString());
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_UseOpenGLES));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_D3DCOMPILER_DLL"));
}

TEST_F(RendererStartUpTest, AutomaticWithoutSupportUsesTheSoftwareSceneGraph)
{
    EXPECT_EQ(run(0, 0), EQtRenderer::Software);
    EXPECT_EQ(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
}

// The options pages ask for the renderer and flags of the start-up step: the software renderer
// locks vertical sync, and the renderer list offers what the probe found.
TEST_F(RendererStartUpTest, OptionPagesSeeTheRendererChosenAtStartUp)
{
    const norva::config::TGraphicsQMLOptionsPage Page;
    ASSERT_EQ(run(0, 0), EQtRenderer::Software);
    EXPECT_TRUE(Page.rendererLimitationsActive());
    EXPECT_FALSE(Page.vSync());
    EXPECT_EQ(Page.rendererListModel().size(), 2);

    ASSERT_EQ(run(0, DesktopOpenGL | SoftwareOpenGL), EQtRenderer::OpenGL);
    EXPECT_FALSE(Page.rendererLimitationsActive());
    EXPECT_TRUE(Page.vSync());
    EXPECT_EQ(Page.rendererListModel(), (QStringList{norva::config::qtRendererText(EQtRenderer::Automatic),
                                                     norva::config::qtRendererText(EQtRenderer::OpenGL),
                                                     norva::config::qtRendererText(EQtRenderer::Software)}));
}

TEST_F(RendererStartUpTest, AngleFromTheFirstFolderNamesItsShaderCompiler)
{
    EXPECT_EQ(run(0, AngleBit2), EQtRenderer::AngleV1);
    EXPECT_EQ(qgetenv("QT_D3DCOMPILER_DLL"), "d3dcompiler_43.dll");
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_UseOpenGLES));
}

TEST_F(RendererStartUpTest, ExplicitChoiceIsAppliedWithoutATest)
{
    EXPECT_EQ(run(5, 0), EQtRenderer::AngleV2);
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_UseOpenGLES));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_D3DCOMPILER_DLL"));
    EXPECT_EQ(QQuickWindow::sceneGraphBackend(), QString());
}

TEST_F(RendererStartUpTest, SoftwareOpenGLSelectsMesasSoftwarePathBeforeTheProbe)
{
    EXPECT_EQ(run(2, DesktopOpenGL), EQtRenderer::OpenGLEmulator);
    EXPECT_TRUE(m_Probe->SoftwareOpenGLRequestedAtProbe);
    EXPECT_EQ(qgetenv("LIBGL_ALWAYS_SOFTWARE"), "1");
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL));
}

TEST_F(RendererStartUpTest, UnknownStoredValueChoosesAutomaticallyAndSaysSo)
{
    norva::test::TMessageCapture Capture;
    EXPECT_EQ(run(6, DesktopOpenGL), EQtRenderer::OpenGL);
    ASSERT_EQ(Capture.messages(QtWarningMsg).size(), 1);
    EXPECT_TRUE(Capture.messages(QtWarningMsg).first().contains("Unknown renderer 6"));
}

TEST_F(RendererStartUpTest, SceneGraphSettingsComeFromConfigIniAndTheOptions)
{
    writeConfig("qsgAtlasWidth=300\nrenderLoopType=threaded\n");
    run(0, DesktopOpenGL, false);
    EXPECT_EQ(qgetenv("QSG_RENDER_LOOP"), "threaded");
    EXPECT_EQ(qgetenv("QSG_ATLAS_WIDTH"), "512");
    EXPECT_EQ(qgetenv("QSG_ATLAS_HEIGHT"), "2048");
    EXPECT_TRUE(m_Installation.readFile("conf/config.ini").contains("qsgAtlasWidth=512"));
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_Use96Dpi));
    EXPECT_EQ(QSurfaceFormat::defaultFormat().swapInterval(), 0);

    run(0, DesktopOpenGL, true);
    EXPECT_EQ(QSurfaceFormat::defaultFormat().swapInterval(), 1);
}

TEST_F(RendererStartUpTest, WithoutAConfigFileTheEmbeddedCopyApplies)
{
    run(0, DesktopOpenGL);
    EXPECT_EQ(qgetenv("QSG_RENDER_LOOP"), "basic");
    EXPECT_EQ(qgetenv("QSG_ATLAS_WIDTH"), "4096");
    EXPECT_EQ(qgetenv("QSG_ATLAS_HEIGHT"), "4096");
}

} // namespace
