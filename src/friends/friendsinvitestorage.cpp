#include "friends/friendsinvitestorage.h"

namespace norva::friends
{

const std::vector<TInviteList::TInviteListEntry>& TFriendsInviteStorage::sentInvites() const
{
    return m_SentInvites;
}

const std::vector<TInviteList::TInviteListEntry>& TFriendsInviteStorage::receivedInvites() const
{
    return m_ReceivedInvites;
}

const std::vector<TBlacklist::TBlacklistEntry>& TFriendsInviteStorage::blacklist() const
{
    return m_Blacklist;
}

void TFriendsInviteStorage::setInvites(std::vector<TInviteList::TInviteListEntry> Sent,
                                       std::vector<TInviteList::TInviteListEntry> Received)
{
    m_SentInvites = std::move(Sent);
    m_ReceivedInvites = std::move(Received);
    emit inviteListChanged();
}

void TFriendsInviteStorage::setBlacklist(std::vector<TBlacklist::TBlacklistEntry> Blacklist)
{
    m_Blacklist = std::move(Blacklist);
    emit blacklistChanged();
}

} // namespace norva::friends

#include "moc_friendsinvitestorage.cpp"
