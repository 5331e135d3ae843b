#include "news/newsdiskioasync.h"

#include "shared/threadpooltask.h"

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
    ::shared::waitForThreadPool(*m_pThreadPool);
}

void TNewsDiskIOAsync::startLoading()
{
    // The result is a queued call of this object: should it be destroyed before the load ends,
    // no handler runs.
    ::shared::startOnThreadPool(*m_pThreadPool,
                                [this]
                                {
                                    std::shared_ptr<TNewsData> pData = loadNewsData();
                                    m_Results.post(
                                        [this, pData]
                                        {
                                            if (pData)
                                            {
                                                emit loadingNewsDataSucceeded(pData);
                                            }
                                        });
                                });
}

void TNewsDiskIOAsync::startSaving(std::shared_ptr<TNewsData> pData)
{
    ::shared::startOnThreadPool(*m_pThreadPool, [this, pData] { saveNewsData(pData); });
}

void TNewsDiskIOAsync::waitForPendingOperations()
{
    ::shared::waitForThreadPool(*m_pThreadPool);
}

} // namespace norva::news

#include "moc_newsdiskioasync.cpp"
