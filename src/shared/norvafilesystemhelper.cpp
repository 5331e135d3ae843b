#include "shared/norvafilesystemhelper.h"

#include "shared/filesystemhelper/filesystemhelper.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QUrl>

#include <stdexcept>

namespace norva::shared
{

namespace
{

// A minimap tile's two pictures cover 256 x 256 fields; a file that declares another size is
// not read.
const QSize MinimapTileImageSize(256, 256);

std::invalid_argument missingBaseDirectoryError(const QDir& BaseDirectory)
{
    return std::invalid_argument(
        QStringLiteral("base directory '%1' does not exist").arg(BaseDirectory.path()).toLocal8Bit().toStdString());
}

QString tileFileName(const char* Pattern, const TMinimapTileID& TileID)
{
    return QString::fromLatin1(Pattern).arg(TileID.getX()).arg(TileID.getY()).arg(TileID.getZ());
}

} // namespace

TNorvaFileSystemHelper::TNorvaFileSystemHelper(const QDir& BaseDirectory,
                                               std::shared_ptr<::shared::TFileSystemHelper> FileSystemHelper)
    : m_BaseDirectory(BaseDirectory)
    , m_ConfigurationBaseDirectory(BaseDirectory)
    , m_pFileSystemHelper(std::move(FileSystemHelper))
{
    if (!m_pFileSystemHelper->directoryExists(m_BaseDirectory.path()))
    {
        throw missingBaseDirectoryError(m_BaseDirectory);
    }
}

TNorvaFileSystemHelper::~TNorvaFileSystemHelper() = default;

QString TNorvaFileSystemHelper::getDirectoryName(EDirectory Directory) const
{
    switch (Directory)
    {
    case EDirectory::Assets:
        return QStringLiteral("assets");
    case EDirectory::Minimap:
        return QStringLiteral("minimap");
    case EDirectory::TempMinimap:
        return QStringLiteral("tempminimap");
    case EDirectory::Cache:
        return QStringLiteral("cache");
    case EDirectory::Conf:
        return QStringLiteral("conf");
    case EDirectory::Log:
        return QStringLiteral("log");
    case EDirectory::Crashdump:
        return QStringLiteral("crashdump");
    case EDirectory::StoreImages:
        return QStringLiteral("storeimages");
    case EDirectory::ThirdPartyLicences:
        return QStringLiteral("3rdpartylicences");
    case EDirectory::AngleV1:
        return QStringLiteral("angle_v1");
    case EDirectory::AngleCurrent:
        return QStringLiteral("angle_current");
    case EDirectory::CharacterData:
        return QStringLiteral("characterdata");
    case EDirectory::Screenshots:
        return QStringLiteral("screenshots");
    case EDirectory::Tutorial:
        break;
    }
    return QString();
}

QString TNorvaFileSystemHelper::getDirectoryBasePath(EDirectory Directory) const
{
    switch (Directory)
    {
    case EDirectory::Conf:
    case EDirectory::CharacterData:
        return m_ConfigurationBaseDirectory.path();
    case EDirectory::AngleV1:
    case EDirectory::AngleCurrent:
        return QCoreApplication::applicationDirPath();
    case EDirectory::Tutorial:
        return QString::fromLatin1(filenames::TutorialFolder);
    case EDirectory::Assets:
    case EDirectory::Minimap:
    case EDirectory::TempMinimap:
    case EDirectory::Cache:
    case EDirectory::Log:
    case EDirectory::Crashdump:
    case EDirectory::StoreImages:
    case EDirectory::ThirdPartyLicences:
    case EDirectory::Screenshots:
        return m_BaseDirectory.path();
    }
    return QString();
}

QDir TNorvaFileSystemHelper::getDirectory(EDirectory Directory) const
{
    return m_pFileSystemHelper->createDirectory(getDirectoryPath(Directory));
}

QString TNorvaFileSystemHelper::getDirectoryPath(EDirectory Directory) const
{
    const QString Name = getDirectoryName(Directory);
    const QString BasePath = getDirectoryBasePath(Directory);
    if (Name.isEmpty())
    {
        return BasePath;
    }
    return m_pFileSystemHelper->joinPath({BasePath, Name});
}

QString TNorvaFileSystemHelper::getFilePath(EDirectory Directory, const QString& FileName) const
{
    return m_pFileSystemHelper->joinPath({getDirectoryPath(Directory), FileName});
}

QString TNorvaFileSystemHelper::getFilePathCreatingDirectory(EDirectory Directory, const QString& FileName) const
{
    return m_pFileSystemHelper->joinPath({getDirectory(Directory).path(), FileName});
}

QDir TNorvaFileSystemHelper::getAssetsDirectory() const
{
    return getDirectory(EDirectory::Assets);
}

QDir TNorvaFileSystemHelper::getLogDirectory() const
{
    return getDirectory(EDirectory::Log);
}

QDir TNorvaFileSystemHelper::getMinimapDirectory() const
{
    return getDirectory(EDirectory::Minimap);
}

QDir TNorvaFileSystemHelper::getCacheDirectory() const
{
    return getDirectory(EDirectory::Cache);
}

QDir TNorvaFileSystemHelper::getScreenshotsDirectory() const
{
    return getDirectory(EDirectory::Screenshots);
}

QDir TNorvaFileSystemHelper::getCrashdumpDirectory() const
{
    return getDirectory(EDirectory::Crashdump);
}

QDir TNorvaFileSystemHelper::getThirdPartyLicencesDirectory() const
{
    return getDirectory(EDirectory::ThirdPartyLicences);
}

QDir TNorvaFileSystemHelper::getStoreImagesDirectory() const
{
    return getDirectory(EDirectory::StoreImages);
}

QDir TNorvaFileSystemHelper::getCharacterDataDirectory(const QString& SubdirectoryName) const
{
    const QDir CharacterData = getDirectory(EDirectory::CharacterData);
    return m_pFileSystemHelper->createDirectory(
        m_pFileSystemHelper->joinPath({CharacterData.path(), SubdirectoryName}));
}

void TNorvaFileSystemHelper::removeMatchingFiles(EDirectory Directory, const QStringList& Patterns) const
{
    QDir Folder = getDirectory(Directory);
    for (const QString& Name : Folder.entryList(Patterns, QDir::Files))
    {
        QFile::remove(Folder.filePath(Name));
    }
}

void TNorvaFileSystemHelper::removeCrashdumpFiles() const
{
    removeMatchingFiles(EDirectory::Crashdump, {QString::fromLatin1(filenames::CrashdumpPattern),
                                                QString::fromLatin1(filenames::CrashdumpJsonPattern),
                                                QString::fromLatin1(filenames::CrashdumpSessionPattern)});
}

QString TNorvaFileSystemHelper::getOldestCrashdumpFilePath() const
{
    QDir Folder = getCrashdumpDirectory();
    Folder.setNameFilters({QString::fromLatin1(filenames::CrashdumpPattern)});
    Folder.setFilter(QDir::Files);
    Folder.setSorting(QDir::Time | QDir::Reversed);
    const QStringList Entries = Folder.entryList();
    if (Entries.isEmpty())
    {
        return QString();
    }
    return m_pFileSystemHelper->joinPath({Folder.absolutePath(), Entries.first()});
}

QString TNorvaFileSystemHelper::getCrashdumpJsonFileName(const QString& DumpPath) const
{
    return QFileInfo(DumpPath).fileName() + QLatin1String(filenames::CrashdumpJsonSuffix);
}

QString TNorvaFileSystemHelper::getCrashdumpSessionFileName(const QString& DumpPath) const
{
    return QFileInfo(DumpPath).fileName() + QLatin1String(filenames::CrashdumpSessionSuffix);
}

QByteArray TNorvaFileSystemHelper::readFileIfExists(const QString& Path) const
{
    return m_pFileSystemHelper->readFileIfExists(Path);
}

QByteArray TNorvaFileSystemHelper::readCrashdumpJsonFile(const QString& DumpPath) const
{
    return readFileIfExists(getFilePathCreatingDirectory(EDirectory::Crashdump, getCrashdumpJsonFileName(DumpPath)));
}

QString TNorvaFileSystemHelper::getConfigurationFilePath(const QString& FileName) const
{
    return getFilePathInDirectory(QDir(getDirectoryPath(EDirectory::Conf)), FileName);
}

QString TNorvaFileSystemHelper::getFilePathInDirectory(const QDir& Directory, const QString& FileName) const
{
    try
    {
        m_pFileSystemHelper->createDirectory(Directory.path());
    }
    catch (const std::runtime_error&)
    {
        // The later read or write reports the problem with the file itself.
    }
    return m_pFileSystemHelper->joinPath({Directory.path(), FileName});
}

QString TNorvaFileSystemHelper::getLogFilePath(const QString& FileName) const
{
    return getFilePathCreatingDirectory(EDirectory::Log, FileName);
}

std::shared_ptr<QSettings> TNorvaFileSystemHelper::createConfigIniSettings() const
{
    const QString Path = getConfigurationFilePath(QString::fromLatin1(filenames::ConfigIni));
    if (m_pFileSystemHelper->fileExists(Path))
    {
        return m_pFileSystemHelper->createSettings(Path);
    }
    return m_pFileSystemHelper->createSettings(QString::fromLatin1(filenames::EmbeddedConfigIniFolder) +
                                               QString::fromLatin1(filenames::ConfigIni));
}

QJsonDocument TNorvaFileSystemHelper::readClientOptionsFile() const
{
    return readJsonFile(getConfigurationFilePath(QString::fromLatin1(filenames::ClientOptions)));
}

QJsonDocument TNorvaFileSystemHelper::readJsonFile(const QString& Path) const
{
    bool ParseError = false;
    QJsonDocument Document = m_pFileSystemHelper->readJsonFileAsQJsonDocument(Path, ParseError);
    if (ParseError)
    {
        throw std::runtime_error(
            QStringLiteral("Unable to load '%1', file might be corrupted").arg(Path).toStdString());
    }
    return Document;
}

QJsonDocument TNorvaFileSystemHelper::readTutorialClientOptionsFile() const
{
    return readJsonFile(getFilePath(EDirectory::Tutorial, QString::fromLatin1(filenames::ClientOptions)));
}

void TNorvaFileSystemHelper::writeJsonFile(const QString& Path, const QJsonDocument& Document) const
{
    m_pFileSystemHelper->writeFile(Path, Document.toJson(QJsonDocument::Indented));
}

void TNorvaFileSystemHelper::writeClientOptionsFile(const QJsonDocument& Document) const
{
    writeJsonFile(getConfigurationFilePath(QString::fromLatin1(filenames::ClientOptions)), Document);
}

std::shared_ptr<QImage> TNorvaFileSystemHelper::readMinimapColorTile(const TMinimapTileID& TileID) const
{
    return m_pFileSystemHelper->readImage(getMinimapColorTilePath(TileID), "PNG", MinimapTileImageSize);
}

std::shared_ptr<QImage> TNorvaFileSystemHelper::readMinimapWaypointCostTile(const TMinimapTileID& TileID) const
{
    return m_pFileSystemHelper->readImage(getMinimapWaypointCostTilePath(TileID), "PNG", MinimapTileImageSize);
}

void TNorvaFileSystemHelper::writeMinimapColorTile(const TMinimapTileID& TileID, const QImage& Image) const
{
    m_pFileSystemHelper->writeImage(Image, getMinimapColorTilePath(TileID), "PNG");
}

void TNorvaFileSystemHelper::writeMinimapWaypointCostTile(const TMinimapTileID& TileID, const QImage& Image) const
{
    m_pFileSystemHelper->writeImage(Image, getMinimapWaypointCostTilePath(TileID), "PNG");
}

QByteArray TNorvaFileSystemHelper::readMinimapMarkersFile() const
{
    return readFileIfExists(getMinimapMarkersFilePath());
}

void TNorvaFileSystemHelper::writeMinimapMarkersFile(const QByteArray& Content) const
{
    m_pFileSystemHelper->writeFile(getMinimapMarkersFilePath(), Content);
}

QString TNorvaFileSystemHelper::appendToLogTextFile(const QString& Name, const QString& Text) const
{
    const QString Path = getLogTextFilePath(Name);
    m_pFileSystemHelper->appendTextFile(Path, Text);
    return Path;
}

QJsonDocument TNorvaFileSystemHelper::readCompendiumFile() const
{
    return readJsonFileOrEmptyObject(getCompendiumFilePath());
}

void TNorvaFileSystemHelper::writeCompendiumFile(const QJsonDocument& Document) const
{
    writeJsonFile(getCompendiumFilePath(), Document);
}

QJsonDocument TNorvaFileSystemHelper::readEventScheduleFile() const
{
    return readJsonFileOrEmptyObject(getEventScheduleFilePath());
}

void TNorvaFileSystemHelper::writeEventScheduleFile(const QJsonDocument& Document) const
{
    writeJsonFile(getEventScheduleFilePath(), Document);
}

void TNorvaFileSystemHelper::saveTextToFile(const QString& Text, const QString& FilePath) const
{
    // Written whole or not at all, in UTF-8, with an error that says why it could not be.
    m_pFileSystemHelper->writeFile(FilePath, Text.toUtf8());
}

QJsonDocument TNorvaFileSystemHelper::readTutorialCatalog() const
{
    return readJsonFileOrEmptyObject(QString::fromLatin1(filenames::TutorialCatalog));
}

void TNorvaFileSystemHelper::writeSystemSurveyFile(const QString& Text) const
{
    m_pFileSystemHelper->writeTextFile(
        m_pFileSystemHelper->joinPath({getLogDirectory().absolutePath(), QString::fromLatin1(filenames::SystemSurvey)}),
        Text);
}

QString TNorvaFileSystemHelper::readThirdPartyLicences() const
{
    QStringList Texts;
    m_pFileSystemHelper->forEachFile(getThirdPartyLicencesDirectory().absolutePath(),
                                     [&](const ::shared::TLocalFileInfo& Info)
                                     { Texts.append(QString::fromUtf8(readFileIfExists(Info.getPath()))); });
    return Texts.join(QStringLiteral("\n\n"));
}

QString TNorvaFileSystemHelper::getApplicationDirectoryPath() const
{
    return QCoreApplication::applicationDirPath();
}

QString TNorvaFileSystemHelper::getTranslationFileName() const
{
    return QString::fromLatin1(filenames::Translation);
}

std::shared_ptr<::shared::TFileSystemHelper> TNorvaFileSystemHelper::getFileSystemHelper() const
{
    return m_pFileSystemHelper;
}

void TNorvaFileSystemHelper::saveScreenshot(const QString& FileName, const QImage& Image) const
{
    // Refused with a log line when the name would leave the folder.
    m_pFileSystemHelper->writeImage(
        Image, m_pFileSystemHelper->getPathInsideDirectory(getDirectory(EDirectory::Screenshots), FileName), "PNG");
}

void TNorvaFileSystemHelper::openDirectoryInFileBrowser(const QDir& Directory) const
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(Directory.path()));
}

