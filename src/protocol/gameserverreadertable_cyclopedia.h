// The server payloads about the market, character information, the cyclopedia map, quests and information, prey, imbuing and daily rewards: X(Name, reader) rows as in
// NORVA_GAMESERVER_READERS, which includes them.
#pragma once

// clang-format off

#define NORVA_GAMESERVER_READERS_CYCLOPEDIA(X)

// clang-format on
