#include "logging/fpsdropslogger.h"

#include "config/clientoptions.h"
#include "shared/clientid.h"
#include "shared/clockservice.h"
#include "shared/jsondocumenthttppostsender.h"
#include "shared/jsondocumentuploaderbase.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace norva::logging
{

namespace
{

constexpr int64_t QuietStartMilliseconds = 60000;
constexpr size_t SpikePosition = 100;
constexpr double SpikeFactor = 10.0;

} // namespace

FPSDropsLogger::FPSDropsLogger(const QUrl& Url, std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                               norva::config::EQtRenderer Renderer, std::shared_ptr<::shared::IClockService> pClock)
    : m_Url(Url)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pUploader(std::make_shared<::shared::TJsonDocumentUploaderBase>(
          nullptr, std::make_shared<::shared::TJsonDocumentHttpPostSender>()))
    , m_pClock(pClock ? std::move(pClock) : std::make_shared<::shared::TClockService>())
    , m_Renderer(Renderer)
{
    m_Intervals.reserve(WindowSize);
    m_CreationTime = m_pClock->currentDateTime().toMSecsSinceEpoch();
}

FPSDropsLogger::~FPSDropsLogger() = default;

int64_t FPSDropsLogger::intervalAt(size_t Position) const
{
    return m_Intervals[(m_Oldest + Position) % m_Intervals.size()];
}

void FPSDropsLogger::addFrameInterval(int64_t IntervalMilliseconds)
{
    if (m_DialogVisible)
    {
        return;
    }
    m_Sum += IntervalMilliseconds;
    if (m_Intervals.size() == WindowSize)
    {
        m_Sum -= m_Intervals[m_Oldest];
        m_Intervals[m_Oldest] = IntervalMilliseconds;
        m_Oldest = (m_Oldest + 1) % WindowSize;
    }
    else
    {
        m_Intervals.push_back(IntervalMilliseconds);
    }

    const int64_t Now = m_pClock->currentDateTime().toMSecsSinceEpoch();
    if (Now < m_CreationTime || Now - m_CreationTime < QuietStartMilliseconds)
    {
        return;
    }
    if (m_Intervals.size() < WindowSize)
    {
        return;
    }
    const int64_t Spike = intervalAt(SpikePosition);
    const double Average = double(m_Sum - Spike) / double(WindowSize - 1);
    if (double(Spike) > SpikeFactor * Average && Spike > m_LargestReportedSpike)
    {
        m_LargestReportedSpike = Spike;
        reportSpike(Spike);
    }
}

void FPSDropsLogger::clearIntervals()
{
    m_Intervals.clear();
    m_Oldest = 0;
    m_Sum = 0;
}

void FPSDropsLogger::setPlayerPosition(const ::shared::TCoordinate& Position)
{
    m_PlayerPosition = Position;
}

void FPSDropsLogger::setCharacterName(const QString& CharacterName)
{
    m_CharacterName = CharacterName;
}

void FPSDropsLogger::setWorldName(const QString& WorldName)
{
    m_WorldName = WorldName;
}

void FPSDropsLogger::onDialogVisibleChanged(bool Visible)
{
    if (Visible == m_DialogVisible)
    {
        return;
    }
    m_DialogVisible = Visible;
    if (Visible)
    {
        clearIntervals();
    }
}

void FPSDropsLogger::reportSpike(int64_t Spike)
{
    int64_t Before = 0;
    for (size_t Position = 0; Position < SpikePosition; ++Position)
    {
        Before += intervalAt(Position);
    }
    int64_t After = 0;
    for (size_t Position = SpikePosition + 1; Position < WindowSize; ++Position)
    {
        After += intervalAt(Position);
    }
    using norva::config::EClientOption;
    const QJsonObject Report{
        {QStringLiteral("averageDurationAfterSpike"), qint64(After / int64_t(WindowSize - SpikePosition - 1))},
        {QStringLiteral("averageDurationBeforeSpike"), qint64(Before / int64_t(SpikePosition))},
        {QStringLiteral("characterName"), m_CharacterName},
        {QStringLiteral("clientID"), ::shared::getClientID()},
        {QStringLiteral("dataType"), 3},
        {QStringLiteral("durationOfSpike"), qint64(Spike)},
        {QStringLiteral("frameRateLimit"), m_pClientOptions->getIntOption(EClientOption::frameRateLimit)},
        {QStringLiteral("frameRateLimitActive"), m_pClientOptions->getBoolOption(EClientOption::frameRateLimitEnabled)},
        {QStringLiteral("lightEffectsActive"), m_pClientOptions->getBoolOption(EClientOption::lightEffectsEnabled)},
        {QStringLiteral("playerPosition"), QStringLiteral("%1,%2,%3")
                                               .arg(m_PlayerPosition.getX())
                                               .arg(m_PlayerPosition.getY())
                                               .arg(m_PlayerPosition.getZ())},
        {QStringLiteral("renderer"), norva::config::qtRendererText(m_Renderer)},
        {QStringLiteral("vsyncActive"), m_pClientOptions->getBoolOption(EClientOption::vSyncEnabled)},
        {QStringLiteral("worldName"), m_WorldName},
    };
    m_pUploader->upload(m_Url, QJsonDocument(Report));
}

} // namespace norva::logging

#include "moc_fpsdropslogger.cpp"
