// The houses list: its roles and texts, its town, type and state filters and its five orders.
#include "houseslisttestsupport.h"
#include "support/englishtexts.h"

#include "cyclopedia/ui/houses/houseerrortexts.h"
#include "cyclopedia/ui/houses/housesmodel.h"
#include "cyclopedia/ui/houses/housessortproxymodel.h"
#include "shared/textformatting.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using namespace norva::cyclopedia;
using norva::cyclopedia::THousesModel;
using norva::cyclopedia::THousesSortProxyModel;
using norva::test::makeHouseRecord;

QStringList proxyNames(const THousesSortProxyModel& Proxy)
{
    QStringList Names;
    for (int Row = 0; Row < Proxy.rowCount(); ++Row)
    {
        Names << Proxy.index(Row, 0).data(THousesModel::NameRole).toString();
    }
    return Names;
}

class HousesListTest : public ::testing::Test
{
protected:
    norva::test::TEnglishTexts m_Texts;
    THousesSortProxyModel m_Proxy;
    THousesModel& m_Model = m_Proxy.getModel();
};

TEST_F(HousesListTest, RentFollowsTheFactorTruncatedAndAnnouncesOnlyThatRole)
{
    THouseInformation House = makeHouseRecord(1, "Mill", "alpha", HouseStateRented);
    House.staticData.Rent = 1000;
    THouseInformation Small = makeHouseRecord(2, "Hut", "alpha", HouseStateRented);
    Small.staticData.Rent = 3;

    QSignalSpy Empty(&m_Model, &QAbstractItemModel::dataChanged);
    m_Model.setRentAdjustmentPercent(1.1);
    EXPECT_EQ(Empty.count(), 0);

    m_Model.setValues({House, Small});
    QSignalSpy Changed(&m_Model, &QAbstractItemModel::dataChanged);
    m_Model.setRentAdjustmentPercent(1.1);
    EXPECT_EQ(m_Model.index(0).data(THousesModel::RentRole).toUInt(), 1100u);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(Changed[0][1].toModelIndex().row(), 1);
    EXPECT_EQ(Changed[0][2].value<QVector<int>>(), QVector<int>({257 + 4}));

    m_Model.setRentAdjustmentPercent(0.5);
    EXPECT_EQ(m_Model.index(1).data(THousesModel::RentRole).toUInt(), 1u);
}

TEST_F(HousesListTest, RolesAreNumberedFrom257AndMissingPartsReadEmpty)
{
    const QHash<int, QByteArray> Names = m_Model.roleNames();
    EXPECT_EQ(Names.value(257), "houseId");
    EXPECT_EQ(Names.value(261), "rent");
    EXPECT_EQ(Names.value(278), "disableBidReasonString");
    EXPECT_EQ(Names.value(296), "disableCancelMoveOutReasonString");
    EXPECT_FALSE(Names.contains(297));

    THouseInformation Rented = makeHouseRecord(7, "Mill", "alpha", HouseStateRented);
    Rented.rent->renterName = "Owner";
    Rented.rent->paidUntil = 1700000000;
    m_Model.setValues({Rented});
    const QModelIndex Row = m_Model.index(0);
    EXPECT_EQ(Row.data(THousesModel::HouseIdRole).toUInt(), 7u);
    EXPECT_FALSE(Row.data(THousesModel::HasBidsRole).toBool());
    EXPECT_TRUE(Row.data(THousesModel::HighestBidderNameRole).toString().isEmpty());
    EXPECT_TRUE(Row.data(THousesModel::DisableBidReasonStringRole).toString().isEmpty());
    EXPECT_EQ(Row.data(THousesModel::RenterNameRole).toString(), "Owner");
    // 2023-11-14 22:13 UTC is 23:13 in winter time.
    EXPECT_EQ(Row.data(THousesModel::PaidUntilStringRole).toString(), "2023-11-14, 23:13 CET");
    const QStringList Variants =
        Row.data(THousesModel::PaidUntilStringMultiRole).toString().split(::shared::TEXT_VARIANT_SEPARATOR);
    ASSERT_EQ(Variants.size(), 2);
    EXPECT_EQ(Variants[0], "2023-11-14, 23:13 CET");
    EXPECT_TRUE(Variants[1].endsWith("14, 23:13 CET")) << Variants[1].toStdString();
    // No move-out: the date text of timestamp 0.
    EXPECT_EQ(Row.data(THousesModel::MoveOutTimestampStringRole).toString(), "1970-01-01, 01:00 CET");
    EXPECT_FALSE(Row.data(THousesModel::HouseIdRole + 40).isValid());
    EXPECT_FALSE(m_Model.index(1).data(THousesModel::HouseIdRole).isValid());
}

