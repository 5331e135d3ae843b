#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace norva::test
{

// The minimap's files the client reads: its own tiles and markers file, and an older client's
// automap file and minimap export that the import reads.
enum class EMinimapFileKind
{
    ColorTile = 0,
    WaypointCostTile = 1,
    Markers = 2,
    AutomapFile = 3,
    ExportFile = 4,
};
inline constexpr int MinimapFileKindCount = 5;

struct TMinimapFileOutcome
{
    // A tile was read (the two files of a tile) or imported, or markers came of the file.
    bool read = false;
    // A tile read or imported whose images are not the tile's shape.
    bool tileMisshapen = false;
    // The text of an exception that left the path; empty when none did.
    std::string exception;
};

// Reads the bytes as the file of the kind, in an installation whose other files are the client's
// own: a tile file beside the other file of its tile through the disk I/O, the markers file into
// the marker storage, an automap file and an export file through the import into the tile and
// marker storages and onto disk. Not reentrant: one installation serves every call.
TMinimapFileOutcome readMinimapFile(EMinimapFileKind Kind, const QByteArray& Bytes);

// Files of each kind as the client writes them (tiles and markers saved by the disk I/O) and as
// the import's formats hold them.
struct TMinimapFileSeed
{
    QString name;
    EMinimapFileKind kind = EMinimapFileKind::ColorTile;
    QByteArray bytes;
};
std::vector<TMinimapFileSeed> minimapFileSeeds();

} // namespace norva::test
