#include "store/client/storeclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "shared/norvafilesystemhelper.h"
#include "store/images/dynamicallyloadedimagemanager.h"
#include "store/qml/storeqmltypes.h"

namespace norva::store
{

TStoreClientModule::TStoreClientModule()
{
    part<TDynamicallyLoadedImageManager>("m_pDynamicallyLoadedImageManager", ImageManager,
                                         [](norva::contracts::TClientModuleContext& Context)
                                         {
                                             auto pManager = TDynamicallyLoadedImageManager::create();
                                             if (const auto pFileSystem =
                                                     Context.require<norva::shared::TNorvaFileSystemHelper>())
                                             {
                                                 pManager->installDiskCache(pFileSystem->getStoreImagesDirectory());
                                             }
                                             return pManager;
                                         })
        .needs<norva::shared::TNorvaFileSystemHelper>();
}

void TStoreClientModule::registerQmlTypes()
{
    registerStoreQmlTypes();
}

} // namespace norva::store
