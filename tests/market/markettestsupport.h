#pragma once

#include "market/markettypes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace norva::test::market
{

// An offer of the given identity, kind, amount and piece price; the rest stays default.
inline norva::market::TMarketOffer offer(std::uint32_t Timestamp, std::uint32_t Counter, std::int32_t Kind,
                                         std::uint32_t Amount, std::uint64_t PiecePrice, std::uint16_t TypeId = 3031,
                                         std::optional<std::uint8_t> Tier = std::nullopt)
{
    norva::market::TMarketOffer Offer;
    Offer.terminationTimestamp = Timestamp;
    Offer.terminationTimestampUniqueIdentifier = Counter;
    Offer.offerKind = Kind;
    Offer.amount = Amount;
    Offer.piecePrice = PiecePrice;
    Offer.objectTypeId = TypeId;
    Offer.tier = Tier;
    return Offer;
}

// The identities of a vector of offers as "timestamp/counter:amount@price" words.
inline QString describeOffers(const std::vector<norva::market::TMarketOffer>& Offers)
{
    QStringList Words;
    for (const auto& Offer : Offers)
    {
        Words.append(QStringLiteral("%1/%2:%3@%4")
                         .arg(Offer.terminationTimestamp)
                         .arg(Offer.terminationTimestampUniqueIdentifier)
                         .arg(Offer.amount)
                         .arg(Offer.piecePrice));
    }
    return Words.join(QLatin1Char(' '));
}

} // namespace norva::test::market
