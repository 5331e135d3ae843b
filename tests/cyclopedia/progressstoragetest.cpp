#include "cyclopedia/progressstorage.h"
#include "cyclopedia/experiencechangetracker.h"
#include "shared/numerichelpers.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QVector2D>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using norva::cyclopedia::TExperienceChangeTracker;
using norva::cyclopedia::TProgressStorage;

constexpr ::shared::TMilliseconds ProgressStart = 500000;

// The rate when the newest complete second holds 3,600 points: 3600 × 3600 × 1800 / 810900.
constexpr double OneSecondOf3600PerHour = 3600.0 * 3600.0 * 1800.0 / 810900.0;

TEST(ProgressStorage, ExperienceCountsInTheRateOnceItsSecondIsOver)
{
    TProgressStorage Storage;
    QSignalSpy Changed(&Storage, &TProgressStorage::experienceDataChanged);
    Storage.onExperienceGained(1200, 3600, ProgressStart + 300);
    const auto& Actual = *Storage.getActualExperienceTracker();
    const auto& Base = *Storage.getBaseExperienceTracker();
    EXPECT_EQ(Actual.getAccumulatedExperience(), 3600);
    EXPECT_EQ(Base.getAccumulatedExperience(), 1200);
    EXPECT_EQ(Actual.experiencePerHour(), 0.0);

    Storage.updateForNextFrame(ProgressStart + 1000);
    EXPECT_NEAR(Actual.experiencePerHour(), 28768.04, 0.005);
    EXPECT_DOUBLE_EQ(Actual.experiencePerHour(), OneSecondOf3600PerHour);
    EXPECT_DOUBLE_EQ(Actual.experiencePerMinute(), OneSecondOf3600PerHour / 60);
    EXPECT_DOUBLE_EQ(Base.experiencePerHour(), OneSecondOf3600PerHour / 3);
    // One second later the gain weighs 1799 / 810900.
    Storage.updateForNextFrame(ProgressStart + 2000);
    EXPECT_DOUBLE_EQ(Actual.experiencePerHour(), 3600.0 * 3600.0 * 1798.0 / 810900.0);

    // Every frame at a new time is a change; a frame at the same time is none.
    Changed.clear();
    Storage.updateForNextFrame(ProgressStart + 2000);
    EXPECT_EQ(Changed.count(), 0);
    Storage.updateForNextFrame(ProgressStart + 2001);
    EXPECT_EQ(Changed.count(), 1);
}

TEST(ProgressStorage, TheSeriesEmptiesAfterALongGapAndIgnoresEarlierTimes)
{
    struct TCase
    {
        const char* name;
        ::shared::TMilliseconds laterFrame;
        double perHour;
    } Cases[]{
        {"a gap of 900 seconds keeps the oldest weight", ProgressStart + 900000, 3600.0 * 3600.0 * 2.0 / 810900.0},
        {"a gap of 901 seconds leaves the window", ProgressStart + 901000, 0.0},
        {"a gap beyond the series", ProgressStart + 4502000, 0.0},
        {"an earlier time moves nothing", ProgressStart - 5000, 0.0},
    };
    for (const TCase& Case : Cases)
    {
        TExperienceChangeTracker Tracker;
        Tracker.advanceTo(ProgressStart);
        Tracker.addExperience(3600);
        EXPECT_TRUE(Tracker.advanceTo(Case.laterFrame)) << Case.name;
        EXPECT_DOUBLE_EQ(Tracker.experiencePerHour(), Case.perHour) << Case.name;
        EXPECT_EQ(Tracker.getAccumulatedExperience(), 3600) << Case.name;
    }

    // After an earlier time the amount is still in the running second and counts once it is over.
    TExperienceChangeTracker Tracker;
    Tracker.advanceTo(ProgressStart);
    Tracker.addExperience(3600);
    Tracker.advanceTo(ProgressStart - 5000);
    Tracker.advanceTo(ProgressStart - 4000);
    EXPECT_DOUBLE_EQ(Tracker.experiencePerHour(), OneSecondOf3600PerHour);
    // A gap beyond the series zeroes every amount.
    Tracker.advanceTo(ProgressStart + 10000000);
    for (const double Amount : Tracker.getSeries())
    {
        ASSERT_EQ(Amount, 0.0);
    }
    EXPECT_EQ(Tracker.getSeries().size(), TExperienceChangeTracker::SeriesLength);
}

TEST(ProgressStorage, ResetClearsTheAmountsButKeepsTheSeriesTime)
{
    TProgressStorage Storage;
    Storage.onExperienceGained(50, 100, ProgressStart);
    Storage.updateForNextFrame(ProgressStart + 3000);

    std::vector<int> Order;
    QObject::connect(&Storage, &TProgressStorage::experienceDataChanged, [&Order] { Order.push_back(1); });
    QObject::connect(&Storage, &TProgressStorage::experienceDataReset, [&Order] { Order.push_back(2); });
    Storage.reset();
    EXPECT_EQ(Order, (std::vector<int>{1, 2}));
    const auto& Actual = *Storage.getActualExperienceTracker();
    EXPECT_EQ(Actual.getAccumulatedExperience(), 0);
    EXPECT_EQ(Storage.getBaseExperienceTracker()->getAccumulatedExperience(), 0);
    EXPECT_EQ(Actual.experiencePerHour(), 0.0);

    // A gain right after the reset falls into the current second, without a shift of the series.
    Storage.onExperienceGained(0, 3600, ProgressStart + 3000);
    Storage.updateForNextFrame(ProgressStart + 4000);
    EXPECT_DOUBLE_EQ(Actual.experiencePerHour(), OneSecondOf3600PerHour);
}

