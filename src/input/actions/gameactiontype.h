#pragma once

#include <cstdint>

// The numbers of the game-action types: the vocabulary that handlers, providers, menus, mouse
// bindings and hotkeys share. Each action class documents which of them it carries.
namespace norva::input::GameActionType
{

constexpr int32_t ContextMenuSeparator = 1;
constexpr int32_t ContextMenu = 2;
// Using objects: use, use with a target, use on the current target, use on oneself, equip.
constexpr int32_t Use = 3;
constexpr int32_t UseWith = 4;
constexpr int32_t UseOnCreature = 5;
constexpr int32_t UseOnTarget = 6;
constexpr int32_t UseOnYourself = 7;
constexpr int32_t TryToEquip = 8;
// Looking at an object or at a creature.
constexpr int32_t Look = 9;
constexpr int32_t LookAtCreature = 10;
constexpr int32_t QuickLoot = 12;
// Whether everyone may inspect the own character: 18 allows it, 19 takes it back.
constexpr int32_t InspectPlayerSetAllowAll = 18;
constexpr int32_t InspectPlayerUnsetAllowAll = 19;
constexpr int32_t TeleportToCoordinate = 24;
// Opening a container in its window or in a new one.
constexpr int32_t Open = 26;
constexpr int32_t OpenInNewWindow = 27;
// Creature actions: attacking a creature and ending the attack.
constexpr int32_t Attack = 33;
constexpr int32_t StopAttack = 34;
// Moving an object from one place to another (a field, a container slot, the inventory).
constexpr int32_t MoveObject = 39;
constexpr int32_t PlayerMovementIntent = 41;
// Chat channels and the chat input.
constexpr int32_t GetChatChannelList = 42;
constexpr int32_t CloseCurrentChatChannel = 46;
constexpr int32_t ToggleServerLogSubscriptionInCurrentChatChannel = 53;
// Clipboard: 56 a chat line, 57 a creature name, 139 any text, 140 a trusted text, 141 the
// confirmation request for a text that may contain a link.
constexpr int32_t CopyChatEntryToClipboard = 56;
constexpr int32_t CopyCreatureNameToClipboard = 57;
constexpr int32_t EnterPressedInChat = 61;
// Mounting: 62 mount, 63 dismount, 64 whichever of the two applies.
constexpr int32_t MountPlayer = 62;
constexpr int32_t UnmountPlayer = 63;
constexpr int32_t ToggleMounted = 64;
constexpr int32_t QuitGame = 66;
constexpr int32_t SetCurrentChatChannelInputText = 67;
constexpr int32_t ToggleWidget = 70;
constexpr int32_t OpenSecondaryBattleListInSpecificSidebar = 72;
constexpr int32_t OpenOptionsMenuDialog = 79;
constexpr int32_t OpenPreyDialog = 80;
constexpr int32_t OpenCalendar = 83;
constexpr int32_t ShowDialogCreateMinimapMarker = 84;
constexpr int32_t ShowDialogEditMinimapMarker = 85;
constexpr int32_t DeleteMinimapMarker = 87;
// The minimap: floor, zoom, scrolling and centring.
constexpr int32_t MinimapFloorUp = 88;
constexpr int32_t MinimapFloorDown = 89;
constexpr int32_t MinimapZoomIn = 90;
constexpr int32_t MinimapZoomOut = 91;
constexpr int32_t MinimapScrollNorth = 92;
constexpr int32_t MinimapScrollEast = 93;
constexpr int32_t MinimapScrollSouth = 94;
constexpr int32_t MinimapScrollWest = 95;
constexpr int32_t MinimapCenter = 96;
constexpr int32_t SetStatusLine = 97;
constexpr int32_t ClearOldestMessageFromMapwindow = 98;
constexpr int32_t ToggleCreatureHudsVisible = 99;
constexpr int32_t RequestOutfitsFromServer = 100;
constexpr int32_t SetHirelingName = 103;
constexpr int32_t DisplayNextChatChannelTab = 105;
constexpr int32_t DisplayPreviousChatChannelTab = 106;
// Combat settings.
constexpr int32_t SetCombatMode = 114;
constexpr int32_t SetPvPMode = 115;
constexpr int32_t ToggleChaseOpponents = 117;
constexpr int32_t ToggleSecureMode = 118;
constexpr int32_t SelectAllText = 137;
constexpr int32_t RequestCopySelectedTextToClipboard = 138;
constexpr int32_t CopyTextToClipboard = 139;
constexpr int32_t CopyTrustedTextToClipboard = 140;
constexpr int32_t RequestConformationForCopyingTextToClipboard = 141;
constexpr int32_t ChangeCharacter = 143;
constexpr int32_t ShowQuestlog = 145;
constexpr int32_t ShowIgnorelist = 152;
constexpr int32_t ShowTracerOptions = 153;
// A system message in the chat console.
constexpr int32_t AddTextMessageToConsole = 155;
// A message beneath the middle of the world map.
constexpr int32_t AddTextMessageToMapWindow = 156;
constexpr int32_t AttackNextTarget = 157;
constexpr int32_t AttackPreviousTarget = 158;
constexpr int32_t ToggleFpsLagIndicator = 162;
constexpr int32_t ToggleDailyRemainingTournamentPlaytimeIndicator = 163;
constexpr int32_t Bugreport = 168;
// Web pages opened in the system browser: 171 premium offer, 172 to 178 and 180 to 185 fixed
// pages, 179 a survey, 186 a given address.
constexpr int32_t OpenGetPremiumUrl = 171;
constexpr int32_t OpenNorvaStoreGetCoinsUrl = 172;
constexpr int32_t OpenNorvaPageUrl = 173;
constexpr int32_t OpenCreateAccountUrl = 174;
constexpr int32_t OpenAccessAccountUrl = 175;
constexpr int32_t OpenOrlwickUrl = 176;
constexpr int32_t OpenManualUrl = 177;
constexpr int32_t OpenFaqUrl = 178;
constexpr int32_t OpenSurveyUrl = 179;
constexpr int32_t OpenLostAccountUrl = 180;
constexpr int32_t OpenPremiumFeaturesUrl = 181;
constexpr int32_t OpenTwitchNorvaUrl = 182;
constexpr int32_t OpenYouTubeNorvaUrl = 183;
constexpr int32_t OpenCreateTournamentCharacterUrl = 184;
constexpr int32_t OpenTournamentDetailsUrl = 185;
constexpr int32_t OpenUrl = 186;
// Replay a recorded session.
constexpr int32_t SessiondumpStart = 209;
// Hotkey presets: switch to a named one, to the next, to the previous.
constexpr int32_t TryToSwitchHotkeySet = 187;
constexpr int32_t NextHotkeyPreset = 188;
constexpr int32_t PreviousHotkeyPreset = 189;
constexpr int32_t StopPlayer = 190;
constexpr int32_t ToggleFullscreen = 191;
constexpr int32_t ShowLenshelp = 192;
constexpr int32_t SmartClick = 196;
constexpr int32_t OpenNewsDialog = 224;
constexpr int32_t SetTactics = 227;
constexpr int32_t SwitchChatMode = 228;
constexpr int32_t ToggleActionBars = 231;
constexpr int32_t ActionButtonTriggered = 232;
constexpr int32_t OpenRewardWall = 234;
constexpr int32_t OpenCyclopedia = 244;
constexpr int32_t OpenTournamentDialog = 246;
constexpr int32_t OpenManageLootContainer = 251;
constexpr int32_t ToggleExiaAllowAll = 259;
constexpr int32_t TakeManualScreenshot = 264;
// The depot stash's dialog for taking objects out.
constexpr int32_t StashOpenRetrieveDialog = 271;
// Sprite caches drop the sprites of an identifier.
constexpr int32_t RemoveSpriteIdentifierFromCache = 274;
// A request to the sprite resolver and its answer.
constexpr int32_t ResolveSprite = 275;
constexpr int32_t SpriteResolved = 276;
// An element chosen on the cyclopedia map.
constexpr int32_t CyclopediaMapSelectionItem = 277;
constexpr int32_t OpenSocialDialog = 280;
constexpr int32_t OpenExaltationForgeDialog = 287;
// The login's actions: a character finished the tutorial, the compendium news are to be fetched
// again, the account's tournament ticket purchase state changed.
constexpr int32_t FinishedTutorialForCharacter = 217;
constexpr int32_t RefreshCompendiumNews = 226;
constexpr int32_t TournamentTicketPurchaseStateChanged = 248;
// The tutorial's markers: put one on a place, take all of them away.
constexpr int32_t AddGUITutorialMarker = 213;
constexpr int32_t RemoveAllTutorialMarkers = 214;

} // namespace norva::input::GameActionType
