#include "assets/assetasyncloaderworker.h"

#include "assets/assetasyncloaderworkqueue.h"
#include "assets/assetfilesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/threadsanitizer.h"

#include <QThread>

#include <chrono>
#include <stdexcept>

namespace norva::assets
{

TAssetAsyncLoaderWorker::TAssetAsyncLoaderWorker(std::shared_ptr<TAssetAsyncLoaderWorkQueue> pWorkQueue,
                                                 std::shared_ptr<const TAssetFileSystemHelper> pFileSystemHelper,
                                                 std::shared_ptr<std::atomic_bool> pTerminated)
    : m_pWorkQueue(std::move(pWorkQueue))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pTerminated(std::move(pTerminated))
{
}

TAssetAsyncLoaderWorker::~TAssetAsyncLoaderWorker()
{
    // The loader let go of this worker before it quit the thread.
    ::shared::takeOver(m_pWorkQueue.get());
}

bool TAssetAsyncLoaderWorker::takeNextRequest(TAsset& Asset, bool& Prioritized)
{
    std::unique_lock<std::mutex> Locker(m_pWorkQueue->QueueMutex);
    // Sleep only when there is nothing at all to do; the time limit bounds how long an idle
    // worker takes to notice termination.
    if (m_pWorkQueue->Pending.empty() && m_pWorkQueue->Prioritized.empty())
    {
        m_pWorkQueue->RequestsAvailable.wait_for(Locker, std::chrono::milliseconds(IdleWaitMilliseconds));
    }
    if (m_pTerminated->load())
    {
        return false;
    }
    if (!m_pWorkQueue->Prioritized.empty())
    {
        Asset = m_pWorkQueue->Prioritized.front();
        m_pWorkQueue->Prioritized.pop_front();
        Prioritized = true;
        return true;
    }
    if (!m_pWorkQueue->Pending.empty())
    {
        const auto First = m_pWorkQueue->Pending.begin();
        Asset = First->second;
        m_pWorkQueue->Pending.erase(First);
        Prioritized = false;
        return true;
    }
    return false;
}

void TAssetAsyncLoaderWorker::startLoading()
{
    while (!m_pTerminated->load())
    {
        TAsset Asset;
        bool Prioritized = false;
        if (!takeNextRequest(Asset, Prioritized))
        {
            continue;
        }
        QThread::currentThread()->setPriority(Prioritized ? QThread::HighPriority : QThread::NormalPriority);

        TAssetAsyncLoaderResult Result;
        Result.Asset = Asset;
        try
        {
            Result.pBlob = m_pFileSystemHelper->readAsset(Asset);
        }
        catch (const std::runtime_error& Error)
        {
            Result.pBlob.reset();
            Result.ErrorText = Error.what();
            if (Result.ErrorText.empty())
            {
                Result.ErrorText = "Unknown error";
            }
        }
        {
            const std::lock_guard<std::mutex> Locker(m_pWorkQueue->ResultsMutex);
            m_pWorkQueue->Results.push_back(std::move(Result));
        }
        emit assetLoaded();
    }
}

} // namespace norva::assets

#include "moc_assetasyncloaderworker.cpp"
