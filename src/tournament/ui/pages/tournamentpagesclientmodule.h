#pragma once

#include "contracts/module/iclientmodule.h"

#include <QPointer>

namespace norva::tournament
{

class TTournamentCharacterPageController;

// The game client's tournament playtime indicator in the game window and the tournament dialog's
// leaderboard and character pages: made once with the window, they follow each session hand-over
// (the pages through the dialog that owns them).
class TTournamentPagesClientModule : public norva::contracts::IClientModule
{
public:
    enum EPhase : int
    {
        PlaytimeIndicator,
        // The leaderboard and character pages join the tournament dialog.
        TournamentPages,
        // The indicator takes the new session.
        PlaytimeIndicatorFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TTournamentPagesClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(norva::contracts::TClientModuleContext& Context, int Phase,
                           const norva::contracts::TGameSessionChange& Change) override;
    void registerQmlTypes() override;

private:
    // Owned by the tournament dialog.
    QPointer<TTournamentCharacterPageController> m_pCharacterPage;
};

} // namespace norva::tournament
