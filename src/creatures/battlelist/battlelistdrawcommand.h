#pragma once

#include "creatures/creaturestateflags.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::appearances
{
class TOutfitAppearanceInstance;
}

namespace norva::creatures
{

// The battle-list entry of one creature, built once per frame from the session's creatures and
// shown, filtered and sorted by every open battle list and by target cycling.
struct TBattleListDrawCommand
{
    std::uint32_t creatureId = 0;
    QString name;
    // Health percent / 100.
    float healthFraction = 0.0f;
    QColor healthColor;
    float manaFraction = 0.0f;
    // Outer to inner, and the same colours as names ("#rrggbb").
    std::vector<QColor> frameColors;
    QStringList frameColorNames;
    // As the creature reports them; the speech flag stays 0 in the battle list.
    TCreatureIcons stateFlags;
    // The creature icons of the state flags, then the summon, guild, party and player-killer flag
    // images (an empty text for a flag of 0, so the list always ends with those four).
    QStringList statusIcons;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> pOutfit;
    std::int32_t tutorialMarkerId = 0;
    // The creature's number of the process-wide creature counter, drawn when it entered the list.
    std::uint32_t becomesVisibleOrder = 0;
    // max(|dx|, |dy|) to the player in fields.
    std::uint32_t distance = 0;
    bool isTemporarySelected = false;
    bool showMana = false;
    bool isInSharedXPDistance = false;
    bool isInViewport = false;
    // 0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    std::uint8_t vocation = 0;
    bool isFiendish = false;

    bool operator==(const TBattleListDrawCommand& Other) const;
    bool operator!=(const TBattleListDrawCommand& Other) const { return !(*this == Other); }
};

} // namespace norva::creatures
