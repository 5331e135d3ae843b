#include "cyclopedia/gainwastestorage.h"

#include "container/objectappearanceinstanceinfostorage.h"
#include "cyclopedia/itempricestorage.h"
#include "shared/jsonvalidatorgetters.h"
#include "shared/numerichelpers.h"

#include <QVector2D>

#include <algorithm>
#include <array>
#include <utility>

namespace norva::cyclopedia
{

namespace
{

constexpr std::size_t GainWasteRateMinutes = 15;

const QString GainGaugeVisibleKey = QStringLiteral("gainGaugeVisible");
const QString GainGraphVisibleKey = QStringLiteral("gainGraphVisible");
const QString WasteGaugeVisibleKey = QStringLiteral("wasteGaugeVisible");
const QString WasteGraphVisibleKey = QStringLiteral("wasteGraphVisible");
const QString GainGaugeTargetKey = QStringLiteral("gainGaugeTarget");
const QString WasteGaugeTargetKey = QStringLiteral("wasteGaugeTarget");

// A minute's count as a value per hour.
double hourlyValue(std::uint32_t Count, std::int64_t UnitValue)
{
    return double(std::uint64_t(Count) * 60u * std::uint64_t(UnitValue));
}

} // namespace

TGainWasteStorage::TGainWasteStorage(
    std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<norva::container::TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage)
    : m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pObjectInfoStorage(std::move(pObjectInfoStorage))
    , m_Weights(::shared::makeLinearWeights(GainWasteRateMinutes))
{
    if (m_pItemPriceStorage)
    {
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::configurationChangedFromUserInput, this,
                &TGainWasteStorage::onItemPriceConfigurationChanged);
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::marketPricesAvailable, this,
                &TGainWasteStorage::onItemPriceConfigurationChanged);
    }
    if (m_pObjectInfoStorage)
    {
        connect(m_pObjectInfoStorage.get(), &norva::container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged,
                this, &TGainWasteStorage::onObjectInfosChanged);
    }
}

TGainWasteStorage::~TGainWasteStorage() = default;

QString TGainWasteStorage::getJsonKey() const
{
    return QStringLiteral("gainandwaste");
}

QJsonObject TGainWasteStorage::toJson() const
{
    QJsonObject Object;
    Object.insert(GainGaugeVisibleKey, m_GainGaugeVisible);
    Object.insert(GainGraphVisibleKey, m_GainGraphVisible);
    Object.insert(WasteGaugeVisibleKey, m_WasteGaugeVisible);
    Object.insert(WasteGraphVisibleKey, m_WasteGraphVisible);
    Object.insert(GainGaugeTargetKey, m_GainGaugeTarget);
    Object.insert(WasteGaugeTargetKey, m_WasteGaugeTarget);
    return Object;
}

void TGainWasteStorage::fromJson(const QJsonObject& Object)
{
    m_GainGaugeVisible = ::shared::getJsonBool(Object, GainGaugeVisibleKey, false);
    m_GainGraphVisible = ::shared::getJsonBool(Object, GainGraphVisibleKey, false);
    m_WasteGaugeVisible = ::shared::getJsonBool(Object, WasteGaugeVisibleKey, false);
    m_WasteGraphVisible = ::shared::getJsonBool(Object, WasteGraphVisibleKey, false);
    m_GainGaugeTarget = ::shared::getJsonDoubleInRange(Object, GainGaugeTargetKey, 0.0, MaximumGaugeTarget, 0.0);
    m_WasteGaugeTarget = ::shared::getJsonDoubleInRange(Object, WasteGaugeTargetKey, 0.0, MaximumGaugeTarget, 0.0);
}

void TGainWasteStorage::updateForNextFrame(const ::shared::TMilliseconds& Now)
{
    const bool MinuteEnded = Now >= m_NextMinuteBoundary;
    if (MinuteEnded || m_Dirty)
    {
        m_LootedMetrics = computeMetrics(m_LootedItems);
        m_WastedMetrics = computeMetrics(m_WastedItems);
        emit lootedItemsMetricsChanged();
        emit lootedItemsChanged();
        emit wastedItemsMetricsChanged();
        emit wastedItemsChanged();
        m_Dirty = false;
    }
    if (MinuteEnded)
    {
        m_NextMinuteBoundary = Now + MinuteLength;
        for (TEntries* pEntries : {&m_LootedItems, &m_WastedItems})
        {
            for (auto& [Type, Entry] : *pEntries)
            {
                Entry.pushCount(0);
            }
        }
    }
}

