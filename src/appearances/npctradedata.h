#pragma once

#include "trade/tradecurrency.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace norva::appearances
{

// One non-player character that trades an object type.
struct TNpcTradeData
{
    QString NpcName;
    // After merging: the distinct locations in ascending order.
    std::vector<QString> Locations;
    std::uint32_t SalePrice = 0;
    std::uint32_t BuyPrice = 0;
    trade::TOptionalCurrency Currency;

    bool operator==(const TNpcTradeData& Other) const
    {
        return NpcName == Other.NpcName && Locations == Other.Locations && SalePrice == Other.SalePrice &&
               BuyPrice == Other.BuyPrice && Currency == Other.Currency;
    }
};

} // namespace norva::appearances
