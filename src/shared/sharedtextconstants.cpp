#include "shared/sharedtextconstants.h"

namespace shared
{

const QString CLIENT_VERSION = QStringLiteral("12.85");
const QString CLIENT_PRODUCT_NAME = QStringLiteral("Norva Client");

const QString CRASH_INFORMATION_PRODUCT_NAME_KEY = QStringLiteral("ProductName");
const QString CRASH_INFORMATION_VERSION_KEY = QStringLiteral("Version");
const QString CRASH_INFORMATION_HARDWARE_ID_KEY = QStringLiteral("HardwareID");
const QString CRASH_INFORMATION_OPERATING_SYSTEM_KEY = QStringLiteral("OperatingSystem");
const QString CRASH_INFORMATION_ENGINE_ID_KEY = QStringLiteral("EngineID");
const QString CRASH_INFORMATION_CHARACTER_KEY = QStringLiteral("Character");
const QString CRASH_INFORMATION_SERVER_KEY = QStringLiteral("Server");
const QString CRASH_INFORMATION_POSITION_KEY = QStringLiteral("Position");

} // namespace shared
