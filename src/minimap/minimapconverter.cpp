#include "minimap/minimapconverter.h"

#include "minimap/minimapdiskio.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <zlib.h>

#include <array>

namespace norva::minimap
{

namespace
{

// Tiles written between two waits for the disk I/O, so its queue of pending writes stays short.
constexpr int TilesPerWait = 50;
// Inflating stops counting here: enough to report a wrong size without inflating a huge stream.
constexpr qint64 InflateCountLimit = 16 * 1024 * 1024;

// Imported markers carry no time of their own.
QDateTime importedMarkerTimestamp()
{
    return QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
}

// Only these origins name a tile the minimap ever reads back: files for any other origin would
// never be loaded, and a floor beyond the map's would fill the folder with unused files.
bool isTileOrigin(const TMinimapTileID& TileID)
{
    const auto isAlignedMapPosition = [](int32_t Value)
    { return Value >= 0 && Value <= 0xFFFF && Value % TMinimapTile::Size == 0; };
    return isAlignedMapPosition(TileID.getX()) && isAlignedMapPosition(TileID.getY()) && TileID.getZ() >= 0 &&
           TileID.getZ() <= 15;
}

// Whether the path, with every link resolved, lies inside the folder.
bool liesInsideFolder(const QFileInfo& Entry, const QString& CanonicalFolder)
{
    const QString Canonical = Entry.canonicalFilePath();
    return !Canonical.isEmpty() && Canonical.startsWith(CanonicalFolder + QLatin1Char('/'));
}

} // namespace

TMinimapConverter::TMinimapConverter(std::shared_ptr<TMinimapTileStorage> pTileStorage,
                                     std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage,
                                     std::shared_ptr<TMinimapDiskIO> pDiskIO)
    : m_pTileStorage(std::move(pTileStorage))
    , m_pMarkerStorage(std::move(pMarkerStorage))
    , m_pDiskIO(std::move(pDiskIO))
{
}

void TMinimapConverter::convertStandaloneClientAutomapFolder(const QString& AutomapFolder)
{
    const QDir Folder(AutomapFolder);
    const QString CanonicalFolder = QFileInfo(Folder.absolutePath()).canonicalFilePath();
    const QFileInfoList Entries = Folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& Entry : Entries)
    {
        // The folder comes from an older installation: a link that leads out of it (to a device,
        // a pipe or someone else's file) is not read.
        if (!liesInsideFolder(Entry, CanonicalFolder))
        {
            qWarning().noquote().nospace()
                << "Refusing automap file " << Entry.absoluteFilePath() << " outside of its folder, skipping file.";
            continue;
        }
        convertAutomapFile(Entry);
    }
    m_pDiskIO->waitForPendingOperations();
}

void TMinimapConverter::convertAutomapFile(const QFileInfo& File)
{
    const QString Path = File.absoluteFilePath();
    qInfo().noquote() << "Importing automap from" << Path;

    QFile Device(Path);
    if (!Device.open(QIODevice::ReadOnly))
    {
        qWarning().noquote().nospace() << "Failed to open " << Path << ", skipping file.";
        return;
    }
    QDataStream Stream(&Device);
    Stream.setByteOrder(QDataStream::LittleEndian);
    const TMinimapTileID Origin = tileIDFromAutomapFileName(File);

    QByteArray Colors(TMinimapTile::FieldCount, '\0');
    if (Stream.readRawData(Colors.data(), TMinimapTile::FieldCount) != TMinimapTile::FieldCount)
    {
        qWarning().noquote().nospace() << "Failed to read all color data from " << Path << ", skipping file.";
        return;
    }
    QByteArray Costs(TMinimapTile::FieldCount, '\0');
    if (Stream.readRawData(Costs.data(), TMinimapTile::FieldCount) != TMinimapTile::FieldCount)
    {
        qWarning().noquote().nospace() << "Failed to read all waypointcost data from " << Path << ", skipping file.";
        return;
    }

    if (isTileOrigin(Origin))
    {
        auto pTile = std::make_shared<TMinimapTile>(Origin);
        // The file holds the tile column by column.
        for (int Dx = 0; Dx < TMinimapTile::Size; ++Dx)
        {
            for (int Dy = 0; Dy < TMinimapTile::Size; ++Dy)
            {
                const int Index = Dx * TMinimapTile::Size + Dy;
                const norva::worldmap::TWorldMapCoordinate Field(Origin.getX() + Dx, Origin.getY() + Dy, Origin.getZ());
                const auto Cost = static_cast<uint8_t>(Costs[Index]);
                pTile->setColorIndex(Field, static_cast<uint8_t>(Colors[Index]));
                pTile->setWaypointCost(Field, Cost, Cost == TMinimapTile::UnpassableWaypointCost);
            }
        }
        storeImportedTile(pTile);
    }
    else
    {
        qWarning().noquote().nospace() << "Refusing the tile of " << Path << " at " << Origin.getX() << ","
                                       << Origin.getY() << "," << Origin.getZ() << ", not a minimap tile origin.";
    }
    countImportedTile();

    if (Stream.atEnd())
        return;
    quint32 Count = 0;
    Stream >> Count;
    if (Stream.atEnd())
        return;
    for (quint32 Read = 0; Stream.status() == QDataStream::Ok && Read < Count; ++Read)
    {
        quint32 X = 0;
        quint32 Y = 0;
        quint32 Symbol = 0;
        quint16 TextLength = 0;
        Stream >> X >> Y >> Symbol >> TextLength;
        QByteArray Text(TextLength, '\0');
        // A marker cut off before its text would otherwise be stored with the zeros read past
        // the end.
        if (Stream.status() != QDataStream::Ok || Stream.readRawData(Text.data(), TextLength) != TextLength)
        {
            qWarning().noquote().nospace()
                << "Failed to read all marker data from " << Path << ", skipping rest of file.";
            return;
        }
        TMinimapMarker Marker;
        Marker.coordinate =
            norva::worldmap::TWorldMapCoordinate(static_cast<int32_t>(X), static_cast<int32_t>(Y), Origin.getZ());
        Marker.symbol = static_cast<uint8_t>(Symbol & 0xFF);
        Marker.text = QString::fromUtf8(Text);
        Marker.lastModifiedTimestamp = importedMarkerTimestamp();
        m_pMarkerStorage->setMarker(Marker);
        if (Stream.atEnd())
            return;
    }
}

