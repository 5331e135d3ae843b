#pragma once

#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/iclientmodule.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace norva::sprites
{

class IMinimapTileImageSource;

// The game client's sprite services: the sprite-sheet manager with its decoder pool and cache,
// the resource sprites of the map renderers and the sprite resolver.
class TSpritesClientModule : public norva::contracts::IClientModule
{
public:
    // The number of decoded sheets the cache holds; asked when the sprite-sheet manager is made.
    using TCacheCapacity = std::function<std::uint32_t(norva::contracts::TClientModuleContext& Context)>;
    // Where the resolver finds minimap tile pictures; asked when the resolver is made.
    using TMinimapTileSource =
        std::function<std::shared_ptr<IMinimapTileImageSource>(norva::contracts::TClientModuleContext& Context)>;

    enum EPhase : int
    {
        // The sprite-sheet manager.
        SpritesheetManager,
        // The resource sprites manager with the map icons under their ids.
        ResourceSprites,
        // The sprite resolver on the sheets and the minimap tiles; the resource sprites become
        // visible to QML.
        SpriteResolver,
        // The resolver publishes into the client's router and takes its actions.
        GameActionRouting,
    };
    // The table rows name this module through its phases.
    friend TSpritesClientModule* moduleOfPhase(EPhase);

    // MinimapTileSourceNeeds: the services that MinimapTileSource requires, so that the resolver's
    // phase declares them.
    TSpritesClientModule(TCacheCapacity CacheCapacity, TMinimapTileSource MinimapTileSource,
                         std::vector<norva::contracts::TClientServiceRegistry::TServiceKey> MinimapTileSourceNeeds);
    ~TSpritesClientModule() override;

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase) override;

private:
    void createResourceSprites(norva::contracts::TClientModuleContext& Context);

    TCacheCapacity m_CacheCapacity;
    TMinimapTileSource m_MinimapTileSource;
    std::vector<norva::contracts::TClientServiceRegistry::TServiceKey> m_MinimapTileSourceNeeds;
};

} // namespace norva::sprites
