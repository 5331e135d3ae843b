#include "client/gameclientbase.h"

#include "animation/animator.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancetracker.h"
#include "appearances/appearancesmanager.h"
#include "assets/assetasyncloader.h"
#include "assets/assetfilesystemhelper.h"
#include "assets/assethandler.h"
#include "assets/assetmanager.h"
#include "client/processwidevalues.h"
#include "config/norvaconfig.h"
#include "config/sharedconstants.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/staticdata.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/traderstorage.h"
#include "gamewindow/mousecursorcontroller.h"
#include "gamewindow/storeandresourcebalancehelpercontroller.h"
#include "gamewindow/textcopycontroller.h"
#include "input/actions/igameaction.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimapmanager.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilemanager.h"
#include "minimap/minimaptilestorage.h"
#include "qmlcomponents/appearancetypehelperqmlservice.h"
#include "renderer/spritetextureprovider.h"
#include "shared/imageproviders.h"
#include "shared/norvafilesystemhelper.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorthreadpool.h"
#include "sprites/spritesheetmanager.h"
#include "systemsurvey/spritesheetcachesize.h"
#include "systemsurvey/systemsurveyvalueretriever.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cmath>
#include <stdexcept>

namespace norva::client
{

namespace
{

template <typename T>
std::shared_ptr<T> guarded(const std::shared_ptr<T>& pMember, const char* ErrorText)
{
    if (!pMember)
    {
        throw std::logic_error(ErrorText);
    }
    return pMember;
}

} // namespace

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
}

TGameClientBase::~TGameClientBase() = default;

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
    // The cache holds decoded sheets; its size follows the machine's memory unless config.ini
    // names one.
    const uint32_t CacheCapacity = systemsurvey::getSpritesheetCacheCapacity(
        *m_pConfig, systemsurvey::TSystemSurveyValueRetriever().getTotalPhysicalMemory());
    m_pSpritesheetManager = std::make_shared<norva::sprites::TSpritesheetManager>(
        std::make_shared<norva::sprites::TSpritesheetDecompressorThreadpool>(),
        std::make_shared<norva::sprites::TSpritesheetCache>(CacheCapacity));

    m_pAssetFileSystemHelper = std::make_shared<norva::assets::TAssetFileSystemHelper>(getNorvaFileSystemHelper());

    m_pAppearancesManager = std::make_shared<norva::appearances::TAppearancesManager>();

    m_pTraderStorage = std::make_shared<norva::game::TTraderStorage>();

    // The map icons, under the ids the map renderers ask for.
    m_pResourceSpritesManager = std::make_shared<norva::sprites::TResourceSpritesManager>();
    m_pResourceSpritesManager->addResourceImage(QStringLiteral(":/images/minimap/markers.png"), 2);
    m_pResourceSpritesManager->addResourceImage(QStringLiteral(":/images/icon-map-npc.png"), 3);
    m_pResourceSpritesManager->addResourceImage(QStringLiteral(":/images/icon-map-passage-idle.png"), 4);
    m_pResourceSpritesManager->addResourceImage(QStringLiteral(":/images/icon-map-passage-selected.png"), 5);
    m_pResourceSpritesManager->addResourceImage(QStringLiteral(":/images/icon-map-pointofinterest.png"), 6);
    m_pResourceSpritesManager->addResourceImage(QStringLiteral(":/images/icon-raid.png"), 7);
    m_pResourceSpritesManager->addResourceImage(QStringLiteral(":/images/icon-map-player.png"), 8);
    m_pResourceSpritesManager->addResourceImage(QStringLiteral(":images/icon-map-house-status.png"), 9);

    m_pMinimapTileStorage = std::make_shared<norva::minimap::TMinimapTileStorage>();
    // Its file contents travel from the disk thread through queued connections.
    m_pMinimapMarkerStorage = std::make_shared<norva::minimap::TMinimapMarkerStorage>();

    // The tile manager's loads stay apart from the storage's on a disk I/O object of its own.
    m_pMinimapTileManager = std::make_shared<norva::minimap::TMinimapTileManager>(
        std::make_shared<norva::minimap::TMinimapDiskIOAsync>(getNorvaFileSystemHelper()), m_pMinimapTileStorage);

    // Animations draw their random phases from the one process-wide generator.
    norva::animation::TAnimator::setRandomNumberGenerator(::shared::TRandomNumberGenerator::getSharedInstance());

    m_pGameActionRouter = std::make_shared<norva::game::TGameActionRouter>();

    ::shared::registerImageProviders(m_pQmlEngine);
}

