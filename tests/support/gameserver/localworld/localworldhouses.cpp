#include "support/gameserver/localworld/localworldhouses.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QDateTime>

#include <map>
#include <stdexcept>

namespace norva::test
{

namespace
{

// House states and the house actions of the wire.
constexpr uint8_t StateAuctioned = 0;
constexpr uint8_t StateUnoccupied = 1;
constexpr uint8_t StateRented = 2;
constexpr uint8_t StateTransferPending = 3;
constexpr uint8_t StateMoveOutPending = 4;
constexpr uint8_t ActionRequest = 0;
constexpr uint8_t ActionBid = 1;
constexpr uint8_t ActionMoveOut = 2;
constexpr uint8_t ActionTransfer = 3;

// The kinds of cyclopedia map data.
constexpr uint8_t MapDataAreaUnlock = 1;
constexpr uint8_t MapDataRaid = 2;
constexpr uint8_t MapDataViewpoints = 5;
constexpr uint8_t MapDataPassage = 6;
constexpr uint8_t MapDataDonations = 9;
constexpr uint8_t MapDataPlayerArea = 10;

constexpr int64_t Day = 24 * 60 * 60;

// The result of a house action that succeeded, and the own-house reason of an action on a house
// that is not the character's.
constexpr uint8_t ResultSucceeded = 0;
constexpr uint8_t ResultNotOwnHouse = 1;

// What the player donated in this session, on top of the world's own figure.
struct THousesDonationState
{
    uint64_t donated = 0;
};

// One house as the world reports it to a session: its state with the auction's or the rent's
// details. The character's bids change it for that session.
struct TWorldHouse
{
    uint8_t state = StateUnoccupied;
    QString bidder;
    uint64_t highestBid = 0;
    uint32_t auctionEnd = 0;
    // The character's own limit on an auctioned house; 0 for none.
    uint64_t ownLimit = 0;
    QString renter;
    uint32_t paidUntil = 0;
    // A transfer pending: when and to whom the house passes, for how much, and whether the new
    // owner has accepted.
    uint32_t transferAt = 0;
    QString newOwner;
    uint64_t transferPrice = 0;
    bool newOwnerAccepted = false;
    // A move-out pending: when the renter moves out.
    uint32_t moveOutAt = 0;
};

// Every house of the static data, by id: in Norhaven the cottage auctioned with a bid, the hall
// rented by somebody else and the shop unoccupied; in Eastbrook the mill rented by somebody whose
// move-out is due, and the flat rented by somebody who passes it on to another character.
struct THousesState
{
    std::map<uint32_t, TWorldHouse> houses;

