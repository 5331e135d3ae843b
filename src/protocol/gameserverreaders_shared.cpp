// Small structures inside several messages: skill values, upgradeable object types, history
// entries, unjustified points and the name lists of a chat channel.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

// Hundredths on the wire, a float in the message.
float fromHundredths(uint16_t Value)
{
    return static_cast<float>(Value) / 100.0f;
}

} // namespace

void TProtobufServerMessageTranslator::readChatChannelParticipants(pb::ChatChannelParticipants& Participants)
{
    const uint16_t participantCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < participantCount; ++index)
    {
        Participants.add_participant_names(readString());
    }
    const uint16_t otherCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < otherCount; ++index)
    {
        Participants.add_other_names(readString());
    }
}

void TProtobufServerMessageTranslator::readUnjustifiedPointsInfo(pb::UnjustifiedPointsInfo& Info)
{
    Info.set_progress(m_pStreamReader->readUInt8());
    Info.set_full_kills_to_next_skull(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readSkillValue(pb::SkillInfo& Skill)
{
    Skill.set_value(m_pStreamReader->readUInt16());
    Skill.set_base_value(m_pStreamReader->readUInt16());
    Skill.set_loyalty_value(m_pStreamReader->readUInt16());
    Skill.set_progress_percent(fromHundredths(m_pStreamReader->readUInt16()));
}

void TProtobufServerMessageTranslator::readSkillPair(pb::SkillInfo& Skill)
{
    Skill.set_value(m_pStreamReader->readUInt16());
    const uint16_t base = m_pStreamReader->readUInt16();
    Skill.set_base_value(base);
    Skill.set_loyalty_value(base);
    Skill.set_progress_percent(0.0f);
}

void TProtobufServerMessageTranslator::readPercentPair(pb::PercentSkillInfo& Skill)
{
    Skill.set_value(fromHundredths(m_pStreamReader->readUInt16()));
    Skill.set_base_value(fromHundredths(m_pStreamReader->readUInt16()));
}

void TProtobufServerMessageTranslator::readAppearanceTypeUpgradeable(pb::AppearanceTypeUpgradeable& Type)
{
    const uint16_t typeId = m_pStreamReader->readUInt16();
    Type.set_type_id(typeId);
    if (m_SpecialAppearances.isUpgradeable(typeId))
    {
        Type.set_tier(m_pStreamReader->readUInt8());
    }
}

void TProtobufServerMessageTranslator::readExaltationHistoryEntry(pb::HistoryEntry& Entry)
{
    Entry.set_timestamp(m_pStreamReader->readUInt32());
    Entry.set_action_type(m_pStreamReader->readUInt8());
    Entry.set_details(readString());
    Entry.set_is_highlighted(m_pStreamReader->readBool());
}

} // namespace norva::protocol
