#include "friends/friendsfriendliststorage.h"

#include <algorithm>

namespace norva::friends
{

const TFriendEntries& TFriendsFriendListStorage::friendList() const
{
    return m_FriendList;
}

void TFriendsFriendListStorage::setFriendList(TFriendEntries FriendList)
{
    m_FriendList = std::move(FriendList);
    emit friendListChanged();
}

void TFriendsFriendListStorage::removeFriend(uint32_t AccountId)
{
    const auto It = findEntry(AccountId);
    if (It != m_FriendList.end())
        m_FriendList.erase(It);
    emit friendListChanged();
}

void TFriendsFriendListStorage::setFriendGroup(uint32_t AccountId, int FriendGroup)
{
    const auto It = findEntry(AccountId);
    if (It != m_FriendList.end())
        It->friendGroup = FriendGroup;
    emit friendListChanged();
}

QString TFriendsFriendListStorage::maincharNameForAccountID(uint32_t AccountId) const
{
    const auto It = findEntry(AccountId);
    return It != m_FriendList.end() ? It->character.characterName : QString();
}

int TFriendsFriendListStorage::friendGroupForAccountID(uint32_t AccountId) const
{
    const auto It = findEntry(AccountId);
    return It != m_FriendList.end() ? It->friendGroup : 0;
}

TFriendEntries::iterator TFriendsFriendListStorage::findEntry(uint32_t AccountId)
{
    return std::find_if(m_FriendList.begin(), m_FriendList.end(),
                        [AccountId](const auto& Entry) { return Entry.character.accountId == AccountId; });
}

TFriendEntries::const_iterator TFriendsFriendListStorage::findEntry(uint32_t AccountId) const
{
    return std::find_if(m_FriendList.cbegin(), m_FriendList.cend(),
                        [AccountId](const auto& Entry) { return Entry.character.accountId == AccountId; });
}

} // namespace norva::friends

#include "moc_friendsfriendliststorage.cpp"
