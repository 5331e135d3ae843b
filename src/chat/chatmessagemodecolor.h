#pragma once

#include "chat/chatmessagemode.h"

#include <QColor>

namespace norva::chat
{

// The colour in which a message of the mode is written into a chat channel. Modes that never
// reach a channel throw std::runtime_error "No chat channel color selected for EChatmessageMode %1!".
QColor getColorForChatMessageMode(EChatmessageMode Mode);

// The colour in which a message of the mode is shown over the game map. Modes that are never
// shown there throw std::runtime_error "No text overlay color selected for EChatmessageMode %1!".
QColor getTextOverlayColorForChatMessageMode(EChatmessageMode Mode);

// The red and the white of the chat colours, for the lines the client writes on its own.
QColor getChatRedColor();
QColor getChatWhiteColor();

} // namespace norva::chat
