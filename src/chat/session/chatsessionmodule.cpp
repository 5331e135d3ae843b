#include "chat/session/chatsessionmodule.h"

#include "chat/chatchannelstorage.h"
#include "chat/clientchatentryfactory.h"
#include "chat/gameactions/chatgameactionhandler.h"
#include "chat/gameactions/chatgameactionprovider.h"
#include "chat/protocol/chatprotocolmessagehandler.h"
#include "chat/text/textstorage.h"
#include "client/module/phaseservices.h"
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

} // namespace

void TChatSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TChatChannelStorage>("ChatChannelStorage");
    Parts.declare<TChatGameActionProvider>("ChatGameActionProvider");
    Parts.declare<TTextStorage>("TextStorage");
    Parts.declare<TChatProtocolMessageHandler>("ChatProtocolMessageHandler");
    Parts.declare<TChatGameActionHandler>("ChatGameActionHandler");
}

void TChatSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case ChatChannelStorage:
        Parts.provides<TChatChannelStorage>();
        return;
    case ChatGameActionProvider:
        Parts.provides<TChatGameActionProvider>()
            .needs<TChatChannelStorage, norva::config::TClientOptions, norva::input::TGenericChatGameActionProvider>();
        return;
    case TextStorage:
        Parts.provides<TTextStorage>();
        return;
    case ChatProtocolMessageHandler:
        Parts.provides<TChatProtocolMessageHandler>()
            .needs<TChatChannelStorage, TTextStorage, norva::config::TClientOptions, norva::effects::TEffectStorage>();
        return;
    case ChatProtocolMessageHandlerFollowsPlayer:
        Parts.needs<TChatProtocolMessageHandler, norva::creatures::TCreatureStorage>();
        return;
    case NextFrameTexts:
        Parts.needs<TTextStorage, norva::renderer::TNextFrameUpdater>();
        return;
    case ChatGameActionHandler:
        Parts.provides<TChatGameActionHandler>()
            .needs<TChatChannelStorage, TTextStorage, norva::config::TClientOptions>();
        return;
    case ChatProtocolMessages:
        Parts.needs<TChatProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case ChatGameActionHandlerSends:
        Parts.needs<TChatGameActionHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case ChatGameActionHandlerReceives:
    case ChatGameActionHandlerPublishes:
        Parts.needs<TChatGameActionHandler>();
        return;
    default:
        return;
    }
}

void TChatSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    using Queue = norva::protocol::TProtocolMessageQueue;
    switch (static_cast<EPhase>(Phase))
    {
    case ChatChannelStorage:
    {
        const uint32_t Backlog = Context.settings().maxChatBacklogLength;
        Context.publish(std::make_shared<TChatChannelStorage>(
            Backlog != 0 ? Backlog : TChatChannelStorage::DefaultMaxEntriesPerChannel,
            std::make_shared<TClientChatEntryFactory>(Context.clockService())));
        return;
    }
    case ChatGameActionProvider:
        Context.publish(std::make_shared<TChatGameActionProvider>(
            Context.require<TChatChannelStorage>(), Context.require<norva::input::TGenericChatGameActionProvider>(),
            Context.require<norva::config::TClientOptions>()));
        return;
    case TextStorage:
        Context.publish(std::make_shared<TTextStorage>(Context.clockService()));
        return;
    case ChatProtocolMessageHandler:
        Context.publish(std::make_shared<TChatProtocolMessageHandler>(
            Context.require<norva::effects::TEffectStorage>(), Context.require<TTextStorage>(),
            Context.require<TChatChannelStorage>(), Context.find<norva::cyclopedia::TItemPriceStorage>(),
            Context.clockService(), Context.require<norva::config::TClientOptions>(), urlTools(Context),
            Context.playerCreature(), Context.settings().numericalEffectDisplayDuration));
        return;
    case ChatProtocolMessageHandlerFollowsPlayer:
        QObject::connect(Context.require<norva::creatures::TCreatureStorage>().get(),
                         &norva::creatures::TCreatureStorage::playerAdded,
                         Context.require<TChatProtocolMessageHandler>().get(),
                         &TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage);
        return;
    case NextFrameTexts:
        Context.require<norva::renderer::TNextFrameUpdater>()->addStep(
            [pTextStorage = Context.require<TTextStorage>()](const ::shared::TMilliseconds& NextFrameTimestamp)
            { pTextStorage->updateTexts(NextFrameTimestamp); });
        return;
    case ChatGameActionHandler:
        Context.publish(std::make_shared<TChatGameActionHandler>(
            Context.require<TChatChannelStorage>(), Context.require<TTextStorage>(),
            Context.require<norva::config::TClientOptions>(), Context.clockService()));
        return;
    case ChatProtocolMessages:
    {
        using Handler = TChatProtocolMessageHandler;
        Queue* pQueue = Context.require<Queue>().get();
        Handler* pHandler = Context.require<Handler>().get();
        using norva::game::connectServerMessage;
        connectServerMessage(pQueue, &Queue::receivedTalkMessage, pHandler, &Handler::handleTalkMessage, "Talk",
                             ChatMessageFailure);
        connectServerMessage(pQueue, &Queue::receivedMessageMessage, pHandler, &Handler::handleMessageMessage,
                             "Message", ChatMessageFailure);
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
        return;
    }
    case ChatGameActionHandlerSends:
    {
        using Handler = TChatGameActionHandler;
        Handler* pHandler = Context.require<Handler>().get();
        Queue* pQueue = Context.require<Queue>().get();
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
        return;
    }
    case ChatGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TChatGameActionHandler>().get());
        return;
    case ChatGameActionHandlerPublishes:
        Context.addGameActionPublisher(Context.require<TChatGameActionHandler>().get());
        return;
    }
}

} // namespace norva::chat
