#pragma once

#include <QObject>

#include <memory>

namespace norva::input
{
class IGameAction;
class TGameActionMoveObject;
} // namespace norva::input

namespace norva::protocol
{
class TGameActionContextHelper;
}

namespace norva::protobuf::protocol
{
class GameclientMessageMoveObject;
}

namespace norva::worldmap
{

// Sends the moves of objects whose destination is a field of the world map: an item dragged from
// a container, the inventory or another field onto the map. Moves to other destinations are the
// container handler's, which acts on the same action, so each move is sent once. Dropping an
// object on the field it already lies on sends nothing. GUI thread only.
class TWorldMapGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TWorldMapGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper);
    ~TWorldMapGameActionHandler() override;

signals:
    void sendMoveObject(const norva::protobuf::protocol::GameclientMessageMoveObject& MoveObjectMessage);

public slots:
    // Passes moves on to handleMoveObjectGameAction; every other action, and none, is ignored.
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    virtual void handleMoveObjectGameAction(std::shared_ptr<norva::input::TGameActionMoveObject> pGameActionMoveObject);

private:
    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
};

} // namespace norva::worldmap
