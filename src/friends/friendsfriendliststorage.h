#pragma once

#include "friends/friendrecords.h"

#include <QObject>

namespace norva::friends
{

// The account's friend list as the server last sent it.
class TFriendsFriendListStorage : public QObject
{
    Q_OBJECT

public:
    const TFriendEntries& friendList() const;
    void setFriendList(TFriendEntries FriendList);
    // The next three act on the first entry of that account; the change signal comes also when
    // no entry matched.
    void removeFriend(uint32_t AccountId);
    void setFriendGroup(uint32_t AccountId, int FriendGroup);
    // Empty when the account is not in the list.
    QString maincharNameForAccountID(uint32_t AccountId) const;
    // 0 (no friend) when the account is not in the list.
    int friendGroupForAccountID(uint32_t AccountId) const;

signals:
    void friendListChanged();

private:
    TFriendEntries::iterator findEntry(uint32_t AccountId);
    TFriendEntries::const_iterator findEntry(uint32_t AccountId) const;

    TFriendEntries m_FriendList;
};

} // namespace norva::friends