void TNorvaFileSystemHelper::clearTempMinimapDirectory() const
{
    removeMatchingFiles(EDirectory::TempMinimap, {QStringLiteral("*.png"), QStringLiteral("*.bin")});
}

void TNorvaFileSystemHelper::setConfigurationBaseDirectory(const QDir& Directory)
{
    m_ConfigurationBaseDirectory = (Directory == QDir()) ? m_BaseDirectory : Directory;
}

void TNorvaFileSystemHelper::checkBaseDirectory() const
{
    if (!m_pFileSystemHelper->directoryExists(m_BaseDirectory.path()))
    {
        throw missingBaseDirectoryError(m_BaseDirectory);
    }
}

QString TNorvaFileSystemHelper::getMinimapColorTilePath(const TMinimapTileID& TileID) const
{
    return getFilePathCreatingDirectory(EDirectory::Minimap, tileFileName(filenames::MinimapColorTile, TileID));
}

QString TNorvaFileSystemHelper::getMinimapWaypointCostTilePath(const TMinimapTileID& TileID) const
{
    return getFilePathCreatingDirectory(EDirectory::Minimap, tileFileName(filenames::MinimapWaypointCostTile, TileID));
}

QString TNorvaFileSystemHelper::getMinimapMarkersFilePath() const
{
    return getFilePathCreatingDirectory(EDirectory::Minimap, QString::fromLatin1(filenames::MinimapMarkers));
}

