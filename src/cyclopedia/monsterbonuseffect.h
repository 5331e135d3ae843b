#pragma once

#include <QString>

#include <cstdint>

namespace norva::cyclopedia
{

using TMonsterBonusEffectID = std::uint8_t;

// One monster bonus effect with the player's state of it. A default record stands for an
// effect the client does not know.
struct TMonsterBonusEffect
{
    TMonsterBonusEffectID id = 0;
    QString name;
    QString description;
    // 0 to 2 as the server names the kind; not shown anywhere.
    std::int32_t bonusType = 1;
    // Bonus points needed to unlock the effect.
    std::uint16_t unlockCost = 0;
    bool isUnlocked = false;
    // The race the effect is assigned to; 0 when it is not assigned.
    std::uint16_t assignedRaceId = 0;
    // Gold needed to remove the assignment.
    std::uint32_t removalCost = 0;

    bool operator==(const TMonsterBonusEffect& Other) const
    {
        return id == Other.id && name == Other.name && description == Other.description &&
               bonusType == Other.bonusType && unlockCost == Other.unlockCost && isUnlocked == Other.isUnlocked &&
               assignedRaceId == Other.assignedRaceId && removalCost == Other.removalCost;
    }
    bool operator!=(const TMonsterBonusEffect& Other) const { return !(*this == Other); }
};

} // namespace norva::cyclopedia
