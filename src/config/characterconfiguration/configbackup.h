#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace shared
{
class TFileSystemHelper;
}

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::config
{

class TClientOptions;
class TCharacterConfigurationManager;

// The files of a backup: the absolute path of each file and its folder relative to the
// installation's base directory, "/" separated ("." for the base directory itself).
using TBackupFileList = std::vector<std::pair<QString, QString>>;

// "clientoptions.json" of the configuration folder, then every file below "characterdata".
TBackupFileList collectOptionsBackupFiles(const norva::shared::TNorvaFileSystemHelper& FileSystemHelper);
// Every file below "minimap".
TBackupFileList collectMinimapBackupFiles(const norva::shared::TNorvaFileSystemHelper& FileSystemHelper);

// Writes the ZIP archive of the files, each under its archive folder and file name, in list order.
// Read and write failures are the helper's std::runtime_error, unchanged.
void writeConfigBackup(const std::shared_ptr<::shared::TFileSystemHelper>& FileSystemHelper,
                       const TBackupFileList& Files, const QString& OutputPath);

// The export of the options: saves the client options with the login e-mail address blanked and,
// when a manager is given, the character configuration, then writes the backup of the options
// files. The address is set back afterwards, also after a failure. A failed save of the options
// fails the export (std::runtime_error), so an older file that may hold the address is not taken;
// so does an export while the tutorial's copy of the options is in use.
void exportOptionsBackup(TClientOptions& Options, TCharacterConfigurationManager* pCharacterConfigurationManager,
                         const norva::shared::TNorvaFileSystemHelper& FileSystemHelper, const QString& OutputPath);

} // namespace norva::config
