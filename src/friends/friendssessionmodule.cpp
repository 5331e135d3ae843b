#include "friends/friendssessionmodule.h"

#include "client/module/phaseservices.h"
#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsfriendliststorage.h"
#include "friends/friendsinvitestorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protocol/protocolmessagequeue.h"

namespace norva::friends
{

namespace
{

using FriendsQueue = norva::protocol::TProtocolMessageQueue;
using FriendsHandler = TFriendsProtocolMessageHandler;

} // namespace

void TFriendsSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TFriendsStorage>("FriendsStorage");
    Parts.declare<FriendsHandler>("FriendsProtocolMessageHandler");
}

void TFriendsSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storages:
        Parts.provides<TFriendsStorage>();
        return;
    case ProtocolMessageHandler:
        Parts.provides<FriendsHandler>().needs<TFriendsStorage>();
        return;
    case ProtocolMessages:
    case ProtocolMessageHandlerSends:
        Parts.needs<FriendsHandler, FriendsQueue>();
        return;
    default:
        return;
    }
}

void TFriendsSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storages:
        Context.publish(std::make_shared<TFriendsStorage>(std::make_shared<TFriendsFriendListStorage>(),
                                                          std::make_shared<TFriendsAccountSearchStorage>(),
                                                          std::make_shared<TFriendsInviteStorage>()));
        return;
    case ProtocolMessageHandler:
        Context.publish(std::make_shared<FriendsHandler>(Context.require<TFriendsStorage>()));
        return;
    case ProtocolMessages:
        // A friend group outside its range leaves the handler and reaches the packet processing,
        // as every enumeration error of the protocol does.
        norva::game::connectServerMessage(
            Context.require<FriendsQueue>().get(), &FriendsQueue::receivedFriendSystemDataMessage,
            Context.require<FriendsHandler>().get(), &FriendsHandler::handleFriendSystemDataMessage, "FriendSystemData",
            norva::game::EServerMessageFailure::ReachesThePacketProcessing);
        return;
    case ProtocolMessageHandlerSends:
        QObject::connect(Context.require<FriendsHandler>().get(), &FriendsHandler::sendFriendSystemAction,
                         Context.require<FriendsQueue>().get(), &FriendsQueue::sendFriendSystemAction);
        return;
    }
}

} // namespace norva::friends
