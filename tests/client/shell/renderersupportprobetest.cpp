// The Linux probe of the renderers the machine can run.
#include "client/renderersupportprobe.h"
#include "support/display.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using norva::client::TRendererSupportProbe;

TEST(RendererSupportProbe, FindsMesasSoftwareDriverInTheGivenFolders)
{
    QTemporaryDir Empty;
    QTemporaryDir WithSwrast;
    QTemporaryDir WithKmsSwrast;
    QFile(WithSwrast.filePath("swrast_dri.so")).open(QIODevice::WriteOnly);
    QFile(WithKmsSwrast.filePath("kms_swrast_dri.so")).open(QIODevice::WriteOnly);
    // A folder with the driver's name is no driver.
    QDir(Empty.path()).mkdir("swrast_dri.so");

    EXPECT_FALSE(TRendererSupportProbe::isMesaSoftwareDriverAvailable({}));
    EXPECT_FALSE(TRendererSupportProbe::isMesaSoftwareDriverAvailable({Empty.path()}));
    EXPECT_TRUE(TRendererSupportProbe::isMesaSoftwareDriverAvailable({Empty.path(), WithSwrast.path()}));
    EXPECT_TRUE(TRendererSupportProbe::isMesaSoftwareDriverAvailable({WithKmsSwrast.path()}));
}

TEST(RendererSupportProbe, DriverFoldersFollowLibglDriversPath)
{
    const QByteArray Saved = qgetenv("LIBGL_DRIVERS_PATH");
    qputenv("LIBGL_DRIVERS_PATH", "/opt/a::/opt/b");
    EXPECT_EQ(TRendererSupportProbe::getMesaDriverDirectories(), (QStringList{"/opt/a", "/opt/b"}));
    qunsetenv("LIBGL_DRIVERS_PATH");
    EXPECT_TRUE(TRendererSupportProbe::getMesaDriverDirectories().contains("/usr/lib/x86_64-linux-gnu/dri"));
    if (!Saved.isNull())
    {
        qputenv("LIBGL_DRIVERS_PATH", Saved);
    }
}

// The tests run on an X display served by Mesa, which offers a desktop (not ES) OpenGL context, and
// the machine has Mesa's driver package with its software rasteriser: the probe reports exactly
// desktop OpenGL and the software emulator, never ANGLE.
TEST(RendererSupportProbe, ReportsDesktopAndSoftwareOpenGLOnTheTestDisplay)
{
    norva::test::requireDisplay();
    ASSERT_TRUE(QFileInfo::exists("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"))
        << "Mesa's software driver is not installed";
    EXPECT_TRUE(TRendererSupportProbe::canCreateDesktopOpenGLContext());
    // Bit 0x01 desktop OpenGL, 0x20 the software OpenGL emulator.
    EXPECT_EQ(TRendererSupportProbe().getSupportedRenderers(), 0x21u);
}

} // namespace
