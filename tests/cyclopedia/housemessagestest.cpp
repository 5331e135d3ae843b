#include "cyclopedia/housemessages.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "housestestfixture.h"
#include "protobuf/protocol/gameserver_house.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

namespace housepb = norva::protobuf::protocol;
using norva::cyclopedia::THouseInformation;
using norva::cyclopedia::THousesStorage;
using norva::worldmap::TGenericWorldMapAreaData;
using norva::worldmap::TWorldMapArea;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapExtent;

using HouseMessagesTest = THousesTest;

housepb::HouseData& addHouse(housepb::GameserverMessageCyclopediaCurrentHouseData& Message, uint32_t Id, int State)
{
    housepb::HouseData& House = *Message.add_houses();
    House.set_house_id(Id);
    House.set_is_rentable(true);
    House.set_state(static_cast<housepb::HOUSE_STATE>(State));
    return House;
}

TEST_F(HouseMessagesTest, CurrentHouseDataSetsEachHouseInOneAnnouncedUpdate)
{
    housepb::GameserverMessageCyclopediaCurrentHouseData Message;
    QSignalSpy Changed(m_pStorage.get(), &THousesStorage::houseInformationChanged);
    norva::cyclopedia::applyCyclopediaCurrentHouseDataMessage(Message, *m_pStorage);
    EXPECT_EQ(Changed.count(), 0);

    // An auction without a bidder: the bid the wire carries anyway and a limit not set are 0.
    housepb::HouseData& Auction = addHouse(Message, 10, 0);
    Auction.set_highest_bid(5000);
    Auction.set_own_bid_limit(900);
    Auction.set_disable_bid_reason(0x104);
    Auction.set_auction_end(uint32_t(Now + 90));
    // A transfer of a house rented by somebody else: the renter's error codes count only for the
    // renter.
    housepb::HouseData& Transfer = addHouse(Message, 20, 3);
    Transfer.set_renter_name("Ana");
    Transfer.set_paid_until(123);
    Transfer.set_disable_move_out_reason(7);
    Transfer.set_transfer_time(456);
    Transfer.set_new_owner_name("Bo");
    Transfer.set_transfer_price(2500);
    Transfer.set_is_house_offered_to_me(true);
    Transfer.set_disable_accept_transfer_reason(1);
    Transfer.set_disable_reject_transfer_reason(2);
    // The player's own house with its move-out announced.
    housepb::HouseData& MoveOut = addHouse(Message, 30, 4);
    MoveOut.set_renter_name("Me");
    MoveOut.set_is_own_house(true);
    MoveOut.set_disable_move_out_reason(3);
    MoveOut.set_disable_transfer_reason(4);
    MoveOut.set_move_out_time(789);
    MoveOut.set_disable_cancel_move_out_reason(5);
    // A state outside the schema changes only the rentability; an unknown house changes nothing.
    addHouse(Message, 40, 9).set_is_rentable(false);
    addHouse(Message, 77, 4);
    norva::cyclopedia::applyCyclopediaCurrentHouseDataMessage(Message, *m_pStorage);
    EXPECT_EQ(Changed.count(), 1);

    const THouseInformation& Auctioned = m_pStorage->getHouse(10);
    EXPECT_EQ(Auctioned.state, norva::cyclopedia::HouseStateAuctioned);
    EXPECT_EQ(Auctioned.getAuctionInformation().highestBid, 0);
    EXPECT_EQ(Auctioned.getAuctionInformation().ownBidLimit, 0);
    EXPECT_EQ(Auctioned.getAuctionInformation().bidErrorCode, 4);
    EXPECT_EQ(Auctioned.getAuctionInformation().secondsUntilAuctionEnd, 90);

    const THouseInformation& Transferred = m_pStorage->getHouse(20);
    EXPECT_EQ(Transferred.state, norva::cyclopedia::HouseStateTransferPending);
    EXPECT_EQ(Transferred.getRentInformation().renterName, QStringLiteral("Ana"));
    EXPECT_EQ(Transferred.getRentInformation().paidUntil, 123u);
    EXPECT_EQ(Transferred.getRentInformation().moveOutErrorCode, 0);
    EXPECT_EQ(Transferred.getTransferInformation().transferTimestamp, 456u);
    EXPECT_EQ(Transferred.getTransferInformation().newOwnerName, QStringLiteral("Bo"));
    EXPECT_EQ(Transferred.getTransferInformation().transferPrice, 2500);
    EXPECT_TRUE(Transferred.getTransferInformation().isHouseOfferedToMe);
    EXPECT_EQ(Transferred.getTransferInformation().rejectTransferErrorCode, 2);

    const THouseInformation& MovingOut = m_pStorage->getHouse(30);
    EXPECT_EQ(MovingOut.state, norva::cyclopedia::HouseStateMoveOutPending);
    EXPECT_TRUE(MovingOut.getRentInformation().isOwnHouse);
    EXPECT_EQ(MovingOut.getRentInformation().moveOutErrorCode, 3);
    EXPECT_EQ(MovingOut.getRentInformation().transferErrorCode, 4);
    EXPECT_EQ(MovingOut.getMoveOutInformation().moveOutTimestamp, 789u);
    EXPECT_EQ(MovingOut.getMoveOutInformation().cancelMoveOutErrorCode, 5);

    EXPECT_EQ(m_pStorage->getHouse(40).state, norva::cyclopedia::HouseStateUnknown);
    EXPECT_FALSE(m_pStorage->getHouse(40).isRentable);
}

