#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentleaderboardentriesmodel.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournamenttestsupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using namespace norva::tournament;

TEST(TournamentInformationStorage, RecordsAreEmptyUntilSetAndEverySetNotifies)
{
    auto pClock = std::make_shared<norva::test::TTournamentTestClock>();
    TTournamentInformationStorage Storage(pClock);
    EXPECT_FALSE(Storage.getPurchaseData());
    EXPECT_FALSE(Storage.getPhaseData());
    EXPECT_FALSE(Storage.getConfigurationData());
    EXPECT_FALSE(Storage.getTicketConfigurationData());
    EXPECT_EQ(Storage.getClockService(), pClock);

    QSignalSpy PurchaseSpy(&Storage, &TTournamentInformationStorage::purchaseDataChanged);
    TTournamentInfoPurchaseData Purchase;
    Purchase.ticketPurchaseState = TicketPurchaseStatePending;
    Purchase.minimumLevelForTicket = 8;
    Storage.setPurchaseData(Purchase);
    Storage.setPurchaseData(Purchase);
    EXPECT_EQ(PurchaseSpy.count(), 2);
    EXPECT_EQ(Storage.getPurchaseData()->minimumLevelForTicket, 8);

    QSignalSpy RegularSpy(&Storage, &TTournamentInformationStorage::infoRegularCharactersDataChanged);
    QSignalSpy RestrictedSpy(&Storage, &TTournamentInformationStorage::infoRestrictedStoreCharactersDataChanged);
    TTournamentInfoCharacterData Character;
    Character.name = "Restricted One";
    Character.claimedItems = {{3000, 2}, {3001, 1}};
    Storage.setRestrictedStoreCharacterData(Character);
    EXPECT_EQ(RestrictedSpy.count(), 1);
    EXPECT_EQ(RegularSpy.count(), 0);
    EXPECT_FALSE(Storage.getRegularCharacterData());
    ASSERT_TRUE(Storage.getRestrictedStoreCharacterData());
    EXPECT_EQ(Storage.getRestrictedStoreCharacterData()->claimedItems, Character.claimedItems);
}

TEST(TournamentInformationStorage, VoucherBalanceNotifiesOnlyOnChange)
{
    TTournamentInformationStorage Storage(std::make_shared<norva::test::TTournamentTestClock>());
    QSignalSpy Spy(&Storage, &TTournamentInformationStorage::ticketVoucherBalanceChanged);
    Storage.setTicketVoucherBalance(0);
    EXPECT_EQ(Spy.count(), 0);
    Storage.setTicketVoucherBalance(3);
    Storage.setTicketVoucherBalance(3);
    EXPECT_EQ(Spy.count(), 1);
    Storage.setTicketVoucherBalance(0);
    EXPECT_EQ(Spy.count(), 2);
    EXPECT_EQ(Storage.getTicketVoucherBalance(), 0);
}

TEST(TournamentInformationStorage, RemainingPhaseSecondsCountFromTheReceiptTime)
{
    auto pClock = std::make_shared<norva::test::TTournamentTestClock>();
    TTournamentInformationStorage Storage(pClock);
    pClock->setMilliseconds(100999);
    EXPECT_EQ(Storage.getRemainingPhaseSeconds(), 0);

    TTournamentInfoPhaseData Phase;
    Phase.remainingPhaseSeconds = 60;
    Storage.setPhaseData(Phase);
    Storage.setPhaseDataReceiptTime(100);
    EXPECT_EQ(Storage.getRemainingPhaseSeconds(), 60);
    pClock->setMilliseconds(130500);
    EXPECT_EQ(Storage.getRemainingPhaseSeconds(), 30);
    pClock->setMilliseconds(500000);
    EXPECT_EQ(Storage.getRemainingPhaseSeconds(), 0);
}

TTournamentLeaderboardEntry entry(uint32_t Rank, uint64_t Score, int Movement = MovementNone)
{
    TTournamentLeaderboardEntry Entry;
    Entry.rank = Rank;
    Entry.score = Score;
    Entry.movement = Movement;
    Entry.character = QString("Player %1").arg(Rank);
    return Entry;
}

