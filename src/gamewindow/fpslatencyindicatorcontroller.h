#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

namespace norva::config
{
class TClientOptions;
}
namespace norva::game
{
class IGameSession;
}
namespace norva::input
{
class IGameAction;
}

namespace norva::gamewindow
{

// The values of the game window's small overlay of frame rate, frames drawn in the session,
// connection latency with its rating, and whether the connection-stability optimisation is on.
// The game client routes game actions here (action 162 shows and hides the overlay) and runs the
// update step once per frame while a session exists. GUI thread only.
class TFPSLatencyIndicatorController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentFrameRate READ getCurrentFrameRate NOTIFY currentFrameRateChanged)
    Q_PROPERTY(QString currentFrameCount READ getCurrentFrameCount NOTIFY currentFrameCountChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)
    Q_PROPERTY(int currentLatency READ getCurrentLatency NOTIFY currentLatencyChanged)
    Q_PROPERTY(QString currentLatencyState READ getCurrentLatencyState NOTIFY currentLatencyStateChanged)
    Q_PROPERTY(bool optimizedConnectionStability READ isOptimizedConnectionStability NOTIFY
                   optimizedConnectionStabilityChanged)

public:
    explicit TFPSLatencyIndicatorController(std::shared_ptr<norva::config::TClientOptions> pClientOptions);
    ~TFPSLatencyIndicatorController() override;

    // Attaches the overlay's item: sets its "controller" property to this controller and detaches
    // again when the item is destroyed. A null item only detaches the current one.
    void setWidgetQuickItem(QObject* pItem);
    QObject* getWidgetQuickItem() const { return m_pItem; }

    // The per-frame step: the frame-rate counter's value and the session's frame count and latency.
    void updateIndicator(double FrameRate, const norva::game::IGameSession& Session);
    void updateIndicator(double FrameRate, int FrameCount, int64_t Latency, bool LatencyMeasured);

    // "measuring" before the first answered ping, else "low" below 200 ms, "high" from 500 ms,
    // "medium" between.
    static QString getLatencyStateText(int64_t Latency, bool Measured);

    QString getCurrentFrameRate() const;
    QString getCurrentFrameCount() const;
    bool isVisible() const { return m_Visible; }
    int getCurrentLatency() const { return int(int32_t(uint32_t(uint64_t(m_CurrentLatency)))); }
    QString getCurrentLatencyState() const { return m_CurrentLatencyState; }
    bool isOptimizedConnectionStability() const { return m_OptimizedConnectionStability; }

signals:
    void currentFrameRateChanged();
    void currentFrameCountChanged();
    void currentLatencyChanged();
    void currentLatencyStateChanged();
    void visibilityChanged();
    void optimizedConnectionStabilityChanged();

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onWidgetQuickItemDestroyed();

private:
    void detachItem();

    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    QObject* m_pItem = nullptr;
    double m_CurrentFrameRate = 0;
    int64_t m_CurrentLatency = 0;
    QString m_CurrentLatencyState = QStringLiteral("low");
    bool m_Visible = false;
    int m_CurrentFrameCount = 0;
    bool m_OptimizedConnectionStability = false;
};

} // namespace norva::gamewindow
