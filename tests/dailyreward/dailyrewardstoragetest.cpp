// The daily reward storage: its change signals, the building of days, the bonus order and the
// history, and the QML records the reward wall shows.
#include "dailyreward/dailyrewardstorage.h"
#include "dailyreward/dailyrewardfixeditems.h"
#include "dailyreward/dailyrewardpickitems.h"
#include "dailyreward/qmldailyrewardhistoryentry.h"
#include "dailyreward/qmlobjecttopick.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>

namespace
{

using namespace norva::dailyreward;
using Enums = norva::qmlcomponents::TNorvaEnumsQmlType;
using TypeId = norva::appearances::TObjectAppearanceInstanceTypeID;

TypeId objectOf(std::uint16_t Id)
{
    TypeId Object;
    Object.typeId = Id;
    return Object;
}

TEST(DailyRewardStorage, SignalledFieldsAnnounceOnlyRealChanges)
{
    struct TCase
    {
        const char* name;
        void (TDailyRewardStorage::*signal)();
        std::function<void(TDailyRewardStorage&)> setInitial;
        std::function<void(TDailyRewardStorage&)> setOther;
    };
    const std::vector<TCase> Cases = {
        {"instant access", &TDailyRewardStorage::instantRewardAccessAmountChanged,
         [](TDailyRewardStorage& S) { S.setInstantRewardAccessAmount(0); },
         [](TDailyRewardStorage& S) { S.setInstantRewardAccessAmount(5); }},
        {"jokers", &TDailyRewardStorage::dailyRewardJokerAmountChanged,
         [](TDailyRewardStorage& S) { S.setDailyRewardJokerAmount(0); },
         [](TDailyRewardStorage& S) { S.setDailyRewardJokerAmount(2); }},
        {"jokers needed", &TDailyRewardStorage::jokersNeededForCollectingChanged,
         [](TDailyRewardStorage& S) { S.setJokersNeededForCollecting(0); },
         [](TDailyRewardStorage& S) { S.setJokersNeededForCollecting(3); }},
        {"streak state", &TDailyRewardStorage::dailyRewardStreakStateChanged,
         [](TDailyRewardStorage& S) { S.setDailyRewardStreakState(Enums::Frozen); },
         [](TDailyRewardStorage& S) { S.setDailyRewardStreakState(Enums::Running); }},
        {"ready", &TDailyRewardStorage::dailyRewardReadyToPickUpChanged,
         [](TDailyRewardStorage& S) { S.setDailyRewardReadyToPickUp(false); },
         [](TDailyRewardStorage& S) { S.setDailyRewardReadyToPickUp(true); }},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TDailyRewardStorage Storage;
        QSignalSpy Spy(&Storage, Case.signal);
        Case.setInitial(Storage);
        EXPECT_EQ(Spy.count(), 0);
        Case.setOther(Storage);
        Case.setOther(Storage);
        EXPECT_EQ(Spy.count(), 1);
    }
    TDailyRewardStorage Fresh;
    EXPECT_EQ(Fresh.getDailyRewardStreakState(), Enums::Frozen);
}

TEST(DailyRewardStorage, BonusesStayAscendingByLevel)
{
    TDailyRewardStorage Storage;
    Storage.addRestingAreaBonus(7, QStringLiteral("seven"));
    Storage.addRestingAreaBonus(2, QStringLiteral("two"));
    Storage.addRestingAreaBonus(3, QStringLiteral("three"));
    const auto Bonuses = Storage.getRestingAreaBonuses();
    ASSERT_EQ(Bonuses.size(), 3u);
    EXPECT_EQ(Bonuses[0].level, 2);
    EXPECT_EQ(Bonuses[1].level, 3);
    EXPECT_EQ(Bonuses[2].level, 7);
    EXPECT_EQ(Bonuses[2].text, QStringLiteral("seven"));
    Storage.clearRestingAreaBonuses();
    EXPECT_TRUE(Storage.getRestingAreaBonuses().empty());
}

TEST(DailyRewardStorage, ADayNeedsBothRewardsAndClearsThePendingPair)
{
    TDailyRewardStorage Storage;
    Storage.resetPendingReward();
    try
    {
        Storage.finishAddReward();
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "Both free and premium reward must be set before finishAddReward");
    }
    EXPECT_TRUE(Storage.getDailyRewards().empty());

    Storage.setPickItemsReward(false, 2, {objectOf(10), objectOf(11)});
    EXPECT_THROW(Storage.finishAddReward(), std::runtime_error);
    Storage.setFixedItemsReward(true, 1, 50, {objectOf(20)}, {7});
    Storage.finishAddReward();
    ASSERT_EQ(Storage.getDailyRewards().size(), 1u);
    EXPECT_THROW(Storage.finishAddReward(), std::runtime_error);
    EXPECT_EQ(Storage.getDailyRewards().size(), 1u);

