#pragma once

#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"

#include <cstdint>
#include <functional>
#include <memory>

class QObject;

namespace shared
{
class IClockService;
}

namespace norva::creatures
{
class TCreature;
}

namespace norva::game
{

struct TPlayerMovementIntentHandlerConfiguration;

// The settings of the session description that the storages are made with.
struct TGameSessionSettings
{
    uint32_t maximumNumberOfEffects = 0;
    int64_t millisecondsForAmbientLightChange = 0;
    uint32_t maxChatBacklogLength = 0;
    // How long a number rises over a field, in milliseconds.
    int64_t numericalEffectDisplayDuration = 1000;
    // How early walking sends its next step; empty without a description.
    std::shared_ptr<const TPlayerMovementIntentHandlerConfiguration> pMovementConfiguration;
};

// What a session module works with while the session runs its rows: the session's parts (one
// per type, with the session's own services and its message queue among them), the client's
// services the session is being handed, the session's clock, the game client's real clock and
// the session's player creature, and the session's game-action routing.
//
// Parts: a part that has not been made is an empty pointer to find and makes require throw
// "<name> was not initialized yet".
//
// Handed-over services: during the session's service setters (white/black list, premium time
// storage, minimap and cyclopedia-map storages) the service being handed over; an empty pointer
// when the session is given none (the module then lets go of what it had).
//
// Routing: during the session's game-action wiring, the module owning the router names it and
// every module names its publishers (a signal "publishGameAction") and handlers (a slot
// "handleGameAction"); the session connects them at the end of that step, each in the order
// they were named.
class TGameSessionModuleContext
{
public:
    using TClockServiceSource = std::function<std::shared_ptr<::shared::IClockService>()>;
    using TPlayerCreatureSource = std::function<std::weak_ptr<norva::creatures::TCreature>()>;

    TGameSessionModuleContext(norva::contracts::TClientServiceRegistry& Parts,
                              norva::contracts::TClientServiceRegistry& HandedOverServices,
                              TClockServiceSource ClockService, TClockServiceSource RealClockService,
                              TPlayerCreatureSource PlayerCreature);
    TGameSessionModuleContext(const TGameSessionModuleContext&) = delete;
    TGameSessionModuleContext& operator=(const TGameSessionModuleContext&) = delete;

    norva::contracts::TClientServiceRegistry& parts() const { return m_Parts; }

    template <typename T>
    std::shared_ptr<T> require() const
    {
        return m_Routing.require<T>();
    }
    template <typename T>
    std::shared_ptr<T> find() const
    {
        return m_Parts.find<T>();
    }
    template <typename T>
    void publish(std::shared_ptr<T> pPart)
    {
        m_Routing.publish<T>(std::move(pPart));
    }

    // The phase that runs now, as in the client's module context: while a declared phase runs,
    // an undeclared publication or requirement of a part throws.
    void setRunningPhase(std::string Label, const norva::contracts::TPhaseServices* pParts)
    {
        m_Routing.setRunningPhase(std::move(Label), pParts);
    }

    // The client's service of type T that the session is being handed, or an empty pointer.
    template <typename T>
    std::shared_ptr<T> handedOver() const
    {
        return m_HandedOverServices.find<T>();
    }

    // The session's clock, asked anew on every call: a session kind that runs on a clock of its
    // own answers with that one.
    std::shared_ptr<::shared::IClockService> clockService() const;
    // The game client's own clock, asked anew on every call: it shows the present whatever the
    // session kind, for what counts down to a moment of the real world (a replay's own clock
    // shows the recording's time). In a live session the same clock as clockService.
    std::shared_ptr<::shared::IClockService> realClockService() const;
    // The session's player creature as it stands now; expired before the player appears.
    std::weak_ptr<norva::creatures::TCreature> playerCreature() const;

    // Set by the session from its description before it makes its storages.
    const TGameSessionSettings& settings() const { return m_Settings; }
    void setSettings(const TGameSessionSettings& Settings) { m_Settings = Settings; }

    // The router, the publishers and the handlers, as in the client's module context.
    void setGameActionRouter(QObject* pRouter, norva::contracts::TGameActionReceiver Receive,
                             norva::contracts::TClientModuleContext::TAddGameActionHandler AddHandler);
    template <typename TPublisher>
    void addGameActionPublisher(TPublisher* pPublisher)
    {
        m_Routing.addGameActionPublisher(pPublisher);
    }
    template <typename THandler>
    void addGameActionHandler(THandler* pHandler)
    {
        m_Routing.addGameActionHandler(pHandler);
    }
    // Makes the connections named since the last call and forgets the names. Something to
    // connect without a router throws std::logic_error.
    void connectGameActionRouting();

private:
    norva::contracts::TClientServiceRegistry& m_Parts;
    norva::contracts::TClientServiceRegistry& m_HandedOverServices;
    TClockServiceSource m_ClockService;
    TClockServiceSource m_RealClockService;
    TPlayerCreatureSource m_PlayerCreature;
    TGameSessionSettings m_Settings;
    // The client's module context on the parts: the routing with the session's own router, and
    // the check of the running phase's declarations (no QML engine).
    norva::contracts::TClientModuleContext m_Routing;
};

} // namespace norva::game
