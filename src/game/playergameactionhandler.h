#pragma once

#include "input/actions/igameaction.h"

#include <QObject>

#include <memory>

namespace norva::creatures
{
class TCreatureStorage;
}

namespace norva::protobuf::protocol
{
class GameclientMessageMount;
class GameclientMessageGetOutfit;
class GameclientMessageSetOutfit;
class GameclientMessageSetHirelingName;
class GameclientMessageSetTactics;
class GameclientMessageInspectPlayer;
} // namespace norva::protobuf::protocol

namespace norva::game
{

class TPlayerData;

// The game actions about the own character that become client messages: the inspection
// permission (18, 19), mounting (62 to 64), the outfit dialog's data (100), the outfits of the
// character, of a hireling and of a show-off socket (101, 102, 104), a hireling's name (103) and
// the tactics (227), which are also stored in the player data. Other actions are ignored.
//
// An outfit-dialog kind or a tactic mode out of range throws std::runtime_error "unhandled enum
// value" out of its operation and sends nothing; handleGameAction logs it, so that no exception
// leaves the router's delivery. GUI thread only.
class TPlayerGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerGameActionHandler(std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage,
                             std::shared_ptr<TPlayerData> pPlayerData);
    ~TPlayerGameActionHandler() override;

    virtual void handleMountPlayerAction();
    virtual void handleUnmountPlayerAction();
    virtual void handleToggleMountedAction();
    virtual void handleRequestOutfitsAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleSetPlayerOutfitAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleSetHirelingOutfitAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleSetHirelingNameAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void
    handleSetShowOffSocketConfigurationAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleSetTacticsAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleInspectionModeSixAction();
    virtual void handleInspectionModeSevenAction();

public slots:
    // Passes each of the handler's types to its operation; an empty pointer and other types are
    // ignored.
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void sendMount(const norva::protobuf::protocol::GameclientMessageMount& Message);
    void sendGetOutfit(const norva::protobuf::protocol::GameclientMessageGetOutfit& Message);
    void sendSetOutfit(const norva::protobuf::protocol::GameclientMessageSetOutfit& Message);
    void sendSetHirelingName(const norva::protobuf::protocol::GameclientMessageSetHirelingName& Message);
    void sendSetTactics(const norva::protobuf::protocol::GameclientMessageSetTactics& Message);
    void sendInspectPlayer(const norva::protobuf::protocol::GameclientMessageInspectPlayer& Message);

private:
    void dispatch(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    void sendMountMessage(bool Mounted);
    void sendInspectPlayerCommand(int Command);

    std::shared_ptr<norva::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TPlayerData> m_pPlayerData;
};

} // namespace norva::game
