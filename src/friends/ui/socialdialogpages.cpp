#include "contracts/dialogs/idialogtabpage.h"
#include "friends/ui/friendsaccountsearchpagecontroller.h"
#include "friends/ui/friendsbadgespagecontroller.h"
#include "friends/ui/friendsconfigurationpagecontroller.h"
#include "friends/ui/friendsfriendlistpagecontroller.h"
#include "friends/ui/friendsinvitespagecontroller.h"
#include "friends/ui/socialdialogcontroller.h"
#include "teamfinder/ui/teamassemblepagecontroller.h"
#include "teamfinder/ui/teamjoinpagecontroller.h"

using norva::teamfinder::TTeamAssemblePageController;
using norva::teamfinder::TTeamJoinPageController;

namespace norva::friends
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

} // namespace norva::friends