QVariant roleValue(const TTournamentLeaderboardEntriesModel& Model, int Row, const char* Name)
{
    return Model.data(Model.index(Row), Model.roleNames().key(Name));
}

TEST(TournamentLeaderboardEntriesModel, RolesShowScoreTextAndOnlyKnownMovements)
{
    TTournamentLeaderboardEntry Rich = entry(1, 1000000, MovementDown);
    Rich.trophyId = 3400;
    Rich.vouchers = 2;
    TTournamentLeaderboardData Data({Rich, entry(2, 0, 3), entry(3, 999, MovementUp)});
    const auto& Model = Data.getModel();
    EXPECT_EQ(Data.getLeaderboardEntryModel(), &Model);
    ASSERT_EQ(Model.rowCount(), 3);

    EXPECT_EQ(roleValue(Model, 0, "score").toString(), "1,000,000");
    EXPECT_EQ(roleValue(Model, 1, "score").toString(), "0");
    EXPECT_EQ(roleValue(Model, 2, "score").toString(), "999");
    EXPECT_EQ(roleValue(Model, 0, "movement").toInt(), 2);
    EXPECT_EQ(roleValue(Model, 1, "movement").toInt(), 0);
    EXPECT_EQ(roleValue(Model, 2, "movement").toInt(), 1);
    EXPECT_EQ(roleValue(Model, 0, "trophyID").toUInt(), 3400u);
    EXPECT_EQ(roleValue(Model, 0, "vouchers").toUInt(), 2u);
    EXPECT_EQ(roleValue(Model, 1, "character").toString(), "Player 2");
    EXPECT_EQ(Model.roleNames().key("rank"), 257);
    EXPECT_EQ(Model.roleNames().key("deedID"), 270);
    EXPECT_FALSE(Model.data(Model.index(0), Qt::UserRole + 100).isValid());
    EXPECT_FALSE(Model.data(Model.index(3), Model.roleNames().key("rank")).isValid());
}

TEST(TournamentLeaderboardEntriesModel, ReplacingRemovesOrInsertsOnlyTheDifference)
{
    TTournamentLeaderboardEntriesModel Model;
    Model.setValues({entry(1, 1), entry(2, 2), entry(3, 3), entry(4, 4), entry(5, 5)});
    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    QSignalSpy Reset(&Model, &QAbstractItemModel::modelReset);

    Model.setValues({entry(7, 7), entry(8, 8), entry(9, 9)});
    ASSERT_EQ(Removed.count(), 1);
    EXPECT_EQ(Removed.at(0).at(1).toInt(), 3);
    EXPECT_EQ(Removed.at(0).at(2).toInt(), 4);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(Changed.at(0).at(1).toModelIndex().row(), 2);
    EXPECT_EQ(roleValue(Model, 0, "rank").toUInt(), 7u);

    Model.setValues({entry(1, 1), entry(2, 2), entry(3, 3), entry(4, 4)});
    ASSERT_EQ(Inserted.count(), 1);
    EXPECT_EQ(Inserted.at(0).at(1).toInt(), 3);
    EXPECT_EQ(Inserted.at(0).at(2).toInt(), 3);
    EXPECT_EQ(Changed.count(), 2);

    Model.setValues({});
    EXPECT_EQ(Removed.count(), 2);
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(Model.rowCount(), 0);
    EXPECT_EQ(Reset.count(), 0);
}

TEST(TournamentLeaderboardStorages, PageAndWidgetEntriesAreKeptApart)
{
    TTournamentLeaderboardStorage Storage;
    TTournamentLeaderboardWidgetStorage WidgetStorage;
    Storage.setEntries({entry(1, 10), entry(2, 5)});
    WidgetStorage.setEntries({entry(9, 1)});
    ASSERT_EQ(Storage.getEntries().size(), 2u);
    ASSERT_EQ(WidgetStorage.getEntries().size(), 1u);
    EXPECT_EQ(Storage.getEntries().front().rank, 1u);
    EXPECT_EQ(WidgetStorage.getEntries().front().rank, 9u);
}

} // namespace
