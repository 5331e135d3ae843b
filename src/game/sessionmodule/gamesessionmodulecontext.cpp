#include "game/sessionmodule/gamesessionmodulecontext.h"

namespace norva::game
{

TGameSessionModuleContext::TGameSessionModuleContext(norva::contracts::TClientServiceRegistry& Parts,
                                                     norva::contracts::TClientServiceRegistry& HandedOverServices,
                                                     TClockServiceSource ClockService,
                                                     TClockServiceSource RealClockService,
                                                     TPlayerCreatureSource PlayerCreature)
    : m_Parts(Parts)
    , m_HandedOverServices(HandedOverServices)
    , m_ClockService(std::move(ClockService))
    , m_RealClockService(std::move(RealClockService))
    , m_PlayerCreature(std::move(PlayerCreature))
    , m_Routing(Parts, nullptr)
{
}

std::shared_ptr<::shared::IClockService> TGameSessionModuleContext::clockService() const
{
    return m_ClockService ? m_ClockService() : nullptr;
}

std::shared_ptr<::shared::IClockService> TGameSessionModuleContext::realClockService() const
{
    return m_RealClockService ? m_RealClockService() : nullptr;
}

std::weak_ptr<norva::creatures::TCreature> TGameSessionModuleContext::playerCreature() const
{
    return m_PlayerCreature ? m_PlayerCreature() : std::weak_ptr<norva::creatures::TCreature>();
}

void TGameSessionModuleContext::setGameActionRouter(
    QObject* pRouter, norva::contracts::TGameActionReceiver Receive,
    norva::contracts::TClientModuleContext::TAddGameActionHandler AddHandler)
{
    m_Routing.setGameActionRouter(pRouter, std::move(Receive), std::move(AddHandler));
}

void TGameSessionModuleContext::connectGameActionRouting()
{
    m_Routing.connectGameActionRouting();
}

} // namespace norva::game
