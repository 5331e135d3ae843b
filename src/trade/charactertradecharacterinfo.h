#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace norva::trade
{

// One condition of selling a character, as the server states it.
struct TCharacterTradeSellCondition
{
    QString text;
    bool fulfilled = false;
};

// The character offered in the character trade, with the auction limits the server allows.
struct TCharacterTradeCharacterInfo
{
    QString characterName;
    // Already translated.
    QString vocation;
    uint16_t outfitLookType = 0;
    uint8_t headColor = 0;
    uint8_t torsoColor = 0;
    uint8_t legsColor = 0;
    uint8_t detailColor = 0;
    bool firstAddon = false;
    bool secondAddon = false;
    // Already translated.
    QString worldType;
    uint16_t level = 0;
    // Seconds since 1970.
    int32_t minimumAuctionEndTimestamp = 0;
    int32_t maximumAuctionEndTimestamp = 0;
    // In the store currency.
    int32_t minimumAllowedMinimumBid = 0;
    std::vector<TCharacterTradeSellCondition> sellConditions;
};

} // namespace norva::trade
