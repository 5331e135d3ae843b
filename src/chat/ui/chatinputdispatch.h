#pragma once

#include "chat/ui/chatinputparser.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace norva::chat
{
class TChatChannelIdentifierBase;
}

namespace norva::input
{
class IGameAction;
}

namespace norva::shared
{
class TNorvaUrlTools;
}

namespace norva::chat
{

// What the chat window knows when the player sends a typed line.
struct TChatInputContext
{
    // The identifier of the current tab; never null when a line is dispatched.
    std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pCurrentTab;
    // The main view writes to local chat (Part of the view's state), or the line is meant for it.
    bool writesToLocalChat = false;
    bool toLocalChat = false;
    // The id of the player's own private channel, when the player owns one.
    std::optional<std::uint16_t> ownPrivateChannelId;
    QString ownName;
    std::uint16_t ownLevel = 0;
    // -1 whisper, 0 say, 1 yell.
    int speechVolume = 0;
};

struct TChatInputDispatch
{
    std::vector<std::shared_ptr<norva::input::IGameAction>> gameActions;
    // The text to leave in the input field.
    QString rest;
};

// Turns one typed line into the game actions it asks for: by its prefix, then by the kind of the
// current tab for plain lines (local talk, a non-player character, a numbered channel, a private
// conversation). The URL tools, when given, neutralise look-alike letters in dotted words (addresses)
// before the line is sent.
TChatInputDispatch dispatchChatInput(const QString& Input, const TChatInputContext& Context,
                                     const norva::shared::TNorvaUrlTools* pUrlTools);

} // namespace norva::chat
