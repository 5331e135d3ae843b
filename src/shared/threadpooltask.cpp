#include "shared/threadpooltask.h"

#include "shared/threadsanitizer.h"

#include <QRunnable>
#include <QThreadPool>

#include <utility>

namespace shared
{

namespace
{

class TThreadPoolTask final : public QRunnable
{
public:
    TThreadPoolTask(QThreadPool& Pool, std::function<void()> Task)
        : m_Pool(Pool)
        , m_Task(std::move(Task))
    {
        setAutoDelete(true);
    }

    void run() override
    {
        takeOver(this);
        QThreadPool& Pool = m_Pool;
        {
            // What the task holds goes before the pool hears that it is done.
            const std::function<void()> Task = std::move(m_Task);
            Task();
        }
        handOver(&Pool);
    }

private:
    QThreadPool& m_Pool;
    std::function<void()> m_Task;
};

} // namespace

void startOnThreadPool(QThreadPool& Pool, std::function<void()> Task)
{
    auto* pTask = new TThreadPoolTask(Pool, std::move(Task));
    handOver(pTask);
    Pool.start(pTask);
}

void waitForThreadPool(QThreadPool& Pool)
{
    Pool.waitForDone(-1);
    takeOver(&Pool);
}

} // namespace shared
