#pragma once

#include "contracts/module/iclientmodule.h"
#include "contracts/module/modulekind.h"

#include <memory>
#include <vector>

namespace norva::client
{

class TGameClientBase;

// The places in the game client's life at which it runs rows of its module table.
enum class EClientStep
{
    // The init steps of the service locator, each its own virtual operation.
    CoreServices,
    QmlHelpers,
    Assets,
    SpriteResolver,
    AppearanceInstances,
    Minimap,
    // The steps that need the main window.
    SpriteTextureProvider,
    GameActionRouting,
    // The game client's window-level services, after the locator's QML helpers.
    WindowLevelServices,
    // The game client's own additions to init, after the locator's steps.
    ClientServices,
    // The game window, once per run after the appearances: its controller and items, the main
    // window, the login state machine and the dialogs.
    GameWindowBuild,
    // Then every object of the game window build joins the client's game-action routing: the
    // handlers in the order of the rows.
    WindowGameActionRouting,
    // Then the reports kept for the window are shown.
    GameWindowReports,
    // The current session changes (client's setCurrentGameSession): the old session, stopped,
    // is given empty services; every object hears of the new session (or of none) before it
    // becomes current; once it is linked with the client's router, it is given the client's
    // services. A game window built while a session is current shows that session's world.
    GameSessionRelease,
    GameSessionHandOver,
    GameSessionShown,
    GameSessionServe,
    // The current session ended (it disconnected): the dialogs of its play close.
    GameSessionEnded,
    // The per-frame step: the rows that run on every frame, then those that run only while a
    // session is current, after the session has prepared the frame.
    Frame,
    GameSessionFrame,
    // Saving what must outlive the run before the client closes.
    SaveBeforeClose,
};

using TClientModuleKind = contracts::TModuleKind<contracts::IClientModule, TGameClientBase>;

// One row: at Step, a module runs one of its phases. The row names the module through the phase
// (see contracts::IClientModule), so a module joins the table with its rows alone.
struct TClientModuleRow
{
    template <typename EPhase>
    TClientModuleRow(EClientStep Step, EPhase Phase)
        : step(Step)
        , kind(&contracts::moduleKind<contracts::TModuleOfPhase<EPhase>, contracts::IClientModule, TGameClientBase>())
        , phase(static_cast<int>(Phase))
    {
    }

    EClientStep step;
    const TClientModuleKind* kind;
    int phase;
};

// Every row in the order the client runs them; within a step this is the order in which the
// services are created, connected, handed the session, run per frame or saved.
const std::vector<TClientModuleRow>& getClientModuleTable();

// The steps whose rows create services: their phases declare what they provide and need.
bool createsServices(EClientStep Step);

} // namespace norva::client
