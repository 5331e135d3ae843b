#include "minimap/minimapdiskioasync.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace norva::minimap
{

TMinimapDiskIOAsync::TMinimapDiskIOAsync(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper)
    : TMinimapDiskIO(std::move(pFileSystemHelper))
    , m_pThreadPool(std::make_shared<QThreadPool>())
{
    m_pThreadPool->setMaxThreadCount(1);
}

TMinimapDiskIOAsync::~TMinimapDiskIOAsync()
{
    m_pThreadPool->waitForDone();
}

void TMinimapDiskIOAsync::startLoadingTile(TMinimapTileID TileID)
{
    // The sprite resolver may ask for a tile during the scene graph's synchronisation on the
    // render thread. The result comes back to this object's thread as a queued call, which goes
    // with this object if it is still on its way then; the destructor waits for the load itself.
    QtConcurrent::run(m_pThreadPool.get(),
                      [this, TileID]
                      {
                          const std::shared_ptr<TMinimapTile> pTile = loadTile(TileID);
                          QMetaObject::invokeMethod(
                              this,
                              [this, TileID, pTile]
                              {
                                  if (pTile)
                                  {
                                      emit loadingMinimapTileSucceeded(*pTile);
                                  }
                                  else
                                  {
                                      emit loadingMinimapTileFailed(TileID);
                                  }
                              },
                              Qt::QueuedConnection);
                      });
}

void TMinimapDiskIOAsync::startSavingTile(std::shared_ptr<TMinimapTile> pTile)
{
    if (!pTile || !pTile->isChanged())
    {
        return;
    }
    QtConcurrent::run(m_pThreadPool.get(), [this, pTile] { saveTile(pTile); });
}

void TMinimapDiskIOAsync::startLoadingMarkers()
{
    using TContentPointer = std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent>;
    // Markers are asked for on this object's thread only: the watcher is its child, so a load
    // still running when this object goes leaves nothing behind.
    auto* pWatcher = new QFutureWatcher<TContentPointer>(this);
    connect(pWatcher, &QFutureWatcherBase::finished, this,
            [this, pWatcher]
            {
                const TContentPointer pContent = pWatcher->result();
                pWatcher->deleteLater();
                if (pContent)
                {
                    emit loadingMinimapMarkersSucceeded(*pContent);
                }
            });
    pWatcher->setFuture(QtConcurrent::run(m_pThreadPool.get(), [this] { return loadMarkers(); }));
}

void TMinimapDiskIOAsync::startSavingMarkers(
    std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent> pContent)
{
    QtConcurrent::run(m_pThreadPool.get(), [this, pContent] { saveMarkers(pContent); });
}

void TMinimapDiskIOAsync::waitForPendingOperations()
{
    m_pThreadPool->waitForDone();
}

} // namespace norva::minimap

#include "moc_minimapdiskioasync.cpp"
