#include "input/actions/gameactionchatchannelmoderation.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionChatChannelModeration::TGameActionChatChannelModeration(uint16_t ChannelID, const QString& Name)
    : m_ChannelID(ChannelID)
    , m_Name(Name)
{
}

TGameActionChatChannelModeration::~TGameActionChatChannelModeration() = default;

uint16_t TGameActionChatChannelModeration::getChannelID() const
{
    return m_ChannelID;
}

const QString& TGameActionChatChannelModeration::getName() const
{
    return m_Name;
}

TGameActionInvitePlayerToChatChannel::TGameActionInvitePlayerToChatChannel(uint16_t ChannelID, const QString& Name)
    : TGameActionChatChannelModeration(ChannelID, Name)
{
}

int32_t TGameActionInvitePlayerToChatChannel::getType() const
{
    return GameActionType::InvitePlayerToChatChannel;
}

TGameActionInvitePlayerToPrivateChatChannel::TGameActionInvitePlayerToPrivateChatChannel(uint16_t ChannelID,
                                                                                         const QString& Name)
    : TGameActionInvitePlayerToChatChannel(ChannelID, Name)
{
}

int32_t TGameActionInvitePlayerToPrivateChatChannel::getType() const
{
    return GameActionType::InvitePlayerToPrivateChatChannel;
}

TGameActionExcludePlayerFromChatChannel::TGameActionExcludePlayerFromChatChannel(uint16_t ChannelID,
                                                                                 const QString& Name)
    : TGameActionChatChannelModeration(ChannelID, Name)
{
}

int32_t TGameActionExcludePlayerFromChatChannel::getType() const
{
    return GameActionType::ExcludePlayerFromChatChannel;
}

} // namespace norva::input
