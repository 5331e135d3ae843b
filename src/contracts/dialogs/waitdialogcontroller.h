#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "shared/clockservice.h"

#include <QString>
#include <QTimer>

#include <cstdint>

namespace norva::contracts
{

// A countdown with a progress bar, for example between reconnection attempts. It tells its owner
// when the time has run out (waitTimeElapsed) or the player gave up waiting (waitAborted).
class TWaitDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogText READ getDialogText CONSTANT)
    Q_PROPERTY(QString dialogCaption READ getDialogCaption CONSTANT)
    Q_PROPERTY(double fillPercentage READ getFillPercentage NOTIFY remainingWaitDurationChanged)
    Q_PROPERTY(
        QString waitTextWithRemainingDuration READ getWaitTextWithRemainingDuration NOTIFY remainingWaitDurationChanged)

public:
    // The countdown steps by this many milliseconds.
    static constexpr int TickIntervalMs = 100;

    TWaitDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TWaitDialogController() override;

    void createQml() override;
    void close() override;

    // WaitText's %1 receives the remaining time. Does not close an open view first.
    void showWaitDialog(QString Caption, QString Text, QString WaitText, ::shared::TSeconds Duration);

    Q_INVOKABLE void abortWait();

    QString getDialogText() const { return m_DialogText; }
    QString getDialogCaption() const { return m_DialogCaption; }
    // Between 0 and 1; 0 for a wait of no time.
    double getFillPercentage() const;
    QString getWaitTextWithRemainingDuration() const;
    int64_t getRemainingDurationMs() const { return m_RemainingDurationMs; }

signals:
    void waitTimeElapsed();
    void waitAborted();
    void remainingWaitDurationChanged();

protected slots:
    void reduceRemainingWaitDurationByOneSecond();

private:
    QString m_DialogCaption;
    QString m_DialogText;
    QString m_WaitText;
    int64_t m_TotalDurationMs = 0;
    int64_t m_RemainingDurationMs = 0;
    QTimer m_Timer;
};

} // namespace norva::contracts
