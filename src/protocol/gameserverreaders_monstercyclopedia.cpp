// The cyclopedia's monsters: classifications, the races of a classification, one race's details
// as far as the player has unlocked them, and the bonus effects.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameserver_monstercyclopedia.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

// The more the player knows of a race, the more of it the server sends.
enum EUnlockState : uint8_t
{
    UnlockUnknown = 0,
    UnlockOneOrMore = 1,
    UnlockDetailGrade1 = 2,
    UnlockDetailGrade2 = 3,
    UnlockDetailGrade3 = 4,
};

// A loot object the player has not discovered yet comes without name and amount.
constexpr uint16_t UndiscoveredLoot = 0;
// The remaining-assignable byte for "no limit".
constexpr uint8_t NoAssignmentLimit = 255;

} // namespace

void TProtobufServerMessageTranslator::readMonsterCyclopedia(pb::GameserverMessageMonsterCyclopedia& Message)
{
    const uint16_t count = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < count; ++index)
    {
        pb::MonsterClassification* pClassification = Message.add_classifications();
        pClassification->set_name(readString());
        pClassification->set_total_monsters(m_pStreamReader->readUInt16());
        pClassification->set_known_monsters(m_pStreamReader->readUInt16());
    }
}

void TProtobufServerMessageTranslator::readMonsterCyclopediaMonsters(
    pb::GameserverMessageMonsterCyclopediaMonsters& Message)
{
    Message.set_classification_name(readString());
    const uint16_t count = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < count; ++index)
    {
        pb::MonsterInClassification* pMonster = Message.add_monsters();
        pMonster->set_race_id(m_pStreamReader->readUInt16());
        const uint8_t state = m_pStreamReader->readUInt8();
        pMonster->set_unlock_state(static_cast<pb::MONSTER_UNLOCK>(state));
        if (state != UnlockUnknown)
        {
            pMonster->set_rarity(static_cast<pb::MONSTER_RARITY>(m_pStreamReader->readUInt8()));
        }
    }
}

void TProtobufServerMessageTranslator::readMonsterCyclopediaRace(pb::GameserverMessageMonsterCyclopediaRace& Message)
{
    Message.set_race_id(m_pStreamReader->readUInt16());
    Message.set_classification_name(readString());
    const uint8_t state = m_pStreamReader->readUInt8();
    Message.set_unlock_state(static_cast<pb::MONSTER_UNLOCK>(state));
    Message.set_total_kills(m_pStreamReader->readUInt32());
    Message.set_detail_grade1_kills(m_pStreamReader->readUInt16());
    Message.set_detail_grade2_kills(m_pStreamReader->readUInt16());
    Message.set_detail_grade3_kills(m_pStreamReader->readUInt16());
    if (state < UnlockOneOrMore)
    {
        return;
    }

    Message.set_difficulty(static_cast<pb::MONSTER_DIFFICULTY>(m_pStreamReader->readUInt8()));
    Message.set_rarity(static_cast<pb::MONSTER_RARITY>(m_pStreamReader->readUInt8()));
    const uint8_t lootCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < lootCount; ++index)
    {
        pb::MonsterLoot* pLoot = Message.add_loot();
        const uint16_t typeId = m_pStreamReader->readUInt16();
        pLoot->set_object_type_id(typeId);
        pLoot->set_rarity(static_cast<pb::LOOT_RARITY>(m_pStreamReader->readUInt8()));
        pLoot->set_is_special_event_only(m_pStreamReader->readBool());
        if (typeId != UndiscoveredLoot)
        {
            pLoot->set_name(readString());
            pLoot->set_drop_amount(static_cast<pb::LOOT_DROP>(m_pStreamReader->readUInt8()));
        }
    }
    if (state < UnlockDetailGrade1)
    {
        return;
    }

    Message.set_bonus_points_on_unlock(m_pStreamReader->readUInt16());
    Message.set_attack_range(static_cast<pb::MonsterAttackRange>(m_pStreamReader->readUInt8()));
    Message.set_casts_spells(m_pStreamReader->readBool());
    Message.set_hitpoints(m_pStreamReader->readUInt32());
    Message.set_experience(m_pStreamReader->readUInt32());
    Message.set_speed(m_pStreamReader->readUInt16());
    Message.set_armor(m_pStreamReader->readUInt16());
    if (state < UnlockDetailGrade2)
    {
        return;
    }

    const uint8_t resistanceCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < resistanceCount; ++index)
    {
        pb::CreatureResistance* pResistance = Message.add_resistances();
        pResistance->set_damage_type(static_cast<pb::DAMAGE_TYPE>(m_pStreamReader->readUInt8()));
        pResistance->set_sensitivity_percent(m_pStreamReader->readInt16());
    }
    const uint16_t locationCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < locationCount; ++index)
    {
        Message.add_locations(readString());
    }
    if (state < UnlockDetailGrade3)
    {
        return;
    }

    if (m_pStreamReader->readBool())
    {
        pb::MonsterBonusEffectDetails* pEffect = Message.mutable_bonus_effect();
        pEffect->set_bonus_effect_id(m_pStreamReader->readUInt8());
        pEffect->mutable_assignment()->set_removal_cost(m_pStreamReader->readUInt32());
    }
    else
    {
        Message.set_bonus_effect_flag(m_pStreamReader->readBool());
    }
}

void TProtobufServerMessageTranslator::readMonsterCyclopediaBonusEffects(
    pb::GameserverMessageMonsterCyclopediaBonusEffects& Message)
{
    Message.set_bonus_points(m_pStreamReader->readInt32());
    const uint8_t effectCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < effectCount; ++index)
    {
        pb::MonsterBonusEffectDetails* pEffect = Message.add_bonus_effects();
        pEffect->set_bonus_effect_id(m_pStreamReader->readUInt8());
        pEffect->set_name(readString());
        pEffect->set_description(readString());
        pEffect->set_bonus_type(static_cast<pb::MONSTER_BONUS_TYPE>(m_pStreamReader->readUInt8()));
        pEffect->set_unlock_cost(m_pStreamReader->readUInt16());
        pEffect->set_is_unlocked(m_pStreamReader->readBool());
        if (m_pStreamReader->readBool())
        {
            pb::MonsterBonusAssignmentDetails* pAssignment = pEffect->mutable_assignment();
            pAssignment->set_race_id(m_pStreamReader->readUInt16());
            pAssignment->set_removal_cost(m_pStreamReader->readUInt32());
        }
    }
    const uint8_t remaining = m_pStreamReader->readUInt8();
    if (remaining != NoAssignmentLimit)
    {
        Message.set_remaining_assignable_bonus_effects(remaining);
    }
    const uint16_t raceCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < raceCount; ++index)
    {
        Message.add_fully_unlocked_race_ids(m_pStreamReader->readUInt16());
    }
}

} // namespace norva::protocol
