#pragma once

#include <QString>

#include <memory>

namespace norva::input
{
class TGameActionAddTextMessage;
}

namespace norva::chat
{

// A system message for the chat console (game action 155) in the colour of status messages.
std::shared_ptr<norva::input::TGameActionAddTextMessage> makeSystemChatMessageAction(const QString& Text);

} // namespace norva::chat
