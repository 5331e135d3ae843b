#include "client/clientcoremodule.h"

#include "assets/assetmanager.h"
#include "chat/whiteblacklist.h"
#include "client/gameclientbase.h"
#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/phaseservices.h"
#include "creatures/vip/vipstorage.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"
#include "shared/imageproviders.h"
#include "sprites/spritesheetmanager.h"

using norva::contracts::TClientModuleContext;
using norva::contracts::TClientServiceRegistry;
using norva::contracts::TGameSessionChange;
using norva::contracts::TPhaseServices;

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
    default:
        return;
    }
}

void TClientCoreModule::declarePhase(int Phase, TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case AssetSignals:
        Services.needs<norva::assets::TAssetManager, norva::cyclopedia::TCyclopediaMapStaticDataStorage>();
        return;
    case SpritesheetFailures:
        Services.needs<norva::sprites::TSpritesheetManager>();
        return;
    default:
        return;
    }
}

void TClientCoreModule::changeGameSession(TClientModuleContext& Context, int Phase, const TGameSessionChange& Change)
{
    switch (static_cast<EPhase>(Phase))
    {
    case ReleaseSessionServices:
        if (const auto& pOldSession = Change.pOldSession)
        {
            pOldSession->setMinimapAndCyclopediaMapStorages(nullptr, nullptr, nullptr);
            pOldSession->setWhiteBlacklist(nullptr);
            if (const auto pList = Context.find<norva::chat::TWhiteBlacklist>())
            {
                pList->setGameSessionVipNames(nullptr);
            }
            pOldSession->setPremiumTimeStorage(nullptr);
        }
        return;
    case ServeSessionServices:
        if (const auto& pSession = Change.pNewSession)
        {
            pSession->setWhiteBlacklist(Context.find<norva::chat::TWhiteBlacklist>());
            // The allow list lets the session's VIPs through.
            if (const auto pList = Context.find<norva::chat::TWhiteBlacklist>())
            {
                pList->setGameSessionVipNames(pSession->getVipStorage());
            }
            pSession->setPremiumTimeStorage(Context.find<norva::game::TPremiumTimeStorage>());
            pSession->setMinimapAndCyclopediaMapStorages(
                Context.find<norva::minimap::TMinimapTileStorage>(),
                Context.find<norva::minimap::TMinimapMarkerStorage>(),
                Context.find<norva::cyclopedia::TCyclopediaMapStaticDataStorage>());
        }
        return;
    default:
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