void TMinimapConverter::convertFlashClientMinimapExportFile(const QString& MinimapExportFile)
{
    QFile Device(MinimapExportFile);
    if (!Device.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        qWarning().noquote().nospace() << "Failed to open " << MinimapExportFile << ", skipping file.";
        return;
    }
    qInfo().noquote() << "Importing minimap from" << MinimapExportFile;

    int TilesOfFile = 0;
    while (!Device.atEnd())
    {
        const QJsonDocument Document = QJsonDocument::fromJson(Device.readLine());
        const QJsonObject Entry = Document.object();
        if (Document.isObject() && Entry.value("x").isDouble() && Entry.value("y").isDouble() &&
            Entry.value("z").isDouble() && Entry.contains("colordata") && Entry.contains("waypoints") &&
            Entry.value("mapmarkers").isArray())
        {
            const TMinimapTileID Origin(Entry.value("x").toInt(), Entry.value("y").toInt(), Entry.value("z").toInt());
            const QByteArray Colors =
                inflateMinimapData(QByteArray::fromBase64(Entry.value("colordata").toString().toUtf8()));
            const QByteArray Costs =
                inflateMinimapData(QByteArray::fromBase64(Entry.value("waypoints").toString().toUtf8()));
            if (!Colors.isEmpty() && !Costs.isEmpty() && !isTileOrigin(Origin))
            {
                qWarning().noquote().nospace()
                    << "Refusing the tile at " << Origin.getX() << "," << Origin.getY() << "," << Origin.getZ()
                    << " of " << MinimapExportFile << ", not a minimap tile origin.";
            }
            else if (!Colors.isEmpty() && !Costs.isEmpty())
            {
                auto pTile = std::make_shared<TMinimapTile>(Origin);
                // The export holds the tile row by row.
                for (int Index = 0; Index < TMinimapTile::FieldCount; ++Index)
                {
                    const norva::worldmap::TWorldMapCoordinate Field(Origin.getX() + Index % TMinimapTile::Size,
                                                                     Origin.getY() + Index / TMinimapTile::Size,
                                                                     Origin.getZ());
                    const auto Cost = static_cast<uint8_t>(Costs[Index]);
                    pTile->setColorIndex(Field, static_cast<uint8_t>(Colors[Index]));
                    pTile->setWaypointCost(Field, Cost, Cost == TMinimapTile::UnpassableWaypointCost);
                }
                storeImportedTile(pTile);
                ++TilesOfFile;
            }

            // Markers are taken even when the line's tile data was unusable.
            for (const QJsonValue& Value : Entry.value("mapmarkers").toArray())
            {
                const QJsonObject Object = Value.toObject();
                if (!Value.isObject() || !Object.value("x").isDouble() || !Object.value("y").isDouble() ||
                    !Object.value("z").isDouble() || !Object.value("type").isDouble() ||
                    !Object.contains("description"))
                    continue;
                TMinimapMarker Marker;
                Marker.coordinate = norva::worldmap::TWorldMapCoordinate(
                    Object.value("x").toInt(), Object.value("y").toInt(), Object.value("z").toInt());
                Marker.symbol = static_cast<uint8_t>(Object.value("type").toInt() & 0xFF);
                Marker.text = Object.value("description").toString();
                Marker.lastModifiedTimestamp = importedMarkerTimestamp();
                m_pMarkerStorage->setMarker(Marker);
            }
        }
        if (TilesOfFile % TilesPerWait == 0)
            m_pDiskIO->waitForPendingOperations();
    }
}

