#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::gamewindow
{

// The game client's dialogs that follow the game session, made in the game window's dialog
// placeholder once the window exists, and put on the client's game-action router.
class TSessionDialogsClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        // The dialogs under the game window's dialog placeholder, on the client's router.
        SessionDialogs,
        // The dialogs publish into the client's router.
        SessionDialogsRouting,
        // Each dialog that takes the client's actions does so at its own place of the handlers'
        // order: the rule violation report, the bug report, the link-copy warning and the
        // select-amount dialog.
        ReportViolationRouting,
        BugReportRouting,
        LinkCopyWarningRouting,
        SelectObjectAmountRouting,
        // Each dialog that answers the server follows the session at its own place of the
        // hand-over: the select-amount dialog, the rule violation report, the edit-text dialog,
        // the death dialog, the bug report dialog and the hireling rename.
        SelectObjectAmountFollowsSession,
        ReportViolationFollowsSession,
        EditTextFollowsSession,
        DeathDialogFollowsSession,
        BugReportFollowsSession,
        HirelingNameChangeFollowsSession,
        // The death dialog shows a few frames after the server reported the death.
        DeathDialogFrame,
    };
    // The table rows name this module through its phases.
    friend TSessionDialogsClientModule* moduleOfPhase(EPhase);

    TSessionDialogsClientModule();
    ~TSessionDialogsClientModule() override;

    void registerQmlTypes() override;
};

} // namespace norva::gamewindow
