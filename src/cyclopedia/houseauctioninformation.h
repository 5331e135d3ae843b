#pragma once

#include <QString>

#include <cstdint>

namespace norva::cyclopedia
{

// The auction of a house that is up for auction.
struct THouseAuctionInformation
{
    // Empty while nobody has bid.
    QString highestBidderName;
    // The character has a bid of its own on the house.
    bool ownLimitSet = false;
    // 0 when the character may bid, else the reason why not.
    uint8_t bidErrorCode = 0;
    // Seconds since 1970-01-01 UTC.
    uint32_t auctionEnd = 0;
    // The auction end less the clock's time when the data arrived; negative once the end has
    // passed. It is not counted down afterwards.
    int64_t secondsUntilAuctionEnd = 0;
    // 0 when there is no bidder.
    int64_t highestBid = 0;
    // 0 when the character has no bid of its own.
    int64_t ownBidLimit = 0;
};

} // namespace norva::cyclopedia
