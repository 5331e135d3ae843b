#pragma once

#include <QString>
#include <QStringList>

namespace shared
{

enum class EOperatingSystemType
{
    Unknown = 0,
    Windows = 1,
    MacOS = 2,
    Linux = 3,
};

// Mixed into the client identifier so that it reveals none of the addresses it is made from.
// Fixed for all builds: changing it changes every machine's identifier.
inline constexpr char CLIENT_ID_SALT[] = "748ded8d-3633-42c3-806f-669d7f3a164f";

// A stable, anonymous name of this computer: 40 lower-case hexadecimal characters, computed
// once per process from the network interfaces' hardware addresses.
QString getClientID();
// The identifier for the given hardware address texts, in the order the platform lists them.
QString computeClientID(const QStringList& HardwareAddresses);
EOperatingSystemType detectOperatingSystem();
// The type for QSysInfo's product and kernel type texts.
EOperatingSystemType operatingSystemFromSysInfo(const QString& ProductType, const QString& KernelType);

} // namespace shared
