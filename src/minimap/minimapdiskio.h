#pragma once

#include "minimap/minimapmarkerfilecontent.h"
#include "minimap/minimaptile.h"

#include <QObject>
#include <QString>

#include <memory>

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::minimap
{

// "Minimap_Color_%1_%2_%3.png" for a tile's origin x, y and floor, in decimal.
QString minimapColorFileName(const TMinimapTileID& TileID);

// All minimap file work: the two palette PNGs of each tile and the markers file
// "minimapmarkers.bin" in the "minimap" folder. The base does the synchronous work; an
// implementation runs it off the GUI thread and reports load results through the signals. No
// failure reaches the caller: failed loads end as loadingMinimapTileFailed or as no markers
// signal, failed writes as warnings in the log. Files are replaced whole, so a failed write
// leaves the previous file.
class TMinimapDiskIO : public QObject
{
    Q_OBJECT

public:
    explicit TMinimapDiskIO(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper);
    ~TMinimapDiskIO() override;

    virtual void startLoadingTile(TMinimapTileID TileID) = 0;
    // Only a changed tile is written.
    virtual void startSavingTile(std::shared_ptr<TMinimapTile> pTile) = 0;
    virtual void startLoadingMarkers() = 0;
    virtual void startSavingMarkers(std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent> pContent) = 0;
    // Blocks until every operation submitted so far has run.
    virtual void waitForPendingOperations() = 0;

    // Null when either file is missing, empty, not a decodable PNG or not a 256 x 256 indexed
    // image; read errors are logged.
    std::shared_ptr<TMinimapTile> loadTile(TMinimapTileID TileID);
    // Writes the colour file, then the waypoint-cost file; when the colour file fails the cost
    // file is not written.
    void saveTile(std::shared_ptr<TMinimapTile> pTile);
    // A missing or empty file gives an empty content, a damaged one what the parser took in
    // before the damage; null only when the file could not be read.
    std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent> loadMarkers();
    void saveMarkers(std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent> pContent);

signals:
    void loadingMinimapTileSucceeded(TMinimapTile MinimapTile);
    void loadingMinimapTileFailed(TMinimapTileID MinimapTileID);
    void loadingMinimapMarkersSucceeded(norva::protobuf::minimap::MinimapMarkerFileContent MinimapMarkersFileContent);

protected:
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystemHelper;
};

} // namespace norva::minimap
