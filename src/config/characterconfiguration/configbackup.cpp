#include "config/characterconfiguration/configbackup.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "config/ziparchive.h"

#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <stdexcept>

namespace norva::config
{
namespace
{

QString archiveFolder(const QDir& BaseDirectory, const QString& FilePath)
{
    return QFileInfo(BaseDirectory.relativeFilePath(FilePath)).dir().path();
}

// Every file below the folder, in the iterator's order; nothing when the folder is missing.
void collectFolder(const QDir& BaseDirectory, const QString& FolderPath, TBackupFileList& Files)
{
    if (!QFileInfo(FolderPath).isDir())
    {
        return;
    }
    QDirIterator Iterator(FolderPath, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (Iterator.hasNext())
    {
        const QString Path = Iterator.next();
        Files.emplace_back(Path, archiveFolder(BaseDirectory, Path));
    }
}

// Sets the login e-mail address back when the export ends, however it ends.
class TLoginEmailAddressGuard
{
public:
    explicit TLoginEmailAddressGuard(TClientOptions& Options)
        : m_Options(Options)
        , m_Address(Options.getStringOption(EClientOption::loginEmailAddress))
    {
        m_Options.setStringOption(EClientOption::loginEmailAddress, QString());
    }
    ~TLoginEmailAddressGuard() { m_Options.setStringOption(EClientOption::loginEmailAddress, m_Address); }
    TLoginEmailAddressGuard(const TLoginEmailAddressGuard&) = delete;
    TLoginEmailAddressGuard& operator=(const TLoginEmailAddressGuard&) = delete;

private:
    TClientOptions& m_Options;
    QString m_Address;
};

} // namespace

TBackupFileList collectOptionsBackupFiles(const norva::shared::TNorvaFileSystemHelper& FileSystemHelper)
{
    using norva::shared::EDirectory;
    // Entries are named relative to the folder that holds "conf" and "characterdata".
    const QDir BaseDirectory(FileSystemHelper.getDirectoryBasePath(EDirectory::Conf));
    TBackupFileList Files;
    const QString OptionsPath =
        FileSystemHelper.getConfigurationFilePath(QString::fromLatin1(norva::shared::filenames::ClientOptions));
    Files.emplace_back(OptionsPath, archiveFolder(BaseDirectory, OptionsPath));
    collectFolder(BaseDirectory, FileSystemHelper.getDirectoryPath(EDirectory::CharacterData), Files);
    return Files;
}

TBackupFileList collectMinimapBackupFiles(const norva::shared::TNorvaFileSystemHelper& FileSystemHelper)
{
    using norva::shared::EDirectory;
    const QDir BaseDirectory(FileSystemHelper.getDirectoryBasePath(EDirectory::Minimap));
    TBackupFileList Files;
    collectFolder(BaseDirectory, FileSystemHelper.getDirectoryPath(EDirectory::Minimap), Files);
    return Files;
}

void writeConfigBackup(const std::shared_ptr<::shared::TFileSystemHelper>& FileSystemHelper,
                       const TBackupFileList& Files, const QString& OutputPath)
{
    std::vector<TZipArchiveEntry> Entries;
    Entries.reserve(Files.size());
    for (const auto& [FilePath, Folder] : Files)
    {
        const QByteArray Data = FileSystemHelper->readFile(FilePath);
        const QString Name = Folder + QLatin1Char('/') + QFileInfo(FilePath).fileName();
        Entries.push_back(TZipArchiveEntry{{"name", Name.toStdString()}, {"data", Data.toStdString()}});
    }
    const std::string Archive = writeZipArchive(Entries);
    FileSystemHelper->writeFile(OutputPath, QByteArray::fromStdString(Archive));
}

void exportOptionsBackup(TClientOptions& Options, TCharacterConfigurationManager* pCharacterConfigurationManager,
                         const norva::shared::TNorvaFileSystemHelper& FileSystemHelper, const QString& OutputPath)
{
    if (Options.isTutorialOptionsActive())
    {
        // The player's own file is not saved then and may still hold the e-mail address.
        throw std::runtime_error("The settings cannot be exported while the tutorial's settings are in use.");
    }
    const TLoginEmailAddressGuard Guard(Options);
    QString SaveError;
    const QMetaObject::Connection Connection =
        QObject::connect(&Options, &TClientOptions::failedToSaveClientOptions,
                         [&SaveError](const QString& Error) { SaveError = Error; });
    Options.saveToJsonFile();
    QObject::disconnect(Connection);
    if (!SaveError.isEmpty())
    {
        throw std::runtime_error(SaveError.toStdString());
    }
    if (pCharacterConfigurationManager != nullptr)
    {
        pCharacterConfigurationManager->saveCharacterConfiguration();
    }
    writeConfigBackup(FileSystemHelper.getFileSystemHelper(), collectOptionsBackupFiles(FileSystemHelper), OutputPath);
}

} // namespace norva::config
