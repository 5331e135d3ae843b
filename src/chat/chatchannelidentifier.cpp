#include "chat/chatchannelidentifier.h"

namespace norva::chat
{

TChatChannelIdentifierBase::TChatChannelIdentifierBase(QString Name)
    : m_Name(std::move(Name))
{
}

TChatChannelIdentifierBase::~TChatChannelIdentifierBase() = default;

QString TChatChannelIdentifierBase::getDisplayName() const
{
    return m_Name;
}

bool TChatChannelIdentifierBase::operator==(const TChatChannelIdentifierBase& Other) const
{
    if (getType() != Other.getType())
    {
        return false;
    }
    switch (getType())
    {
    case EChatChannelIdentifierType::ChannelId:
        return static_cast<const TChannelIDChatChannelIdentifier&>(*this).getChannelId() ==
                   static_cast<const TChannelIDChatChannelIdentifier&>(Other).getChannelId() &&
               getDisplayName() == Other.getDisplayName();
    case EChatChannelIdentifierType::MessageTo:
    case EChatChannelIdentifierType::OwnPrivateChannelToOpen:
        return getDisplayName() == Other.getDisplayName();
    default:
        return true;
    }
}

QString TLocalChatChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_local_chat");
}

EChatChannelIdentifierType TLocalChatChannelIdentifier::getType() const
{
    return EChatChannelIdentifierType::LocalChat;
}

QString TServerLogChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_server_log");
}

EChatChannelIdentifierType TServerLogChannelIdentifier::getType() const
{
    return EChatChannelIdentifierType::ServerLog;
}

QString TNpcChatChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_npcs");
}

EChatChannelIdentifierType TNpcChatChannelIdentifier::getType() const
{
    return EChatChannelIdentifierType::Npc;
}

TChannelIDChatChannelIdentifier::TChannelIDChatChannelIdentifier(std::uint16_t ChannelId, QString Name)
    : TChatChannelIdentifierBase(std::move(Name))
    , m_ChannelId(ChannelId)
{
}

EChatChannelIdentifierType TChannelIDChatChannelIdentifier::getType() const
{
    return EChatChannelIdentifierType::ChannelId;
}

std::uint16_t TChannelIDChatChannelIdentifier::getChannelId() const
{
    return m_ChannelId;
}

THelpChannelIdentifier::THelpChannelIdentifier()
    : TChannelIDChatChannelIdentifier(HelpChannelId, QString())
{
}

QString THelpChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_help");
}

TMessageToChatChannelIdentifier::TMessageToChatChannelIdentifier(QString Name)
    : TChatChannelIdentifierBase(std::move(Name))
{
}

EChatChannelIdentifierType TMessageToChatChannelIdentifier::getType() const
{
    return EChatChannelIdentifierType::MessageTo;
}

TOwnPrivateChannelToOpenIdentifier::TOwnPrivateChannelToOpenIdentifier(QString Name)
    : TChatChannelIdentifierBase(std::move(Name))
{
}

EChatChannelIdentifierType TOwnPrivateChannelToOpenIdentifier::getType() const
{
    return EChatChannelIdentifierType::OwnPrivateChannelToOpen;
}

QString TLootChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_loot");
}

EChatChannelIdentifierType TLootChannelIdentifier::getType() const
{
    return EChatChannelIdentifierType::Loot;
}

QString TCharacterTrackingChannelIdentifier::getDisplayName() const
{
    return qtTrId("chat_channel_name_character_tracking");
}

EChatChannelIdentifierType TCharacterTrackingChannelIdentifier::getType() const
{
    return EChatChannelIdentifierType::CharacterTracking;
}

} // namespace norva::chat
