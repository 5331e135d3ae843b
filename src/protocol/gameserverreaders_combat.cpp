// The player's moment-to-moment state: targets, cooldowns, tactics, resting areas, movement
// corrections, unjustified points and the tracked bestiary monsters.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

void TProtobufServerMessageTranslator::readClearTarget(pb::GameserverMessageClearTarget& Message)
{
    Message.set_creature_id(m_pStreamReader->readUInt32());
}

void TProtobufServerMessageTranslator::readSpellDelay(pb::GameserverMessageSpellDelay& Message)
{
    Message.set_spell_id(m_pStreamReader->readUInt8());
    Message.set_delay_ms(m_pStreamReader->readUInt32());
}

void TProtobufServerMessageTranslator::readSpellGroupDelay(pb::GameserverMessageSpellGroupDelay& Message)
{
    Message.set_spell_group(static_cast<pb::SpellGroup>(m_pStreamReader->readUInt8()));
    Message.set_delay_ms(m_pStreamReader->readUInt32());
}

void TProtobufServerMessageTranslator::readMultiUseDelay(pb::GameserverMessageMultiUseDelay& Message)
{
    Message.set_delay_ms(m_pStreamReader->readUInt32());
}

void TProtobufServerMessageTranslator::readSetTactics(pb::GameserverMessageSetTactics& Message)
{
    Message.set_attack_mode(static_cast<pb::ATTACK_MODE>(m_pStreamReader->readUInt8()));
    Message.set_chase_opponent(m_pStreamReader->readBool());
    Message.set_secure_mode(m_pStreamReader->readBool());
    Message.set_pvp_mode(static_cast<pb::TACTICS_PVP_MODE>(m_pStreamReader->readUInt8()));
}

void TProtobufServerMessageTranslator::readRestingAreaState(pb::GameserverMessageRestingAreaState& Message)
{
    Message.set_in_resting_area(m_pStreamReader->readBool());
    Message.set_has_bonus(m_pStreamReader->readBool());
    Message.set_bonus_text(readString());
}

void TProtobufServerMessageTranslator::readSnapBack(pb::GameserverMessageSnapBack& Message)
{
    Message.set_direction(static_cast<pb::CREATURE_DIRECTION>(m_pStreamReader->readUInt8()));
}

void TProtobufServerMessageTranslator::readWait(pb::GameserverMessageWait& Message)
{
    Message.set_wait_duration(m_pStreamReader->readUInt16());
}

void TProtobufServerMessageTranslator::readUnjustifiedPoints(pb::GameserverMessageUnjustifiedPoints& Message)
{
    readUnjustifiedPointsInfo(*Message.mutable_day());
    readUnjustifiedPointsInfo(*Message.mutable_week());
    readUnjustifiedPointsInfo(*Message.mutable_month());
    Message.set_skull_duration(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readPvpSituations(pb::GameserverMessagePvpSituations& Message)
{
    Message.set_open_situations(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readBestiaryTracker(pb::GameserverMessageBestiaryTracker& Message)
{
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        pb::BestiaryTrackerEntry* pEntry = Message.add_entries();
        pEntry->set_race_id(m_pStreamReader->readUInt16());
        pEntry->set_current_kills(m_pStreamReader->readUInt32());
        pEntry->set_kills_for_details_1(m_pStreamReader->readUInt16());
        pEntry->set_kills_for_details_2(m_pStreamReader->readUInt16());
        pEntry->set_kills_for_details_3(m_pStreamReader->readUInt16());
        pEntry->set_is_fully_unlocked(m_pStreamReader->readBool());
    }
}

} // namespace norva::protocol
