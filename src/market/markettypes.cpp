#include "market/markettypes.h"

#include <algorithm>
#include <limits>

namespace norva::market
{

bool TMarketOffer::operator==(const TMarketOffer& Other) const
{
    return isSameOffer(Other) && offerKind == Other.offerKind && objectTypeId == Other.objectTypeId &&
           tier == Other.tier && amount == Other.amount && piecePrice == Other.piecePrice && state == Other.state &&
           bidder == Other.bidder;
}

TMarketItemStatistics TMarketItemStatistics::fromDays(std::vector<TMarketDayStatistics> Days)
{
    TMarketItemStatistics Statistics;
    std::uint64_t Lowest = std::numeric_limits<std::uint64_t>::max();
    for (const TMarketDayStatistics& Day : Days)
    {
        Statistics.totalTransactions += Day.numberOfTransactions;
        Statistics.totalPrice += Day.totalPrice;
        Statistics.highestPrice = std::max(Statistics.highestPrice, Day.highestPrice);
        Lowest = std::min(Lowest, Day.lowestPrice);
    }
    Statistics.lowestPrice = Lowest == std::numeric_limits<std::uint64_t>::max() ? 0 : Lowest;
    Statistics.days = std::move(Days);
    return Statistics;
}

std::uint64_t TMarketItemStatistics::getAveragePrice() const
{
    if (totalTransactions == 0)
    {
        return 0;
    }
    // In double precision, as the prices shown elsewhere are computed.
    const double Average = static_cast<double>(totalPrice) / static_cast<double>(totalTransactions);
    // A quotient at the top of the range rounds up to 2^64, which no integer holds.
    if (Average >= 18446744073709551615.0)
    {
        return std::numeric_limits<std::uint64_t>::max();
    }
    return static_cast<std::uint64_t>(Average);
}

void registerMarketMetaTypes()
{
    qRegisterMetaType<TMarketOffer>();
    qRegisterMetaType<TMarketOfferList>();
    qRegisterMetaType<TMarketOfferList>("TMarketOfferList");
    qRegisterMetaType<TMarketItemDetails>();
    qRegisterMetaType<TMarketItemDetails>("TMarketItemDetails");
    qRegisterMetaType<TActiveOfferCount>("TActiveOfferCount");
    qRegisterMetaType<TActiveOfferCount>("norva::market::TActiveOfferCount");
}

} // namespace norva::market
