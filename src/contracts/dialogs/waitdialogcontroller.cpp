#include "contracts/dialogs/waitdialogcontroller.h"

#include "shared/timeformatting.h"

#include <QUrl>

#include <algorithm>

namespace norva::contracts
{

TWaitDialogController::TWaitDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_Timer(this)
{
    m_Timer.setSingleShot(true);
    m_Timer.setInterval(TickIntervalMs);
    connect(&m_Timer, &QTimer::timeout, this, &TWaitDialogController::reduceRemainingWaitDurationByOneSecond);
}

TWaitDialogController::~TWaitDialogController() = default;

void TWaitDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/WaitDialog.qml")));
}

void TWaitDialogController::close()
{
    destroyQml();
    emit dialogClosed();
    m_Timer.stop();
}

void TWaitDialogController::showWaitDialog(QString Caption, QString Text, QString WaitText, ::shared::TSeconds Duration)
{
    m_DialogCaption = std::move(Caption);
    m_DialogText = std::move(Text);
    m_WaitText = std::move(WaitText);
    // A negative duration would never reach 0: it counts as none.
    m_TotalDurationMs = std::max<int64_t>(0, Duration) * 1000;
    m_RemainingDurationMs = m_TotalDurationMs;
    createQml();
    show();
    m_Timer.start();
}

void TWaitDialogController::abortWait()
{
    m_Timer.stop();
    close();
    emit waitAborted();
}

double TWaitDialogController::getFillPercentage() const
{
    if (m_TotalDurationMs == 0)
    {
        return 0.0;
    }
    return static_cast<double>(m_TotalDurationMs - m_RemainingDurationMs) / static_cast<double>(m_TotalDurationMs);
}

QString TWaitDialogController::getWaitTextWithRemainingDuration() const
{
    return m_WaitText.arg(::shared::formatRemainingTime(m_RemainingDurationMs));
}

void TWaitDialogController::reduceRemainingWaitDurationByOneSecond()
{
    if (m_RemainingDurationMs > 0)
    {
        m_RemainingDurationMs -= m_Timer.interval();
    }
    if (m_RemainingDurationMs != 0)
    {
        m_Timer.start();
        emit remainingWaitDurationChanged();
    }
    else
    {
        close();
        emit waitTimeElapsed();
    }
}

} // namespace norva::contracts

#include "moc_waitdialogcontroller.cpp"
