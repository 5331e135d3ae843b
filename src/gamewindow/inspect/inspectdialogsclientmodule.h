#pragma once

#include "client/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's inspect-object and inspect-player dialogs in the game window's dialog
// placeholder: the object dialog takes the client's inspect actions, both publish into the
// client's router, follow each session hand-over and close when the session ends.
class TInspectDialogsClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        InspectDialogs,
        // The object dialog takes the inspect action; both publish their clipboard and cyclopedia
        // actions.
        InspectDialogsRouting,
        // Both close and take the new session.
        InspectDialogsFollowSession,
        // Open dialogs close with the ended session's play.
        InspectDialogsCloseWithSession,
    };
    // The table rows name this module through its phases.
    friend TInspectDialogsClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                           const norva::client::TGameSessionChange& Change) override;
};

} // namespace norva::gamewindow
