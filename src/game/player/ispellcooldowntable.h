#pragma once

#include <cstdint>
#include <optional>

namespace norva::game
{

// What the cooldown storage reads of the spell and rune tables: per spell its cooldown duration
// and its two groups, per rune object type the spell it casts with the rune's own duration and
// groups. A group of 0 is none.
class ISpellCooldownTable
{
public:
    struct TSpellCooldownInfo
    {
        int64_t durationMilliseconds = 0;
        uint8_t group = 0;
        uint8_t secondaryGroup = 0;
    };

    struct TRuneCooldownInfo
    {
        uint8_t spell = 0;
        int64_t durationMilliseconds = 0;
        uint8_t group = 0;
        uint8_t secondaryGroup = 0;
    };

    virtual ~ISpellCooldownTable() = default;

    // Empty for a spell the table does not hold.
    virtual std::optional<TSpellCooldownInfo> findSpell(uint8_t Spell) const = 0;
    // Empty for an object type that is no rune of the table.
    virtual std::optional<TRuneCooldownInfo> findRune(uint16_t ObjectType) const = 0;
    // The object type of the rune that casts the spell, empty when no rune does.
    virtual std::optional<uint16_t> findRuneObjectTypeForSpell(uint8_t Spell) const = 0;
};

} // namespace norva::game
