#pragma once

#include <QString>

#include <memory>

class QNetworkReply;
class QNetworkRequest;

namespace norva::shared
{
class ITimerService;
} // namespace norva::shared

namespace shared
{

// How long one web request may take: the silence timeout ends it when nothing is exchanged for
// that long; the overall deadline ends it when the whole reply is not in by then, so a peer that
// keeps the connection alive with a byte now and then cannot hold the player for ever.
struct TReplyTimeLimits
{
    static constexpr int DefaultSilenceMilliseconds = 30000;
    static constexpr int DefaultDeadlineMilliseconds = 120000;

    int silenceMilliseconds = DefaultSilenceMilliseconds;
    int deadlineMilliseconds = DefaultDeadlineMilliseconds;

    // Sets the silence timeout on a request before it is sent.
    void applyTo(QNetworkRequest& Request) const;
    // Arms the overall deadline of a sent request on a timer of Timers (the program's QTimers when
    // none is given): once it passes, the reply is marked and aborted. The timer goes with the reply,
    // and the reply keeps these limits for its text.
    void arm(QNetworkReply* pReply, const std::shared_ptr<norva::shared::ITimerService>& pTimers) const;

    // Whether the deadline armed on the reply has ended it.
    static bool deadlinePassed(const QNetworkReply* pReply);
    // Whether an armed reply ended for lack of time: past its deadline, or cancelled by the silence
    // timeout (which Qt reports as a cancelled operation; nothing else cancels the requests whose
    // owners ask this).
    static bool ranOutOfTime(const QNetworkReply* pReply);
    // The player's text for an armed reply that ran out of time, naming the limit that ended it.
    static QString outOfTimeText(const QNetworkReply* pReply);
};

} // namespace shared
