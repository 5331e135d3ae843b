#include "chat/systemchatmessageaction.h"

#include "chat/chatmessagemodecolor.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactiontype.h"

namespace norva::chat
{

std::shared_ptr<norva::input::TGameActionAddTextMessage> makeSystemChatMessageAction(const QString& Text)
{
    return std::make_shared<norva::input::TGameActionAddTextMessage>(
        norva::input::GameActionType::AddTextMessageToConsole, Text,
        getColorForChatMessageMode(EChatmessageMode::Status));
}

} // namespace norva::chat
