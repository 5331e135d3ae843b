// The local world's houses and cyclopedia map state, read by the live session's network pipeline:
// the client's own translators read what the server writes, and the cyclopedia's conversions put
// it into a houses storage and a map storage, as the session's cyclopedia handler does.
#include "support/gameserver/localworld/localworldhouses.h"
#include "cyclopedia/cyclopediamapmessages.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/housemessages.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/staticdata.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clockservice.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"

#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_house.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"

#include <gtest/gtest.h>

namespace
{

using norva::cyclopedia::TCyclopediaMapStorage;
using norva::cyclopedia::THouseInformation;
using norva::test::TLocalWorldHouses;
using norva::worldmap::TWorldMapArea;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapExtent;
namespace housespb = norva::protobuf::protocol;

class LocalWorldHouses : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    static norva::test::TLocalWorldDescription world()
    {
        norva::test::TLocalWorldDescription description;
        // A tournament world that raises rents by half.
        description.tournamentType = 1;
        description.tournamentFactorPercent = 150;
        return description;
    }

    void SetUp() override
    {
        norva::cyclopedia::storeStaticContentInformation(
            norva::cyclopedia::parseStaticData(norva::test::assetgen::makeStaticData()));
        norva::cyclopedia::storeStaticMapData(
            norva::cyclopedia::parseStaticMapData(norva::test::assetgen::makeStaticMapData()));
        houses = std::make_shared<norva::cyclopedia::THousesStorage>(std::make_shared<::shared::TClockService>());
    }

    void TearDown() override
    {
        norva::cyclopedia::storeStaticContentInformation({});
        norva::cyclopedia::storeStaticMapData({});
    }

    norva::test::TListeningLocalWorldServer server{world()};
    std::shared_ptr<norva::cyclopedia::THousesStorage> houses;
    norva::cyclopedia::TCyclopediaMapStaticDataStorage mapStaticData{nullptr};
    TCyclopediaMapStorage map;
};

