#pragma once

#include "client/module/iclientmodule.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace norva::sprites
{

class IMinimapTileImageSource;

// The game client's sprite services: the sprite-sheet manager with its decoder pool and cache,
// the resource sprites of the map renderers and the sprite resolver.
class TSpritesClientModule : public norva::client::IClientModule
{
public:
    // The number of decoded sheets the cache holds; asked when the sprite-sheet manager is made.
    using TCacheCapacity = std::function<std::uint32_t(norva::client::TClientModuleContext& Context)>;
    // Where the resolver finds minimap tile pictures; asked when the resolver is made.
    using TMinimapTileSource =
        std::function<std::shared_ptr<IMinimapTileImageSource>(norva::client::TClientModuleContext& Context)>;

    enum EPhase : int
    {
        // The sprite-sheet manager.
        SpritesheetManager,
        // The resource sprites manager with the map icons under their ids.
        ResourceSprites,
        // The sprite resolver on the sheets and the minimap tiles; the resource sprites become
        // visible to QML.
        SpriteResolver,
    };

    TSpritesClientModule(TCacheCapacity CacheCapacity, TMinimapTileSource MinimapTileSource);
    ~TSpritesClientModule() override;

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::client::TClientModuleContext& Context) override;

private:
    void createResourceSprites(norva::client::TClientModuleContext& Context);

    TCacheCapacity m_CacheCapacity;
    TMinimapTileSource m_MinimapTileSource;
};

} // namespace norva::sprites
