#include "tournament/tournamentsessionmodule.h"

#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clockservice.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

namespace norva::tournament
{

namespace
{

using TournamentQueue = norva::protocol::TProtocolMessageQueue;
using TournamentHandler = TTournamentProtocolMessageHandler;

// An invalid enumeration value of a tournament message leaves the handler and reaches the packet
// processing, as every enumeration error of the protocol does.
constexpr norva::game::EServerMessageFailure TournamentMessageFailure =
    norva::game::EServerMessageFailure::ReachesThePacketProcessing;

void connectTournamentMessages(TournamentQueue* pQueue, TournamentHandler* pHandler)
{
    using norva::game::connectServerMessage;
    connectServerMessage(pQueue, &TournamentQueue::receivedTournamentLeaderboardMessage, pHandler,
                         &TournamentHandler::handleTournamentLeaderboardMessage, "TournamentLeaderboard",
                         TournamentMessageFailure);
    connectServerMessage(pQueue, &TournamentQueue::receivedTournamentInformationMessage, pHandler,
                         &TournamentHandler::handleTournamentInformationMessage, "TournamentInformation",
                         TournamentMessageFailure);
    connectServerMessage(pQueue, &TournamentQueue::receivedMessageMessage, pHandler,
                         &TournamentHandler::handleMessageMessage, "Message", TournamentMessageFailure);
    connectServerMessage(pQueue, &TournamentQueue::receivedResourceBalanceMessage, pHandler,
                         &TournamentHandler::handleResourceBalanceMessage, "ResourceBalance", TournamentMessageFailure);
}

void connectTournamentSends(TournamentQueue* pQueue, TournamentHandler* pHandler)
{
    QObject::connect(pHandler, &TournamentHandler::sendTournamentLeaderboard, pQueue,
                     &TournamentQueue::sendTournamentLeaderboard);
    QObject::connect(pHandler, &TournamentHandler::sendSubscribeToUpdates, pQueue,
                     &TournamentQueue::sendSubscribeToUpdates);
    QObject::connect(pHandler, &TournamentHandler::sendTournamentInformation, pQueue,
                     &TournamentQueue::sendTournamentInformation);
    QObject::connect(pHandler, &TournamentHandler::sendTournamentTicketAction, pQueue,
                     &TournamentQueue::sendTournamentTicketAction);
    QObject::connect(pHandler, &TournamentHandler::sendClaimTournamentReward, pQueue,
                     &TournamentQueue::sendClaimTournamentReward);
}

} // namespace

TTournamentSessionModule::TTournamentSessionModule()
{
    part<TTournamentInformationStorage>(
        "TournamentInformationStorage", Storages,
        [](norva::game::TGameSessionModuleContext&)
        { return std::make_shared<TTournamentInformationStorage>(std::make_shared<::shared::TClockService>()); });
    partFrom<TTournamentLeaderboardStorage>("TournamentLeaderboardStorage", Storages);
    partFrom<TTournamentLeaderboardWidgetStorage>("TournamentLeaderboardWidgetStorage", Storages);
    partFrom<TournamentHandler, TTournamentInformationStorage, TTournamentLeaderboardStorage,
             TTournamentLeaderboardWidgetStorage>("TournamentProtocolMessageHandler", ProtocolMessageHandler);
    connects(ProtocolMessages, &connectTournamentMessages);
    connects(ProtocolMessageHandlerSends, &connectTournamentSends);
    publishes<TournamentHandler>(Publishes);
}

} // namespace norva::tournament
