#include "shared/queuedcalls.h"

#include <QPointer>

#include <deque>
#include <mutex>
#include <utility>

namespace shared
{

struct TQueuedCalls::TState
{
    std::mutex Mutex;
    std::deque<std::function<void()>> Calls;
    // Null once the object is gone.
    TQueuedCalls* pOwner = nullptr;

    void post(std::function<void()> Call)
    {
        const std::lock_guard<std::mutex> Lock(Mutex);
        if (!pOwner)
        {
            return;
        }
        const bool WasEmpty = Calls.empty();
        Calls.push_back(std::move(Call));
        // One notice per batch: the run takes every call waiting then. The notice is queued, so
        // it runs nothing under the lock, and the owner cannot go while it is sent.
        if (WasEmpty)
        {
            emit pOwner->callsPosted();
        }
    }
};

TQueuedCalls::TPoster::TPoster(std::shared_ptr<TState> pState)
    : m_pState(std::move(pState))
{
}

void TQueuedCalls::TPoster::post(std::function<void()> Call) const
{
    m_pState->post(std::move(Call));
}

TQueuedCalls::TQueuedCalls(QObject* pParent)
    : QObject(pParent)
    , m_pState(std::make_shared<TState>())
{
    m_pState->pOwner = this;
    connect(this, &TQueuedCalls::callsPosted, this, &TQueuedCalls::runPostedCalls, Qt::QueuedConnection);
}

TQueuedCalls::~TQueuedCalls()
{
    std::deque<std::function<void()>> Dropped;
    {
        const std::lock_guard<std::mutex> Lock(m_pState->Mutex);
        m_pState->pOwner = nullptr;
        Dropped.swap(m_pState->Calls);
    }
}

void TQueuedCalls::post(std::function<void()> Call)
{
    m_pState->post(std::move(Call));
}

TQueuedCalls::TPoster TQueuedCalls::poster() const
{
    return TPoster(m_pState);
}

void TQueuedCalls::runPostedCalls()
{
    std::deque<std::function<void()>> Calls;
    {
        const std::lock_guard<std::mutex> Lock(m_pState->Mutex);
        Calls.swap(m_pState->Calls);
    }
    // A call may end this object: the calls after it are then dropped like any other still waiting.
    const QPointer<TQueuedCalls> pThis(this);
    for (std::function<void()>& Call : Calls)
    {
        Call();
        if (!pThis)
        {
            return;
        }
    }
}

} // namespace shared

#include "moc_queuedcalls.cpp"