    THousesState()
    {
        const auto Now = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
        for (const assetgen::TGeneratedHouse& House : assetgen::generatedHouses())
        {
            houses[House.Id];
        }
        TWorldHouse& Cottage = houses[TLocalWorldHouses::AuctionedHouseId];
        Cottage.state = StateAuctioned;
        Cottage.bidder = TLocalWorldHouses::highestBidderName();
        Cottage.highestBid = TLocalWorldHouses::HighestBid;
        Cottage.auctionEnd = Now + uint32_t(2 * Day);
        TWorldHouse& Hall = houses[TLocalWorldHouses::RentedHouseId];
        Hall.state = StateRented;
        Hall.renter = TLocalWorldHouses::renterName();
        Hall.paidUntil = Now + uint32_t(30 * Day);
        TWorldHouse& Mill = houses[TLocalWorldHouses::MovingOutHouseId];
        Mill.state = StateMoveOutPending;
        Mill.renter = QStringLiteral("Wren Miller");
        Mill.paidUntil = Now + uint32_t(12 * Day);
        Mill.moveOutAt = Now + uint32_t(5 * Day);
        TWorldHouse& Flat = houses[TLocalWorldHouses::TransferredHouseId];
        Flat.state = StateTransferPending;
        Flat.renter = QStringLiteral("Lina Marsh");
        Flat.paidUntil = Now + uint32_t(20 * Day);
        Flat.transferAt = Now + uint32_t(7 * Day);
        Flat.newOwner = QStringLiteral("Bram Holt");
        Flat.transferPrice = 40000;
        Flat.newOwnerAccepted = true;
    }
};

QString townOf(uint32_t HouseId)
{
    for (const assetgen::TGeneratedHouse& House : assetgen::generatedHouses())
    {
        if (House.Id == HouseId)
        {
            return QString::fromLatin1(House.Town);
        }
    }
    return QString();
}

void writeHouse(TWireBuilder& Message, uint32_t HouseId, const TWorldHouse& House)
{
    Message.u32(HouseId).boolean(true).u8(House.state);
    if (House.state == StateAuctioned)
    {
        // Without a bid neither the end nor a highest bid follows.
        Message.str16(House.bidder).boolean(House.ownLimit != 0).u8(0);
        if (!House.bidder.isEmpty())
        {
            Message.u32(House.auctionEnd).u64(House.highestBid);
        }
        if (House.ownLimit != 0)
        {
            Message.u64(House.ownLimit);
        }
    }
    else if (House.state == StateRented || House.state == StateTransferPending || House.state == StateMoveOutPending)
    {
        // Rented by somebody else, so no reasons of the renter follow.
        Message.str16(House.renter).u32(House.paidUntil).boolean(false);
        if (House.state == StateTransferPending)
        {
            // Offered to another character, so neither the accept nor the reject reason follows.
            Message.u32(House.transferAt)
                .str16(House.newOwner)
                .boolean(House.newOwnerAccepted)
                .u64(House.transferPrice)
                .boolean(false);
        }
        else if (House.state == StateMoveOutPending)
        {
            Message.u32(House.moveOutAt);
        }
    }
}

// The current state of a town's houses; for an empty town the houses the character bid on.
QByteArray currentHousesMessage(const THousesState& State, const QString& Town)
{
    std::vector<uint32_t> Ids;
    for (const auto& [Id, House] : State.houses)
    {
        if (Town.isEmpty() ? House.ownLimit != 0 : townOf(Id).compare(Town, Qt::CaseInsensitive) == 0)
        {
            Ids.push_back(Id);
        }
    }
    TWireBuilder Message;
    Message.u8(serveropcodes::CyclopediaCurrentHouseData).u16(static_cast<uint32_t>(Ids.size()));
    for (const uint32_t Id : Ids)
    {
        writeHouse(Message, Id, State.houses.at(Id));
    }
    return Message.data();
}

QByteArray actionResultMessage(uint32_t HouseId, uint8_t Action, uint8_t Result, bool Outbidden = false)
{
    TWireBuilder Message;
    Message.u8(serveropcodes::CyclopediaHouseActionResult).u32(HouseId).u8(Action).u8(Result);
    if (Action == ActionBid && Result == ResultSucceeded)
    {
        Message.boolean(Outbidden);
    }
    return Message.data();
}

} // namespace

QByteArray TLocalWorldHouses::staticHouseDataMessage()
{
    // Counts, then limits; the hall shows as owned on the map, the cottage as auctioned.
    return TWireBuilder()
        .u8(serveropcodes::CyclopediaStaticHouseData)
        .u32(static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()))
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(1)
        .u8(1)
        .u8(1)
        .u8(1)
        .u32(RentedHouseId)
        .u16(1)
        .u32(AuctionedHouseId)
        .data();
}

QByteArray TLocalWorldHouses::donationsMessage(uint64_t Donated)
{
    return TWireBuilder()
        .u8(serveropcodes::CyclopediaMapData)
        .u8(MapDataDonations)
        .u64(DonationThreshold)
        .u8(1)
        .u16(PlayerAreaId)
        .boolean(false)
        .u64(Donated)
        .data();
}

std::vector<QByteArray> TLocalWorldHouses::mapDataMessages()
{
    // Area 3 explored to 40 % at grade 1 with its sub-area 31 unlockable; a donation to it; the
    // player stands in it; a passage, viewpoints and a raid in its sub-areas (the asset set's
    // cyclopedia map).
    return {TWireBuilder()
                .u8(serveropcodes::CyclopediaMapData)
                .u8(MapDataAreaUnlock)
                .u16(1)
                .u16(PlayerAreaId)
                .u8(1)
                .u8(40)
                .u16(0)
                .u16(1)
                .u16(31)
                .data(),
            donationsMessage(DonatedAmount),
            TWireBuilder().u8(serveropcodes::CyclopediaMapData).u8(MapDataPlayerArea).u16(PlayerAreaId).data(),
            // The gap in the room's inner wall leads from the meadow (31) to the yard (32).
            TWireBuilder()
                .u8(serveropcodes::CyclopediaMapData)
                .u8(MapDataPassage)
                .coordinate(104, 103, 7)
                .u8(2)
                .u16(31)
                .u16(32)
                .data(),
            // The meadow is being explored: of its three viewpoints the one at (98, 100) is found,
            // the one at (101, 105) is close.
            TWireBuilder()
                .u8(serveropcodes::CyclopediaMapData)
                .u8(MapDataViewpoints)
                .u16(31)
                .u8(3)
                .u8(2)
                .coordinate(98, 100, 7)
                .u8(1)
                .coordinate(101, 105, 7)
                .u8(0)
                .data(),
            // A raid under way in the yard.
            TWireBuilder().u8(serveropcodes::CyclopediaMapData).u8(MapDataRaid).coordinate(108, 105, 7).u8(0).data()};
}

