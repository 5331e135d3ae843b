#include "teamfinder/teamfindersessionmodule.h"

#include "chat/whiteblacklist.h"
#include "client/module/phaseservices.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protocol/protocolmessagequeue.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfinderstorage.h"

namespace norva::teamfinder
{

namespace
{

using TeamFinderQueue = norva::protocol::TProtocolMessageQueue;
using TeamFinderHandler = TTeamFinderProtocolMessageHandler;

} // namespace

void TTeamFinderSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TTeamFinderStorage>("TeamFinderStorage");
    Parts.declare<TTeamFinderProtocolMessageHandler>("TeamFinderProtocolMessageHandler");
}

void TTeamFinderSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storage:
        Parts.provides<TTeamFinderStorage>();
        return;
    case ProtocolMessageHandler:
        Parts.provides<TeamFinderHandler>().needs<TTeamFinderStorage>();
        return;
    case ProtocolMessages:
    case ProtocolMessageHandlerSends:
        Parts.needs<TeamFinderHandler, TeamFinderQueue>();
        return;
    default:
        return;
    }
}

void TTeamFinderSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storage:
        Context.publish(std::make_shared<TTeamFinderStorage>());
        return;
    case ProtocolMessageHandler:
        Context.publish(std::make_shared<TeamFinderHandler>(Context.require<TTeamFinderStorage>()));
        return;
    case ProtocolMessages:
    {
        auto* pQueue = Context.require<TeamFinderQueue>().get();
        auto* pHandler = Context.require<TeamFinderHandler>().get();
        norva::game::connectServerMessage(pQueue, &TeamFinderQueue::receivedTeamFinderTeamLeaderMessage, pHandler,
                                          &TeamFinderHandler::handleTeamFinderTeamLeaderMessage,
                                          "TeamFinderTeamLeader");
        norva::game::connectServerMessage(pQueue, &TeamFinderQueue::receivedTeamFinderTeamMemberMessage, pHandler,
                                          &TeamFinderHandler::handleTeamFinderTeamMemberMessage,
                                          "TeamFinderTeamMember");
        return;
    }
    case ProtocolMessageHandlerSends:
    {
        auto* pQueue = Context.require<TeamFinderQueue>().get();
        auto* pHandler = Context.require<TeamFinderHandler>().get();
        QObject::connect(pHandler, &TeamFinderHandler::sendTeamFinderAssembleTeam, pQueue,
                         &TeamFinderQueue::sendTeamFinderAssembleTeam);
        QObject::connect(pHandler, &TeamFinderHandler::sendTeamFinderJoinTeam, pQueue,
                         &TeamFinderQueue::sendTeamFinderJoinTeam);
        return;
    }
    case WhiteBlacklist:
        // A session that has not made its handler yet has nothing to hand the list to.
        if (const auto pHandler = Context.find<TeamFinderHandler>())
        {
            pHandler->setWhiteBlacklist(Context.handedOver<norva::chat::TWhiteBlacklist>());
        }
        return;
    }
}

} // namespace norva::teamfinder
