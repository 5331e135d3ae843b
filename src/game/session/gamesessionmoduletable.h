#pragma once

#include "client/module/modulekind.h"
#include "client/module/phaseservices.h"
#include "game/sessionmodule/igamesessionmodule.h"

#include <functional>
#include <memory>
#include <vector>

namespace norva::game
{

class TGameSessionBase;

// The places in a game session's life at which it runs rows of its module table.
enum class EGameSessionStep
{
    // The session's constructor: the parts that exist before anything is known of the world.
    Construction,
    // createStorages, with the connections it makes after the storages.
    Storages,
    // createProtocolMessageHandlers, with the connections it makes between its handlers.
    ProtocolMessageHandlers,
    // createRenderProviders.
    RenderProviders,
    // createGameActionHandlers: the game-action providers and handlers.
    GameActionHandlers,
    // connectProtocolMessageHandlers: the message queue's typed signals to their receivers.
    ConnectProtocolMessageHandlers,
    // connectGameActionHandlers: the session router's handlers, then its publishers.
    ConnectGameActionHandlers,
    // setWhiteBlacklist.
    WhiteBlacklist,
    // setPremiumTimeStorage.
    PremiumTimeStorage,
    // setMinimapAndCyclopediaMapStorages.
    MinimapAndCyclopediaMapStorages,
};

// The kinds of session that run a row, as a set of bits; a session is of one kind.
enum EGameSessionKinds : unsigned
{
    // A live session on a game server.
    LiveGameSession = 1u << 0,
    // The replay of a session dump.
    SessiondumpGameSession = 1u << 1,
    // Every kind of session, also one that names no kind.
    EveryGameSessionKind = ~0u,
};

using TGameSessionModuleKind = norva::client::TModuleKind<IGameSessionModule, TGameSessionBase>;

// One row: at Step, a module runs one of its phases, in the sessions of the kinds Kinds. The row
// names the module through the phase (see IGameSessionModule), so a module joins the table with
// its rows alone.
struct TGameSessionModuleRow
{
    template <typename EPhase>
    TGameSessionModuleRow(EGameSessionStep Step, EPhase Phase, unsigned Kinds = EveryGameSessionKind)
        : step(Step)
        , kind(
              &norva::client::moduleKind<norva::client::TModuleOfPhase<EPhase>, IGameSessionModule, TGameSessionBase>())
        , phase(static_cast<int>(Phase))
        , kinds(Kinds)
    {
    }

    EGameSessionStep step;
    const TGameSessionModuleKind* kind;
    int phase;
    unsigned kinds;

    // Whether a session of the kind SessionKind (one bit, or 0 for a session of no named kind)
    // runs this row.
    bool runsIn(unsigned SessionKind) const { return kinds == EveryGameSessionKind || (kinds & SessionKind) != 0; }
};

// Every row in the order the session runs them; within a step this is the order in which the
// parts are made, connected or handed the client's services.
const std::vector<TGameSessionModuleRow>& getGameSessionModuleTable();

// The rows of Table that run in sessions of the kind SessionKind (one bit, or 0), as the need
// check sees them: a label naming the module and its phase, and what the phase declared, asking
// the module that ModuleOf gives for the row's kind.
std::vector<norva::client::TTablePhase>
declareGameSessionPhases(const std::vector<TGameSessionModuleRow>& Table, unsigned SessionKind,
                         const std::function<const IGameSessionModule&(const TGameSessionModuleKind*)>& ModuleOf);

} // namespace norva::game
