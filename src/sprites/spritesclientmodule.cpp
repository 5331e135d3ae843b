#include "sprites/spritesclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorthreadpool.h"
#include "sprites/spritesheetmanager.h"
#include "sprites/spritetextureprovider.h"

namespace norva::minimap
{
class TMinimapTileManager;
}

namespace norva::sprites
{

TSpritesClientModule::TSpritesClientModule(TCacheCapacity CacheCapacity)
    : m_CacheCapacity(std::move(CacheCapacity))
{
}

TSpritesClientModule::~TSpritesClientModule() = default;

void TSpritesClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TSpritesheetManager>("m_pSpritesheetManager");
    Services.declare<TResourceSpritesManager>("m_pResourceSpritesManager");
    Services.declare<TSpriteResolver>("m_pSpriteResolver");
    Services.declare<norva::renderer::TSpriteTextureProvider>("m_pSpriteTextureProvider");
}

void TSpritesClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case SpritesheetManager:
        Context.publish(
            std::make_shared<TSpritesheetManager>(std::make_shared<TSpritesheetDecompressorThreadpool>(),
                                                  std::make_shared<TSpritesheetCache>(m_CacheCapacity(Context))));
        return;
    case ResourceSprites:
        createResourceSprites(Context);
        return;
    case SpriteResolver:
    {
        auto pSpritesheetManager = Context.require<TSpritesheetManager>();
        auto pMinimapTileManager = Context.require<norva::minimap::TMinimapTileManager>();
        Context.publish(
            std::make_shared<TSpriteResolver>(std::move(pSpritesheetManager), std::move(pMinimapTileManager)));
        Context.setContextProperty(QString::fromLatin1(TResourceSpritesManager::ContextPropertyName),
                                   Context.require<TResourceSpritesManager>().get());
        return;
    }
    case SpriteTextureProvider:
    {
        const auto pProvider = std::make_shared<norva::renderer::TSpriteTextureProvider>(
            Context.mainWindow(), Context.require<TSpriteResolver>());
        Context.publish(pProvider);
        Context.setContextProperty(QStringLiteral("SpriteTextureProvider"), pProvider.get());
        return;
    }
    }
}

void TSpritesClientModule::createResourceSprites(norva::client::TClientModuleContext& Context)
{
    // The map icons, under the ids the map renderers ask for.
    const auto pResourceSprites = std::make_shared<TResourceSpritesManager>();
    pResourceSprites->addResourceImage(QStringLiteral(":/images/minimap/markers.png"), 2);
    pResourceSprites->addResourceImage(QStringLiteral(":/images/icon-map-npc.png"), 3);
    pResourceSprites->addResourceImage(QStringLiteral(":/images/icon-map-passage-idle.png"), 4);
    pResourceSprites->addResourceImage(QStringLiteral(":/images/icon-map-passage-selected.png"), 5);
    pResourceSprites->addResourceImage(QStringLiteral(":/images/icon-map-pointofinterest.png"), 6);
    pResourceSprites->addResourceImage(QStringLiteral(":/images/icon-raid.png"), 7);
    pResourceSprites->addResourceImage(QStringLiteral(":/images/icon-map-player.png"), 8);
    pResourceSprites->addResourceImage(QStringLiteral(":images/icon-map-house-status.png"), 9);
    Context.publish(pResourceSprites);
}

void TSpritesClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context)
{
    const auto pResolver = Context.require<TSpriteResolver>();
    Context.addGameActionPublisher(pResolver.get());
    Context.addGameActionHandler(Context.require<norva::renderer::TSpriteTextureProvider>().get());
    Context.addGameActionHandler(pResolver.get());
}

} // namespace norva::sprites
