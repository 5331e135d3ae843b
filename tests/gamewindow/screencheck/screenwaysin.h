#pragma once

// The ways a player opens each dialog and sidebar widget of the game window: the screen check walks
// them in the program's own process, the soak in the running program from outside.

namespace norva::test
{

// How a player opens a screen: the button of that object name, or the keys of a hotkey of the
// default preset; then, for a screen that explains what the pointer rests on, the pointer rests
// on the middle of the item of that object name. A program driven from outside, which sees no
// object names, takes a button's way in through the hotkey action that opens the same screen,
// bound to a key of its choice; a way in without one is a button only.
struct TWayIn
{
    const char* name;
    const char* button;
    const char* keys;
    const char* pointAt = nullptr;
    const char* action = nullptr;
};

inline constexpr TWayIn WaysIn[] = {
    {"skills widget", "button_0", nullptr, nullptr, "ToggleSkillsWidget"},
    {"battle list", "button_1", nullptr, nullptr, "ToggleBattlelist"},
    // Without premium status, the party list's button opens the store at premium time; its hotkey
    // action shows the party's battle list.
    {"party list", "button_2", nullptr, nullptr, "TogglePartyBattlelist"},
    {"VIP list", "button_3", nullptr, nullptr, "ToggleVipWidget"},
    {"spell list", "button_4", nullptr, nullptr, "ToggleSpellListWidget"},
    {"quest log", "button_5", nullptr, nullptr, "ShowQuestlog"},
    {"quest tracker", "button_6", nullptr, nullptr, "ToggleQuestTrackerWidget"},
    {"unjustified points", "button_7", nullptr},
    {"prey dialog", "button_8", nullptr, nullptr, "ShowPrey"},
    {"prey widget", "button_9", nullptr, nullptr, "TogglePreyWidget"},
    {"reward wall", "button_10", nullptr, nullptr, "OpenRewardWall"},
    {"analytics selector", "button_11", nullptr, nullptr, "ToggleAnalyticsSelectorWidget"},
    {"compendium", "button_12", nullptr, nullptr, "ShowCompendium"},
    {"cyclopedia", "button_13", nullptr, nullptr, "ShowItemInformation"},
    {"bestiary tracker", "button_14", nullptr, nullptr, "ToggleBestiaryTrackerWidget"},
    {"exaltation forge", "button_15", nullptr, nullptr, "OpenExaltationForgeDialog"},
    {"social dialog", "button_16", nullptr, nullptr, "FriendList"},
    {"tournament", "button_18", nullptr, nullptr, "OpenTournamentDialog"},
    {"lens help", "button_19", nullptr, "mapWindow", "ShowLenshelp"},
    {"highscores", "button_20", nullptr},
    {"store", "storeButton", nullptr},
    {"news", "newsButton", nullptr, nullptr, "ShowCompendium"},
    {"options", "optionsButton", nullptr, nullptr, "ShowOptions"},
    {"logout confirmation", "logoutButton", nullptr},
    {"hotkey options", nullptr, "Ctrl+K"},
    {"bug report", nullptr, "Ctrl+Z"},
    {"channel list", nullptr, "Ctrl+O"},
    {"ignore list", nullptr, "Ctrl+I"},
};

} // namespace norva::test