TEST_F(HouseMessagesTest, StaticHouseDataSetsCountsLimitsMapStatusAndTheMarkers)
{
    housepb::GameserverMessageCyclopediaStaticHouseData Message;
    Message.set_character_house_value(1234);
    Message.set_character_house_byte_1(0x102);
    Message.set_character_house_byte_2(1);
    Message.set_character_house_byte_3(1);
    Message.set_house_limit_1(3);
    Message.set_house_limit_2(0x1ff);
    Message.set_house_limit_3(1);
    Message.add_house_ids_flag_0(10);
    Message.add_house_ids_flag_1(20);
    Message.add_house_ids_flag_1(77);
    QSignalSpy Changed(m_pStorage.get(), &THousesStorage::houseInformationChanged);
    auto pMapStaticData = std::make_shared<norva::cyclopedia::TCyclopediaMapStaticDataStorage>(nullptr);

    norva::cyclopedia::applyCyclopediaStaticHouseDataMessage(Message, m_pStorage, pMapStaticData.get());
    const auto Info = m_pStorage->getCharacterHousesInfo();
    EXPECT_EQ(Info.timestamp, 1234u);
    EXPECT_EQ(Info.overallCount, 2);
    EXPECT_EQ(m_pStorage->getHousesLimits().houseLimit, 255);
    EXPECT_EQ(m_pStorage->getHouse(10).mapStatus, 0);
    EXPECT_EQ(m_pStorage->getHouse(20).mapStatus, 1);
    EXPECT_EQ(m_pStorage->getHouse(30).mapStatus, 2);
    EXPECT_EQ(Changed.count(), 0);

    // House 20's entrance (120, 200, 7) carries its new status.
    const auto Markers =
        pMapStaticData->getMarkersInArea(TWorldMapArea(TWorldMapCoordinate(120, 200, 7), TWorldMapExtent(0, 0, 1)));
    ASSERT_EQ(Markers.size(), 1u);
    const auto& Marker = std::get<norva::worldmap::THouseMarkerWorldMapAreaData>(Markers[0].second.payload);
    EXPECT_EQ(Marker.houseId, 20u);
    EXPECT_EQ(Marker.staticValue, 1);

    // Without map static data the storage is set all the same.
    Message.set_house_limit_2(4);
    norva::cyclopedia::applyCyclopediaStaticHouseDataMessage(Message, m_pStorage, nullptr);
    EXPECT_EQ(m_pStorage->getHousesLimits().houseLimit, 4);
}

