#pragma once

#include <cstdint>

// The game protocol's message opcodes that the local world reads and writes and that the tests
// which talk to it look for, named once from the wire tables. The local world's own wire code and
// the tests use these; the client's translators keep their own tables.
namespace norva::test::clientopcodes
{

inline constexpr uint8_t Login = 10;
inline constexpr uint8_t SecondaryLogin = 11;
inline constexpr uint8_t EnterWorld = 15;
inline constexpr uint8_t QuitGame = 20;
inline constexpr uint8_t ConnectionPingBack = 28;
inline constexpr uint8_t Ping = 29;
inline constexpr uint8_t PingBack = 30;
inline constexpr uint8_t StashAction = 40;
inline constexpr uint8_t DepotSearchRetrieve = 41;
inline constexpr uint8_t TrackBestiaryRace = 42;
inline constexpr uint8_t PartyHuntAnalyser = 43;
inline constexpr uint8_t GoPath = 100;
inline constexpr uint8_t GoNorth = 101;
inline constexpr uint8_t GoEast = 102;
inline constexpr uint8_t GoSouth = 103;
inline constexpr uint8_t GoWest = 104;
inline constexpr uint8_t Stop = 105;
inline constexpr uint8_t GoNorthEast = 106;
inline constexpr uint8_t GoSouthEast = 107;
inline constexpr uint8_t GoSouthWest = 108;
inline constexpr uint8_t GoNorthWest = 109;
inline constexpr uint8_t MoveObject = 120;
inline constexpr uint8_t LookNpcTrade = 121;
inline constexpr uint8_t BuyObject = 122;
inline constexpr uint8_t SellObject = 123;
inline constexpr uint8_t CloseNpcTrade = 124;
inline constexpr uint8_t TradeObject = 125;
inline constexpr uint8_t LookTrade = 126;
inline constexpr uint8_t AcceptTrade = 127;
inline constexpr uint8_t RejectTrade = 128;
inline constexpr uint8_t CharacterTradeConfigurationAction = 118;
inline constexpr uint8_t FriendSystemAction = 129;
inline constexpr uint8_t UseObject = 130;
inline constexpr uint8_t UseOnCreature = 132;
inline constexpr uint8_t CloseContainer = 135;
inline constexpr uint8_t UpContainer = 136;
inline constexpr uint8_t EditList = 138;
inline constexpr uint8_t Look = 140;
inline constexpr uint8_t LookAtCreature = 141;
inline constexpr uint8_t OpenDepotSearch = 146;
inline constexpr uint8_t CloseDepotSearch = 147;
inline constexpr uint8_t DepotSearchType = 148;
inline constexpr uint8_t Talk = 150;
inline constexpr uint8_t GetChannels = 151;
inline constexpr uint8_t JoinChannel = 152;
inline constexpr uint8_t LeaveChannel = 153;
inline constexpr uint8_t PrivateChannel = 154;
inline constexpr uint8_t CloseNpcChannel = 158;
inline constexpr uint8_t Attack = 161;
inline constexpr uint8_t OpenOwnChannel = 170;
inline constexpr uint8_t CyclopediaHouseAction = 173;
inline constexpr uint8_t SeekInContainer = 204;
inline constexpr uint8_t InspectObject = 205;
inline constexpr uint8_t InspectPlayer = 206;
inline constexpr uint8_t GetOutfit = 210;
inline constexpr uint8_t SetOutfit = 211;
inline constexpr uint8_t CyclopediaMapAction = 219;
inline constexpr uint8_t OpenMonsterCyclopedia = 225;
inline constexpr uint8_t OpenMonsterCyclopediaMonsters = 226;
inline constexpr uint8_t OpenMonsterCyclopediaRace = 227;
inline constexpr uint8_t MonsterBonusEffectAction = 228;
inline constexpr uint8_t OpenCyclopediaCharacterInfo = 229;
inline constexpr uint8_t BugReport = 230;
inline constexpr uint8_t RuleViolationReport = 242;
inline constexpr uint8_t GetObjectInfo = 243;
inline constexpr uint8_t AnswerModalDialog = 249;
// The market.
inline constexpr uint8_t MarketLeave = 244;
inline constexpr uint8_t MarketBrowse = 245;
inline constexpr uint8_t MarketCreate = 246;
inline constexpr uint8_t MarketCancel = 247;
inline constexpr uint8_t MarketAccept = 248;
// Imbuing.
inline constexpr uint8_t ApplyImbuement = 213;
inline constexpr uint8_t ApplyClearingCharm = 214;
inline constexpr uint8_t CloseImbuingDialog = 215;
// The reward wall.
inline constexpr uint8_t OpenRewardWall = 216;
inline constexpr uint8_t DailyRewardHistory = 217;
inline constexpr uint8_t CollectDailyReward = 218;
// Location-search options.
inline constexpr uint8_t SetTracerOptions = 202;
// Highscores.
inline constexpr uint8_t Highscores = 177;
// The team finder: a leader's requests and a seeker's requests.
inline constexpr uint8_t TeamFinderAssembleTeam = 44;
inline constexpr uint8_t TeamFinderJoinTeam = 45;
// The quest log.
inline constexpr uint8_t TrackQuestflags = 208;
inline constexpr uint8_t GetQuestLog = 240;
inline constexpr uint8_t GetQuestLine = 241;
// The in-game store.
inline constexpr uint8_t GetOfferDescription = 232;
inline constexpr uint8_t RequestStoreCategories = 250;
inline constexpr uint8_t RequestStoreOffers = 251;
inline constexpr uint8_t TransferCurrency = 239;
inline constexpr uint8_t BuyStoreOffer = 252;
inline constexpr uint8_t OpenTransactionHistory = 253;
inline constexpr uint8_t GetTransactionHistory = 254;
// The VIP list.
inline constexpr uint8_t AddBuddy = 220;
inline constexpr uint8_t RemoveBuddy = 221;
inline constexpr uint8_t EditBuddy = 222;
inline constexpr uint8_t BuddyGroup = 223;
// Tournaments.
inline constexpr uint8_t ClaimTournamentReward = 195;
inline constexpr uint8_t TournamentInformation = 196;
inline constexpr uint8_t SubscribeToUpdates = 198;
inline constexpr uint8_t TournamentLeaderboard = 199;
inline constexpr uint8_t TournamentTicketAction = 200;

inline constexpr uint8_t MarkGameNewsAsRead = 224;
// Turning on the spot, and a gamemaster's teleport.
inline constexpr uint8_t RotateNorth = 111;
inline constexpr uint8_t RotateEast = 112;
inline constexpr uint8_t RotateSouth = 113;
inline constexpr uint8_t RotateWest = 114;
inline constexpr uint8_t Teleport = 115;
// Objects: equipping, using one on another, turning, a pedestal's configuration, written texts and
// name lists, wrapping, the parent of a browsed field and browsing a field.
inline constexpr uint8_t EquipObject = 119;
inline constexpr uint8_t UseTwoObjects = 131;
inline constexpr uint8_t TurnObject = 133;
inline constexpr uint8_t ConfigureShowOffSocket = 134;
inline constexpr uint8_t EditText = 137;
inline constexpr uint8_t ToggleWrapState = 139;
inline constexpr uint8_t OpenParentContainer = 149;
inline constexpr uint8_t BrowseField = 203;
// Fighting: joining an aggression, tactics, following and cancelling.
inline constexpr uint8_t JoinAggression = 142;
inline constexpr uint8_t SetTactics = 160;
inline constexpr uint8_t Follow = 162;
inline constexpr uint8_t Cancel = 190;
// Quick loot.
inline constexpr uint8_t QuickLoot = 143;
inline constexpr uint8_t LootContainer = 144;
inline constexpr uint8_t QuickLootBlackWhitelist = 145;
// The guild message, inviting to and excluding from the own channel, thanks for a statement.
inline constexpr uint8_t GuildMessage = 155;
inline constexpr uint8_t EditGuildMessage = 156;
inline constexpr uint8_t InviteToChannel = 171;
inline constexpr uint8_t ExcludeFromChannel = 172;
inline constexpr uint8_t ThankYou = 231;
inline constexpr uint8_t GetTextForReport = 157;
// Parties.
inline constexpr uint8_t InviteToParty = 163;
inline constexpr uint8_t JoinParty = 164;
inline constexpr uint8_t RevokeInvitation = 165;
inline constexpr uint8_t PassLeadership = 166;
inline constexpr uint8_t LeaveParty = 167;
inline constexpr uint8_t ShareExperience = 168;
inline constexpr uint8_t GetTransactionDetails = 201;
inline constexpr uint8_t BlessingsDialog = 207;
inline constexpr uint8_t MarketStatistics = 209;
inline constexpr uint8_t Mount = 212;
inline constexpr uint8_t StoreEvent = 233;
inline constexpr uint8_t SetHirelingName = 236;
inline constexpr uint8_t RequestResourceBalance = 237;
inline constexpr uint8_t Greet = 238;

} // namespace norva::test::clientopcodes

