#include "game/spells/spellcooldowntable.h"

#include "game/spells/spelltable.h"

namespace norva::game
{

std::optional<ISpellCooldownTable::TSpellCooldownInfo> TSpellCooldownTable::findSpell(uint8_t Spell) const
{
    const TSpellTable& Table = getSpellTable();
    const auto Found = Table.find(static_cast<ESpell>(Spell));
    if (Found == Table.end())
    {
        return std::nullopt;
    }
    const TSpellInfo& Info = Found->second;
    return TSpellCooldownInfo{Info.cooldown, Info.groupPrimary, Info.groupSecondary};
}

std::optional<ISpellCooldownTable::TRuneCooldownInfo> TSpellCooldownTable::findRune(uint16_t ObjectType) const
{
    const TRuneSpellTable& Table = getRuneSpellTable();
    const auto Found = Table.find(ObjectType);
    if (Found == Table.end())
    {
        return std::nullopt;
    }
    const TRuneInfo& Info = Found->second;
    return TRuneCooldownInfo{Info.spell, Info.cooldown, Info.groupPrimary, Info.groupSecondary};
}

std::optional<uint16_t> TSpellCooldownTable::findRuneObjectTypeForSpell(uint8_t Spell) const
{
    uint16_t ObjectType = 0;
    if (!norva::game::findRuneObjectTypeForSpell(static_cast<ESpell>(Spell), ObjectType))
    {
        return std::nullopt;
    }
    return ObjectType;
}

} // namespace norva::game
