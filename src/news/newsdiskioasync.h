#pragma once

#include "news/newsdiskio.h"
#include "shared/queuedcalls.h"

#include <QThreadPool>

#include <memory>

namespace norva::news
{

// Runs every load and save as a task on a private pool of one thread, one after the other in
// the order they were started. Loaded data are emitted on the thread that owns this object.
class TNewsDiskIOAsync : public TNewsDiskIO
{
    Q_OBJECT

public:
    explicit TNewsDiskIOAsync(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper);
    // Waits for the tasks still queued: they use this object.
    ~TNewsDiskIOAsync() override;

public slots:
    void startLoading() override;
    void startSaving(std::shared_ptr<norva::news::TNewsData> pData) override;
    void waitForPendingOperations() override;

private:
    std::shared_ptr<QThreadPool> m_pThreadPool;
    // Where the tasks post their results; the destructor waits for the tasks first.
    ::shared::TQueuedCalls m_Results;
};

} // namespace norva::news
