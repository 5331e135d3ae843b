#include "config/configbackupreader.h"

#include "shared/filesystemhelper/filesystemhelper.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>

namespace norva::config
{
namespace
{
const QString ConfFolder = QStringLiteral("conf");
const QString CharacterDataFolder = QStringLiteral("characterdata");
const QString MinimapFolder = QStringLiteral("minimap");

// The files the character configuration writes into a character's folder, one per block
// ("<key>.json"); the game session's tests check that a session writes none other.
const QStringList CharacterFileNames = {
    QStringLiteral("actionbars.json"),
    QStringLiteral("cyclopediaMapConfiguration.json"),
    QStringLiteral("damageinputanalyser.json"),
    QStringLiteral("gainandwaste.json"),
    QStringLiteral("huntingsessionanalyser.json"),
    QStringLiteral("impactanalyser.json"),
    QStringLiteral("itemprices.json"),
    QStringLiteral("itemtracking.json"),
    QStringLiteral("lootBlackWhitelist.json"),
    QStringLiteral("outfitdialog.json"),
    QStringLiteral("questtracking.json"),
    QStringLiteral("sidebars.json"),
    QStringLiteral("statusBarData.json"),
    QStringLiteral("xpanalyser.json"),
};

bool isInsideFolder(const QString& Path, const QString& Folder)
{
    const QString Root = QDir::cleanPath(Folder);
    return QDir::cleanPath(Path).startsWith(Root + QLatin1Char('/'));
}

} // namespace

TConfigBackupReader::TConfigBackupReader(std::shared_ptr<::shared::TFileSystemHelper> FileSystemHelper,
                                         const QString& ArchivePath, std::vector<QString> AllowedFolders)
    : m_pFileSystemHelper(std::move(FileSystemHelper))
    , m_AllowedFolders(std::move(AllowedFolders))
{
    // Larger than anything the archive may unpack to: no backup of this client.
    if (QFileInfo(ArchivePath).size() > static_cast<qint64>(ZipArchiveMaximumUnpackedSize))
    {
        throw TConfigBackupException(qtTrId("configbackup_unpack_failed"));
    }
    QByteArray Archive;
    try
    {
        Archive = m_pFileSystemHelper->readFile(ArchivePath);
    }
    catch (const std::runtime_error& Error)
    {
        throw TConfigBackupException(qtTrId("configbackup_read_backup_failed").arg(QString::fromUtf8(Error.what())));
    }
    if (!readZipArchive(Archive.toStdString(), m_Entries))
    {
        throw TConfigBackupException(qtTrId("configbackup_unpack_failed"));
    }
    for (TZipArchiveEntry& Entry : m_Entries)
    {
        const QString Name = QString::fromStdString(Entry[ZipArchiveEntryNameKey]);
        if (Name.endsWith(QLatin1Char('/')) || Name.endsWith(QLatin1Char('\\')))
        {
            throw TConfigBackupException(qtTrId("configbackup_unsupported_format"));
        }
        Entry[ZipArchiveEntryNameKey] = QDir::cleanPath(Name).toStdString();
    }
}

void TConfigBackupReader::restore(const QDir& BaseDirectory) const
{
    for (const TZipArchiveEntry& Entry : m_Entries)
    {
        const QString Name = QString::fromStdString(Entry.at(ZipArchiveEntryNameKey));
        bool Restored = false;
        for (const QString& Folder : m_AllowedFolders)
        {
            if (Name.startsWith(Folder + QLatin1Char('/')))
            {
                restoreEntry(BaseDirectory, Folder, Name, Entry.at(ZipArchiveEntryDataKey));
                Restored = true;
                break;
            }
        }
        if (!Restored)
        {
            qInfo().noquote() << "Skipping backup entry outside the restored folders:" << Name;
        }
    }
}

void TConfigBackupReader::restoreEntry(const QDir& BaseDirectory, const QString& Folder, const QString& Name,
                                       const std::string& Data) const
{
    if (!isBackupFile(Folder, Name))
    {
        // Anything else, such as conf/config.ini with its service addresses, is not the player's
        // configuration and is never taken from an archive.
        qWarning().noquote() << "Skipping backup entry that is no configuration file:" << Name;
        return;
    }
    QString Target;
    try
    {
        Target = m_pFileSystemHelper->getPathInsideDirectory(BaseDirectory, Name);
    }
    catch (const std::runtime_error&)
    {
        qWarning().noquote() << "Skipping backup entry that leaves its folder:" << Name;
        return;
    }
    if (!isInsideFolder(Target, QDir(BaseDirectory.absolutePath()).filePath(Folder)))
    {
        qWarning().noquote() << "Skipping backup entry that leaves its folder:" << Name;
        return;
    }
    try
    {
        m_pFileSystemHelper->createDirectory(QFileInfo(Target).absolutePath());
    }
    catch (const std::runtime_error& Error)
    {
        throw TConfigBackupException(
            qtTrId("configbackup_create_directory_failed").arg(QString::fromUtf8(Error.what())));
    }
    try
    {
        m_pFileSystemHelper->writeFile(Target, QByteArray::fromStdString(Data));
    }
    catch (const std::runtime_error& Error)
    {
        throw TConfigBackupException(
            qtTrId("configbackup_write_file_failed").arg(Name, QString::fromUtf8(Error.what())));
    }
}

bool TConfigBackupReader::isBackupFile(const QString& Folder, const QString& Name)
{
    // A backslash or colon has no place in the names the client gives its files.
    if (Name.contains(QLatin1Char('\\')) || Name.contains(QLatin1Char(':')))
    {
        return false;
    }
    const QString Relative = Name.mid(Folder.size() + 1);
    if (Relative.isEmpty() || Relative.split(QLatin1Char('/')).contains(QStringLiteral("..")))
    {
        return false;
    }
    if (Folder == ConfFolder)
    {
        return Relative == QLatin1String("clientoptions.json");
    }
    if (Folder == CharacterDataFolder)
    {
        // "<creature id>/<block file>": the id in decimal without leading zeros.
        static const QRegularExpression CharacterFolder(QStringLiteral("^[1-9]\\d{0,9}$"));
        const QStringList Parts = Relative.split(QLatin1Char('/'));
        return Parts.size() == 2 && CharacterFolder.match(Parts.front()).hasMatch() &&
               CharacterFileNames.contains(Parts.back());
    }
    if (Folder == MinimapFolder)
    {
        static const QRegularExpression MinimapFile(
            QStringLiteral("^(Minimap_(Color|WaypointCost)_-?\\d+_-?\\d+_-?\\d+\\.png|minimapmarkers\\.bin)$"));
        return MinimapFile.match(Relative).hasMatch();
    }
    return false;
}

} // namespace norva::config
