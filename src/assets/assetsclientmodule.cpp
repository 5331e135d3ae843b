#include "assets/assetsclientmodule.h"

#include "assets/assetasyncloader.h"
#include "assets/assetfilesystemhelper.h"
#include "assets/assethandler.h"
#include "assets/assetmanager.h"
#include "contracts/module/clientmodulecontext.h"
#include "cyclopedia/staticdata.h"
#include "sprites/spritesheetmanager.h"

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::assets
{

TAssetsClientModule::TAssetsClientModule()
{
    partFrom<TAssetFileSystemHelper, norva::shared::TNorvaFileSystemHelper>("m_pAssetFileSystemHelper", FileSystem);
    declares<TAssetAsyncLoader>("m_pAssetAsyncLoader", AssetManager);
    declares<TAssetManager>("m_pAssetManager", AssetManager);
    step(AssetManager, [this](norva::contracts::TClientModuleContext& Context) { createAssetManager(Context); })
        .needs<TAssetFileSystemHelper, norva::appearances::TAppearancesManager>();
    declares<TAssetHandler>("m_pAssetHandler", AssetHandler);
    step(AssetHandler, [this](norva::contracts::TClientModuleContext& Context) { createAssetHandler(Context); })
        .needs<TAssetAsyncLoader, TAssetManager, norva::appearances::TAppearancesManager,
               norva::cyclopedia::TCyclopediaMapStaticDataStorage, norva::game::TTraderStorage,
               norva::sprites::TSpritesheetManager>();
}

void TAssetsClientModule::createAssetManager(norva::contracts::TClientModuleContext& Context)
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

void TAssetsClientModule::createAssetHandler(norva::contracts::TClientModuleContext& Context)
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
