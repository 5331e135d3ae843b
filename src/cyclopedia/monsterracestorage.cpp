#include "cyclopedia/monsterracestorage.h"

#include <algorithm>

namespace norva::cyclopedia
{

TMonsterRaceStorage::TMonsterRaceStorage() = default;

TMonsterRaceStorage::~TMonsterRaceStorage() = default;

void TMonsterRaceStorage::setMonsterClassifications(std::vector<TMonsterClassification> Classifications)
{
    if (Classifications == m_Classifications)
    {
        return;
    }
    m_Classifications = std::move(Classifications);
    emit monsterClassificationSummaryChanged();
}

void TMonsterRaceStorage::setMonsterRaces(const TMonsterClassificationID& ClassificationId,
                                          std::vector<TMonsterRace> Races)
{
    m_RacesClassificationId = ClassificationId;
    m_Races = std::move(Races);
    emit monsterClassificationMonstersChanged(ClassificationId);
}

void TMonsterRaceStorage::setMonsterRaceDetails(TMonsterRace Race)
{
    const auto Listed = std::find_if(m_Races.begin(), m_Races.end(),
                                     [&Race](const TMonsterRace& Entry) { return Entry.raceId == Race.raceId; });
    TMonsterRace* pStored = nullptr;
    if (Listed != m_Races.end())
    {
        *Listed = std::move(Race);
        pStored = &*Listed;
    }
    else
    {
        m_Races.push_back(std::move(Race));
        pStored = &m_Races.back();
    }
    // A receiver may change the list; it gets its own copy.
    const TMonsterRace Stored = *pStored;
    emit monsterRaceDetailsChanged(Stored);
}

void TMonsterRaceStorage::setFullyUnlockedMonsterRaces(const std::vector<TMonsterRace>& Races)
{
    for (const TMonsterRace& Race : Races)
    {
        m_FullyUnlockedRaces.erase(Race.raceId);
        m_FullyUnlockedRaces.emplace(Race.raceId, Race);
    }
    emit fullyUnlockedMonsterRaceInformationChanged();
}

std::shared_ptr<norva::appearances::TAppearanceInstance>
TMonsterRaceStorage::getMonsterRaceAppearanceInstance(TMonsterRaceID RaceId) const
{
    const auto Found = m_FullyUnlockedRaces.find(RaceId);
    return Found != m_FullyUnlockedRaces.end() ? Found->second.appearanceInstance : nullptr;
}

void TMonsterRaceStorage::clear()
{
    m_FullyUnlockedRaces.clear();
    m_Races.clear();
}

} // namespace norva::cyclopedia

#include "moc_monsterracestorage.cpp"