QString TLocalWorldHouses::describeClientMessage(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    const uint8_t Opcode = Cursor.u8();
    if (Opcode == clientopcodes::CyclopediaMapAction)
    {
        QString Line;
        if (Cursor.atEnd())
        {
            Line = QStringLiteral("map: request");
        }
        else if (Cursor.u8() == 0)
        {
            Line = QStringLiteral("map: area %1").arg(Cursor.u16());
        }
        else
        {
            const uint16_t SubAreaId = Cursor.u16();
            Line = QStringLiteral("map: donate %1 to area %2").arg(Cursor.u32()).arg(SubAreaId);
        }
        noMoreBytes(Cursor, "the map request");
        return Line;
    }
    if (Opcode != clientopcodes::CyclopediaHouseAction)
    {
        throw std::runtime_error("not a house or map request");
    }
    const uint8_t Action = Cursor.u8();
    if (Action == ActionRequest)
    {
        const QString Town = Cursor.str16();
        noMoreBytes(Cursor, "the house request");
        return QStringLiteral("request %1").arg(Town.isEmpty() ? QStringLiteral("own houses") : Town);
    }
    const uint32_t HouseId = Cursor.u32();
    QString Line = QStringLiteral("action %1 house %2").arg(Action).arg(HouseId);
    if (Action == ActionBid)
    {
        Line += QStringLiteral(" bid %1").arg(qulonglong(Cursor.u32()) | (qulonglong(Cursor.u32()) << 32));
    }
    else if (Action == ActionMoveOut || Action == ActionTransfer)
    {
        Line += QStringLiteral(" at %1").arg(Cursor.u32());
        if (Action == ActionTransfer)
        {
            const QString NewOwner = Cursor.str16();
            const qulonglong Low = Cursor.u32();
            Line += QStringLiteral(" to %1 for %2").arg(NewOwner).arg(Low | (qulonglong(Cursor.u32()) << 32));
        }
    }
    noMoreBytes(Cursor, "the house action");
    return Line;
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldHouses::getClientOpcodes() const
{
    return {{clientopcodes::CyclopediaHouseAction}, {clientopcodes::CyclopediaMapAction}};
}

std::vector<QByteArray> TLocalWorldHouses::enterWorld(TLocalWorldServer&, TLocalWorldSession& Session)
{
    std::vector<QByteArray> Messages{staticHouseDataMessage(),
                                     currentHousesMessage(Session.state<THousesState>(), entryTown())};
    for (QByteArray& Message : mapDataMessages())
    {
        Messages.push_back(std::move(Message));
    }
    return Messages;
}

bool TLocalWorldHouses::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    try
    {
        log(Server).write(describeClientMessage(Message));
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

bool TLocalWorldHouses::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                          const QByteArray& Message)
{
    describeClientMessage(Message);
    if (Opcode == clientopcodes::CyclopediaMapAction && Message.size() > 1 && Message.at(1) != 0)
    {
        // A donation to the player's area adds to what the world reports for it; the world knows
        // no other area's donations.
        TWireCursor Cursor(Message);
        Cursor.bytes(2);
        const uint16_t AreaId = Cursor.u16();
        if (AreaId == PlayerAreaId)
        {
            uint64_t& Donated = Session.state<THousesDonationState>().donated;
            Donated += Cursor.u32();
            Server.sendMessages(Session, {donationsMessage(DonatedAmount + Donated)});
        }
        return true;
    }
    if (Opcode != clientopcodes::CyclopediaHouseAction)
    {
        return true;
    }
    THousesState& State = Session.state<THousesState>();
    TWireCursor Cursor(Message);
    Cursor.u8();
    const uint8_t Action = Cursor.u8();
    if (Action == ActionRequest)
    {
        Server.sendMessages(Session, {currentHousesMessage(State, Cursor.str16())});
        return true;
    }
    // Every other action names a house and is answered with its result; only a bid on an
    // auctioned house succeeds, as the character rents none.
    const uint32_t HouseId = Cursor.u32();
    const auto Found = State.houses.find(HouseId);
    if (Action != ActionBid || Found == State.houses.end() || Found->second.state != StateAuctioned)
    {
        Server.sendMessages(Session, {actionResultMessage(HouseId, Action, ResultNotOwnHouse)});
        return true;
    }
    // A limit above the highest bid makes the character the highest bidder with that bid; a
    // lower one is outbidden at once and leaves the highest bid as it is.
    const uint64_t Low = Cursor.u32();
    const uint64_t Limit = Low | (uint64_t(Cursor.u32()) << 32);
    TWorldHouse& House = Found->second;
    const bool Outbidden = Limit <= House.highestBid;
    House.ownLimit = Limit;
    if (!Outbidden && Session.character)
    {
        House.highestBid = Limit;
        House.bidder = Session.character->creature.name;
    }
    Server.sendMessages(Session, {actionResultMessage(HouseId, Action, ResultSucceeded, Outbidden),
                                  currentHousesMessage(State, townOf(HouseId))});
    return true;
}

} // namespace norva::test
