#pragma once

namespace norva::client
{

class TClientModuleContext;
class TClientServiceRegistry;

// What one feature folder contributes to the long-lived services of its owner (the game client):
// the services it creates, its QML types, its game-action publishers and handlers, what it
// listens to on the message queue and what it keeps on disk. The owner runs its modules from one
// ordered table; a module whose services are created at several places of that order has one
// phase per place, numbered by the module, and the table names the phase. Every hook runs on the
// GUI thread; an exception leaves it towards the owner.
class IClientModule
{
public:
    virtual ~IClientModule() = default;

    // Names every service the module publishes, under the name the owner's guarded getters
    // report. Runs once, when the owner is made, before any module creates anything.
    virtual void declareServices(TClientServiceRegistry& Services) = 0;

    // Creates the services of one phase and publishes them. The services that the owner's table
    // creates before this phase are in the context; a missing one makes the lookup throw its
    // "<name> was not initialized yet".
    virtual void createServices(TClientModuleContext& Context, int Phase) = 0;

    // Registers the module's QML types, before any QML that uses them is loaded.
    virtual void registerQmlTypes() {}

    // Names the module's game-action publishers and handlers in the context, which connects
    // them to the router.
    virtual void connectGameActionRouting(TClientModuleContext& Context) { static_cast<void>(Context); }

    // Connects the module's services to the message queue, which is one of the owner's services.
    virtual void connectMessageQueue(TClientModuleContext& Context) { static_cast<void>(Context); }

    // Starts writing what must outlive the run; does not wait for the disk.
    virtual void saveBeforeClose(TClientModuleContext& Context) { static_cast<void>(Context); }

    // Returns once what saveBeforeClose started, and every other pending write of the module, is
    // on disk.
    virtual void waitUntilSaved(TClientModuleContext& Context) { static_cast<void>(Context); }
};

} // namespace norva::client
