// The Linux probe of the renderers the machine can run.
#include "client/renderersupportprobe.h"
#include "config/renderer.h"

#include <QFile>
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

TEST(RendererSupportProbe, ReportsOpenGLAsTheContextAllowsAndNeverAngle)
{
    const quint32 Flags = TRendererSupportProbe().getSupportedRenderers();
    EXPECT_EQ(Flags & norva::config::SupportedRendererAngleBits, 0u);
    EXPECT_EQ((Flags & norva::config::SupportedRendererOpenGLBit) != 0,
              TRendererSupportProbe::canCreateDesktopOpenGLContext());
}

} // namespace
