#include "shared/replytimelimits.h"

#include "shared/timerservice.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QVariant>

namespace shared
{

namespace
{

// Marks on an armed reply: its limits, and whether the deadline ended it.
const char* const SilenceProperty = "norvaSilenceTimeout";
const char* const DeadlineProperty = "norvaDeadline";
const char* const DeadlinePassedProperty = "norvaDeadlinePassed";

// Holds a reply's deadline timer as a child of the reply, so the timer ends with it.
class TReplyDeadlineTimer : public QObject
{
public:
    TReplyDeadlineTimer(QNetworkReply* pReply, int Milliseconds, norva::shared::ITimerService& Timers)
        : QObject(pReply)
    {
        const QPointer<QNetworkReply> Reply(pReply);
        m_pTimer = Timers.makeSingleShotTimer(Milliseconds,
                                              [Reply]
                                              {
                                                  if (Reply && !Reply->isFinished())
                                                  {
                                                      Reply->setProperty(DeadlinePassedProperty, true);
                                                      Reply->abort();
                                                  }
                                              });
        m_pTimer->start();
        connect(pReply, &QNetworkReply::finished, this, [this] { m_pTimer->stop(); });
    }

private:
    std::unique_ptr<norva::shared::ISingleShotTimer> m_pTimer;
};

QString secondsText(int Milliseconds)
{
    return QString::number(Milliseconds / 1000.0);
}

} // namespace

void TReplyTimeLimits::applyTo(QNetworkRequest& Request) const
{
    Request.setTransferTimeout(silenceMilliseconds);
}

void TReplyTimeLimits::arm(QNetworkReply* pReply, const std::shared_ptr<norva::shared::ITimerService>& pTimers) const
{
    if (pReply == nullptr)
    {
        return;
    }
    pReply->setProperty(SilenceProperty, silenceMilliseconds);
    pReply->setProperty(DeadlineProperty, deadlineMilliseconds);
    if (deadlineMilliseconds <= 0)
    {
        return;
    }
    const auto pService = pTimers ? pTimers : norva::shared::TQtTimerService::instance();
    new TReplyDeadlineTimer(pReply, deadlineMilliseconds, *pService);
}

bool TReplyTimeLimits::deadlinePassed(const QNetworkReply* pReply)
{
    return pReply != nullptr && pReply->property(DeadlinePassedProperty).toBool();
}

bool TReplyTimeLimits::ranOutOfTime(const QNetworkReply* pReply)
{
    if (pReply == nullptr || !pReply->property(SilenceProperty).isValid())
    {
        return false;
    }
    return deadlinePassed(pReply) || pReply->error() == QNetworkReply::OperationCanceledError ||
           pReply->error() == QNetworkReply::TimeoutError;
}

QString TReplyTimeLimits::outOfTimeText(const QNetworkReply* pReply)
{
    if (deadlinePassed(pReply))
    {
        return qtTrId("web_service_answer_too_slow").arg(secondsText(pReply->property(DeadlineProperty).toInt()));
    }
    return qtTrId("web_service_no_answer")
        .arg(secondsText(pReply != nullptr ? pReply->property(SilenceProperty).toInt() : 0));
}

} // namespace shared
