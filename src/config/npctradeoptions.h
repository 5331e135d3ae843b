#pragma once

#include "config/widgetoptions.h"

namespace norva::config
{

struct TNpcTradeOptions : TWidgetOptions
{
    bool allowSellingEquippedItems = false;
    bool ignoreCapacityWhenBuying = false;
    bool purchaseShoppingBagWhenBuying = false;
    // NPC-trade sort fields: 0 name, 1 price, 2 weight, 3 amount.
    qint32 sortFieldWhenBuying = 0;
    qint32 sortFieldWhenSelling = 3;

    bool operator==(const TNpcTradeOptions& Other) const
    {
        return TWidgetOptions::operator==(Other) && allowSellingEquippedItems == Other.allowSellingEquippedItems &&
               ignoreCapacityWhenBuying == Other.ignoreCapacityWhenBuying &&
               purchaseShoppingBagWhenBuying == Other.purchaseShoppingBagWhenBuying &&
               sortFieldWhenBuying == Other.sortFieldWhenBuying && sortFieldWhenSelling == Other.sortFieldWhenSelling;
    }
    bool operator!=(const TNpcTradeOptions& Other) const { return !(*this == Other); }
};

} // namespace norva::config

namespace norva::config
{

// The order of the NPC trade list; stored in the options under the names "name", "price",
// "weight" and "amount".
enum ENPCTradeSortField : qint32
{
    NAME = 0,
    PRICE = 1,
    WEIGHT = 2,
    AMOUNT = 3,
};

} // namespace norva::config
