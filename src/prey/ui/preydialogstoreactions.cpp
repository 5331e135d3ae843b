#include "prey/ui/preydialogstoreactions.h"

#include "input/actions/gameactionopenstore.h"
#include "store/storeopenparameters.h"

namespace norva::prey
{

std::shared_ptr<norva::input::IGameAction> makePreyDialogStoreOfferAction(int32_t Offer)
{
    norva::store::TStoreOpenParameters Parameters;
    Parameters.openType = norva::store::TStoreOpenParameters::OpenOfferDeeplink;
    Parameters.categoryDeeplink = -1;
    Parameters.offerDeeplink = Offer;
    Parameters.offerId = 0;
    Parameters.sortOrder = 0;
    Parameters.source = norva::store::TStoreOpenParameters::SourceGenericClientDialog;
    return std::make_shared<norva::input::TGameActionOpenStore>(Parameters);
}

} // namespace norva::prey
