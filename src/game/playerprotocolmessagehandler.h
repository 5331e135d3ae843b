#pragma once

#include "input/actions/igameaction.h"
#include "worldmap/worldmapdirection.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace shared
{
class IClockService;
}

namespace norva::creatures
{
class TCreatureStorage;
}

namespace norva::protobuf::protocol
{
class GameserverMessagePlayerDataBasic;
class GameserverMessagePlayerDataCurrent;
class GameserverMessagePlayerState;
class GameserverMessageCreatureSpeed;
class GameserverMessageSnapBack;
class GameserverMessageStop;
class GameserverMessageSetTactics;
class GameserverMessageWorldEntered;
class GameserverMessageOutfit;
class GameserverMessagePlayerSkills;
class GameserverMessageSpellDelay;
class GameserverMessageSpellGroupDelay;
class GameserverMessageMultiUseDelay;
class GameserverMessageBlessings;
class GameserverMessageSwitchPreset;
class GameserverMessageLoginSuccess;
class GameserverMessageResourceBalance;
class GameserverMessageHirelingNameChange;
class GameserverMessagePlayerDataTournament;
class GameserverMessageTournamentInformation;
class GameclientMessageEnterWorld;
class GameclientMessageGoNorth;
class GameclientMessageGoEast;
class GameclientMessageGoSouth;
class GameclientMessageGoWest;
class GameclientMessageStop;
class GameclientMessageCancel;
class GameclientMessageGoNorthEast;
class GameclientMessageGoSouthEast;
class GameclientMessageGoSouthWest;
class GameclientMessageGoNorthWest;
class GameclientMessageGoPath;
class GameclientMessageRotateNorth;
class GameclientMessageRotateEast;
class GameclientMessageRotateSouth;
class GameclientMessageRotateWest;
class GameclientMessageSetTactics;
} // namespace norva::protobuf::protocol

namespace norva::game
{

class IPlayerMovementIntentHandler;
class TCooldownStorage;
class TOutfitDialogStorage;
class TPlayerData;

// The session's handler of the server messages about the own character: it writes them into the
// player data and the cooldown storage, raises the game actions and dialogs they ask for, and
// turns movement requests into the client's movement messages. A server message that fails to
// convert throws out of its slot towards the code that delivered it (on a live connection the
// packet processing, which ends the connection); what was stored before the failure stays
// stored. GUI thread only.
class TPlayerProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // AllowEveryoneToInspect is the client option inspectPlayerAllowAllEnabled at the session's
    // start.
    TPlayerProtocolMessageHandler(std::shared_ptr<TPlayerData> pPlayerData,
                                  std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage,
                                  std::shared_ptr<TCooldownStorage> pCooldownStorage,
                                  std::shared_ptr<TOutfitDialogStorage> pOutfitDialogStorage,
                                  std::shared_ptr<::shared::IClockService> pClock, bool AllowEveryoneToInspect);
    ~TPlayerProtocolMessageHandler() override;

