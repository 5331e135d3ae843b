#include "gamewindow/idialogtabpage.h"
#include "gamewindow/social/socialdialogcontroller.h"
#include "gamewindow/teamfinder/teamassemblepagecontroller.h"
#include "gamewindow/teamfinder/teamjoinpagecontroller.h"

namespace norva::gamewindow
{

IDialogTabPage* createSocialDialogPage(TSocialDialogController::EDialogTab Tab, const TSocialDialogPageContext& Context)
{
    // One case per tab that has a page, each made with Context.pParent as its parent.
    switch (Tab)
    {
    case TSocialDialogController::JoinTeam:
        return new TTeamJoinPageController(Context.pParent);
    case TSocialDialogController::AssembleTeam:
        return new TTeamAssemblePageController(Context.pQmlEngine, Context.pParentItem, Context.pParent);
    default:
        static_cast<void>(Context);
        return nullptr;
    }
}

} // namespace norva::gamewindow