void TGameClientBase::initQmlHelpers()
{
    // Process-wide: a new controller replaces (and so releases) the one of an earlier run.
    norva::gamewindow::TMouseCursorController::setSharedInstance(
        std::make_shared<norva::gamewindow::TMouseCursorController>(m_pQmlEngine, m_pClientOptions));

    const auto pTextCopyController = std::make_shared<norva::gamewindow::TTextCopyController>();
    m_pQmlEngine->rootContext()->setContextProperty(norva::config::TextCopyControllerPropertyName,
                                                    pTextCopyController.get());
    norva::gamewindow::TTextCopyController::setSharedInstance(pTextCopyController);

    m_pStoreAndResourceBalanceHelper = new norva::gamewindow::TStoreAndResourceBalanceHelperController(m_pQmlEngine);
    m_pQmlEngine->rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"),
                                                    m_pStoreAndResourceBalanceHelper);

    m_pAppearanceTypeHelper =
        new norva::qmlcomponents::TAppearanceTypeHelperQmlService(getAppearancesManager(), m_pQmlEngine);
    m_pQmlEngine->rootContext()->setContextProperty(QStringLiteral("AppearanceTypeHelper"), m_pAppearanceTypeHelper);
}

void TGameClientBase::initAssets()
{
    const auto pAppearancesManager = getAppearancesManager();
    // The loader's worker threads may still hand over a result: it goes on the event loop's
    // schedule rather than being deleted under a pending signal.
    m_pAssetAsyncLoader = std::shared_ptr<norva::assets::TAssetAsyncLoader>(
        new norva::assets::TAssetAsyncLoader(m_pAssetFileSystemHelper),
        [](norva::assets::TAssetAsyncLoader* pLoader) { pLoader->deleteLater(); });
    m_pAssetManager = std::make_shared<norva::assets::TAssetManager>(m_pAssetAsyncLoader);

    m_pCyclopediaMapStaticDataStorage =
        std::make_shared<norva::cyclopedia::TCyclopediaMapStaticDataStorage>(getMinimapMarkerStorage());
    connect(this, &TGameClientBase::mainWindowInitialized, m_pCyclopediaMapStaticDataStorage.get(),
            &norva::cyclopedia::TCyclopediaMapStaticDataStorage::onGameClientMainWindowInitialized);

    m_pAssetHandler = std::make_shared<norva::assets::TAssetHandler>(
        m_pSpritesheetManager, pAppearancesManager, getTraderStorage(),
        &norva::cyclopedia::storeStaticContentInformation, &norva::cyclopedia::storeStaticMapData,
        m_pCyclopediaMapStaticDataStorage);

    const auto pAssetManager = getAssetManager();
    connect(pAssetManager.get(), &norva::assets::TAssetManager::spritesheetMetadataComplete, m_pAssetHandler.get(),
            &norva::assets::TAssetHandler::handleSpritesheetMetadata);
    connect(pAssetManager.get(), &norva::assets::TAssetManager::assetDataAccessible, m_pAssetHandler.get(),
            &norva::assets::TAssetHandler::handleAssetData);
    connect(pAssetManager.get(), &norva::assets::TAssetManager::assetsComplete, this,
            &TGameClientBase::onAssetsComplete);
    connect(pAssetManager.get(), &norva::assets::TAssetManager::error, this, &TGameClientBase::onAssetsError);
    connect(m_pAssetHandler.get(), &norva::assets::TAssetHandler::newAssetDataToLoad, pAssetManager.get(),
            &norva::assets::TAssetManager::onNewAdditionalAssetToLoad);
    connect(m_pSpritesheetManager.get(), &norva::sprites::TSpritesheetManager::spritesheetMissing,
            m_pAssetAsyncLoader.get(), &norva::assets::TAssetAsyncLoader::priorityLoadOfSpritesheet);
}

