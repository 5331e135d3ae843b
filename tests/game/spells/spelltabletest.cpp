#include "game/player/cooldownstorage.h"
#include "game/spells/spellcooldowntable.h"
#include "game/spells/spelltable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace norva::game;

namespace
{

struct TStatedSpell
{
    int spell;
    const char* formula;
    const char* hints;
    int groupPrimary;
    int groupSecondary;
    int icon;
    int gold;
    int type;
    int level;
    bool premium;
    TVocationSet vocations;
    int mana;
    int soul;
    int64_t cooldown;
    int64_t primaryCooldown;
    int64_t secondaryCooldown;
    int damage; // 0 for none
};

const std::vector<TStatedSpell>& statedSpells()
{
    static const std::vector<TStatedSpell> Rows{
        {1, "velu", "", 2, 0, 5, 0, 1, 8, false, {2, 3, 4}, 20, 0, 1000, 1000, 0, 7},
        {3, "velu vim", "", 2, 0, 0, 1000, 1, 30, false, {3, 4}, 160, 0, 1000, 1000, 0, 7},
        {4, "oduri dor", "", 3, 0, 73, 600, 2, 15, false, {4}, 120, 2, 2000, 2000, 0, 7},
        {9, "olvan kin", "\"Creature Name\"", 3, 0, 117, 2000, 1, 25, false, {3, 4}, 0, 0, 2000, 2000, 0, 0},
        {20, "tracer", "\"Player Name\"", 3, 0, 113, 80, 1, 8, false, {1, 2, 3, 4}, 20, 0, 2000, 2000, 0, 0},
        {24, "miran dor vel pyr", "", 1, 7, 48, 8000, 1, 60, true, {3}, 1100, 0, 40000, 4000, 40000, 1},
        {29, "velna tox", "", 2, 0, 9, 150, 1, 10, false, {1, 2, 3, 4}, 30, 0, 6000, 1000, 0, 0},
        {81, "kevan vent", "up|down", 3, 0, 124, 500, 1, 12, true, {1, 2, 3, 4}, 50, 0, 2000, 2000, 0, 0},
        {92, "miran dor nek", "", 3, 0, 141, 5000, 1, 41, true, {3}, 250, 0, 1800000, 2000, 0, 0},
        {132, "olmar cel", "", 3, 7, 121, 6000, 1, 55, true, {1}, 200, 0, 2000, 2000, 2000, 0},
        {149, "kastor mag zap", "", 1, 4, 50, 5000, 1, 55, true, {3}, 60, 0, 8000, 2000, 8000, 3},
        {154, "kastor ulm pyr", "", 1, 8, 27, 15000, 1, 90, true, {3}, 100, 0, 30000, 4000, 30000, 1},
        {158, "velu dor sar", "", 2, 0, 3, 6000, 1, 80, true, {1}, 200, 0, 600000, 1000, 0, 7},
        {166, "velu far", "", 2, 0, 127, 0, 1, 1, false, {}, 5, 0, 1000, 1000, 0, 7},
        {168, "odrak far pic zap", "", 3, 0, 129, 0, 2, 1, false, {}, 5, 0, 2000, 2000, 0, 3},
        {243, "kastor nar", "", 3, 6, 109, 400000, 1, 275, true, {3}, 400, 0, 12000, 2000, 12000, 0},
        {248, "tracer nar kin", "", 3, 0, 147, 1000, 1, 25, false, {1, 2, 3, 4}, 20, 0, 2000, 2000, 0, 0},
    };
    return Rows;
}

int damageOf(const TSpellProperties& Properties)
{
    return Properties.damageType ? static_cast<int>(*Properties.damageType) : 0;
}

template <typename T>
std::map<T, int> countBy(const std::vector<T>& Values)
{
    std::map<T, int> Counts;
    for (const T& Value : Values)
    {
        ++Counts[Value];
    }
    return Counts;
}

} // namespace

