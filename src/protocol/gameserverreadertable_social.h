// The server payloads about friends, VIP buddies, party hunt and team finder, highscores, the exaltation forge, text editing and news: X(Name, reader) rows as in
// NORVA_GAMESERVER_READERS, which includes them.
#pragma once

// clang-format off

#define NORVA_GAMESERVER_READERS_SOCIAL(X) \
    X(PartyHuntAnalyser, readPartyHuntAnalyser) \
    X(TeamFinderTeamLeader, readTeamFinderTeamLeader) \
    X(TeamFinderTeamMember, readTeamFinderTeamMember) \
    X(FriendSystemData, readFriendSystemData) \
    X(ExaltationBaseData, readExaltationBaseData) \
    X(ExaltationDialogRefresh, readExaltationDialogRefresh) \
    X(ExaltationHistory, readExaltationHistory) \
    X(ExaltationResult, readExaltationResult) \
    X(EditText, readEditText) \
    X(EditList, readEditList) \
    X(ShowGameNews, readShowGameNews) \
    X(Highscores, readHighscores) \
    X(BuddyData, readBuddyData) \
    X(BuddyStatusChange, readBuddyStatusChange) \
    X(BuddyGroupData, readBuddyGroupData)

// clang-format on
