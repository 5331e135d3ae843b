#pragma once

#include "input/actions/igameaction.h"

#include <memory>

namespace norva::chat
{
class TChatChannelIdentifierBase;
}

namespace norva::input
{

// Types 43 to 45 and 47 to 52: something done to one chat channel: open it (43), open a private
// conversation (44), close it (45), clear it (47), subscribe it to the server log or not (48, 49),
// show it as the secondary chat, select it there or hide the secondary chat (50 to 52).
class TGameActionChatChannel : public IGameAction
{
public:
    TGameActionChatChannel(int32_t Type, const std::shared_ptr<chat::TChatChannelIdentifierBase>& Identifier);

    int32_t getType() const override;
    const std::shared_ptr<chat::TChatChannelIdentifierBase>& getIdentifier() const;

private:
    int32_t m_Type;
    std::shared_ptr<chat::TChatChannelIdentifierBase> m_Identifier;
};

} // namespace norva::input
