#include "cyclopedia/bestiarytrackerstorage.h"

#include <algorithm>

namespace norva::cyclopedia
{

TBestiaryTrackerStorage::TBestiaryTrackerStorage() = default;

TBestiaryTrackerStorage::~TBestiaryTrackerStorage() = default;

void TBestiaryTrackerStorage::setTrackedMonsters(std::vector<TBestiaryTrackerEntry> Entries)
{
    m_Entries = std::move(Entries);
    emit trackedMonstersChanged();
    emit canTrackMoreMonstersChanged();
}

bool TBestiaryTrackerStorage::isTracked(std::uint16_t RaceId) const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [RaceId](const TBestiaryTrackerEntry& Entry) { return Entry.raceId == RaceId; });
}

} // namespace norva::cyclopedia

#include "moc_bestiarytrackerstorage.cpp"
