// Monster classifications, the races of a classification, race details gated by the unlock
// state, and the bonus effects.
#include "serverreaderharness.h"

#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/gameserver_monstercyclopedia.pb.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

constexpr int MonsterCyclopediaType = 213;
constexpr int MonstersType = 214;
constexpr int RaceType = 215;
constexpr int BonusEffectsType = 216;

// A race's details section by section; each section is sent from the state that unlocks it on.
const char* const RaceHead = "D7 2300 0100 41 %02X 0A000000 0500 0A00 1400";
// Two loot objects: one not discovered yet (type 0, four bytes), one discovered.
const char* const KnownSection = "03 02 02 0000 01 01 D00B 04 00 0100 4B 01";
const char* const Grade1Section = "1900 01 01 2C010000 96000000 6E00 0F00";
// Resistances of physical -100 and fire +50, two locations.
const char* const Grade2Section = "02 00 9CFF 01 3200 0200 0100 58 0100 59";

std::string raceHex(int State, std::initializer_list<const char*> Sections)
{
    char head[64];
    std::snprintf(head, sizeof(head), RaceHead, State);
    std::string hex = head;
    for (const char* pSection : Sections)
    {
        hex += std::string(" ") + pSection;
    }
    return hex;
}

void fillHead(pb::GameserverMessageMonsterCyclopediaRace& Race, int State)
{
    Race.set_race_id(0x23);
    Race.set_classification_name("A");
    Race.set_unlock_state(static_cast<pb::MONSTER_UNLOCK>(State));
    Race.set_total_kills(10);
    Race.set_detail_grade1_kills(5);
    Race.set_detail_grade2_kills(10);
    Race.set_detail_grade3_kills(20);
}

void fillKnown(pb::GameserverMessageMonsterCyclopediaRace& Race)
{
    Race.set_difficulty(pb::MONSTER_DIFFICULTY_MEDIUM);
    Race.set_rarity(pb::MONSTER_RARITY_RARE);
    pb::MonsterLoot* pLoot = Race.add_loot();
    pLoot->set_object_type_id(0);
    pLoot->set_rarity(pb::LOOT_RARITY_UNCOMMON);
    pLoot->set_is_special_event_only(true);
    pLoot = Race.add_loot();
    pLoot->set_object_type_id(3024);
    pLoot->set_rarity(pb::LOOT_RARITY_VERY_RARE);
    pLoot->set_is_special_event_only(false);
    pLoot->set_name("K");
    pLoot->set_drop_amount(pb::LOOT_DROP_SEVERAL);
}

void fillGrade1(pb::GameserverMessageMonsterCyclopediaRace& Race)
{
    Race.set_bonus_points_on_unlock(25);
    Race.set_attack_range(pb::MONSTER_ATTACK_RANGE_RANGED);
    Race.set_casts_spells(true);
    Race.set_hitpoints(300);
    Race.set_experience(150);
    Race.set_speed(110);
    Race.set_armor(15);
}

void fillGrade2(pb::GameserverMessageMonsterCyclopediaRace& Race)
{
    pb::CreatureResistance* pResistance = Race.add_resistances();
    pResistance->set_damage_type(static_cast<pb::DAMAGE_TYPE>(0));
    pResistance->set_sensitivity_percent(-100);
    pResistance = Race.add_resistances();
    pResistance->set_damage_type(static_cast<pb::DAMAGE_TYPE>(1));
    pResistance->set_sensitivity_percent(50);
    Race.add_locations("X");
    Race.add_locations("Y");
}

} // namespace

TEST(MonsterCyclopediaReaders, classificationsAndTheirMonsters)
{
    pb::GameserverMessageMonsterCyclopedia classifications;
    pb::MonsterClassification* pClassification = classifications.add_classifications();
    pClassification->set_name("Amphibics");
    pClassification->set_total_monsters(12);
    pClassification->set_known_monsters(3);
    pClassification = classifications.add_classifications();
    pClassification->set_name("");
    pClassification->set_total_monsters(0xFFFF);
    pClassification->set_known_monsters(0);
    expectReads("D5 0200 0900 416D706869626963 73 0C00 0300 0000 FFFF 0000", MonsterCyclopediaType, classifications);
    expectReads("D5 0000", MonsterCyclopediaType, pb::GameserverMessageMonsterCyclopedia());

    // An unknown race is three bytes; every other state, also an undeclared one, has a rarity.
    pb::GameserverMessageMonsterCyclopediaMonsters monsters;
    monsters.set_classification_name("C");
    pb::MonsterInClassification* pMonster = monsters.add_monsters();
    pMonster->set_race_id(1);
    pMonster->set_unlock_state(pb::MONSTER_UNLOCK_UNKOWN);
    pMonster = monsters.add_monsters();
    pMonster->set_race_id(2);
    pMonster->set_unlock_state(pb::MONSTER_UNLOCK_DETAIL_GRADE1);
    pMonster->set_rarity(pb::MONSTER_RARITY_VERYRARE);
    pMonster = monsters.add_monsters();
    pMonster->set_race_id(0xFFFF);
    pMonster->set_unlock_state(static_cast<pb::MONSTER_UNLOCK>(9));
    pMonster->set_rarity(static_cast<pb::MONSTER_RARITY>(8));
    expectReads("D6 0100 43 0300 0100 00 0200 02 03 FFFF 09 08", MonstersType, monsters);
}

