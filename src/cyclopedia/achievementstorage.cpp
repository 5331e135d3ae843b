#include "cyclopedia/achievementstorage.h"

#include "cyclopedia/staticachievementstorage.h"
#include "cyclopedia/staticdata.h"

#include <algorithm>

namespace norva::cyclopedia
{

TAchievementStorage::TAchievementStorage(std::shared_ptr<const TStaticAchievementStorage> pStaticAchievements)
    : m_pStaticAchievements(std::move(pStaticAchievements))
{
}

void TAchievementStorage::clear()
{
    m_Achievements.clear();
    m_AchievementPoints = 0;
    m_SecretAchievementTotal = 0;
    m_Received = false;
}

void TAchievementStorage::addAchievement(TAchievementEntry Entry)
{
    if (!Entry.secret)
    {
        const std::optional<TStaticAchievement> Static =
            m_pStaticAchievements ? m_pStaticAchievements->findAchievement(Entry.id) : std::nullopt;
        if (Static)
        {
            Entry.grade = Static->Grade;
            Entry.name = Static->Name;
            Entry.description = Static->Description;
        }
        else
        {
            Entry.grade = 1;
            Entry.name = qtTrId("dummy_unknown");
            Entry.description = Entry.name;
        }
    }
    m_Achievements.push_back(std::move(Entry));
}

bool TAchievementStorage::containsAchievement(uint16_t Id) const
{
    return std::any_of(m_Achievements.begin(), m_Achievements.end(),
                       [Id](const TAchievementEntry& Entry) { return Entry.id == Id; });
}

} // namespace norva::cyclopedia
