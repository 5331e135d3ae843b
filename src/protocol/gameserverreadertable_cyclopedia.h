// The server payloads about the market, character information, the cyclopedia map, quests and information, prey, imbuing and daily rewards: X(Name, reader) rows as in
// NORVA_GAMESERVER_READERS, which includes them.
#pragma once

// clang-format off

#define NORVA_GAMESERVER_READERS_CYCLOPEDIA(X) \
    X(MarketEnter, readMarketEnter) \
    X(MarketDetail, readMarketDetail) \
    X(MarketBrowse, readMarketBrowse) \
    X(CyclopediaCharacterInfo, readCyclopediaCharacterInfo) \
    X(MonsterCyclopediaNewDetails, readMonsterCyclopediaNewDetails) \
    X(HirelingNameChange, readHirelingNameChange) \
    X(TutorialHint, readTutorialHint) \
    X(CyclopediaMapData, readCyclopediaMapData) \
    X(QuestLog, readQuestLog) \
    X(QuestLine, readQuestLine) \
    X(ObjectInfo, readObjectInfo) \
    X(PlayerInventory, readPlayerInventory) \
    X(PreyHuntingTaskBaseData, readPreyHuntingTaskBaseData) \
    X(PreyHuntingTaskData, readPreyHuntingTaskData) \
    X(DailyRewardCollectionState, readDailyRewardCollectionState) \
    X(OpenRewardWall, readOpenRewardWall) \
    X(DailyRewardBasic, readDailyRewardBasic) \
    X(DailyRewardHistory, readDailyRewardHistory) \
    X(PreyTimeLeft, readPreyTimeLeft) \
    X(PreyData, readPreyData) \
    X(PreyPrices, readPreyPrices) \
    X(ImbuingDialogRefresh, readImbuingDialogRefresh)

// clang-format on
