#pragma once

#include "shared/coordinate.h"

#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QString>

#include <memory>

class QImage;
class QSettings;

namespace shared
{
class TFileSystemHelper;
}

namespace norva::shared
{

// A minimap tile is named by its origin: x, y and floor.
using TMinimapTileID = ::shared::TCoordinate;

enum class EDirectory
{
    Assets,
    Minimap,
    TempMinimap,
    Cache,
    Conf,
    Log,
    Crashdump,
    StoreImages,
    ThirdPartyLicences,
    AngleV1,
    AngleCurrent,
    CharacterData,
    Screenshots,
    Tutorial,
};

enum class ELauncherStartMode
{
    None = 0,
    FirstLaunch = 1,
    SkipSelfUpdate = 2,
    ShowUi = 3,
    Patch = 4,
};

// File names shared by everything that reads or writes the installation's files.
namespace filenames
{
inline constexpr char ConfigIni[] = "config.ini";
inline constexpr char EmbeddedConfigIniFolder[] = ":/conf/";
inline constexpr char ClientOptions[] = "clientoptions.json";
inline constexpr char GpuBlacklist[] = "gpublacklist.json";
inline constexpr char ClientLog[] = "client.log";
inline constexpr char FrameDurations[] = "framedurations.csv";
inline constexpr char SystemSurvey[] = "systemsurvey.txt";
inline constexpr char LogTextFile[] = "%1.txt";
inline constexpr char MinimapMarkers[] = "minimapmarkers.bin";
inline constexpr char MinimapColorTile[] = "Minimap_Color_%1_%2_%3.png";
inline constexpr char MinimapWaypointCostTile[] = "Minimap_WaypointCost_%1_%2_%3.png";
inline constexpr char Compendium[] = "compendium.json";
inline constexpr char EventSchedule[] = "eventschedule.json";
inline constexpr char TutorialCatalog[] = ":/tutorial/tutorial-catalog.json";
inline constexpr char TutorialFolder[] = ":/tutorial";
inline constexpr char Translation[] = "client.en";
inline constexpr char ForcePatchMarker[] = "FORCE_PATCH";
inline constexpr char Launcher[] = "Norva.exe";
inline constexpr char ClientLauncher[] = "client_launcher.exe";
inline constexpr char CrashdumpPattern[] = "*.dmp";
inline constexpr char CrashdumpJsonPattern[] = "*.dmp.json";
inline constexpr char CrashdumpSessionPattern[] = "*.dmp.session";
inline constexpr char CrashdumpJsonSuffix[] = ".json";
inline constexpr char CrashdumpSessionSuffix[] = ".session";
} // namespace filenames

// The one place that knows where the client's files lie. Folders are created on first use.
class TNorvaFileSystemHelper
{
public:
    // Throws std::invalid_argument when the base directory does not exist.
    TNorvaFileSystemHelper(const QDir& BaseDirectory, std::shared_ptr<::shared::TFileSystemHelper> FileSystemHelper);
    virtual ~TNorvaFileSystemHelper();
    TNorvaFileSystemHelper(const TNorvaFileSystemHelper&) = delete;
    TNorvaFileSystemHelper& operator=(const TNorvaFileSystemHelper&) = delete;

