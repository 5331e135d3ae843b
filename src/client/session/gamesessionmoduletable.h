#pragma once

#include "contracts/module/modulekind.h"
#include "contracts/module/phaseservices.h"
#include "game/sessionmodule/igamesessionmodule.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace norva::client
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

using TGameSessionModuleKind = norva::contracts::TModuleKind<game::IGameSessionModule, TGameSessionBase>;

// One row: at Step, a module runs one of its phases, in the sessions of the kinds Kinds. The row
// names the module through the phase (see game::IGameSessionModule), so a module joins the table with
// its rows alone.
struct TGameSessionModuleRow
{
    template <typename EPhase>
    TGameSessionModuleRow(EGameSessionStep Step, EPhase Phase, unsigned Kinds = EveryGameSessionKind)
        : step(Step)
        , kind(&norva::contracts::moduleKind<norva::contracts::TModuleOfPhase<EPhase>, game::IGameSessionModule,
                                             TGameSessionBase>())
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

// The modules of a session, each with its kind.
using TGameSessionModules = std::vector<std::pair<const TGameSessionModuleKind*, std::unique_ptr<game::IGameSessionModule>>>;

// One module per module of Table that has rows of the kind SessionKind (one bit, or 0), made for
// Owner in the order the table first names them; each declares its parts in Parts.
TGameSessionModules makeGameSessionModules(const std::vector<TGameSessionModuleRow>& Table, unsigned SessionKind,
                                           TGameSessionBase& Owner, norva::contracts::TClientServiceRegistry& Parts);

// The module of Modules of the kind Kind; throws std::logic_error when there is none.
game::IGameSessionModule& moduleOfKind(const TGameSessionModules& Modules, const TGameSessionModuleKind* pKind);

// The rows of Table that run in sessions of the kind SessionKind, as the need check sees them: a
// label naming the module and its phase, and what the phase declared, asking Modules.
std::vector<norva::contracts::TTablePhase> declareGameSessionPhases(const std::vector<TGameSessionModuleRow>& Table,
                                                                    unsigned SessionKind,
                                                                    const TGameSessionModules& Modules);

// The needs of Table's rows of the kind SessionKind that no row before them meets, one line each
// (as norva::contracts::findUnmetNeeds words them), with the table's modules made for Owner. Making a
// session runs this check on its own table and kind.
std::vector<std::string> findUnmetGameSessionNeeds(const std::vector<TGameSessionModuleRow>& Table,
                                                   unsigned SessionKind, TGameSessionBase& Owner);

} // namespace norva::client
