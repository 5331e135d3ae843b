#include "sprites/spritesclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/phaseservices.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorthreadpool.h"
#include "sprites/spritesheetmanager.h"
#include "sprites/types/iminimaptileimagesource.h"

namespace norva::sprites
{

TSpritesClientModule::TSpritesClientModule(
    TCacheCapacity CacheCapacity, TMinimapTileSource MinimapTileSource,
    std::vector<norva::contracts::TClientServiceRegistry::TServiceKey> MinimapTileSourceNeeds)
    : m_CacheCapacity(std::move(CacheCapacity))
    , m_MinimapTileSource(std::move(MinimapTileSource))
    , m_MinimapTileSourceNeeds(std::move(MinimapTileSourceNeeds))
{
}

TSpritesClientModule::~TSpritesClientModule() = default;

void TSpritesClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<TSpritesheetManager>("m_pSpritesheetManager");
    Services.declare<TResourceSpritesManager>("m_pResourceSpritesManager");
    Services.declare<TSpriteResolver>("m_pSpriteResolver");
}

void TSpritesClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case SpritesheetManager:
        Services.provides<TSpritesheetManager>();
        return;
    case ResourceSprites:
        Services.provides<TResourceSpritesManager>();
        return;
    case SpriteResolver:
        Services.provides<TSpriteResolver>().needs<TResourceSpritesManager, TSpritesheetManager>().needsKeys(
            m_MinimapTileSourceNeeds);
        return;
    default:
        return;
    }
}

void TSpritesClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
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
        Context.publish(
            std::make_shared<TSpriteResolver>(std::move(pSpritesheetManager), m_MinimapTileSource(Context)));
        Context.setContextProperty(QString::fromLatin1(TResourceSpritesManager::ContextPropertyName),
                                   Context.require<TResourceSpritesManager>().get());
        return;
    }
    default:
        return;
    }
}

void TSpritesClientModule::createResourceSprites(norva::contracts::TClientModuleContext& Context)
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

void TSpritesClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int)
{
    Context.addGameActionPublisherAndHandler(Context.require<TSpriteResolver>().get());
}

} // namespace norva::sprites
