#pragma once

#include <QString>

namespace shared
{

// The client's version ("12.85"; with CLIENT_BUILD_NUMBER it reads 12.85.11525) as the login and
// the crash information report it, and the client's name.
extern const QString CLIENT_VERSION;
extern const QString CLIENT_PRODUCT_NAME;

// Keys of the crash information. The start-up step writes the product name, the version, the
// hardware id, the operating system and the renderer number; the game client writes the
// character and its world while a session of a logged-in character is current; the world-map
// protocol handler writes the player's position.
extern const QString CRASH_INFORMATION_PRODUCT_NAME_KEY;
extern const QString CRASH_INFORMATION_VERSION_KEY;
extern const QString CRASH_INFORMATION_HARDWARE_ID_KEY;
extern const QString CRASH_INFORMATION_OPERATING_SYSTEM_KEY;
extern const QString CRASH_INFORMATION_ENGINE_ID_KEY;
extern const QString CRASH_INFORMATION_CHARACTER_KEY;
extern const QString CRASH_INFORMATION_SERVER_KEY;
extern const QString CRASH_INFORMATION_POSITION_KEY;

} // namespace shared
