// Registering the external "graphics" resource beside the executable.
#include "support/buildpaths.h"
#include "support/messagecapture.h"

#include "client/externalresources.h"

#include <QFile>
#include <QImage>
#include <QResource>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using norva::client::registerExternalResources;

std::string errorOf(const QStringList& Names, const QDir& Directory)
{
    try
    {
        registerExternalResources(Names, Directory);
    }
    catch (const std::runtime_error& Error)
    {
        return Error.what();
    }
    return {};
}

TEST(ExternalResources, MissingFileIsLoggedAndThrownWithItsPath)
{
    QTemporaryDir Directory;
    norva::test::TMessageCapture Capture;
    const QString Path = QDir(Directory.path()).filePath("graphics_resources.rcc");
    const QString Expected = QString("Could not register resource 'graphics'. File '%1' not found").arg(Path);
    EXPECT_EQ(errorOf({"graphics"}, QDir(Directory.path())), Expected.toStdString());
    EXPECT_EQ(Capture.messages(QtCriticalMsg), QStringList{Expected});
}

TEST(ExternalResources, FileThatIsNoResourceIsLoggedAndThrown)
{
    QTemporaryDir Directory;
    const QString Path = QDir(Directory.path()).filePath("graphics_resources.rcc");
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("this is no resource file");
    File.close();
    norva::test::TMessageCapture Capture;
    const QString Expected =
        QString("Could not register resource 'graphics' in File '%1'. Error while registering").arg(Path);
    EXPECT_EQ(errorOf({"graphics"}, QDir(Directory.path())), Expected.toStdString());
    EXPECT_EQ(Capture.messages(QtCriticalMsg), QStringList{Expected});
}

TEST(ExternalResources, BuiltGraphicsResourceProvidesThePictures)
{
    const QDir InstallBin(QStringLiteral(NORVA_INSTALL_BIN_DIR));
    ASSERT_TRUE(InstallBin.exists("graphics_resources.rcc"));
    EXPECT_EQ(errorOf({"graphics"}, InstallBin), std::string());
    for (const char* Picture :
         {":/images/frames/dialog-frame.png", ":/images/buttons/button-up.png", ":/images/creatures/vip-icons.png",
          ":images/monster-classifications.png", ":/animations/animation-dragonheader.png"})
    {
        EXPECT_FALSE(QImage(QString::fromLatin1(Picture)).isNull()) << Picture;
    }
    EXPECT_TRUE(QResource::unregisterResource(InstallBin.filePath("graphics_resources.rcc")));
}

TEST(ExternalResources, StopsAtTheFirstMissingName)
{
    QTemporaryDir Directory;
    ASSERT_TRUE(QFile::copy(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"),
                            QDir(Directory.path()).filePath("graphics_resources.rcc")));
    const std::string Error = errorOf({"graphics", "sounds", "other"}, QDir(Directory.path()));
    EXPECT_NE(Error.find("Could not register resource 'sounds'"), std::string::npos) << Error;
    QResource::unregisterResource(QDir(Directory.path()).filePath("graphics_resources.rcc"));
}

} // namespace
