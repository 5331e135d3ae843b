#include "container/session/containersessionmodule.h"

#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/gameactions/containergameactionprovider.h"
#include "container/objectcountstorage.h"
#include "container/render/containerrenderprovider.h"
#include "container/stashstorage.h"
#include "appearances/appearancesmanager.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "input/providers/genericobjectgameactionprovider.h"

namespace norva::container
{

void TContainerSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TContainerStorage>("m_pContainerStorage");
    Parts.declare<TStashStorage>("m_pStashStorage");
    Parts.declare<TObjectCountStorage>("m_pDepotSearchObjectCountStorage");
    Parts.declare<TDepotSearchDetailListStorage>("m_pDepotSearchDetailListStorage");
    Parts.declare<TContainerGameActionProvider>("m_pContainerGameActionProvider");
    Parts.declare<TContainerRenderProvider>("m_pContainerRenderProvider");
}

void TContainerSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case ContainerStorage:
        Context.publish(std::make_shared<TContainerStorage>());
        return;
    case StashStorage:
        Context.publish(std::make_shared<TStashStorage>());
        return;
    case DepotSearchObjectCountStorage:
        Context.publish(std::make_shared<TObjectCountStorage>());
        return;
    case DepotSearchDetailListStorage:
        Context.publish(std::make_shared<TDepotSearchDetailListStorage>());
        return;
    case ContainerGameActionProvider:
        Context.publish(std::make_shared<TContainerGameActionProvider>(
            Context.require<TContainerStorage>(), Context.require<TStashStorage>(),
            Context.require<TDepotSearchDetailListStorage>(),
            Context.require<norva::config::TCharacterConfigurationManager>()->getQuickLootBlackWhitelistStorage(),
            Context.require<norva::input::TGenericObjectGameActionProvider>(),
            Context.require<norva::appearances::TAppearancesManager>()));
        return;
    case ContainerRenderProvider:
        Context.publish(std::make_shared<TContainerRenderProvider>(Context.require<TContainerStorage>(),
                                                                   Context.require<norva::config::TClientOptions>()));
        return;
    }
}

} // namespace norva::container
