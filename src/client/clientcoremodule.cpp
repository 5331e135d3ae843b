#include "client/clientcoremodule.h"

#include "assets/assetmanager.h"
#include "client/gameclientbase.h"
#include "client/module/clientmodulecontext.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "shared/imageproviders.h"
#include "sprites/spritesheetmanager.h"

namespace norva::client
{

TClientCoreModule::TClientCoreModule(TGameClientBase& Client)
    : m_Client(Client)
{
}

void TClientCoreModule::declareServices(TClientServiceRegistry&) {}

void TClientCoreModule::createServices(TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case ImageProviders:
        ::shared::registerImageProviders(Context.qmlEngine());
        return;
    case AssetSignals:
        connectAssetSignals(Context);
        return;
    case SpritesheetFailures:
        QObject::connect(Context.require<norva::sprites::TSpritesheetManager>().get(),
                         &norva::sprites::TSpritesheetManager::spritesheetUncompressFailed, &m_Client,
                         &TGameClientBase::onSpritesheetUncompressFailed);
        return;
    }
}

void TClientCoreModule::connectAssetSignals(TClientModuleContext& Context)
{
    QObject::connect(&m_Client, &TGameClientBase::mainWindowInitialized,
                     Context.require<norva::cyclopedia::TCyclopediaMapStaticDataStorage>().get(),
                     &norva::cyclopedia::TCyclopediaMapStaticDataStorage::onGameClientMainWindowInitialized);
    const auto pAssetManager = Context.require<norva::assets::TAssetManager>();
    QObject::connect(pAssetManager.get(), &norva::assets::TAssetManager::assetsComplete, &m_Client,
                     &TGameClientBase::onAssetsComplete);
    QObject::connect(pAssetManager.get(), &norva::assets::TAssetManager::error, &m_Client,
                     &TGameClientBase::onAssetsError);
}

} // namespace norva::client
