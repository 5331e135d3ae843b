#include "gamewindow/fpslatencyindicatorcontroller.h"

#include "config/clientoptions.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameaction.h"

#include <QVariant>

namespace norva::gamewindow
{

TFPSLatencyIndicatorController::TFPSLatencyIndicatorController(
    std::shared_ptr<norva::config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
}

TFPSLatencyIndicatorController::~TFPSLatencyIndicatorController()
{
    detachItem();
}

void TFPSLatencyIndicatorController::setWidgetQuickItem(QObject* pItem)
{
    detachItem();
    if (pItem == nullptr)
    {
        return;
    }
    m_pItem = pItem;
    m_pItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    connect(m_pItem, &QObject::destroyed, this, &TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed);
}

void TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed()
{
    detachItem();
}

void TFPSLatencyIndicatorController::detachItem()
{
    if (m_pItem == nullptr)
    {
        return;
    }
    disconnect(m_pItem, &QObject::destroyed, this, &TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed);
    m_pItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    m_pItem = nullptr;
}

void TFPSLatencyIndicatorController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != norva::input::GameActionType::ToggleFpsLagIndicator)
    {
        return;
    }
    m_Visible = !m_Visible;
    emit visibilityChanged();
}

void TFPSLatencyIndicatorController::updateIndicator(double FrameRate, const norva::game::IGameSession& Session)
{
    const norva::game::TNetworkQuality Quality = Session.getNetworkQuality();
    updateIndicator(FrameRate, Session.getPreparedFrameCount(), Quality.latency, Quality.measured);
}

void TFPSLatencyIndicatorController::updateIndicator(double FrameRate, int FrameCount, int64_t Latency,
                                                     bool LatencyMeasured)
{
    const bool Optimized =
        m_pClientOptions->getBoolOption(norva::config::EClientOption::connectionStabilityOptimizationEnabled);
    // The count is shown together with the frame rate, whose signal the bindings follow.
    m_CurrentFrameCount = FrameCount;
    if (FrameRate != m_CurrentFrameRate)
    {
        m_CurrentFrameRate = FrameRate;
        emit currentFrameRateChanged();
    }
    if (Latency != m_CurrentLatency)
    {
        m_CurrentLatency = Latency;
        emit currentLatencyChanged();
    }
    const QString State = getLatencyStateText(Latency, LatencyMeasured);
    if (State != m_CurrentLatencyState)
    {
        m_CurrentLatencyState = State;
        emit currentLatencyStateChanged();
    }
    if (Optimized != m_OptimizedConnectionStability)
    {
        m_OptimizedConnectionStability = Optimized;
        emit optimizedConnectionStabilityChanged();
    }
}

QString TFPSLatencyIndicatorController::getLatencyStateText(int64_t Latency, bool Measured)
{
    if (!Measured)
    {
        return QStringLiteral("measuring");
    }
    if (Latency < 200)
    {
        return QStringLiteral("low");
    }
    if (Latency >= 500)
    {
        return QStringLiteral("high");
    }
    return QStringLiteral("medium");
}

QString TFPSLatencyIndicatorController::getCurrentFrameRate() const
{
    return QString::number(m_CurrentFrameRate, 'f', 2);
}

QString TFPSLatencyIndicatorController::getCurrentFrameCount() const
{
    return QString::number(m_CurrentFrameCount);
}

} // namespace norva::gamewindow

#include "moc_fpslatencyindicatorcontroller.cpp"
