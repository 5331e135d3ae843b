#pragma once

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancetracker.h"
#include "appearances/appearancesmanager.h"
#include "appearances/outfitconfiguration.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "renderer/volume/rendervolumeprovider.h"
#include "sprites/spritesheetsmetadatamanager.h"
#include "support/assetgen/assetgenerator.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/render/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

#include "../../network/manualclock.h"

#include <memory>
#include <set>

namespace norva::test
{

// Remembers every set of types the provider asks to load.
class TRecordingTracker : public appearances::TAppearanceInstanceTracker
{
public:
    TRecordingTracker()
        : appearances::TAppearanceInstanceTracker(nullptr)
    {
    }
    void requestSpritesheets(const std::set<const appearances::TAppearanceType*>& Types) override
    {
        lastRequest = Types;
    }
    std::set<const appearances::TAppearanceType*> lastRequest;
};

// The generated appearances (our own asset set, built in memory) and a session's worth of map
// parts around them: viewport, storage holding everything, creatures, effects, ambient light,
// options, the render volume and the render provider.
class TGeneratedWorld
{
public:
    static constexpr std::uint16_t Ground = assetgen::ids::Ground;
    static constexpr std::uint16_t Wall = assetgen::ids::Wall;
    static constexpr std::uint16_t Coin = assetgen::ids::GoldCoin;
    static constexpr std::uint16_t Torch = assetgen::ids::BurningTorch;

    TGeneratedWorld()
        : TGeneratedWorld(generatedAppearances())
    {
    }

    explicit TGeneratedWorld(std::shared_ptr<appearances::TAppearancesManager> pAppearances)
        : pAppearances(std::move(pAppearances))
        , pFactory(std::make_shared<appearances::TAppearanceInstanceFactory>(this->pAppearances))
    {
        pViewport->setHorizontalMargins(1, 2);
        pViewport->setVerticalMargins(1, 2);
        pStorage->setHorizontalMargins(0, 0);
        pStorage->setVerticalMargins(0, 0);
        // Everything the tests place is kept.
        pStorage->setStoredVolume(
            worldmap::TWorldMapCuboid(worldmap::TWorldMapCoordinate(0, 0, 0), worldmap::TWorldMapExtent(400, 400, 16)));
        pProvider = std::make_shared<worldmap::TWorldMapRenderProvider>(pVolume, pStorage, pCreatures, pAmbient,
                                                                        pEffects, pOptions, pTracker);
    }

    // The three sheets the generator writes: 32 x 32, 64 x 64 and 32 x 64 sprites.
    static std::vector<assetgen::TGeneratedSpritesheet> generatedSheets()
    {
        return {{QStringLiteral("small"), 1, 144, 0},
                {QStringLiteral("large"), 145, 180, 3},
                {QStringLiteral("tall"), 181, 252, 1}};
    }

    static std::shared_ptr<appearances::TAppearancesManager> generatedAppearances()
    {
        const auto Sheets = generatedSheets();
        auto pMetadata = std::make_shared<sprites::TSpritesheetsMetadataManager>();
        for (const auto& Sheet : Sheets)
        {
            pMetadata->addSpritesheet(Sheet.FileName, Sheet.FirstSpriteID, Sheet.LastSpriteID, Sheet.SpriteType);
        }
        auto pManager = std::make_shared<appearances::TAppearancesManager>();
        pManager->parseAppearances(assetgen::makeAppearances(Sheets), pMetadata);
        pManager->finalizeAppearances(pMetadata.get());
        return pManager;
    }

    std::shared_ptr<worldmap::TWorldMapField> field(const worldmap::TWorldMapCoordinate& At)
    {
        return pStorage->getOrCreateField(At);
    }

    std::shared_ptr<appearances::TAppearanceInstance> put(std::uint16_t Id, const worldmap::TWorldMapCoordinate& At)
    {
        auto pInstance = pFactory->createObject(Id, At, appearances::TAppearanceInstanceCreation{});
        field(At)->addAppearanceInstance(pInstance);
        return pInstance;
    }

    // A creature in the generated outfit standing on the field.
    std::shared_ptr<creatures::TCreature> creature(std::uint32_t Id, const worldmap::TWorldMapCoordinate& At,
                                                   std::uint16_t Outfit = assetgen::ids::Outfit)
    {
        auto pCreature = pCreatures->createCreature(Id);
        pCreature->setPosition(At);
        pCreature->setOutfitInstance(pFactory->createOutfit(Outfit, 2, appearances::TOutfitConfiguration{},
                                                            appearances::TAppearanceInstanceCreation{}));
        field(At)->addAppearanceInstance(pCreature->getPlaceholderInstance());
        return pCreature;
    }

    // Centres the view on the field and rebuilds the frame.
    void frame(const worldmap::TWorldMapCoordinate& Center)
    {
        pViewport->setCenterField(Center);
        pVolume->update();
        pProvider->update();
    }

    const worldmap::TWorldMapRenderProvider::TRenderEntries& entries() const { return *pProvider->getRenderEntries(); }

    std::shared_ptr<appearances::TAppearancesManager> pAppearances;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory;
    std::shared_ptr<TManualClock> pClock = std::make_shared<TManualClock>();
    std::shared_ptr<worldmap::TWorldMapViewport> pViewport = std::make_shared<worldmap::TWorldMapViewport>();
    std::shared_ptr<worldmap::TWorldMapStorage> pStorage = std::make_shared<worldmap::TWorldMapStorage>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), pClock);
    std::shared_ptr<creatures::TCreatureStorage> pCreatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<worldmap::TAmbientLightStorage> pAmbient = std::make_shared<worldmap::TAmbientLightStorage>(0);
    std::shared_ptr<effects::TEffectStorage> pEffects = std::make_shared<effects::TEffectStorage>(1000);
    std::shared_ptr<config::TClientOptions> pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<TRecordingTracker> pTracker = std::make_shared<TRecordingTracker>();
    std::shared_ptr<renderer::TRenderVolumeProvider> pVolume =
        std::make_shared<renderer::TRenderVolumeProvider>(pViewport, pStorage);
    std::shared_ptr<worldmap::TWorldMapRenderProvider> pProvider;
};

} // namespace norva::test
