// The real game client with a live session on the local world's server: the houses, the rent
// factor and the map state the server sends on world entry land in the session's cyclopedia
// storages, the house entrances in the client's map markers, and a house request reaches the
// server, which reads it with its own wire code.
#include "../client/gameclient/localworldsessiontest.h"

#include "client/session/gameservergamesession.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/housesstorage.h"
#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldhouses.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace
{

using norva::cyclopedia::THouseInformation;
using norva::cyclopedia::THousesStorage;
using norva::test::TLocalWorldHouses;
using norva::worldmap::TWorldMapArea;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapExtent;

class CyclopediaInTheLocalWorld : public norva::test::TLocalWorldSessionTest
{
protected:
    void prepareWorld() override
    {
        // A tournament world that raises rents by half.
        localWorld.world.tournamentType = 1;
        localWorld.world.tournamentFactorPercent = 150;
    }
};

TEST_F(CyclopediaInTheLocalWorld, TheSessionHoldsTheTownsHousesTheRentFactorAndTheMapState)
{
    const auto pHouses = session->findPart<THousesStorage>();
    const auto pMap = session->getCyclopediaMapStorage();
    ASSERT_NE(pHouses, nullptr);
    ASSERT_NE(pMap, nullptr);
    ASSERT_TRUE(waitFor([&] { return pMap->getPlayerArea() == TLocalWorldHouses::PlayerAreaId; }));

    EXPECT_DOUBLE_EQ(pHouses->getRentAdjustmentPercent(), 1.5);
    EXPECT_EQ(pHouses->getTowns(), (QStringList{"Eastbrook", "Norhaven"}));
    const THouseInformation& Auctioned = pHouses->getHouse(TLocalWorldHouses::AuctionedHouseId);
    EXPECT_EQ(Auctioned.state, norva::cyclopedia::HouseStateAuctioned);
    EXPECT_EQ(Auctioned.getAuctionInformation().highestBidderName, TLocalWorldHouses::highestBidderName());
    EXPECT_EQ(Auctioned.getAuctionInformation().highestBid, int64_t(TLocalWorldHouses::HighestBid));
    EXPECT_EQ(Auctioned.mapStatus, 1);
    const THouseInformation& Rented = pHouses->getHouse(TLocalWorldHouses::RentedHouseId);
    EXPECT_EQ(Rented.state, norva::cyclopedia::HouseStateRented);
    EXPECT_EQ(Rented.getShortStatusString(),
              qtTrId("houses_state_rented_by") + QStringLiteral(" ") + TLocalWorldHouses::renterName());
    EXPECT_EQ(pHouses->getHouse(TLocalWorldHouses::UnoccupiedHouseId).state, norva::cyclopedia::HouseStateUnoccupied);
    for (const THouseInformation& House : pHouses->getHouses())
    {
        if (House.staticData.Town != TLocalWorldHouses::entryTown())
        {
            EXPECT_EQ(House.state, norva::cyclopedia::HouseStateUnknown) << House.staticData.Id;
        }
    }
    EXPECT_FLOAT_EQ(pMap->getAreaExploredFraction(TLocalWorldHouses::PlayerAreaId), 0.4f);
    EXPECT_EQ(pMap->getDonationThreshold(), TLocalWorldHouses::DonationThreshold);

    // The client's map markers hold the mill's entrance on both of its floors.
    const auto pMapStaticData = client->getCyclopediaMapStaticDataStorage();
    for (const TWorldMapCoordinate& Field : {TWorldMapCoordinate(1040, 1000, 7), TWorldMapCoordinate(1041, 1001, 6)})
    {
        const auto Markers = pMapStaticData->getMarkersInArea(TWorldMapArea(Field, TWorldMapExtent(0, 0, 1)));
        ASSERT_EQ(Markers.size(), 1u) << Field.getZ();
        EXPECT_EQ(std::get<norva::worldmap::THouseMarkerWorldMapAreaData>(Markers[0].second.payload).houseId, 40u);
    }

    // The world's passage, viewpoints and raid lie in the sub-areas of the asset set's map, and the
    // map's NPC stands where the world places her.
    const TWorldMapArea Room(TWorldMapCoordinate(96, 96, 7), TWorldMapExtent(16, 12, 1));
    ASSERT_TRUE(waitFor([&] { return !pMap->getActiveRaidsInArea(Room).empty(); }));
    const auto subAreaAt = [&](const TWorldMapCoordinate& Field)
    {
        for (const auto& SubArea : norva::test::assetgen::generatedSubAreas())
        {
            const auto* pStatic = pMapStaticData->findSubArea(SubArea.Id);
            if (pStatic == nullptr)
            {
                continue;
            }
            const TWorldMapCoordinate& First = pStatic->area.getHighestTopLeftCoordinate();
            const TWorldMapExtent& Extent = pStatic->area.getExtent();
            if (Field.getZ() == First.getZ() && Field.getX() >= First.getX() &&
                Field.getX() < First.getX() + Extent.getX() && Field.getY() >= First.getY() &&
                Field.getY() < First.getY() + Extent.getY())
            {
                return int(SubArea.Id);
            }
        }
        return 0;
    };
    const auto Passages = pMap->getPassagesInArea(Room);
    ASSERT_EQ(Passages.size(), 1u);
    const auto& Passage = std::get<norva::worldmap::TPassageMapAreaData>(Passages[0].payload);
    EXPECT_EQ(Passage.subAreaIds, (std::vector<uint16_t>{31, 32}));
    EXPECT_NE(subAreaAt(Passage.position), 0);
    EXPECT_EQ(pMap->getExploringSubAreaId(), 31);
    const auto Viewpoints = pMap->getViewpointsInArea(Room);
    ASSERT_EQ(Viewpoints.size(), 2u);
    for (const auto& Viewpoint : Viewpoints)
    {
        EXPECT_EQ(subAreaAt(Viewpoint.area.getHighestTopLeftCoordinate()), 31);
    }
    EXPECT_EQ(subAreaAt(pMap->getActiveRaidsInArea(Room).at(0).area.getHighestTopLeftCoordinate()), 32);
    std::vector<QString> Npcs;
    for (const auto& [Area, Data] : pMapStaticData->getMarkersInArea(Room))
    {
        if (const auto* pNpc = std::get_if<norva::worldmap::TNPCMarkerWorldMapAreaData>(&Data.payload))
        {
            Npcs.push_back(pNpc->name);
            const auto World = norva::test::TLocalWorldMapDescription::makeDefault();
            const auto Found = std::find_if(World.creatures.begin(), World.creatures.end(),
                                            [&](const auto& Creature) { return Creature.name == pNpc->name; });
            ASSERT_NE(Found, World.creatures.end());
            EXPECT_EQ(TWorldMapCoordinate(Found->position.x, Found->position.y, Found->position.z),
                      Area.getHighestTopLeftCoordinate());
            EXPECT_EQ(subAreaAt(Area.getHighestTopLeftCoordinate()), pNpc->subAreaId);
        }
    }
    EXPECT_EQ(Npcs, std::vector<QString>{QStringLiteral("Ilka")});

    // A request for the other town's houses reaches the server as the wire gives it.
    const auto pHandler = session->findPart<norva::cyclopedia::TCyclopediaProtocolMessageHandler>();
    ASSERT_NE(pHandler, nullptr);
    pHandler->requestHousesOfTown(QStringLiteral("Eastbrook"));
    const auto requestLine = [this]
    {
        for (const QByteArray& Message : localWorld.serverSession().clientMessages)
        {
            if (!Message.isEmpty() && uint8_t(Message.at(0)) == norva::test::clientopcodes::CyclopediaHouseAction)
            {
                return TLocalWorldHouses::describeClientMessage(Message);
            }
        }
        return QString();
    };
    ASSERT_TRUE(waitFor([&] { return !requestLine().isEmpty(); }));
    EXPECT_EQ(requestLine(), QStringLiteral("request Eastbrook"));

    // The town's answer reads whole: the flat passes to its new owner a week from now, the mill's
    // renter moves out in five days; both stay rented until then, paid beyond that.
    ASSERT_TRUE(waitFor(
        [&]
        {
            return pHouses->getHouse(TLocalWorldHouses::TransferredHouseId).state ==
                       norva::cyclopedia::HouseStateTransferPending &&
                   pHouses->getHouse(TLocalWorldHouses::MovingOutHouseId).state ==
                       norva::cyclopedia::HouseStateMoveOutPending;
        }));
    const qint64 Now = QDateTime::currentSecsSinceEpoch();
    const qint64 Day = 24 * 60 * 60;
    const THouseInformation& Flat = pHouses->getHouse(TLocalWorldHouses::TransferredHouseId);
    EXPECT_EQ(Flat.getRentInformation().renterName, QStringLiteral("Lina Marsh"));
    EXPECT_FALSE(Flat.getRentInformation().isOwnHouse);
    EXPECT_NEAR(double(Flat.getRentInformation().paidUntil), double(Now + 20 * Day), 60.0);
    EXPECT_NEAR(double(Flat.getTransferInformation().transferTimestamp), double(Now + 7 * Day), 60.0);
    EXPECT_EQ(Flat.getTransferInformation().newOwnerName, QStringLiteral("Bram Holt"));
    EXPECT_TRUE(Flat.getTransferInformation().hasNewOwnerAccepted);
    EXPECT_EQ(Flat.getTransferInformation().transferPrice, 40000);
    EXPECT_FALSE(Flat.getTransferInformation().isHouseOfferedToMe);
    const THouseInformation& Mill = pHouses->getHouse(TLocalWorldHouses::MovingOutHouseId);
    EXPECT_EQ(Mill.getRentInformation().renterName, QStringLiteral("Wren Miller"));
    EXPECT_NEAR(double(Mill.getRentInformation().paidUntil), double(Now + 12 * Day), 60.0);
    EXPECT_NEAR(double(Mill.getMoveOutInformation().moveOutTimestamp), double(Now + 5 * Day), 60.0);
}

} // namespace
