// The player's own data: sizes, packed vocation, masks in their list orders, hundredths.
#include "serverreaderharness.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"

#include <gtest/gtest.h>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

TEST(PlayerReaders, messageSizes)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"basic without spells", hexBytes("9F 01 00000000 0B 00 0000 01")},
        {"basic with two spells", hexBytes("9F 01 00000000 0B 00 0200 05 06 01")},
        {"current", hexBytes("A0") + QByteArray(47, '\x01')},
        {"skills", hexBytes("A1") + QByteArray(108, '\x02')},
        {"state", hexBytes("A2 FFFFFFFF")},
        {"experience", hexBytes("AF") + QByteArray(16, '\x03')},
        {"premium trigger without features", hexBytes("9E 00")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TServerReaderHarness harness(c.bytes + hexBytes("1D"));
        harness.next();
        EXPECT_EQ(harness.position(), c.bytes.size());
        EXPECT_EQ(harness.next()->message_type(), pb::GAMESERVER_MESSAGE_TYPE_PING);
    }
    expectReadFails("A0 01", "not enough bytes (2) available at position 1");
}

TEST(PlayerReaders, basicDataUnpacksThePromotion)
{
    struct Case
    {
        const char* byte;
        int vocation;
        bool promoted;
    };
    const Case cases[] = {{"00", 0, false}, {"0D", 3, true}, {"0A", 0, true}, {"1B", 7, true}, {"04", 4, false}};
    for (const Case& c : cases)
    {
        pb::GameserverMessagePlayerDataBasic expected;
        expected.set_is_premium(true);
        expected.set_premium_until(0x5F000000);
        expected.set_vocation(static_cast<pb::VOCATION>(c.vocation));
        expected.set_is_promoted(c.promoted);
        expected.set_has_reached_main(false);
        expected.add_known_spells(5);
        expected.add_known_spells(200);
        expected.set_show_mana_shield(true);
        expectReads((std::string("9F 01 0000005F ") + c.byte + " 00 0200 05 C8 01").c_str(), 159, expected);
    }
}

TEST(PlayerReaders, currentDataInWireOrder)
{
    pb::GameserverMessagePlayerDataCurrent expected;
    expected.set_hit_points(150);
    expected.set_max_hit_points(200);
    expected.set_free_capacity(123456);
    expected.set_experience(0x0102030405060708ull);
    expected.set_level(50);
    expected.set_level_percent(42);
    expected.set_base_xp_gain_rate(100);
    expected.set_low_level_xp_bonus(0);
    expected.set_store_xp_boost_rate(50);
    expected.set_stamina_xp_factor(150);
    expected.set_mana(30);
    expected.set_max_mana(60);
    expected.set_soul_points(100);
    expected.set_stamina_minutes(2520);
    expected.set_base_speed(220);
    expected.set_food_seconds(600);
    expected.set_offline_training_minutes(720);
    expected.set_store_xp_boost_seconds(3600);
    expected.set_show_store_xp_boost_button(true);
    expected.set_mana_shield(10);
    expected.set_max_mana_shield(20);
    expectReads(
        "A0 9600 C800 40E20100 0807060504030201 3200 2A 6400 0000 3200 9600 1E00 3C00 64 D809 DC00 5802 D002 100E "
        "01 0A00 1400",
        160, expected);
}

TEST(PlayerReaders, skillsWithValuesPairsPercentsAndCapacityLast)
{
    pb::GameserverMessagePlayerSkills expected;
    std::string hex = "A1";
    const auto skillValue = [&](pb::SkillInfo* pSkill)
    {
        pSkill->set_value(7);
        pSkill->set_base_value(5);
        pSkill->set_loyalty_value(6);
        pSkill->set_progress_percent(12.34f);
        hex += " 0700 0500 0600 D204";
    };
    const auto skillPair = [&](pb::SkillInfo* pSkill)
    {
        pSkill->set_value(10);
        pSkill->set_base_value(12);
        pSkill->set_loyalty_value(12);
        pSkill->set_progress_percent(0.0f);
        hex += " 0A00 0C00";
    };
    const auto percentPair = [&](pb::PercentSkillInfo* pSkill, const char* wire, float value, float base)
    {
        pSkill->set_value(value);
        pSkill->set_base_value(base);
        hex += wire;
    };
    skillValue(expected.mutable_magic_level());
    skillValue(expected.mutable_fist_fighting());
    skillValue(expected.mutable_club_fighting());
    skillValue(expected.mutable_sword_fighting());
    skillValue(expected.mutable_axe_fighting());
    skillValue(expected.mutable_distance_fighting());
    skillValue(expected.mutable_shielding());
    skillValue(expected.mutable_fishing());
    skillPair(expected.mutable_critical_hit_chance());
    skillPair(expected.mutable_critical_extra_damage());
    skillPair(expected.mutable_life_leech_chance());
    skillPair(expected.mutable_life_leech_amount());
    skillPair(expected.mutable_mana_leech_chance());
    skillPair(expected.mutable_mana_leech_amount());
    percentPair(expected.mutable_onslaught(), " 8813 FA00", 50.0f, 2.5f);
    percentPair(expected.mutable_ruse(), " FFFF 0000", 655.35f, 0.0f);
    percentPair(expected.mutable_momentum(), " 0100 0000", 0.01f, 0.0f);
    expected.mutable_capacity()->set_value(400000);
    expected.mutable_capacity()->set_base_value(390000);
    hex += " 801A0600 70F30500";
    expectReads(hex.c_str(), 161, expected);
}

