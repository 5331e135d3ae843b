#pragma once

#include "appearances/specialappearancesforprotocolparsing.h"

#include <memory>

namespace norva::protobuf::protocol
{
class GameclientMessage;
class ObjectPosition;
class ObjectIdentifier;
class AppearanceTypeUpgradeable;
class Coordinate;
class OutfitColor;
class GameclientMessageLogin;
class GameclientMessageSecondaryLogin;
class GameclientMessageGoPath;
class GameclientMessageTrackBestiaryRace;
class GameclientMessageEquipObject;
class GameclientMessageMoveObject;
class GameclientMessageClaimTournamentReward;
class GameclientMessageSubscribeToUpdates;
class GameclientMessageTournamentLeaderboard;
class GameclientMessageToggleWrapState;
class GameclientMessageTurnObject;
class GameclientMessageConfigureShowOffSocket;
class GameclientMessageUseObject;
class GameclientMessageUseTwoObjects;
class GameclientMessageUseOnCreature;
class GameclientMessageLook;
class GameclientMessageLookAtCreature;
class GameclientMessageInspectPlayer;
class GameclientMessageInspectObject;
class GameclientMessageCloseContainer;
class GameclientMessageUpContainer;
class GameclientMessageSeekInContainer;
class GameclientMessageSetTactics;
class GameclientMessageBrowseField;
class GameclientMessageTalk;
class GameclientMessageMarketBrowse;
class GameclientMessageMarketCancel;
class GameclientMessageMarketAccept;
class GameclientMessageMarketCreate;
class GameclientMessageLookNPCTrade;
class GameclientMessageBuyObject;
class GameclientMessageSellObject;
class GameclientMessageAttack;
class GameclientMessageFollow;
class GameclientMessageJoinChannel;
class GameclientMessagePrivateChannel;
class GameclientMessageLeaveChannel;
class GameclientMessageInviteToChannel;
class GameclientMessageExcludeFromChannel;
class GameclientMessageMount;
class GameclientMessageGetOutfit;
class GameclientMessageSetOutfit;
class GameclientMessageSetHirelingName;
class GameclientMessageInviteToParty;
class GameclientMessageJoinParty;
class GameclientMessageRevokeInvitation;
class GameclientMessagePassLeadership;
class GameclientMessageShareExperience;
class GameclientMessageJoinAggression;
class GameclientMessageAddBuddy;
class GameclientMessageRemoveBuddy;
class GameclientMessageEditBuddy;
class GameclientMessageBuddyGroup;
class GameclientMessageMarkGameNewsAsRead;
class GameclientMessageOpenMonsterCyclopediaMonsters;
class GameclientMessageOpenMonsterCyclopediaRace;
class GameclientMessageMonsterBonusEffectAction;
class GameclientMessageOpenCyclopediaCharacterInfo;
class GameclientMessageTradeObject;
class GameclientMessageLookTrade;
class GameclientMessageFriendSystemAction;
class GameclientMessageGetQuestLine;
class GameclientMessageAnswerModalDialog;
class GameclientMessageRuleViolationReport;
class GameclientMessageThankYou;
class GameclientMessageEditText;
class GameclientMessageEditList;
class GameclientMessageEditGuildMessage;
class GameclientMessageRequestStoreOffers;
class GameclientMessageBuyStoreOffer;
class GameclientMessageOpenTransactionHistory;
class GameclientMessageGetTransactionDetails;
class GameclientMessageGetTransactionHistory;
class GameclientMessageGreet;
class GameclientMessageTransferCurrency;
class GameclientMessageBugReport;
class GameclientMessageStoreEvent;
class GameclientMessageApplyImbuement;
class GameclientMessageApplyClearingCharm;
class GameclientMessagePreyAction;
class GameclientMessageRequestResourceBalance;
class GameclientMessageGetOfferDescription;
class GameclientMessageGetObjectInfo;
class GameclientMessageTeleport;
class GameclientMessageCollectDailyReward;
class GameclientMessageTrackQuestflags;
class GameclientMessageQuickLoot;
class GameclientMessageQuickLootBlackWhitelist;
class GameclientMessageLootContainer;
class GameclientMessageUpdateTracerOptions;
class GameclientMessageStashAction;
class GameclientMessageCyclopediaMapAction;
class GameclientMessageTournamentTicketAction;
class GameclientMessageDepotSearchType;
class GameclientMessageOpenParentContainer;
class GameclientMessageDepotSearchRetrieve;
class GameclientMessageCyclopediaHouseAction;
class GameclientMessagePartyHuntAnalyser;
class GameclientMessagePreyHuntingTaskAction;
class GameclientMessageHighscores;
class GameclientMessageTeamFinderAssembleTeam;
class GameclientMessageTeamFinderJoinTeam;
class GameclientMessageCharacterTradeConfigurationAction;
class GameclientMessageGetTextForReport;
class GameclientMessageExaltationAction;
class GameclientMessageOpenExaltationHistory;
} // namespace norva::protobuf::protocol

