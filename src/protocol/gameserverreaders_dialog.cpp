// Message boxes, modal dialogs, resource balances, the time of day and chat channel events.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/bytecursor.h"

#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

// The two resources whose balance is a signed 32-bit number; every other one is unsigned 64-bit.
constexpr uint8_t MonsterBonusEffectPoints = 30;
constexpr uint8_t QuestFlagCurrencyAmount = 60;

void readLabelValuePair(norva::shared::TByteCursor& Reader, pb::LabelValuePair& Pair)
{
    Pair.set_label(Reader.readLatin1StringWithUInt16LengthAsUtf8());
    Pair.set_value(Reader.readUInt8());
}

} // namespace

void TProtobufServerMessageTranslator::readShowMessageDialog(pb::GameserverMessageShowMessageDialog& Message)
{
    Message.set_dialog_type(static_cast<pb::MESSAGE_DIALOG_TYPE>(m_pStreamReader->readUInt8()));
    Message.set_message(readString());
}

void TProtobufServerMessageTranslator::readResourceBalance(pb::GameserverMessageResourceBalance& Message)
{
    const uint8_t type = m_pStreamReader->readUInt8();
    Message.set_resource_type(static_cast<pb::RESOURCE>(type));
    if (type == MonsterBonusEffectPoints || type == QuestFlagCurrencyAmount)
    {
        Message.set_signed_balance(m_pStreamReader->readInt32());
    }
    else
    {
        Message.set_balance(m_pStreamReader->readUInt64());
    }
}

void TProtobufServerMessageTranslator::readNorvaTime(pb::GameserverMessageNorvaTime& Message)
{
    Message.set_hour(m_pStreamReader->readUInt8());
    Message.set_minute(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readChannelEvent(pb::GameserverMessageChannelEvent& Message)
{
    Message.set_channel_id(m_pStreamReader->readUInt16());
    Message.set_player_name(readString());
    Message.set_event_type(static_cast<pb::CHANNEL_EVENT>(m_pStreamReader->readUInt8()));
}

void TProtobufServerMessageTranslator::readShowModalDialog(pb::GameserverMessageShowModalDialog& Message)
{
    Message.set_dialog_id(m_pStreamReader->readUInt32());
    Message.set_title(readString());
    Message.set_message(readString());
    const uint8_t buttonCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < buttonCount; ++index)
    {
        readLabelValuePair(*m_pStreamReader, *Message.add_buttons());
    }
    const uint8_t choiceCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < choiceCount; ++index)
    {
        readLabelValuePair(*m_pStreamReader, *Message.add_choices());
    }
    Message.set_default_enter_button(m_pStreamReader->readUInt8());
    Message.set_default_escape_button(m_pStreamReader->readUInt8());
    Message.set_priority(m_pStreamReader->readBool());
}

} // namespace norva::protocol
