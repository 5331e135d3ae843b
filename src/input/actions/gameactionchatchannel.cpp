#include "input/actions/gameactionchatchannel.h"

namespace norva::input
{

TGameActionChatChannel::TGameActionChatChannel(int32_t Type,
                                               const std::shared_ptr<chat::TChatChannelIdentifierBase>& Identifier)
    : m_Type(Type)
    , m_Identifier(Identifier)
{
}

int32_t TGameActionChatChannel::getType() const
{
    return m_Type;
}

const std::shared_ptr<chat::TChatChannelIdentifierBase>& TGameActionChatChannel::getIdentifier() const
{
    return m_Identifier;
}

} // namespace norva::input
