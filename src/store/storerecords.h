#pragma once

#include "store/offerid.h"
#include "store/storeopenparameters.h"
#include "store/storevisualisation.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace norva::store
{

// The currency of a store price or of a history entry.
enum class EStoreCurrency : int32_t
{
    Coins = 0,
    TrustedCoins = 1,
    TournamentCoins = 2,
};

// The marker shown with a category or an offer quantity.
enum EStoreHighlightState : uint8_t
{
    HighlightNone = 0,
    HighlightNew = 1,
    HighlightSale = 2,
    HighlightTimed = 3,
};

// The offers' sort orders; SortOrderNoChange passed to an operation keeps the current one.
enum EStoreSortOrder : int32_t
{
    SortOrderNoChange = 0,
    SortOrderPopularity = 1,
    SortOrderName = 2,
    SortOrderNewest = 3,
};

// A long offer description as the server words it.
using TStoreOfferDescription = QString;

// One category of the store's tree; its subcategories are held by value.
struct TStoreCategory
{
    QString name;
    uint8_t highlightState = HighlightNone;
    std::vector<QString> imageIdentifiers;
    std::vector<TStoreCategory> subcategories;
    // Empty for a top-level category.
    QString parentName;
};

// One part of a bundle offer.
struct TStoreProduct
{
    QString name;
    TStoreVisualisation visualisation;
};

// One way to buy an offer: a quantity at a price, with its own offer id.
struct TStoreOfferQuantityConfiguration
{
    TOfferID offerId = 0;
    int32_t quantity = 0;
    int32_t price = 0;
    // The price without the sale.
    int32_t basePrice = 0;
    uint8_t highlightState = HighlightNone;
    // Filled only when the quantity cannot be bought.
    std::vector<QString> disabledReasons;
    // Seconds since 1970 UTC; 0 when there is no sale end.
    int32_t saleEndTime = 0;
    bool canBeBought = false;
    EStoreCurrency currency = EStoreCurrency::Coins;
};

struct TStoreOffer
{
    enum ETryOnType : int32_t
    {
        TryOnNone = 0,
        TryOnPlayerOutfit = 1,
        TryOnHirelingOutfit = 2,
    };

    QString name;
    // At least one.
    std::vector<TStoreOfferQuantityConfiguration> quantities;
    TStoreVisualisation visualisation;
    int32_t tryOnType = TryOnNone;
    QString filterTag;
    // Both compared as unsigned numbers; a larger newness is newer.
    uint32_t popularity = 0;
    uint32_t newness = 0;
    std::vector<TStoreProduct> products;
    bool needsUserConfiguration = false;
};

// One banner of the home page and what it opens when clicked.
struct TStoreFeaturedOffer
{
    QString imageIdentifier;
    TStoreOpenParameters openParameters;
};

struct TStoreTransactionHistoryEntry
{
    enum EHistoryType : uint8_t
    {
        PurchaseOrChange = 0,
        Gift = 1,
        Refund = 2,
    };

    uint32_t transactionId = 0;
    // Seconds since 1970 UTC.
    uint32_t time = 0;
    uint8_t historyType = PurchaseOrChange;
    // Negative for coins spent.
    int64_t amount = 0;
    QString description;
    EStoreCurrency currency = EStoreCurrency::Coins;
    bool detailsAvailable = false;
};

// One page of the coin history, counted from 0.
struct TStoreTransactionHistory
{
    uint32_t currentPage = 0;
    uint32_t numberOfPages = 0;
    std::vector<TStoreTransactionHistoryEntry> entries;
};

// The details of one coin transaction: a single trade or an offer filled in several parts.
struct TStoreTransactionDetails
{
    enum EKind : int32_t
    {
        SingleTransaction = 0,
        MultipleTransactions = 1,
    };

    enum EChildCurrency : int32_t
    {
        ChildCurrencyCoins = 0,
        ChildCurrencyGold = 1,
    };

    struct TSingle
    {
        uint32_t time = 0;
        QString description;
        QString characterName;
        int64_t coinBalanceChange = 0;
        int64_t piecePrice = 0;
        int64_t goldBalanceChange = 0;
    };

    struct TChild
    {
        uint32_t time = 0;
        QString description;
        int32_t currency = ChildCurrencyCoins;
        int64_t balanceChange = 0;
    };

    struct TMultiple
    {
        QString characterName;
        uint32_t totalCoins = 0;
        uint32_t soldCoins = 0;
        uint32_t coinsRemainingInMarket = 0;
        int64_t piecePrice = 0;
        int64_t receivedGold = 0;
        std::vector<TChild> childTransactions;
    };

    uint32_t transactionId = 0;
    int32_t kind = SingleTransaction;
    TSingle single;
    TMultiple multiple;
};

} // namespace norva::store
