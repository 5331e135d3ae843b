#include "minimap/minimapdiskioasync.h"

#include "shared/threadpooltask.h"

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
    ::shared::waitForThreadPool(*m_pThreadPool);
}

void TMinimapDiskIOAsync::startLoadingTile(TMinimapTileID TileID)
{
    // The sprite resolver may ask for a tile during the scene graph's synchronisation on the
    // render thread. The result comes back to this object's thread as a queued call, which goes
    // with this object if it is still on its way then; the destructor waits for the load itself.
    ::shared::startOnThreadPool(*m_pThreadPool,
                                [this, TileID]
                                {
                                    const std::shared_ptr<TMinimapTile> pTile = loadTile(TileID);
                                    m_Results.post(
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
                                        });
                                });
}

void TMinimapDiskIOAsync::startSavingTile(std::shared_ptr<TMinimapTile> pTile)
{
    if (!pTile || !pTile->isChanged())
    {
        return;
    }
    ::shared::startOnThreadPool(*m_pThreadPool, [this, pTile] { saveTile(pTile); });
}

void TMinimapDiskIOAsync::startLoadingMarkers()
{
    // A load still running when this object goes leaves nothing behind: its result is a queued
    // call of this object, dropped with it.
    ::shared::startOnThreadPool(*m_pThreadPool,
                                [this]
                                {
                                    const std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent> pContent =
                                        loadMarkers();
                                    m_Results.post(
                                        [this, pContent]
                                        {
                                            if (pContent)
                                            {
                                                emit loadingMinimapMarkersSucceeded(*pContent);
                                            }
                                        });
                                });
}

void TMinimapDiskIOAsync::startSavingMarkers(
    std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent> pContent)
{
    ::shared::startOnThreadPool(*m_pThreadPool, [this, pContent] { saveMarkers(pContent); });
}

void TMinimapDiskIOAsync::waitForPendingOperations()
{
    ::shared::waitForThreadPool(*m_pThreadPool);
}

} // namespace norva::minimap

#include "moc_minimapdiskioasync.cpp"
