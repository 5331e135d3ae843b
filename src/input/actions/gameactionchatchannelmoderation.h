#pragma once

#include "input/actions/igameaction.h"

#include <QString>

#include <cstdint>

namespace norva::input
{

// A player whom the owner of a private channel lets in or sends away, with that channel's id.
class TGameActionChatChannelModeration : public IGameAction
{
public:
    ~TGameActionChatChannelModeration() override;

    uint16_t getChannelID() const;
    const QString& getName() const;

protected:
    TGameActionChatChannelModeration(uint16_t ChannelID, const QString& Name);

private:
    uint16_t m_ChannelID;
    QString m_Name;
};

// Type 58: invite a player into a channel of one's own.
class TGameActionInvitePlayerToChatChannel : public TGameActionChatChannelModeration
{
public:
    TGameActionInvitePlayerToChatChannel(uint16_t ChannelID, const QString& Name);

    int32_t getType() const override;
};

// Type 59: invite a player into the own private channel.
class TGameActionInvitePlayerToPrivateChatChannel : public TGameActionInvitePlayerToChatChannel
{
public:
    TGameActionInvitePlayerToPrivateChatChannel(uint16_t ChannelID, const QString& Name);

    int32_t getType() const override;
};

// Type 60: send a player out of a channel of one's own.
class TGameActionExcludePlayerFromChatChannel : public TGameActionChatChannelModeration
{
public:
    TGameActionExcludePlayerFromChatChannel(uint16_t ChannelID, const QString& Name);

    int32_t getType() const override;
};

} // namespace norva::input
