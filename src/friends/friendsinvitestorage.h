#pragma once

#include "friends/friendrecords.h"

#include <QObject>

namespace norva::friends
{

// The friend invites the account has sent and received, and its blacklist, as the server last
// sent them.
class TFriendsInviteStorage : public QObject
{
    Q_OBJECT

public:
    const std::vector<TInviteList::TInviteListEntry>& sentInvites() const;
    const std::vector<TInviteList::TInviteListEntry>& receivedInvites() const;
    const std::vector<TBlacklist::TBlacklistEntry>& blacklist() const;
    // Replaces both lists and notifies once.
    void setInvites(std::vector<TInviteList::TInviteListEntry> Sent,
                    std::vector<TInviteList::TInviteListEntry> Received);
    void setBlacklist(std::vector<TBlacklist::TBlacklistEntry> Blacklist);

signals:
    void inviteListChanged();
    void blacklistChanged();

private:
    std::vector<TInviteList::TInviteListEntry> m_SentInvites;
    std::vector<TInviteList::TInviteListEntry> m_ReceivedInvites;
    std::vector<TBlacklist::TBlacklistEntry> m_Blacklist;
};

} // namespace norva::friends
