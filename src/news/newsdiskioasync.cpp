#include "news/newsdiskioasync.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace norva::news
{

TNewsDiskIOAsync::TNewsDiskIOAsync(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper)
    : TNewsDiskIO(std::move(pFileSystemHelper))
    , m_pThreadPool(std::make_shared<QThreadPool>())
{
    m_pThreadPool->setMaxThreadCount(1);
}

TNewsDiskIOAsync::~TNewsDiskIOAsync()
{
    m_pThreadPool->waitForDone();
}

void TNewsDiskIOAsync::startLoading()
{
    using TDataPointer = std::shared_ptr<TNewsData>;
    // A child of this object: should it be destroyed before the load ends, no handler runs.
    auto* pWatcher = new QFutureWatcher<TDataPointer>(this);
    connect(pWatcher, &QFutureWatcherBase::finished, this,
            [this, pWatcher]
            {
                TDataPointer pData;
                if (pWatcher->isFinished() && !pWatcher->isCanceled())
                {
                    pData = pWatcher->result();
                }
                pWatcher->deleteLater();
                if (pData)
                {
                    emit loadingNewsDataSucceeded(pData);
                }
            });
    pWatcher->setFuture(QtConcurrent::run(m_pThreadPool.get(), [this] { return loadNewsData(); }));
}

void TNewsDiskIOAsync::startSaving(std::shared_ptr<TNewsData> pData)
{
    QtConcurrent::run(m_pThreadPool.get(), [this, pData] { saveNewsData(pData); });
}

void TNewsDiskIOAsync::waitForPendingOperations()
{
    m_pThreadPool->waitForDone(-1);
}

} // namespace norva::news

#include "moc_newsdiskioasync.cpp"