TEST(SpellTable, StatedRowsHoldTheirValues)
{
    const TSpellTable& Table = getSpellTable();
    for (const TStatedSpell& Row : statedSpells())
    {
        SCOPED_TRACE(Row.spell);
        const TSpellInfo& Info = Table.at(static_cast<ESpell>(Row.spell));
        EXPECT_EQ(Info.spell, Row.spell);
        EXPECT_EQ(Info.formula, QString::fromLatin1(Row.formula));
        EXPECT_EQ(Info.parameterHints, QString::fromLatin1(Row.hints));
        EXPECT_EQ(Info.groupPrimary, Row.groupPrimary);
        EXPECT_EQ(Info.groupSecondary, Row.groupSecondary);
        EXPECT_EQ(Info.iconIndex, Row.icon);
        EXPECT_EQ(Info.goldPrice, Row.gold);
        EXPECT_EQ(Info.type, Row.type);
        EXPECT_EQ(Info.minimumCasterLevel, Row.level);
        EXPECT_EQ(Info.premiumOnly, Row.premium);
        EXPECT_EQ(Info.allowedVocations, Row.vocations);
        EXPECT_EQ(Info.manaCost, Row.mana);
        EXPECT_EQ(Info.soulPointsCost, Row.soul);
        EXPECT_EQ(Info.cooldown, Row.cooldown);
        EXPECT_EQ(Info.cooldownPrimaryGroup, Row.primaryCooldown);
        EXPECT_EQ(Info.cooldownSecondaryGroup, Row.secondaryCooldown);
        EXPECT_EQ(damageOf(Info), Row.damage);
        // Without a translation the name is its id: the formula with underscores.
        EXPECT_EQ(Info.name, "spell_name_" + QString::fromLatin1(Row.formula).replace(' ', '_'));
    }
}

TEST(SpellTable, KeysFormulasAndParametersAreTheStatedOnes)
{
    const TSpellTable& Table = getSpellTable();
    ASSERT_EQ(Table.size(), 145u);
    EXPECT_EQ(Table.begin()->first, 1);
    EXPECT_EQ(Table.rbegin()->first, 248);
    const std::map<int, QString> Hints{{9, "\"Creature Name\""}, {38, "\"Creature Name\""}, {20, "\"Player Name\""},
        {84, "\"Player Name\""}, {242, "\"Player Name\""}, {81, "up|down"}};
    const std::map<int, QString> SomeFormulas{{2, "velu dor"}, {38, "olvan kin ivo"}, {84, "velu ossa"},
        {176, "miran lim ast"}, {197, "olvan dor kin arb"}, {242, "velu dor ossa"}};
    for (const auto& [Spell, Info] : Table)
    {
        SCOPED_TRACE(int(Spell));
        EXPECT_EQ(Info.spell, Spell);
        const auto Hint = Hints.find(Spell);
        EXPECT_EQ(Info.parameterHints, Hint == Hints.end() ? QString() : Hint->second);
        EXPECT_EQ(Info.formula, Info.formula.toLower().simplified());
    }
    for (const auto& [Spell, Formula] : SomeFormulas)
    {
        EXPECT_EQ(Table.at(static_cast<ESpell>(Spell)).formula, Formula);
    }
    // Keys that are gaps between stated ones.
    for (int Missing : {34, 35, 37, 179, 180, 246, 247})
    {
        EXPECT_EQ(Table.count(static_cast<ESpell>(Missing)), 0u) << Missing;
    }
}

