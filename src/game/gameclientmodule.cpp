#include "game/gameclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/phaseservices.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/premiumtimestorage.h"
#include "game/traderstorage.h"
#include "shared/clockservice.h"

namespace norva::game
{

void TGameClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TTraderStorage>("m_pTraderStorage");
    Services.declare<TGameActionRouter>("m_pGameActionRouter");
    Services.declare<TPremiumTimeStorage>("m_pPremiumTimeStorage");
}

void TGameClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case TraderStorage:
        Services.provides<TTraderStorage>();
        return;
    case ActionRouter:
        Services.provides<TGameActionRouter>();
        return;
    case PremiumTime:
        Services.provides<TPremiumTimeStorage>().needs<::shared::TClockService>();
        return;
    default:
        return;
    }
}

void TGameClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case TraderStorage:
        Context.publish(std::make_shared<TTraderStorage>());
        return;
    case ActionRouter:
        Context.publish(std::make_shared<TGameActionRouter>());
        return;
    case PremiumTime:
        Context.publish(std::make_shared<TPremiumTimeStorage>(Context.require<::shared::TClockService>()));
        return;
    default:
        return;
    }
}

void TGameClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    nameGameActionRouter(Context, *Context.require<TGameActionRouter>()->getInternalRouter());
}

} // namespace norva::game
