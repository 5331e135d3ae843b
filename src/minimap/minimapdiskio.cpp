#include "minimap/minimapdiskio.h"
#include "minimap/minimapmarkerfilecontent.h"
#include "minimap/minimaptilestorage.h"

#include "shared/norvafilesystemhelper.h"

#include <QDebug>
#include <QImage>

#include <limits>
#include <stdexcept>

namespace norva::minimap
{

namespace
{
bool isTileImage(const QImage& Image)
{
    return Image.width() == TMinimapTile::Size && Image.height() == TMinimapTile::Size &&
           Image.format() == QImage::Format_Indexed8;
}
} // namespace

QString minimapColorFileName(const TMinimapTileID& TileID)
{
    return QString::fromLatin1(norva::shared::filenames::MinimapColorTile)
        .arg(TileID.getX(), 0, 10)
        .arg(TileID.getY(), 0, 10)
        .arg(TileID.getZ(), 0, 10);
}

TMinimapDiskIO::TMinimapDiskIO(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    // Results travel to other threads as queued signals, whose argument types must be known before
    // the first one is sent, whichever other part of the program registers them too.
    registerMinimapTileMetaTypes();
    registerMinimapMarkerMetaTypes();
}

TMinimapDiskIO::~TMinimapDiskIO() = default;

std::shared_ptr<TMinimapTile> TMinimapDiskIO::loadTile(TMinimapTileID TileID)
{
    try
    {
        // Both files are always read.
        const std::shared_ptr<QImage> pColorImage = m_pFileSystemHelper->readMinimapColorTile(TileID);
        const std::shared_ptr<QImage> pWaypointCostImage = m_pFileSystemHelper->readMinimapWaypointCostTile(TileID);
        if (!pColorImage || !pWaypointCostImage)
        {
            return nullptr;
        }
        // A file of another shape would make the tile's field writes and the waypoint cost map
        // read outside the image.
        if (!isTileImage(*pColorImage) || !isTileImage(*pWaypointCostImage))
        {
            throw std::runtime_error("the tile files are not 256 x 256 indexed images");
        }
        return std::make_shared<TMinimapTile>(TileID, *pColorImage, *pWaypointCostImage);
    }
    catch (const std::runtime_error& Error)
    {
        qWarning().noquote() << "Failed to load minimap tile at coordinate" << TileID << "due to:" << Error.what();
        return nullptr;
    }
}

void TMinimapDiskIO::saveTile(std::shared_ptr<TMinimapTile> pTile)
{
    const TMinimapTileID TileID = pTile->getTileID();
    try
    {
        m_pFileSystemHelper->writeMinimapColorTile(TileID, pTile->getColorImage());
        m_pFileSystemHelper->writeMinimapWaypointCostTile(TileID, pTile->getWaypointCostImage());
    }
    catch (const std::runtime_error& Error)
    {
        qWarning().noquote() << "Failed to write minimap tile at coordinate" << TileID
                             << "to disk due to:" << Error.what();
    }
}

std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent> TMinimapDiskIO::loadMarkers()
{
    try
    {
        const QByteArray Bytes = m_pFileSystemHelper->readMinimapMarkersFile();
        auto pContent = std::make_shared<norva::protobuf::minimap::MinimapMarkerFileContent>();
        // Whatever parses is kept: a damaged file still yields the markers before the damage.
        pContent->ParseFromArray(Bytes.constData(), Bytes.size());
        return pContent;
    }
    catch (const std::runtime_error& Error)
    {
        qDebug().noquote() << "Did not load any minimap markers from disk due to:" << Error.what();
        return nullptr;
    }
}

void TMinimapDiskIO::saveMarkers(std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent> pContent)
{
    if (!pContent)
    {
        return;
    }
    try
    {
        const size_t Size = pContent->ByteSizeLong();
        if (Size > size_t(std::numeric_limits<int>::max()))
        {
            throw std::runtime_error("the markers do not fit into one file");
        }
        QByteArray Bytes(int(Size), Qt::Uninitialized);
        if (!pContent->SerializeToArray(Bytes.data(), Bytes.size()))
        {
            throw std::runtime_error("the markers could not be serialised");
        }
        m_pFileSystemHelper->writeMinimapMarkersFile(Bytes);
    }
    catch (const std::runtime_error& Error)
    {
        qWarning().noquote() << "Failed to write minimap markers to disk due to:" << Error.what();
    }
}

} // namespace norva::minimap

#include "moc_minimapdiskio.cpp"
