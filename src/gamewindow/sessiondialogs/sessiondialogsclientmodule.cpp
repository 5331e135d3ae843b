#include "gamewindow/sessiondialogs/sessiondialogsclientmodule.h"

#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "gamewindow/bugreportdialogcontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/hireling/hirelingnamechangecontroller.h"
#include "gamewindow/reportviolationcontroller.h"
#include "gamewindow/sessiondialogs/deathdialogcontroller.h"
#include "gamewindow/sessiondialogs/edittextcontroller.h"
#include "gamewindow/sessiondialogs/linkcopywarningdialogcontroller.h"
#include "gamewindow/sessiondialogs/selectobjectamountdialogcontroller.h"
#include "gamewindow/sessiondialogs/sessiondialogs.h"
#include "gamewindow/sessiondialogs/sessiondialogsqmltypes.h"

namespace norva::gamewindow
{

TSessionDialogsClientModule::~TSessionDialogsClientModule() = default;

TSessionDialogsClientModule::TSessionDialogsClientModule()
    : TDialogClientModule(placeholderOf<TGameWindowController>())
{
    registerQmlTypesBeforeMaking();
    // The client's game-action wiring joins the dialogs to its router.
    dialog<TSessionDialogs>("m_pSessionDialogs", SessionDialogs)
        .publishesIn(SessionDialogsRouting)
        .partHandlesIn(ReportViolationRouting, &TSessionDialogs::getReportViolationDialog)
        .partHandlesIn(BugReportRouting, &TSessionDialogs::getBugReportDialog)
        .partHandlesIn(LinkCopyWarningRouting, &TSessionDialogs::getLinkCopyWarning)
        .partHandlesIn(SelectObjectAmountRouting, &TSessionDialogs::getSelectObjectAmountDialog)
        .partFollowsSessionIn(SelectObjectAmountFollowsSession, &TSessionDialogs::getSelectObjectAmountDialog,
                              &TSelectObjectAmountDialogController::connectToGameSession)
        .partFollowsSessionIn(ReportViolationFollowsSession, &TSessionDialogs::getReportViolationDialog,
                              &TReportViolationController::setGameSession)
        .partFollowsSessionIn(EditTextFollowsSession, &TSessionDialogs::getEditTextDialog,
                              &TEditTextController::connectToGameSession)
        .partFollowsSessionIn(DeathDialogFollowsSession, &TSessionDialogs::getDeathDialog,
                              &TDeathDialogController::connectToGameSession)
        .partFollowsSessionIn(BugReportFollowsSession, &TSessionDialogs::getBugReportDialog,
                              &TBugReportDialogController::setGameSession)
        .partFollowsSessionIn(HirelingNameChangeFollowsSession, &TSessionDialogs::getHirelingNameChange,
                              &THirelingNameChangeController::connectToGameSession)
        .eachFrameIn(DeathDialogFrame, &TSessionDialogs::onFrame);
}

void TSessionDialogsClientModule::registerQmlTypes()
{
    registerSessionDialogsQmlTypes();
}

} // namespace norva::gamewindow
