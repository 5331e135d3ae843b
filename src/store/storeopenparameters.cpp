#include "store/storeopenparameters.h"

namespace norva::store
{

TStoreOpenParameters::TStoreOpenParameters(int32_t Source, TOfferID OfferId)
    : openType(OpenOfferById)
    , offerId(OfferId)
    , source(Source)
{
}

TStoreOpenParameters::TStoreOpenParameters(const QString& SearchText, int32_t Source)
    : openType(OpenOfferNameSearch)
    , text(SearchText)
    , source(Source)
{
}

TStoreOpenParameters::TStoreOpenParameters(int32_t Source, const QString& CategoryName, const QString& FilterName)
    : openType(OpenCategoryByName)
    , text(CategoryName)
    , filterName(FilterName)
    , source(Source)
{
}

bool TStoreOpenParameters::operator==(const TStoreOpenParameters& Other) const
{
    return openType == Other.openType && categoryDeeplink == Other.categoryDeeplink && text == Other.text &&
           filterName == Other.filterName && offerDeeplink == Other.offerDeeplink && offerId == Other.offerId &&
           sortOrder == Other.sortOrder && source == Other.source;
}

int32_t storeSortOrderFromText(const QString& Text)
{
    if (Text == qtTrId("store_sort_name"))
    {
        return 2;
    }
    if (Text == qtTrId("store_sort_newest"))
    {
        return 3;
    }
    return 1;
}

} // namespace norva::store
