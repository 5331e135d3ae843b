#pragma once

#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "shared/clockservice.h"

#include <QObject>

#include <memory>

namespace norva::minimap
{

class TMinimapMarkerStorage;

// Stores the marker the game server places on the player's minimap (a destination, for example),
// which arrives as the static-marker part of a cyclopedia map data message. The message's other
// parts belong to the cyclopedia. Lives with one game session.
class TMinimapProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TMinimapProtocolMessageHandler(std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage,
                                   std::shared_ptr<::shared::IClockService> pClockService);

public slots:
    void handleCyclopediaMapDataMessage(const norva::protobuf::protocol::GameserverMessageCyclopediaMapData& Message);

private:
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace norva::minimap
