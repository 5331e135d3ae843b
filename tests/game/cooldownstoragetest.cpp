#include "game/player/cooldownstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace norva::test
{
namespace
{

using norva::game::ISpellCooldownTable;
using norva::game::TCooldownStorage;
using TCooldown = TCooldownStorage::TCooldown;

// A few spells and runes of our own making.
class TTestSpellTable : public ISpellCooldownTable
{
public:
    std::optional<TSpellCooldownInfo> findSpell(uint8_t Spell) const override
    {
        const auto Found = Spells.find(Spell);
        return Found == Spells.end() ? std::nullopt : std::optional<TSpellCooldownInfo>(Found->second);
    }
    std::optional<TRuneCooldownInfo> findRune(uint16_t ObjectType) const override
    {
        const auto Found = Runes.find(ObjectType);
        return Found == Runes.end() ? std::nullopt : std::optional<TRuneCooldownInfo>(Found->second);
    }
    std::optional<uint16_t> findRuneObjectTypeForSpell(uint8_t Spell) const override
    {
        const auto Found = RuneOfSpell.find(Spell);
        return Found == RuneOfSpell.end() ? std::nullopt : std::optional<uint16_t>(Found->second);
    }

    std::map<uint8_t, TSpellCooldownInfo> Spells{
        {10, {2000, 1, 0}}, // an attack spell
        {11, {3000, 1, 7}}, // an attack spell that also focuses
        {20, {1000, 2, 0}}, // a healing spell
        {30, {1500, 1, 0}}, // cast by the rune 3100
        {31, {1500, 1, 0}}, // its rune is missing from the rune table
    };
    std::map<uint16_t, TRuneCooldownInfo> Runes{{3100, {30, 2500, 1, 6}}};
    std::map<uint8_t, uint16_t> RuneOfSpell{{30, 3100}, {31, 3199}};
};

struct TCooldownFixture
{
    std::shared_ptr<TTestSpellTable> pTable = std::make_shared<TTestSpellTable>();
    TCooldownStorage Storage{pTable};
    QSignalSpy SpellsChanged{&Storage, &TCooldownStorage::spellOrSpellGroupCooldownChanged};
    QSignalSpy MultiUseChanged{&Storage, &TCooldownStorage::multiUseCooldownChanged};
};

TEST(CooldownStorage, SpellDelayRunsAndExpiresAfterItsEnd)
{
    TCooldownFixture Fixture;
    Fixture.Storage.setSpellCooldown(10, 1000 + 5000);
    EXPECT_EQ(Fixture.SpellsChanged.count(), 1);
    EXPECT_EQ(Fixture.Storage.getSpellCooldown(10, 3000), (TCooldown{3000, 2000, 6000}))
        << "the total is the spell table's duration";

    Fixture.Storage.update(6000);
    EXPECT_EQ(Fixture.SpellsChanged.count(), 1) << "an entry ending now stays until the next frame";
    EXPECT_EQ(Fixture.Storage.getSpellCooldown(10, 6000), TCooldown{}) << "but it is no longer running";
    ASSERT_EQ(Fixture.Storage.getSpellCooldowns(5999).size(), 1u);

    Fixture.Storage.update(6001);
    EXPECT_EQ(Fixture.SpellsChanged.count(), 2);
    EXPECT_TRUE(Fixture.Storage.getSpellCooldowns(0).empty()) << "the entry is gone";
    Fixture.Storage.update(6002);
    EXPECT_EQ(Fixture.SpellsChanged.count(), 2) << "nothing left to expire";
}

TEST(CooldownStorage, GroupCooldownRunsAndIsZeroedAfterItsEnd)
{
    TCooldownFixture Fixture;
    Fixture.Storage.setSpellGroupCooldown(2, 1000, 3000);
    EXPECT_EQ(Fixture.Storage.getSpellGroupCooldown(2, 2000), (TCooldown{1000, 2000, 3000}));
    Fixture.Storage.update(3001);
    EXPECT_EQ(Fixture.SpellsChanged.count(), 2);
    EXPECT_EQ(Fixture.Storage.getSpellGroupCooldown(2, 0), TCooldown{}) << "start and end are 0";
    EXPECT_EQ(Fixture.Storage.getSpellGroupCooldown(9, 0), TCooldown{}) << "a group the storage does not hold";
}

TEST(CooldownStorage, GroupListHasSevenEntriesWithoutTheConjureGroup)
{
    TCooldownFixture Fixture;
    Fixture.Storage.setSpellGroupCooldown(5, 0, 9000);
    Fixture.Storage.setSpellGroupCooldown(7, 1000, 4000);
    const auto Entries = Fixture.Storage.getSpellGroupCooldowns(2000);
    ASSERT_EQ(Entries.size(), 7u);
    const uint8_t Groups[] = {1, 2, 3, 4, 6, 7, 8};
    for (std::size_t Index = 0; Index < Entries.size(); ++Index)
    {
        EXPECT_EQ(Entries[Index].group, Groups[Index]);
        if (Entries[Index].group == 7)
        {
            EXPECT_EQ(Entries[Index].remaining, 2000);
            EXPECT_EQ(Entries[Index].total, 3000);
        }
        else
        {
            EXPECT_EQ(Entries[Index].remaining, 0) << "idle group " << int(Entries[Index].group);
            EXPECT_EQ(Entries[Index].total, 1) << "idle group " << int(Entries[Index].group);
        }
    }
}

TEST(CooldownStorage, CombinedSpellCooldownWithItsGroup)
{
    TCooldownFixture Fixture;
    // Spell 10 lasts 2000 ms: the spell's interval is [2000, 4000].
    Fixture.Storage.setSpellCooldown(10, 4000);
    Fixture.Storage.setSpellGroupCooldown(1, 2500, 3000);
    EXPECT_EQ(Fixture.Storage.getCombinedSpellCooldown(10, 2600), (TCooldown{1400, 2000, 4000}))
        << "a group inside the spell's interval gives the spell's value";

    Fixture.Storage.setSpellGroupCooldown(1, 3000, 6000);
    EXPECT_EQ(Fixture.Storage.getCombinedSpellCooldown(10, 3500), (TCooldown{2500, 4000, 6000}))
        << "an overlapping group gives the group's end over both intervals";

    EXPECT_EQ(Fixture.Storage.getCombinedSpellCooldown(99, 3500), TCooldown{}) << "a spell the table does not know";
}

TEST(CooldownStorage, CombinedSpellCooldownTakesTheSecondaryGroup)
{
    TCooldownFixture Fixture;
    Fixture.Storage.setSpellGroupCooldown(7, 1000, 9000);
    EXPECT_EQ(Fixture.Storage.getCombinedSpellCooldown(11, 5000), (TCooldown{4000, 8000, 9000}));
    EXPECT_EQ(Fixture.Storage.getCombinedSpellCooldown(10, 5000), TCooldown{}) << "group 7 is not spell 10's";
}

TEST(CooldownStorage, CombiningIntervals)
{
    struct TCase
    {
        const char* Name;
        TCooldown Accumulator;
        TCooldown Other;
        TCooldown Result;
    };
    // Each value seen as [end - total, end] with remaining = end - now at now = 1000.
    const TCase Cases[] = {
        {"spell [1000, 4000] with group [2000, 2500]", {3000, 3000, 4000}, {1500, 500, 2500}, {3000, 3000, 4000}},
        {"spell [1000, 4000] with group [3000, 6000]", {3000, 3000, 4000}, {5000, 3000, 6000}, {5000, 5000, 6000}},
        {"accumulator not running", {0, 0, 0}, {500, 800, 1500}, {500, 800, 1500}},
        {"other not running", {500, 800, 1500}, {0, 1, 900}, {500, 800, 1500}},
        {"other ends before the accumulator starts", {4000, 1000, 5000}, {1000, 500, 2000}, {4000, 1000, 5000}},
        {"accumulator ends before the other starts", {1000, 500, 2000}, {4000, 1000, 5000}, {4000, 1000, 5000}},
        {"accumulator inside the other", {1000, 500, 2000}, {3000, 4000, 4000}, {3000, 4000, 4000}},
        {"other starts first and ends first", {2000, 2000, 3000}, {1000, 1500, 2000}, {2000, 2500, 3000}},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_EQ(TCooldownStorage::combine(Case.Accumulator, Case.Other), Case.Result) << Case.Name;
    }
}

TEST(CooldownStorage, ObjectCooldowns)
{
    TCooldownFixture Fixture;
    Fixture.Storage.setMultiUseCooldown(1000, 2000);
    EXPECT_EQ(Fixture.MultiUseChanged.count(), 1);
    Fixture.Storage.setSpellGroupCooldown(6, 1000, 8000);
    EXPECT_EQ(Fixture.Storage.getObjectCooldown(3200, 1500), (TCooldown{500, 1000, 2000}))
        << "an object that is no rune has only the multi-use cooldown";
    EXPECT_EQ(Fixture.Storage.getObjectCooldown(3100, 1500), (TCooldown{6500, 7000, 8000}))
        << "a rune adds its secondary group";

    Fixture.Storage.update(2001);
    EXPECT_EQ(Fixture.MultiUseChanged.count(), 2);
    EXPECT_EQ(Fixture.Storage.getMultiUseCooldown(2001), (TCooldown{0, 1, 0}));
}

TEST(CooldownStorage, RuneSpellsTakeTheRunesDuration)
{
    TCooldownFixture Fixture;
    Fixture.Storage.setSpellCooldown(30, 5000);
    EXPECT_EQ(Fixture.Storage.getSpellCooldown(30, 4000), (TCooldown{1000, 2500, 5000}));
    const auto Entries = Fixture.Storage.getSpellCooldowns(4000);
    ASSERT_EQ(Entries.size(), 1u);
    EXPECT_EQ(Entries[0].spell, 30);
    EXPECT_EQ(Entries[0].total, 2500);
}

TEST(CooldownStorage, SpellListRunsInAscendingSpellIdsAndLeavesOutUnknownAndEndedSpells)
{
    TCooldownFixture Fixture;
    Fixture.Storage.setSpellCooldown(20, 5000);
    Fixture.Storage.setSpellCooldown(99, 5000);
    Fixture.Storage.setSpellCooldown(11, 4000);
    Fixture.Storage.setSpellCooldown(10, 3000);
    const auto Entries = Fixture.Storage.getSpellCooldowns(3000);
    ASSERT_EQ(Entries.size(), 2u);
    EXPECT_EQ(Entries[0].spell, 11);
    EXPECT_EQ(Entries[0].remaining, 1000);
    EXPECT_EQ(Entries[0].total, 3000);
    EXPECT_EQ(Entries[1].spell, 20);
    EXPECT_EQ(Entries[1].remaining, 2000);
    EXPECT_EQ(Entries[1].total, 1000);
}

TEST(CooldownStorage, SpellListFailsForARuneMissingFromTheRuneTable)
{
    TCooldownFixture Fixture;
    Fixture.Storage.setSpellCooldown(31, 5000);
    EXPECT_EQ(Fixture.Storage.getSpellCooldown(31, 4000), (TCooldown{1000, 1500, 5000}));
    try
    {
        Fixture.Storage.getSpellCooldowns(4000);
        ADD_FAILURE() << "the list needs the rune";
    }
    catch (const std::out_of_range& Error)
    {
        EXPECT_EQ(std::string(Error.what()), "invalid map<K, T> key");
    }
}

TEST(CooldownStorage, UnknownSpellKeepsItsFirstEndUntilItExpires)
{
    TCooldownFixture Fixture;
    Fixture.Storage.setSpellCooldown(99, 3000);
    Fixture.Storage.setSpellCooldown(99, 9000);
    EXPECT_EQ(Fixture.SpellsChanged.count(), 2) << "every call announces";
    EXPECT_EQ(Fixture.Storage.getSpellCooldown(99, 1000), TCooldown{}) << "unknown spells show no cooldown";
    EXPECT_TRUE(Fixture.Storage.getSpellCooldowns(1000).empty());
    Fixture.Storage.update(3001);
    EXPECT_EQ(Fixture.SpellsChanged.count(), 3) << "the first end expired, not the second";

    // A known spell takes the newer end.
    Fixture.Storage.setSpellCooldown(20, 3000);
    Fixture.Storage.setSpellCooldown(20, 9000);
    EXPECT_EQ(Fixture.Storage.getSpellCooldown(20, 4000).end, 9000);
}

TEST(CooldownStorage, EndingASpellCooldown)
{
    TCooldownFixture Fixture;
    Fixture.Storage.setSpellCooldown(10, 9000);
    Fixture.Storage.endSpellCooldown(10, 2000);
    EXPECT_EQ(Fixture.Storage.getSpellCooldown(10, 2000), TCooldown{});
    EXPECT_EQ(Fixture.SpellsChanged.count(), 2);
}

TEST(CooldownStorage, WithoutSpellTableOnlyGroupsAndMultiUseCount)
{
    TCooldownStorage Storage;
    Storage.setSpellCooldown(10, 5000);
    Storage.setSpellGroupCooldown(1, 0, 5000);
    Storage.setMultiUseCooldown(0, 5000);
    EXPECT_EQ(Storage.getSpellCooldown(10, 1000), TCooldown{});
    EXPECT_EQ(Storage.getCombinedSpellCooldown(10, 1000), TCooldown{});
    EXPECT_EQ(Storage.getSpellGroupCooldown(1, 1000), (TCooldown{4000, 5000, 5000}));
    EXPECT_EQ(Storage.getObjectCooldown(3100, 1000), (TCooldown{4000, 5000, 5000}));
}

} // namespace
} // namespace norva::test
