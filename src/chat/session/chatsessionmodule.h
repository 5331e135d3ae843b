#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::chat
{

// The chat's part of a game session: the channel storage and the texts over the map, the handler
// of the server's chat messages, the handler of the player's chat requests and the provider of the
// actions of chat tabs and lines; both handlers take the client's white and black list once the
// client hands it to the session.
class TChatSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The channel storage with the local chat and the server log open, holding at most the
        // description's backlog length per channel (1000 without one), with the client's own lines
        // stamped by the session's clock.
        ChatChannelStorage,
        // The actions of tabs and lines on the channel storage, the provider of the actions on
        // character names and the client options, with bug reports off.
        ChatGameActionProvider,
        // The texts over the map on the session's clock, with ten speech bubbles and nine waiting
        // messages per queue.
        TextStorage,
        // The chat protocol handler on the effect, text, channel and item-price storages, the
        // session's clock, the client options and the player creature as it stands.
        ChatProtocolMessageHandler,
        // The creature storage's playerAdded to the chat protocol handler.
        ChatProtocolMessageHandlerFollowsPlayer,
        // The text storage's frame step on the next-frame updater.
        NextFrameTexts,
        // The handler of the chat requests on the channel and text storages, the client options
        // and the session's clock.
        ChatGameActionHandler,
        // Talk, Message, the channel messages and ChannelEvent to the chat protocol handler.
        ChatProtocolMessages,
        // The chat request handler's client messages to the message queue.
        ChatGameActionHandlerSends,
        // The chat request handler among the router's handlers.
        ChatGameActionHandlerReceives,
        // The chat request handler among the router's publishers.
        ChatGameActionHandlerPublishes,
        // The client's white and black list to the chat protocol handler, which holds back what
        // ignored speakers say.
        ChatProtocolMessageHandlerWhiteBlacklist,
        // The same list to the chat request handler, whose ignore and unignore requests edit it.
        ChatGameActionHandlerWhiteBlacklist,
    };
    // The table rows name this module through its phases.
    friend TChatSessionModule* moduleOfPhase(EPhase);

    TChatSessionModule();
};

} // namespace norva::chat
