#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::cyclopedia
{

struct TCyclopediaDialogTabs;

// The game client's cyclopedia in the game window's dialog placeholder: made once with its six
// tabs, it publishes into the client's router, answers the open and close cyclopedia actions and
// follows each session hand-over.
class TCyclopediaDialogClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        CyclopediaDialog,
        // The dialog publishes its tabs' actions and handles the open and close actions.
        CyclopediaDialogRouting,
        // The dialog empties its backlog, closes and hands the new session and the premium time
        // storage to its tabs.
        CyclopediaDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TCyclopediaDialogClientModule* moduleOfPhase(EPhase);

    TCyclopediaDialogClientModule();

    void registerQmlTypes() override;

private:
    // The six tabs, one line each.
    static void createTabs(norva::contracts::TClientModuleContext& Context, TCyclopediaDialogTabs& Tabs);
};

} // namespace norva::cyclopedia
