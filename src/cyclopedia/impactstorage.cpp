#include "cyclopedia/impactstorage.h"

#include "input/actions/gameactiontakeautomaticscreenshot.h"
#include "shared/jsonvalidatorgetters.h"
#include "shared/numerichelpers.h"

#include <algorithm>

namespace norva::cyclopedia
{

namespace
{

const QString ImpactShowSessionValuesKey = QStringLiteral("showSessionValues");
const QString ImpactDpsGaugeVisibleKey = QStringLiteral("desiredDpsGaugeVisible");
const QString ImpactDpsGaugeTargetKey = QStringLiteral("dpsGaugeTargetValue");
const QString ImpactHpsGaugeVisibleKey = QStringLiteral("desiredHpsGaugeVisible");
const QString ImpactHpsGaugeTargetKey = QStringLiteral("hpsGaugeTargetValue");
const QString ImpactDpsGraphVisibleKey = QStringLiteral("desiredDpsGraphVisible");
const QString ImpactHpsGraphVisibleKey = QStringLiteral("desiredHpsGraphVisible");
const QString ImpactDamageTypesVisibleKey = QStringLiteral("desiredDamageTypesVisible");
const QString ImpactMaxDamageKey = QStringLiteral("maxDamageImpact");
const QString ImpactMaxHealingKey = QStringLiteral("maxHealingImpact");

constexpr double ImpactGaugeTargetMinimum = 0.1;
constexpr double ImpactGaugeTargetMaximum = 999999999.9;
constexpr double ImpactGaugeTargetDefault = 100.0;
constexpr ::shared::TMilliseconds ImpactDataInterval = 401;
constexpr ::shared::TMilliseconds ImpactRecentGraphInterval = 4000;
constexpr ::shared::TMilliseconds ImpactSessionGraphInterval = 30000;

const std::vector<double>& recentImpactWeights()
{
    static const std::vector<double> Weights = ::shared::makeLinearWeights(TImpactStorage::RecentBucketCount);
    return Weights;
}

const std::vector<double>& sessionImpactWeights()
{
    static const std::vector<double> Weights = ::shared::makeLinearWeights(TImpactStorage::SessionAverageBucketCount);
    return Weights;
}

} // namespace

TImpactStorage::TImpactStorage()
    : m_DamageBuckets(BucketCount)
    , m_HealingBuckets(BucketCount)
    , m_DamageGraph(GraphPointCount, 0.0)
    , m_HealingGraph(GraphPointCount, 0.0)
{
}

TImpactStorage::~TImpactStorage() = default;

QString TImpactStorage::getJsonKey() const
{
    return QStringLiteral("impactanalyser");
}

QJsonObject TImpactStorage::toJson() const
{
    QJsonObject Object;
    Object.insert(ImpactShowSessionValuesKey, m_ShowSessionValues);
    Object.insert(ImpactDpsGaugeVisibleKey, m_DesiredDpsGaugeVisible);
    Object.insert(ImpactDpsGaugeTargetKey, m_DpsGaugeTargetValue);
    Object.insert(ImpactHpsGaugeVisibleKey, m_DesiredHpsGaugeVisible);
    Object.insert(ImpactHpsGaugeTargetKey, m_HpsGaugeTargetValue);
    Object.insert(ImpactDpsGraphVisibleKey, m_DesiredDpsGraphVisible);
    Object.insert(ImpactHpsGraphVisibleKey, m_DesiredHpsGraphVisible);
    Object.insert(ImpactDamageTypesVisibleKey, m_DesiredDamageTypesVisible);
    Object.insert(ImpactMaxDamageKey, static_cast<qint64>(m_AllTimeMaxDamage));
    Object.insert(ImpactMaxHealingKey, static_cast<qint64>(m_AllTimeMaxHealing));
    return Object;
}

void TImpactStorage::fromJson(const QJsonObject& Object)
{
    using ::shared::getJsonBool;
    using ::shared::getJsonDoubleInRange;
    using ::shared::getJsonIntInRange;
    m_ShowSessionValues = getJsonBool(Object, ImpactShowSessionValuesKey, false);
    m_DesiredDpsGaugeVisible = getJsonBool(Object, ImpactDpsGaugeVisibleKey, true);
    m_DpsGaugeTargetValue = getJsonDoubleInRange(Object, ImpactDpsGaugeTargetKey, ImpactGaugeTargetMinimum,
                                                 ImpactGaugeTargetMaximum, ImpactGaugeTargetDefault);
    m_DesiredHpsGaugeVisible = getJsonBool(Object, ImpactHpsGaugeVisibleKey, true);
    m_HpsGaugeTargetValue = getJsonDoubleInRange(Object, ImpactHpsGaugeTargetKey, ImpactGaugeTargetMinimum,
                                                 ImpactGaugeTargetMaximum, ImpactGaugeTargetDefault);
    m_DesiredDpsGraphVisible = getJsonBool(Object, ImpactDpsGraphVisibleKey, true);
    m_DesiredHpsGraphVisible = getJsonBool(Object, ImpactHpsGraphVisibleKey, true);
    m_DesiredDamageTypesVisible = getJsonBool(Object, ImpactDamageTypesVisibleKey, true);
    m_AllTimeMaxDamage = static_cast<quint32>(getJsonIntInRange(Object, ImpactMaxDamageKey, 0, 2147483647, 0));
    m_AllTimeMaxHealing = static_cast<quint32>(getJsonIntInRange(Object, ImpactMaxHealingKey, 0, 2147483647, 0));
}

bool TImpactStorage::hasData() const
{
    return m_HasData;
}

void TImpactStorage::advanceBucketsTo(::shared::TMilliseconds Time)
{
    const std::int64_t Seconds = Time / 1000 - m_LastBucketTime / 1000;
    if (Seconds < 0 || Seconds >= static_cast<std::int64_t>(BucketCount))
    {
        std::fill(m_DamageBuckets.begin(), m_DamageBuckets.end(), TBucket{});
        std::fill(m_HealingBuckets.begin(), m_HealingBuckets.end(), TBucket{});
    }
    else if (Seconds > 0)
    {
        for (auto* pBuckets : {&m_DamageBuckets, &m_HealingBuckets})
        {
            std::rotate(pBuckets->begin(), pBuckets->begin() + Seconds, pBuckets->end());
            std::fill(pBuckets->end() - Seconds, pBuckets->end(), TBucket{});
        }
    }
    m_LastBucketTime = Time;
}

void TImpactStorage::record(quint32 Value, int DamageType, ::shared::TMilliseconds Time, std::vector<TBucket>& Buckets,
                            TFigures& Figures)
{
    advanceBucketsTo(Time);
    const bool HasTypeCounter = DamageType >= 0 && DamageType < DamageTypeCount;
    TBucket& Current = Buckets.back();
    Current.Total += Value;
    if (HasTypeCounter)
    {
        Current.ByType[static_cast<std::size_t>(DamageType)] += Value;
    }
    if (m_FirstValueTime == 0)
    {
        m_FirstValueTime = Time;
    }
    Figures.Session += Value;
    if (HasTypeCounter)
    {
        Figures.SessionByType[static_cast<std::size_t>(DamageType)] += Value;
    }
    recompute(Buckets, Figures);
    m_HasData = true;
    emit sessionLengthChanged();
}

void TImpactStorage::addDamage(quint32 Value, int DamageType, const ::shared::TMilliseconds& Time)
{
    record(Value, DamageType, Time, m_DamageBuckets, m_Damage);
    emit damageDataChanged();
    if (Value > m_AllTimeMaxDamage)
    {
        m_AllTimeMaxDamage = Value;
        emit allTimeMaxChanged();
        emit publishGameAction(
            std::make_shared<norva::input::TGameActionTakeAutomaticScreenshot>(ScreenshotNewHighestDamage));
    }
}

void TImpactStorage::addHealing(quint32 Value, const ::shared::TMilliseconds& Time)
{
    record(Value, HealingDamageType, Time, m_HealingBuckets, m_Healing);
    emit healingDataChanged();
    if (Value > m_AllTimeMaxHealing)
    {
        m_AllTimeMaxHealing = Value;
        emit allTimeMaxChanged();
        emit publishGameAction(
            std::make_shared<norva::input::TGameActionTakeAutomaticScreenshot>(ScreenshotNewHighestHealing));
    }
}

void TImpactStorage::recompute(const std::vector<TBucket>& Buckets, TFigures& Figures) const
{
    Figures.LastHour = 0;
    Figures.LastHourByType.fill(0);
    for (auto It = Buckets.end() - LastHourBucketCount; It != Buckets.end(); ++It)
    {
        Figures.LastHour += It->Total;
        for (std::size_t Type = 0; Type < Figures.LastHourByType.size(); ++Type)
        {
            Figures.LastHourByType[Type] += It->ByType[Type];
        }
    }
    Figures.SessionPerSecond = static_cast<double>(Figures.Session) / static_cast<double>(getSessionLength()) * 1000.0;
    Figures.MaxSessionPerSecond = std::max(Figures.MaxSessionPerSecond, Figures.SessionPerSecond);
    const auto& Weights = recentImpactWeights();
    double Recent = 0.0;
    const std::size_t First = Buckets.size() - RecentBucketCount;
    for (std::size_t Index = 0; Index < RecentBucketCount; ++Index)
    {
        Recent += Weights[Index] * static_cast<double>(Buckets[First + Index].Total);
    }
    Figures.RecentPerSecond = Recent;
    Figures.MaxRecentPerSecond = std::max(Figures.MaxRecentPerSecond, Recent);
}

void TImpactStorage::computeGraph(const std::vector<TBucket>& Buckets, std::vector<double>& Graph) const
{
    // Session values: one point a minute, each a 15-minute average; otherwise one point every four
    // seconds, each a 15-second average. The last point ends with the current second.
    const auto& Weights = m_ShowSessionValues ? sessionImpactWeights() : recentImpactWeights();
    const std::size_t Window = Weights.size();
    const std::size_t Spacing = m_ShowSessionValues ? 60 : 4;
    Graph.assign(GraphPointCount, 0.0);
    for (std::size_t Point = 0; Point < GraphPointCount; ++Point)
    {
        const std::size_t BucketsAfter = (GraphPointCount - 1 - Point) * Spacing;
        const std::size_t First = Buckets.size() - BucketsAfter - Window;
        double Value = 0.0;
        for (std::size_t Index = 0; Index < Window; ++Index)
        {
            Value += Weights[Index] * static_cast<double>(Buckets[First + Index].Total);
        }
        Graph[Point] = Value;
    }
}

::shared::TMilliseconds TImpactStorage::getSessionLength() const
{
    return std::max<::shared::TMilliseconds>(1000, m_LastBucketTime - m_FirstValueTime);
}

::shared::TMilliseconds TImpactStorage::getRecentWindowLength() const
{
    return std::min<::shared::TMilliseconds>(15000, getSessionLength());
}

void TImpactStorage::onTriggerUpdateImpactData(const ::shared::TMilliseconds& CurrentTimestamp)
{
    advanceBucketsTo(CurrentTimestamp);
    recompute(m_DamageBuckets, m_Damage);
    recompute(m_HealingBuckets, m_Healing);
    emit sessionLengthChanged();
}

void TImpactStorage::onTriggerUpdateImpactGraphsValues(const ::shared::TMilliseconds& CurrentTimestamp)
{
    advanceBucketsTo(CurrentTimestamp);
    computeGraph(m_DamageBuckets, m_DamageGraph);
    computeGraph(m_HealingBuckets, m_HealingGraph);
    m_LastGraphTime = CurrentTimestamp;
    emit sessionLengthChanged();
    emit graphValuesChanged();
}

void TImpactStorage::updateForNextFrame(const ::shared::TMilliseconds& Now)
{
    if (!m_HasData)
    {
        return;
    }
    if (Now > m_LastBucketTime + ImpactDataInterval || m_LastBucketTime == 0)
    {
        onTriggerUpdateImpactData(Now);
    }
    const ::shared::TMilliseconds GraphInterval =
        m_ShowSessionValues ? ImpactSessionGraphInterval : ImpactRecentGraphInterval;
    if (m_LastGraphTime == 0 || Now > m_LastGraphTime + GraphInterval)
    {
        onTriggerUpdateImpactGraphsValues(Now);
    }
}

void TImpactStorage::reset()
{
    m_Damage = TFigures{};
    m_Healing = TFigures{};
    std::fill(m_DamageBuckets.begin(), m_DamageBuckets.end(), TBucket{});
    std::fill(m_HealingBuckets.begin(), m_HealingBuckets.end(), TBucket{});
    std::fill(m_DamageGraph.begin(), m_DamageGraph.end(), 0.0);
    std::fill(m_HealingGraph.begin(), m_HealingGraph.end(), 0.0);
    m_FirstValueTime = 0;
    m_LastBucketTime = 0;
    m_LastGraphTime = 0;
    m_HasData = false;
    emit damageDataChanged();
    emit healingDataChanged();
    emit sessionLengthChanged();
    emit graphValuesChanged();
}

void TImpactStorage::resetAllTimeMaxima()
{
    m_AllTimeMaxDamage = 0;
    m_AllTimeMaxHealing = 0;
    emit allTimeMaxChanged();
}

void TImpactStorage::setShowSessionValues(bool Show)
{
    if (Show == m_ShowSessionValues)
    {
        return;
    }
    m_ShowSessionValues = Show;
    std::fill(m_DamageGraph.begin(), m_DamageGraph.end(), 0.0);
    std::fill(m_HealingGraph.begin(), m_HealingGraph.end(), 0.0);
    m_LastGraphTime = 0;
    emit configurationChangedFromUserInput();
    emit damageDataChanged();
    emit graphValuesChanged();
}

template <typename T>
void TImpactStorage::setOption(T& Member, T Value)
{
    if (Member == Value)
    {
        return;
    }
    Member = Value;
    emit configurationChangedFromUserInput();
}

void TImpactStorage::setDesiredDpsGaugeVisible(bool Visible)
{
    setOption(m_DesiredDpsGaugeVisible, Visible);
}

void TImpactStorage::setDpsGaugeTargetValue(double Value)
{
    setOption(m_DpsGaugeTargetValue, Value);
}

void TImpactStorage::setDesiredHpsGaugeVisible(bool Visible)
{
    setOption(m_DesiredHpsGaugeVisible, Visible);
}

void TImpactStorage::setHpsGaugeTargetValue(double Value)
{
    setOption(m_HpsGaugeTargetValue, Value);
}

void TImpactStorage::setDesiredDpsGraphVisible(bool Visible)
{
    setOption(m_DesiredDpsGraphVisible, Visible);
}

void TImpactStorage::setDesiredHpsGraphVisible(bool Visible)
{
    setOption(m_DesiredHpsGraphVisible, Visible);
}

void TImpactStorage::setDesiredDamageTypesVisible(bool Visible)
{
    setOption(m_DesiredDamageTypesVisible, Visible);
}

} // namespace norva::cyclopedia

#include "moc_impactstorage.cpp"
