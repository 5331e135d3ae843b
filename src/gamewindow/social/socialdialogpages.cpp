#include "gamewindow/idialogtabpage.h"
#include "gamewindow/social/socialdialogcontroller.h"

namespace norva::gamewindow
{

IDialogTabPage* createSocialDialogPage(TSocialDialogController::EDialogTab Tab, const TSocialDialogPageContext& Context)
{
    // One case per tab that has a page, each made with Context.pParent as its parent.
    switch (Tab)
    {
    default:
        static_cast<void>(Context);
        return nullptr;
    }
}

} // namespace norva::gamewindow
