// The server payloads about tournaments and the outfit memorial, houses, tracking and analysers, the monster cyclopedia: X(Name, reader) rows as in
// NORVA_GAMESERVER_READERS, which includes them.
#pragma once

// clang-format off

#define NORVA_GAMESERVER_READERS_ACTIVITIES(X) \
    X(OutfitMemorial, readOutfitMemorial) \
    X(PlayerDataTournament, readPlayerDataTournament) \
    X(TournamentInformation, readTournamentInformation) \
    X(TournamentLeaderboard, readTournamentLeaderboard) \
    X(CyclopediaHouseActionResult, readCyclopediaHouseActionResult) \
    X(CyclopediaStaticHouseData, readCyclopediaStaticHouseData) \
    X(CyclopediaCurrentHouseData, readCyclopediaCurrentHouseData) \
    X(ImpactTracking, readImpactTracking) \
    X(MarketStatistics, readMarketStatistics) \
    X(ItemWasted, readItemWasted) \
    X(ItemLooted, readItemLooted) \
    X(TrackQuestflags, readTrackQuestflags) \
    X(KillTracking, readKillTracking) \
    X(MonsterCyclopedia, readMonsterCyclopedia) \
    X(MonsterCyclopediaMonsters, readMonsterCyclopediaMonsters) \
    X(MonsterCyclopediaRace, readMonsterCyclopediaRace) \
    X(MonsterCyclopediaBonusEffects, readMonsterCyclopediaBonusEffects)

// clang-format on
