#include "cyclopedia/housesstorage.h"

#include "housestestfixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace norva::test
{
namespace
{

using norva::cyclopedia::HouseStateAuctioned;
using norva::cyclopedia::HouseStateTransferPending;
using norva::cyclopedia::HouseStateUnknown;
using norva::cyclopedia::THouseInformation;
using norva::cyclopedia::THousesStorage;

using HousesStorageTest = THousesTest;

TEST_F(HousesStorageTest, ANewStorageListsEveryHouseOnceInIdOrderAndTheTownsCaseSensitively)
{
    std::vector<uint32_t> Ids;
    for (const THouseInformation& House : m_pStorage->getHouses())
    {
        Ids.push_back(House.staticData.Id);
        EXPECT_EQ(House.state, HouseStateUnknown);
        EXPECT_TRUE(House.isRentable);
        EXPECT_EQ(House.mapStatus, 2);
        EXPECT_EQ(House.getShortStatusString(), qtTrId("updating"));
    }
    EXPECT_EQ(Ids, (std::vector<uint32_t>{10, 20, 30, 40}));
    EXPECT_EQ(m_pStorage->getTowns(), (QStringList{"Beta", "Zeta", "alpha"}));
    EXPECT_EQ(m_pStorage->getHouse(20).staticData.Name, QStringLiteral("Quay"));
    EXPECT_EQ(m_pStorage->getRentAdjustmentPercent(), 1.0);
}

TEST_F(HousesStorageTest, ABatchOfUpdatesIsAnnouncedOnceAtItsEnd)
{
    QSignalSpy Changed(m_pStorage.get(), &THousesStorage::houseInformationChanged);
    m_pStorage->endHousesUpdate();
    EXPECT_EQ(Changed.count(), 0);

    m_pStorage->beginHousesUpdate();
    m_pStorage->setHouseRentable(10, false);
    m_pStorage->setHouseUnoccupied(20);
    m_pStorage->setHouseRented(30, "Ana", 5, true, 0, 0);
    m_pStorage->setHouseMoveOutPending(30, 6, 0);
    m_pStorage->setHouseAuctioned(40, "", false, 0, 0, 0, 0);
    m_pStorage->setHouseMapStatus(40, 1);
    EXPECT_EQ(Changed.count(), 0);
    m_pStorage->endHousesUpdate();
    m_pStorage->endHousesUpdate();
    EXPECT_EQ(Changed.count(), 1);

    // The map status is never announced and survives every state change and the reset.
    m_pStorage->setHouseMapStatus(20, 0);
    m_pStorage->setHouseRented(20, "Bo", 5, false, 0, 0);
    m_pStorage->setHouseAuctioned(20, "Bo", false, 0, 0, 0, 0);
    EXPECT_EQ(Changed.count(), 1);
    m_pStorage->resetHouseStates();
    EXPECT_EQ(Changed.count(), 2);
    for (const THouseInformation& House : m_pStorage->getHouses())
    {
        EXPECT_EQ(House.state, HouseStateUnknown) << House.staticData.Id;
        EXPECT_FALSE(House.auction || House.rent || House.transfer || House.moveOut) << House.staticData.Id;
    }
    EXPECT_EQ(m_pStorage->getHouse(20).mapStatus, 0);
    EXPECT_EQ(m_pStorage->getHouse(40).mapStatus, 1);
    EXPECT_FALSE(m_pStorage->getHouse(10).isRentable);
}

TEST_F(HousesStorageTest, CountsAndLimitsAlwaysAnnounceTheRentFactorOnlyOnAChange)
{
    QSignalSpy Info(m_pStorage.get(), &THousesStorage::characterHousesInfoChanged);
    QSignalSpy Limits(m_pStorage.get(), &THousesStorage::housesLimitsChanged);
    QSignalSpy Factor(m_pStorage.get(), &THousesStorage::rentAdjusmentPercentChanaged);
    m_pStorage->setCharacterHousesInfo(0, 0, 0, 0);
    m_pStorage->setHousesLimits(0, 0, 0);
    EXPECT_EQ(Info.count(), 1);
    EXPECT_EQ(Limits.count(), 1);

    m_pStorage->setRentAdjustmentPercent(1.0);
    EXPECT_EQ(Factor.count(), 0);
    m_pStorage->setRentAdjustmentPercent(1.5);
    m_pStorage->setRentAdjustmentPercent(1.5);
    EXPECT_EQ(Factor.count(), 1);
    EXPECT_EQ(m_pStorage->getRentAdjustmentPercent(), 1.5);
}

TEST_F(HousesStorageTest, TheTimeLeftOfAnAuctionIsFixedWhenItArrives)
{
    for (const int64_t Offset : {int64_t(90), int64_t(-30)})
    {
        m_pStorage->setHouseAuctioned(10, "Ana", true, 3, uint32_t(Now + Offset), 700, 900);
        const auto Auction = m_pStorage->getHouse(10).getAuctionInformation();
        EXPECT_EQ(Auction.secondsUntilAuctionEnd, Offset);
        EXPECT_EQ(Auction.auctionEnd, uint32_t(Now + Offset));
        EXPECT_EQ(Auction.highestBid, 700);
        EXPECT_EQ(Auction.ownBidLimit, 900);
        EXPECT_EQ(Auction.bidErrorCode, 3);
    }
}

TEST_F(HousesStorageTest, TransfersAndMoveOutsExtendOnlyARentedHouse)
{
    m_pStorage->setHouseAuctioned(10, "Ana", false, 0, 0, 0, 0);
    EXPECT_THROW(m_pStorage->setHouseMoveOutPending(10, 1, 0), std::runtime_error);
    EXPECT_THROW(m_pStorage->setHouseTransferPending(10, 1, "Bo", false, 5, false, 0, 0, 0), std::runtime_error);
    EXPECT_EQ(m_pStorage->getHouse(10).state, HouseStateAuctioned);
    EXPECT_FALSE(m_pStorage->getHouse(10).moveOut);

    m_pStorage->setHouseRented(10, "Ana", 77, true, 1, 2);
    m_pStorage->setHouseTransferPending(10, 99, "Bo", true, 5000, false, 4, 5, 6);
    const THouseInformation& House = m_pStorage->getHouse(10);
    EXPECT_EQ(House.state, HouseStateTransferPending);
    EXPECT_FALSE(House.auction);
    EXPECT_EQ(House.getRentInformation().paidUntil, 77u);
    EXPECT_EQ(House.getTransferInformation().newOwnerName, QStringLiteral("Bo"));
    EXPECT_EQ(House.getTransferInformation().cancelTransferErrorCode, 6);
    // A transfer already pending is not a rented house.
    EXPECT_THROW(m_pStorage->setHouseMoveOutPending(10, 1, 0), std::runtime_error);
    EXPECT_EQ(m_pStorage->getHouse(10).state, HouseStateTransferPending);
}

TEST_F(HousesStorageTest, StatusTextsFollowTheStateAndShowTheRenterAsText)
{
    const QString Green = QStringLiteral("<font color=\"#00f000\">") + qtTrId("houses_state_auctioned") + "</font>";
    const QString RentedBy = qtTrId("houses_state_rented_by") + " &lt;b&gt;Ana &amp; Bo&lt;/b&gt;";
    const QString Renter = QStringLiteral("<b>Ana & Bo</b>");
    const struct
    {
        const char* Name;
        std::function<void(THousesStorage&)> Set;
        QString Expected;
    } Cases[] = {
        {"auction without bids", [](THousesStorage& S) { S.setHouseAuctioned(10, "", false, 0, 0, 0, 0); },
         Green + " " + qtTrId("houses_state_auctioned_no_bits")},
        {"auction with a bid", [](THousesStorage& S) { S.setHouseAuctioned(10, "Cy", false, 0, 0, 10, 0); }, Green},
        {"unoccupied", [](THousesStorage& S) { S.setHouseUnoccupied(10); }, qtTrId("houses_state_unoccupied")},
        {"rented", [&](THousesStorage& S) { S.setHouseRented(10, Renter, 0, false, 0, 0); }, RentedBy},
        {"transfer pending",
         [&](THousesStorage& S)
         {
             S.setHouseRented(10, Renter, 0, false, 0, 0);
             S.setHouseTransferPending(10, 0, "Cy", false, 0, false, 0, 0, 0);
         },
         RentedBy},
        {"move-out pending",
         [&](THousesStorage& S)
         {
             S.setHouseRented(10, Renter, 0, false, 0, 0);
             S.setHouseMoveOutPending(10, 0, 0);
         },
         RentedBy},
        {"renovation whatever the state",
         [&](THousesStorage& S)
         {
             S.setHouseRented(10, Renter, 0, false, 0, 0);
             S.setHouseRentable(10, false);
         },
         qtTrId("houses_scheduled_for_renovation")},
    };
    for (const auto& Case : Cases)
    {
        THousesStorage Storage(std::make_shared<THousesTestClock>(Now));
        Case.Set(Storage);
        EXPECT_EQ(Storage.getHouse(10).getShortStatusString(), Case.Expected) << Case.Name;
    }
}

TEST_F(HousesStorageTest, UpdatesOfAnUnknownHouseAreDropped)
{
    const THouseInformation Before = m_pStorage->getHouse(77);
    EXPECT_EQ(Before.staticData.Id, 0u);
    EXPECT_EQ(Before.staticData.Name, qtTrId("dummy_unknown"));

    m_pStorage->setHouseRentable(77, false);
    m_pStorage->setHouseMapStatus(77, 0);
    m_pStorage->setHouseAuctioned(77, "Ana", false, 0, 0, 0, 0);
    // Without the rented state before it, a transfer of an unknown house is not an error either.
    EXPECT_NO_THROW(m_pStorage->setHouseTransferPending(77, 1, "Bo", false, 5, false, 0, 0, 0));
    EXPECT_NO_THROW(m_pStorage->setHouseMoveOutPending(77, 1, 0));

    for (const uint32_t Id : {77u, 0u, 78u})
    {
        const THouseInformation& After = m_pStorage->getHouse(Id);
        EXPECT_EQ(After.state, HouseStateUnknown);
        EXPECT_TRUE(After.isRentable);
        EXPECT_EQ(After.mapStatus, 2);
        EXPECT_FALSE(After.auction);
    }
    for (const THouseInformation& House : m_pStorage->getHouses())
    {
        EXPECT_EQ(House.state, HouseStateUnknown);
    }
}

} // namespace
} // namespace norva::test
