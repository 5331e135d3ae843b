#include "friends/friendssessionmodule.h"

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

// A friend group outside its range leaves the handler and reaches the packet processing, as every
// enumeration error of the protocol does.
void connectFriendsMessages(FriendsQueue* pQueue, FriendsHandler* pHandler)
{
    norva::game::connectServerMessage(pQueue, &FriendsQueue::receivedFriendSystemDataMessage, pHandler,
                                      &FriendsHandler::handleFriendSystemDataMessage, "FriendSystemData",
                                      norva::game::EServerMessageFailure::ReachesThePacketProcessing);
}

void connectFriendsSends(FriendsQueue* pQueue, FriendsHandler* pHandler)
{
    QObject::connect(pHandler, &FriendsHandler::sendFriendSystemAction, pQueue, &FriendsQueue::sendFriendSystemAction);
}

} // namespace

TFriendsSessionModule::TFriendsSessionModule()
{
    part<TFriendsStorage>("FriendsStorage", Storages,
                          [](norva::game::TGameSessionModuleContext&)
                          {
                              return std::make_shared<TFriendsStorage>(std::make_shared<TFriendsFriendListStorage>(),
                                                                       std::make_shared<TFriendsAccountSearchStorage>(),
                                                                       std::make_shared<TFriendsInviteStorage>());
                          });
    partFrom<FriendsHandler, TFriendsStorage>("FriendsProtocolMessageHandler", ProtocolMessageHandler);
    connects(ProtocolMessages, &connectFriendsMessages);
    connects(ProtocolMessageHandlerSends, &connectFriendsSends);
}

} // namespace norva::friends
