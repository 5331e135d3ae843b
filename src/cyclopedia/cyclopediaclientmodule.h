#pragma once

#include "contracts/module/partsclientmodule.h"

namespace norva::cyclopedia
{

// The game client's cyclopedia services: the static data of the cyclopedia map and the item
// price storage.
class TCyclopediaClientModule : public norva::contracts::TPartsClientModule
{
public:
    enum EPhase : int
    {
        // The map's static data storage, on the minimap marker storage.
        MapStaticData,
        // The item price storage, on the appearances and the premium time.
        ItemPrices,
        // The map's static data publishes into the client's router and takes its actions.
        GameActionRouting,
    };
    // The table rows name this module through its phases.
    friend TCyclopediaClientModule* moduleOfPhase(EPhase);

    TCyclopediaClientModule();
    void connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::cyclopedia
