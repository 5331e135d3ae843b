#include "fuzz/minimapfilepath.h"

#include "minimap/minimapconverter.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "worldmap/worldmapcoordinate.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <exception>
#include <memory>
#include <stdexcept>

namespace norva::test
{

namespace
{

using norva::minimap::TMinimapTile;
using norva::worldmap::TWorldMapCoordinate;

const TWorldMapCoordinate TileOrigin(31744, 30976, 7);

bool isTileShaped(const QImage& Image)
{
    return Image.width() == 256 && Image.height() == 256 && Image.format() == QImage::Format_Indexed8;
}

// One installation for every call, its minimap folder emptied before each.
class TMinimapInstallation
{
public:
    TMinimapInstallation()
        : m_pHelper(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
              QDir(m_Root.path()), std::make_shared<::shared::TFileSystemHelper>()))
    {
        if (!m_Root.isValid())
        {
            throw std::runtime_error("no temporary installation for the minimap");
        }
    }

    void reset() const
    {
        QDir(m_Root.filePath(QStringLiteral("minimap"))).removeRecursively();
        QDir(m_Root.filePath(QStringLiteral("old"))).removeRecursively();
        QDir(m_Root.path()).mkpath(QStringLiteral("minimap"));
        QDir(m_Root.path()).mkpath(QStringLiteral("old/automap"));
    }

    QString path(const QString& Relative) const { return m_Root.filePath(Relative); }

    void write(const QString& Relative, const QByteArray& Bytes) const
    {
        QFile file(path(Relative));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(Bytes) != Bytes.size())
        {
            throw std::runtime_error("a minimap file cannot be written");
        }
    }

