#pragma once

#include "trade/tradecurrency.h"

#include <QString>

#include <cstdint>
#include <memory_resource>
#include <vector>

namespace norva::appearances
{

// A trader's locations. Those the appearances parse makes lie in the parse's storage, which the
// list that holds them keeps alive; a copy takes its own.
using TNpcTradeLocations = std::pmr::vector<QString>;

// One non-player character that trades an object type.
struct TNpcTradeData
{
    QString NpcName;
    // After merging: the distinct locations in ascending order.
    TNpcTradeLocations Locations;
    std::uint32_t SalePrice = 0;
    std::uint32_t BuyPrice = 0;
    trade::TOptionalCurrency Currency;

    bool operator==(const TNpcTradeData& Other) const
    {
        return NpcName == Other.NpcName && Locations == Other.Locations && SalePrice == Other.SalePrice &&
               BuyPrice == Other.BuyPrice && Currency == Other.Currency;
    }
};

// The NPCs that trade one object type. The lists the appearances parse makes lie in the parse's
// storage with their entries' locations; a copy takes its own.
using TNpcTradeList = std::pmr::vector<TNpcTradeData>;

} // namespace norva::appearances