TEST(MonsterCyclopediaReaders, raceDetailsAreGatedByTheUnlockState)
{
    // Assigned bonus effect: its id and the assignment's value.
    const char* const assignedSection = "01 05 E8030000";
    const auto fillAssigned = [](pb::GameserverMessageMonsterCyclopediaRace& Race)
    {
        Race.mutable_bonus_effect()->set_bonus_effect_id(5);
        Race.mutable_bonus_effect()->mutable_assignment()->set_removal_cost(1000);
    };
    const auto fillUnassigned = [](pb::GameserverMessageMonsterCyclopediaRace& Race)
    { Race.set_bonus_effect_flag(true); };
    struct Case
    {
        int state;
        std::string hex;
        std::vector<std::function<void(pb::GameserverMessageMonsterCyclopediaRace&)>> sections;
    };
    const Case cases[] = {
        {0, raceHex(0, {}), {}},
        {1, raceHex(1, {KnownSection}), {fillKnown}},
        {2, raceHex(2, {KnownSection, Grade1Section}), {fillKnown, fillGrade1}},
        {3, raceHex(3, {KnownSection, Grade1Section, Grade2Section}), {fillKnown, fillGrade1, fillGrade2}},
        {4,
         raceHex(4, {KnownSection, Grade1Section, Grade2Section, assignedSection}),
         {fillKnown, fillGrade1, fillGrade2, fillAssigned}},
        // States above the last grade read the assignment too; without one, the flag follows.
        {7,
         raceHex(7, {KnownSection, Grade1Section, Grade2Section, "00 01"}),
         {fillKnown, fillGrade1, fillGrade2, fillUnassigned}},
        {255,
         raceHex(255, {KnownSection, Grade1Section, Grade2Section, assignedSection}),
         {fillKnown, fillGrade1, fillGrade2, fillAssigned}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        pb::GameserverMessageMonsterCyclopediaRace expected;
        fillHead(expected, c.state);
        for (const auto& fill : c.sections)
        {
            fill(expected);
        }
        expectReads(c.hex.c_str(), RaceType, expected);
    }
    // State 0: race id, name, state, kills and the three grade thresholds only.
    EXPECT_EQ(hexBytes(raceHex(0, {}).c_str()).size(), 1 + 2 + 2 + 1 + 1 + 4 + 6);

    // A known race without loot ends after the loot count.
    pb::GameserverMessageMonsterCyclopediaRace noLoot;
    fillHead(noLoot, 1);
    noLoot.set_difficulty(pb::MONSTER_DIFFICULTY_HARMLESS);
    noLoot.set_rarity(pb::MONSTER_RARITY_COMMON);
    expectReads(raceHex(1, {"00 00 00"}).c_str(), RaceType, noLoot);

    // A state that promises more than is sent.
    expectReadFails(raceHex(2, {KnownSection}).c_str(), "not enough bytes (2) available at position 32");
}

TEST(MonsterCyclopediaReaders, resistanceIsASignedSixteenBitPercentage)
{
    pb::GameserverMessageMonsterCyclopediaRace expected;
    fillHead(expected, 3);
    expected.set_difficulty(pb::MONSTER_DIFFICULTY_HARMLESS);
    expected.set_rarity(pb::MONSTER_RARITY_COMMON);
    fillGrade1(expected);
    const int16_t values[] = {-100, -32768, 32767, 0, -1};
    for (size_t index = 0; index < std::size(values); ++index)
    {
        pb::CreatureResistance* pResistance = expected.add_resistances();
        pResistance->set_damage_type(static_cast<pb::DAMAGE_TYPE>(index));
        pResistance->set_sensitivity_percent(values[index]);
    }
    expectReads(raceHex(3, {"00 00 00", Grade1Section, "05 00 9CFF 01 0080 02 FF7F 03 0000 04 FFFF 0000"}).c_str(),
                RaceType, expected);
}

TEST(MonsterCyclopediaReaders, bonusEffectsWithAssignmentsAndTheUnlimitedMarker)
{
    pb::GameserverMessageMonsterCyclopediaBonusEffects expected;
    expected.set_bonus_points(-5);
    pb::MonsterBonusEffectDetails* pEffect = expected.add_bonus_effects();
    pEffect->set_bonus_effect_id(0);
    pEffect->set_name("W");
    pEffect->set_description("D");
    pEffect->set_bonus_type(pb::MONSTER_BONUS_TYPE_OFFENSIVE);
    pEffect->set_unlock_cost(600);
    pEffect->set_is_unlocked(false);
    pEffect = expected.add_bonus_effects();
    pEffect->set_bonus_effect_id(9);
    pEffect->set_name("");
    pEffect->set_description("");
    pEffect->set_bonus_type(pb::MONSTER_BONUS_TYPE_PASSIVE);
    pEffect->set_unlock_cost(0xFFFF);
    pEffect->set_is_unlocked(true);
    pEffect->mutable_assignment()->set_race_id(0x23);
    pEffect->mutable_assignment()->set_removal_cost(500);
    expected.add_fully_unlocked_race_ids(0x23);
    expected.add_fully_unlocked_race_ids(0xFFFF);
    const char* const effectsHex =
        "FBFFFFFF 02 00 0100 57 0100 44 00 5802 00 00 09 0000 0000 02 FFFF 01 01 2300 F4010000";
    // 255: no limit, the field stays unset.
    expectReads((std::string("D8 ") + effectsHex + " FF 0200 2300 FFFF").c_str(), BonusEffectsType, expected);
    // Any other value, also 0, is the limit.
    expected.set_remaining_assignable_bonus_effects(0);
    expectReads((std::string("D8 ") + effectsHex + " 00 0200 2300 FFFF").c_str(), BonusEffectsType, expected);
    expected.set_remaining_assignable_bonus_effects(254);
    expectReads((std::string("D8 ") + effectsHex + " FE 0200 2300 FFFF").c_str(), BonusEffectsType, expected);

    pb::GameserverMessageMonsterCyclopediaBonusEffects empty;
    empty.set_bonus_points(0);
    expectReads("D8 00000000 00 FF 0000", BonusEffectsType, empty);
}