TEST(SpellTable, WholeTableKeepsTheStatedAggregates)
{
    std::vector<int> Primary, Secondary, Types, Damages;
    std::vector<TVocationSet> Vocations;
    std::set<int> Icons;
    int Premium = 0;
    for (const auto& [Spell, Info] : getSpellTable())
    {
        SCOPED_TRACE(int(Spell));
        Primary.push_back(Info.groupPrimary);
        Secondary.push_back(Info.groupSecondary);
        Types.push_back(Info.type);
        Damages.push_back(damageOf(Info));
        Vocations.push_back(Info.allowedVocations);
        Icons.insert(Info.iconIndex);
        Premium += Info.premiumOnly ? 1 : 0;

        EXPECT_EQ(Info.cooldownSecondaryGroup == 0, Info.groupSecondary == SPELL_GROUP_NONE);
        switch (Info.groupPrimary)
        {
        case SPELL_GROUP_HEALING: EXPECT_EQ(Info.cooldownPrimaryGroup, 1000); break;
        case SPELL_GROUP_SUPPORT: EXPECT_EQ(Info.cooldownPrimaryGroup, 2000); break;
        case SPELL_GROUP_ATTACK:
        {
            const std::set<int> Long{24, 56, 62, 118, 119, 154, 155, 156, 157};
            EXPECT_EQ(Info.cooldownPrimaryGroup, Long.count(Spell) ? 4000 : 2000);
            break;
        }
        default: ADD_FAILURE() << "primary group " << int(Info.groupPrimary);
        }
        switch (Info.groupSecondary)
        {
        case SPELL_GROUP_SPECIAL: EXPECT_EQ(Info.cooldownSecondaryGroup, 8000); break;
        case SPELL_GROUP_CRIPPLING: EXPECT_EQ(Info.cooldownSecondaryGroup, 12000); break;
        case SPELL_GROUP_ULTIMATE_STRIKES: EXPECT_EQ(Info.cooldownSecondaryGroup, 30000); break;
        case SPELL_GROUP_FOCUS:
        {
            const std::map<int, int64_t> Focus{{24, 40000}, {56, 40000}, {118, 40000}, {119, 40000}, {132, 2000},
                {133, 2000}, {134, 10000}, {135, 10000}};
            ASSERT_EQ(Focus.count(Spell), 1u);
            EXPECT_EQ(Info.cooldownSecondaryGroup, Focus.at(Spell));
            break;
        }
        default: EXPECT_EQ(Info.groupSecondary, SPELL_GROUP_NONE);
        }
        if (Info.type == SPELL_TYPE_RUNE)
        {
            EXPECT_EQ(Info.groupPrimary, SPELL_GROUP_SUPPORT);
        }
        const std::set<int64_t> OwnCooldowns{1000, 2000, 4000, 6000, 8000, 10000, 12000, 14000, 16000, 30000, 40000};
        const std::map<int, int64_t> LongCooldowns{{159, 60000}, {160, 60000}, {242, 60000}, {158, 600000},
            {92, 1800000}, {194, 1800000}, {195, 1800000}, {196, 1800000}, {197, 1800000}};
        const auto Long = LongCooldowns.find(Spell);
        if (Long != LongCooldowns.end())
        {
            EXPECT_EQ(Info.cooldown, Long->second);
        }
        else
        {
            EXPECT_EQ(OwnCooldowns.count(Info.cooldown), 1u) << Info.cooldown;
        }
        EXPECT_GE(Info.minimumCasterLevel, 1);
        EXPECT_LE(Info.minimumCasterLevel, 300);
        EXPECT_LE(Info.manaCost, 3000);
        EXPECT_LE(Info.goldPrice, 500000);
        EXPECT_GE(Info.goldPrice, 0);
        const std::set<int> SoulInstants{42, 49, 51, 110, 176};
        const bool SpendsSoul = (Info.type == SPELL_TYPE_RUNE && Spell != 168) || SoulInstants.count(Spell) != 0;
        EXPECT_EQ(Info.soulPointsCost != 0, SpendsSoul);
        EXPECT_LE(Info.soulPointsCost, 5);
        EXPECT_LE(Info.iconIndex, 147);
        const std::set<int> HealingWithoutDamage{29, 144, 145, 146, 147, 159, 160};
        if (Info.groupPrimary == SPELL_GROUP_HEALING)
        {
            EXPECT_EQ(damageOf(Info), HealingWithoutDamage.count(Spell) ? 0 : DAMAGE_TYPE_HEALING);
        }
        if (damageOf(Info) == DAMAGE_TYPE_HEALING && Info.groupPrimary != SPELL_GROUP_HEALING)
        {
            EXPECT_TRUE(Spell == 4 || Spell == 5);
        }
    }
    EXPECT_EQ(countBy(Primary), (std::map<int, int>{{1, 50}, {2, 22}, {3, 73}}));
    EXPECT_EQ(countBy(Secondary), (std::map<int, int>{{0, 126}, {4, 5}, {6, 2}, {7, 8}, {8, 4}}));
    EXPECT_EQ(countBy(Types), (std::map<int, int>{{1, 111}, {2, 34}}));
    EXPECT_EQ(countBy(Damages),
              (std::map<int, int>{{0, 67}, {1, 16}, {2, 12}, {3, 17}, {4, 9}, {5, 4}, {6, 3}, {7, 17}}));
    EXPECT_EQ(countBy(Vocations), (std::map<TVocationSet, int>{{{1, 2, 3, 4}, 8}, {{1}, 19}, {{2}, 19}, {{3}, 29},
                                      {{4}, 32}, {{3, 4}, 27}, {{2, 3, 4}, 5}, {{1, 2}, 2}, {{1, 4}, 1}, {{}, 3}}));
    EXPECT_EQ(Icons.size(), 145u);
    EXPECT_EQ(Premium, 91);
    for (int Empty : {166, 167, 168})
    {
        EXPECT_TRUE(getSpellTable().at(static_cast<ESpell>(Empty)).allowedVocations.empty()) << Empty;
    }
}

