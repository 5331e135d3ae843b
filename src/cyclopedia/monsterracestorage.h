#pragma once

#include "cyclopedia/monsterrace.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace norva::cyclopedia
{

// What the player knows of the monster races in one game session: the classification summary,
// the races of the classification (or search) asked for last with the details of single races,
// and the fully unlocked races that may take a bonus effect. Filled by the cyclopedia protocol
// handler, read by the monster and bonus effect tabs. GUI thread only.
class TMonsterRaceStorage : public QObject
{
    Q_OBJECT

public:
    TMonsterRaceStorage();
    ~TMonsterRaceStorage() override;

    // Replaces the summary and emits only when the list differs, position by position.
    void setMonsterClassifications(std::vector<TMonsterClassification> Classifications);
    // Replaces the race list and emits, always.
    void setMonsterRaces(const TMonsterClassificationID& ClassificationId, std::vector<TMonsterRace> Races);
    // Replaces the first listed race of the same id in place, or appends the record; then emits.
    void setMonsterRaceDetails(TMonsterRace Race);
    // Replaces or adds each record by race id; other races stay. Emits once, also for none.
    void setFullyUnlockedMonsterRaces(const std::vector<TMonsterRace>& Races);

    const std::vector<TMonsterClassification>& getMonsterClassifications() const { return m_Classifications; }
    const std::vector<TMonsterRace>& getMonsterRaces() const { return m_Races; }
    const TMonsterClassificationID& getMonsterRacesClassificationId() const { return m_RacesClassificationId; }
    const std::map<TMonsterRaceID, TMonsterRace>& getFullyUnlockedMonsterRaces() const { return m_FullyUnlockedRaces; }
    // Null unless the race is fully unlocked.
    std::shared_ptr<norva::appearances::TAppearanceInstance>
    getMonsterRaceAppearanceInstance(TMonsterRaceID RaceId) const;

    // Empties the race list and the fully unlocked races; the summary and the list's
    // classification stay. Emits nothing.
    void clear();

signals:
    void monsterClassificationSummaryChanged();
    void monsterClassificationMonstersChanged(norva::cyclopedia::TMonsterClassificationID MonsterClassificationID);
    void monsterRaceDetailsChanged(norva::cyclopedia::TMonsterRace ChangedRace);
    void fullyUnlockedMonsterRaceInformationChanged();

private:
    std::vector<TMonsterClassification> m_Classifications;
    TMonsterClassificationID m_RacesClassificationId;
    std::vector<TMonsterRace> m_Races;
    std::map<TMonsterRaceID, TMonsterRace> m_FullyUnlockedRaces;
};

} // namespace norva::cyclopedia
