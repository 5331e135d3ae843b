#pragma once

#include "contracts/module/dialogclientmodule.h"

namespace norva::highscores
{

// The game client's highscores dialog in the game window's dialog placeholder: it takes the
// client's open-highscores actions and follows each session hand-over (which closes it).
class THighscoresDialogClientModule : public norva::contracts::TDialogClientModule
{
public:
    enum EPhase : int
    {
        HighscoresDialog,
        // The dialog takes the client's actions.
        HighscoresDialogRouting,
        // The dialog closes and takes the new session.
        HighscoresDialogFollowsSession,
    };
    // The table rows name this module through its phases.
    friend THighscoresDialogClientModule* moduleOfPhase(EPhase);

    THighscoresDialogClientModule();
    void registerQmlTypes() override;
};

} // namespace norva::highscores
