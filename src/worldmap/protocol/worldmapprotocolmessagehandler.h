#pragma once

#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapcuboid.h"

#include <QObject>

#include <memory>

namespace shared
{
class IClockService;
}

namespace norva::appearances
{
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace norva::appearances

namespace norva::creatures
{
class TCreatureProtocolMessageHandler;
class TCreatureStorage;
} // namespace norva::creatures

namespace norva::effects
{
class TEffectStorage;
}

namespace norva::minimap
{
class TMinimapTileStorage;
}

namespace norva::protobuf::protocol
{
class AppearanceInstance;
class GameserverMessageAmbientLight;
class GameserverMessageBottomFloor;
class GameserverMessageBottomRow;
class GameserverMessageChangeOnMap;
class GameserverMessageCreateOnMap;
class GameserverMessageDeleteOnMap;
class GameserverMessageFieldData;
class GameserverMessageFullMap;
class GameserverMessageLeftColumn;
class GameserverMessageNorvaTime;
class GameserverMessageRightColumn;
class GameserverMessageTopFloor;
class GameserverMessageTopRow;
class MapArea;
} // namespace norva::protobuf::protocol

namespace norva::worldmap
{

class TAmbientLightStorage;
class TWorldMapStorage;
class TWorldMapViewport;

// Turns the server's map messages into the world model: keeps the map position the messages are
// centred on, makes it the world-map storage's stored volume, derives from it which fields each
// message describes and writes them as fields of appearance instances; creatures inside map data
// go through the creature protocol handler. Also takes the ambient light and the time of day.
// GUI thread only; a map area whose field count does not fit leaves its slot as
// std::runtime_error.
class TWorldmapProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TWorldmapProtocolMessageHandler(
        std::shared_ptr<TWorldMapStorage> pWorldMapStorage, std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
        std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<effects::TEffectStorage> pEffectStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClock, std::shared_ptr<TWorldMapViewport> pViewport,
        std::shared_ptr<creatures::TCreatureProtocolMessageHandler> pCreatureProtocolMessageHandler);
    ~TWorldmapProtocolMessageHandler() override;

    // The minimap told of every field that changes and of floor changes; empty for none.
    void setMinimapTileStorage(std::shared_ptr<minimap::TMinimapTileStorage> pMinimapTileStorage);
    const TWorldMapCoordinate& getMapPosition() const { return m_MapPosition; }

public slots:
    void handleFullMapMessage(const norva::protobuf::protocol::GameserverMessageFullMap& Message);
    void handleLeftColumnMessage(const norva::protobuf::protocol::GameserverMessageLeftColumn& Message);
    void handleRightColumnMessage(const norva::protobuf::protocol::GameserverMessageRightColumn& Message);
    void handleTopRowMessage(const norva::protobuf::protocol::GameserverMessageTopRow& Message);
    void handleBottomRowMessage(const norva::protobuf::protocol::GameserverMessageBottomRow& Message);
    void handleTopFloorMessage(const norva::protobuf::protocol::GameserverMessageTopFloor& Message);
    void handleBottomFloorMessage(const norva::protobuf::protocol::GameserverMessageBottomFloor& Message);
    void handleFieldDataMessage(const norva::protobuf::protocol::GameserverMessageFieldData& Message);
    void handleCreateOnMapMessage(const norva::protobuf::protocol::GameserverMessageCreateOnMap& Message);
    void handleChangeOnMapMessage(const norva::protobuf::protocol::GameserverMessageChangeOnMap& Message);
    void handleDeleteOnMapMessage(const norva::protobuf::protocol::GameserverMessageDeleteOnMap& Message);
    void handleAmbientLightMessage(const norva::protobuf::protocol::GameserverMessageAmbientLight& Message);
    void handleNorvaTimeMessage(const norva::protobuf::protocol::GameserverMessageNorvaTime& Message);

private:
    // Moves the position, applies it and reads the area the new position's function gives.
    void moveAndReadMapArea(const protobuf::protocol::MapArea& Area, const TWorldMapExtent& Move,
                            TWorldMapCuboid (*AreaOf)(const TWorldMapCoordinate&));
    void applyMapPosition();
    void readMapArea(const protobuf::protocol::MapArea& Area, const TWorldMapCuboid& Cuboid, bool Underground);
    std::shared_ptr<appearances::TAppearanceInstance>
    createAppearanceInstance(const protobuf::protocol::AppearanceInstance& Record, const TWorldMapCoordinate& Field);
    void notifyFieldChanged(const TWorldMapCoordinate& Field) const;

    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> m_pCreatureProtocolMessageHandler;
    TWorldMapCoordinate m_MapPosition{10, 8, 7};
    std::shared_ptr<minimap::TMinimapTileStorage> m_pMinimapTileStorage;
};

} // namespace norva::worldmap