    virtual QString getDirectoryName(EDirectory Directory) const;
    virtual QString getDirectoryBasePath(EDirectory Directory) const;
    virtual QDir getDirectory(EDirectory Directory) const;
    virtual QString getDirectoryPath(EDirectory Directory) const;
    virtual QString getFilePath(EDirectory Directory, const QString& FileName) const;
    virtual QString getFilePathCreatingDirectory(EDirectory Directory, const QString& FileName) const;
    virtual QDir getAssetsDirectory() const;
    virtual QDir getLogDirectory() const;
    virtual QDir getMinimapDirectory() const;
    virtual QDir getCacheDirectory() const;
    virtual QDir getScreenshotsDirectory() const;
    virtual QDir getCrashdumpDirectory() const;
    virtual QDir getThirdPartyLicencesDirectory() const;
    virtual QDir getStoreImagesDirectory() const;
    virtual QDir getCharacterDataDirectory(const QString& SubdirectoryName) const;
    virtual void removeCrashdumpFiles() const;
    virtual QString getOldestCrashdumpFilePath() const;
    virtual QString getCrashdumpJsonFileName(const QString& DumpPath) const;
    virtual QString getCrashdumpSessionFileName(const QString& DumpPath) const;
    virtual QByteArray readFileIfExists(const QString& Path) const;
    virtual QByteArray readCrashdumpJsonFile(const QString& DumpPath) const;
    virtual QString getConfigurationFilePath(const QString& FileName) const;
    virtual QString getFilePathInDirectory(const QDir& Directory, const QString& FileName) const;
    virtual QString getLogFilePath(const QString& FileName) const;
    virtual std::shared_ptr<QSettings> createConfigIniSettings() const;
    virtual QJsonDocument readClientOptionsFile() const;
    virtual QJsonDocument readJsonFile(const QString& Path) const;
    virtual QJsonDocument readTutorialClientOptionsFile() const;
    virtual void writeJsonFile(const QString& Path, const QJsonDocument& Document) const;
    virtual void writeClientOptionsFile(const QJsonDocument& Document) const;
    // Null when the file is missing, does not decode or declares another size than a tile's
    // 256 x 256 pixels.
    virtual std::shared_ptr<QImage> readMinimapColorTile(const TMinimapTileID& TileID) const;
    virtual std::shared_ptr<QImage> readMinimapWaypointCostTile(const TMinimapTileID& TileID) const;
    virtual void writeMinimapColorTile(const TMinimapTileID& TileID, const QImage& Image) const;
    virtual void writeMinimapWaypointCostTile(const TMinimapTileID& TileID, const QImage& Image) const;
    virtual QByteArray readMinimapMarkersFile() const;
    virtual void writeMinimapMarkersFile(const QByteArray& Content) const;
    virtual QString appendToLogTextFile(const QString& Name, const QString& Text) const;
    virtual QJsonDocument readCompendiumFile() const;
    virtual void writeCompendiumFile(const QJsonDocument& Document) const;
    virtual QJsonDocument readEventScheduleFile() const;
    virtual void writeEventScheduleFile(const QJsonDocument& Document) const;
    virtual void saveTextToFile(const QString& Text, const QString& FilePath) const;
    virtual QJsonDocument readTutorialCatalog() const;
    virtual void writeSystemSurveyFile(const QString& Text) const;
    virtual QString readThirdPartyLicences() const;
    virtual QString getApplicationDirectoryPath() const;
    virtual QString getTranslationFileName() const;
    virtual std::shared_ptr<::shared::TFileSystemHelper> getFileSystemHelper() const;
    virtual void saveScreenshot(const QString& FileName, const QImage& Image) const;
    virtual void openDirectoryInFileBrowser(const QDir& Directory) const;
    virtual void clearTempMinimapDirectory() const;
    virtual void setConfigurationBaseDirectory(const QDir& Directory);
    virtual void checkBaseDirectory() const;
    virtual QString getMinimapColorTilePath(const TMinimapTileID& TileID) const;
    virtual QString getMinimapWaypointCostTilePath(const TMinimapTileID& TileID) const;
    virtual QString getMinimapMarkersFilePath() const;
    virtual QString getLogTextFilePath(const QString& Name) const;
    virtual QString getCompendiumFilePath() const;
    virtual QString getScreenshotFilePath(const QString& FileName) const;
    virtual QString getEventScheduleFilePath() const;
    virtual QJsonDocument readJsonFileOrEmptyObject(const QString& Path) const;

private:
    void removeMatchingFiles(EDirectory Directory, const QStringList& Patterns) const;

    QDir m_BaseDirectory;
    QDir m_ConfigurationBaseDirectory;
    std::shared_ptr<::shared::TFileSystemHelper> m_pFileSystemHelper;
};

// The folder above the executable's folder.
QDir getInstallationBaseDirectory();
// Starts the launcher program found in the installation (see findLauncherProgram) detached in
// its own folder; false when it is not there or does not start.
bool startLauncher(ELauncherStartMode Mode, const QString& PatchPath);
// The argument list the launcher gets for a mode.
QStringList getLauncherArguments(ELauncherStartMode Mode, const QString& PatchPath);
// The launcher's path: an executable file in the executable's folder or in the installation base
// right above it; empty when there is none.
QString findLauncherProgram(const QDir& ApplicationDirectory);
// "FORCE_PATCH" in an installation base folder: its presence asks for a patch at the next start.
QString getForcePatchMarkerPath(const QDir& InstallationBaseDirectory);
// Leaves the empty marker file in the installation base; false when it cannot be written.
bool createForcePatchMarker(const QDir& InstallationBaseDirectory = getInstallationBaseDirectory());
QDir getAngleDirectory(bool UseAngleV1);

} // namespace norva::shared
