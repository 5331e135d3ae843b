#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace norva::cyclopedia
{

struct TStaticAchievement;

// Looks achievements up in the static achievement table loaded with the static data.
class TStaticAchievementStorage
{
public:
    // The table's entry of the id (binary search), or nothing when the table lacks it.
    std::optional<TStaticAchievement> findAchievement(uint16_t Id) const;
};

} // namespace norva::cyclopedia
