#include "input/gameactions/session/inputproviderssessionmodule.h"

#include "chat/chatchannelstorage.h"
#include "chat/whiteblacklist.h"
#include "client/module/phaseservices.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "creatures/creaturestorage.h"
#include "creatures/gameactions/inspectplayergameactionprovider.h"
#include "creatures/gameactions/partygameactionprovider.h"
#include "creatures/vip/vipstorage.h"
#include "game/premiumtimestorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "input/gameactions/genericchatgameactionprovider.h"
#include "input/gameactions/genericobjectgameactionprovider.h"

namespace norva::input
{

void TInputProvidersSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TGenericChatGameActionProvider>("GenericChatGameActionProvider");
    Parts.declare<TGenericObjectGameActionProvider>("GenericObjectGameActionProvider");
}

void TInputProvidersSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case GenericChatGameActionProvider:
        Parts.provides<TGenericChatGameActionProvider>()
            .needs<norva::chat::TChatChannelStorage, norva::creatures::TVipStorage>();
        return;
    case GenericObjectGameActionProvider:
        Parts.provides<TGenericObjectGameActionProvider>()
            .needs<TGenericChatGameActionProvider, norva::config::TCharacterConfigurationManager,
                   norva::creatures::TCreatureStorage, norva::creatures::TInspectPlayerGameActionProvider,
                   norva::creatures::TPartyGameActionProvider>();
        return;
    default:
        return;
    }
}

void TInputProvidersSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case GenericChatGameActionProvider:
        Context.publish(std::make_shared<TGenericChatGameActionProvider>(
            Context.require<norva::chat::TChatChannelStorage>(), Context.require<norva::creatures::TVipStorage>()));
        return;
    case GenericObjectGameActionProvider:
        Context.publish(std::make_shared<TGenericObjectGameActionProvider>(
            Context.require<norva::creatures::TCreatureStorage>(), Context.require<TGenericChatGameActionProvider>(),
            Context.require<norva::creatures::TPartyGameActionProvider>(),
            Context.require<norva::creatures::TInspectPlayerGameActionProvider>(),
            Context.require<norva::config::TCharacterConfigurationManager>()->getQuickLootBlackWhitelistStorage()));
        return;
    case GenericChatWhiteBlacklist:
        // A session that has not made its providers yet has nothing to hand them to.
        if (const auto pProvider = Context.find<TGenericChatGameActionProvider>())
        {
            pProvider->setWhiteBlacklist(Context.handedOver<norva::chat::TWhiteBlacklist>());
        }
        return;
    case GenericObjectPremiumTimeStorage:
        if (const auto pProvider = Context.find<TGenericObjectGameActionProvider>())
        {
            pProvider->setPremiumTimeStorage(Context.handedOver<norva::game::TPremiumTimeStorage>());
        }
        return;
    }
}

} // namespace norva::input
