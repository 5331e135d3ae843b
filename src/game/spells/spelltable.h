#pragma once

#include <QString>

#include <boost/optional.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace norva::game
{

// Spell identifier; 0 is no spell.
enum ESpell : uint8_t
{
    SPELL_NONE = 0,
};

// Numbered as the protocol's spell groups.
enum ESpellGroup : uint8_t
{
    SPELL_GROUP_NONE = 0,
    SPELL_GROUP_ATTACK = 1,
    SPELL_GROUP_HEALING = 2,
    SPELL_GROUP_SUPPORT = 3,
    SPELL_GROUP_SPECIAL = 4,
    SPELL_GROUP_CONJURE = 5,
    SPELL_GROUP_CRIPPLING = 6,
    SPELL_GROUP_FOCUS = 7,
    SPELL_GROUP_ULTIMATE_STRIKES = 8,
};

enum ESpellType : int32_t
{
    SPELL_TYPE_INSTANT = 1,
    SPELL_TYPE_RUNE = 2,
};

enum EDamageType : int32_t
{
    DAMAGE_TYPE_FIRE = 1,
    DAMAGE_TYPE_EARTH = 2,
    DAMAGE_TYPE_ENERGY = 3,
    DAMAGE_TYPE_ICE = 4,
    DAMAGE_TYPE_HOLY = 5,
    DAMAGE_TYPE_DEATH = 6,
    DAMAGE_TYPE_HEALING = 7,
};

// Vocation bytes: 1 knight, 2 paladin, 3 sorcerer, 4 druid.
using TVocationSet = std::set<uint8_t>;

// What a spell and a rune share: groups, requirements, costs and cooldowns.
struct TSpellProperties
{
    uint8_t groupPrimary = SPELL_GROUP_NONE;
    uint8_t groupSecondary = SPELL_GROUP_NONE;
    uint16_t minimumCasterLevel = 0;
    TVocationSet allowedVocations;
    uint16_t manaCost = 0;
    int64_t cooldown = 0;
    int64_t cooldownPrimaryGroup = 0;
    // 0 exactly when groupSecondary is none.
    int64_t cooldownSecondaryGroup = 0;
    boost::optional<EDamageType> damageType;
};

struct TSpellInfo : TSpellProperties
{
    ESpell spell = SPELL_NONE;
    QString name;
    // The spoken words in lower case with single blanks.
    QString formula;
    // Empty when the words take no parameter; otherwise a hint shown to the user.
    QString parameterHints;
    uint8_t iconIndex = 0;
    int32_t goldPrice = 0;
    int32_t type = SPELL_TYPE_INSTANT;
    bool premiumOnly = false;
    uint8_t soulPointsCost = 0;
};

struct TRuneInfo : TSpellProperties
{
    uint16_t objectTypeId = 0;
    // The spell whose cooldowns the rune shares; two runes name spells outside the spell table.
    ESpell spell = SPELL_NONE;
    uint16_t minimumMagicLevel = 0;
};

using TSpellTable = std::map<ESpell, TSpellInfo>;
using TRuneSpellTable = std::map<uint16_t, TRuneInfo>;

// Both tables are built at their first use and never change afterwards.
const TSpellTable& getSpellTable();
const TRuneSpellTable& getRuneSpellTable();

bool isRuneObjectType(uint16_t ObjectTypeId);

// The words to say for the spell: the formula, and for a spell that takes a parameter one blank
// and the trimmed parameter. Empty for a spell that is not in the table.
QString getSpellIncantation(ESpell Spell, const QString& Parameter);

// The spell whose formula starts the text (the longest that accepts the rest) and the rest as its
// parameter; spell 0 and the whole trimmed text when no spell matches.
std::pair<QString, ESpell> parseSpellIncantation(const QString& Text);

// The first rune in type id order that names the spell; the output is untouched on false.
bool findRuneObjectTypeForSpell(ESpell Spell, uint16_t& ObjectTypeId);

} // namespace norva::game
