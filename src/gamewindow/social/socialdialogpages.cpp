#include "contracts/dialogs/idialogtabpage.h"
#include "gamewindow/social/friendsaccountsearchpagecontroller.h"
#include "gamewindow/social/friendsbadgespagecontroller.h"
#include "gamewindow/social/friendsconfigurationpagecontroller.h"
#include "gamewindow/social/friendsfriendlistpagecontroller.h"
#include "gamewindow/social/friendsinvitespagecontroller.h"
#include "gamewindow/social/socialdialogcontroller.h"
#include "gamewindow/teamfinder/teamassemblepagecontroller.h"
#include "gamewindow/teamfinder/teamjoinpagecontroller.h"

namespace norva::gamewindow
{

norva::contracts::IDialogTabPage* createSocialDialogPage(TSocialDialogController::EDialogTab Tab, const TSocialDialogPageContext& Context)
{
    // One case per tab that has a page, each made with Context.pParent as its parent.
    switch (Tab)
    {
    case TSocialDialogController::FriendList:
        return new TFriendsFriendListPageController(Context.pQmlEngine, Context.pParentItem, Context.pParent);
    case TSocialDialogController::Invites:
        return new TFriendsInvitesPageController(Context.pParent);
    case TSocialDialogController::AccountSearch:
        return new TFriendsAccountSearchPageController(Context.pQmlEngine, Context.pParentItem, Context.pClientOptions,
                                                       Context.pParent);
    case TSocialDialogController::Badges:
        return new TFriendsBadgesPageController(Context.pParent);
    case TSocialDialogController::FriendsConfiguration:
        return new TFriendsConfigurationPageController(Context.pParent);
    case TSocialDialogController::JoinTeam:
        return new TTeamJoinPageController(Context.pParent);
    case TSocialDialogController::AssembleTeam:
        return new TTeamAssemblePageController(Context.pQmlEngine, Context.pParentItem, Context.pParent);
    default:
        return nullptr;
    }
}

} // namespace norva::gamewindow