TEST_F(LocalWorldHouses, EnteringTheWorldBringsTheTownsHousesTheRentFactorAndTheMapState)
{
    buildPipeline();
    auto* pQueue = queue.get();
    QObject::connect(pQueue, &norva::protocol::TProtocolMessageQueue::receivedLoginSuccessMessage,
                     [this](const housespb::GameserverMessageLoginSuccess& Message)
                     { norva::cyclopedia::applyLoginSuccessRentAdjustment(Message, *houses); });
    QObject::connect(pQueue, &norva::protocol::TProtocolMessageQueue::receivedCyclopediaStaticHouseDataMessage,
                     [this](const housespb::GameserverMessageCyclopediaStaticHouseData& Message)
                     { norva::cyclopedia::applyCyclopediaStaticHouseDataMessage(Message, houses, &mapStaticData); });
    QObject::connect(pQueue, &norva::protocol::TProtocolMessageQueue::receivedCyclopediaCurrentHouseDataMessage,
                     [this](const housespb::GameserverMessageCyclopediaCurrentHouseData& Message)
                     { norva::cyclopedia::applyCyclopediaCurrentHouseDataMessage(Message, *houses); });
    QObject::connect(pQueue, &norva::protocol::TProtocolMessageQueue::receivedCyclopediaMapDataMessage,
                     [this](const housespb::GameserverMessageCyclopediaMapData& Message)
                     { norva::cyclopedia::applyCyclopediaMapDataMessage(Message, map); });
    const qint64 Entered = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(signIn(server, QStringLiteral("Mira Stonehand")));
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return map.getPlayerArea() == TLocalWorldHouses::PlayerAreaId; }));
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();

    EXPECT_DOUBLE_EQ(houses->getRentAdjustmentPercent(), 1.5);
    EXPECT_EQ(houses->getTowns(), (QStringList{"Eastbrook", "Norhaven"}));

    const THouseInformation& Auctioned = houses->getHouse(TLocalWorldHouses::AuctionedHouseId);
    EXPECT_EQ(Auctioned.state, norva::cyclopedia::HouseStateAuctioned);
    EXPECT_EQ(Auctioned.getAuctionInformation().highestBidderName, TLocalWorldHouses::highestBidderName());
    EXPECT_EQ(Auctioned.getAuctionInformation().highestBid, int64_t(TLocalWorldHouses::HighestBid));
    const int64_t TwoDays = 2 * 24 * 60 * 60;
    EXPECT_LE(Auctioned.getAuctionInformation().secondsUntilAuctionEnd, TwoDays);
    EXPECT_GE(Auctioned.getAuctionInformation().secondsUntilAuctionEnd,
              TwoDays - (QDateTime::currentSecsSinceEpoch() - Entered) - 1);
    EXPECT_EQ(Auctioned.mapStatus, 1);
    const THouseInformation& Rented = houses->getHouse(TLocalWorldHouses::RentedHouseId);
    EXPECT_EQ(Rented.state, norva::cyclopedia::HouseStateRented);
    EXPECT_EQ(Rented.getRentInformation().renterName, TLocalWorldHouses::renterName());
    EXPECT_FALSE(Rented.getRentInformation().isOwnHouse);
    EXPECT_EQ(Rented.mapStatus, 0);
    EXPECT_EQ(houses->getHouse(TLocalWorldHouses::UnoccupiedHouseId).state, norva::cyclopedia::HouseStateUnoccupied);
    // The other town's houses were not sent.
    for (const THouseInformation& House : houses->getHouses())
    {
        if (House.staticData.Town != TLocalWorldHouses::entryTown())
        {
            EXPECT_EQ(House.state, norva::cyclopedia::HouseStateUnknown) << House.staticData.Id;
        }
    }

    // The mill's entrance (1040, 1000, 7) is marked on both of its floors.
    for (const auto& [Floor, Field] : {std::pair<int, TWorldMapCoordinate>{7, TWorldMapCoordinate(1040, 1000, 7)},
                                       {6, TWorldMapCoordinate(1041, 1001, 6)}})
    {
        const auto Markers = mapStaticData.getMarkersInArea(TWorldMapArea(Field, TWorldMapExtent(0, 0, 1)));
        ASSERT_EQ(Markers.size(), 1u) << Floor;
        EXPECT_EQ(std::get<norva::worldmap::THouseMarkerWorldMapAreaData>(Markers[0].second.payload).houseId, 40u);
    }

    EXPECT_FLOAT_EQ(map.getAreaExploredFraction(TLocalWorldHouses::PlayerAreaId), 0.4f);
    EXPECT_TRUE(map.isSubAreaUnlockable(31));
    EXPECT_EQ(map.getDonationThreshold(), TLocalWorldHouses::DonationThreshold);
    EXPECT_EQ(map.getAreaDonations().at(TLocalWorldHouses::PlayerAreaId).donatedAmount,
              TLocalWorldHouses::DonatedAmount);

    // Two donations to the player's area add up in what the world reports; one to another area,
    // sent first, counts for none of them.
    housespb::GameclientMessageCyclopediaMapAction Donation;
    Donation.set_donation_area_id(TLocalWorldHouses::PlayerAreaId + 1);
    Donation.set_donation_amount(7);
    queue->sendCyclopediaMapAction(Donation);
    Donation.set_donation_area_id(TLocalWorldHouses::PlayerAreaId);
    Donation.set_donation_amount(1000);
    queue->sendCyclopediaMapAction(Donation);
    Donation.set_donation_amount(500);
    queue->sendCyclopediaMapAction(Donation);
    const auto donated = [this] { return map.getAreaDonations().at(TLocalWorldHouses::PlayerAreaId).donatedAmount; };
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return donated() == TLocalWorldHouses::DonatedAmount + 1500; }))
        << donated();
}

TEST(LocalWorldHouseRequests, AreDescribedForTheWorldsOutput)
{
    const auto action = [](std::initializer_list<int> Bytes)
    {
        QByteArray Message;
        for (const int Byte : Bytes)
        {
            Message.append(char(Byte));
        }
        return Message;
    };
    const struct
    {
        QByteArray Message;
        QString Line;
    } Cases[] = {
        {action({173, 0, 9, 0, 'E', 'a', 's', 't', 'b', 'r', 'o', 'o', 'k'}), "request Eastbrook"},
        {action({173, 0, 0, 0}), "request own houses"},
        {action({173, 1, 20, 0, 0, 0, 0x10, 0x27, 0, 0, 0, 0, 0, 0}), "action 1 house 20 bid 10000"},
        {action({173, 3, 10, 0, 0, 0, 5, 0, 0, 0, 2, 0, 'B', 'o', 0xe8, 3, 0, 0, 0, 0, 0, 0}),
         "action 3 house 10 at 5 to Bo for 1000"},
        {action({173, 6, 10, 0, 0, 0}), "action 6 house 10"},
        {action({219, 0, 3, 0}), "map: area 3"},
        {action({219, 1, 3, 0, 0xe8, 3, 0, 0}), "map: donate 1000 to area 3"},
        {action({219}), "map: request"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(TLocalWorldHouses::describeClientMessage(Case.Message), Case.Line) << Case.Line.toStdString();
    }
    // A request that runs on or ends early is not one.
    EXPECT_THROW(TLocalWorldHouses::describeClientMessage(action({173, 0, 0, 0, 1})), std::runtime_error);
    EXPECT_THROW(TLocalWorldHouses::describeClientMessage(action({173, 1, 20, 0})), std::runtime_error);
}

} // namespace
