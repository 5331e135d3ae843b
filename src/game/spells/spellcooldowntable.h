#pragma once

#include "game/player/ispellcooldowntable.h"

namespace norva::game
{

// The cooldown storage's view of the compiled-in spell and rune tables.
class TSpellCooldownTable : public ISpellCooldownTable
{
public:
    std::optional<TSpellCooldownInfo> findSpell(uint8_t Spell) const override;
    std::optional<TRuneCooldownInfo> findRune(uint16_t ObjectType) const override;
    std::optional<uint16_t> findRuneObjectTypeForSpell(uint8_t Spell) const override;
};

} // namespace norva::game
