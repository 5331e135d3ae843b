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
// permission (18, 19), mounting (62 to 64), the outfit dialog's data (100) and the tactics (227),
// which are also stored in the player data. Other actions are ignored; an action that fails to
// convert is logged and sends nothing. GUI thread only.
class TPlayerGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerGameActionHandler(std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage,
                             std::shared_ptr<TPlayerData> pPlayerData);
    ~TPlayerGameActionHandler() override;

public slots:
    // An empty pointer is ignored.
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
    void dispatch(const norva::input::IGameAction& GameAction);
    void sendMountMessage(bool Mounted);
    void handleToggleMounted();
    void handleRequestOutfits(const norva::input::IGameAction& GameAction);
    void handleSetTactics(const norva::input::IGameAction& GameAction);
    void sendInspectPlayerCommand(int Command);

    std::shared_ptr<norva::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TPlayerData> m_pPlayerData;
};

} // namespace norva::game
