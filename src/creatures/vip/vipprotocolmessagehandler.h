#pragma once

#include <QObject>

#include <memory>

namespace norva::protobuf::protocol
{
class GameserverMessageBuddyData;
class GameserverMessageBuddyStatusChange;
class GameserverMessageBuddyGroupData;
} // namespace norva::protobuf::protocol

namespace norva::creatures
{

class TVipStorage;

// Turns the server's VIP messages into VIP storage updates: a whole entry, a new online state, or
// the complete group list. Icon ids and group ids keep their low byte; the storage then turns
// icons above 10 into 0. GUI thread only.
class TVipProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TVipProtocolMessageHandler(std::shared_ptr<TVipStorage> pStorage);
    ~TVipProtocolMessageHandler() override;

public slots:
    void handleBuddyData(const norva::protobuf::protocol::GameserverMessageBuddyData& BuddyDataMessage);
    // Reads only the character id and the state; the storage announces a login if asked to.
    void handleBuddyStatusChange(
        const norva::protobuf::protocol::GameserverMessageBuddyStatusChange& BuddyStatusChangeMessage);
    void handleBuddyGroupData(const norva::protobuf::protocol::GameserverMessageBuddyGroupData& BuddyGroupData);

private:
    std::shared_ptr<TVipStorage> m_pStorage;
};

} // namespace norva::creatures
