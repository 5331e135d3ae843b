#pragma once

#include "config/icharacterconfigurationbase.h"
#include "shared/clockservice.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace norva::cyclopedia
{

// Damage per damage type, sorted by type.
using TDamageTypeAmounts = std::map<std::int32_t, std::uint32_t>;

// One hit the player took.
struct TDamageTakenEntry
{
    std::uint32_t Amount = 0;
    std::int32_t DamageType = 0;
    QString SourceName;
    ::shared::TMilliseconds Timestamp = 0;
};

// The damage of one source, in total and per damage type. An empty name is damage without a
// named source.
struct TDamageSourceSummary
{
    QString Name;
    std::uint32_t Total = 0;
    TDamageTypeAmounts TypeAmounts;
};

// The order in which the largest sources are chosen: larger total first, then smaller name
// (case-sensitive).
bool damageSourceGreater(const TDamageSourceSummary& A, const TDamageSourceSummary& B);

// The damage the player takes, for the session and for the last 300 s: totals, per damage type,
// per source (the five largest) and a damage-per-second curve of 60 points. The per-second
// counters hold the last 4,500 s, the newest last. Its per-character block "damageinputanalyser"
// holds the widget's four display flags. Counts are unsigned 32-bit and wrap like the server's
// amounts. GUI thread only.
class TDamageInputStorage : public norva::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    static constexpr std::size_t PerSecondCounterCount = 4500;
    static constexpr std::size_t GraphPointCount = 60;
    static constexpr std::size_t MaximumListedSources = 5;
    static constexpr ::shared::TMilliseconds RecentWindow = 300000;
    static constexpr ::shared::TMilliseconds DataStepInterval = 401;
    static constexpr ::shared::TMilliseconds SessionGraphInterval = 30000;
    static constexpr ::shared::TMilliseconds RecentGraphInterval = 4000;

    using TTypeAmountList = std::vector<std::pair<std::int32_t, std::uint32_t>>;

    TDamageInputStorage();
    ~TDamageInputStorage() override;

    QString getJsonKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;
    // The data step (at most every 401 ms) and the graph step (every 4 s for recent values,
    // 30 s for session values, or at once after a mode change).
    virtual void prepareNextFrame(const ::shared::TMilliseconds& Now);

    // Counts a hit in the session figures at once; the recent figures take it at the next data
    // step.
    void addDamageTaken(std::uint32_t Amount, std::int32_t DamageType, const QString& SourceName,
                        ::shared::TMilliseconds Timestamp);
    // Switching clears the graph, which the next frame computes again; the data stay.
    void setShowSessionValues(bool Value);
    void setShowDamageGraph(bool Value);
    void setShowDamageTypes(bool Value);
    void setShowDamageSources(bool Value);
    // Clears every collected figure; the data and graph rhythms go on as before.
    void reset();

    bool getShowSessionValues() const { return m_ShowSessionValues; }
    bool getShowDamageGraph() const { return m_ShowDamageGraph; }
    bool getShowDamageTypes() const { return m_ShowDamageTypes; }
    bool getShowDamageSources() const { return m_ShowDamageSources; }

    std::uint32_t getSessionTotal() const { return m_SessionTotal; }
    std::uint32_t getRecentTotal() const { return m_RecentTotal; }
    std::uint32_t getPeakPerSecond() const { return m_PeakPerSecond; }
    // Session damage per type, in type order.
    TTypeAmountList getSessionTypeTotals() const;
    // Recent damage per type, in order of first appearance.
    const TTypeAmountList& getRecentTypeTotals() const { return m_RecentTypeTotals; }
    // Every session source, by name.
    const std::vector<TDamageSourceSummary>& getSessionSources() const { return m_SessionSources; }
    // At most five sources each.
    const std::vector<TDamageSourceSummary>& getTopSessionSources() const { return m_TopSessionSources; }
    const std::vector<TDamageSourceSummary>& getRecentSources() const { return m_RecentSources; }
    const std::vector<TDamageTakenEntry>& getRecentEntries() const { return m_Entries; }
    const std::vector<std::uint32_t>& getPerSecondDamage() const { return m_PerSecondDamage; }
    // The damage-per-second curve, oldest point first: one point per minute (session values) or
    // per 4 s (recent values).
    const std::array<std::uint32_t, GraphPointCount>& getGraph() const { return m_Graph; }

signals:
    void damageTakenDataChanged();
    void damageTakenGraphChanged();

private:
    void dataStep(::shared::TMilliseconds Now);
    void graphStep(::shared::TMilliseconds Now);
    void setFlag(bool& Flag, bool Value);

    bool m_ShowSessionValues = false;
    bool m_ShowDamageGraph = true;
    bool m_ShowDamageTypes = true;
    bool m_ShowDamageSources = true;
    ::shared::TMilliseconds m_LastDataUpdate = 0;
    ::shared::TMilliseconds m_LastGraphUpdate = 0;
    std::uint32_t m_SessionTotal = 0;
    std::uint32_t m_RecentTotal = 0;
    std::uint32_t m_PeakPerSecond = 0;
    std::vector<std::uint32_t> m_PerSecondDamage;
    std::vector<TDamageTakenEntry> m_Entries;
    TDamageTypeAmounts m_SessionTypeTotals;
    std::vector<TDamageSourceSummary> m_SessionSources;
    std::vector<TDamageSourceSummary> m_TopSessionSources;
    std::vector<TDamageSourceSummary> m_RecentSources;
    TTypeAmountList m_RecentTypeTotals;
    std::array<std::uint32_t, GraphPointCount> m_Graph{};
    std::vector<double> m_SessionWeights;
    std::vector<double> m_RecentWeights;
};

} // namespace norva::cyclopedia
