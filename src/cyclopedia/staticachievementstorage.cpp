#include "cyclopedia/staticachievementstorage.h"

#include "cyclopedia/staticdata.h"

#include <algorithm>

namespace norva::cyclopedia
{

std::optional<TStaticAchievement> TStaticAchievementStorage::findAchievement(uint16_t Id) const
{
    const std::vector<TStaticAchievement>& Table = getStaticAchievements();
    const auto Found = std::lower_bound(Table.begin(), Table.end(), Id,
                                        [](const TStaticAchievement& Entry, uint16_t Key) { return Entry.Id < Key; });
    if (Found == Table.end() || Found->Id != Id)
    {
        return std::nullopt;
    }
    return *Found;
}

} // namespace norva::cyclopedia