QByteArray TMinimapConverter::inflateMinimapData(const QByteArray& Data)
{
    z_stream Stream{};
    if (inflateInit(&Stream) != Z_OK)
    {
        qWarning() << "Minimap data could not be decompressed:" << (Stream.msg ? Stream.msg : "");
        return {};
    }
    QByteArray Result(TMinimapTile::FieldCount, '\0');
    std::array<Bytef, 16384> Overflow;
    Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
    Stream.avail_in = static_cast<uInt>(Data.size());
    Stream.next_out = reinterpret_cast<Bytef*>(Result.data());
    Stream.avail_out = static_cast<uInt>(Result.size());
    qint64 Produced = 0;
    int Status = Z_OK;
    // Whatever comes beyond the expected size only counts towards the size reported.
    while (Status == Z_OK)
    {
        if (Stream.avail_out == 0)
        {
            Produced = static_cast<qint64>(Stream.total_out);
            if (Produced >= InflateCountLimit)
                break;
            Stream.next_out = Overflow.data();
            Stream.avail_out = static_cast<uInt>(Overflow.size());
        }
        Status = inflate(&Stream, Z_NO_FLUSH);
    }
    Produced = static_cast<qint64>(Stream.total_out);
    const char* Message = Stream.msg;
    inflateEnd(&Stream);

    // A damaged stream (bad header, bad deflate data, wrong checksum, cut short) counts as
    // unusable data, like data of the wrong size.
    if (Status != Z_STREAM_END && Status != Z_OK)
    {
        qWarning() << "Minimap data could not be decompressed:" << (Message ? Message : "") << "after" << Produced
                   << "bytes";
        return {};
    }
    if (Status != Z_STREAM_END || Produced != TMinimapTile::FieldCount)
    {
        qWarning() << "Minimap data did not decompress into expected size:" << Produced;
        return {};
    }
    return Result;
}

TMinimapTileID TMinimapConverter::tileIDFromAutomapFileName(const QFileInfo& File)
{
    const QString BaseName = File.baseName();
    if (BaseName.size() != 8)
        return {};
    bool XValid = false;
    bool YValid = false;
    bool ZValid = false;
    const int X = BaseName.mid(0, 3).toInt(&XValid, 10);
    const int Y = BaseName.mid(3, 3).toInt(&YValid, 10);
    const int Z = BaseName.mid(6, 2).toInt(&ZValid, 10);
    if (!XValid || !YValid || !ZValid)
        return {};
    return TMinimapTileID(X * TMinimapTile::Size, Y * TMinimapTile::Size, Z);
}

void TMinimapConverter::storeImportedTile(const std::shared_ptr<TMinimapTile>& pImportedTile)
{
    pImportedTile->setLoaded();

    // The tile file may already hold what this client explored; replacing it with the imported
    // tile would lose that. The file's fields stay and the import fills the rest, as it would
    // for the live tile. Earlier writes of the same tile must be on disk before the read.
    std::shared_ptr<TMinimapTile> pTile = pImportedTile;
    m_pDiskIO->waitForPendingOperations();
    if (auto pOnDisk = m_pDiskIO->loadTile(pImportedTile->getTileID()))
    {
        pOnDisk->mergeFromDisk(*pImportedTile);
        pTile = pOnDisk;
    }

    m_pDiskIO->startSavingTile(pTile);
    if (m_pTileStorage->getTiles().count(pTile->getTileID()) != 0)
        m_pTileStorage->loadingMinimapTileSucceeded(*pTile);
}

void TMinimapConverter::countImportedTile()
{
    // Counted over every import of the run.
    static int s_ImportedFiles = 0;
    ++s_ImportedFiles;
    if (s_ImportedFiles % TilesPerWait == 0)
        m_pDiskIO->waitForPendingOperations();
}

} // namespace norva::minimap
