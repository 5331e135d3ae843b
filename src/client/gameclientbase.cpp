#include "client/gameclientbase.h"

#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "client/clientmodules.h"
#include "client/processwidevalues.h"
#include "input/actions/igameaction.h"

#include <cmath>

namespace norva::client
{

TGameClientBase::TGameClientBase(QQmlEngine* pQmlEngine,
                                 std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pNorvaFileSystemHelper,
                                 std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                 std::shared_ptr<norva::config::TNorvaConfig> pConfig)
    : m_pQmlEngine(pQmlEngine)
    , m_pNorvaFileSystemHelper(std::move(pNorvaFileSystemHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pConfig(std::move(pConfig))
{
    // Game actions travel through queued connections between the services and the routers.
    norva::input::registerGameActionMetaType();

    // What the client was given is a service like the others, for the modules to find.
    m_Services.declare<norva::shared::TNorvaFileSystemHelper>("m_pNorvaFileSystemHelper");
    m_Services.declare<norva::config::TClientOptions>("m_pClientOptions");
    m_Services.declare<norva::config::TNorvaConfig>("m_pConfig");
    m_Services.publish(m_pNorvaFileSystemHelper);
    m_Services.publish(m_pClientOptions);
    m_Services.publish(m_pConfig);
    // What the client was given exists before the table's first row.
    m_pModules = std::make_unique<TClientModules>(*this, m_Services, m_pQmlEngine, getClientModuleTable(),
                                                  m_Services.getDeclaredKeys());
}

TGameClientBase::~TGameClientBase()
{
    releaseModulesAndServices();
}

void TGameClientBase::releaseModulesAndServices()
{
    m_pModules.reset();
    m_Services.clear();
}

void TGameClientBase::init()
{
    initCoreServices();
    initQmlHelpers();
    initAssets();
    initSpriteResolver();
    initAppearanceInstances();
    initMinimap();
    emit initialized();
}

void TGameClientBase::initCoreServices()
{
    runClientModuleStep(EClientStep::CoreServices);
}

void TGameClientBase::initQmlHelpers()
{
    runClientModuleStep(EClientStep::QmlHelpers);
}

void TGameClientBase::initAssets()
{
    runClientModuleStep(EClientStep::Assets);
}

void TGameClientBase::initSpriteResolver()
{
    runClientModuleStep(EClientStep::SpriteResolver);
}

void TGameClientBase::initAppearanceInstances()
{
    runClientModuleStep(EClientStep::AppearanceInstances);
}

void TGameClientBase::initMinimap()
{
    runClientModuleStep(EClientStep::Minimap);
}

void TGameClientBase::initSpriteTextureProvider()
{
    runClientModuleStep(EClientStep::SpriteTextureProvider);
}

void TGameClientBase::initGameActionRouting()
{
    m_pModules->connectGameActionRouting(EClientStep::GameActionRouting);
}

void TGameClientBase::runClientModuleStep(EClientStep Step)
{
    m_pModules->createServices(Step);
}

void TGameClientBase::saveClientModuleServices()
{
    m_pModules->saveBeforeClose();
}

void TGameClientBase::setMainWindow(QQuickWindow* pMainWindow)
{
    m_pMainWindow = pMainWindow;
    m_pModules->getContext().setMainWindow(pMainWindow);
    if (m_pMainWindow == nullptr)
    {
        return;
    }
    initSpriteTextureProvider();
    initGameActionRouting();
    emit mainWindowInitialized();
}

QQuickWindow* TGameClientBase::getMainWindow() const
{
    return m_pMainWindow;
}

std::shared_ptr<norva::assets::TAssetManager> TGameClientBase::getAssetManager() const
{
    return m_Services.require<norva::assets::TAssetManager>();
}

std::shared_ptr<norva::shared::TNorvaFileSystemHelper> TGameClientBase::getNorvaFileSystemHelper() const
{
    return m_Services.require<norva::shared::TNorvaFileSystemHelper>();
}

std::shared_ptr<norva::appearances::TAppearancesManager> TGameClientBase::getAppearancesManager() const
{
    return m_Services.require<norva::appearances::TAppearancesManager>();
}

std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> TGameClientBase::getAppearanceInstanceFactory() const
{
    return m_Services.require<norva::appearances::TAppearanceInstanceFactory>();
}

std::shared_ptr<norva::game::TTraderStorage> TGameClientBase::getTraderStorage() const
{
    return m_Services.require<norva::game::TTraderStorage>();
}

std::shared_ptr<norva::minimap::TMinimapTileStorage> TGameClientBase::getMinimapTileStorage() const
{
    return m_Services.require<norva::minimap::TMinimapTileStorage>();
}

std::shared_ptr<norva::minimap::TMinimapMarkerStorage> TGameClientBase::getMinimapMarkerStorage() const
{
    return m_Services.require<norva::minimap::TMinimapMarkerStorage>();
}

std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage>
TGameClientBase::getCyclopediaMapStaticDataStorage() const
{
    return m_Services.require<norva::cyclopedia::TCyclopediaMapStaticDataStorage>();
}

std::shared_ptr<norva::minimap::TMinimapDiskIO> TGameClientBase::getMinimapTileDiskIO() const
{
    return m_Services.require<norva::minimap::TMinimapDiskIO>();
}

std::shared_ptr<norva::game::TGameActionRouter> TGameClientBase::getGameActionRouter() const
{
    return m_Services.require<norva::game::TGameActionRouter>();
}

void TGameClientBase::onSpritesheetUncompressFailed(norva::sprites::TSpritesheetID) {}

void TGameClientBase::onAssetsComplete() {}

void TGameClientBase::onAssetsError() {}

float TGameClientBase::computeHighlightPulse(::shared::TMilliseconds Timestamp)
{
    const double Sine = std::sin(static_cast<double>(Timestamp) / 100.0);
    return static_cast<float>((Sine * static_cast<double>(0.15f) + static_cast<double>(0.65f)) * 0.75);
}

void TGameClientBase::onUpdateWithTimestamp(const ::shared::TMilliseconds& Timestamp)
{
    TProcessWideValues::highlightPulse.store(computeHighlightPulse(Timestamp), std::memory_order_relaxed);
    // The appearance renderers' instances in dialogs and lists.
    if (const auto pStorages = m_Services.find<norva::appearances::TAppearanceInstanceGenericStoragesManager>())
    {
        pStorages->updateAnimations(Timestamp);
    }
}

} // namespace norva::client

#include "moc_gameclientbase.cpp"
