// Which client payloads the translator writes, and how. The translator's writers are declared and
// its dispatch is expanded from these lists together with the opcode table.
//
// NORVA_GAMECLIENT_FIELDLESS_PAYLOADS(X): X(Name) for the payloads that are the opcode byte alone
//   on the wire (the connection ping answer's one field only steers its packet).
// NORVA_GAMECLIENT_WRITERS(X): X(Name) for the payloads written by the translator's operation
//   write<Name>, which takes the payload.
// A row of the opcode table in neither list is a payload the client never sends (disbanding a
// party, the unknown message); writing it logs a warning after the opcode byte.
#pragma once

// clang-format off

#define NORVA_GAMECLIENT_FIELDLESS_PAYLOADS(X) \
    X(EnterWorld) \
    X(QuitGame) \
    X(ConnectionPingBack) \
    X(Ping) \
    X(PingBack) \
    X(GoNorth) \
    X(GoEast) \
    X(GoSouth) \
    X(GoWest) \
    X(Stop) \
    X(GoNorthEast) \
    X(GoSouthEast) \
    X(GoSouthWest) \
    X(GoNorthWest) \
    X(RotateNorth) \
    X(RotateEast) \
    X(RotateSouth) \
    X(RotateWest) \
    X(CloseNPCTrade) \
    X(AcceptTrade) \
    X(RejectTrade) \
    X(OpenDepotSearch) \
    X(CloseDepotSearch) \
    X(GetChannels) \
    X(GuildMessage) \
    X(CloseNPCChannel) \
    X(LeaveParty) \
    X(OpenChannel) \
    X(Cancel) \
    X(TournamentInformation) \
    X(BlessingsDialog) \
    X(MarketStatistics) \
    X(CloseImbuingDialog) \
    X(OpenRewardWall) \
    X(DailyRewardHistory) \
    X(OpenMonsterCyclopedia) \
    X(GetQuestLog) \
    X(MarketLeave) \
    X(RequestStoreCategories)

#define NORVA_GAMECLIENT_WRITERS(X) \
    X(Login) \
    X(SecondaryLogin) \
    X(StashAction) \
    X(DepotSearchRetrieve) \
    X(TrackBestiaryRace) \
    X(PartyHuntAnalyser) \
    X(TeamFinderAssembleTeam) \
    X(TeamFinderJoinTeam) \
    X(GoPath) \
    X(Teleport) \
    X(CharacterTradeConfigurationAction) \
    X(EquipObject) \
    X(MoveObject) \
    X(LookNPCTrade) \
    X(BuyObject) \
    X(SellObject) \
    X(TradeObject) \
    X(LookTrade) \
    X(FriendSystemAction) \
    X(UseObject) \
    X(UseTwoObjects) \
    X(UseOnCreature) \
    X(TurnObject) \
    X(ConfigureShowOffSocket) \
    X(CloseContainer) \
    X(UpContainer) \
    X(EditText) \
    X(EditList) \
    X(ToggleWrapState) \
    X(Look) \
    X(LookAtCreature) \
    X(JoinAggression) \
    X(QuickLoot) \
    X(LootContainer) \
    X(QuickLootBlackWhitelist) \
    X(DepotSearchType) \
    X(OpenParentContainer) \
    X(Talk) \
    X(JoinChannel) \
    X(LeaveChannel) \
    X(PrivateChannel) \
    X(EditGuildMessage) \
    X(GetTextForReport) \
    X(SetTactics) \
    X(Attack) \
    X(Follow) \
    X(InviteToParty) \
    X(JoinParty) \
    X(RevokeInvitation) \
    X(PassLeadership) \
    X(ShareExperience) \
    X(InviteToChannel) \
    X(ExcludeFromChannel) \
    X(CyclopediaHouseAction) \
    X(Highscores) \
    X(PreyHuntingTaskAction) \
    X(ExaltationAction) \
    X(OpenExaltationHistory) \
    X(ClaimTournamentReward) \
    X(SubscribeToUpdates) \
    X(TournamentLeaderboard) \
    X(TournamentTicketAction) \
    X(GetTransactionDetails) \
    X(UpdateTracerOptions) \
    X(BrowseField) \
    X(SeekInContainer) \
    X(InspectObject) \
    X(InspectPlayer) \
    X(TrackQuestflags) \
    X(GetOutfit) \
    X(SetOutfit) \
    X(Mount) \
    X(ApplyImbuement) \
    X(ApplyClearingCharm) \
    X(CollectDailyReward) \
    X(CyclopediaMapAction) \
    X(AddBuddy) \
    X(RemoveBuddy) \
    X(EditBuddy) \
    X(BuddyGroup) \
    X(MarkGameNewsAsRead) \
    X(OpenMonsterCyclopediaMonsters) \
    X(OpenMonsterCyclopediaRace) \
    X(MonsterBonusEffectAction) \
    X(OpenCyclopediaCharacterInfo) \
    X(BugReport) \
    X(ThankYou) \
    X(GetOfferDescription) \
    X(StoreEvent) \
    X(PreyAction) \
    X(SetHirelingName) \
    X(RequestResourceBalance) \
    X(Greet) \
    X(TransferCurrency) \
    X(GetQuestLine) \
    X(RuleViolationReport) \
    X(GetObjectInfo) \
    X(MarketBrowse) \
    X(MarketCreate) \
    X(MarketCancel) \
    X(MarketAccept) \
    X(AnswerModalDialog) \
    X(RequestStoreOffers) \
    X(BuyStoreOffer) \
    X(OpenTransactionHistory) \
    X(GetTransactionHistory)

// clang-format on