    QByteArray read(const QString& Relative) const
    {
        QFile file(path(Relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& helper() const { return m_pHelper; }

private:
    QTemporaryDir m_Root;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pHelper;
};

TMinimapInstallation& installation()
{
    static TMinimapInstallation instance;
    return instance;
}

QString tileFileName(const char* Kind)
{
    return QStringLiteral("minimap/Minimap_%1_%2_%3_%4.png")
        .arg(QLatin1String(Kind))
        .arg(TileOrigin.getX())
        .arg(TileOrigin.getY())
        .arg(TileOrigin.getZ());
}

// A tile with a few explored fields, as the session's exploration leaves one.
TMinimapTile exploredTile()
{
    TMinimapTile tile(TileOrigin);
    for (int step = 0; step < 40; ++step)
    {
        const TWorldMapCoordinate field(TileOrigin.getX() + step * 5, TileOrigin.getY() + step * 3, TileOrigin.getZ());
        tile.setFieldData(field, QColor::fromRgb(TMinimapTile::colorPalette().at(step * 5 % 216)), uint8_t(step * 6),
                          step % 7 == 0);
    }
    return tile;
}

// The files the disk I/O writes for a tile and for markers, read back.
struct TSavedFiles
{
    QByteArray color;
    QByteArray waypointCost;
    QByteArray markers;
};

TSavedFiles savedFiles()
{
    TMinimapInstallation& files = installation();
    files.reset();
    norva::minimap::TMinimapDiskIOAsync diskIO(files.helper());
    diskIO.startSavingTile(std::make_shared<TMinimapTile>(exploredTile()));
    norva::minimap::TMinimapMarkerStorage::TMarkers markers;
    for (int index = 0; index < 3; ++index)
    {
        auto pMarker = std::make_shared<norva::minimap::TMinimapMarker>();
        pMarker->coordinate = TWorldMapCoordinate(TileOrigin.getX() + index, TileOrigin.getY() + 2 * index, 7);
        pMarker->symbol = uint8_t(index + 1);
        pMarker->text = QStringLiteral("marker %1").arg(index);
        pMarker->lastModifiedTimestamp = QDateTime(QDate(2026, 12, 1), QTime(10, index), Qt::UTC);
        markers.emplace(pMarker->coordinate, pMarker);
    }
    diskIO.startSavingMarkers(norva::minimap::TMinimapMarkerStorage::toMinimapMarkerFileContent(markers));
    diskIO.waitForPendingOperations();
    return {files.read(tileFileName("Color")), files.read(tileFileName("WaypointCost")),
            files.read(QStringLiteral("minimap/minimapmarkers.bin"))};
}

// An older client's automap file: the colours and costs of the tile's fields column by column,
// then its markers.
QByteArray automapFile()
{
    QByteArray file(TMinimapTile::FieldCount, '\0');
    QByteArray costs(TMinimapTile::FieldCount, char(254));
    for (int step = 0; step < 40; ++step)
    {
        file[step * 1000] = char(step * 5 % 216);
        costs[step * 1000] = char(step * 6);
    }
    file += costs;
    QDataStream stream(&file, QIODevice::Append);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << quint32(2);
    for (quint32 index = 0; index < 2; ++index)
    {
        const QByteArray text = "old marker";
        stream << quint32(TileOrigin.getX() + index) << quint32(TileOrigin.getY() + index) << index
               << quint16(text.size());
        stream.writeRawData(text.constData(), text.size());
    }
    return file;
}

// An older client's export: one JSON line per tile with its zlib-compressed data in Base64.
QByteArray exportFile()
{
    const auto zlibBase64 = [](const QByteArray& Bytes)
    { return QString::fromLatin1(qCompress(Bytes).mid(4).toBase64()); };
    QByteArray colors(TMinimapTile::FieldCount, '\0');
    QByteArray costs(TMinimapTile::FieldCount, char(254));
    colors[300] = char(40);
    costs[300] = char(90);
    const QJsonArray markers{QJsonObject{{"x", TileOrigin.getX() + 1},
                                         {"y", TileOrigin.getY() + 1},
                                         {"z", 7},
                                         {"icon", 3},
                                         {"description", "exported"}}};
    const QJsonObject line{{"x", TileOrigin.getX()},         {"y", TileOrigin.getY()},
                           {"z", TileOrigin.getZ()},         {"colordata", zlibBase64(colors)},
                           {"waypoints", zlibBase64(costs)}, {"mapmarkers", markers}};
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + "\n";
}

} // namespace

TMinimapFileOutcome readMinimapFile(EMinimapFileKind Kind, const QByteArray& Bytes)
{
    static const TSavedFiles own = savedFiles();
    TMinimapFileOutcome outcome;
    TMinimapInstallation& files = installation();
    files.reset();
    try
    {
        norva::minimap::TMinimapDiskIOAsync diskIO(files.helper());
        switch (Kind)
        {
        case EMinimapFileKind::ColorTile:
        case EMinimapFileKind::WaypointCostTile:
        {
            const bool color = Kind == EMinimapFileKind::ColorTile;
            files.write(tileFileName("Color"), color ? Bytes : own.color);
            files.write(tileFileName("WaypointCost"), color ? own.waypointCost : Bytes);
            const std::shared_ptr<TMinimapTile> pTile = diskIO.loadTile(TileOrigin);
            outcome.read = pTile != nullptr;
            outcome.tileMisshapen =
                pTile && (!isTileShaped(pTile->getColorImage()) || !isTileShaped(pTile->getWaypointCostImage()));
            break;
        }
        case EMinimapFileKind::Markers:
        {
            files.write(QStringLiteral("minimap/minimapmarkers.bin"), Bytes);
            const auto pContent = diskIO.loadMarkers();
            if (pContent)
            {
                norva::minimap::TMinimapMarkerStorage storage;
                storage.setMarkersFromMinimapMarkerFile(*pContent);
                outcome.read = !storage.getAllMarkers().empty();
            }
            break;
        }
        case EMinimapFileKind::AutomapFile:
        case EMinimapFileKind::ExportFile:
        {
            const auto pTiles = std::make_shared<norva::minimap::TMinimapTileStorage>();
            const auto pMarkers = std::make_shared<norva::minimap::TMinimapMarkerStorage>();
            const auto pDiskIO = std::make_shared<norva::minimap::TMinimapDiskIOAsync>(files.helper());
            norva::minimap::TMinimapConverter converter(pTiles, pMarkers, pDiskIO);
            if (Kind == EMinimapFileKind::AutomapFile)
            {
                const QString name = QStringLiteral("old/automap/%1%2%3.map")
                                         .arg(TileOrigin.getX() / 256, 3, 10, QChar(u'0'))
                                         .arg(TileOrigin.getY() / 256, 3, 10, QChar(u'0'))
                                         .arg(TileOrigin.getZ(), 2, 10, QChar(u'0'));
                files.write(name, Bytes);
                converter.convertStandaloneClientAutomapFolder(files.path(QStringLiteral("old/automap")));
            }
            else
            {
                files.write(QStringLiteral("old/minimap.json"), Bytes);
                converter.convertFlashClientMinimapExportFile(files.path(QStringLiteral("old/minimap.json")));
            }
            pDiskIO->waitForPendingOperations();
            const std::shared_ptr<TMinimapTile> pTile = pDiskIO->loadTile(TileOrigin);
            outcome.read = pTile != nullptr || !pMarkers->getAllMarkers().empty();
            outcome.tileMisshapen =
                pTile && (!isTileShaped(pTile->getColorImage()) || !isTileShaped(pTile->getWaypointCostImage()));
            break;
        }
        }
        diskIO.waitForPendingOperations();
    }
    catch (const std::exception& Error)
    {
        outcome.exception = Error.what();
        if (outcome.exception.empty())
        {
            outcome.exception = "unnamed exception";
        }
    }
    return outcome;
}

std::vector<TMinimapFileSeed> minimapFileSeeds()
{
    const TSavedFiles own = savedFiles();
    if (own.color.isEmpty() || own.waypointCost.isEmpty() || own.markers.isEmpty())
    {
        throw std::runtime_error("the disk I/O wrote no minimap files");
    }
    return {
        {QStringLiteral("color-tile"), EMinimapFileKind::ColorTile, own.color},
        {QStringLiteral("waypoint-tile"), EMinimapFileKind::WaypointCostTile, own.waypointCost},
        {QStringLiteral("markers"), EMinimapFileKind::Markers, own.markers},
        {QStringLiteral("automap"), EMinimapFileKind::AutomapFile, automapFile()},
        {QStringLiteral("export"), EMinimapFileKind::ExportFile, exportFile()},
    };
}

} // namespace norva::test