TEST(SpellTable, RuneTableIsWholeAndLinksToRuneSpells)
{
    const TRuneSpellTable& Runes = getRuneSpellTable();
    ASSERT_EQ(Runes.size(), 36u);
    EXPECT_EQ(Runes.begin()->first, 3148);
    EXPECT_EQ(Runes.rbegin()->first, 21352);
    std::set<int> LinkedSpells;
    for (const auto& [TypeId, Rune] : Runes)
    {
        SCOPED_TRACE(TypeId);
        EXPECT_EQ(Rune.objectTypeId, TypeId);
        EXPECT_EQ(Rune.groupSecondary, SPELL_GROUP_NONE);
        EXPECT_EQ(Rune.cooldownSecondaryGroup, 0);
        LinkedSpells.insert(Rune.spell);
        const auto Spell = getSpellTable().find(Rune.spell);
        if (Rune.spell == 179 || Rune.spell == 180)
        {
            EXPECT_EQ(Spell, getSpellTable().end());
        }
        else
        {
            ASSERT_NE(Spell, getSpellTable().end());
            EXPECT_EQ(Spell->second.type, SPELL_TYPE_RUNE);
        }
    }
    EXPECT_EQ(LinkedSpells.size(), 36u);
    // Every rune-type spell is linked to one rune.
    for (const auto& [Spell, Info] : getSpellTable())
    {
        EXPECT_EQ(Info.type == SPELL_TYPE_RUNE, LinkedSpells.count(Spell) == 1) << int(Spell);
    }

    const TRuneInfo& Strong = Runes.at(3165);
    EXPECT_EQ(Strong.spell, 54);
    EXPECT_EQ(Strong.groupPrimary, SPELL_GROUP_ATTACK);
    EXPECT_EQ(Strong.minimumCasterLevel, 54);
    EXPECT_EQ(Strong.minimumMagicLevel, 18);
    EXPECT_EQ(Strong.allowedVocations, (TVocationSet{4}));
    EXPECT_EQ(Strong.manaCost, 1400);
    EXPECT_EQ(Strong.cooldown, 6000);
    EXPECT_EQ(Strong.cooldownPrimaryGroup, 2000);
    EXPECT_FALSE(Strong.damageType);

    const TRuneInfo& Healing = Runes.at(3160);
    EXPECT_EQ(Healing.spell, 5);
    EXPECT_EQ(Healing.groupPrimary, SPELL_GROUP_HEALING);
    EXPECT_EQ(Healing.minimumMagicLevel, 4);
    EXPECT_EQ(Healing.allowedVocations, (TVocationSet{1, 2, 3, 4}));
    EXPECT_EQ(Healing.cooldown, 1000);
    EXPECT_EQ(damageOf(Healing), DAMAGE_TYPE_HEALING);

    const TRuneInfo& Late = Runes.at(21351);
    EXPECT_EQ(Late.spell, 180);
    EXPECT_EQ(Late.allowedVocations, (TVocationSet{2, 3, 4}));
    EXPECT_EQ(damageOf(Late), DAMAGE_TYPE_EARTH);
    EXPECT_EQ(damageOf(Runes.at(3182)), DAMAGE_TYPE_HOLY);
    EXPECT_EQ(Runes.at(3182).allowedVocations, (TVocationSet{2}));
}

