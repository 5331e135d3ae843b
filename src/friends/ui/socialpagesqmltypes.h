#pragma once

namespace norva::friends
{

// Registers the friend-system pages of the social dialog with their enumerations in
// "com.orlwick.qmlcomponents" 1.0 ("FriendsFriendListPageController", "FriendsInvitesPageController",
// "FriendsAccountSearchPageController", "FriendsBadgesPageController",
// "FriendsConfigurationPageController") and the account search's list holders. Once per process.
void registerSocialPagesQmlTypes();

} // namespace norva::friends
