#include "fuzz/backupimportpath.h"

#include "config/characterconfiguration/configbackup.h"
#include "config/clientoptions.h"
#include "config/configbackupreader.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

namespace norva::test
{

namespace
{

const std::vector<QString>& allowedFolders()
{
    static const std::vector<QString> Folders = {QStringLiteral("conf"), QStringLiteral("characterdata"),
                                                 QStringLiteral("minimap")};
    return Folders;
}

// One installation for every call, emptied before each.
class TBackupInstallation
{
public:
    TBackupInstallation()
        : m_pFiles(std::make_shared<::shared::TFileSystemHelper>())
    {
        if (!m_Root.isValid())
        {
            throw std::runtime_error("no temporary installation for the backup");
        }
    }

    QString archivePath() const { return m_Root.filePath(QStringLiteral("backup.zip")); }
    QDir target() const { return QDir(m_Root.filePath(QStringLiteral("target"))); }

    void reset(const QByteArray& Bytes) const
    {
        target().removeRecursively();
        QDir(m_Root.path()).mkpath(QStringLiteral("target"));
        QFile file(archivePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(Bytes) != Bytes.size())
        {
            throw std::runtime_error("the archive cannot be written");
        }
    }

    // Every file below the installation's root but the archive itself.
    std::vector<QString> filesBesideTheArchive() const
    {
        std::vector<QString> files;
        QDirIterator iterator(m_Root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (iterator.hasNext())
        {
            const QString path = QDir(m_Root.path()).relativeFilePath(iterator.next());
            if (path != QLatin1String("backup.zip"))
            {
                files.push_back(path);
            }
        }
        return files;
    }

    const std::shared_ptr<::shared::TFileSystemHelper>& files() const { return m_pFiles; }

private:
    QTemporaryDir m_Root;
    std::shared_ptr<::shared::TFileSystemHelper> m_pFiles;
};

TBackupInstallation& installation()
{
    static TBackupInstallation instance;
    return instance;
}

QByteArray readWhole(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray tilePng(uint8_t Index)
{
    QImage image(256, 256, QImage::Format_Indexed8);
    image.setColorCount(256);
    for (int colour = 0; colour < 256; ++colour)
    {
        image.setColor(colour, qRgb(colour, 255 - colour, colour / 2));
    }
    image.fill(Index);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TBackupImportOutcome importBackup(const QByteArray& Bytes)
{
    TBackupImportOutcome outcome;
    TBackupInstallation& files = installation();
    files.reset(Bytes);
    try
    {
        const norva::config::TConfigBackupReader reader(files.files(), files.archivePath(), allowedFolders());
        reader.restore(files.target());
    }
    catch (const norva::config::TConfigBackupReader::TConfigBackupException&)
    {
        outcome.refused = true;
    }
    catch (const std::exception& Error)
    {
        outcome.exception = Error.what();
        if (outcome.exception.empty())
        {
            outcome.exception = "unnamed exception";
        }
    }
    for (const QString& path : files.filesBesideTheArchive())
    {
        const QString name = path.mid(QStringLiteral("target/").size());
        outcome.written.push_back(name);
        const QString folder = name.section(QLatin1Char('/'), 0, 0);
        const bool known =
            path.startsWith(QLatin1String("target/")) &&
            std::find(allowedFolders().begin(), allowedFolders().end(), folder) != allowedFolders().end() &&
            norva::config::TConfigBackupReader::isBackupFile(folder, name);
        outcome.wroteElsewhere = outcome.wroteElsewhere || !known;
    }
    return outcome;
}

std::vector<TBackupImportSeed> backupImportSeeds()
{
    std::vector<TBackupImportSeed> seeds;
    QTemporaryDir root;
    const auto files = std::make_shared<::shared::TFileSystemHelper>();
    norva::shared::TNorvaFileSystemHelper installationFiles(QDir(root.path()), files);
    QDir(root.path()).mkpath(QStringLiteral("characterdata/7"));
    QDir(root.path()).mkpath(QStringLiteral("minimap"));
    {
        norva::config::TClientOptions options(
            std::make_shared<norva::shared::TNorvaFileSystemHelper>(QDir(root.path()), files));
        options.setIntOption(norva::config::EClientOption::frameRateLimit, 60);
        files->writeFile(QDir(root.path()).filePath(QStringLiteral("characterdata/7/sidebars.json")),
                         QByteArray("{\n    \"sidebars\": []\n}\n"));
        files->writeFile(QDir(root.path()).filePath(QStringLiteral("characterdata/7/actionbars.json")),
                         QByteArray("{\n}\n"));
        const QString optionsArchive = root.filePath(QStringLiteral("options.zip"));
        norva::config::exportOptionsBackup(options, nullptr, installationFiles, optionsArchive);
        seeds.push_back({QStringLiteral("options"), readWhole(optionsArchive)});
    }
    files->writeFile(QDir(root.path()).filePath(QStringLiteral("minimap/Minimap_Color_31744_30976_7.png")),
                     tilePng(12));
    files->writeFile(QDir(root.path()).filePath(QStringLiteral("minimap/Minimap_WaypointCost_31744_30976_7.png")),
                     tilePng(110));
    files->writeFile(QDir(root.path()).filePath(QStringLiteral("minimap/minimapmarkers.bin")),
                     QByteArray("\x0a\x00", 2));
    const QString minimapArchive = root.filePath(QStringLiteral("minimap.zip"));
    norva::config::writeConfigBackup(files, norva::config::collectMinimapBackupFiles(installationFiles),
                                     minimapArchive);
    seeds.push_back({QStringLiteral("minimap"), readWhole(minimapArchive)});
    return seeds;
}

} // namespace norva::test