TEST(SpellTable, ParsesSpokenSpells)
{
    struct TCase
    {
        const char* text;
        int spell;
        const char* parameter;
    };
    const TCase Cases[]{
        {"  Velu Dor ", 2, ""},
        {"velu x", 0, "velu x"},
        {"tracer Bubble", 20, "Bubble"},
        {"tracerbubble", 20, "bubble"},
        {"tracer nar kin", 248, ""},
        {"tracer nar kin Bubble", 20, "nar kin Bubble"},
        {"velu ossa  Bubble", 84, "Bubble"},
        {"velu dor ossa Bubble", 242, "Bubble"},
        {"KEVAN VENT up", 81, "up"},
        {"velu", 1, ""},
        {"hello there", 0, "hello there"},
        {"   ", 0, ""},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.text);
        const auto [Parameter, Spell] = parseSpellIncantation(QString::fromLatin1(Case.text));
        EXPECT_EQ(Spell, Case.spell);
        EXPECT_EQ(Parameter, QString::fromLatin1(Case.parameter));
    }
}

TEST(SpellTable, IncantationsAndRuneLookups)
{
    EXPECT_EQ(getSpellIncantation(static_cast<ESpell>(1), "abc"), "velu");
    EXPECT_EQ(getSpellIncantation(static_cast<ESpell>(20), ""), "tracer ");
    EXPECT_EQ(getSpellIncantation(static_cast<ESpell>(20), "  Bubble "), "tracer Bubble");
    EXPECT_TRUE(getSpellIncantation(static_cast<ESpell>(34), "abc").isNull());
    EXPECT_TRUE(getSpellIncantation(SPELL_NONE, "").isNull());

    uint16_t TypeId = 7;
    EXPECT_TRUE(findRuneObjectTypeForSpell(static_cast<ESpell>(4), TypeId));
    EXPECT_EQ(TypeId, 3152);
    TypeId = 7;
    EXPECT_FALSE(findRuneObjectTypeForSpell(static_cast<ESpell>(2), TypeId));
    EXPECT_EQ(TypeId, 7);
    EXPECT_TRUE(findRuneObjectTypeForSpell(static_cast<ESpell>(179), TypeId));
    EXPECT_EQ(TypeId, 21352);

    EXPECT_TRUE(isRuneObjectType(3165));
    EXPECT_FALSE(isRuneObjectType(3151));
    EXPECT_TRUE(isRuneObjectType(17512));
    EXPECT_FALSE(isRuneObjectType(0));
}

TEST(SpellCooldownTable, CooldownStorageReadsDurationsGroupsAndRunesFromTheTables)
{
    using TCooldown = TCooldownStorage::TCooldown;
    TCooldownStorage Storage(std::make_shared<TSpellCooldownTable>());

    // Spell 54 is cast with rune 3165, whose own cooldown (6000) is the total.
    Storage.setSpellCooldown(54, 10000);
    EXPECT_EQ(Storage.getSpellCooldown(54, 4000), (TCooldown{6000, 6000, 10000}));
    EXPECT_EQ(Storage.getObjectCooldown(3165, 4000), (TCooldown{6000, 6000, 10000}));
    EXPECT_EQ(Storage.getObjectCooldown(3151, 4000).remaining, 0) << "3151 is no rune";

    // An instant spell's total is its own cooldown; its combined cooldown takes its focus group.
    Storage.setSpellCooldown(24, 40000);
    EXPECT_EQ(Storage.getSpellCooldown(24, 0).total, 40000);
    Storage.setSpellGroupCooldown(SPELL_GROUP_FOCUS, 0, 50000);
    EXPECT_EQ(Storage.getCombinedSpellCooldown(24, 1000).end, 50000);
    EXPECT_EQ(Storage.getCombinedSpellCooldown(2, 1000), (TCooldown{})) << "spell 2 has no focus group";

    // Spell 179 casts rune 21352 but is not in the spell table: the storage treats it as unknown.
    Storage.setSpellCooldown(179, 9000);
    EXPECT_EQ(Storage.getSpellCooldown(179, 1000), (TCooldown{}));
}
