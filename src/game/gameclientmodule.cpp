#include "game/gameclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/premiumtimestorage.h"
#include "game/traderstorage.h"
#include "shared/clockservice.h"

namespace norva::game
{

TGameClientModule::TGameClientModule()
{
    partFrom<TTraderStorage>("m_pTraderStorage", TraderStorage);
    partFrom<TGameActionRouter>("m_pGameActionRouter", ActionRouter);
    partFrom<TPremiumTimeStorage, ::shared::TClockService>("m_pPremiumTimeStorage", PremiumTime);
}

void TGameClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int)
{
    nameGameActionRouter(Context, *Context.require<TGameActionRouter>()->getInternalRouter());
}

} // namespace norva::game
