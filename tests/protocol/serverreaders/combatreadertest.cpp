// Combat, spell and movement-state messages.
#include "serverreaderharness.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"

#include <gtest/gtest.h>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

TEST(CombatReaders, smallShapes)
{
    pb::GameserverMessageClearTarget clear;
    clear.set_creature_id(0x01020304);
    expectReads("A3 04030201", 163, clear);
    pb::GameserverMessageSpellDelay spell;
    spell.set_spell_id(23);
    spell.set_delay_ms(2000);
    expectReads("A4 17 D0070000", 164, spell);
    pb::GameserverMessageSpellGroupDelay group;
    group.set_spell_group(static_cast<pb::SpellGroup>(9));
    group.set_delay_ms(1);
    expectReads("A5 09 01000000", 165, group);
    pb::GameserverMessageMultiUseDelay multiUse;
    multiUse.set_delay_ms(1000);
    expectReads("A6 E8030000", 166, multiUse);
    pb::GameserverMessageSetTactics tactics;
    tactics.set_attack_mode(static_cast<pb::ATTACK_MODE>(7));
    tactics.set_chase_opponent(true);
    tactics.set_secure_mode(false);
    tactics.set_pvp_mode(static_cast<pb::TACTICS_PVP_MODE>(3));
    expectReads("A7 07 01 00 03", 167, tactics);
    pb::GameserverMessageSnapBack snapBack;
    snapBack.set_direction(pb::CREATURE_DIRECTION_WEST);
    expectReads("B5 03", 181, snapBack);
    pb::GameserverMessageWait wait;
    wait.set_wait_duration(500);
    expectReads("B6 F401", 182, wait);
    pb::GameserverMessagePvpSituations situations;
    situations.set_open_situations(2);
    expectReads("B8 02", 184, situations);
}

TEST(CombatReaders, restingAreaUnjustifiedPointsAndBestiary)
{
    pb::GameserverMessageRestingAreaState resting;
    resting.set_in_resting_area(true);
    resting.set_has_bonus(false);
    resting.set_bonus_text("");
    expectReads("A9 01 00 0000", 169, resting);

    pb::GameserverMessageUnjustifiedPoints points;
    for (pb::UnjustifiedPointsInfo* pInfo : {points.mutable_day(), points.mutable_week(), points.mutable_month()})
    {
        pInfo->set_progress(0);
        pInfo->set_full_kills_to_next_skull(0);
    }
    points.set_skull_duration(0);
    expectReads("B7 0000 0000 0000 00", 183, points);
    points.mutable_week()->set_progress(50);
    points.mutable_week()->set_full_kills_to_next_skull(3);
    points.set_skull_duration(7);
    expectReads("B7 0000 3203 0000 07", 183, points);

    expectReads("B9 00", 185, pb::GameserverMessageBestiaryTracker());
    pb::GameserverMessageBestiaryTracker tracker;
    pb::BestiaryTrackerEntry* pEntry = tracker.add_entries();
    pEntry->set_race_id(300);
    pEntry->set_current_kills(70000);
    pEntry->set_kills_for_details_1(5);
    pEntry->set_kills_for_details_2(250);
    pEntry->set_kills_for_details_3(500);
    pEntry->set_is_fully_unlocked(false);
    expectReads("B9 01 2C01 70110100 0500 FA00 F401 00", 185, tracker);
}

} // namespace
