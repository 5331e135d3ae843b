#include "news/newsclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/phaseservices.h"
#include "news/newsdiskioasync.h"
#include "news/newsstorage.h"

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::news
{

void TNewsClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TNewsStorage>("m_pNewsStorage");
    Services.declare<TNewsDiskIO>("m_pNewsDiskIO");
}

void TNewsClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storage:
        Services.provides<TNewsDiskIO, TNewsStorage>().needs<norva::shared::TNorvaFileSystemHelper>();
        return;
    default:
        return;
    }
}

void TNewsClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case Storage:
    {
        const auto pStorage = std::make_shared<TNewsStorage>();
        Context.publish(pStorage);
        const auto pDiskIO =
            std::make_shared<TNewsDiskIOAsync>(Context.require<norva::shared::TNorvaFileSystemHelper>());
        Context.publish<TNewsDiskIO>(pDiskIO);
        QObject::connect(pStorage.get(), &TNewsStorage::startSavingNewsDataToDisk, pDiskIO.get(),
                         &TNewsDiskIO::startSaving);
        QObject::connect(pDiskIO.get(), &TNewsDiskIO::loadingNewsDataSucceeded, pStorage.get(),
                         &TNewsStorage::mergeNewsDataLoadedFromDisk);
        pDiskIO->startLoading();
        return;
    }
    default:
        return;
    }
}

void TNewsClientModule::saveBeforeClose(norva::client::TClientModuleContext& Context)
{
    if (const auto pStorage = Context.find<TNewsStorage>())
    {
        pStorage->startSavingToDisk();
    }
}

void TNewsClientModule::waitUntilSaved(norva::client::TClientModuleContext& Context)
{
    if (const auto pDiskIO = Context.find<TNewsDiskIO>())
    {
        pDiskIO->waitForPendingOperations();
    }
}

} // namespace norva::news
