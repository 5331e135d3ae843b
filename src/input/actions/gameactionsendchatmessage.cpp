#include "input/actions/gameactionsendchatmessage.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSendChatMessage::TGameActionSendChatMessage(int32_t Type, const QString& Text)
    : TGameActionSimple(Type)
    , m_Text(Text)
{
}

const QString& TGameActionSendChatMessage::getText() const
{
    return m_Text;
}

TGameActionSendChatMessageWithSpeechVolume::TGameActionSendChatMessageWithSpeechVolume(const QString& Text,
                                                                                       int32_t SpeechVolume)
    : TGameActionSendChatMessage(GameActionType::SendChatMessageWithSpeechVolume, Text)
    , m_SpeechVolume(SpeechVolume)
{
}

int32_t TGameActionSendChatMessageWithSpeechVolume::getSpeechVolume() const
{
    return m_SpeechVolume;
}

TGameActionSendChatMessageWithChannelID::TGameActionSendChatMessageWithChannelID(const QString& Text,
                                                                                 uint16_t ChannelID, bool Gamemaster)
    : TGameActionSendChatMessage(GameActionType::SendChatMessageWithChannelID, Text)
    , m_ChannelID(ChannelID)
    , m_Gamemaster(Gamemaster)
{
}

uint16_t TGameActionSendChatMessageWithChannelID::getChannelID() const
{
    return m_ChannelID;
}

bool TGameActionSendChatMessageWithChannelID::isGamemaster() const
{
    return m_Gamemaster;
}

TGameActionSendChatMessageWithRecipient::TGameActionSendChatMessageWithRecipient(
    const QString& Text, const QString& Recipient, const QString& OwnName, uint16_t OwnLevel, int32_t RecipientKind)
    : TGameActionSendChatMessage(GameActionType::SendChatMessageWithRecipient, Text)
    , m_Recipient(Recipient)
    , m_OwnName(OwnName)
    , m_OwnLevel(OwnLevel)
    , m_RecipientKind(RecipientKind)
{
}

const QString& TGameActionSendChatMessageWithRecipient::getRecipient() const
{
    return m_Recipient;
}

const QString& TGameActionSendChatMessageWithRecipient::getOwnName() const
{
    return m_OwnName;
}

uint16_t TGameActionSendChatMessageWithRecipient::getOwnLevel() const
{
    return m_OwnLevel;
}

int32_t TGameActionSendChatMessageWithRecipient::getRecipientKind() const
{
    return m_RecipientKind;
}

TGameActionSendChatMessageToNpc::TGameActionSendChatMessageToNpc(const QString& Text, const QString& OwnName,
                                                                 uint16_t OwnLevel)
    : TGameActionSendChatMessage(GameActionType::SendChatMessageToNpc, Text)
    , m_OwnName(OwnName)
    , m_OwnLevel(OwnLevel)
{
}

const QString& TGameActionSendChatMessageToNpc::getOwnName() const
{
    return m_OwnName;
}

uint16_t TGameActionSendChatMessageToNpc::getOwnLevel() const
{
    return m_OwnLevel;
}

} // namespace norva::input
