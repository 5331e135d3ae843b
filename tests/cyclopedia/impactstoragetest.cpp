#include "cyclopedia/impactstorage.h"

#include "input/actions/gameactiontakeautomaticscreenshot.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace norva::test
{
namespace
{

using norva::cyclopedia::TImpactStorage;

constexpr ::shared::TMilliseconds ImpactStart = 1000000;

// The event codes of the screenshot actions a storage asks for, in order.
struct TScreenshotRequests
{
    explicit TScreenshotRequests(TImpactStorage& Storage)
    {
        QObject::connect(&Storage, &TImpactStorage::publishGameAction,
                         [this](const std::shared_ptr<norva::input::IGameAction>& pAction)
                         {
                             const auto* pShot =
                                 dynamic_cast<const norva::input::TGameActionTakeAutomaticScreenshot*>(pAction.get());
                             events.push_back(pShot ? pShot->getEventType() : -1);
                         });
    }
    std::vector<int> events;
};

TEST(ImpactStorage, OneHitGivesItsRatesAndANewMaximumAsksForOneScreenshot)
{
    TImpactStorage Storage;
    TScreenshotRequests Screenshots(Storage);
    QSignalSpy Maxima(&Storage, &TImpactStorage::allTimeMaxChanged);
    QSignalSpy Damage(&Storage, &TImpactStorage::damageDataChanged);

    Storage.addDamage(100, 1, ImpactStart);
    EXPECT_TRUE(Storage.hasData());
    EXPECT_EQ(Storage.getSessionDamage(), 100u);
    EXPECT_EQ(Storage.getSessionDamageByType()[1], 100u);
    EXPECT_EQ(Storage.getDamageOfLastHour(), 100u);
    EXPECT_EQ(Storage.getDamageOfLastHourByType()[1], 100u);
    // The session is at least one second long; the current second weighs 15/120 of the recent rate.
    EXPECT_EQ(Storage.getSessionLength(), 1000);
    EXPECT_DOUBLE_EQ(Storage.getSessionDamagePerSecond(), 100.0);
    EXPECT_DOUBLE_EQ(Storage.getRecentDamagePerSecond(), 12.5);
    EXPECT_DOUBLE_EQ(Storage.getMaxRecentDamagePerSecond(), 12.5);
    EXPECT_EQ(Storage.getAllTimeMaxDamage(), 100u);
    EXPECT_EQ(Damage.count(), 1);

    // Equal and lower hits keep the maximum and ask for nothing; only a higher one does.
    Storage.addDamage(100, 1, ImpactStart + 200);
    Storage.addDamage(99, 4, ImpactStart + 300);
    EXPECT_EQ(Storage.getAllTimeMaxDamage(), 100u);
    Storage.addDamage(101, 4, ImpactStart + 400);
    EXPECT_EQ(Storage.getAllTimeMaxDamage(), 101u);
    EXPECT_EQ(Storage.getSessionDamageByType()[4], 200u);

    // Healing has its own maximum and event; mana drain has no type counter but counts in the total.
    Storage.addHealing(40, ImpactStart + 500);
    Storage.addDamage(7, 10, ImpactStart + 600);
    EXPECT_EQ(Storage.getSessionHealing(), 40u);
    EXPECT_EQ(Storage.getAllTimeMaxHealing(), 40u);
    EXPECT_EQ(Storage.getSessionDamage(), 407u);
    unsigned ByTypeSum = 0;
    for (const auto Value : Storage.getSessionDamageByType())
    {
        ByTypeSum += Value;
    }
    EXPECT_EQ(ByTypeSum, 400u);
    EXPECT_EQ(Screenshots.events,
              (std::vector<int>{TImpactStorage::ScreenshotNewHighestDamage, TImpactStorage::ScreenshotNewHighestDamage,
                                TImpactStorage::ScreenshotNewHighestHealing}));
    EXPECT_EQ(Maxima.count(), 3);

    Storage.resetAllTimeMaxima();
    EXPECT_EQ(Storage.getAllTimeMaxDamage(), 0u);
    EXPECT_EQ(Storage.getAllTimeMaxHealing(), 0u);
    EXPECT_EQ(Storage.getSessionDamage(), 407u);
}

TEST(ImpactStorage, BucketsShiftWithTheSecondsAndZeroOnALongGapOrAnEarlierSecond)
{
    struct TCase
    {
        const char* name;
        ::shared::TMilliseconds secondHitAt;
        quint32 lastHour;
    } Cases[]{
        {"same second", ImpactStart + 999, 150},
        {"ten seconds later", ImpactStart + 10000, 150},
        {"just inside the hour", ImpactStart + 3599000, 150},
        {"an hour later", ImpactStart + 3600000, 50},
        {"a gap of the whole bucket range", ImpactStart + 4500000, 50},
        {"an earlier second", ImpactStart - 1000, 50},
    };
    for (const TCase& Case : Cases)
    {
        TImpactStorage Storage;
        Storage.addDamage(100, 0, ImpactStart);
        Storage.addDamage(50, 0, Case.secondHitAt);
        EXPECT_EQ(Storage.getDamageOfLastHour(), Case.lastHour) << Case.name;
        EXPECT_EQ(Storage.getDamageOfLastHourByType()[0], Case.lastHour) << Case.name;
        // The session totals never lose a value.
        EXPECT_EQ(Storage.getSessionDamage(), 150u) << Case.name;
    }

    // An earlier second moves the last bucket time back: the session is short again.
    TImpactStorage Storage;
    Storage.addDamage(100, 0, ImpactStart);
    Storage.addDamage(100, 0, ImpactStart + 20000);
    EXPECT_EQ(Storage.getSessionLength(), 20000);
    EXPECT_EQ(Storage.getRecentWindowLength(), 15000);
    Storage.addDamage(100, 0, ImpactStart + 5000);
    EXPECT_EQ(Storage.getSessionLength(), 5000);
    EXPECT_EQ(Storage.getDamageOfLastHour(), 100u);
}

TEST(ImpactStorage, FramesRefreshFiguresAndGraphsOnlyWithDataAndAtTheirIntervals)
{
    TImpactStorage Storage;
    QSignalSpy Lengths(&Storage, &TImpactStorage::sessionLengthChanged);
    QSignalSpy Graphs(&Storage, &TImpactStorage::graphValuesChanged);
    Storage.updateForNextFrame(ImpactStart);
    EXPECT_EQ(Lengths.count(), 0);
    EXPECT_EQ(Graphs.count(), 0);

    Storage.addHealing(100, ImpactStart);
    Lengths.clear();
    // The first frame with data draws the graphs; the figures wait for 401 ms.
    Storage.updateForNextFrame(ImpactStart + 100);
    EXPECT_EQ(Graphs.count(), 1);
    const auto Healing = Storage.getHealingGraphValues();
    ASSERT_EQ(Healing.size(), TImpactStorage::GraphPointCount);
    EXPECT_DOUBLE_EQ(Healing.back(), 12.5);
    // The point four seconds earlier ends before the hit.
    EXPECT_DOUBLE_EQ(Healing[Healing.size() - 2], 0.0);
    EXPECT_DOUBLE_EQ(Storage.getDamageGraphValues().back(), 0.0);
    EXPECT_EQ(Lengths.count(), 1);
    // The graph refresh moved the buckets to its time: the figures follow 401 ms after it.
    Storage.updateForNextFrame(ImpactStart + 501);
    EXPECT_EQ(Graphs.count(), 1);
    EXPECT_EQ(Lengths.count(), 1);
    Storage.updateForNextFrame(ImpactStart + 502);
    EXPECT_EQ(Lengths.count(), 2);

    // Four seconds later the hit sits one point back; fifteen seconds later it left the recent rate,
    // whose maximum stays.
    Storage.updateForNextFrame(ImpactStart + 4101);
    EXPECT_EQ(Graphs.count(), 2);
    EXPECT_DOUBLE_EQ(Storage.getHealingGraphValues()[TImpactStorage::GraphPointCount - 2], 12.5);
    EXPECT_DOUBLE_EQ(Storage.getRecentHealingPerSecond(), 100.0 * 11 / 120);
    Storage.updateForNextFrame(ImpactStart + 15000);
    EXPECT_DOUBLE_EQ(Storage.getRecentHealingPerSecond(), 0.0);
    EXPECT_DOUBLE_EQ(Storage.getMaxRecentHealingPerSecond(), 12.5);
    EXPECT_DOUBLE_EQ(Storage.getSessionHealingPerSecond(), 100.0 / 15);
    EXPECT_DOUBLE_EQ(Storage.getMaxSessionHealingPerSecond(), 100.0);
}

TEST(ImpactStorage, SwitchingToSessionValuesClearsTheGraphsUntilTheNextFrame)
{
    TImpactStorage Storage;
    Storage.addDamage(900, 2, ImpactStart);
    Storage.updateForNextFrame(ImpactStart + 100);
    ASSERT_DOUBLE_EQ(Storage.getDamageGraphValues().back(), 900.0 * 15 / 120);

    QSignalSpy Configuration(&Storage, &TImpactStorage::configurationChangedFromUserInput);
    QSignalSpy Graphs(&Storage, &TImpactStorage::graphValuesChanged);
    Storage.setShowSessionValues(true);
    Storage.setShowSessionValues(true);
    EXPECT_EQ(Configuration.count(), 1);
    EXPECT_EQ(Graphs.count(), 1);
    for (const double Value : Storage.getDamageGraphValues())
    {
        EXPECT_EQ(Value, 0.0);
    }
    // The next frame draws the 15-minute averages: the newest second weighs 2/901.
    Storage.updateForNextFrame(ImpactStart + 200);
    EXPECT_EQ(Graphs.count(), 2);
    EXPECT_DOUBLE_EQ(Storage.getDamageGraphValues().back(), 900.0 * 2 / 901);
    // Session graphs refresh every 30 seconds.
    Storage.updateForNextFrame(ImpactStart + 30200);
    EXPECT_EQ(Graphs.count(), 2);
    Storage.updateForNextFrame(ImpactStart + 30201);
    EXPECT_EQ(Graphs.count(), 3);
}

TEST(ImpactStorage, ResetKeepsTheMaximaAndStaysStillUntilTheNextValue)
{
    TImpactStorage Storage;
    Storage.addDamage(300, 5, ImpactStart);
    Storage.addHealing(80, ImpactStart + 10);
    Storage.updateForNextFrame(ImpactStart + 100);
    Storage.reset();
    EXPECT_FALSE(Storage.hasData());
    EXPECT_EQ(Storage.getSessionDamage(), 0u);
    EXPECT_EQ(Storage.getDamageOfLastHour(), 0u);
    EXPECT_EQ(Storage.getSessionHealing(), 0u);
    EXPECT_DOUBLE_EQ(Storage.getMaxSessionDamagePerSecond(), 0.0);
    EXPECT_DOUBLE_EQ(Storage.getDamageGraphValues().back(), 0.0);
    EXPECT_EQ(Storage.getAllTimeMaxDamage(), 300u);
    EXPECT_EQ(Storage.getAllTimeMaxHealing(), 80u);

    QSignalSpy Lengths(&Storage, &TImpactStorage::sessionLengthChanged);
    Storage.updateForNextFrame(ImpactStart + 10000);
    EXPECT_EQ(Lengths.count(), 0);
    // A value after the reset starts from empty buckets and a new session start.
    Storage.addDamage(60, 5, ImpactStart + 20000);
    EXPECT_EQ(Storage.getDamageOfLastHour(), 60u);
    EXPECT_EQ(Storage.getSessionLength(), 1000);
}

TEST(ImpactStorage, TheBlockReadsDefaultsAndClampsAndWritesAllTen)
{
    TImpactStorage Storage;
    // A block never read holds the targets a block without them reads as, and writes them so
    // that the next reading keeps them (a target of 0 would come back as 0.1).
    EXPECT_EQ(Storage.getDpsGaugeTargetValue(), 100.0);
    EXPECT_EQ(Storage.getHpsGaugeTargetValue(), 100.0);
    TImpactStorage Reread;
    Reread.fromJson(Storage.toJson());
    EXPECT_EQ(Reread.getDpsGaugeTargetValue(), 100.0);
    EXPECT_EQ(Reread.getHpsGaugeTargetValue(), 100.0);
    Storage.fromJson(QJsonObject());
    EXPECT_FALSE(Storage.getShowSessionValues());
    EXPECT_TRUE(Storage.getDesiredDpsGaugeVisible());
    EXPECT_TRUE(Storage.getDesiredHpsGaugeVisible());
    EXPECT_TRUE(Storage.getDesiredDpsGraphVisible());
    EXPECT_TRUE(Storage.getDesiredHpsGraphVisible());
    EXPECT_TRUE(Storage.getDesiredDamageTypesVisible());
    EXPECT_EQ(Storage.getDpsGaugeTargetValue(), 100.0);
    EXPECT_EQ(Storage.getHpsGaugeTargetValue(), 100.0);
    EXPECT_EQ(Storage.getAllTimeMaxDamage(), 0u);

    Storage.fromJson(QJsonObject{{"showSessionValues", true},
                                 {"desiredDpsGaugeVisible", false},
                                 {"dpsGaugeTargetValue", 0},
                                 {"hpsGaugeTargetValue", 5e12},
                                 {"desiredDamageTypesVisible", false},
                                 {"maxDamageImpact", -3},
                                 {"maxHealingImpact", 1234}});
    EXPECT_TRUE(Storage.getShowSessionValues());
    EXPECT_FALSE(Storage.getDesiredDpsGaugeVisible());
    EXPECT_DOUBLE_EQ(Storage.getDpsGaugeTargetValue(), 0.1);
    EXPECT_DOUBLE_EQ(Storage.getHpsGaugeTargetValue(), 999999999.9);
    EXPECT_FALSE(Storage.getDesiredDamageTypesVisible());
    EXPECT_EQ(Storage.getAllTimeMaxDamage(), 0u);
    EXPECT_EQ(Storage.getAllTimeMaxHealing(), 1234u);

    Storage.addDamage(2000000000u, 0, ImpactStart);
    const QJsonObject Written = Storage.toJson();
    EXPECT_EQ(Written.size(), 10);
    EXPECT_EQ(Written.value("maxDamageImpact").toVariant().toLongLong(), 2000000000);
    TImpactStorage Copy;
    Copy.fromJson(Written);
    EXPECT_EQ(Copy.toJson(), Written);
    EXPECT_EQ(Storage.getJsonKey(), QStringLiteral("impactanalyser"));
}

TEST(ImpactStorage, OptionSettersAnnounceOnlyChanges)
{
    TImpactStorage Storage;
    QSignalSpy Configuration(&Storage, &TImpactStorage::configurationChangedFromUserInput);
    Storage.setDesiredDpsGaugeVisible(true);
    Storage.setDesiredHpsGraphVisible(true);
    EXPECT_EQ(Configuration.count(), 0);
    Storage.setDesiredDpsGaugeVisible(false);
    Storage.setDpsGaugeTargetValue(250.0);
    Storage.setHpsGaugeTargetValue(80.0);
    Storage.setDesiredHpsGaugeVisible(false);
    Storage.setDesiredDpsGraphVisible(false);
    Storage.setDesiredHpsGraphVisible(false);
    Storage.setDesiredDamageTypesVisible(false);
    EXPECT_EQ(Configuration.count(), 7);
    const QJsonObject Written = Storage.toJson();
    EXPECT_EQ(Written.value("dpsGaugeTargetValue").toDouble(), 250.0);
    EXPECT_EQ(Written.value("hpsGaugeTargetValue").toDouble(), 80.0);
    EXPECT_FALSE(Written.value("desiredHpsGraphVisible").toBool(true));
}

} // namespace
} // namespace norva::test
