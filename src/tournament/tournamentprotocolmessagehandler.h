#pragma once

#include "tournament/tournamentinformationdata.h"
#include "tournament/tournamentleaderboardtypes.h"

#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_tournament.pb.h"

#include <QObject>
#include <QString>

#include <memory>

namespace norva::input
{
class IGameAction;
}

namespace norva::tournament
{

class TTournamentInformationStorage;
class TTournamentLeaderboardStorage;
class TTournamentLeaderboardWidgetStorage;

// What a ticket request asks the server to do.
enum ETournamentTicketAction
{
    TicketActionBuyRegular = 0,
    TicketActionRedeemVoucherRegular = 1,
    TicketActionRedeemVoucherRestrictedStore = 2,
    TicketActionConfigure = 3,
};

// The leaderboard rows of one page.
constexpr uint32_t TournamentLeaderboardEntriesPerPage = 20;

// The rewards of a reward document ({"reward_set": [...]}) in document order; none when the text
// is empty, not JSON or has no "reward_set".
std::vector<TTournamentReward> parseLeaderboardRewardSets(const QString& RewardText);

// Turns the server's tournament messages into the three tournament storages of a game session and
// builds the tournament requests. An enumeration value outside its table throws
// std::runtime_error "unhandled enum value" before anything of that part is stored. GUI thread only.
class TTournamentProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TTournamentProtocolMessageHandler(std::shared_ptr<TTournamentInformationStorage> pInformationStorage,
                                      std::shared_ptr<TTournamentLeaderboardStorage> pLeaderboardStorage,
                                      std::shared_ptr<TTournamentLeaderboardWidgetStorage> pWidgetStorage);
    ~TTournamentProtocolMessageHandler() override;

    void requestTournamentInformation();
    void requestDefaultLeaderboardPage();
    void requestLeaderboardPage(const QString& World, int Page);
    void requestLeaderboardNameSearch(const QString& CharacterName, const QString& World);
    void requestOwnCharacterLeaderboardPage();
    void subscribeToOwnRankWidgetUpdates(bool Subscribe);
    void subscribeToTop10WidgetUpdates(bool Subscribe);
    // An action outside 0 to 3 throws std::runtime_error and sends nothing.
    void sendTicketAction(int Action, const QString& Region, uint8_t Vocation, const QString& StartingLocation);
    void claimTournamentReward(uint8_t ItemId);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void sendTournamentLeaderboard(const norva::protobuf::protocol::GameclientMessageTournamentLeaderboard& Message);
    void sendSubscribeToUpdates(const norva::protobuf::protocol::GameclientMessageSubscribeToUpdates& Message);
    void sendTournamentInformation(const norva::protobuf::protocol::GameclientMessageTournamentInformation& Message);
    void sendTournamentTicketAction(const norva::protobuf::protocol::GameclientMessageTournamentTicketAction& Message);
    void sendClaimTournamentReward(const norva::protobuf::protocol::GameclientMessageClaimTournamentReward& Message);
    // A server text for the tournament dialog's message box.
    void requestShowTournamentMessage(QString Text);

public slots:
    void handleTournamentLeaderboardMessage(
        const norva::protobuf::protocol::GameserverMessageTournamentLeaderboard& Message);
    void handleTournamentInformationMessage(
        const norva::protobuf::protocol::GameserverMessageTournamentInformation& Message);
    void handleMessageMessage(const norva::protobuf::protocol::GameserverMessageMessage& Message);
    virtual void
    handleResourceBalanceMessage(const norva::protobuf::protocol::GameserverMessageResourceBalance& Message);

private:
    std::shared_ptr<TTournamentInformationStorage> m_pInformationStorage;
    std::shared_ptr<TTournamentLeaderboardStorage> m_pLeaderboardStorage;
    std::shared_ptr<TTournamentLeaderboardWidgetStorage> m_pWidgetStorage;
};

} // namespace norva::tournament
