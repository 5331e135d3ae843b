#include "minimap/minimapclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/phaseservices.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimapmanager.h"
#include "minimap/minimapmarkergameactionhandler.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilemanager.h"
#include "minimap/minimaptilestorage.h"

namespace norva::cyclopedia
{
class TCyclopediaMapStaticDataStorage;
}
namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::minimap
{

TMinimapClientModule::TMinimapClientModule() = default;

TMinimapClientModule::~TMinimapClientModule() = default;

void TMinimapClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<TMinimapTileStorage>("m_pMinimapTileStorage");
    Services.declare<TMinimapMarkerStorage>("m_pMinimapMarkerStorage");
    Services.declare<TMinimapTileManager>("m_pMinimapTileManager");
    Services.declare<TMinimapDiskIO>("m_pMinimapTileDiskIO");
    Services.declare<TMinimapManager>("m_pMinimapManager");
    Services.declare<TMinimapMarkerGameActionHandler>("m_pMinimapMarkerGameActionHandler");
}

void TMinimapClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storages:
        Services.provides<TMinimapMarkerStorage, TMinimapTileManager, TMinimapTileStorage>()
            .needs<norva::shared::TNorvaFileSystemHelper>();
        return;
    case DiskIO:
        Services.provides<TMinimapDiskIO, TMinimapManager>()
            .needs<TMinimapMarkerStorage, TMinimapTileStorage, norva::cyclopedia::TCyclopediaMapStaticDataStorage,
                   norva::shared::TNorvaFileSystemHelper>();
        return;
    case MarkerActions:
        Services.provides<TMinimapMarkerGameActionHandler>().needs<TMinimapDiskIO, TMinimapMarkerStorage>();
        return;
    default:
        return;
    }
}

void TMinimapClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storages:
        createStorages(Context);
        return;
    case DiskIO:
        createDiskIO(Context);
        return;
    case MarkerActions:
        createMarkerActions(Context);
        return;
    default:
        return;
    }
}

void TMinimapClientModule::createStorages(norva::contracts::TClientModuleContext& Context)
{
    const auto pTileStorage = std::make_shared<TMinimapTileStorage>();
    Context.publish(pTileStorage);
    // Its file contents travel from the disk thread through queued connections.
    Context.publish(std::make_shared<TMinimapMarkerStorage>());

    // The tile manager's loads stay apart from the storage's on a disk I/O object of its own.
    Context.publish(std::make_shared<TMinimapTileManager>(
        std::make_shared<TMinimapDiskIOAsync>(Context.require<norva::shared::TNorvaFileSystemHelper>()), pTileStorage));
}

void TMinimapClientModule::createDiskIO(norva::contracts::TClientModuleContext& Context)
{
    // One worker thread: tile and marker files are written in the order they were asked for.
    Context.publish<TMinimapDiskIO>(
        std::make_shared<TMinimapDiskIOAsync>(Context.require<norva::shared::TNorvaFileSystemHelper>()));

    const auto pMinimapManager =
        std::make_shared<TMinimapManager>(Context.require<norva::cyclopedia::TCyclopediaMapStaticDataStorage>());
    Context.publish(pMinimapManager);
    Context.setContextProperty(QStringLiteral("MinimapManager"), pMinimapManager.get());

    m_MarkerTimer.setSingleShot(true);

    const auto pDiskIO = Context.require<TMinimapDiskIO>();
    const auto pTileStorage = Context.require<TMinimapTileStorage>();
    const auto pMarkerStorage = Context.require<TMinimapMarkerStorage>();
    QObject::connect(pMarkerStorage.get(), &TMinimapMarkerStorage::requestDelayedCallback, &m_MarkerTimer,
                     qOverload<>(&QTimer::start));
    QObject::connect(&m_MarkerTimer, &QTimer::timeout, pMarkerStorage.get(), &TMinimapMarkerStorage::onDelayedCallback);
    QObject::connect(pMarkerStorage.get(), &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk,
                     pDiskIO.get(), &TMinimapDiskIO::startSavingMarkers);
    QObject::connect(pTileStorage.get(), &TMinimapTileStorage::startLoadingMinimapTileFromDisk, pDiskIO.get(),
                     &TMinimapDiskIO::startLoadingTile);
    QObject::connect(pTileStorage.get(), &TMinimapTileStorage::startSavingMinimapTileToDisk, pDiskIO.get(),
                     &TMinimapDiskIO::startSavingTile);
    // A loaded tile is merged on a later event-loop turn, never inside the request that caused it.
    QObject::connect(pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileSucceeded, pTileStorage.get(),
                     &TMinimapTileStorage::loadingMinimapTileSucceeded, Qt::QueuedConnection);
    QObject::connect(pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileFailed, pTileStorage.get(),
                     &TMinimapTileStorage::loadingMinimapTileFailed);
    QObject::connect(pDiskIO.get(), &TMinimapDiskIO::loadingMinimapMarkersSucceeded, pMarkerStorage.get(),
                     &TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile);
}

void TMinimapClientModule::createMarkerActions(norva::contracts::TClientModuleContext& Context)
{
    Context.publish(std::make_shared<TMinimapMarkerGameActionHandler>(Context.require<TMinimapMarkerStorage>()));
    // The markers of the last run arrive on a later turn through the disk I/O's signal.
    Context.require<TMinimapDiskIO>()->startLoadingMarkers();
}

void TMinimapClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case GameActionRouting:
    {
        Context.addGameActionPublisherAndHandler(Context.require<TMinimapTileManager>().get());
        return;
    }
    case MarkerActionsRouting:
        if (const auto pMarkerActions = Context.find<TMinimapMarkerGameActionHandler>())
        {
            Context.addGameActionHandler(pMarkerActions.get());
        }
        return;
    default:
        return;
    }
}

void TMinimapClientModule::saveBeforeClose(norva::contracts::TClientModuleContext& Context)
{
    // Every loaded tile goes to disk; marker writes share the disk I/O's queue.
    if (const auto pTileStorage = Context.find<TMinimapTileStorage>())
    {
        pTileStorage->saveAllTilesToDisk();
    }
}

void TMinimapClientModule::waitUntilSaved(norva::contracts::TClientModuleContext& Context)
{
    if (const auto pDiskIO = Context.find<TMinimapDiskIO>())
    {
        pDiskIO->waitForPendingOperations();
    }
}

} // namespace norva::minimap