TEST_F(HousesListTest, ReplacingTheRecordsRemovesOrInsertsOnlyTheDifference)
{
    m_Model.setValues({makeHouseRecord(1, "A", "t", HouseStateRented), makeHouseRecord(2, "B", "t", HouseStateRented),
                       makeHouseRecord(3, "C", "t", HouseStateRented)});
    QSignalSpy Removed(&m_Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Inserted(&m_Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy Reset(&m_Model, &QAbstractItemModel::modelReset);
    QSignalSpy Changed(&m_Model, &QAbstractItemModel::dataChanged);
    m_Model.setValues({makeHouseRecord(5, "E", "t", HouseStateRented)});
    ASSERT_EQ(Removed.count(), 1);
    EXPECT_EQ(Removed[0][1].toInt(), 1);
    EXPECT_EQ(Removed[0][2].toInt(), 2);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(m_Model.index(0).data(THousesModel::HouseIdRole).toUInt(), 5u);

    m_Model.setValues({makeHouseRecord(5, "E", "t", HouseStateRented), makeHouseRecord(6, "F", "t", HouseStateRented)});
    ASSERT_EQ(Inserted.count(), 1);
    EXPECT_EQ(Inserted[0][1].toInt(), 1);
    EXPECT_EQ(Inserted[0][2].toInt(), 1);
    EXPECT_EQ(Reset.count(), 0);
    EXPECT_EQ(m_Model.rowCount(), 2);
}

TEST_F(HousesListTest, ErrorTextsByCode)
{
    TCharacterHousesInfo Info;
    Info.overallCount = 3;
    Info.houseCount = 1;
    Info.guildHallCount = 2;
    THousesLimits Limits;
    Limits.overallLimit = 5;
    Limits.houseLimit = 4;
    Limits.guildHallLimit = 1;
    using norva::cyclopedia::houseBidErrorText;
    EXPECT_TRUE(houseBidErrorText(0, Info, Limits, false).isEmpty());
    EXPECT_EQ(houseBidErrorText(12, Info, Limits, true),
              "You already hold 2 houses of this kind; the limit is 1 house.");
    EXPECT_EQ(houseBidErrorText(12, Info, Limits, false),
              "You already hold 1 house of this kind; the limit is 4 houses.");
    EXPECT_EQ(houseBidErrorText(13, Info, Limits, true), "You already hold 3 houses in all; the limit is 5 houses.");
    Info.timestamp = 1700000000;
    EXPECT_EQ(houseBidErrorText(4, Info, Limits, false), "You cannot bid before 2023-11-14, 23:13 CET.");
    EXPECT_EQ(houseBidErrorText(22, Info, Limits, false), qtTrId("houses_error_message_bid22"));
    EXPECT_EQ(houseBidErrorText(23, Info, Limits, false), "An internal error occurred.");

    using norva::cyclopedia::incomingTransferErrorText;
    using norva::cyclopedia::ownHouseErrorText;
    EXPECT_TRUE(ownHouseErrorText(0).isEmpty());
    EXPECT_EQ(ownHouseErrorText(26), qtTrId("houses_error_message_own_house26"));
    EXPECT_NE(ownHouseErrorText(26), "houses_error_message_own_house26");
    EXPECT_EQ(ownHouseErrorText(27), "An internal error occurred.");
    EXPECT_EQ(incomingTransferErrorText(16), qtTrId("houses_error_message_incoming_transfer16"));
    EXPECT_EQ(incomingTransferErrorText(17), "An internal error occurred.");
}

TEST_F(HousesListTest, FiltersByTownTypeAndState)
{
    THouseInformation Own = makeHouseRecord(1, "Own", "Zeta", HouseStateRented);
    Own.rent->isOwnHouse = true;
    THouseInformation Bid = makeHouseRecord(2, "Bid", "alpha", HouseStateAuctioned);
    Bid.auction->ownLimitSet = true;
    THouseInformation Offered = makeHouseRecord(3, "Offered", "Beta", HouseStateTransferPending);
    Offered.transfer->isHouseOfferedToMe = true;
    m_Model.setValues({Own, Bid, Offered, makeHouseRecord(4, "Free", "alpha", HouseStateUnoccupied),
                       makeHouseRecord(5, "Leaving", "ALPHA", HouseStateMoveOutPending),
                       makeHouseRecord(6, "Hall", "alpha", HouseStateRented, true)});
    m_Proxy.refilterAndResort();
    EXPECT_EQ(proxyNames(m_Proxy), QStringList({"Bid", "Free", "Leaving", "Offered", "Own"}));

    const struct
    {
        QString Town;
        int State;
        int Type;
        QStringList Expected;
    } Cases[] = {
        {"Alpha", 5, 0, {"Bid", "Free", "Leaving"}},
        {"MY HOUSES", 5, 0, {"Bid", "Offered", "Own"}},
        {"", 2, 0, {"Leaving", "Offered", "Own"}},
        {"", 0, 0, {"Bid"}},
        {"", 1, 0, {"Bid", "Free", "Leaving", "Offered", "Own"}},
        {"", 5, 1, {"Hall"}},
        {"", 5, 2, {}},
        {"alpha", 2, 1, {"Hall"}},
    };
    for (const auto& Case : Cases)
    {
        m_Proxy.setTownFilter(Case.Town);
        m_Proxy.setStateFilter(Case.State);
        m_Proxy.setHouseTypeFilter(Case.Type);
        EXPECT_EQ(proxyNames(m_Proxy), Case.Expected)
            << Case.Town.toStdString() << " " << Case.State << " " << Case.Type;
    }
}

TEST_F(HousesListTest, SettersSignalOnlyChanges)
{
    QSignalSpy Town(&m_Proxy, &THousesSortProxyModel::townFilterChanged);
    QSignalSpy State(&m_Proxy, &THousesSortProxyModel::stateFilterChanged);
    QSignalSpy Sort(&m_Proxy, &THousesSortProxyModel::sortOrderChanged);
    m_Proxy.setTownFilter("alpha");
    m_Proxy.setTownFilter("alpha");
    m_Proxy.setStateFilter(5);
    m_Proxy.setSortOrder(3);
    m_Proxy.setSortOrder(3);
    EXPECT_EQ(Town.count(), 1);
    EXPECT_EQ(State.count(), 0);
    EXPECT_EQ(Sort.count(), 1);
    EXPECT_EQ(m_Proxy.property("houseIdEnumValue").toInt(), 257);
}

TEST_F(HousesListTest, SortsByBidAndAuctionEndInStateGroups)
{
    auto Auction = [](uint32_t Id, const QString& Name, int64_t Bid, int64_t Seconds)
    {
        THouseInformation House = makeHouseRecord(Id, Name, "t", HouseStateAuctioned);
        if (Bid > 0)
        {
            House.auction->highestBidderName = "Bidder";
            House.auction->highestBid = Bid;
        }
        House.auction->secondsUntilAuctionEnd = Seconds;
        return House;
    };
    m_Model.setValues({makeHouseRecord(1, "Unknown", "t", HouseStateUnknown),
                       makeHouseRecord(2, "Free", "t", HouseStateUnoccupied),
                       makeHouseRecord(3, "Rented B", "t", HouseStateRented),
                       makeHouseRecord(4, "Rented A", "t", HouseStateMoveOutPending),
                       makeHouseRecord(5, "Rented C", "t", HouseStateTransferPending), Auction(6, "No Bid B", 0, 10),
                       Auction(7, "No Bid A", 0, 5), Auction(8, "Low Soon", 100, 60), Auction(9, "High Late", 900, 600),
                       Auction(10, "Mid Mid", 500, 300)});
    m_Proxy.setSortOrder(3);
    EXPECT_EQ(proxyNames(m_Proxy), QStringList({"High Late", "Mid Mid", "Low Soon", "No Bid A", "No Bid B", "Rented A",
                                                "Rented B", "Rented C", "Free", "Unknown"}));
    m_Proxy.setSortOrder(4);
    EXPECT_EQ(proxyNames(m_Proxy), QStringList({"Low Soon", "Mid Mid", "High Late", "No Bid A", "No Bid B", "Rented A",
                                                "Rented B", "Rented C", "Free", "Unknown"}));
}

TEST_F(HousesListTest, SortsBySizeAndRentWithNameTies)
{
    auto House = [](uint32_t Id, const QString& Name, uint16_t Size, uint32_t Rent)
    {
        THouseInformation Record = makeHouseRecord(Id, Name, "t", HouseStateRented);
        Record.staticData.Size = Size;
        Record.staticData.Rent = int32_t(Rent);
        return Record;
    };
    // Rents above 2^31: a signed difference of two rents would overflow and misplace them.
    m_Model.setValues({House(1, "lane 10", 20, 3000000000u), House(2, "Lane 9", 20, 10),
                       House(3, "Big", 50, 2000000000u), House(4, "Tiny", 5, 10)});
    m_Proxy.refilterAndResort();
    EXPECT_EQ(proxyNames(m_Proxy), QStringList({"Big", "Lane 9", "lane 10", "Tiny"}));
    m_Proxy.setSortOrder(1);
    EXPECT_EQ(proxyNames(m_Proxy), QStringList({"Tiny", "Lane 9", "lane 10", "Big"}));
    m_Proxy.setSortOrder(2);
    EXPECT_EQ(proxyNames(m_Proxy), QStringList({"Lane 9", "Tiny", "Big", "lane 10"}));
    m_Proxy.setSortOrder(9);
    EXPECT_EQ(proxyNames(m_Proxy), QStringList({"Big", "Lane 9", "lane 10", "Tiny"}));
}

} // namespace