namespace norva::shared
{
class TIODeviceWriter;
}

namespace shared
{
class TRsaHelper;
}

namespace norva::protocol
{

class TProtocolWriter;
class TProtobufObjectPositionHelper;

// Writes one client message envelope as the game server reads it: the opcode byte, then the
// payload's fields through the writer of its type. Every writer appends to the stream writer that
// the protocol writer was built over.
//
// A message whose text or list does not fit its length or count field is refused: the writer
// throws std::length_error (after logging which message it was) instead of sending bytes the
// server would read out of step. The login writers throw as well when their RSA block would not
// fit the key. Bytes written before the throw stay in the stream; the processor discards them.
class TProtobufClientMessageTranslator
{
public:
    TProtobufClientMessageTranslator(
        std::shared_ptr<TProtobufObjectPositionHelper> PositionHelper,
        const norva::appearances::TSpecialAppearancesForProtocolParsing& SpecialAppearances,
        std::shared_ptr<TProtocolWriter> ProtocolWriter, std::shared_ptr<::shared::TRsaHelper> RsaHelper);
    virtual ~TProtobufClientMessageTranslator();
    TProtobufClientMessageTranslator(const TProtobufClientMessageTranslator&) = delete;
    TProtobufClientMessageTranslator& operator=(const TProtobufClientMessageTranslator&) = delete;

    virtual void writeClientMessage(const norva::protobuf::protocol::GameclientMessage& Message);

    virtual void writeLogin(const norva::protobuf::protocol::GameclientMessageLogin& Message);
    virtual void writeSecondaryLogin(const norva::protobuf::protocol::GameclientMessageSecondaryLogin& Message);