void TGainWasteStorage::addLootedItem(TGainWasteItemRecord Entry)
{
    const auto Found = m_LootedItems.find(Entry.objectType);
    if (Found == m_LootedItems.end())
    {
        Entry.unitValue = m_pItemPriceStorage ? m_pItemPriceStorage->getLootValue(Entry.objectType) : 0;
        if (!Entry.name.isEmpty() && m_pObjectInfoStorage)
        {
            m_pObjectInfoStorage->setObjectName(
                norva::appearances::TObjectAppearanceInstanceTypeID::fromAppearanceInstance(Entry.pInstance),
                Entry.name);
        }
        const std::uint16_t Type = Entry.objectType;
        m_LootedItems.emplace(Type, std::move(Entry));
    }
    else
    {
        Found->second.addCount(Entry.totalCount);
    }
    m_LootedMetrics = computeMetrics(m_LootedItems);
    emit lootedItemsMetricsChanged();
    emit lootedItemsChanged();
}

void TGainWasteStorage::addWastedItem(TGainWasteItemRecord Entry)
{
    const auto Found = m_WastedItems.find(Entry.objectType);
    if (Found == m_WastedItems.end())
    {
        const auto Kind = norva::appearances::TObjectAppearanceInstanceTypeID::fromAppearanceInstance(Entry.pInstance);
        const QString Name = m_pObjectInfoStorage ? m_pObjectInfoStorage->getObjectName(Kind) : QString();
        if (!Name.isEmpty())
        {
            Entry.name = Name;
        }
        else
        {
            emit requestGetObjectInfo(Kind);
        }
        Entry.unitValue = m_pItemPriceStorage ? m_pItemPriceStorage->getWasteValue(Entry.objectType) : 0;
        const std::uint16_t Type = Entry.objectType;
        m_WastedItems.emplace(Type, std::move(Entry));
    }
    else
    {
        Found->second.addCount(Entry.totalCount);
    }
    m_WastedMetrics = computeMetrics(m_WastedItems);
    emit wastedItemsMetricsChanged();
    emit wastedItemsChanged();
}

void TGainWasteStorage::resetLootedItems()
{
    m_LootedItems.clear();
    m_LootedMetrics = {};
    emit lootedItemsChanged();
    emit lootedItemsMetricsChanged();
}

void TGainWasteStorage::resetWastedItems()
{
    m_WastedItems.clear();
    m_WastedMetrics = {};
    emit wastedItemsChanged();
    emit wastedItemsMetricsChanged();
}

namespace
{

std::vector<TGainWasteStorage::TObjectRecord>
gainWasteTotalCountRecords(const std::map<std::uint16_t, TGainWasteItemRecord>& Entries)
{
    std::vector<TGainWasteStorage::TObjectRecord> Records;
    for (const auto& [Type, Entry] : Entries)
    {
        if (Entry.totalCount != 0)
        {
            Records.push_back({Type, Entry.name, Entry.totalCount, Entry.unitValue, Entry.pInstance});
        }
    }
    return Records;
}

} // namespace

std::vector<TGainWasteStorage::TObjectRecord> TGainWasteStorage::getLootedItemsWithTotalCounts() const
{
    return gainWasteTotalCountRecords(m_LootedItems);
}

std::vector<TGainWasteStorage::TObjectRecord> TGainWasteStorage::getWastedItemsWithTotalCounts() const
{
    return gainWasteTotalCountRecords(m_WastedItems);
}

std::vector<TGainWasteStorage::TObjectRecord> TGainWasteStorage::getItemsWithRecentCounts(bool Looted) const
{
    std::vector<TObjectRecord> Records;
    for (const auto& [Type, Entry] : Looted ? m_LootedItems : m_WastedItems)
    {
        if (const std::uint64_t Recent = recentCountSum(Entry); Recent != 0)
        {
            Records.push_back({Type, Entry.name, Recent, Entry.unitValue, Entry.pInstance});
        }
    }
    return Records;
}

