#include "minimap/minimapmarkerstorage.h"

#include "minimap/minimapvisiblearea.h"

namespace norva::minimap
{

using norva::protobuf::minimap::MinimapMarkerFileContent;
using norva::worldmap::TWorldMapCoordinate;

TMinimapMarkerStorage::TMinimapMarkerStorage(QObject* Parent)
    : QObject(Parent)
{
}

std::shared_ptr<TMinimapMarker> TMinimapMarkerStorage::getMarker(const TWorldMapCoordinate& Coordinate) const
{
    const auto Found = m_Markers.find(Coordinate);
    return Found == m_Markers.end() ? nullptr : Found->second;
}

void TMinimapMarkerStorage::setMarker(const TMinimapMarker& Marker)
{
    m_Markers[Marker.coordinate] = std::make_shared<TMinimapMarker>(Marker);
    noteChange();
}

void TMinimapMarkerStorage::removeMarker(const TWorldMapCoordinate& Coordinate)
{
    m_Markers.erase(Coordinate);
    noteChange();
}

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerStorage::getAllMarkers() const
{
    std::vector<std::shared_ptr<TMinimapMarker>> Markers;
    Markers.reserve(m_Markers.size());
    for (const auto& Entry : m_Markers)
        Markers.push_back(Entry.second);
    return Markers;
}

std::vector<std::shared_ptr<TMinimapMarker>>
TMinimapMarkerStorage::getMarkersInArea(const TMinimapVisibleArea& VisibleArea) const
{
    std::vector<std::shared_ptr<TMinimapMarker>> Markers;
    for (const auto& Entry : m_Markers)
    {
        if (VisibleArea.containsWithMargin(Entry.first))
            Markers.push_back(Entry.second);
    }
    return Markers;
}

void TMinimapMarkerStorage::saveMarkersToDisk()
{
    auto pFileContent = toMinimapMarkerFileContent(m_Markers);
    m_HasUnsavedChanges = false;
    emit startSavingMinimapMarkerFileContentToDisk(std::move(pFileContent));
}

bool TMinimapMarkerStorage::hasUnsavedChanges() const
{
    return m_HasUnsavedChanges;
}

void TMinimapMarkerStorage::onDelayedCallback()
{
    if (m_HasUnsavedChanges)
        saveMarkersToDisk();
}

void TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile(MinimapMarkerFileContent FileContent)
{
    m_Markers.clear();
    m_Markers = fromMinimapMarkerFileContent(FileContent);
    emit markersChanged();
}

std::shared_ptr<MinimapMarkerFileContent> TMinimapMarkerStorage::toMinimapMarkerFileContent(const TMarkers& Markers)
{
    auto pFileContent = std::make_shared<MinimapMarkerFileContent>();
    for (const auto& Entry : Markers)
    {
        const TMinimapMarker& Marker = *Entry.second;
        auto* pFileMarker = pFileContent->add_markers();
        auto* pCoordinate = pFileMarker->mutable_coordinate();
        pCoordinate->set_x(static_cast<uint32_t>(Marker.coordinate.getX()));
        pCoordinate->set_y(static_cast<uint32_t>(Marker.coordinate.getY()));
        pCoordinate->set_z(static_cast<uint32_t>(Marker.coordinate.getZ()));
        pFileMarker->set_symbol(Marker.symbol);
        const QByteArray Text = Marker.text.toUtf8();
        pFileMarker->set_text(Text.constData(), static_cast<size_t>(Text.size()));
        pFileMarker->set_last_modified_timestamp(Marker.lastModifiedTimestamp.toMSecsSinceEpoch());
    }
    return pFileContent;
}

TMinimapMarkerStorage::TMarkers
TMinimapMarkerStorage::fromMinimapMarkerFileContent(const MinimapMarkerFileContent& FileContent)
{
    TMarkers Markers;
    for (const auto& FileMarker : FileContent.markers())
    {
        // A missing coordinate reads as the default (0, 0, 0), as protobuf gives it.
        const auto& FileCoordinate = FileMarker.coordinate();
        auto pMarker = std::make_shared<TMinimapMarker>();
        pMarker->coordinate =
            TWorldMapCoordinate(static_cast<int32_t>(FileCoordinate.x()), static_cast<int32_t>(FileCoordinate.y()),
                                static_cast<int32_t>(FileCoordinate.z()));
        pMarker->symbol = static_cast<uint8_t>(FileMarker.symbol() & 0xFF);
        pMarker->text = QString::fromUtf8(FileMarker.text().data(), static_cast<int>(FileMarker.text().size()));
        pMarker->lastModifiedTimestamp = QDateTime::fromMSecsSinceEpoch(FileMarker.last_modified_timestamp());
        Markers[pMarker->coordinate] = std::move(pMarker);
    }
    return Markers;
}

void TMinimapMarkerStorage::noteChange()
{
    m_HasUnsavedChanges = true;
    emit requestDelayedCallback();
    emit markersChanged();
}

} // namespace norva::minimap

#include "moc_minimapmarkerstorage.cpp"
