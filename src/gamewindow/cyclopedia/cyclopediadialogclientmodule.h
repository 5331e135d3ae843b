#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

struct TCyclopediaDialogTabs;

// The game client's cyclopedia in the game window's dialog placeholder: made once with its six
// tabs, it publishes into the client's router, answers the open and close cyclopedia actions and
// follows each session hand-over.
class TCyclopediaDialogClientModule : public norva::client::IClientModule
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

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;

    void registerQmlTypes() override;

private:
    // The six tabs, one line each.
    static void createTabs(norva::client::TClientModuleContext& Context, TCyclopediaDialogTabs& Tabs);
};

} // namespace norva::gamewindow