QVariantList TGainWasteStorage::computeGraphValues(bool Looted, double& AxisMaximum) const
{
    constexpr std::size_t Slots = TGainWasteItemRecord::HistoryCapacity;
    std::array<double, Slots> Sums{};
    for (const auto& [Type, Entry] : Looted ? m_LootedItems : m_WastedItems)
    {
        // The newest minute of every entry lands on the last slot.
        const std::size_t Size = std::min(Entry.history.size(), Slots);
        const std::size_t First = Entry.history.size() - Size;
        for (std::size_t Index = 0; Index < Size; ++Index)
        {
            Sums[Slots - Size + Index] += hourlyValue(Entry.history[First + Index], Entry.unitValue);
        }
    }
    QVariantList Points;
    double Largest = 0.0;
    for (int Point = 0; Point < GraphPointCount; ++Point)
    {
        double Value = 0.0;
        for (std::size_t Weight = 1; Weight <= m_Weights.size(); ++Weight)
        {
            Value += m_Weights[Weight - 1] * Sums[std::size_t(Point) + Weight];
        }
        Largest = std::max(Largest, Value);
        Points.append(QVector2D(float(Point - (GraphPointCount - 1)), float(Value)));
    }
    AxisMaximum = ::shared::adjustChartAxisMaximum(AxisMaximum, Largest);
    return Points;
}

void TGainWasteStorage::setGainGaugeTarget(double Target)
{
    setOption(m_GainGaugeTarget, std::clamp(Target, 0.0, MaximumGaugeTarget));
}

void TGainWasteStorage::setWasteGaugeTarget(double Target)
{
    setOption(m_WasteGaugeTarget, std::clamp(Target, 0.0, MaximumGaugeTarget));
}

void TGainWasteStorage::setGainGaugeVisible(bool Visible)
{
    setOption(m_GainGaugeVisible, Visible);
}

void TGainWasteStorage::setGainGraphVisible(bool Visible)
{
    setOption(m_GainGraphVisible, Visible);
}

void TGainWasteStorage::setWasteGaugeVisible(bool Visible)
{
    setOption(m_WasteGaugeVisible, Visible);
}

void TGainWasteStorage::setWasteGraphVisible(bool Visible)
{
    setOption(m_WasteGraphVisible, Visible);
}

void TGainWasteStorage::onItemPriceConfigurationChanged()
{
    for (auto& [Type, Entry] : m_LootedItems)
    {
        Entry.unitValue = m_pItemPriceStorage->getLootValue(Type);
    }
    for (auto& [Type, Entry] : m_WastedItems)
    {
        Entry.unitValue = m_pItemPriceStorage->getWasteValue(Type);
    }
    m_Dirty = true;
}

void TGainWasteStorage::onObjectInfosChanged()
{
    const bool WastedNameFilled = fillNames(m_WastedItems);
    const bool LootedNameFilled = fillNames(m_LootedItems);
    if (WastedNameFilled)
    {
        emit wastedItemsChanged();
    }
    if (LootedNameFilled)
    {
        emit lootedItemsChanged();
    }
}

TGainWasteStorage::TMetrics TGainWasteStorage::computeMetrics(const TEntries& Entries) const
{
    TMetrics Metrics;
    std::vector<double> Sums(m_Weights.size(), 0.0);
    for (const auto& [Type, Entry] : Entries)
    {
        Metrics.totalValue += std::uint64_t(Entry.unitValue) * Entry.totalCount;
        // The newest minutes, aligned so the current one meets the largest weight.
        const std::size_t Size = std::min(Entry.history.size(), Sums.size());
        const std::size_t First = Entry.history.size() - Size;
        for (std::size_t Index = 0; Index < Size; ++Index)
        {
            Sums[Sums.size() - Size + Index] += hourlyValue(Entry.history[First + Index], Entry.unitValue);
        }
    }
    for (std::size_t Index = 0; Index < Sums.size(); ++Index)
    {
        Metrics.valuePerHour += m_Weights[Index] * Sums[Index];
    }
    return Metrics;
}

void TGainWasteStorage::setOption(double& Member, double Value)
{
    if (Member != Value)
    {
        Member = Value;
        emit configurationChangedFromUserInput();
    }
}

void TGainWasteStorage::setOption(bool& Member, bool Value)
{
    if (Member != Value)
    {
        Member = Value;
        emit configurationChangedFromUserInput();
    }
}

bool TGainWasteStorage::fillNames(TEntries& Entries)
{
    if (!m_pObjectInfoStorage)
    {
        return false;
    }
    bool Filled = false;
    for (auto& [Type, Entry] : Entries)
    {
        if (!Entry.name.isEmpty())
        {
            continue;
        }
        const QString Name = m_pObjectInfoStorage->getObjectName(
            norva::appearances::TObjectAppearanceInstanceTypeID::fromAppearanceInstance(Entry.pInstance));
        if (!Name.isEmpty())
        {
            Entry.name = Name;
            Filled = true;
        }
    }
    return Filled;
}

} // namespace norva::cyclopedia

#include "moc_gainwastestorage.cpp"
