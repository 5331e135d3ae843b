#pragma once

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

// The flags of a battle-list entry, copied from its creature when the entry is built.
struct TBattleListCreatureFlags
{
    // 0 none, 1 the player's own summon, 2 another player's summon.
    std::uint8_t summonFlag = 0;
    std::uint8_t reserved = 0;
    std::uint8_t guildFlag = 0;
    std::uint8_t partyFlag = 0;
    std::uint8_t playerKillerFlag = 0;
    std::vector<QColor> marks;

    bool operator==(const TBattleListCreatureFlags& Other) const
    {
        return summonFlag == Other.summonFlag && reserved == Other.reserved && guildFlag == Other.guildFlag &&
               partyFlag == Other.partyFlag && playerKillerFlag == Other.playerKillerFlag && marks == Other.marks;
    }
};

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
    TBattleListCreatureFlags flags;
    QStringList statusIcons;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> pOutfit;
    std::int32_t tutorialMarkerId = 0;
    // The creature's age in the list: a global counter value taken when it entered the list.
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
