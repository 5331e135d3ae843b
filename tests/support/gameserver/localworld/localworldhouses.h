#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::test
{

// The houses of the generated asset set and the cyclopedia map's state in the local world. On
// entering the world the character learns its house counts and limits with the houses' map
// status, the current state of Norhaven's houses (the cottage auctioned with a bid, the hall
// rented, the shop unoccupied) and the map's exploration, donations and the player's area. A
// house request of the cyclopedia is answered with every house of the named town (in Eastbrook
// the mill rented with its renter moving out and the flat rented and passing to a new owner), or
// for an empty town with the houses
// the character bid on. A bid on an auctioned house is answered with its result and the town's
// houses anew, with the character as the highest bidder when its limit beats the highest bid;
// every other house action, on houses the character does not rent, with its refusal. Every house
// action and map request is written into the world's output. Written from the wire layouts.
class TLocalWorldHouses : public TLocalWorldFeature
{
public:
    // The houses' current state as the world reports it.
    static constexpr uint32_t AuctionedHouseId = 20;
    static constexpr uint32_t RentedHouseId = 10;
    static constexpr uint32_t UnoccupiedHouseId = 30;
    // Eastbrook's mill, whose renter moves out, and its flat, which passes to a new owner.
    static constexpr uint32_t MovingOutHouseId = 40;
    static constexpr uint32_t TransferredHouseId = 50;
    static constexpr uint64_t HighestBid = 12000;
    static QString highestBidderName() { return QStringLiteral("Tessa Reed"); }
    static QString renterName() { return QStringLiteral("Oren Vale"); }
    // The town whose houses the world sends on entry.
    static QString entryTown() { return QStringLiteral("Norhaven"); }
    // The player's area on the cyclopedia map and the donations the world reports.
    static constexpr uint16_t PlayerAreaId = 3;
    static constexpr uint64_t DonationThreshold = 1000000;
    static constexpr uint64_t DonatedAmount = 250000;

    // Server messages, opcode and fields: the character's houses with the map status lists and
    // the map state, one message per kind of data.
    static QByteArray staticHouseDataMessage();
    static std::vector<QByteArray> mapDataMessages();
    // The donations of the player's area with the given amount donated to it.
    static QByteArray donationsMessage(uint64_t Donated);

    // The world's output line of a house action or a map request, e.g. "houses: request Eastbrook";
    // throws std::runtime_error for a message it cannot read.
    static QString describeClientMessage(const QByteArray& Message);

    QString getName() const override { return QStringLiteral("houses"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
