#include "input/actions/premiumstoreaction.h"

#include "input/actions/gameactionopenstore.h"
#include "store/storeopenparameters.h"

namespace norva::input
{

std::shared_ptr<IGameAction> makeOpenPremiumStoreGameAction()
{
    norva::store::TStoreOpenParameters Parameters;
    Parameters.openType = norva::store::TStoreOpenParameters::OpenCategoryDeeplink;
    Parameters.categoryDeeplink = 0;
    Parameters.text = QString();
    Parameters.filterName = QString();
    Parameters.offerDeeplink = -1;
    Parameters.offerId = 0;
    Parameters.sortOrder = 0;
    Parameters.source = norva::store::TStoreOpenParameters::SourceGenericClientDialog;
    return std::make_shared<TGameActionOpenStore>(Parameters);
}

} // namespace norva::input
