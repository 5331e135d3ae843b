#include "minimap/minimapprotocolmessagehandler.h"

#include "minimap/minimapmarkerstorage.h"

namespace norva::minimap
{

TMinimapProtocolMessageHandler::TMinimapProtocolMessageHandler(std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage,
                                                               std::shared_ptr<::shared::IClockService> pClockService)
    : m_pMarkerStorage(std::move(pMarkerStorage))
    , m_pClockService(std::move(pClockService))
{
}

void TMinimapProtocolMessageHandler::handleCyclopediaMapDataMessage(
    const norva::protobuf::protocol::GameserverMessageCyclopediaMapData& Message)
{
    if (!Message.has_static_marker())
        return;

    const auto& StaticMarker = Message.static_marker();
    const auto& Position = StaticMarker.position();
    TMinimapMarker Marker;
    Marker.coordinate = norva::worldmap::TWorldMapCoordinate(
        static_cast<int32_t>(Position.x()), static_cast<int32_t>(Position.y()), static_cast<int32_t>(Position.z()));
    Marker.symbol = static_cast<uint8_t>(StaticMarker.marker_icon() & 0xFF);
    Marker.text =
        QString::fromUtf8(StaticMarker.description().data(), static_cast<int>(StaticMarker.description().size()));
    Marker.lastModifiedTimestamp = m_pClockService->currentDateTime();
    m_pMarkerStorage->setMarker(Marker);
}

} // namespace norva::minimap

#include "moc_minimapprotocolmessagehandler.cpp"
