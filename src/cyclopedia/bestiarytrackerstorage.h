#pragma once

#include "cyclopedia/bestiarytrackerentry.h"

#include <QObject>

#include <vector>

namespace norva::cyclopedia
{

// The races the player tracks, as the server last sent them. GUI thread only.
class TBestiaryTrackerStorage : public QObject
{
    Q_OBJECT

public:
    // The server tracks at most this many races.
    static constexpr std::size_t MaximumTrackedMonsters = 50;

    TBestiaryTrackerStorage();
    ~TBestiaryTrackerStorage() override;

    // Replaces the whole list and emits both signals, also when nothing changed.
    void setTrackedMonsters(std::vector<TBestiaryTrackerEntry> Entries);

    const std::vector<TBestiaryTrackerEntry>& getTrackedMonsters() const { return m_Entries; }
    bool isTracked(std::uint16_t RaceId) const;
    // True while fewer than 50 races are tracked.
    bool canTrackMoreMonsters() const { return m_Entries.size() < MaximumTrackedMonsters; }

signals:
    void trackedMonstersChanged();
    void canTrackMoreMonstersChanged();

private:
    std::vector<TBestiaryTrackerEntry> m_Entries;
};

} // namespace norva::cyclopedia
