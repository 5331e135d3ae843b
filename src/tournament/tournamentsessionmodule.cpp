#include "tournament/tournamentsessionmodule.h"

#include "client/module/phaseservices.h"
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

void connectTournamentSends(TournamentHandler* pHandler, TournamentQueue* pQueue)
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

void TTournamentSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TTournamentInformationStorage>("TournamentInformationStorage");
    Parts.declare<TTournamentLeaderboardStorage>("TournamentLeaderboardStorage");
    Parts.declare<TTournamentLeaderboardWidgetStorage>("TournamentLeaderboardWidgetStorage");
    Parts.declare<TournamentHandler>("TournamentProtocolMessageHandler");
}

void TTournamentSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storages:
        Parts.provides<TTournamentInformationStorage, TTournamentLeaderboardStorage,
                       TTournamentLeaderboardWidgetStorage>();
        return;
    case ProtocolMessageHandler:
        Parts.provides<TournamentHandler>()
            .needs<TTournamentInformationStorage, TTournamentLeaderboardStorage, TTournamentLeaderboardWidgetStorage>();
        return;
    case ProtocolMessages:
    case ProtocolMessageHandlerSends:
        Parts.needs<TournamentHandler, TournamentQueue>();
        return;
    case Publishes:
        Parts.needs<TournamentHandler>();
        return;
    default:
        return;
    }
}

void TTournamentSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storages:
        Context.publish(std::make_shared<TTournamentInformationStorage>(std::make_shared<::shared::TClockService>()));
        Context.publish(std::make_shared<TTournamentLeaderboardStorage>());
        Context.publish(std::make_shared<TTournamentLeaderboardWidgetStorage>());
        return;
    case ProtocolMessageHandler:
        Context.publish(std::make_shared<TournamentHandler>(Context.require<TTournamentInformationStorage>(),
                                                            Context.require<TTournamentLeaderboardStorage>(),
                                                            Context.require<TTournamentLeaderboardWidgetStorage>()));
        return;
    case ProtocolMessages:
        connectTournamentMessages(Context.require<TournamentQueue>().get(), Context.require<TournamentHandler>().get());
        return;
    case ProtocolMessageHandlerSends:
        connectTournamentSends(Context.require<TournamentHandler>().get(), Context.require<TournamentQueue>().get());
        return;
    case Publishes:
        Context.addGameActionPublisher(Context.require<TournamentHandler>().get());
        return;
    }
}

} // namespace norva::tournament
