#pragma once

#include <QObject>

#include <atomic>
#include <memory>

namespace norva::assets
{

class TAsset;
class TAssetFileSystemHelper;
struct TAssetAsyncLoaderWorkQueue;

// Runs in one loader thread: takes requests until the loader terminates, turns each into a
// blob through the asset folder's helper and appends the result for the loader.
class TAssetAsyncLoaderWorker : public QObject
{
    Q_OBJECT

public:
    static constexpr int IdleWaitMilliseconds = 100;

    TAssetAsyncLoaderWorker(std::shared_ptr<TAssetAsyncLoaderWorkQueue> pWorkQueue,
                            std::shared_ptr<const TAssetFileSystemHelper> pFileSystemHelper,
                            std::shared_ptr<std::atomic_bool> pTerminated);
    ~TAssetAsyncLoaderWorker() override;

signals:
    void assetLoaded();

public slots:
    void startLoading();

private:
    bool takeNextRequest(TAsset& Asset, bool& Prioritized);

    std::shared_ptr<TAssetAsyncLoaderWorkQueue> m_pWorkQueue;
    std::shared_ptr<const TAssetFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<std::atomic_bool> m_pTerminated;
};

} // namespace norva::assets
