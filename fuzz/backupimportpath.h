#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace norva::test
{

// What the client made of one archive imported as a configuration backup.
struct TBackupImportOutcome
{
    // The reader refused the archive (TConfigBackupException), as the options menu shows it.
    bool refused = false;
    // Files the restore wrote, relative to the installation; each one a file backups are made of.
    std::vector<QString> written;
    // A written file that no backup holds, or that lies outside its folder.
    bool wroteElsewhere = false;
    // The text of an exception other than the reader's that left the path; empty when none did.
    std::string exception;
};

// Reads the bytes as the options menu's import reads a backup file, with the allowed folders
// "conf", "characterdata" and "minimap", and restores it into an empty installation. Not
// reentrant: one installation serves every call.
TBackupImportOutcome importBackup(const QByteArray& Bytes);

// Archives the client writes: the options export of an installation with options and character
// files, and the minimap export with tiles and markers.
struct TBackupImportSeed
{
    QString name;
    QByteArray bytes;
};
std::vector<TBackupImportSeed> backupImportSeeds();

} // namespace norva::test
