#include "shared/norvafilesystemhelper.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "support/tempinstallation.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

#include <utime.h>

namespace
{

using norva::shared::EDirectory;
using norva::shared::TNorvaFileSystemHelper;
using norva::test::TTempInstallation;

class NorvaFileSystemHelperTest : public testing::Test
{
protected:
    TTempInstallation m_Installation;
    std::shared_ptr<TNorvaFileSystemHelper> m_pHelper = std::make_shared<TNorvaFileSystemHelper>(
        m_Installation.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());

    void setModificationTime(const QString& RelativePath, time_t Seconds)
    {
        utimbuf Times{Seconds, Seconds};
        ASSERT_EQ(utime(m_Installation.path(RelativePath).toLocal8Bit().constData(), &Times), 0);
    }
};

TEST_F(NorvaFileSystemHelperTest, MissingBaseDirectoryIsRefused)
{
    const QString Missing = m_Installation.path("does-not-exist");
    try
    {
        TNorvaFileSystemHelper Helper(QDir(Missing), std::make_shared<shared::TFileSystemHelper>());
        FAIL() << "no exception";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_EQ(std::string(Error.what()), ("base directory '" + Missing + "' does not exist").toStdString());
    }
}

TEST_F(NorvaFileSystemHelperTest, FolderNamesAndBases)
{
    const QString Base = m_Installation.basePath();
    const QString AppDir = QCoreApplication::applicationDirPath();
    struct TCase
    {
        EDirectory Directory;
        QString Expected;
    };
    const TCase Cases[] = {
        {EDirectory::Assets, Base + "/assets"},
        {EDirectory::Minimap, Base + "/minimap"},
        {EDirectory::TempMinimap, Base + "/tempminimap"},
        {EDirectory::Cache, Base + "/cache"},
        {EDirectory::Conf, Base + "/conf"},
        {EDirectory::Log, Base + "/log"},
        {EDirectory::Crashdump, Base + "/crashdump"},
        {EDirectory::StoreImages, Base + "/storeimages"},
        {EDirectory::ThirdPartyLicences, Base + "/3rdpartylicences"},
        {EDirectory::AngleV1, AppDir + "/angle_v1"},
        {EDirectory::AngleCurrent, AppDir + "/angle_current"},
        {EDirectory::CharacterData, Base + "/characterdata"},
        {EDirectory::Screenshots, Base + "/screenshots"},
        {EDirectory::Tutorial, ":/tutorial"},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_EQ(m_pHelper->getDirectoryPath(Case.Directory), Case.Expected);
    }
    EXPECT_EQ(m_pHelper->getFilePath(EDirectory::Tutorial, "clientoptions.json"),
              QString(":/tutorial/clientoptions.json"));
    const auto Outside = static_cast<EDirectory>(99);
    EXPECT_EQ(m_pHelper->getDirectoryName(Outside), QString());
    EXPECT_EQ(m_pHelper->getDirectoryBasePath(Outside), QString());
    // Nothing is created until a folder is asked for.
    EXPECT_FALSE(QDir(Base + "/assets").exists());
    EXPECT_TRUE(m_pHelper->getAssetsDirectory().exists());
    EXPECT_TRUE(m_pHelper->getCharacterDataDirectory("17").exists());
    EXPECT_TRUE(QDir(Base + "/characterdata/17").exists());
}

TEST_F(NorvaFileSystemHelperTest, ConfigurationBaseCanMove)
{
    TTempInstallation Other;
    m_pHelper->setConfigurationBaseDirectory(Other.baseDirectory());
    EXPECT_EQ(m_pHelper->getDirectoryPath(EDirectory::Conf), Other.path("conf"));
    EXPECT_EQ(m_pHelper->getDirectoryPath(EDirectory::CharacterData), Other.path("characterdata"));
    EXPECT_EQ(m_pHelper->getDirectoryPath(EDirectory::Log), m_Installation.path("log"));
    m_pHelper->setConfigurationBaseDirectory(QDir());
    EXPECT_EQ(m_pHelper->getDirectoryPath(EDirectory::Conf), m_Installation.path("conf"));
}

TEST_F(NorvaFileSystemHelperTest, CrashdumpFiles)
{
    EXPECT_EQ(m_pHelper->getOldestCrashdumpFilePath(), QString());
    EXPECT_TRUE(QDir(m_Installation.path("crashdump")).exists());

    m_Installation.writeFile("crashdump/newer.dmp", "2");
    m_Installation.writeFile("crashdump/oldest.dmp", "1");
    m_Installation.writeFile("crashdump/middle.dmp", "3");
    m_Installation.writeFile("crashdump/oldest.dmp.json", R"({"a":"b"})");
    m_Installation.writeFile("crashdump/oldest.dmp.session", "s");
    m_Installation.writeFile("crashdump/other.txt", "kept");
    setModificationTime("crashdump/oldest.dmp", 1000000);
    setModificationTime("crashdump/middle.dmp", 2000000);
    setModificationTime("crashdump/newer.dmp", 3000000);

    const QString Oldest = m_pHelper->getOldestCrashdumpFilePath();
    EXPECT_EQ(Oldest, m_Installation.path("crashdump/oldest.dmp"));
    EXPECT_EQ(m_pHelper->getCrashdumpJsonFileName(Oldest), QString("oldest.dmp.json"));
    EXPECT_EQ(m_pHelper->getCrashdumpSessionFileName(Oldest), QString("oldest.dmp.session"));
    EXPECT_EQ(m_pHelper->readCrashdumpJsonFile(Oldest), QByteArray(R"({"a":"b"})"));

    m_pHelper->removeCrashdumpFiles();
    EXPECT_EQ(QDir(m_Installation.path("crashdump")).entryList(QDir::Files), QStringList{"other.txt"});
}

TEST_F(NorvaFileSystemHelperTest, JsonFilesCorruptOrMissing)
{
    m_Installation.writeFile("conf/clientoptions.json", R"({"truncated": )");
    m_Installation.writeFile("cache/compendium.json", R"({"truncated": )");
    const QString OptionsPath = m_Installation.path("conf/clientoptions.json");
    try
    {
        m_pHelper->readClientOptionsFile();
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_EQ(std::string(Error.what()),
                  ("Unable to load '" + OptionsPath + "', file might be corrupted").toStdString());
    }
    const QJsonDocument Compendium = m_pHelper->readCompendiumFile();
    EXPECT_TRUE(Compendium.isObject());
    EXPECT_TRUE(Compendium.object().isEmpty());
    EXPECT_TRUE(m_pHelper->readEventScheduleFile().isNull());

    m_pHelper->writeClientOptionsFile(QJsonDocument(QJsonObject{{"version", 7}}));
    EXPECT_EQ(m_pHelper->readClientOptionsFile().object().value("version").toInt(), 7);
    // JSON files are written indented for people to read.
    EXPECT_TRUE(m_Installation.readFile("conf/clientoptions.json").contains("\n    \"version\": 7"));
}

TEST_F(NorvaFileSystemHelperTest, ConfigIniFromConfFolderOrEmbedded)
{
    // Without a conf copy the settings read the embedded resource path.
    EXPECT_EQ(m_pHelper->createConfigIniSettings()->fileName(), QString(":/conf/config.ini"));
    m_Installation.writeFile("conf/config.ini", "[NETWORK]\nmaxConcurrentDownloads=3\n");
    const auto Settings = m_pHelper->createConfigIniSettings();
    EXPECT_EQ(Settings->fileName(), m_Installation.path("conf/config.ini"));
    EXPECT_EQ(Settings->value("NETWORK/maxConcurrentDownloads").toInt(), 3);
}

TEST_F(NorvaFileSystemHelperTest, MinimapTilesAndMarkers)
{
    const norva::shared::TMinimapTileID Tile(31744, 30976, 7);
    EXPECT_EQ(m_pHelper->getMinimapColorTilePath(Tile), m_Installation.path("minimap/Minimap_Color_31744_30976_7.png"));
    EXPECT_EQ(m_pHelper->getMinimapWaypointCostTilePath(norva::shared::TMinimapTileID(-256, 0, 15)),
              m_Installation.path("minimap/Minimap_WaypointCost_-256_0_15.png"));
    EXPECT_EQ(m_pHelper->readMinimapColorTile(Tile), nullptr);
    QImage Image(256, 256, QImage::Format_RGB32);
    Image.fill(Qt::green);
    m_pHelper->writeMinimapColorTile(Tile, Image);
    const auto Read = m_pHelper->readMinimapColorTile(Tile);
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->pixelColor(5, 5), QColor(Qt::green));

