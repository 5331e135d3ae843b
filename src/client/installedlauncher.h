#pragma once

#include "shared/norvafilesystemhelper.h"

#include <QDir>
#include <QString>

namespace norva::client
{

// The launcher program as installed beside the client: in the executable's folder or in the
// installation folder right above it. Nothing outside the installation is considered, so a
// program of that name in the current directory or further up the tree is never started.
QString findInstalledLauncher(const QDir& ApplicationDirectory);
// Starts the installed launcher detached in its own folder; false when there is none or it
// does not start.
bool startInstalledLauncher(norva::shared::ELauncherStartMode Mode, const QString& PatchPath);

} // namespace norva::client
