// The server payloads about tournaments and the outfit memorial, houses, tracking and analysers, the monster cyclopedia: X(Name, reader) rows as in
// NORVA_GAMESERVER_READERS, which includes them.
#pragma once

// clang-format off

#define NORVA_GAMESERVER_READERS_ACTIVITIES(X)

// clang-format on
