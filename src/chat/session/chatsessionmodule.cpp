#include "chat/session/chatsessionmodule.h"

#include "chat/chatchannelstorage.h"
#include "chat/clientchatentryfactory.h"
#include "chat/gameactions/chatgameactionhandler.h"
#include "chat/gameactions/chatgameactionprovider.h"
#include "chat/protocol/chatprotocolmessagehandler.h"
#include "chat/text/textstorage.h"
#include "chat/whiteblacklist.h"
#include "config/clientoptions.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/itempricestorage.h"
#include "effects/effectstorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "input/gameactions/genericchatgameactionprovider.h"
#include "protocol/protocolmessagequeue.h"
#include "renderer/nextframeupdater.h"
#include "shared/norvaurltools.h"

namespace norva::chat
{

// An error that the chat handler let out of a slot is not caught at the connection: it reaches the
// packet processing, which logs it with the packet and ends the connection.
constexpr norva::game::EServerMessageFailure ChatMessageFailure =
    norva::game::EServerMessageFailure::ReachesThePacketProcessing;

namespace
{

// The session's URL tools, or tools of the handler's own when the session has none.
std::shared_ptr<norva::shared::TNorvaUrlTools> urlTools(const norva::game::TGameSessionModuleContext& Context)
{
    const auto pUrlTools = Context.find<norva::shared::TNorvaUrlTools>();
    return pUrlTools ? pUrlTools : std::make_shared<norva::shared::TNorvaUrlTools>();
}

using Queue = norva::protocol::TProtocolMessageQueue;

void connectChatMessages(Queue* pQueue, TChatProtocolMessageHandler* pHandler)
{
    using Handler = TChatProtocolMessageHandler;
    using norva::game::connectServerMessage;
    connectServerMessage(pQueue, &Queue::receivedTalkMessage, pHandler, &Handler::handleTalkMessage, "Talk",
                         ChatMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedMessageMessage, pHandler, &Handler::handleMessageMessage, "Message",
                         ChatMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedOpenChannelMessage, pHandler, &Handler::handleOpenChannelMessage,
                         "OpenChannel", ChatMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedOpenOwnChannelMessage, pHandler,
                         &Handler::handleOpenOwnChannelMessage, "OpenOwnChannel", ChatMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedCloseChannelMessage, pHandler, &Handler::handleCloseChannelMessage,
                         "CloseChannel", ChatMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedChannelsMessage, pHandler, &Handler::handleChannelsMessage,
                         "Channels", ChatMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedPrivateChannelMessage, pHandler,
                         &Handler::handlePrivateChannelMessage, "PrivateChannel", ChatMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedChannelEventMessage, pHandler, &Handler::handleChannelEventMessage,
                         "ChannelEvent", ChatMessageFailure);
}

void connectChatSends(Queue* pQueue, TChatGameActionHandler* pHandler)
{
    using Handler = TChatGameActionHandler;
    QObject::connect(pHandler, &Handler::sendGetChanneList, pQueue, &Queue::sendGetChanneList);
    QObject::connect(pHandler, &Handler::sendJoinChannel, pQueue, &Queue::sendJoinChannel);
    QObject::connect(pHandler, &Handler::sendOpenChannel, pQueue, &Queue::sendOpenChannel);
    QObject::connect(pHandler, &Handler::sendPrivateChannel, pQueue, &Queue::sendPrivateChannel);
    QObject::connect(pHandler, &Handler::sendCloseNPCChannel, pQueue, &Queue::sendCloseNPCChannel);
    QObject::connect(pHandler, &Handler::sendLeaveChannel, pQueue, &Queue::sendLeaveChannel);
    QObject::connect(pHandler, &Handler::sendInviteToChannel, pQueue, &Queue::sendInviteToChannel);
    QObject::connect(pHandler, &Handler::sendExcludeFromChannel, pQueue, &Queue::sendExcludeFromChannel);
    QObject::connect(pHandler, &Handler::sendGuildMessage, pQueue, &Queue::sendGuildMessage);
    QObject::connect(pHandler, &Handler::sendTalkMessage, pQueue, &Queue::sendTalkMessage);
    QObject::connect(pHandler, &Handler::sendSubscribeToUpdatesMessage, pQueue, &Queue::sendSubscribeToUpdates);
}

} // namespace

TChatSessionModule::TChatSessionModule()
{
    using norva::game::TGameSessionModuleContext;
    part<TChatChannelStorage>("ChatChannelStorage", ChatChannelStorage,
                              [](TGameSessionModuleContext& Context)
                              {
                                  const uint32_t Backlog = Context.settings().maxChatBacklogLength;
                                  return std::make_shared<TChatChannelStorage>(
                                      Backlog != 0 ? Backlog : TChatChannelStorage::DefaultMaxEntriesPerChannel,
                                      std::make_shared<TClientChatEntryFactory>(Context.clockService()));
                              });
    partFrom<TChatGameActionProvider, TChatChannelStorage, norva::input::TGenericChatGameActionProvider,
             norva::config::TClientOptions>("ChatGameActionProvider", ChatGameActionProvider);
    part<TTextStorage>("TextStorage", TextStorage, [](TGameSessionModuleContext& Context)
                       { return std::make_shared<TTextStorage>(Context.clockService()); });
    part<TChatProtocolMessageHandler>(
        "ChatProtocolMessageHandler", ChatProtocolMessageHandler,
        [](TGameSessionModuleContext& Context)
        {
            return std::make_shared<TChatProtocolMessageHandler>(
                Context.require<norva::effects::TEffectStorage>(), Context.require<TTextStorage>(),
                Context.require<TChatChannelStorage>(), Context.find<norva::cyclopedia::TItemPriceStorage>(),
                Context.clockService(), Context.require<norva::config::TClientOptions>(), urlTools(Context),
                Context.playerCreature(), Context.settings().numericalEffectDisplayDuration);
        })
        .needs<TChatChannelStorage, TTextStorage, norva::config::TClientOptions, norva::effects::TEffectStorage>();
    relays<norva::creatures::TCreatureStorage, TChatProtocolMessageHandler>(
        ChatProtocolMessageHandlerFollowsPlayer, &norva::creatures::TCreatureStorage::playerAdded,
        &TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage);
    everyFrame<norva::renderer::TNextFrameUpdater, TTextStorage>(NextFrameTexts, &TTextStorage::updateTexts);
    part<TChatGameActionHandler>("ChatGameActionHandler", ChatGameActionHandler,
                                 [](TGameSessionModuleContext& Context)
                                 {
                                     return std::make_shared<TChatGameActionHandler>(
                                         Context.require<TChatChannelStorage>(), Context.require<TTextStorage>(),
                                         Context.require<norva::config::TClientOptions>(), Context.clockService());
                                 })
        .needs<TChatChannelStorage, TTextStorage, norva::config::TClientOptions>();
    connects(ChatProtocolMessages, &connectChatMessages);
    connects(ChatGameActionHandlerSends, &connectChatSends);
    handles<TChatGameActionHandler>(ChatGameActionHandlerReceives);
    publishes<TChatGameActionHandler>(ChatGameActionHandlerPublishes);
    // A session that has not made its handlers yet has nothing to hand the list to.
    handsOver<TChatProtocolMessageHandler, TWhiteBlacklist>(ChatProtocolMessageHandlerWhiteBlacklist,
                                                            &TChatProtocolMessageHandler::setWhiteBlacklist);
    handsOver<TChatGameActionHandler, TWhiteBlacklist>(ChatGameActionHandlerWhiteBlacklist,
                                                       &TChatGameActionHandler::setWhiteBlacklist);
}

} // namespace norva::chat
