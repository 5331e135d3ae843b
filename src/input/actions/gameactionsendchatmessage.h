#pragma once

#include "input/actions/gameactionsimple.h"

#include <QString>

#include <cstdint>

namespace norva::input
{

// A line the player says. Type 198 by itself: a broadcast to every player; the derived kinds carry
// the rest of what their kind of line needs.
class TGameActionSendChatMessage : public TGameActionSimple
{
public:
    TGameActionSendChatMessage(int32_t Type, const QString& Text);

    const QString& getText() const;

private:
    QString m_Text;
};

// Type 197: a line said aloud on the map, whispered, said or yelled (the chat's speech volume:
// 0 whisper, 1 say, 2 yell).
class TGameActionSendChatMessageWithSpeechVolume : public TGameActionSendChatMessage
{
public:
    TGameActionSendChatMessageWithSpeechVolume(const QString& Text, int32_t SpeechVolume);

    int32_t getSpeechVolume() const;

private:
    int32_t m_SpeechVolume;
};

// Type 199: a line in a channel with a numeric id, in its gamemaster form when the flag is set.
class TGameActionSendChatMessageWithChannelID : public TGameActionSendChatMessage
{
public:
    TGameActionSendChatMessageWithChannelID(const QString& Text, uint16_t ChannelID, bool Gamemaster);

    uint16_t getChannelID() const;
    bool isGamemaster() const;

private:
    uint16_t m_ChannelID;
    bool m_Gamemaster;
};

// Type 200: a private line to one player, with the speaker's own name and level for the echo in
// the conversation. Recipient kind 1 is the gamemaster form.
class TGameActionSendChatMessageWithRecipient : public TGameActionSendChatMessage
{
public:
    TGameActionSendChatMessageWithRecipient(const QString& Text, const QString& Recipient, const QString& OwnName,
                                            uint16_t OwnLevel, int32_t RecipientKind);

    const QString& getRecipient() const;
    const QString& getOwnName() const;
    uint16_t getOwnLevel() const;
    int32_t getRecipientKind() const;

private:
    QString m_Recipient;
    QString m_OwnName;
    uint16_t m_OwnLevel;
    int32_t m_RecipientKind;
};

// Type 201: a line to the non-player characters around the player, with the speaker's own name
// and level for the echo in the conversation.
class TGameActionSendChatMessageToNpc : public TGameActionSendChatMessage
{
public:
    TGameActionSendChatMessageToNpc(const QString& Text, const QString& OwnName, uint16_t OwnLevel);

    const QString& getOwnName() const;
    uint16_t getOwnLevel() const;

private:
    QString m_OwnName;
    uint16_t m_OwnLevel;
};

} // namespace norva::input
