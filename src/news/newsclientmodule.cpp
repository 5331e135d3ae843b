#include "news/newsclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "news/newsdiskioasync.h"
#include "news/newsstorage.h"

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::news
{

TNewsClientModule::TNewsClientModule()
{
    declares<TNewsStorage>("m_pNewsStorage", Storage);
    declares<TNewsDiskIO>("m_pNewsDiskIO", Storage);
    step(Storage,
         [](norva::contracts::TClientModuleContext& Context)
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
         })
        .needs<norva::shared::TNorvaFileSystemHelper>();
}

void TNewsClientModule::saveBeforeClose(norva::contracts::TClientModuleContext& Context)
{
    if (const auto pStorage = Context.find<TNewsStorage>())
    {
        pStorage->startSavingToDisk();
    }
}

void TNewsClientModule::waitUntilSaved(norva::contracts::TClientModuleContext& Context)
{
    if (const auto pDiskIO = Context.find<TNewsDiskIO>())
    {
        pDiskIO->waitForPendingOperations();
    }
}

} // namespace norva::news
