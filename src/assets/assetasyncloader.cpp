#include "assets/assetasyncloader.h"

#include "assets/assetasyncloaderworker.h"
#include "assets/assetasyncloaderworkqueue.h"
#include "assets/assetfilesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/threadsanitizer.h"

#include <QThread>

#include <algorithm>

namespace norva::assets
{

TAssetAsyncLoader::TAssetAsyncLoader(std::shared_ptr<const TAssetFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pWorkQueue(std::make_shared<TAssetAsyncLoaderWorkQueue>())
    , m_pTerminated(std::make_shared<std::atomic_bool>(false))
{
    const int Count = workerCount();
    m_Threads.reserve(size_t(Count));
    for (int Index = 0; Index < Count; ++Index)
    {
        auto* pThread = new QThread();
        pThread->setObjectName(QStringLiteral("AssetLoader%1").arg(Index));
        auto* pWorker = new TAssetAsyncLoaderWorker(m_pWorkQueue, m_pFileSystemHelper, m_pTerminated);
        pWorker->moveToThread(pThread);
        connect(pThread, &QThread::finished, pWorker, &QObject::deleteLater);
        connect(pThread, &QThread::started, pWorker, &TAssetAsyncLoaderWorker::startLoading);
        m_Connections.add(connect(pWorker, &TAssetAsyncLoaderWorker::assetLoaded, this,
                                  &TAssetAsyncLoader::onWorkerThreadAssetLoaded));
        m_Threads.push_back(pThread);
        pThread->start(QThread::NormalPriority);
    }
}

TAssetAsyncLoader::~TAssetAsyncLoader()
{
    m_Connections.disconnectAll();
    terminate();
    // Each worker goes on its own thread once its thread has quit; quitting synchronises inside Qt.
    ::shared::handOver(m_pWorkQueue.get());
    for (QThread* pThread : m_Threads)
    {
        pThread->quit();
        pThread->wait();
        // The thread has finished, and its worker went with it; nothing is left to defer.
        delete pThread;
    }
}

int TAssetAsyncLoader::workerCountFor(int IdealThreadCount)
{
    return std::clamp(IdealThreadCount, 1, MaximumWorkerCount);
}

int TAssetAsyncLoader::workerCount()
{
    static const int Count = workerCountFor(QThread::idealThreadCount());
    return Count;
}

void TAssetAsyncLoader::addAssetToQueue(const TAsset& Asset, bool Prioritized)
{
    {
        const std::lock_guard<std::mutex> Locker(m_pWorkQueue->QueueMutex);
        if (Prioritized)
        {
            m_pWorkQueue->Prioritized.push_back(Asset);
        }
        else
        {
            m_pWorkQueue->Pending[Asset.getFile()] = Asset;
        }
    }
    m_pWorkQueue->RequestsAvailable.notify_all();
}

void TAssetAsyncLoader::terminate()
{
    m_pTerminated->store(true);
    {
        const std::lock_guard<std::mutex> Locker(m_pWorkQueue->QueueMutex);
        m_pWorkQueue->Pending.clear();
    }
    m_pWorkQueue->RequestsAvailable.notify_all();
}

void TAssetAsyncLoader::priorityLoadOfSpritesheet(norva::sprites::TSpritesheetID SpritesheetID)
{
    const std::lock_guard<std::mutex> Locker(m_pWorkQueue->QueueMutex);
    const auto Found = m_pWorkQueue->Pending.find(SpritesheetID);
    if (Found != m_pWorkQueue->Pending.end())
    {
        m_pWorkQueue->Prioritized.push_back(Found->second);
        m_pWorkQueue->Pending.erase(Found);
    }
}

void TAssetAsyncLoader::onWorkerThreadAssetLoaded()
{
    for (;;)
    {
        TAssetAsyncLoaderResult Result;
        {
            const std::lock_guard<std::mutex> Locker(m_pWorkQueue->ResultsMutex);
            if (m_pWorkQueue->Results.empty())
            {
                return;
            }
            Result = std::move(m_pWorkQueue->Results.front());
            m_pWorkQueue->Results.pop_front();
        }
        if (Result.ErrorText.empty())
        {
            emit assetLoaded(Result.Asset, Result.pBlob);
        }
        else if (Result.Asset.getReportErrors())
        {
            emit assetLoadError(Result.Asset, Result.ErrorText);
        }
        else
        {
            emit optionalAssetUnavailable(Result.Asset, Result.ErrorText);
        }
    }
}

} // namespace norva::assets

#include "moc_assetasyncloader.cpp"