TEST_F(HouseMessagesTest, LoginSuccessSetsTheRentFactorOnWorldsThatSendOne)
{
    const struct
    {
        int WorldType;
        uint32_t Percent;
        double Factor;
        int Announced;
    } Cases[] = {{0, 150, 1.0, 0}, {1, 150, 1.5, 1}, {2, 80, 0.8, 1}, {1, 100, 1.0, 0}};
    for (const auto& Case : Cases)
    {
        THousesStorage Storage(std::make_shared<THousesTestClock>(Now));
        QSignalSpy Factor(&Storage, &THousesStorage::rentAdjusmentPercentChanaged);
        housepb::GameserverMessageLoginSuccess Message;
        Message.set_tournament_world_type(static_cast<housepb::TournamentWorldType>(Case.WorldType));
        Message.set_tournament_factor_percent(Case.Percent);
        norva::cyclopedia::applyLoginSuccessRentAdjustment(Message, Storage);
        EXPECT_DOUBLE_EQ(Storage.getRentAdjustmentPercent(), Case.Factor) << Case.WorldType << " " << Case.Percent;
        EXPECT_EQ(Factor.count(), Case.Announced) << Case.WorldType << " " << Case.Percent;
    }
}

TEST_F(HouseMessagesTest, HouseMarkersStandOnEveryFloorOfTheHouse)
{
    norva::cyclopedia::TCyclopediaMapStaticDataStorage MapStaticData(nullptr);
    m_pStorage->setHouseMapStatus(10, 0);
    MapStaticData.updateHouseMarkers(m_pStorage);
    // Rebuilding replaces the markers rather than adding to them.
    MapStaticData.updateHouseMarkers(m_pStorage);

    const auto markersOn = [&MapStaticData](int Floor)
    {
        std::vector<std::pair<uint32_t, TWorldMapCoordinate>> Found;
        for (const auto& Entry : MapStaticData.getMarkersInArea(
                 TWorldMapArea(TWorldMapCoordinate(0, 0, Floor), TWorldMapExtent(1000, 1000, 1))))
        {
            const auto& Marker = std::get<norva::worldmap::THouseMarkerWorldMapAreaData>(Entry.second.payload);
            EXPECT_EQ(Entry.second.area.getExtent(), TWorldMapExtent(1, 1, 1));
            EXPECT_EQ(Marker.staticValue, Marker.houseId == 10 ? 0 : 2);
            Found.emplace_back(Marker.houseId, Entry.second.area.getHighestTopLeftCoordinate());
        }
        std::sort(Found.begin(), Found.end());
        return Found;
    };
    using TFound = std::vector<std::pair<uint32_t, TWorldMapCoordinate>>;
    // House 10 spans floors 5 to 7 below its entrance (110, 200, 7), house 40 floors 7 and 8.
    EXPECT_EQ(markersOn(5), (TFound{{10, TWorldMapCoordinate(112, 202, 5)}}));
    EXPECT_EQ(markersOn(6), (TFound{{10, TWorldMapCoordinate(111, 201, 6)}}));
    EXPECT_EQ(markersOn(7), (TFound{{10, TWorldMapCoordinate(110, 200, 7)},
                                    {20, TWorldMapCoordinate(120, 200, 7)},
                                    {30, TWorldMapCoordinate(130, 200, 7)},
                                    {40, TWorldMapCoordinate(140, 200, 7)}}));
    EXPECT_EQ(markersOn(8), (TFound{{40, TWorldMapCoordinate(139, 199, 8)}}));
    EXPECT_TRUE(markersOn(4).empty());

    MapStaticData.updateHouseMarkers(nullptr);
    EXPECT_TRUE(markersOn(7).empty());
}

} // namespace
} // namespace norva::test
