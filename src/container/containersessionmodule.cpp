#include "container/containersessionmodule.h"

#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/objectcountstorage.h"
#include "container/stashstorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"

namespace norva::container
{

void TContainerSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TContainerStorage>("m_pContainerStorage");
    Parts.declare<TStashStorage>("m_pStashStorage");
    Parts.declare<TObjectCountStorage>("m_pDepotSearchObjectCountStorage");
    Parts.declare<TDepotSearchDetailListStorage>("m_pDepotSearchDetailListStorage");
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
    }
}

} // namespace norva::container
