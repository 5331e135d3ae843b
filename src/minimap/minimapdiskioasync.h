#pragma once

#include "minimap/minimapdiskio.h"
#include "shared/queuedcalls.h"

#include <QThreadPool>

#include <memory>

namespace norva::minimap
{

// Runs every disk operation as a task on a private pool of one thread, in submission order, so
// a save submitted before a load of the same tile is on disk before the load reads it. Load
// results come back as queued calls and are emitted on the thread that owns this object.
class TMinimapDiskIOAsync : public TMinimapDiskIO
{
    Q_OBJECT

public:
    explicit TMinimapDiskIOAsync(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper);
    // Waits for the tasks still queued: they use this object.
    ~TMinimapDiskIOAsync() override;

    void startLoadingTile(TMinimapTileID TileID) override;
    void startSavingTile(std::shared_ptr<TMinimapTile> pTile) override;
    void startLoadingMarkers() override;
    void startSavingMarkers(std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent> pContent) override;
    void waitForPendingOperations() override;

private:
    std::shared_ptr<QThreadPool> m_pThreadPool;
    // Where the tasks post their results; the destructor waits for the tasks first.
    ::shared::TQueuedCalls m_Results;
};

} // namespace norva::minimap
