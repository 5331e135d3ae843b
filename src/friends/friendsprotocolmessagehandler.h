#pragma once

#include "friends/friendrecords.h"

#include "protobuf/protocol/gameclient_friends.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"

#include <QObject>
#include <QString>

#include <memory>

namespace norva::friends
{

class TFriendsStorage;

// The friend system's side of the wire protocol: builds every friend-system action the pages ask
// for and emits it, and writes every friend-system data message into the session's friends
// storages and raises the friend system's events. It keeps no state of its own and shows nothing
// itself. A friend group outside 0..3 makes the group converter throw std::runtime_error
// "unhandled enum value" before anything is emitted or stored. GUI thread only.
class TFriendsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TFriendsProtocolMessageHandler(std::shared_ptr<TFriendsStorage> pStorage);
    ~TFriendsProtocolMessageHandler() override;

    virtual void sendRequestFriendList();
    virtual void sendRequestInviteList();
    virtual void sendRequestBlacklist();
    virtual void sendInviteAccount(uint32_t AccountId);
    virtual void sendAcceptInvite(uint32_t AccountId, int FriendGroup);
    virtual void sendRejectInvite(uint32_t AccountId);
    virtual void sendCancelInvite(uint32_t AccountId);
    virtual void sendBlacklistAccount(uint32_t AccountId);
    virtual void sendRemoveFromBlacklist(uint32_t AccountId);
    virtual void sendRemoveFriend(uint32_t AccountId);
    virtual void sendChangeFriendGroup(uint32_t AccountId, int FriendGroup);
    virtual void sendSearchAccount(const QString& SearchText);
    virtual void sendRequestAccountBadges();
    virtual void sendSetBadgeVisibility(uint32_t BadgeId, bool Visible);
    virtual void sendSetCharacterTitle(uint8_t TitleId);
    virtual void sendRequestVisibilitySettings();
    virtual void sendSetVisibilitySetting(const TVisibilitySetting& Setting);

signals:
    void sendFriendSystemAction(
        const norva::protobuf::protocol::GameclientMessageFriendSystemAction& FriendSystemActionMessage);
    // Every error message ends with this one, after the signal of its kind.
    void errorReceived();
    // The account cannot use the friend system (it has no main character).
    void cannotUseFriendSystemError();
    // A failure the server describes in its own words (plain text).
    void genericFriendSystemError(QString ErrorMessage);
    void newFriendInviteReceived();
    void newFriendshipReceived();

public slots:
    void handleFriendSystemDataMessage(
        const norva::protobuf::protocol::GameserverMessageFriendSystemData& FriendSystemDataMessage);

private:
    void sendAction(norva::protobuf::protocol::FRIENDSYSTEM_ACTION Action);
    void sendAccountAction(norva::protobuf::protocol::FRIENDSYSTEM_ACTION Action, uint32_t AccountId);
    void sendAccountGroupAction(norva::protobuf::protocol::FRIENDSYSTEM_ACTION Action, uint32_t AccountId,
                                int FriendGroup);
    void handleError(const norva::protobuf::protocol::FriendDataError& Error);
    void handleFriendList(const norva::protobuf::protocol::GameserverMessageFriendSystemData& Message);
    void handleInvites(const norva::protobuf::protocol::GameserverMessageFriendSystemData& Message);
    void handleBlacklist(const norva::protobuf::protocol::GameserverMessageFriendSystemData& Message);
    void handleAccountSearch(const norva::protobuf::protocol::FriendAccountSearchResults& Results);
    void handleBadges(const norva::protobuf::protocol::GameserverMessageFriendSystemData& Message);
    void handleSettings(const norva::protobuf::protocol::GameserverMessageFriendSystemData& Message);

    std::shared_ptr<TFriendsStorage> m_pStorage;
};

} // namespace norva::friends
