#include "cyclopedia/damageinputstorage.h"

#include "shared/jsonvalidatorgetters.h"
#include "shared/numerichelpers.h"

#include <QJsonObject>

#include <algorithm>

namespace norva::cyclopedia
{

namespace
{

constexpr std::size_t SessionWeightCount = 900;
constexpr std::size_t RecentWeightCount = 15;
constexpr std::size_t SessionGraphSpacing = 60;
constexpr std::size_t RecentGraphSpacing = 4;

bool damageSourceNameLess(const TDamageSourceSummary& Source, const QString& Name)
{
    return Source.Name < Name;
}

// Keeps the first Count sources under damageSourceGreater, sorted by it.
void keepLargestSources(std::vector<TDamageSourceSummary>& Sources, std::size_t Count)
{
    if (Sources.size() <= Count)
    {
        return;
    }
    std::partial_sort(Sources.begin(), Sources.begin() + std::ptrdiff_t(Count), Sources.end(), damageSourceGreater);
    Sources.resize(Count);
}

} // namespace

bool damageSourceGreater(const TDamageSourceSummary& A, const TDamageSourceSummary& B)
{
    if (A.Total != B.Total)
    {
        return A.Total > B.Total;
    }
    return A.Name < B.Name;
}

TDamageInputStorage::TDamageInputStorage()
    : m_PerSecondDamage(PerSecondCounterCount, 0)
    , m_SessionWeights(::shared::makeLinearWeights(SessionWeightCount))
    , m_RecentWeights(::shared::makeLinearWeights(RecentWeightCount))
{
}

TDamageInputStorage::~TDamageInputStorage() = default;

QString TDamageInputStorage::getJsonKey() const
{
    return QStringLiteral("damageinputanalyser");
}

QJsonObject TDamageInputStorage::toJson() const
{
    QJsonObject Object;
    Object.insert(QStringLiteral("showSessionValues"), m_ShowSessionValues);
    Object.insert(QStringLiteral("showDamageGraph"), m_ShowDamageGraph);
    Object.insert(QStringLiteral("showDamageTypes"), m_ShowDamageTypes);
    Object.insert(QStringLiteral("showDamageSources"), m_ShowDamageSources);
    return Object;
}

void TDamageInputStorage::fromJson(const QJsonObject& Object)
{
    m_ShowSessionValues = ::shared::getJsonBool(Object, QStringLiteral("showSessionValues"), false);
    m_ShowDamageGraph = ::shared::getJsonBool(Object, QStringLiteral("showDamageGraph"), true);
    m_ShowDamageTypes = ::shared::getJsonBool(Object, QStringLiteral("showDamageTypes"), true);
    m_ShowDamageSources = ::shared::getJsonBool(Object, QStringLiteral("showDamageSources"), true);
}

void TDamageInputStorage::addDamageTaken(std::uint32_t Amount, std::int32_t DamageType, const QString& SourceName,
                                         ::shared::TMilliseconds Timestamp)
{
    m_SessionTotal += Amount;
    std::uint32_t& CurrentSecond = m_PerSecondDamage.back();
    CurrentSecond += Amount;
    m_PeakPerSecond = std::max(m_PeakPerSecond, CurrentSecond);
    m_Entries.push_back(TDamageTakenEntry{Amount, DamageType, SourceName, Timestamp});
    m_SessionTypeTotals[DamageType] += Amount;

    const auto Position =
        std::lower_bound(m_SessionSources.begin(), m_SessionSources.end(), SourceName, damageSourceNameLess);
    if (Position != m_SessionSources.end() && Position->Name == SourceName)
    {
        Position->Total += Amount;
        Position->TypeAmounts[DamageType] += Amount;
    }
    else
    {
        m_SessionSources.insert(Position, TDamageSourceSummary{SourceName, Amount, {{DamageType, Amount}}});
    }
}

void TDamageInputStorage::prepareNextFrame(const ::shared::TMilliseconds& Now)
{
    if (Now > m_LastDataUpdate + DataStepInterval)
    {
        dataStep(Now);
    }
    const ::shared::TMilliseconds GraphInterval = m_ShowSessionValues ? SessionGraphInterval : RecentGraphInterval;
    if (m_LastGraphUpdate == 0 || Now > m_LastGraphUpdate + GraphInterval)
    {
        graphStep(Now);
    }
}

void TDamageInputStorage::dataStep(::shared::TMilliseconds Now)
{
    const ::shared::TMilliseconds Oldest = Now - RecentWindow;
    m_Entries.erase(std::remove_if(m_Entries.begin(), m_Entries.end(),
                                   [Oldest](const TDamageTakenEntry& Entry) { return Entry.Timestamp < Oldest; }),
                    m_Entries.end());

    m_RecentTotal = 0;
    m_RecentSources.clear();
    m_TopSessionSources = m_SessionSources;
    m_RecentTypeTotals.clear();
    keepLargestSources(m_TopSessionSources, MaximumListedSources);

    for (const TDamageTakenEntry& Entry : m_Entries)
    {
        m_RecentTotal += Entry.Amount;
        const auto Source =
            std::find_if(m_RecentSources.begin(), m_RecentSources.end(),
                         [&Entry](const TDamageSourceSummary& Summary) { return Summary.Name == Entry.SourceName; });
        if (Source == m_RecentSources.end())
        {
            m_RecentSources.push_back(
                TDamageSourceSummary{Entry.SourceName, Entry.Amount, {{Entry.DamageType, Entry.Amount}}});
        }
        else
        {
            Source->Total += Entry.Amount;
            Source->TypeAmounts[Entry.DamageType] += Entry.Amount;
        }
        const auto Type = std::find_if(m_RecentTypeTotals.begin(), m_RecentTypeTotals.end(),
                                       [&Entry](const auto& Pair) { return Pair.first == Entry.DamageType; });
        if (Type == m_RecentTypeTotals.end())
        {
            m_RecentTypeTotals.emplace_back(Entry.DamageType, Entry.Amount);
        }
        else
        {
            Type->second += Entry.Amount;
        }
    }
    keepLargestSources(m_RecentSources, MaximumListedSources);

    // Whole seconds passed since the last step, on the millisecond clock's second boundaries.
    const ::shared::TMilliseconds Shift = Now / 1000 - m_LastDataUpdate / 1000;
    if (Shift >= ::shared::TMilliseconds(PerSecondCounterCount))
    {
        std::fill(m_PerSecondDamage.begin(), m_PerSecondDamage.end(), 0);
    }
    else if (Shift > 0)
    {
        std::rotate(m_PerSecondDamage.begin(), m_PerSecondDamage.begin() + Shift, m_PerSecondDamage.end());
        std::fill(m_PerSecondDamage.end() - Shift, m_PerSecondDamage.end(), 0);
    }

    emit damageTakenDataChanged();
    m_LastDataUpdate = Now;
}

void TDamageInputStorage::graphStep(::shared::TMilliseconds Now)
{
    const std::vector<double>& Weights = m_ShowSessionValues ? m_SessionWeights : m_RecentWeights;
    const std::size_t Spacing = m_ShowSessionValues ? SessionGraphSpacing : RecentGraphSpacing;
    const std::size_t WindowSize = Weights.size();
    const std::size_t Last = m_PerSecondDamage.size() - 1;
    for (std::size_t Point = 0; Point < GraphPointCount; ++Point)
    {
        const std::size_t EndOffset = (GraphPointCount - 1 - Point) * Spacing;
        // The window ends EndOffset counters before the last one and holds WindowSize counters.
        if (EndOffset > Last || Last - EndOffset + 1 < WindowSize)
        {
            m_Graph[Point] = 0;
            continue;
        }
        const std::size_t End = Last - EndOffset;
        const std::size_t Begin = End + 1 - WindowSize;
        double Value = 0.0;
        for (std::size_t Index = 0; Index < WindowSize; ++Index)
        {
            Value += double(m_PerSecondDamage[Begin + Index]) * Weights[Index];
        }
        m_Graph[Point] = std::uint32_t(Value);
    }
    emit damageTakenGraphChanged();
    m_LastGraphUpdate = Now;
}

void TDamageInputStorage::setShowSessionValues(bool Value)
{
    if (Value == m_ShowSessionValues)
    {
        return;
    }
    m_ShowSessionValues = Value;
    m_Graph.fill(0);
    m_LastGraphUpdate = 0;
    emit configurationChangedFromUserInput();
    emit damageTakenDataChanged();
    emit damageTakenGraphChanged();
}

void TDamageInputStorage::setFlag(bool& Flag, bool Value)
{
    if (Flag == Value)
    {
        return;
    }
    Flag = Value;
    emit configurationChangedFromUserInput();
}

void TDamageInputStorage::setShowDamageGraph(bool Value)
{
    setFlag(m_ShowDamageGraph, Value);
}

void TDamageInputStorage::setShowDamageTypes(bool Value)
{
    setFlag(m_ShowDamageTypes, Value);
}

void TDamageInputStorage::setShowDamageSources(bool Value)
{
    setFlag(m_ShowDamageSources, Value);
}

void TDamageInputStorage::reset()
{
    m_SessionTotal = 0;
    m_RecentTotal = 0;
    m_PeakPerSecond = 0;
    std::fill(m_PerSecondDamage.begin(), m_PerSecondDamage.end(), 0);
    m_Graph.fill(0);
    m_SessionTypeTotals.clear();
    m_SessionSources.clear();
    m_Entries.clear();
    m_TopSessionSources.clear();
    m_RecentSources.clear();
    m_RecentTypeTotals.clear();
    emit damageTakenDataChanged();
    emit damageTakenGraphChanged();
}

TDamageInputStorage::TTypeAmountList TDamageInputStorage::getSessionTypeTotals() const
{
    return TTypeAmountList(m_SessionTypeTotals.begin(), m_SessionTypeTotals.end());
}

} // namespace norva::cyclopedia

#include "moc_damageinputstorage.cpp"
