#pragma once

#include "store/offerid.h"

#include <QString>

#include <cstdint>

namespace norva::store
{

// How the in-game store is to open: which page, category or offer to show, in which sort order,
// and from where the request came. A plain value, copied freely.
struct TStoreOpenParameters
{
    enum EOpenType : int32_t
    {
        OpenMainPage = 0,
        OpenCategoryDeeplink = 1,
        OpenCategoryByName = 2,
        OpenOfferDeeplink = 3,
        OpenOfferById = 4,
        OpenOfferNameSearch = 5,
    };

    enum ESource : int32_t
    {
        SourceGenericClientDialog = 0,
        SourceStore = 1,
        SourceFeaturedOffer = 2,
        SourceStoreButton = 3,
    };

    // The main page, asked for by a generic client dialog: also what the store button links to
    // until the server sets a deep link.
    TStoreOpenParameters() = default;
    // One offer by its id.
    TStoreOpenParameters(int32_t Source, TOfferID OfferId);
    // Offers whose names match a search text.
    TStoreOpenParameters(const QString& SearchText, int32_t Source);
    // A category by its name, with the filter to select in it.
    TStoreOpenParameters(int32_t Source, const QString& CategoryName, const QString& FilterName);

    bool operator==(const TStoreOpenParameters& Other) const;
    bool operator!=(const TStoreOpenParameters& Other) const { return !(*this == Other); }

    int32_t openType = OpenMainPage;
    // The fixed category to show for OpenCategoryDeeplink, -1 otherwise.
    int32_t categoryDeeplink = -1;
    // The category name for OpenCategoryByName, the search text for OpenOfferNameSearch.
    QString text;
    // The filter to select for OpenCategoryByName.
    QString filterName;
    // The fixed offer to show for OpenOfferDeeplink, -1 otherwise.
    int32_t offerDeeplink = -1;
    // The offer for OpenOfferById, 0 otherwise.
    TOfferID offerId = 0;
    // 0 keeps the store's sort order; 1 popularity, 2 name, 3 newest.
    int32_t sortOrder = 0;
    int32_t source = SourceGenericClientDialog;
};

// The sort order that the store dialog's sort selector shows as Text: 2 for the name order's
// text, 3 for the newest order's text, 1 (popularity) for any other text.
int32_t storeSortOrderFromText(const QString& Text);

} // namespace norva::store
