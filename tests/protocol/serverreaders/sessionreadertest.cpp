// Login and session messages.
#include "serverreaderharness.h"

#include "protobuf/protocol/gameserver_session.pb.h"

#include <gtest/gtest.h>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

// Beat 50, then the three numbers 1.5, -2 and 0 with precision 1: raw 2147483647 + 10 * value.
const char* const SpeedFormulaHex = "3200 01 0E000080 01 EBFFFF7F 01 FFFFFF7F";

TEST(SessionReaders, loginSuccessWithAndWithoutATournament)
{
    pb::GameserverMessageLoginSuccess regular;
    regular.set_player_id(0x10203040);
    regular.set_beat_duration(50);
    regular.set_speed_formula_factor(1.5);
    regular.set_speed_formula_offset(-2.0);
    regular.set_speed_formula_constant(0.0);
    regular.set_can_report_bugs(true);
    regular.set_can_change_pvp_frame_setting(false);
    regular.set_extra_flag(true);
    regular.set_store_image_base_url("http://x/");
    regular.set_store_value(25);
    regular.set_world_type(static_cast<pb::WORLD_TYPE>(2));
    regular.set_tournament_world_type(pb::NO_TOURNAMENT_WORLD);
    regular.set_tournament_value(0);
    const std::string common =
        std::string("17 40302010 ") + SpeedFormulaHex + " 01 00 05 0900 687474703A2F2F782F 1900 02";
    expectReads((common + " 00").c_str(), 23, regular);

    pb::GameserverMessageLoginSuccess tournament = regular;
    tournament.set_tournament_world_type(pb::TOURNAMENT_RESTRICTED_STORE);
    tournament.set_tournament_value(-5);
    tournament.set_tournament_factor_percent(120);
    expectReads((common + " 02 FBFFFFFF 78").c_str(), 23, tournament);
}

TEST(SessionReaders, sessionDumpStartAndStrings)
{
    pb::GameserverMessageSessionDumpStart dumpStart;
    dumpStart.set_start_value(7);
    dumpStart.set_beat_duration(50);
    dumpStart.set_speed_formula_factor(1.5);
    dumpStart.set_speed_formula_offset(-2.0);
    dumpStart.set_speed_formula_constant(0.0);
    expectReads((std::string("04 07000000 ") + SpeedFormulaHex).c_str(), 4, dumpStart);

    // Latin-1 on the wire, UTF-8 in the message.
    pb::GameserverMessageLoginError error;
    error.set_text("M\xC3\xBC");
    expectReads("14 0200 4DFC", 20, error);
    pb::GameserverMessageLoginAdvice advice;
    advice.set_text("");
    expectReads("15 0000", 21, advice);
    pb::GameserverMessageLoginWait wait;
    wait.set_text("");
    wait.set_seconds_until_next_try(30);
    expectReads("16 0000 1E", 22, wait);
    pb::GameserverMessageReadyForSecondaryConnection secondary;
    secondary.set_secondary_login_text("ab");
    expectReads("0B 0200 6162", 11, secondary);
}

TEST(SessionReaders, smallMessages)
{
    pb::GameserverMessageSessionEndInformation end;
    end.set_reason(static_cast<pb::SessionEndReason>(7));
    expectReads("18 07", 24, end);

    pb::GameserverMessageStoreButtonIndicators indicators;
    indicators.set_sale_indicator(true);
    indicators.set_new_offer_indicator(false);
    expectReads("19 02 00", 25, indicators);

    pb::GameserverMessageLoginChallenge challenge;
    challenge.set_challenge_value_1(0xDEADBEEF);
    challenge.set_challenge_value_2(9);
    expectReads("1F EFBEADDE 09", 31, challenge);
}

TEST(SessionReaders, deathReadsTheFairFightFactorOnlyForARegularDeath)
{
    pb::GameserverMessageDead regular;
    regular.set_death_kind(pb::REGULAR);
    regular.set_fair_fight_factor(100);
    regular.set_applicable_for_subsequent_blessing(true);
    expectReads("28 00 64 01", 40, regular);

    pb::GameserverMessageDead pvp;
    pvp.set_death_kind(pb::PVP_WITH_BLESSING);
    pvp.set_applicable_for_subsequent_blessing(false);
    expectReads("28 01 00", 40, pvp);
}

} // namespace
