#include "teamfinder/teamfindersessionmodule.h"

#include "chat/whiteblacklist.h"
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

void connectTeamFinderMessages(TeamFinderQueue* pQueue, TeamFinderHandler* pHandler)
{
    norva::game::connectServerMessage(pQueue, &TeamFinderQueue::receivedTeamFinderTeamLeaderMessage, pHandler,
                                      &TeamFinderHandler::handleTeamFinderTeamLeaderMessage, "TeamFinderTeamLeader");
    norva::game::connectServerMessage(pQueue, &TeamFinderQueue::receivedTeamFinderTeamMemberMessage, pHandler,
                                      &TeamFinderHandler::handleTeamFinderTeamMemberMessage, "TeamFinderTeamMember");
}

void connectTeamFinderSends(TeamFinderQueue* pQueue, TeamFinderHandler* pHandler)
{
    QObject::connect(pHandler, &TeamFinderHandler::sendTeamFinderAssembleTeam, pQueue,
                     &TeamFinderQueue::sendTeamFinderAssembleTeam);
    QObject::connect(pHandler, &TeamFinderHandler::sendTeamFinderJoinTeam, pQueue,
                     &TeamFinderQueue::sendTeamFinderJoinTeam);
}

} // namespace

TTeamFinderSessionModule::TTeamFinderSessionModule()
{
    partFrom<TTeamFinderStorage>("TeamFinderStorage", Storage);
    partFrom<TeamFinderHandler, TTeamFinderStorage>("TeamFinderProtocolMessageHandler", ProtocolMessageHandler);
    connects(ProtocolMessages, &connectTeamFinderMessages);
    connects(ProtocolMessageHandlerSends, &connectTeamFinderSends);
    step(WhiteBlacklist,
         [](norva::game::TGameSessionModuleContext& Context)
         {
             // A session that has not made its handler yet has nothing to hand the list to.
             if (const auto pHandler = Context.find<TeamFinderHandler>())
             {
                 pHandler->setWhiteBlacklist(Context.handedOver<norva::chat::TWhiteBlacklist>());
             }
         });
}

} // namespace norva::teamfinder
