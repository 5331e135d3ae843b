#include "store/client/storeclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "shared/norvafilesystemhelper.h"
#include "store/images/dynamicallyloadedimagemanager.h"
#include "store/qml/storeqmltypes.h"

namespace norva::store
{

void TStoreClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TDynamicallyLoadedImageManager>("m_pDynamicallyLoadedImageManager");
}

void TStoreClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == ImageManager)
    {
        Services.provides<TDynamicallyLoadedImageManager>().needs<norva::shared::TNorvaFileSystemHelper>();
    }
}

void TStoreClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != ImageManager)
    {
        return;
    }
    auto pManager = TDynamicallyLoadedImageManager::create();
    if (const auto pFileSystem = Context.require<norva::shared::TNorvaFileSystemHelper>())
    {
        pManager->installDiskCache(pFileSystem->getStoreImagesDirectory());
    }
    Context.publish(std::move(pManager));
}

void TStoreClientModule::registerQmlTypes()
{
    registerStoreQmlTypes();
}

} // namespace norva::store