    virtual void
    handlePlayerDataBasicMessage(const norva::protobuf::protocol::GameserverMessagePlayerDataBasic& Message);
    virtual void
    handlePlayerDataCurrentMessage(const norva::protobuf::protocol::GameserverMessagePlayerDataCurrent& Message);
    virtual void handlePlayerStateMessage(const norva::protobuf::protocol::GameserverMessagePlayerState& Message);
    // Only the player's own creature's speed is taken.
    virtual void handleCreatureSpeedMessage(const norva::protobuf::protocol::GameserverMessageCreatureSpeed& Message);
    // With a movement intent handler the walk restarts from where the server put the player;
    // without one the player's creature stops and faces the direction.
    virtual void handleSnapBackMessage(const norva::protobuf::protocol::GameserverMessageSnapBack& Message);
    // With a movement intent handler the walk ends; without one the player's creature stops.
    virtual void handleStopMessage(const norva::protobuf::protocol::GameserverMessageStop& Message);
    // Combat mode 1 to 3 and PvP mode 0 to 3, else nothing is stored.
    virtual void handleSetTacticsMessage(const norva::protobuf::protocol::GameserverMessageSetTactics& Message);
    // Publishes the inspection permission (type 18 allows everyone, 19 does not), then emits
    // worldEntered.
    virtual void handleWorldEnteredMessage(const norva::protobuf::protocol::GameserverMessageWorldEntered& Message);
    // The outfit dialog's data replace the storage's current data, then showSelectOutfitDialog.
    virtual void handleOutfitMessage(const norva::protobuf::protocol::GameserverMessageOutfit& Message);
    virtual void handlePlayerSkillsMessage(const norva::protobuf::protocol::GameserverMessagePlayerSkills& Message);
    // A delay of 0 ends the spell's cooldown now.
    virtual void handleSpellDelayMessage(const norva::protobuf::protocol::GameserverMessageSpellDelay& Message);
    virtual void
    handleSpellGroupDelayMessage(const norva::protobuf::protocol::GameserverMessageSpellGroupDelay& Message);
    virtual void handleMultiUseDelayMessage(const norva::protobuf::protocol::GameserverMessageMultiUseDelay& Message);
    // The blessing set is stored before the completion is checked.
    virtual void handleBlessingsMessage(const norva::protobuf::protocol::GameserverMessageBlessings& Message);
    // Asks to switch to the vocation's hotkey preset.
    virtual void handleSwitchPresetMessage(const norva::protobuf::protocol::GameserverMessageSwitchPreset& Message);
    virtual void handleLoginSuccessMessage(const norva::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    // Bank, inventory and guild bank gold; other resources are other handlers'.
    virtual void
    handleResourceBalanceMessage(const norva::protobuf::protocol::GameserverMessageResourceBalance& Message);
    virtual void
    handleHirelingNameChangeMessage(const norva::protobuf::protocol::GameserverMessageHirelingNameChange& Message);
    virtual void
    handlePlayerDataTournamentMessage(const norva::protobuf::protocol::GameserverMessagePlayerDataTournament& Message);
    // Only a message with its playtime section sets whether playtime runs only while fighting.
    virtual void handleTournamentInformationMessage(
        const norva::protobuf::protocol::GameserverMessageTournamentInformation& Message);

    virtual void requestGoNorth();
    virtual void requestGoEast();
    virtual void requestGoSouth();
    virtual void requestGoWest();
    virtual void requestStop();
    virtual void requestCancel();
    virtual void requestGoNorthEast();
    virtual void requestGoSouthEast();
    virtual void requestGoSouthWest();
    virtual void requestGoNorthWest();
    // The steps in walking order. A direction outside the eight sends nothing and is logged
    // ("Invalid direction").
    virtual void requestGoPath(const std::vector<norva::worldmap::EWorldMapDirection>& Steps);
    virtual void requestRotateNorth();
    virtual void requestRotateEast();
    virtual void requestRotateSouth();
    virtual void requestRotateWest();

    // The walk of a live session, which the server's snap-backs and stops reach; replayed
    // sessions have none. Replaces the one attached before.
    virtual void setMovementIntentHandler(std::shared_ptr<IPlayerMovementIntentHandler> pMovementIntentHandler);

signals:
    void sendEnterWorld(const norva::protobuf::protocol::GameclientMessageEnterWorld& Message);
    void sendGoNorth(const norva::protobuf::protocol::GameclientMessageGoNorth& Message);
    void sendGoEast(const norva::protobuf::protocol::GameclientMessageGoEast& Message);
    void sendGoSouth(const norva::protobuf::protocol::GameclientMessageGoSouth& Message);
    void sendGoWest(const norva::protobuf::protocol::GameclientMessageGoWest& Message);
    void sendStop(const norva::protobuf::protocol::GameclientMessageStop& Message);
    void sendCancel(const norva::protobuf::protocol::GameclientMessageCancel& Message);
    void sendGoNorthEast(const norva::protobuf::protocol::GameclientMessageGoNorthEast& Message);
    void sendGoSouthEast(const norva::protobuf::protocol::GameclientMessageGoSouthEast& Message);
    void sendGoSouthWest(const norva::protobuf::protocol::GameclientMessageGoSouthWest& Message);
    void sendGoNorthWest(const norva::protobuf::protocol::GameclientMessageGoNorthWest& Message);
    void sendGoPath(const norva::protobuf::protocol::GameclientMessageGoPath& Message);
    void sendRotateNorth(const norva::protobuf::protocol::GameclientMessageRotateNorth& Message);
    void sendRotateEast(const norva::protobuf::protocol::GameclientMessageRotateEast& Message);
    void sendRotateSouth(const norva::protobuf::protocol::GameclientMessageRotateSouth& Message);
    void sendRotateWest(const norva::protobuf::protocol::GameclientMessageRotateWest& Message);
    void sendSetTactics(const norva::protobuf::protocol::GameclientMessageSetTactics& Message);
    void worldEntered();
    void showSelectOutfitDialog();
    void showHirelingNameChangeConfiguration(quint32 CreatureID, quint32 ObjectID);
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TPlayerData> m_pPlayerData;
    std::shared_ptr<norva::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<TOutfitDialogStorage> m_pOutfitDialogStorage;
    std::shared_ptr<::shared::IClockService> m_pClock;
    bool m_AllowEveryoneToInspect;
    std::shared_ptr<IPlayerMovementIntentHandler> m_pMovementIntentHandler;
};

} // namespace norva::game