    virtual void writeGoPath(const norva::protobuf::protocol::GameclientMessageGoPath& Message);
    virtual void writeTrackBestiaryRace(const norva::protobuf::protocol::GameclientMessageTrackBestiaryRace& Message);
    virtual void writeEquipObject(const norva::protobuf::protocol::GameclientMessageEquipObject& Message);
    virtual void writeMoveObject(const norva::protobuf::protocol::GameclientMessageMoveObject& Message);
    virtual void
    writeClaimTournamentReward(const norva::protobuf::protocol::GameclientMessageClaimTournamentReward& Message);
    virtual void writeSubscribeToUpdates(const norva::protobuf::protocol::GameclientMessageSubscribeToUpdates& Message);
    virtual void
    writeTournamentLeaderboard(const norva::protobuf::protocol::GameclientMessageTournamentLeaderboard& Message);
    virtual void writeToggleWrapState(const norva::protobuf::protocol::GameclientMessageToggleWrapState& Message);
    virtual void writeTurnObject(const norva::protobuf::protocol::GameclientMessageTurnObject& Message);
    virtual void
    writeConfigureShowOffSocket(const norva::protobuf::protocol::GameclientMessageConfigureShowOffSocket& Message);
    virtual void writeUseObject(const norva::protobuf::protocol::GameclientMessageUseObject& Message);
    virtual void writeUseTwoObjects(const norva::protobuf::protocol::GameclientMessageUseTwoObjects& Message);
    virtual void writeUseOnCreature(const norva::protobuf::protocol::GameclientMessageUseOnCreature& Message);
    virtual void writeLook(const norva::protobuf::protocol::GameclientMessageLook& Message);
    virtual void writeLookAtCreature(const norva::protobuf::protocol::GameclientMessageLookAtCreature& Message);
    virtual void writeInspectPlayer(const norva::protobuf::protocol::GameclientMessageInspectPlayer& Message);
    virtual void writeInspectObject(const norva::protobuf::protocol::GameclientMessageInspectObject& Message);
    virtual void writeCloseContainer(const norva::protobuf::protocol::GameclientMessageCloseContainer& Message);
    virtual void writeUpContainer(const norva::protobuf::protocol::GameclientMessageUpContainer& Message);
    virtual void writeSeekInContainer(const norva::protobuf::protocol::GameclientMessageSeekInContainer& Message);
    virtual void writeSetTactics(const norva::protobuf::protocol::GameclientMessageSetTactics& Message);
    virtual void writeBrowseField(const norva::protobuf::protocol::GameclientMessageBrowseField& Message);
    virtual void writeTalk(const norva::protobuf::protocol::GameclientMessageTalk& Message);
    virtual void writeMarketBrowse(const norva::protobuf::protocol::GameclientMessageMarketBrowse& Message);
    virtual void writeMarketCancel(const norva::protobuf::protocol::GameclientMessageMarketCancel& Message);
    virtual void writeMarketAccept(const norva::protobuf::protocol::GameclientMessageMarketAccept& Message);
    virtual void writeMarketCreate(const norva::protobuf::protocol::GameclientMessageMarketCreate& Message);
    virtual void writeLookNPCTrade(const norva::protobuf::protocol::GameclientMessageLookNPCTrade& Message);
    virtual void writeBuyObject(const norva::protobuf::protocol::GameclientMessageBuyObject& Message);
    virtual void writeSellObject(const norva::protobuf::protocol::GameclientMessageSellObject& Message);
    virtual void writeAttack(const norva::protobuf::protocol::GameclientMessageAttack& Message);
    virtual void writeFollow(const norva::protobuf::protocol::GameclientMessageFollow& Message);
    virtual void writeJoinChannel(const norva::protobuf::protocol::GameclientMessageJoinChannel& Message);
    virtual void writePrivateChannel(const norva::protobuf::protocol::GameclientMessagePrivateChannel& Message);
    virtual void writeLeaveChannel(const norva::protobuf::protocol::GameclientMessageLeaveChannel& Message);
    virtual void writeInviteToChannel(const norva::protobuf::protocol::GameclientMessageInviteToChannel& Message);
    virtual void writeExcludeFromChannel(const norva::protobuf::protocol::GameclientMessageExcludeFromChannel& Message);
    virtual void writeMount(const norva::protobuf::protocol::GameclientMessageMount& Message);
    virtual void writeGetOutfit(const norva::protobuf::protocol::GameclientMessageGetOutfit& Message);
    virtual void writeSetOutfit(const norva::protobuf::protocol::GameclientMessageSetOutfit& Message);
    virtual void writeSetHirelingName(const norva::protobuf::protocol::GameclientMessageSetHirelingName& Message);
    virtual void writeInviteToParty(const norva::protobuf::protocol::GameclientMessageInviteToParty& Message);
    virtual void writeJoinParty(const norva::protobuf::protocol::GameclientMessageJoinParty& Message);
    virtual void writeRevokeInvitation(const norva::protobuf::protocol::GameclientMessageRevokeInvitation& Message);
    virtual void writePassLeadership(const norva::protobuf::protocol::GameclientMessagePassLeadership& Message);
    virtual void writeShareExperience(const norva::protobuf::protocol::GameclientMessageShareExperience& Message);
    virtual void writeJoinAggression(const norva::protobuf::protocol::GameclientMessageJoinAggression& Message);
    virtual void writeAddBuddy(const norva::protobuf::protocol::GameclientMessageAddBuddy& Message);
    virtual void writeRemoveBuddy(const norva::protobuf::protocol::GameclientMessageRemoveBuddy& Message);
    virtual void writeEditBuddy(const norva::protobuf::protocol::GameclientMessageEditBuddy& Message);
    virtual void writeBuddyGroup(const norva::protobuf::protocol::GameclientMessageBuddyGroup& Message);
    virtual void writeMarkGameNewsAsRead(const norva::protobuf::protocol::GameclientMessageMarkGameNewsAsRead& Message);
    virtual void writeOpenMonsterCyclopediaMonsters(
        const norva::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaMonsters& Message);
    virtual void writeOpenMonsterCyclopediaRace(
        const norva::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaRace& Message);
    virtual void
    writeMonsterBonusEffectAction(const norva::protobuf::protocol::GameclientMessageMonsterBonusEffectAction& Message);
    virtual void writeOpenCyclopediaCharacterInfo(
        const norva::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo& Message);
    virtual void writeTradeObject(const norva::protobuf::protocol::GameclientMessageTradeObject& Message);
    virtual void writeLookTrade(const norva::protobuf::protocol::GameclientMessageLookTrade& Message);
    virtual void writeFriendSystemAction(const norva::protobuf::protocol::GameclientMessageFriendSystemAction& Message);
    virtual void writeGetQuestLine(const norva::protobuf::protocol::GameclientMessageGetQuestLine& Message);
    virtual void writeAnswerModalDialog(const norva::protobuf::protocol::GameclientMessageAnswerModalDialog& Message);
    virtual void
    writeRuleViolationReport(const norva::protobuf::protocol::GameclientMessageRuleViolationReport& Message);
    virtual void writeThankYou(const norva::protobuf::protocol::GameclientMessageThankYou& Message);
    virtual void writeEditText(const norva::protobuf::protocol::GameclientMessageEditText& Message);
    virtual void writeEditList(const norva::protobuf::protocol::GameclientMessageEditList& Message);
    virtual void writeEditGuildMessage(const norva::protobuf::protocol::GameclientMessageEditGuildMessage& Message);
    virtual void writeRequestStoreOffers(const norva::protobuf::protocol::GameclientMessageRequestStoreOffers& Message);
    virtual void writeBuyStoreOffer(const norva::protobuf::protocol::GameclientMessageBuyStoreOffer& Message);
    virtual void
    writeOpenTransactionHistory(const norva::protobuf::protocol::GameclientMessageOpenTransactionHistory& Message);
    virtual void
    writeGetTransactionDetails(const norva::protobuf::protocol::GameclientMessageGetTransactionDetails& Message);
    virtual void
    writeGetTransactionHistory(const norva::protobuf::protocol::GameclientMessageGetTransactionHistory& Message);
    virtual void writeGreet(const norva::protobuf::protocol::GameclientMessageGreet& Message);
    virtual void writeTransferCurrency(const norva::protobuf::protocol::GameclientMessageTransferCurrency& Message);
    virtual void writeBugReport(const norva::protobuf::protocol::GameclientMessageBugReport& Message);
    virtual void writeStoreEvent(const norva::protobuf::protocol::GameclientMessageStoreEvent& Message);
    virtual void writeApplyImbuement(const norva::protobuf::protocol::GameclientMessageApplyImbuement& Message);
    virtual void writeApplyClearingCharm(const norva::protobuf::protocol::GameclientMessageApplyClearingCharm& Message);
    virtual void writePreyAction(const norva::protobuf::protocol::GameclientMessagePreyAction& Message);
    virtual void
    writeRequestResourceBalance(const norva::protobuf::protocol::GameclientMessageRequestResourceBalance& Message);
    virtual void
    writeGetOfferDescription(const norva::protobuf::protocol::GameclientMessageGetOfferDescription& Message);
    virtual void writeGetObjectInfo(const norva::protobuf::protocol::GameclientMessageGetObjectInfo& Message);
    virtual void writeTeleport(const norva::protobuf::protocol::GameclientMessageTeleport& Message);
    virtual void writeCollectDailyReward(const norva::protobuf::protocol::GameclientMessageCollectDailyReward& Message);
    virtual void writeTrackQuestflags(const norva::protobuf::protocol::GameclientMessageTrackQuestflags& Message);
    virtual void writeQuickLoot(const norva::protobuf::protocol::GameclientMessageQuickLoot& Message);
    virtual void
    writeQuickLootBlackWhitelist(const norva::protobuf::protocol::GameclientMessageQuickLootBlackWhitelist& Message);
    virtual void writeLootContainer(const norva::protobuf::protocol::GameclientMessageLootContainer& Message);
    virtual void
    writeUpdateTracerOptions(const norva::protobuf::protocol::GameclientMessageUpdateTracerOptions& Message);
    virtual void writeStashAction(const norva::protobuf::protocol::GameclientMessageStashAction& Message);
    virtual void
    writeCyclopediaMapAction(const norva::protobuf::protocol::GameclientMessageCyclopediaMapAction& Message);
    virtual void
    writeTournamentTicketAction(const norva::protobuf::protocol::GameclientMessageTournamentTicketAction& Message);
    virtual void writeDepotSearchType(const norva::protobuf::protocol::GameclientMessageDepotSearchType& Message);
    virtual void
    writeOpenParentContainer(const norva::protobuf::protocol::GameclientMessageOpenParentContainer& Message);
    virtual void
    writeDepotSearchRetrieve(const norva::protobuf::protocol::GameclientMessageDepotSearchRetrieve& Message);
    virtual void
    writeCyclopediaHouseAction(const norva::protobuf::protocol::GameclientMessageCyclopediaHouseAction& Message);
    virtual void writePartyHuntAnalyser(const norva::protobuf::protocol::GameclientMessagePartyHuntAnalyser& Message);
    virtual void
    writePreyHuntingTaskAction(const norva::protobuf::protocol::GameclientMessagePreyHuntingTaskAction& Message);
    virtual void writeHighscores(const norva::protobuf::protocol::GameclientMessageHighscores& Message);
    virtual void
    writeTeamFinderAssembleTeam(const norva::protobuf::protocol::GameclientMessageTeamFinderAssembleTeam& Message);
    virtual void writeTeamFinderJoinTeam(const norva::protobuf::protocol::GameclientMessageTeamFinderJoinTeam& Message);
    virtual void writeCharacterTradeConfigurationAction(
        const norva::protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction& Message);
    virtual void writeGetTextForReport(const norva::protobuf::protocol::GameclientMessageGetTextForReport& Message);
    virtual void writeExaltationAction(const norva::protobuf::protocol::GameclientMessageExaltationAction& Message);
    virtual void
    writeOpenExaltationHistory(const norva::protobuf::protocol::GameclientMessageOpenExaltationHistory& Message);

private:
    // The position of an object as the wire's coordinate, stack position or slot byte.
    void writePositionCoordinate(const norva::protobuf::protocol::ObjectPosition& Position);
    void writePositionAndObject(const norva::protobuf::protocol::ObjectPosition& Position,
                                const norva::protobuf::protocol::ObjectIdentifier& Identifier);
    void writeObjectReference(const norva::protobuf::protocol::ObjectIdentifier& Identifier);
    void writeUpgradeableType(const norva::protobuf::protocol::AppearanceTypeUpgradeable& Type);
    void writeProtocolCoordinate(const norva::protobuf::protocol::Coordinate& Coordinate);
    void writeOutfitColor(const norva::protobuf::protocol::OutfitColor& Color);
    void writeText(const std::string& Utf8Text);
    // Throws std::length_error when Count entries do not fit a count field of Maximum.
    void checkCount(int Count, int Maximum, const char* MessageName) const;

    std::shared_ptr<TProtocolWriter> m_pProtocolWriter;
    std::shared_ptr<norva::shared::TIODeviceWriter> m_pDeviceWriter;
    std::shared_ptr<::shared::TRsaHelper> m_pRsaHelper;
    std::shared_ptr<TProtobufObjectPositionHelper> m_pPositionHelper;
    norva::appearances::TSpecialAppearancesForProtocolParsing m_SpecialAppearances;
};

} // namespace norva::protocol