QString TNorvaFileSystemHelper::getLogTextFilePath(const QString& Name) const
{
    return getFilePathCreatingDirectory(EDirectory::Log, QString::fromLatin1(filenames::LogTextFile).arg(Name));
}

QString TNorvaFileSystemHelper::getCompendiumFilePath() const
{
    return getFilePathCreatingDirectory(EDirectory::Cache, QString::fromLatin1(filenames::Compendium));
}

QString TNorvaFileSystemHelper::getScreenshotFilePath(const QString& FileName) const
{
    return getFilePathCreatingDirectory(EDirectory::Screenshots, FileName);
}

QString TNorvaFileSystemHelper::getEventScheduleFilePath() const
{
    return getFilePathCreatingDirectory(EDirectory::Cache, QString::fromLatin1(filenames::EventSchedule));
}

QJsonDocument TNorvaFileSystemHelper::readJsonFileOrEmptyObject(const QString& Path) const
{
    bool ParseError = false;
    QJsonDocument Document = m_pFileSystemHelper->readJsonFileAsQJsonDocument(Path, ParseError);
    if (ParseError)
    {
        return QJsonDocument::fromJson("{}");
    }
    return Document;
}

QDir getInstallationBaseDirectory()
{
    QDir Directory(QCoreApplication::applicationDirPath());
    Directory.cdUp();
    return Directory;
}