TEST(ProgressStorage, TheGraphGivesEachMinutesRateAndFollowsTheAxis)
{
    TProgressStorage Storage;
    // 3,600 points 30 minutes before the last complete second, 3,600 in that second.
    Storage.onExperienceGained(0, 3600, ProgressStart);
    Storage.onExperienceGained(0, 3600, ProgressStart + 1800000);
    Storage.updateForNextFrame(ProgressStart + 1801000);

    QVariantList Points;
    for (int Minute = -59; Minute <= 0; ++Minute)
    {
        Points.append(QVariant::fromValue(QVector2D(static_cast<float>(Minute), 123.0f)));
    }
    double AxisMaximum = 1.0;
    Storage.computeGraphValues(Points, AxisMaximum);
    ASSERT_EQ(Points.size(), 60);
    const auto point = [&Points](int Index) { return Points[Index].value<QVector2D>(); };
    EXPECT_FLOAT_EQ(point(0).x(), -59.0f);
    EXPECT_FLOAT_EQ(point(59).x(), 0.0f);
    const double Now = Storage.getActualExperienceTracker()->experiencePerHour();
    EXPECT_FLOAT_EQ(point(59).y(), static_cast<float>(Now));
    // The older gain sits 1801 seconds back, outside the newest point's 900 seconds; the point
    // 30 minutes earlier has it as its newest second, the one a minute later 60 seconds further in.
    EXPECT_DOUBLE_EQ(Now, OneSecondOf3600PerHour);
    EXPECT_FLOAT_EQ(point(29).y(), static_cast<float>(OneSecondOf3600PerHour));
    EXPECT_FLOAT_EQ(point(30).y(), static_cast<float>(3600.0 * 3600.0 * 1680.0 / 810900.0));
    // Points whose window holds neither gain are 0.
    EXPECT_FLOAT_EQ(point(14).y(), 0.0f);
    EXPECT_FLOAT_EQ(point(44).y(), 0.0f);
    EXPECT_DOUBLE_EQ(AxisMaximum, ::shared::adjustChartAxisMaximum(1.0, OneSecondOf3600PerHour));

    // An empty list stays empty and keeps the axis; a longer list reads nothing before the series.
    QVariantList Empty;
    double Kept = 7.0;
    Storage.computeGraphValues(Empty, Kept);
    EXPECT_TRUE(Empty.isEmpty());
    EXPECT_EQ(Kept, 7.0);
    QVariantList Long;
    for (int Minute = -99; Minute <= 0; ++Minute)
    {
        Long.append(QVariant::fromValue(QVector2D(static_cast<float>(Minute), 0.0f)));
    }
    Storage.computeGraphValues(Long, Kept);
    EXPECT_FLOAT_EQ(Long[0].value<QVector2D>().y(), 0.0f);
    EXPECT_FLOAT_EQ(Long[99].value<QVector2D>().y(), static_cast<float>(Now));
}

TEST(ProgressStorage, TheBlockReadsDefaultsAndClampsAndTheSettersAnnounceChanges)
{
    TProgressStorage Storage;
    EXPECT_EQ(Storage.getJsonKey(), QStringLiteral("xpanalyser"));
    // A block never read holds the target a missing key reads as (100) and writes it so that
    // the next reading keeps it; 0 reads as 0.1.
    EXPECT_EQ(Storage.getExperienceGaugeTargetValue(), 100.0);
    TProgressStorage Reread;
    Reread.fromJson(Storage.toJson());
    EXPECT_EQ(Reread.getExperienceGaugeTargetValue(), 100.0);
    Storage.fromJson(QJsonObject());
    EXPECT_EQ(Storage.getExperienceGaugeTargetValue(), 100.0);
    EXPECT_TRUE(Storage.getDesiredExperienceGaugeVisible());
    EXPECT_TRUE(Storage.getDesiredXPGraphVisible());
    EXPECT_FALSE(Storage.getShowBaseXp());
    Storage.fromJson(
        QJsonObject{{"experienceGaugeTargetValue", 0}, {"desiredXPGraphVisible", false}, {"showBaseXp", true}});
    EXPECT_DOUBLE_EQ(Storage.getExperienceGaugeTargetValue(), 0.1);
    EXPECT_FALSE(Storage.getDesiredXPGraphVisible());
    EXPECT_TRUE(Storage.getShowBaseXp());
    Storage.fromJson(QJsonObject{{"experienceGaugeTargetValue", 1e15}});
    EXPECT_DOUBLE_EQ(Storage.getExperienceGaugeTargetValue(), 999999999.9);

    QSignalSpy Configuration(&Storage, &TProgressStorage::configurationChangedFromUserInput);
    Storage.setDesiredExperienceGaugeVisible(true);
    Storage.setShowBaseXp(false);
    EXPECT_EQ(Configuration.count(), 0);
    Storage.setDesiredExperienceGaugeVisible(false);
    Storage.setExperienceGaugeTargetValue(500.0);
    Storage.setDesiredXPGraphVisible(false);
    Storage.setShowBaseXp(true);
    EXPECT_EQ(Configuration.count(), 4);
    const QJsonObject Written = Storage.toJson();
    EXPECT_EQ(Written, (QJsonObject{{"desiredExperienceGaugeVisible", false},
                                    {"experienceGaugeTargetValue", 500.0},
                                    {"desiredXPGraphVisible", false},
                                    {"showBaseXp", true}}));
}

} // namespace
} // namespace norva::test
