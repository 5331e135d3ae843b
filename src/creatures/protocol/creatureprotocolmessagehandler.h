#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace shared
{
class IClockService;
}

namespace norva::appearances
{
class TAppearanceInstanceFactory;
}

namespace norva::minimap
{
class TMinimapTileStorage;
}

namespace norva::protobuf::protocol
{
class CreatureData;
class GameserverMessageClearTarget;
class GameserverMessageCreatureData;
class GameserverMessageCreatureHealth;
class GameserverMessageCreatureLight;
class GameserverMessageCreatureMarks;
class GameserverMessageCreatureOutfit;
class GameserverMessageCreatureParty;
class GameserverMessageCreatureSkull;
class GameserverMessageCreatureSpeed;
class GameserverMessageCreatureUnpass;
class GameserverMessageCreatureUpdate;
class GameserverMessageInspectionState;
class GameserverMessageLoginSuccess;
class GameserverMessageMoveCreature;
class GameserverMessageSessionDumpStart;
} // namespace norva::protobuf::protocol

namespace norva::worldmap
{
class TWorldMapCoordinate;
class TWorldMapStorage;
} // namespace norva::worldmap

namespace norva::creatures
{

class TCreature;
class TCreatureStorage;

// Turns the server's creature messages into creatures of the creature storage: creates and
// replaces them from creature data, applies partial updates, moves them on the world map, sets
// and flashes server marks, clears the follow or attack target and names the player's own
// creature. The world-map protocol handler uses its create-or-update for creatures inside map
// data. GUI thread only; the errors its operations name leave them as std::runtime_error.
class TCreatureProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    using TCreatureData = protobuf::protocol::CreatureData;

    TCreatureProtocolMessageHandler(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                                    std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                                    std::shared_ptr<::shared::IClockService> pClock);
    ~TCreatureProtocolMessageHandler() override;

    // The fields present in Data, in a fixed order, ending with outfit and mount.
    virtual void applyCreatureData(const TCreatureData& Data, std::shared_ptr<TCreature> pCreature);
    virtual void applyOutfit(const TCreatureData& Data, std::shared_ptr<TCreature> pCreature);
    virtual void applyMount(const TCreatureData& Data, std::shared_ptr<TCreature> pCreature);
    virtual void handleMoveCreatureMessage(const protobuf::protocol::GameserverMessageMoveCreature& Message);
    virtual void handleLoginSuccessMessage(const protobuf::protocol::GameserverMessageLoginSuccess& Message);
    virtual void handleSessionDumpStartMessage(const protobuf::protocol::GameserverMessageSessionDumpStart& Message);
    virtual void handleCreatureUpdateMessage(const protobuf::protocol::GameserverMessageCreatureUpdate& Message);
    virtual void handleCreatureOutfitMessage(const protobuf::protocol::GameserverMessageCreatureOutfit& Message);
    virtual void handleCreatureHealthMessage(const protobuf::protocol::GameserverMessageCreatureHealth& Message);
    virtual void handleCreatureSpeedMessage(const protobuf::protocol::GameserverMessageCreatureSpeed& Message);
    virtual void handleCreatureSkullMessage(const protobuf::protocol::GameserverMessageCreatureSkull& Message);
    virtual void handleCreaturePartyMessage(const protobuf::protocol::GameserverMessageCreatureParty& Message);
    virtual void handleInspectionStateMessage(const protobuf::protocol::GameserverMessageInspectionState& Message);
    virtual void handleCreatureUnpassMessage(const protobuf::protocol::GameserverMessageCreatureUnpass& Message);
    virtual void handleCreatureMarksMessage(const protobuf::protocol::GameserverMessageCreatureMarks& Message);
    virtual void handleCreatureDataMessage(const protobuf::protocol::GameserverMessageCreatureData& Message);
    virtual void handleCreatureLightMessage(const protobuf::protocol::GameserverMessageCreatureLight& Message);
    virtual void handleClearTargetMessage(const protobuf::protocol::GameserverMessageClearTarget& Message);
    // Field 2 equal to field 1 updates a known creature (an unknown one is only logged); any
    // other pair removes the creature of field 1 and creates the one of field 2 anew.
    virtual void updateOrCreateCreatureFromProtobuf(const TCreatureData& Data);

    // The minimap that moves tell of the fields they change; empty for none.
    void setMinimapTileStorage(std::shared_ptr<minimap::TMinimapTileStorage> pMinimapTileStorage);

private:
    void notifyFieldChanged(const worldmap::TWorldMapCoordinate& Coordinate) const;

    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace norva::creatures
