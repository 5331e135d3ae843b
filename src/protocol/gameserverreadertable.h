// Which server payloads the translator reads, and with which of its operations. The dispatch of
// the server translator is expanded from these lists together with the opcode table.
//
// NORVA_GAMESERVER_EMPTY_PAYLOADS(X): X(Name) for the payloads without fields: the message is the
//   opcode alone and the payload stays empty.
// NORVA_GAMESERVER_READERS(X): X(Name, reader) for the payloads read by the translator's
//   operation `reader`, which takes the payload to fill.
// A row of the opcode table in neither list has no reader; reading it fails with an error
// naming the opcode instead of passing an empty payload on.
#pragma once

#include "protocol/gameserverreadertable_activities.h"
#include "protocol/gameserverreadertable_cyclopedia.h"
#include "protocol/gameserverreadertable_social.h"

// clang-format off

#define NORVA_GAMESERVER_EMPTY_PAYLOADS(X) \
    X(PendingStateEntered) \
    X(WorldEntered) \
    X(Ping) \
    X(PingBack) \
    X(CloseNPCTrade) \
    X(CloseTrade) \
    X(CloseExaltationDialog) \
    X(CloseDepotSearch) \
    X(Stop) \
    X(TracerSuppressed) \
    X(CloseRewardWall) \
    X(CloseImbuingDialog) \
    X(MarketLeave)

#define NORVA_GAMESERVER_READERS(X) \
    X(CreatureData, readCreatureDataMessage) \
    X(SessionDumpStart, readSessionDumpStart) \
    X(ReadyForSecondaryConnection, readReadyForSecondaryConnection) \
    X(LoginError, readLoginError) \
    X(LoginAdvice, readLoginAdvice) \
    X(LoginWait, readLoginWait) \
    X(LoginSuccess, readLoginSuccess) \
    X(SessionEndInformation, readSessionEndInformation) \
    X(StoreButtonIndicators, readStoreButtonIndicators) \
    X(LoginChallenge, readLoginChallenge) \
    X(Dead, readDead) \
    X(FullMap, readFullMap) \
    X(TopRow, readTopRow) \
    X(RightColumn, readRightColumn) \
    X(BottomRow, readBottomRow) \
    X(LeftColumn, readLeftColumn) \
    X(FieldData, readFieldData) \
    X(CreateOnMap, readCreateOnMap) \
    X(ChangeOnMap, readChangeOnMap) \
    X(DeleteOnMap, readDeleteOnMap) \
    X(MoveCreature, readMoveCreature) \
    X(TopFloor, readTopFloor) \
    X(BottomFloor, readBottomFloor) \
    X(AmbientLight, readAmbientLight) \
    X(GraphicalEffects, readGraphicalEffects) \
    X(RemoveGraphicalEffect, readRemoveGraphicalEffect) \
    X(CreatureUpdate, readCreatureUpdate) \
    X(CreatureHealth, readCreatureHealth) \
    X(CreatureLight, readCreatureLight) \
    X(CreatureOutfit, readCreatureOutfit) \
    X(CreatureSpeed, readCreatureSpeed) \
    X(CreatureSkull, readCreatureSkull) \
    X(CreatureParty, readCreatureParty) \
    X(CreatureUnpass, readCreatureUnpass) \
    X(CreatureMarks, readCreatureMarks) \
    X(CreatureType, readCreatureType) \
    X(BlessingsDialog, readBlessingsDialog) \
    X(Blessings, readBlessings) \
    X(SwitchPreset, readSwitchPreset) \
    X(PremiumTrigger, readPremiumTrigger) \
    X(PlayerDataBasic, readPlayerDataBasic) \
    X(PlayerDataCurrent, readPlayerDataCurrent) \
    X(PlayerSkills, readPlayerSkills) \
    X(PlayerState, readPlayerState) \
    X(XpChanged, readXpChanged) \
    X(Talk, readTalk) \
    X(Channels, readChannels) \
    X(OpenChannel, readOpenChannel) \
    X(PrivateChannel, readPrivateChannel) \
    X(EditGuildMessage, readEditGuildMessage) \
    X(OpenOwnChannel, readOpenOwnChannel) \
    X(CloseChannel, readCloseChannel) \
    X(Message, readMessage) \
    X(Stash, readStash) \
    X(SpecialContainersAvailable, readSpecialContainersAvailable) \
    X(Container, readContainer) \
    X(CloseContainer, readCloseContainer) \
    X(CreateInContainer, readCreateInContainer) \
    X(ChangeInContainer, readChangeInContainer) \
    X(DeleteInContainer, readDeleteInContainer) \
    X(SetInventory, readSetInventory) \
    X(DeleteInventory, readDeleteInventory) \
    X(UpdateLootContainers, readUpdateLootContainers) \
    X(ClearTarget, readClearTarget) \
    X(SpellDelay, readSpellDelay) \
    X(SpellGroupDelay, readSpellGroupDelay) \
    X(MultiUseDelay, readMultiUseDelay) \
    X(SetTactics, readSetTactics) \
    X(RestingAreaState, readRestingAreaState) \
    X(SnapBack, readSnapBack) \
    X(Wait, readWait) \
    X(UnjustifiedPoints, readUnjustifiedPoints) \
    X(PvpSituations, readPvpSituations) \
    X(BestiaryTracker, readBestiaryTracker) \
    X(SetStoreButtonDeeplink, readSetStoreButtonDeeplink) \
    X(StoreCategories, readStoreCategories) \
    X(StoreOffers, readStoreOffers) \
    X(OfferDescription, readOfferDescription) \
    X(CreditBalance, readCreditBalance) \
    X(UpdatingShopBalance, readUpdatingShopBalance) \
    X(StoreError, readStoreError) \
    X(StoreSuccess, readStoreSuccess) \
    X(RequestPurchaseData, readRequestPurchaseData) \
    X(TransactionHistory, readTransactionHistory) \
    X(TransactionDetails, readTransactionDetails) \
    X(ShowMessageDialog, readShowMessageDialog) \
    X(ResourceBalance, readResourceBalance) \
    X(NorvaTime, readNorvaTime) \
    X(ChannelEvent, readChannelEvent) \
    X(ShowModalDialog, readShowModalDialog) \
    X(NPCOffer, readNPCOffer) \
    X(PlayerGoods, readPlayerGoods) \
    X(OwnOffer, readOwnOffer) \
    X(CounterOffer, readCounterOffer) \
    X(CharacterTradeConfiguration, readCharacterTradeConfiguration) \
    X(Outfit, readOutfitDialog) \
    X(UpdateTracerOptions, readUpdateTracerOptions) \
    X(ScreenshotEvent, readScreenshotEvent) \
    X(InspectionList, readInspectionList) \
    X(InspectionState, readInspectionState) \
    X(TextForReport, readTextForReport) \
    X(DepotSearchResult, readDepotSearchResult) \
    X(DepotSearchDetailList, readDepotSearchDetailList) \
    NORVA_GAMESERVER_READERS_SOCIAL(X) \
    NORVA_GAMESERVER_READERS_ACTIVITIES(X) \
    NORVA_GAMESERVER_READERS_CYCLOPEDIA(X)

// clang-format on