    const TDailyRewardSet Day = Storage.getDailyRewards()[0];
    const auto pFree = std::dynamic_pointer_cast<TDailyRewardPickItems>(Day.freeReward);
    const auto pPremium = std::dynamic_pointer_cast<TDailyRewardFixedItems>(Day.premiumReward);
    ASSERT_TRUE(pFree && pPremium);
    EXPECT_EQ(pFree->getType(), 1);
    EXPECT_EQ(pFree->getPickCount(), 2);
    EXPECT_EQ(pFree->getItems().size(), 2u);
    EXPECT_EQ(pPremium->getType(), 2);
    EXPECT_EQ(pPremium->getPreyWildcards(), 1u);
    EXPECT_EQ(pPremium->getXpBoost(), 50u);
    ASSERT_EQ(pPremium->getItems().size(), 1u);
    EXPECT_EQ(pPremium->getItems()[0].item.typeId, 20);
    EXPECT_EQ(pPremium->getItems()[0].count, 7);
}

TEST(DailyRewardStorage, MismatchedFixedItemListsThrowAndKeepThePendingReward)
{
    TDailyRewardStorage Storage;
    Storage.resetPendingReward();
    Storage.setPickItemsReward(false, 1, {});
    Storage.setFixedItemsReward(true, 0, 0, {objectOf(5)}, {1});
    try
    {
        Storage.setFixedItemsReward(true, 0, 0, {objectOf(1), objectOf(2), objectOf(3)}, {1, 2});
        FAIL() << "no exception";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_STREQ(Error.what(), "Number of elements in ItemList do not match number of elements in ItemCounts.");
    }
    Storage.finishAddReward();
    const auto pPremium = std::dynamic_pointer_cast<TDailyRewardFixedItems>(Storage.getDailyRewards()[0].premiumReward);
    ASSERT_TRUE(pPremium);
    ASSERT_EQ(pPremium->getItems().size(), 1u);
    EXPECT_EQ(pPremium->getItems()[0].item.typeId, 5);
}

TEST(DailyRewardStorage, AnIdenticalHistoryIsAnnouncedOnce)
{
    TDailyRewardStorage Storage;
    QSignalSpy Spy(&Storage, &TDailyRewardStorage::dailyRewardHistoryChanged);
    const std::vector<TDailyRewardHistoryEntry> History = {{100, 0, QStringLiteral("a"), 1},
                                                           {200, 1, QStringLiteral("b"), 2}};
    Storage.setDailyRewardHistory(History);
    Storage.setDailyRewardHistory(History);
    EXPECT_EQ(Spy.count(), 1);
    auto Changed = History;
    Changed[1].newRewardStreakLength = 3;
    Storage.setDailyRewardHistory(Changed);
    EXPECT_EQ(Spy.count(), 2);
    Storage.setDailyRewardHistory({});
    EXPECT_EQ(Spy.count(), 3);
    EXPECT_TRUE(Storage.getDailyRewardHistory().empty());
}

TEST(QmlObjectToPick, WeightsShowTwoDecimalsAndNeverWrap)
{
    struct TCase
    {
        std::uint32_t weight;
        uint amount;
        const char* single;
        const char* total;
    };
    const TCase Cases[] = {
        {1050, 3, "10.50", "31.50"},
        {0, 3, "0.00", "0.00"},
        {2299, 1, "22.99", "22.99"},
        {2300, 1, "23.00", "23.00"},
        // 255 times the largest weight is far beyond 32 bits.
        {4294967295u, 255, "42949672.95", "10952166602.25"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.weight);
        TQmlObjectToPick Object(QStringLiteral("thing"), Case.weight, 7);
        Object.setAmount(Case.amount);
        EXPECT_EQ(Object.singleWeight(), QString::fromLatin1(Case.single));
        EXPECT_EQ(Object.totalWeight(), QString::fromLatin1(Case.total));
    }
}

TEST(QmlObjectToPick, AmountsAnnounceChangesAndHoldAtTheTop)
{
    TQmlObjectToPick Object(QStringLiteral("thing"), 100, 7);
    QSignalSpy Spy(&Object, &TQmlObjectToPick::amountChanged);
    Object.setAmount(0);
    EXPECT_EQ(Spy.count(), 0);
    Object.setAmount(4);
    Object.setAmount(4);
    EXPECT_EQ(Spy.count(), 1);
    // 256 would wrap to 0 in eight bits.
    Object.setAmount(256);
    EXPECT_EQ(Object.amount(), 255u);
    EXPECT_EQ(Spy.count(), 2);
    Object.setAmount(1000);
    EXPECT_EQ(Object.amount(), 255u);
    EXPECT_EQ(Spy.count(), 2);
}

TEST(QmlDailyRewardHistoryEntry, ShowsLocalTimeAndTheSupportFlag)
{
    const QByteArray OldZone = qgetenv("TZ");
    qputenv("TZ", "UTC-1");
    tzset();
    const TQmlDailyRewardHistoryEntry Epoch({0, 1, QStringLiteral("fixed"), 4});
    const QString Shown = Epoch.timestamp();
    const TQmlDailyRewardHistoryEntry Later({3725, 2, QStringLiteral("x"), 5});
    const QString LaterShown = Later.timestamp();
    if (OldZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", OldZone);
    tzset();
    EXPECT_EQ(Shown, QStringLiteral("1970-01-01, 01:00:00"));
    EXPECT_EQ(LaterShown, QStringLiteral("1970-01-01, 02:02:05"));
    EXPECT_TRUE(Epoch.changedBySupport());
    EXPECT_FALSE(Later.changedBySupport());
    EXPECT_EQ(Epoch.newRewardStreakLength(), 4u);
}

} // namespace
