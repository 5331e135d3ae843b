#include "friends/friendsstorage.h"

#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsfriendliststorage.h"
#include "friends/friendsinvitestorage.h"

namespace norva::friends
{

namespace
{

template <typename TStorage>
std::shared_ptr<TStorage> friendsStorageOrEmpty(std::shared_ptr<TStorage> pStorage)
{
    return pStorage ? std::move(pStorage) : std::make_shared<TStorage>();
}

} // namespace

TFriendsStorage::TFriendsStorage(std::shared_ptr<TFriendsFriendListStorage> pFriendList,
                                 std::shared_ptr<TFriendsAccountSearchStorage> pAccountSearch,
                                 std::shared_ptr<TFriendsInviteStorage> pInvites)
    : m_pFriendList(friendsStorageOrEmpty(std::move(pFriendList)))
    , m_pAccountSearch(friendsStorageOrEmpty(std::move(pAccountSearch)))
    , m_pInvites(friendsStorageOrEmpty(std::move(pInvites)))
{
}

TFriendsStorage::~TFriendsStorage() = default;

std::shared_ptr<TFriendsFriendListStorage> TFriendsStorage::friendListStorage() const
{
    return m_pFriendList;
}

std::shared_ptr<TFriendsAccountSearchStorage> TFriendsStorage::accountSearchStorage() const
{
    return m_pAccountSearch;
}

std::shared_ptr<TFriendsInviteStorage> TFriendsStorage::inviteStorage() const
{
    return m_pInvites;
}

const std::vector<TAccountBadge>& TFriendsStorage::accountBadges() const
{
    return m_AccountBadges;
}

void TFriendsStorage::setAccountBadges(std::vector<TAccountBadge> Badges)
{
    m_AccountBadges = std::move(Badges);
    emit accountBadgesChanged();
}

std::vector<TVisibilitySetting> TFriendsStorage::visibilitySettings() const
{
    if (!m_VisibilitySettings.empty())
        return m_VisibilitySettings;
    std::vector<TVisibilitySetting> Defaults;
    for (int Group = 0; Group <= 3; ++Group)
        Defaults.push_back(TVisibilitySetting{Group, false, false, false});
    return Defaults;
}

void TFriendsStorage::setVisibilitySettings(std::vector<TVisibilitySetting> Settings)
{
    m_VisibilitySettings = std::move(Settings);
    emit visibilitySettingsChanged();
}

} // namespace norva::friends

#include "moc_friendsstorage.cpp"
