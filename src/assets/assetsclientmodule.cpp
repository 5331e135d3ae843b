#include "assets/assetsclientmodule.h"

#include "assets/assetasyncloader.h"
#include "assets/assetfilesystemhelper.h"
#include "assets/assethandler.h"
#include "assets/assetmanager.h"
#include "client/module/clientmodulecontext.h"
#include "client/module/phaseservices.h"
#include "cyclopedia/staticdata.h"
#include "sprites/spritesheetmanager.h"

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::assets
{

void TAssetsClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TAssetFileSystemHelper>("m_pAssetFileSystemHelper");
    Services.declare<TAssetAsyncLoader>("m_pAssetAsyncLoader");
    Services.declare<TAssetManager>("m_pAssetManager");
    Services.declare<TAssetHandler>("m_pAssetHandler");
}

void TAssetsClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case FileSystem:
        Services.provides<TAssetFileSystemHelper>().needs<norva::shared::TNorvaFileSystemHelper>();
        return;
    case AssetManager:
        Services.provides<TAssetAsyncLoader, TAssetManager>()
            .needs<TAssetFileSystemHelper, norva::appearances::TAppearancesManager>();
        return;
    case AssetHandler:
        Services.provides<TAssetHandler>()
            .needs<TAssetAsyncLoader, TAssetManager, norva::appearances::TAppearancesManager,
                   norva::cyclopedia::TCyclopediaMapStaticDataStorage, norva::game::TTraderStorage,
                   norva::sprites::TSpritesheetManager>();
        return;
    default:
        return;
    }
}

void TAssetsClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case FileSystem:
        Context.publish(
            std::make_shared<TAssetFileSystemHelper>(Context.require<norva::shared::TNorvaFileSystemHelper>()));
        return;
    case AssetManager:
        createAssetManager(Context);
        return;
    case AssetHandler:
        createAssetHandler(Context);
        return;
    }
}

void TAssetsClientModule::createAssetManager(norva::client::TClientModuleContext& Context)
{
    // The pipeline hands the appearances to their manager: without it none of it is made.
    Context.require<norva::appearances::TAppearancesManager>();
    // The loader's worker threads may still hand over a result: it goes on the event loop's
    // schedule rather than being deleted under a pending signal.
    const auto pLoader =
        std::shared_ptr<TAssetAsyncLoader>(new TAssetAsyncLoader(Context.require<TAssetFileSystemHelper>()),
                                           [](TAssetAsyncLoader* pLoader) { pLoader->deleteLater(); });
    Context.publish(pLoader);
    Context.publish(std::make_shared<TAssetManager>(pLoader));
}

void TAssetsClientModule::createAssetHandler(norva::client::TClientModuleContext& Context)
{
    auto pSpritesheetManager = Context.require<norva::sprites::TSpritesheetManager>();
    auto pAppearancesManager = Context.require<norva::appearances::TAppearancesManager>();
    auto pTraderStorage = Context.require<norva::game::TTraderStorage>();
    auto pMapStaticDataStorage = Context.require<norva::cyclopedia::TCyclopediaMapStaticDataStorage>();
    const auto pHandler =
        std::make_shared<TAssetHandler>(pSpritesheetManager, std::move(pAppearancesManager), std::move(pTraderStorage),
                                        &norva::cyclopedia::storeStaticContentInformation,
                                        &norva::cyclopedia::storeStaticMapData, std::move(pMapStaticDataStorage));
    Context.publish(pHandler);

    const auto pAssetManager = Context.require<TAssetManager>();
    QObject::connect(pAssetManager.get(), &TAssetManager::spritesheetMetadataComplete, pHandler.get(),
                     &TAssetHandler::handleSpritesheetMetadata);
    QObject::connect(pAssetManager.get(), &TAssetManager::assetDataAccessible, pHandler.get(),
                     &TAssetHandler::handleAssetData);
    QObject::connect(pHandler.get(), &TAssetHandler::newAssetDataToLoad, pAssetManager.get(),
                     &TAssetManager::onNewAdditionalAssetToLoad);
    QObject::connect(pSpritesheetManager.get(), &norva::sprites::TSpritesheetManager::spritesheetMissing,
                     Context.require<TAssetAsyncLoader>().get(), &TAssetAsyncLoader::priorityLoadOfSpritesheet);
}

} // namespace norva::assets
