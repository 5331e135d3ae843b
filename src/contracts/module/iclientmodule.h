#pragma once

#include <cstdint>
#include <memory>

namespace norva::game
{
class IGameSession;
}

namespace norva::contracts
{

class TClientModuleContext;
class TClientServiceRegistry;
class TPhaseServices;

// The client's current game session changes: the old one (empty when there was none) has been
// stopped; the new one (empty when the client is left without one) is about to become current.
struct TGameSessionChange
{
    std::shared_ptr<norva::game::IGameSession> pOldSession;
    std::shared_ptr<norva::game::IGameSession> pNewSession;
};

// One frame of the client's per-frame step.
struct TClientFrame
{
    // When the frame being prepared will be shown, in milliseconds of the session's clock.
    std::int64_t nextFrameTimestamp = 0;
    // The frame rate of the last frames.
    double framesPerSecond = 0.0;
    // The current session; null in the rows that run without one.
    norva::game::IGameSession* pGameSession = nullptr;
};

// What one feature folder contributes to the long-lived services of its owner (the game client):
// the services it creates, its QML types, its game-action publishers and handlers, what it does
// when the current game session changes and on every frame, and what it keeps on disk. The owner
// runs its modules from one ordered table; each row names a step of the owner's life and one of
// the module's phases, so the order of every list the owner runs holds in that table alone. A
// module's phases are an enumeration EPhase nested in its class, tied to the class by
//     friend TMyModule* moduleOfPhase(EPhase);
// (declared only), so that a row names its module through its phase. Every hook runs on the GUI
// thread; an exception leaves it towards the owner.
class IClientModule
{
public:
    virtual ~IClientModule() = default;

    // Names every service the module publishes, under the name the owner's guarded getters
    // report. Runs once, when the owner is made, before any module creates anything.
    virtual void declareServices(TClientServiceRegistry& Services) = 0;

    // Names what the service-creating phase Phase publishes and which services it cannot do
    // without. The owner checks with this that the table creates every needed service before
    // the row that needs it, and refuses an undeclared publication or requirement while the
    // phase runs.
    virtual void declarePhase(int Phase, TPhaseServices& Services) const
    {
        static_cast<void>(Phase);
        static_cast<void>(Services);
    }

    // Creates the services of one phase and publishes them. The services that the owner's table
    // creates before this phase are in the context; a missing one makes the lookup throw its
    // "<name> was not initialized yet".
    virtual void createServices(TClientModuleContext& Context, int Phase)
    {
        static_cast<void>(Context);
        static_cast<void>(Phase);
    }

    // Registers the module's QML types, before any QML that uses them is loaded.
    virtual void registerQmlTypes() {}

    // Names the module's game-action router, publishers or handlers of one phase in the context,
    // which connects them to the router in the order of the table's rows.
    virtual void connectGameActionRouting(TClientModuleContext& Context, int Phase)
    {
        static_cast<void>(Context);
        static_cast<void>(Phase);
    }

    // Connects the module's services to the message queue, which is one of the owner's services.
    virtual void connectMessageQueue(TClientModuleContext& Context) { static_cast<void>(Context); }

    // The current game session changes (see TGameSessionChange): the module's objects let go of
    // the old session, take the new one, or hand the new one the module's services.
    virtual void changeGameSession(TClientModuleContext& Context, int Phase, const TGameSessionChange& Change)
    {
        static_cast<void>(Context);
        static_cast<void>(Phase);
        static_cast<void>(Change);
    }

    // The module's per-frame work of one phase; allocates nothing.
    virtual void runFrame(TClientModuleContext& Context, int Phase, const TClientFrame& Frame)
    {
        static_cast<void>(Context);
        static_cast<void>(Phase);
        static_cast<void>(Frame);
    }

    // Starts writing what must outlive the run; does not wait for the disk.
    virtual void saveBeforeClose(TClientModuleContext& Context) { static_cast<void>(Context); }

    // Returns once what saveBeforeClose started, and every other pending write of the module, is
    // on disk.
    virtual void waitUntilSaved(TClientModuleContext& Context) { static_cast<void>(Context); }
};

} // namespace norva::contracts
