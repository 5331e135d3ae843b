#pragma once

#include "friends/friendrecords.h"

#include <QObject>

#include <memory>

namespace norva::friends
{

class TFriendsAccountSearchStorage;
class TFriendsFriendListStorage;
class TFriendsInviteStorage;

// What the server last told a game session about the account in the friend system: the three
// list storages, the account's badges and the visibility settings of the friend groups. Nothing
// is kept beyond the session.
class TFriendsStorage : public QObject
{
    Q_OBJECT

public:
    // Null storages are replaced by empty ones, so the accessors never return null.
    TFriendsStorage(std::shared_ptr<TFriendsFriendListStorage> pFriendList,
                    std::shared_ptr<TFriendsAccountSearchStorage> pAccountSearch,
                    std::shared_ptr<TFriendsInviteStorage> pInvites);
    ~TFriendsStorage() override;

    std::shared_ptr<TFriendsFriendListStorage> friendListStorage() const;
    std::shared_ptr<TFriendsAccountSearchStorage> accountSearchStorage() const;
    std::shared_ptr<TFriendsInviteStorage> inviteStorage() const;

    const std::vector<TAccountBadge>& accountBadges() const;
    void setAccountBadges(std::vector<TAccountBadge> Badges);
    // The stored settings; with none stored, one entry per group 0..3 with every flag false.
    std::vector<TVisibilitySetting> visibilitySettings() const;
    void setVisibilitySettings(std::vector<TVisibilitySetting> Settings);

signals:
    void accountBadgesChanged();
    void visibilitySettingsChanged();

private:
    std::shared_ptr<TFriendsFriendListStorage> m_pFriendList;
    std::shared_ptr<TFriendsAccountSearchStorage> m_pAccountSearch;
    std::shared_ptr<TFriendsInviteStorage> m_pInvites;
    std::vector<TAccountBadge> m_AccountBadges;
    std::vector<TVisibilitySetting> m_VisibilitySettings;
};

} // namespace norva::friends
