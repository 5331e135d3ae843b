#include "cyclopedia/cyclopediaclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/itempricestorage.h"

namespace norva::cyclopedia
{

TCyclopediaClientModule::TCyclopediaClientModule()
{
    partFrom<TCyclopediaMapStaticDataStorage, norva::minimap::TMinimapMarkerStorage>(
        "m_pCyclopediaMapStaticDataStorage", MapStaticData);
    partFrom<TItemPriceStorage, norva::appearances::TAppearancesManager, norva::game::TPremiumTimeStorage>(
        "m_pItemPriceStorage", ItemPrices);
}

void TCyclopediaClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int)
{
    Context.addGameActionPublisherAndHandler(Context.require<TCyclopediaMapStaticDataStorage>().get());
}

} // namespace norva::cyclopedia
