#include "input/gameactions/session/inputproviderssessionmodule.h"

#include "chat/chatchannelstorage.h"
#include "chat/whiteblacklist.h"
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

TInputProvidersSessionModule::TInputProvidersSessionModule()
{
    partFrom<TGenericChatGameActionProvider, norva::chat::TChatChannelStorage, norva::creatures::TVipStorage>(
        "GenericChatGameActionProvider", GenericChatGameActionProvider);
    part<TGenericObjectGameActionProvider>(
        "GenericObjectGameActionProvider", GenericObjectGameActionProvider,
        [](norva::game::TGameSessionModuleContext& Context)
        {
            return std::make_shared<TGenericObjectGameActionProvider>(
                Context.require<norva::creatures::TCreatureStorage>(),
                Context.require<TGenericChatGameActionProvider>(),
                Context.require<norva::creatures::TPartyGameActionProvider>(),
                Context.require<norva::creatures::TInspectPlayerGameActionProvider>(),
                Context.require<norva::config::TCharacterConfigurationManager>()->getQuickLootBlackWhitelistStorage());
        })
        .needs<TGenericChatGameActionProvider, norva::config::TCharacterConfigurationManager,
               norva::creatures::TCreatureStorage, norva::creatures::TInspectPlayerGameActionProvider,
               norva::creatures::TPartyGameActionProvider>();
    // A session that has not made its providers yet has nothing to hand them to.
    handsOver<TGenericChatGameActionProvider, norva::chat::TWhiteBlacklist>(
        GenericChatWhiteBlacklist, &TGenericChatGameActionProvider::setWhiteBlacklist);
    handsOver<TGenericObjectGameActionProvider, norva::game::TPremiumTimeStorage>(
        GenericObjectPremiumTimeStorage, &TGenericObjectGameActionProvider::setPremiumTimeStorage);
}

} // namespace norva::input