    EXPECT_TRUE(m_pHelper->readMinimapMarkersFile().isEmpty());
    m_pHelper->writeMinimapMarkersFile(QByteArray("\x01\x02", 2));
    EXPECT_EQ(m_pHelper->readMinimapMarkersFile(), QByteArray("\x01\x02", 2));

    m_Installation.writeFile("tempminimap/a.png", "x");
    m_Installation.writeFile("tempminimap/b.bin", "x");
    m_Installation.writeFile("tempminimap/c.txt", "x");
    m_pHelper->clearTempMinimapDirectory();
    EXPECT_EQ(QDir(m_Installation.path("tempminimap")).entryList(QDir::Files), QStringList{"c.txt"});
}

TEST_F(NorvaFileSystemHelperTest, TextFilesAndLicences)
{
    const QString Path = m_pHelper->appendToLogTextFile("Local Chat", "first\n");
    m_pHelper->appendToLogTextFile("Local Chat", "second\n");
    EXPECT_EQ(Path, m_Installation.path("log/Local Chat.txt"));
    EXPECT_EQ(m_Installation.readFile("log/Local Chat.txt"), QByteArray("first\nsecond\n"));

    EXPECT_EQ(m_pHelper->readThirdPartyLicences(), QString());
    m_Installation.writeFile("3rdpartylicences/one.txt", "Licence one");
    m_Installation.writeFile("3rdpartylicences/two.txt", "Licence two");
    const QString Licences = m_pHelper->readThirdPartyLicences();
    EXPECT_TRUE(Licences == "Licence one\n\nLicence two" || Licences == "Licence two\n\nLicence one")
        << Licences.toStdString();
}

