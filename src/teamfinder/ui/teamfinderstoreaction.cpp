#include "teamfinder/ui/teamfinderstoreaction.h"

#include "input/actions/gameactionopenstore.h"
#include "store/storeopenparameters.h"

namespace norva::teamfinder
{

std::shared_ptr<norva::input::IGameAction> makeTeamFinderPremiumStoreAction()
{
    norva::store::TStoreOpenParameters Parameters;
    Parameters.openType = norva::store::TStoreOpenParameters::OpenCategoryDeeplink;
    Parameters.categoryDeeplink = 0;
    Parameters.offerDeeplink = -1;
    Parameters.offerId = 0;
    Parameters.sortOrder = 0;
    Parameters.source = 0;
    return std::make_shared<norva::input::TGameActionOpenStore>(Parameters);
}

} // namespace norva::teamfinder
