#include "support/gameserver/localworld/localworldhouses.h"

#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QDateTime>

#include <stdexcept>

namespace norva::test
{

namespace
{

// House states and the house actions of the wire.
constexpr uint8_t StateAuctioned = 0;
constexpr uint8_t StateUnoccupied = 1;
constexpr uint8_t StateRented = 2;
constexpr uint8_t ActionRequest = 0;
constexpr uint8_t ActionBid = 1;
constexpr uint8_t ActionMoveOut = 2;
constexpr uint8_t ActionTransfer = 3;

// The kinds of cyclopedia map data.
constexpr uint8_t MapDataAreaUnlock = 1;
constexpr uint8_t MapDataDonations = 9;
constexpr uint8_t MapDataPlayerArea = 10;

constexpr int64_t Day = 24 * 60 * 60;

// What the player donated in this session, on top of the world's own figure.
struct THousesDonationState
{
    uint64_t donated = 0;
};

void writeNorhavenHouses(TWireBuilder& Message)
{
    const auto Now = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    Message.u16(3);
    // The cottage: auctioned for two more days, with a bid and no limit of the player's own.
    Message.u32(TLocalWorldHouses::AuctionedHouseId)
        .boolean(true)
        .u8(StateAuctioned)
        .str16(TLocalWorldHouses::highestBidderName())
        .boolean(false)
        .u8(0)
        .u32(Now + uint32_t(2 * Day))
        .u64(TLocalWorldHouses::HighestBid);
    // The hall: rented by somebody else for a month, so no error codes of the renter follow.
    Message.u32(TLocalWorldHouses::RentedHouseId)
        .boolean(true)
        .u8(StateRented)
        .str16(TLocalWorldHouses::renterName())
        .u32(Now + uint32_t(30 * Day))
        .boolean(false);
    Message.u32(TLocalWorldHouses::UnoccupiedHouseId).boolean(true).u8(StateUnoccupied);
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

QByteArray TLocalWorldHouses::currentHouseDataMessage(const QString& Town)
{
    TWireBuilder Message;
    Message.u8(serveropcodes::CyclopediaCurrentHouseData);
    if (Town == entryTown())
    {
        writeNorhavenHouses(Message);
    }
    else
    {
        Message.u16(0);
    }
    return Message.data();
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
    // player stands in it.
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
            TWireBuilder().u8(serveropcodes::CyclopediaMapData).u8(MapDataPlayerArea).u16(PlayerAreaId).data()};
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

std::vector<QByteArray> TLocalWorldHouses::enterWorld(TLocalWorldServer&, TLocalWorldSession&)
{
    std::vector<QByteArray> Messages{staticHouseDataMessage(), currentHouseDataMessage(entryTown())};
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
    if (Opcode == clientopcodes::CyclopediaHouseAction && static_cast<uint8_t>(Message.at(1)) == ActionRequest)
    {
        TWireCursor Cursor(Message);
        Cursor.bytes(2);
        Server.sendMessages(Session, {currentHouseDataMessage(Cursor.str16())});
    }
    return true;
}

} // namespace norva::test