QStringList getLauncherArguments(ELauncherStartMode Mode, const QString& PatchPath)
{
    switch (Mode)
    {
    case ELauncherStartMode::FirstLaunch:
        return {QStringLiteral("--first-launch")};
    case ELauncherStartMode::SkipSelfUpdate:
        return {QStringLiteral("--skip-selfupdate")};
    case ELauncherStartMode::ShowUi:
        return {QStringLiteral("--show-ui")};
    case ELauncherStartMode::Patch:
        return {QStringLiteral("--patch"), PatchPath};
    case ELauncherStartMode::None:
        break;
    }
    return {};
}

QString findLauncherProgram(const QDir& ApplicationDirectory)
{
    // Only the installation's own folders are searched (the executable's folder and the
    // installation base above it): a program of that name in the current directory or further up
    // the tree must never be started.
    QDir Directory(ApplicationDirectory.absolutePath());
    for (int Level = 0; Level < 2; ++Level)
    {
        const QFileInfo Candidate(Directory.absoluteFilePath(QString::fromLatin1(filenames::Launcher)));
        if (Candidate.isFile() && Candidate.isExecutable())
        {
            return Candidate.absoluteFilePath();
        }
        if (!Directory.cdUp())
        {
            break;
        }
    }
    return QString();
}

bool startLauncher(ELauncherStartMode Mode, const QString& PatchPath)
{
    const QString Program = findLauncherProgram(QDir(QCoreApplication::applicationDirPath()));
    if (Program.isEmpty())
    {
        qWarning() << "Launcher" << filenames::Launcher << "not found in the installation";
        return false;
    }
    const QStringList Arguments = getLauncherArguments(Mode, PatchPath);
    if (!QProcess::startDetached(Program, Arguments, QFileInfo(Program).canonicalPath()))
    {
        qWarning().noquote() << "Launcher" << Program << "could not be started";
        return false;
    }
    qInfo().noquote() << "Launcher started:" << Program << Arguments.join(QLatin1Char(' '));
    return true;
}

QString getForcePatchMarkerPath(const QDir& InstallationBaseDirectory)
{
    return InstallationBaseDirectory.filePath(QString::fromLatin1(filenames::ForcePatchMarker));
}

bool createForcePatchMarker(const QDir& InstallationBaseDirectory)
{
    QFile Marker(getForcePatchMarkerPath(InstallationBaseDirectory));
    return Marker.open(QIODevice::WriteOnly);
}

QDir getAngleDirectory(bool UseAngleV1)
{
    QDir Directory(QCoreApplication::applicationDirPath());
    if (!Directory.cd(UseAngleV1 ? QStringLiteral("angle_v1") : QStringLiteral("angle_current")))
    {
        qWarning() << "Could not find ANGLE subdirectory in:"
                   << QDir(QCoreApplication::applicationDirPath()).canonicalPath();
        return QDir(QCoreApplication::applicationDirPath());
    }
    return Directory;
}

} // namespace norva::shared
