#pragma once

#include <QDir>
#include <QStringList>

namespace norva::client
{

// Registers the binary Qt resource "<name>_resources.rcc" of every name, from the given folder
// (the executable's folder at start-up), with an empty map root. A missing file or one that Qt
// refuses is logged at critical level and thrown as std::runtime_error; the client cannot run
// without its pictures.
void registerExternalResources(const QStringList& ResourceNames, const QDir& Directory);
void registerExternalResources(const QStringList& ResourceNames);

} // namespace norva::client
