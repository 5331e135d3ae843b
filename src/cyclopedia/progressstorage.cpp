#include "cyclopedia/progressstorage.h"

#include "cyclopedia/experiencechangetracker.h"
#include "shared/jsonvalidatorgetters.h"
#include "shared/numerichelpers.h"

#include <QVector2D>

#include <algorithm>

namespace norva::cyclopedia
{

namespace
{

const QString ProgressGaugeVisibleKey = QStringLiteral("desiredExperienceGaugeVisible");
const QString ProgressGaugeTargetKey = QStringLiteral("experienceGaugeTargetValue");
const QString ProgressGraphVisibleKey = QStringLiteral("desiredXPGraphVisible");
const QString ProgressShowBaseXpKey = QStringLiteral("showBaseXp");

} // namespace

TProgressStorage::TProgressStorage()
    : m_pActual(std::make_shared<TExperienceChangeTracker>())
    , m_pBase(std::make_shared<TExperienceChangeTracker>())
{
}

TProgressStorage::~TProgressStorage() = default;

QString TProgressStorage::getJsonKey() const
{
    return QStringLiteral("xpanalyser");
}

QJsonObject TProgressStorage::toJson() const
{
    QJsonObject Object;
    Object.insert(ProgressGaugeVisibleKey, m_DesiredExperienceGaugeVisible);
    Object.insert(ProgressGaugeTargetKey, m_ExperienceGaugeTargetValue);
    Object.insert(ProgressGraphVisibleKey, m_DesiredXPGraphVisible);
    Object.insert(ProgressShowBaseXpKey, m_ShowBaseXp);
    return Object;
}

void TProgressStorage::fromJson(const QJsonObject& Object)
{
    m_DesiredExperienceGaugeVisible = ::shared::getJsonBool(Object, ProgressGaugeVisibleKey, true);
    m_ExperienceGaugeTargetValue =
        ::shared::getJsonDoubleInRange(Object, ProgressGaugeTargetKey, 0.1, 999999999.9, 100.0);
    m_DesiredXPGraphVisible = ::shared::getJsonBool(Object, ProgressGraphVisibleKey, true);
    m_ShowBaseXp = ::shared::getJsonBool(Object, ProgressShowBaseXpKey, false);
}

void TProgressStorage::updateForNextFrame(const ::shared::TMilliseconds& Now)
{
    const bool ActualMoved = m_pActual->advanceTo(Now);
    const bool BaseMoved = m_pBase->advanceTo(Now);
    if (ActualMoved || BaseMoved)
    {
        emit experienceDataChanged();
    }
}

void TProgressStorage::reset()
{
    m_pActual->clear();
    m_pBase->clear();
    emit experienceDataChanged();
    emit experienceDataReset();
}

void TProgressStorage::onExperienceGained(norva::game::TExperiencePoints BaseExperiencePoints,
                                          norva::game::TExperiencePoints ActualExperiencePoints,
                                          const ::shared::TMilliseconds& CurrentTimestamp)
{
    updateForNextFrame(CurrentTimestamp);
    m_pBase->addExperience(BaseExperiencePoints);
    m_pActual->addExperience(ActualExperiencePoints);
    emit experienceDataChanged();
}

void TProgressStorage::computeGraphValues(QVariantList& Points, double& AxisMaximum) const
{
    if (Points.isEmpty())
    {
        return;
    }
    const auto Count = static_cast<std::size_t>(Points.size());
    const float FirstX = Points.front().value<QVector2D>().x();
    double Highest = 0.0;
    for (std::size_t Point = 0; Point < Count; ++Point)
    {
        // Each point one minute before the next; the last one ends with the last complete second.
        const std::size_t EndOffset = (Count - Point) * 60 - 59;
        const double Value = std::max(0.0, 3600.0 * m_pActual->weightedRatePerSecond(EndOffset));
        Highest = std::max(Highest, Value);
        Points[static_cast<int>(Point)] =
            QVariant::fromValue(QVector2D(FirstX + static_cast<float>(Point), static_cast<float>(Value)));
    }
    AxisMaximum = ::shared::adjustChartAxisMaximum(AxisMaximum, Highest);
}

template <typename T>
void TProgressStorage::setOption(T& Member, T Value)
{
    if (Member == Value)
    {
        return;
    }
    Member = Value;
    emit configurationChangedFromUserInput();
}

void TProgressStorage::setDesiredExperienceGaugeVisible(bool Visible)
{
    setOption(m_DesiredExperienceGaugeVisible, Visible);
}

void TProgressStorage::setExperienceGaugeTargetValue(double Value)
{
    setOption(m_ExperienceGaugeTargetValue, Value);
}

void TProgressStorage::setDesiredXPGraphVisible(bool Visible)
{
    setOption(m_DesiredXPGraphVisible, Visible);
}

void TProgressStorage::setShowBaseXp(bool Show)
{
    setOption(m_ShowBaseXp, Show);
}

} // namespace norva::cyclopedia

#include "moc_progressstorage.cpp"
