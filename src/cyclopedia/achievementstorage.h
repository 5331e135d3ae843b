#pragma once

#include "cyclopedia/characterinforecords.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::cyclopedia
{

class TStaticAchievementStorage;

// The achievements of the shown character: the unlocked entries, the points and the total of
// secret achievements, and whether the server's answer arrived.
class TAchievementStorage
{
public:
    explicit TAchievementStorage(std::shared_ptr<const TStaticAchievementStorage> pStaticAchievements);

    void clear();
    // A secret entry is kept as sent; any other takes grade and texts from the static table, or
    // grade 1 and the "dummy_unknown" texts when the table lacks its id. Duplicates stay.
    void addAchievement(TAchievementEntry Entry);
    bool containsAchievement(uint16_t Id) const;

    void setAchievementPoints(uint16_t Points) { m_AchievementPoints = Points; }
    void setSecretAchievementTotal(uint16_t Total) { m_SecretAchievementTotal = Total; }
    void setReceived(bool Received) { m_Received = Received; }

    const std::shared_ptr<const TStaticAchievementStorage>& getStaticAchievements() const
    {
        return m_pStaticAchievements;
    }
    const std::vector<TAchievementEntry>& getAchievements() const { return m_Achievements; }
    uint16_t getAchievementPoints() const { return m_AchievementPoints; }
    uint16_t getSecretAchievementTotal() const { return m_SecretAchievementTotal; }
    bool isReceived() const { return m_Received; }

private:
    std::shared_ptr<const TStaticAchievementStorage> m_pStaticAchievements;
    std::vector<TAchievementEntry> m_Achievements;
    uint16_t m_AchievementPoints = 0;
    uint16_t m_SecretAchievementTotal = 0;
    bool m_Received = false;
};

} // namespace norva::cyclopedia
