#include "store/client/storeclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "shared/norvafilesystemhelper.h"
#include "store/images/dynamicallyloadedimagemanager.h"
#include "store/qml/storeqmltypes.h"
#include "store/ui/storeandresourcebalancehelpercontroller.h"

#include <QQmlEngine>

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

TStoreClientModule::~TStoreClientModule() = default;

void TStoreClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    if (Phase != BalanceHelper)
    {
        TPartsClientModule::createServices(Context, Phase);
        return;
    }
    m_pBalanceHelper = new TStoreAndResourceBalanceHelperController(Context.qmlEngine());
    Context.setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), m_pBalanceHelper.data());
}

void TStoreClientModule::changeGameSession(norva::contracts::TClientModuleContext&, int Phase,
                                           const norva::contracts::TGameSessionChange& Change)
{
    if (Phase == BalancesFollowSession && m_pBalanceHelper)
    {
        m_pBalanceHelper->setGameSession(Change.pNewSession);
    }
}

void TStoreClientModule::registerQmlTypes()
{
    registerStoreQmlTypes();
}

} // namespace norva::store