TEST(PlayerReaders, statesAndBlessingsComeAsLists)
{
    pb::GameserverMessagePlayerState states;
    states.add_states(pb::PLAYER_STATE_POISONED);
    expectReads("A2 01000080", 162, states);
    expectReads("A2 000000F8", 162, pb::GameserverMessagePlayerState());
    pb::GameserverMessagePlayerState last;
    last.add_states(static_cast<pb::PLAYER_STATE>(13));
    last.add_states(static_cast<pb::PLAYER_STATE>(26));
    expectReads("A2 00200004", 162, last);

    pb::GameserverMessageBlessings twoBits;
    twoBits.add_active_blessings(static_cast<pb::BLESSING>(1));
    twoBits.add_active_blessings(static_cast<pb::BLESSING>(2));
    twoBits.set_completion(pb::BLESSING_COMPLETION_PARTIAL_BLESSINGS);
    expectReads("9C 0300 02", 156, twoBits);
    pb::GameserverMessageBlessings listOrder;
    for (int blessing : {1, 32, 64, 16, 4, 8, 2, 128, 256})
    {
        listOrder.add_active_blessings(static_cast<pb::BLESSING>(blessing));
    }
    listOrder.set_completion(pb::BLESSING_COMPLETION_FULL_BLESSINGS);
    expectReads("9C FFFF 03", 156, listOrder);
}

TEST(PlayerReaders, blessingsDialogLossBytes)
{
    struct Case
    {
        const char* pveByte;
        int pveContainer;
        int pveItem;
    };
    const Case cases[] = {{"FF", 100, 100}, {"09", 9, 0}, {"2D", 45, 4}};
    for (const Case& c : cases)
    {
        pb::GameserverMessageBlessingsDialog expected;
        pb::BlessingCount* pBlessing = expected.add_blessings();
        pBlessing->set_blessing(static_cast<pb::BLESSING>(32));
        pBlessing->set_charges(2);
        pBlessing->set_charges_from_store(1);
        expected.set_is_promoted(true);
        expected.set_loss_reduction(30);
        expected.set_pvp_death_min(1);
        expected.set_pvp_death_max(2);
        expected.set_pve_death(3);
        expected.set_pve_container_loss_percent(c.pveContainer);
        expected.set_pve_item_loss_percent(c.pveItem);
        expected.set_pvp_container_loss_percent(100);
        expected.set_pvp_item_loss_percent(100);
        expected.set_has_skull(false);
        expected.set_has_amulet_of_loss(true);
        pb::BlessingHistoryEntry* pEntry = expected.add_history();
        pEntry->set_timestamp(1000);
        pEntry->set_usage(static_cast<pb::BLESSING_USAGE>(3));
        pEntry->set_description("x");
        expectReads(
            (std::string("9B 01 2000 02 01 01 1E 01 02 03 ") + c.pveByte + " FF 00 01 01 E8030000 03 0100 78").c_str(),
            155, expected);
    }
}

TEST(PlayerReaders, experiencePremiumAndPreset)
{
    pb::GameserverMessageXpChanged xp;
    xp.set_base_xp_gain(-1);
    xp.set_xp_gain(1000);
    expectReads("AF FFFFFFFFFFFFFFFF E803000000000000", 175, xp);

    pb::GameserverMessagePremiumTrigger premium;
    premium.add_features(static_cast<pb::PREMIUM_TRIGGER>(3));
    premium.add_features(static_cast<pb::PREMIUM_TRIGGER>(60));
    expectReads("9E 02 03 3C", 158, premium);

    pb::GameserverMessageSwitchPreset preset;
    preset.set_vocation(static_cast<pb::VOCATION>(7));
    expectReads("9D 07000000", 157, preset);
}

} // namespace
