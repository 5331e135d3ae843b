#pragma once

#include "assets/types/asset.h"
#include "shared/qtconnectionmanager.h"
#include "sprites/spritesheetid.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class QThread;

namespace shared
{
class TReadOnlyMemoryBlob;
}

namespace norva::assets
{

class TAssetFileSystemHelper;
struct TAssetAsyncLoaderWorkQueue;

// Opens asset files on one to four worker threads and hands the blobs back on the GUI thread,
// one signal per file. Plain requests are de-duplicated by file name; prioritized ones are
// served first, in order of arrival.
class TAssetAsyncLoader : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaximumWorkerCount = 4;

    explicit TAssetAsyncLoader(std::shared_ptr<const TAssetFileSystemHelper> pFileSystemHelper);
    // Stops the workers: each finishes the read in hand first. Requests still queued are dropped.
    ~TAssetAsyncLoader() override;

    // The number of workers for an ideal thread count: at least one, at most four.
    static int workerCountFor(int IdealThreadCount);
    // The number of workers of this process, worked out once.
    static int workerCount();

    virtual void addAssetToQueue(const TAsset& Asset, bool Prioritized);
    // Tells the workers to stop after their current read and drops the plain requests.
    virtual void terminate();

    int getWorkerThreadCount() const { return int(m_Threads.size()); }

signals:
    void assetLoaded(norva::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> MemoryBlob);
    void assetLoadError(norva::assets::TAsset Asset, std::string ErrorText);
    // A file whose asset does not report errors could not be read. Nobody is told of the error,
    // but whoever counts on the file must stop waiting for it.
    void optionalAssetUnavailable(norva::assets::TAsset Asset, std::string ErrorText);

private slots:
    void onWorkerThreadAssetLoaded();

public slots:
    // Moves a sprite sheet that waits as a plain request to the front of the queue.
    void priorityLoadOfSpritesheet(norva::sprites::TSpritesheetID SpritesheetID);

private:
    std::shared_ptr<const TAssetFileSystemHelper> m_pFileSystemHelper;
    std::vector<QThread*> m_Threads;
    std::shared_ptr<TAssetAsyncLoaderWorkQueue> m_pWorkQueue;
    std::shared_ptr<std::atomic_bool> m_pTerminated;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace norva::assets
