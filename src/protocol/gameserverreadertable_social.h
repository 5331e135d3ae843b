// The server payloads about friends, VIP buddies, party hunt and team finder, highscores, the exaltation forge, text editing and news: X(Name, reader) rows as in
// NORVA_GAMESERVER_READERS, which includes them.
#pragma once

// clang-format off

#define NORVA_GAMESERVER_READERS_SOCIAL(X)

// clang-format on
