#pragma once

#include <QObject>

#include <memory>

namespace norva::input
{
class IGameAction;
class TGameActionAddNewVip;
class TGameActionRemoveVip;
class TGameActionRequestVipDataUpdate;
class TGameActionAddNewVipGroup;
class TGameActionRemoveVipGroup;
class TGameActionRequestVipGroupUpdate;
} // namespace norva::input

namespace norva::protobuf::protocol
{
class GameclientMessageAddBuddy;
class GameclientMessageRemoveBuddy;
class GameclientMessageEditBuddy;
class GameclientMessageBuddyGroup;
} // namespace norva::protobuf::protocol

namespace norva::creatures
{

class TVipStorage;

// Turns the VIP list's game actions (types 121, 122, 124, 126, 127 and 129) into client messages.
// Removing and editing a VIP change the storage first; adding a VIP and every group change wait
// for the server's answer. A name that matches no VIP or no group sends nothing. GUI thread only.
class TVipGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TVipGameActionHandler(std::shared_ptr<TVipStorage> pStorage);
    ~TVipGameActionHandler() override;

signals:
    void sendAddBuddy(const norva::protobuf::protocol::GameclientMessageAddBuddy& AddBuddyMessage);
    void sendRemoveBuddy(const norva::protobuf::protocol::GameclientMessageRemoveBuddy& RemoveBuddyMessage);
    void sendEditBuddy(const norva::protobuf::protocol::GameclientMessageEditBuddy& EditBuddyMessage);
    void sendBuddyGroup(const norva::protobuf::protocol::GameclientMessageBuddyGroup& BuddyGroupMessage);

public slots:
    // Ignores an empty action and every other type.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void handleAddNewVipGameAction(std::shared_ptr<norva::input::TGameActionAddNewVip> pAction);
    void handleRemoveVipGameAction(std::shared_ptr<norva::input::TGameActionRemoveVip> pAction);
    // Keeps the stored state, which may be newer than the edited record's.
    void handleRequestVipDataUpdateGameAction(std::shared_ptr<norva::input::TGameActionRequestVipDataUpdate> pAction);
    void handleAddNewVipGroupGameAction(std::shared_ptr<norva::input::TGameActionAddNewVipGroup> pAction);
    void handleRemoveVipGroupGameAction(std::shared_ptr<norva::input::TGameActionRemoveVipGroup> pAction);
    void handleRequestVipGroupUpdateGameAction(std::shared_ptr<norva::input::TGameActionRequestVipGroupUpdate> pAction);

private:
    std::shared_ptr<TVipStorage> m_pStorage;
};

} // namespace norva::creatures
