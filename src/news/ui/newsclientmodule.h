#pragma once

#include "contracts/module/iclientmodule.h"

namespace norva::news
{

// The game client's news and calendar in the game window: the event schedule with its uploader,
// the calendar dialog, the news dialog and the news button. Made once with the game window; the
// dialogs publish into the client's router and follow each session hand-over.
class TNewsWindowClientModule : public norva::contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The event schedule, announced to the calendar (the game window's preview follows it from
        // the window's own module); the news dialog and button.
        NewsAndCalendar,
        // The news dialog and button publish their game actions; the dialog takes the client's.
        NewsRouting,
        // The calendar takes the client's actions.
        CalendarRouting,
        // The news dialog and button take the new session.
        NewsFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TNewsWindowClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::contracts::TClientModuleContext& Context, int Phase,
                           const norva::contracts::TGameSessionChange& Change) override;
};

} // namespace norva::news
