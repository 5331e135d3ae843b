#pragma once

#include "minimap/minimaptile.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <memory>

namespace norva::minimap
{

class TMinimapDiskIO;
class TMinimapMarkerStorage;
class TMinimapTileStorage;

// Imports the explored map and the markers of older clients: the standalone client's automap
// folder (one file per tile) and the Flash client's export file (one JSON line per tile). Runs
// to its end on the calling thread; imported tiles are merged with the tile file already on disk
// and written through the disk I/O, and given to the live tile storage when it holds the tile.
// Failures are logged and the import goes on with the next file or line.
class TMinimapConverter
{
public:
    TMinimapConverter(std::shared_ptr<TMinimapTileStorage> pTileStorage,
                      std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage, std::shared_ptr<TMinimapDiskIO> pDiskIO);

    // Converts every file of the folder, in name order, then waits for the writes.
    void convertStandaloneClientAutomapFolder(const QString& AutomapFolder);
    void convertAutomapFile(const QFileInfo& File);
    void convertFlashClientMinimapExportFile(const QString& MinimapExportFile);

    // Inflates a zlib stream (header and checksum verified); empty unless exactly 65,536 bytes
    // come out of a valid stream.
    static QByteArray inflateMinimapData(const QByteArray& Data);
    // The tile origin an automap file's base name stands for: XXXYYYZZ gives (XXX * 256,
    // YYY * 256, ZZ); any other name gives (0, 0, 0).
    static TMinimapTileID tileIDFromAutomapFileName(const QFileInfo& File);

private:
    void storeImportedTile(const std::shared_ptr<TMinimapTile>& pTile);
    void countImportedTile();

    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<TMinimapDiskIO> m_pDiskIO;
};

} // namespace norva::minimap