void TGameClientBase::initSpriteResolver()
{
    connect(m_pSpritesheetManager.get(), &norva::sprites::TSpritesheetManager::spritesheetUncompressFailed, this,
            &TGameClientBase::onSpritesheetUncompressFailed);
    m_pSpriteResolver = std::make_shared<norva::sprites::TSpriteResolver>(m_pSpritesheetManager, m_pMinimapTileManager);
    m_pQmlEngine->rootContext()->setContextProperty(
        QString::fromLatin1(norva::sprites::TResourceSpritesManager::ContextPropertyName),
        m_pResourceSpritesManager.get());
}

void TGameClientBase::initAppearanceInstances()
{
    m_pAppearanceInstanceFactory =
        std::make_shared<norva::appearances::TAppearanceInstanceFactory>(getAppearancesManager());
    // The first live instance of a type asks for its sprite sheets: asking the manager for a
    // sheet starts its decoding, or has its file loaded first.
    const std::weak_ptr<norva::sprites::TSpritesheetManager> pWeakSpritesheetManager = m_pSpritesheetManager;
    connect(m_pAppearanceInstanceFactory->getTracker().get(),
            &norva::appearances::TAppearanceInstanceTracker::loadSpritesheetWithID, m_pSpritesheetManager.get(),
            [pWeakSpritesheetManager](norva::sprites::TSpritesheetID SpritesheetID)
            {
                if (const auto pSpritesheetManager = pWeakSpritesheetManager.lock())
                {
                    pSpritesheetManager->getSpritesheet(SpritesheetID);
                }
            });
}

void TGameClientBase::initMinimap()
{
    // One worker thread: tile and marker files are written in the order they were asked for.
    m_pMinimapTileDiskIO = std::make_shared<norva::minimap::TMinimapDiskIOAsync>(m_pNorvaFileSystemHelper);

    m_pMinimapManager = std::make_shared<norva::minimap::TMinimapManager>(getCyclopediaMapStaticDataStorage());
    m_pQmlEngine->rootContext()->setContextProperty(QStringLiteral("MinimapManager"), m_pMinimapManager.get());

    m_MarkerTimer.setSingleShot(true);

    const auto pDiskIO = getMinimapTileDiskIO();
    const auto pTileStorage = getMinimapTileStorage();
    const auto pMarkerStorage = getMinimapMarkerStorage();
    connect(pMarkerStorage.get(), &norva::minimap::TMinimapMarkerStorage::requestDelayedCallback, &m_MarkerTimer,
            qOverload<>(&QTimer::start));
    connect(&m_MarkerTimer, &QTimer::timeout, pMarkerStorage.get(),
            &norva::minimap::TMinimapMarkerStorage::onDelayedCallback);
    connect(pMarkerStorage.get(), &norva::minimap::TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk,
            pDiskIO.get(), &norva::minimap::TMinimapDiskIO::startSavingMarkers);
    connect(pTileStorage.get(), &norva::minimap::TMinimapTileStorage::startLoadingMinimapTileFromDisk, pDiskIO.get(),
            &norva::minimap::TMinimapDiskIO::startLoadingTile);
    connect(pTileStorage.get(), &norva::minimap::TMinimapTileStorage::startSavingMinimapTileToDisk, pDiskIO.get(),
            &norva::minimap::TMinimapDiskIO::startSavingTile);
    // A loaded tile is merged on a later event-loop turn, never inside the request that caused it.
    connect(pDiskIO.get(), &norva::minimap::TMinimapDiskIO::loadingMinimapTileSucceeded, pTileStorage.get(),
            &norva::minimap::TMinimapTileStorage::loadingMinimapTileSucceeded, Qt::QueuedConnection);
    connect(pDiskIO.get(), &norva::minimap::TMinimapDiskIO::loadingMinimapTileFailed, pTileStorage.get(),
            &norva::minimap::TMinimapTileStorage::loadingMinimapTileFailed);
    connect(pDiskIO.get(), &norva::minimap::TMinimapDiskIO::loadingMinimapMarkersSucceeded, pMarkerStorage.get(),
            &norva::minimap::TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile);
}

