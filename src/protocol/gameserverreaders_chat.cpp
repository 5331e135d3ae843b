// Talk and printed messages, whose extra fields follow from the mode byte alone, and the chat
// channel messages.
#include "protocol/protobufservermessagetranslator.h"

#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolreader.h"
#include "shared/iodevicereader.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/maprecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

// What follows the mode byte of a talk message.
bool talkCarriesPosition(uint8_t Mode)
{
    switch (Mode)
    {
    case 1:  // say
    case 2:  // whisper
    case 3:  // yell
    case 9:  // spell
    case 10: // first words of a non-player character
    case 36: // low bark
    case 37: // loud bark
    case 52: // potion
    case 53: // logged bark
        return true;
    default:
        return false;
    }
}

bool talkCarriesChannel(uint8_t Mode)
{
    return Mode == 7 || Mode == 8 || Mode == 14;
}

// What follows the mode byte of a printed message.
bool messageCarriesTwoValues(uint8_t Mode)
{
    return Mode == 23 || Mode == 24 || Mode == 27;
}

bool messageCarriesOneValue(uint8_t Mode)
{
    switch (Mode)
    {
    case 25: // heal
    case 26: // experience
    case 28: // heal of others
    case 29: // experience of others
    case 43: // mana
    case 47: // tournament score
        return true;
    default:
        return false;
    }
}

bool messageCarriesChannel(uint8_t Mode)
{
    return Mode == 6 || Mode == 33 || Mode == 34 || Mode == 35;
}

} // namespace

void TProtobufServerMessageTranslator::readTalk(pb::GameserverMessageTalk& Message)
{
    const uint32_t statementId = m_pStreamReader->readUInt32();
    Message.set_statement_id(statementId);
    Message.set_speaker_name(readString());
    if (statementId != 0)
    {
        Message.set_speaker_recently_traded(m_pStreamReader->readBool());
    }
    Message.set_speaker_level(m_pStreamReader->readUInt16());
    const uint8_t mode = m_pStreamReader->readUInt8();
    Message.set_mode(static_cast<pb::CHATMESSAGE_MODE>(mode));
    if (talkCarriesPosition(mode))
    {
        setCoordinate(*Message.mutable_position(), readCoordinate());
    }
    else if (talkCarriesChannel(mode))
    {
        Message.set_channel_id(m_pStreamReader->readUInt16());
    }
    Message.set_text(readString());
}

void TProtobufServerMessageTranslator::readChannels(pb::GameserverMessageChannels& Message)
{
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        pb::Channel* pChannel = Message.add_channels();
        pChannel->set_channel_id(m_pStreamReader->readUInt16());
        pChannel->set_name(readString());
    }
}

void TProtobufServerMessageTranslator::readOpenChannel(pb::GameserverMessageOpenChannel& Message)
{
    Message.set_channel_id(m_pStreamReader->readUInt16());
    Message.set_channel_name(readString());
    readChatChannelParticipants(*Message.mutable_participants());
}

void TProtobufServerMessageTranslator::readOpenOwnChannel(pb::GameserverMessageOpenOwnChannel& Message)
{
    Message.set_channel_id(m_pStreamReader->readUInt16());
    Message.set_channel_name(readString());
    readChatChannelParticipants(*Message.mutable_participants());
}

void TProtobufServerMessageTranslator::readPrivateChannel(pb::GameserverMessagePrivateChannel& Message)
{
    Message.set_partner_name(readString());
}

void TProtobufServerMessageTranslator::readEditGuildMessage(pb::GameserverMessageEditGuildMessage& Message)
{
    Message.set_text(readString());
}

void TProtobufServerMessageTranslator::readCloseChannel(pb::GameserverMessageCloseChannel& Message)
{
    Message.set_channel_id(m_pStreamReader->readUInt16());
}

void TProtobufServerMessageTranslator::readMessage(pb::GameserverMessageMessage& Message)
{
    const uint8_t mode = m_pStreamReader->readUInt8();
    Message.set_mode(static_cast<pb::CHATMESSAGE_MODE>(mode));
    const bool twoValues = messageCarriesTwoValues(mode);
    if (twoValues || messageCarriesOneValue(mode))
    {
        setCoordinate(*Message.mutable_position(), readCoordinate());
        Message.set_primary_value(m_pStreamReader->readInt32());
        Message.set_primary_colour(m_pStreamReader->readUInt8());
        if (twoValues)
        {
            Message.set_secondary_value(m_pStreamReader->readInt32());
            Message.set_secondary_colour(m_pStreamReader->readUInt8());
        }
    }
    else if (messageCarriesChannel(mode))
    {
        Message.set_channel_id(m_pStreamReader->readUInt16());
    }
    Message.set_text(readString());
}

} // namespace norva::protocol