TEST(NorvaLauncher, ArgumentsPerMode)
{
    using norva::shared::ELauncherStartMode;
    using norva::shared::getLauncherArguments;
    EXPECT_EQ(getLauncherArguments(ELauncherStartMode::ShowUi, "ignored"), QStringList{"--show-ui"});
    EXPECT_EQ(getLauncherArguments(ELauncherStartMode::Patch, "/inst/bin/client_launcher.exe"),
              (QStringList{"--patch", "/inst/bin/client_launcher.exe"}));
    EXPECT_EQ(getLauncherArguments(ELauncherStartMode::FirstLaunch, ""), QStringList{"--first-launch"});
    EXPECT_EQ(getLauncherArguments(ELauncherStartMode::SkipSelfUpdate, ""), QStringList{"--skip-selfupdate"});
    EXPECT_TRUE(getLauncherArguments(ELauncherStartMode::None, "x").isEmpty());
    EXPECT_TRUE(getLauncherArguments(static_cast<ELauncherStartMode>(42), "x").isEmpty());
}

TEST(NorvaLauncher, FoundInTheInstallationFoldersOnly)
{
    TTempInstallation Installation;
    QDir().mkpath(Installation.path("a/b/bin"));
    const auto writeProgram = [&Installation](const char* Path)
    {
        Installation.writeFile(Path, "launcher");
        QFile::setPermissions(Installation.path(Path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    // Above the installation base: outside the installation, never taken.
    writeProgram("a/Norva.exe");
    EXPECT_EQ(norva::shared::findLauncherProgram(QDir(Installation.path("a/b/bin"))), QString());
    // A file that cannot be run is no program either.
    Installation.writeFile("a/b/Norva.exe", "launcher");
    EXPECT_EQ(norva::shared::findLauncherProgram(QDir(Installation.path("a/b/bin"))), QString());
    writeProgram("a/b/Norva.exe");
    EXPECT_EQ(norva::shared::findLauncherProgram(QDir(Installation.path("a/b/bin"))),
              Installation.path("a/b/Norva.exe"));
    // A folder of that name in the executable's folder is passed over.
    QDir().mkpath(Installation.path("a/b/bin/Norva.exe"));
    EXPECT_EQ(norva::shared::findLauncherProgram(QDir(Installation.path("a/b/bin"))),
              Installation.path("a/b/Norva.exe"));
    QDir(Installation.path("a/b/bin/Norva.exe")).removeRecursively();
    writeProgram("a/b/bin/Norva.exe");
    EXPECT_EQ(norva::shared::findLauncherProgram(QDir(Installation.path("a/b/bin"))),
              Installation.path("a/b/bin/Norva.exe"));
}

} // namespace
