#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace shared
{

// Calls posted from any thread, run one after the other in posting order on the thread this
// object lives on. The calls wait under a lock of the standard library, which ThreadSanitizer
// sees, so what a posting thread wrote before posting is visible to its call. Calls still waiting
// when this object goes are dropped without running.
class TQueuedCalls : public QObject
{
    Q_OBJECT

public:
    struct TState;

    // Posts to a TQueuedCalls from any thread, also after it is gone: a call posted then is dropped.
    class TPoster
    {
    public:
        void post(std::function<void()> Call) const;

    private:
        friend class TQueuedCalls;
        explicit TPoster(std::shared_ptr<TState> pState);

        std::shared_ptr<TState> m_pState;
    };

    explicit TQueuedCalls(QObject* pParent = nullptr);
    ~TQueuedCalls() override;

    // Only while this object lives; a thread that may outlast it posts through a poster.
    void post(std::function<void()> Call);
    TPoster poster() const;

signals:
    void callsPosted();

private slots:
    void runPostedCalls();

private:
    std::shared_ptr<TState> m_pState;
};

} // namespace shared
