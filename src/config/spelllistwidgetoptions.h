#pragma once

#include "config/widgetoptions.h"

namespace norva::config
{

struct TSpellListWidgetOptions : TWidgetOptions
{
    bool showOnlyCurrentVocation = false;
    bool showOnlyCurrentLevel = false;
    bool showUnkownSpells = false;
    bool showDruidSpells = true;
    bool showKnightSpells = true;
    bool showPaladinSpells = true;
    bool showSorcererSpells = true;
    bool showAttackSpellGroup = true;
    bool showHealingSpellGroup = true;
    bool showSupportSpellGroup = true;
    bool showPremiumOnlySpells = true;
    bool showFreeSpells = true;

    bool operator==(const TSpellListWidgetOptions& Other) const
    {
        return TWidgetOptions::operator==(Other) && showOnlyCurrentVocation == Other.showOnlyCurrentVocation &&
               showOnlyCurrentLevel == Other.showOnlyCurrentLevel && showUnkownSpells == Other.showUnkownSpells &&
               showDruidSpells == Other.showDruidSpells && showKnightSpells == Other.showKnightSpells &&
               showPaladinSpells == Other.showPaladinSpells && showSorcererSpells == Other.showSorcererSpells &&
               showAttackSpellGroup == Other.showAttackSpellGroup &&
               showHealingSpellGroup == Other.showHealingSpellGroup &&
               showSupportSpellGroup == Other.showSupportSpellGroup &&
               showPremiumOnlySpells == Other.showPremiumOnlySpells && showFreeSpells == Other.showFreeSpells;
    }
    bool operator!=(const TSpellListWidgetOptions& Other) const { return !(*this == Other); }
};

} // namespace norva::config
