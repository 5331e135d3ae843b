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

// Objects in general: inspect, wrap, unwrap, rotate, configure a show-off socket, browse a field,
// open the parent container, move up into it.
constexpr int32_t InspectObject = 11;
constexpr int32_t Wrap = 20;
constexpr int32_t Unwrap = 21;
constexpr int32_t Rotate = 22;
constexpr int32_t ConfigureShowOffSocket = 23;
constexpr int32_t BrowseField = 25;
constexpr int32_t OpenParentContainer = 28;
constexpr int32_t MoveUp = 29;
// The depot search: open it, it was closed, search a type.
constexpr int32_t RequestDepotSearch = 30;
constexpr int32_t DepotSearchClosed = 31;
constexpr int32_t RequestSearchTypeInDepot = 32;
// Inspecting another player: invite, ask, allow, inspect, revoke.
constexpr int32_t InviteToInspectPlayer = 13;
constexpr int32_t AskToInspectPlayer = 14;
constexpr int32_t AllowToInspectPlayer = 15;
constexpr int32_t InspectPlayer = 16;
constexpr int32_t RevokeInspectPlayer = 17;
// More creature actions: following, highlighting, copying the name, talking to a non-player
// character.
constexpr int32_t Follow = 35;
constexpr int32_t StopFollow = 36;
constexpr int32_t HighlightCreature = 37;
constexpr int32_t CopyNameOfCreature = 38;
constexpr int32_t StartTalkingToNPC = 68;
constexpr int32_t ShowConfirmMoveObjectToStashDialog = 40;
// One chat channel: open, open a private conversation, close, clear, server-log subscription, the
// secondary chat view.
constexpr int32_t OpenChatChannel = 43;
constexpr int32_t OpenPrivateChatChannel = 44;
constexpr int32_t CloseChatChannel = 45;
constexpr int32_t ClearChatChannel = 47;
constexpr int32_t SubscribeChatChannelToServerLog = 48;
constexpr int32_t UnsubscribeChatChannelFromServerLog = 49;
constexpr int32_t ShowSecondaryChat = 50;
constexpr int32_t SelectSecondaryChat = 51;
constexpr int32_t HideSecondaryChat = 52;
// The channel shown in a chat view: save it, select all, invite to it, exclude from it.
constexpr int32_t SaveChatChannel = 54;
constexpr int32_t SelectAllInChatChannel = 55;
constexpr int32_t InvitePlayerToVisibleChatChannel = 81;
constexpr int32_t ExcludePlayerFromVisibleChatChannel = 82;
// Who may be in an own channel.
constexpr int32_t InvitePlayerToChatChannel = 58;
constexpr int32_t InvitePlayerToPrivateChatChannel = 59;
constexpr int32_t ExcludePlayerFromChatChannel = 60;
// The premium panel checks whether to show itself.
constexpr int32_t UpdatePremiumPanel = 69;
constexpr int32_t OpenContainerInSpecificSidebar = 71;
constexpr int32_t MakeBattleListPrimary = 73;
// Targeting mode: start it, a target was picked, the mode ended.
constexpr int32_t StartTargetSelection = 75;
constexpr int32_t TargetSelected = 76;
constexpr int32_t TargetSelectionFinished = 77;
constexpr int32_t ShowSplitStackDialog = 78;
// Outfits of the own character, of a hireling and of a show-off socket.
constexpr int32_t SetPlayerOutfit = 101;
constexpr int32_t SetHirelingOutfit = 102;
constexpr int32_t SetShowOffSocketConfiguration = 104;
// The party and aggression.
constexpr int32_t JoinAggression = 107;
constexpr int32_t InviteToParty = 108;
constexpr int32_t JoinParty = 109;
constexpr int32_t RevokePartyInvitation = 110;
constexpr int32_t PassPartyLeadership = 111;
constexpr int32_t LeaveParty = 112;
constexpr int32_t SetSharedExperience = 113;
// Chase and secure mode set to a given state.
constexpr int32_t SetChaseMode = 116;
constexpr int32_t SetSecureMode = 119;
// The VIP list: entries, groups, sorting and filtering.
constexpr int32_t OpenAddVipDialog = 120;
constexpr int32_t AddNewVip = 121;
constexpr int32_t RemoveVip = 122;
constexpr int32_t OpenEditVipDialog = 123;
constexpr int32_t RequestVipDataUpdate = 124;
constexpr int32_t OpenAddVipGroupDialog = 125;
constexpr int32_t AddNewVipGroup = 126;
constexpr int32_t RemoveVipGroup = 127;
constexpr int32_t OpenEditVipGroupDialog = 128;
constexpr int32_t RequestVipGroupUpdate = 129;
constexpr int32_t SortVipListByName = 130;
constexpr int32_t SortVipListByIcon = 131;
constexpr int32_t SortVipListByStatus = 132;
constexpr int32_t HideOfflineVips = 133;
constexpr int32_t ShowOfflineVips = 134;
constexpr int32_t ShowVipGroups = 135;
constexpr int32_t HideVipGroups = 136;
constexpr int32_t PlayerTradeItem = 142;
// The own character starts walking.
constexpr int32_t PlayerWalkingStarted = 144;
// Reports: a statement, a name, a bot, a hireling, a text; the text of an object to report.
constexpr int32_t ReportStatement = 146;
constexpr int32_t ReportName = 147;
constexpr int32_t ReportBot = 148;
constexpr int32_t ReportHireling = 149;
constexpr int32_t ReportText = 150;
constexpr int32_t GetTextForReport = 151;
constexpr int32_t ThankYou = 154;
// The black list of ignored names, a recently traded character, the guild's message and the
// join and leave messages of a channel.
constexpr int32_t IgnoreName = 159;
constexpr int32_t UnignoreName = 160;
constexpr int32_t RecentlyTraded = 161;
constexpr int32_t GetGuildMessage = 165;
constexpr int32_t ShowJoinAndLeaveMessages = 166;
constexpr int32_t HideJoinAndLeaveMessages = 167;
constexpr int32_t ReportMapBug = 169;
constexpr int32_t ReportTypo = 170;
// The lens help of an object, and hiding it.
constexpr int32_t ShowLenshelpForObject = 193;
constexpr int32_t HideLenshelp = 194;
constexpr int32_t ShowTutorialHint = 195;
// Lines the player says.
constexpr int32_t SendChatMessageWithSpeechVolume = 197;
constexpr int32_t SendBroadcastChatMessage = 198;
constexpr int32_t SendChatMessageWithChannelID = 199;
constexpr int32_t SendChatMessageWithRecipient = 200;
constexpr int32_t SendChatMessageToNpc = 201;
// Prey slots.
constexpr int32_t PreyListReroll = 202;
constexpr int32_t SelectPreyMonsterFromList = 203;
constexpr int32_t PreyBonusReroll = 204;
constexpr int32_t ChangeAutoPreyExtendType = 205;
constexpr int32_t PreyChooseFromBestiary = 206;
constexpr int32_t SelectPreyMonsterFromBestiary = 207;
constexpr int32_t SwitchClientOptions = 208;
// A replayed session: pause, play, jump.
constexpr int32_t SessiondumpPause = 210;
constexpr int32_t SessiondumpPlay = 211;
constexpr int32_t SessiondumpSkipTo = 212;
// Tutorial hints, progress and modes.
constexpr int32_t AddHintAtTutorialMarker = 215;
constexpr int32_t AddMouseTrailHintAtTutorialMarker = 216;
constexpr int32_t TutorialProgress = 218;
constexpr int32_t ChangeContextMenuEnabled = 219;
constexpr int32_t ChangeTutorialModeEnabled = 220;
// The store.
constexpr int32_t OpenStore = 221;
constexpr int32_t TournamentTicketConfigurationOpened = 222;
constexpr int32_t BuyHirelingNameOrSexChange = 223;
constexpr int32_t OpenNewsDialogWithCategory = 225;
constexpr int32_t RequestResourceBalance = 229;
constexpr int32_t ToggleActionBar = 230;
// The reward wall and the daily rewards.
constexpr int32_t RewardWallUpdated = 235;
constexpr int32_t CloseRewardWall = 236;
constexpr int32_t RewardWallLocked = 237;
constexpr int32_t ShowRewardWallMessageDialog = 238;
constexpr int32_t RequestDailyRewardHistory = 239;
constexpr int32_t CollectFixedItemsDailyReward = 240;
constexpr int32_t CollectPickItemsDailyReward = 241;
constexpr int32_t HighlightRewardWallButton = 242;
constexpr int32_t UnhighlightRewardWallButton = 243;
constexpr int32_t CloseCyclopedia = 245;
constexpr int32_t OpenTournamentTicketConfigurationDialog = 247;
constexpr int32_t ChangeTrackedQuestflags = 249;
constexpr int32_t ResetHuntingSession = 250;
constexpr int32_t OpenManageLootContainerFromStash = 252;
// Loot containers and the quick-loot list.
constexpr int32_t SelectLootContainer = 253;
constexpr int32_t ClearLootContainer = 254;
constexpr int32_t OpenLootContainer = 255;
constexpr int32_t SetLootContainerFallback = 256;
constexpr int32_t AddToLootList = 257;
constexpr int32_t RemoveFromLootList = 258;
// Character tracing.
constexpr int32_t UpdateTracerOptions = 260;
constexpr int32_t TracerSearchSuppressed = 261;
constexpr int32_t AddToTracerWhitelist = 262;
constexpr int32_t RemoveFromTracerWhitelist = 263;
constexpr int32_t TakeAutomaticScreenshot = 265;
// The supply stash and the depot search's retrieval.
constexpr int32_t StashStowType = 266;
constexpr int32_t StashStowContainerContent = 267;
constexpr int32_t StashStowStack = 268;
constexpr int32_t StashOpenStowStackDialog = 269;
constexpr int32_t StashRetrieve = 270;
constexpr int32_t DepotSearchRetrieve = 272;
constexpr int32_t MarketBrowse = 273;
constexpr int32_t RequestTransactionDetailsFromServer = 278;
// A replayed or tutorial session starts playing.
constexpr int32_t SessionPlaybackStarted = 279;
constexpr int32_t FriendsDialogSearchAccount = 281;
constexpr int32_t HighlightTournamentButton = 282;
constexpr int32_t OpenHighscoresDialog = 283;
constexpr int32_t OpenTradeCharacterDialog = 284;
constexpr int32_t SaveTextToFile = 285;
constexpr int32_t SaveJsonDocumentToFile = 286;
// The exaltation forge.
constexpr int32_t ExaltationDialogClosedByServer = 288;
constexpr int32_t ExaltationDialogRefreshed = 289;
constexpr int32_t CloseExaltationDialog = 290;
constexpr int32_t ExaltationForgeFusion = 291;
constexpr int32_t ExaltationForgeTransfer = 292;
constexpr int32_t RequestExaltationHistoryFirstPage = 293;
constexpr int32_t RequestExaltationHistoryNextPage = 294;
constexpr int32_t RequestExaltationHistoryPreviousPage = 295;
constexpr int32_t ShowExaltationResultDialog = 296;
constexpr int32_t ShowExaltationMessageDialog = 297;

} // namespace norva::input::GameActionType
