#pragma once

#include "client/module/iclientmodule.h"

namespace norva::cyclopedia
{

// The game client's cyclopedia services: the static data of the cyclopedia map and the item
// price storage.
class TCyclopediaClientModule : public norva::client::IClientModule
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

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::cyclopedia
