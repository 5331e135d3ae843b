#pragma once

#include "trade/npctrade/npctradablegood.h"
#include "trade/tradecurrency.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace norva::trade
{

// Which goods the trade list shows: those the player can buy, or those the trader buys.
enum ENPCTradeMode : std::int32_t
{
    BUY = 0,
    SELL = 1,
};

// What an NPC trade is paid in: empty for gold (bank and carried coins), else an object type or a
// quest flag's counter.
using TNPCTradeCurrency = TOptionalCurrency;

// The offer of one trader as the server sent it.
struct TNPCTradeInventory
{
    QString traderName;
    std::vector<TNPCTradableGood> goods;
};

} // namespace norva::trade
