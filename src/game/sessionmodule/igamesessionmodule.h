#pragma once

namespace norva::contracts
{
class TClientServiceRegistry;
class TPhaseServices;
} // namespace norva::contracts

namespace norva::game
{

class TGameSessionModuleContext;

// What one feature folder contributes to a game session: the parts it makes (storages, protocol
// message handlers, render providers, game-action providers and handlers), the connections it
// makes between them and the message queue, and what it does with the client's services that the
// session is handed. The session runs its modules from one ordered table; each row names a
// step of the session, a module and one of the module's phases, so the order of the specified
// creation and wiring lists holds in that table alone. A module's phases are an enumeration
// EPhase nested in its class, tied to the class by
//     friend TMyModule* moduleOfPhase(EPhase);
// (declared only), so that a row names its module through its phase. Every phase runs on the GUI
// thread; an exception leaves it towards the session's step.
class IGameSessionModule
{
public:
    virtual ~IGameSessionModule() = default;

    // Names every part the module publishes after its class without the prefix
    // ("ChatChannelStorage" for TChatChannelStorage), the name a missing part's error carries.
    // Runs once, when the session is made, before any module runs a phase.
    virtual void declareParts(norva::contracts::TClientServiceRegistry& Parts) = 0;

    // Names the parts phase Phase publishes and those it cannot do without. The session checks
    // with this that the table makes every needed part before the row that needs it, and refuses
    // an undeclared publication or requirement while the phase runs.
    virtual void declarePhase(int Phase, norva::contracts::TPhaseServices& Parts) const
    {
        static_cast<void>(Phase);
        static_cast<void>(Parts);
    }

    // Runs one phase (the module's own number): makes and publishes parts, connects them, or
    // hands them the client's services. The parts made by earlier rows are in the context.
    virtual void runPhase(TGameSessionModuleContext& Context, int Phase) = 0;
};

} // namespace norva::game
