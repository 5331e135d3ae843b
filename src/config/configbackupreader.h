#pragma once

#include "config/ziparchive.h"

#include <QDir>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

namespace shared
{
class TFileSystemHelper;
}

namespace norva::config
{

// Reads a configuration backup, checks it, and restores its files below a base directory. Only
// the files backups are made of are restored, and only below the allowed top-level folders: the
// options file "conf/clientoptions.json", the block files of the numbered folders below
// "characterdata", and minimap tiles and the markers file directly in "minimap". Everything else in an archive is
// skipped with a log line.
class TConfigBackupReader
{
public:
    class TConfigBackupException : public std::runtime_error
    {
    public:
        explicit TConfigBackupException(const QString& Message)
            : std::runtime_error(Message.toStdString())
        {
        }
    };

    // Reads the whole archive into memory and cleans its entry names. Throws
    // TConfigBackupException when the file cannot be read, is not a ZIP archive, or holds a
    // directory entry; nothing is written then.
    TConfigBackupReader(std::shared_ptr<::shared::TFileSystemHelper> FileSystemHelper, const QString& ArchivePath,
                        std::vector<QString> AllowedFolders);

    // Writes the allowed entries below the base directory, in archive order. Throws
    // TConfigBackupException when a folder or file cannot be written; files written before stay.
    void restore(const QDir& BaseDirectory) const;

    // The archive's entries with their cleaned names.
    const std::vector<TZipArchiveEntry>& entries() const { return m_Entries; }

    // Whether a cleaned entry name below the allowed folder is a file that backups are made of:
    // "conf/clientoptions.json", a block file of a numbered character folder
    // ("characterdata/<id>/sidebars.json"), a minimap tile or the markers file.
    static bool isBackupFile(const QString& Folder, const QString& Name);

private:
    void restoreEntry(const QDir& BaseDirectory, const QString& Folder, const QString& Name,
                      const std::string& Data) const;

    std::shared_ptr<::shared::TFileSystemHelper> m_pFileSystemHelper;
    std::vector<TZipArchiveEntry> m_Entries;
    std::vector<QString> m_AllowedFolders;
};

} // namespace norva::config