void TGameClientBase::initSpriteTextureProvider()
{
    m_pSpriteTextureProvider =
        std::make_shared<norva::renderer::TSpriteTextureProvider>(m_pMainWindow, m_pSpriteResolver);
    m_pQmlEngine->rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"),
                                                    m_pSpriteTextureProvider.get());
}

void TGameClientBase::initGameActionRouting()
{
    const auto pInternalRouter = getGameActionRouter()->getInternalRouter();
    connect(m_pMinimapTileManager.get(), &norva::minimap::TMinimapTileManager::publishGameAction, pInternalRouter.get(),
            &norva::game::TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pSpriteResolver.get(), &norva::sprites::TSpriteResolver::publishGameAction, pInternalRouter.get(),
            &norva::game::TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pCyclopediaMapStaticDataStorage.get(),
            &norva::cyclopedia::TCyclopediaMapStaticDataStorage::publishGameAction, pInternalRouter.get(),
            &norva::game::TInternalGameActionRouter::handleGameActionInternal);

    connect(pInternalRouter.get(), &norva::game::TInternalGameActionRouter::publishGameActionInternal,
            m_pMinimapTileManager.get(), &norva::minimap::TMinimapTileManager::handleGameAction);
    connect(pInternalRouter.get(), &norva::game::TInternalGameActionRouter::publishGameActionInternal,
            m_pSpriteTextureProvider.get(), &norva::renderer::TSpriteTextureProvider::handleGameAction);
    connect(pInternalRouter.get(), &norva::game::TInternalGameActionRouter::publishGameActionInternal,
            m_pSpriteResolver.get(), &norva::sprites::TSpriteResolver::handleGameAction);
    connect(pInternalRouter.get(), &norva::game::TInternalGameActionRouter::publishGameActionInternal,
            m_pCyclopediaMapStaticDataStorage.get(),
            &norva::cyclopedia::TCyclopediaMapStaticDataStorage::handleGameAction);
}

void TGameClientBase::setMainWindow(QQuickWindow* pMainWindow)
{
    m_pMainWindow = pMainWindow;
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
    return guarded(m_pAssetManager, "m_pAssetManager was not initialized yet");
}

std::shared_ptr<norva::shared::TNorvaFileSystemHelper> TGameClientBase::getNorvaFileSystemHelper() const
{
    return guarded(m_pNorvaFileSystemHelper, "m_pNorvaFileSystemHelper was not initialized yet");
}

std::shared_ptr<norva::appearances::TAppearancesManager> TGameClientBase::getAppearancesManager() const
{
    return guarded(m_pAppearancesManager, "m_pAppearancesManager was not initialized yet");
}

std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> TGameClientBase::getAppearanceInstanceFactory() const
{
    return guarded(m_pAppearanceInstanceFactory, "m_pAppearanceInstanceFactory was not initialized yet");
}

std::shared_ptr<norva::game::TTraderStorage> TGameClientBase::getTraderStorage() const
{
    return guarded(m_pTraderStorage, "m_pTraderStorage was not initialized yet");
}

std::shared_ptr<norva::minimap::TMinimapTileStorage> TGameClientBase::getMinimapTileStorage() const
{
    return guarded(m_pMinimapTileStorage, "m_pMinimapTileStorage was not initialized yet");
}

std::shared_ptr<norva::minimap::TMinimapMarkerStorage> TGameClientBase::getMinimapMarkerStorage() const
{
    return guarded(m_pMinimapMarkerStorage, "m_pMinimapMarkerStorage was not initialized yet");
}

std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage>
TGameClientBase::getCyclopediaMapStaticDataStorage() const
{
    return guarded(m_pCyclopediaMapStaticDataStorage, "m_pCyclopediaMapStaticDataStorage was not initialized yet");
}

std::shared_ptr<norva::minimap::TMinimapDiskIO> TGameClientBase::getMinimapTileDiskIO() const
{
    return guarded(m_pMinimapTileDiskIO, "m_pMinimapTileDiskIO was not initialized yet");
}

std::shared_ptr<norva::game::TGameActionRouter> TGameClientBase::getGameActionRouter() const
{
    return guarded(m_pGameActionRouter, "m_pGameActionRouter was not initialized yet");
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
}

} // namespace norva::client
