// The player's own character: base data, statistics, skills, conditions, experience gains,
// premium features, blessings and the hotkey preset.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"

#include <array>

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

constexpr int PlayerStateBitCount = 27;
// A loss byte of this value stands for one hundred per cent.
constexpr uint8_t FullLoss = 255;
// The order in which the active blessings are listed, not the bit order.
constexpr std::array<uint16_t, 9> BlessingListOrder = {1, 32, 64, 16, 4, 8, 2, 128, 256};

} // namespace

void TProtobufServerMessageTranslator::readPlayerDataBasic(pb::GameserverMessagePlayerDataBasic& Message)
{
    Message.set_is_premium(m_pStreamReader->readBool());
    Message.set_premium_until(m_pStreamReader->readUInt32());
    // The vocation byte also carries the promotion.
    const uint8_t vocation = m_pStreamReader->readUInt8();
    Message.set_vocation(static_cast<pb::VOCATION>(vocation % PromotedVocationOffset));
    Message.set_is_promoted(vocation >= PromotedVocationOffset);
    Message.set_has_reached_main(m_pStreamReader->readBool());
    const uint16_t spellCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < spellCount; ++index)
    {
        Message.add_known_spells(m_pStreamReader->readUInt8());
    }
    Message.set_show_mana_shield(m_pStreamReader->readBool());
}

void TProtobufServerMessageTranslator::readPlayerDataCurrent(pb::GameserverMessagePlayerDataCurrent& Message)
{
    Message.set_hit_points(m_pStreamReader->readUInt16());
    Message.set_max_hit_points(m_pStreamReader->readUInt16());
    Message.set_free_capacity(m_pStreamReader->readUInt32());
    Message.set_experience(m_pStreamReader->readUInt64());
    Message.set_level(m_pStreamReader->readUInt16());
    Message.set_level_percent(m_pStreamReader->readUInt8());
    Message.set_base_xp_gain_rate(m_pStreamReader->readUInt16());
    Message.set_low_level_xp_bonus(m_pStreamReader->readUInt16());
    Message.set_store_xp_boost_rate(m_pStreamReader->readUInt16());
    Message.set_stamina_xp_factor(m_pStreamReader->readUInt16());
    Message.set_mana(m_pStreamReader->readUInt16());
    Message.set_max_mana(m_pStreamReader->readUInt16());
    Message.set_soul_points(m_pStreamReader->readUInt8());
    Message.set_stamina_minutes(m_pStreamReader->readUInt16());
    Message.set_base_speed(m_pStreamReader->readUInt16());
    Message.set_food_seconds(m_pStreamReader->readUInt16());
    Message.set_offline_training_minutes(m_pStreamReader->readUInt16());
    Message.set_store_xp_boost_seconds(m_pStreamReader->readUInt16());
    Message.set_show_store_xp_boost_button(m_pStreamReader->readBool());
    Message.set_mana_shield(m_pStreamReader->readUInt16());
    Message.set_max_mana_shield(m_pStreamReader->readUInt16());
}

void TProtobufServerMessageTranslator::readPlayerSkills(pb::GameserverMessagePlayerSkills& Message)
{
    readSkillValue(*Message.mutable_magic_level());
    readSkillValue(*Message.mutable_fist_fighting());
    readSkillValue(*Message.mutable_club_fighting());
    readSkillValue(*Message.mutable_sword_fighting());
    readSkillValue(*Message.mutable_axe_fighting());
    readSkillValue(*Message.mutable_distance_fighting());
    readSkillValue(*Message.mutable_shielding());
    readSkillValue(*Message.mutable_fishing());
    readSkillPair(*Message.mutable_critical_hit_chance());
    readSkillPair(*Message.mutable_critical_extra_damage());
    readSkillPair(*Message.mutable_life_leech_chance());
    readSkillPair(*Message.mutable_life_leech_amount());
    readSkillPair(*Message.mutable_mana_leech_chance());
    readSkillPair(*Message.mutable_mana_leech_amount());
    readPercentPair(*Message.mutable_onslaught());
    readPercentPair(*Message.mutable_ruse());
    readPercentPair(*Message.mutable_momentum());
    // The capacity comes last on the wire.
    pb::SkillInfo* pCapacity = Message.mutable_capacity();
    pCapacity->set_value(m_pStreamReader->readUInt32());
    pCapacity->set_base_value(m_pStreamReader->readUInt32());
}

