#include "cyclopedia/cyclopediaclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/phaseservices.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/itempricestorage.h"

namespace norva::cyclopedia
{

void TCyclopediaClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TCyclopediaMapStaticDataStorage>("m_pCyclopediaMapStaticDataStorage");
    Services.declare<TItemPriceStorage>("m_pItemPriceStorage");
}

void TCyclopediaClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case MapStaticData:
        Services.provides<TCyclopediaMapStaticDataStorage>().needs<norva::minimap::TMinimapMarkerStorage>();
        return;
    case ItemPrices:
        Services.provides<TItemPriceStorage>()
            .needs<norva::appearances::TAppearancesManager, norva::game::TPremiumTimeStorage>();
        return;
    default:
        return;
    }
}

void TCyclopediaClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case MapStaticData:
        Context.publish(std::make_shared<TCyclopediaMapStaticDataStorage>(
            Context.require<norva::minimap::TMinimapMarkerStorage>()));
        return;
    case ItemPrices:
    {
        auto pAppearancesManager = Context.require<norva::appearances::TAppearancesManager>();
        auto pPremiumTimeStorage = Context.require<norva::game::TPremiumTimeStorage>();
        Context.publish(
            std::make_shared<TItemPriceStorage>(std::move(pAppearancesManager), std::move(pPremiumTimeStorage)));
        return;
    }
    default:
        return;
    }
}

void TCyclopediaClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    Context.addGameActionPublisherAndHandler(Context.require<TCyclopediaMapStaticDataStorage>().get());
}

} // namespace norva::cyclopedia