namespace norva::test::serveropcodes
{

inline constexpr uint8_t PendingStateEntered = 10;
inline constexpr uint8_t ReadyForSecondaryConnection = 11;
inline constexpr uint8_t WorldEntered = 15;
inline constexpr uint8_t LoginError = 20;
inline constexpr uint8_t LoginSuccess = 23;
inline constexpr uint8_t SessionEndInformation = 24;
inline constexpr uint8_t Ping = 29;
inline constexpr uint8_t PingBack = 30;
inline constexpr uint8_t LoginChallenge = 31;
inline constexpr uint8_t Dead = 40;
inline constexpr uint8_t Stash = 41;
inline constexpr uint8_t SpecialContainersAvailable = 42;
inline constexpr uint8_t PartyHuntAnalyser = 43;
inline constexpr uint8_t FullMap = 100;
inline constexpr uint8_t TopRow = 101;
inline constexpr uint8_t RightColumn = 102;
inline constexpr uint8_t BottomRow = 103;
inline constexpr uint8_t LeftColumn = 104;
inline constexpr uint8_t CreateOnMap = 106;
inline constexpr uint8_t DeleteOnMap = 108;
inline constexpr uint8_t MoveCreature = 109;
inline constexpr uint8_t Container = 110;
inline constexpr uint8_t CloseContainer = 111;
inline constexpr uint8_t CreateInContainer = 112;
inline constexpr uint8_t ChangeInContainer = 113;
inline constexpr uint8_t DeleteInContainer = 114;
inline constexpr uint8_t FriendSystemData = 116;
inline constexpr uint8_t InspectionList = 118;
inline constexpr uint8_t CharacterTradeConfiguration = 128;
inline constexpr uint8_t SetInventory = 120;
inline constexpr uint8_t DeleteInventory = 121;
inline constexpr uint8_t NpcOffer = 122;
inline constexpr uint8_t PlayerGoods = 123;
inline constexpr uint8_t CloseNpcTrade = 124;
inline constexpr uint8_t OwnOffer = 125;
inline constexpr uint8_t CounterOffer = 126;
inline constexpr uint8_t CloseTrade = 127;
inline constexpr uint8_t AmbientLight = 130;
inline constexpr uint8_t GraphicalEffects = 131;
inline constexpr uint8_t CreatureHealth = 140;
inline constexpr uint8_t CreatureOutfit = 142;
inline constexpr uint8_t CreatureSkull = 144;
inline constexpr uint8_t CreatureParty = 145;
inline constexpr uint8_t DepotSearchResult = 148;
inline constexpr uint8_t EditList = 151;
inline constexpr uint8_t DepotSearchDetailList = 153;
inline constexpr uint8_t CloseDepotSearch = 154;
inline constexpr uint8_t Blessings = 156;
inline constexpr uint8_t SwitchPreset = 157;
inline constexpr uint8_t PlayerDataBasic = 159;
inline constexpr uint8_t PlayerDataCurrent = 160;
inline constexpr uint8_t PlayerSkills = 161;
inline constexpr uint8_t PlayerState = 162;
inline constexpr uint8_t ClearTarget = 163;
inline constexpr uint8_t SpellDelay = 164;
inline constexpr uint8_t SpellGroupDelay = 165;
inline constexpr uint8_t MultiUseDelay = 166;
inline constexpr uint8_t Talk = 170;
inline constexpr uint8_t Channels = 171;
inline constexpr uint8_t OpenChannel = 172;
inline constexpr uint8_t PrivateChannel = 173;
inline constexpr uint8_t XpChanged = 175;
inline constexpr uint8_t OpenOwnChannel = 178;
inline constexpr uint8_t CloseChannel = 179;
// A player joined or left a channel the client has open (0 join, 1 leave).
inline constexpr uint8_t ChannelEvent = 243;
inline constexpr uint8_t Message = 180;
inline constexpr uint8_t SnapBack = 181;
inline constexpr uint8_t UnjustifiedPoints = 183;
inline constexpr uint8_t PvpSituations = 184;
inline constexpr uint8_t BestiaryTracker = 185;
inline constexpr uint8_t CyclopediaHouseActionResult = 195;
inline constexpr uint8_t CyclopediaStaticHouseData = 198;
inline constexpr uint8_t CyclopediaCurrentHouseData = 199;
inline constexpr uint8_t Outfit = 200;
inline constexpr uint8_t ImpactTracking = 204;
inline constexpr uint8_t MarketStatistics = 205;
inline constexpr uint8_t ItemWasted = 206;
inline constexpr uint8_t ItemLooted = 207;
inline constexpr uint8_t KillTracking = 209;
inline constexpr uint8_t MonsterCyclopedia = 213;
inline constexpr uint8_t MonsterCyclopediaMonsters = 214;
inline constexpr uint8_t MonsterCyclopediaRace = 215;
inline constexpr uint8_t MonsterCyclopediaBonusEffects = 216;
inline constexpr uint8_t CyclopediaCharacterInfo = 218;
inline constexpr uint8_t CyclopediaMapData = 221;
inline constexpr uint8_t ResourceBalance = 238;
inline constexpr uint8_t ObjectInfo = 244;
inline constexpr uint8_t PlayerInventory = 245;
inline constexpr uint8_t ShowModalDialog = 250;
// The market.
inline constexpr uint8_t MarketEnter = 246;
inline constexpr uint8_t MarketLeave = 247;
inline constexpr uint8_t MarketDetail = 248;
inline constexpr uint8_t MarketBrowse = 249;
// Imbuing.
inline constexpr uint8_t ImbuingDialogRefresh = 235;
inline constexpr uint8_t CloseImbuingDialog = 236;
inline constexpr uint8_t ShowMessageDialog = 237;
// The reward wall.
inline constexpr uint8_t DailyRewardCollectionState = 222;
inline constexpr uint8_t OpenRewardWall = 226;
inline constexpr uint8_t CloseRewardWall = 227;
inline constexpr uint8_t DailyRewardBasic = 228;
inline constexpr uint8_t DailyRewardHistory = 229;
// Location-search options.
inline constexpr uint8_t TracerSuppressed = 201;
inline constexpr uint8_t UpdateTracerOptions = 202;
// Highscores.
inline constexpr uint8_t Highscores = 177;
// The team finder: the leader's own team and the teams to join.
inline constexpr uint8_t TeamFinderTeamLeader = 44;
inline constexpr uint8_t TeamFinderTeamMember = 45;
// The quest log.
inline constexpr uint8_t TrackQuestflags = 208;
inline constexpr uint8_t QuestLog = 240;
inline constexpr uint8_t QuestLine = 241;
// The in-game store.
inline constexpr uint8_t StoreButtonIndicators = 25;
inline constexpr uint8_t CreditBalance = 223;
inline constexpr uint8_t UpdatingShopBalance = 242;
inline constexpr uint8_t OfferDescription = 234;
inline constexpr uint8_t StoreCategories = 251;
inline constexpr uint8_t StoreOffers = 252;
inline constexpr uint8_t StoreError = 224;
inline constexpr uint8_t TransactionHistory = 253;
inline constexpr uint8_t StoreSuccess = 254;
// The VIP list.
inline constexpr uint8_t BuddyData = 210;
inline constexpr uint8_t BuddyStatusChange = 211;
inline constexpr uint8_t BuddyGroupData = 212;
// Tournaments.
inline constexpr uint8_t PlayerDataTournament = 193;
inline constexpr uint8_t TournamentInformation = 196;
inline constexpr uint8_t TournamentLeaderboard = 197;

inline constexpr uint8_t ShowGameNews = 152;
inline constexpr uint8_t ChangeOnMap = 107;
inline constexpr uint8_t TextForReport = 129;
inline constexpr uint8_t BlessingsDialog = 155;
inline constexpr uint8_t UpdateLootContainers = 192;
inline constexpr uint8_t TransactionDetails = 203;

} // namespace norva::test::serveropcodes