void TProtobufServerMessageTranslator::readPlayerState(pb::GameserverMessagePlayerState& Message)
{
    const uint32_t mask = m_pStreamReader->readUInt32();
    for (int bit = 0; bit < PlayerStateBitCount; ++bit)
    {
        if ((mask & (1u << bit)) != 0)
        {
            Message.add_states(static_cast<pb::PLAYER_STATE>(bit));
        }
    }
}

void TProtobufServerMessageTranslator::readXpChanged(pb::GameserverMessageXpChanged& Message)
{
    Message.set_base_xp_gain(m_pStreamReader->readInt64());
    Message.set_xp_gain(m_pStreamReader->readInt64());
}

void TProtobufServerMessageTranslator::readPremiumTrigger(pb::GameserverMessagePremiumTrigger& Message)
{
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        Message.add_features(static_cast<pb::PREMIUM_TRIGGER>(m_pStreamReader->readUInt8()));
    }
}

void TProtobufServerMessageTranslator::readBlessingsDialog(pb::GameserverMessageBlessingsDialog& Message)
{
    const uint8_t blessingCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < blessingCount; ++index)
    {
        pb::BlessingCount* pBlessing = Message.add_blessings();
        pBlessing->set_blessing(static_cast<pb::BLESSING>(m_pStreamReader->readUInt16()));
        pBlessing->set_charges(m_pStreamReader->readUInt8());
        pBlessing->set_charges_from_store(m_pStreamReader->readUInt8());
    }
    Message.set_is_promoted(m_pStreamReader->readBool());
    Message.set_loss_reduction(m_pStreamReader->readUInt8());
    Message.set_pvp_death_min(m_pStreamReader->readUInt8());
    Message.set_pvp_death_max(m_pStreamReader->readUInt8());
    Message.set_pve_death(m_pStreamReader->readUInt8());
    const uint8_t pveLoss = m_pStreamReader->readUInt8();
    Message.set_pve_container_loss_percent(pveLoss == FullLoss ? 100 : pveLoss);
    Message.set_pve_item_loss_percent(pveLoss == FullLoss ? 100 : pveLoss / 10);
    const uint8_t pvpLoss = m_pStreamReader->readUInt8();
    Message.set_pvp_container_loss_percent(pvpLoss == FullLoss ? 100 : pvpLoss);
    Message.set_pvp_item_loss_percent(pvpLoss == FullLoss ? 100 : pvpLoss / 10);
    Message.set_has_skull(m_pStreamReader->readBool());
    Message.set_has_amulet_of_loss(m_pStreamReader->readBool());
    const uint8_t historyCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < historyCount; ++index)
    {
        pb::BlessingHistoryEntry* pEntry = Message.add_history();
        pEntry->set_timestamp(m_pStreamReader->readUInt32());
        pEntry->set_usage(static_cast<pb::BLESSING_USAGE>(m_pStreamReader->readUInt8()));
        pEntry->set_description(readString());
    }
}

void TProtobufServerMessageTranslator::readBlessings(pb::GameserverMessageBlessings& Message)
{
    const uint16_t mask = m_pStreamReader->readUInt16();
    for (uint16_t blessing : BlessingListOrder)
    {
        if ((mask & blessing) != 0)
        {
            Message.add_active_blessings(static_cast<pb::BLESSING>(blessing));
        }
    }
    Message.set_completion(static_cast<pb::BlessingCompletion>(m_pStreamReader->readUInt8()));
}

void TProtobufServerMessageTranslator::readSwitchPreset(pb::GameserverMessageSwitchPreset& Message)
{
    Message.set_vocation(static_cast<pb::VOCATION>(m_pStreamReader->readUInt32()));
}

} // namespace norva::protocol
