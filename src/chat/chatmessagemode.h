#pragma once

#include <cstdint>

namespace norva::chat
{

// The mode of a chat, status or on-map message, numbered as the protocol's chat message modes.
// It decides where a message goes, its colours and the speech volume of its bubble. Values above
// BarkLogged can arrive from outside and must be handled as unknown.
enum class EChatmessageMode : uint8_t
{
    None = 0,
    Say = 1,
    Whisper = 2,
    Yell = 3,
    PrivateFrom = 4,
    PrivateTo = 5,
    ChannelManagement = 6,
    Channel = 7,
    ChannelHighlight = 8,
    Spell = 9,
    NpcFromStartBlock = 10,
    NpcFrom = 11,
    NpcTo = 12,
    GamemasterBroadcast = 13,
    GamemasterChannel = 14,
    GamemasterPrivateFrom = 15,
    GamemasterPrivateTo = 16,
    Login = 17,
    Admin = 18,
    Game = 19,
    GameHighlight = 20,
    Failure = 21,
    Look = 22,
    DamageDealed = 23,
    DamageReceived = 24,
    Heal = 25,
    Exp = 26,
    DamageOthers = 27,
    HealOthers = 28,
    ExpOthers = 29,
    Status = 30,
    Loot = 31,
    TradeNpc = 32,
    Guild = 33,
    PartyManagement = 34,
    Party = 35,
    BarkLow = 36,
    BarkLoud = 37,
    Report = 38,
    HotkeyUse = 39,
    TutorialHint = 40,
    Thankyou = 41,
    Market = 42,
    Mana = 43,
    Achievement = 44,
    TournamentDialog = 45,
    CharacterTrackingChannel = 46,
    TournamentScore = 47,
    GameServerlog = 48,
    BoostedCreature = 49,
    OfflineTrainingProgress = 50,
    Store = 51,
    Potion = 52,
    BarkLogged = 53,
};

} // namespace norva::chat
