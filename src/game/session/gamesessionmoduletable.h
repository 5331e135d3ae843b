#pragma once

#include <memory>
#include <vector>

namespace norva::game
{

class IGameSessionModule;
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

// The session's modules: one per feature folder with session parts, the session's own, and the
// live session's own.
enum class EGameSessionModule
{
    Session,
    Gameserver,
    Game,
    Creatures,
    Cyclopedia,
    CharacterConfiguration,
    Minimap,
    Worldmap,
    Effects,
    Container,
    TracerOptions,
    Chat,
    InputProviders,
    Input,
    Trade,
    Movement,
    Reporting,
    Screenshot,
    Tutorial,
    NPCTrade,
    QuickLoot,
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

// One row: at Step, the module Module runs its phase Phase (the module's own number), in the
// sessions of the kinds Kinds.
struct TGameSessionModuleRow
{
    EGameSessionStep step;
    EGameSessionModule module;
    int phase;
    unsigned kinds = EveryGameSessionKind;

    // Whether a session of the kind SessionKind (one bit, or 0 for a session of no named kind)
    // runs this row.
    bool runsIn(unsigned SessionKind) const { return kinds == EveryGameSessionKind || (kinds & SessionKind) != 0; }
};

// Every row in the order the session runs them; within a step this is the order in which the
// parts are made, connected or handed the client's services.
const std::vector<TGameSessionModuleRow>& getGameSessionModuleTable();

// Makes the module Module for Session, which is still under construction.
std::unique_ptr<IGameSessionModule> makeGameSessionModule(EGameSessionModule Module, TGameSessionBase& Session);

} // namespace norva::game
