#include "cyclopedia/damageinputstorage.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace norva::test
{
namespace
{

using norva::cyclopedia::TDamageInputStorage;
using norva::cyclopedia::TDamageSourceSummary;

QStringList damageSourceNames(const std::vector<TDamageSourceSummary>& Sources)
{
    QStringList Names;
    for (const TDamageSourceSummary& Source : Sources)
    {
        Names << Source.Name;
    }
    return Names;
}

// A storage whose first data step is done at a time well inside the counters' span.
class DamageInputStorage : public ::testing::Test
{
protected:
    static constexpr ::shared::TMilliseconds Start = 1000000;

    void SetUp() override { m_Storage.prepareNextFrame(Start); }

    TDamageInputStorage m_Storage;
};

TEST_F(DamageInputStorage, HitsOfOneSourceMergeTheirTypesIntoOneSessionSource)
{
    m_Storage.addDamageTaken(30, 1, "Dragon", Start);
    m_Storage.addDamageTaken(12, 4, "Dragon", Start);
    m_Storage.addDamageTaken(5, 1, "", Start);

    ASSERT_EQ(m_Storage.getSessionSources().size(), 2u);
    // Sorted by name: the unnamed source first.
    EXPECT_EQ(m_Storage.getSessionSources()[0].Name, QString());
    const TDamageSourceSummary& Dragon = m_Storage.getSessionSources()[1];
    EXPECT_EQ(Dragon.Name, "Dragon");
    EXPECT_EQ(Dragon.Total, 42u);
    EXPECT_EQ(Dragon.TypeAmounts, (norva::cyclopedia::TDamageTypeAmounts{{1, 30}, {4, 12}}));
    EXPECT_EQ(m_Storage.getSessionTotal(), 47u);
    EXPECT_EQ(m_Storage.getSessionTypeTotals(), (TDamageInputStorage::TTypeAmountList{{1, 35}, {4, 12}}));
    // Three hits within one second.
    EXPECT_EQ(m_Storage.getPeakPerSecond(), 47u);
}

TEST_F(DamageInputStorage, TheLargestFiveSourcesAreChosenByTotalThenByName)
{
    struct TCase
    {
        const char* Name;
        std::vector<std::pair<QString, std::uint32_t>> Hits;
        QStringList ExpectedTop;
    };
    const std::vector<TCase> Cases = {
        {"five sources stay in name order",
         {{"e", 1}, {"d", 50}, {"c", 2}, {"b", 40}, {"a", 3}},
         {"a", "b", "c", "d", "e"}},
        {"six sources go in order of total",
         {{"e", 1}, {"d", 50}, {"c", 2}, {"b", 40}, {"a", 3}, {"f", 4}},
         {"d", "b", "f", "a", "c"}},
        {"six equal totals keep the five smallest names",
         {{"Orc", 10}, {"bat", 10}, {"Bat", 10}, {"rat", 10}, {"Ant", 10}, {"cat", 10}},
         {"Ant", "Bat", "Orc", "bat", "cat"}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TDamageInputStorage Storage;
        Storage.prepareNextFrame(Start);
        for (const auto& Hit : Case.Hits)
        {
            Storage.addDamageTaken(Hit.second, 0, Hit.first, Start + 100);
        }
        Storage.prepareNextFrame(Start + 1000);
        EXPECT_EQ(damageSourceNames(Storage.getTopSessionSources()), Case.ExpectedTop);
        // The recent window holds the same hits, chosen the same way.
        QStringList Recent = damageSourceNames(Storage.getRecentSources());
        QStringList ExpectedRecent = Case.ExpectedTop;
        Recent.sort();
        ExpectedRecent.sort();
        EXPECT_EQ(Recent, ExpectedRecent);
    }
}

TEST_F(DamageInputStorage, RecentFiguresTakeAHitOnlyAtADataStepMoreThan401MsAfterTheLast)
{
    QSignalSpy DataChanged(&m_Storage, &TDamageInputStorage::damageTakenDataChanged);
    m_Storage.addDamageTaken(70, 2, "Wasp", Start + 400);
    EXPECT_EQ(m_Storage.getSessionTotal(), 70u);
    EXPECT_EQ(m_Storage.getRecentTotal(), 0u);

    m_Storage.prepareNextFrame(Start + 401);
    EXPECT_EQ(DataChanged.count(), 0);
    EXPECT_EQ(m_Storage.getRecentTotal(), 0u);
    EXPECT_TRUE(m_Storage.getRecentSources().empty());

    m_Storage.prepareNextFrame(Start + 402);
    EXPECT_EQ(DataChanged.count(), 1);
    EXPECT_EQ(m_Storage.getRecentTotal(), 70u);
    ASSERT_EQ(m_Storage.getRecentSources().size(), 1u);
    EXPECT_EQ(m_Storage.getRecentSources()[0].Name, "Wasp");
    EXPECT_EQ(m_Storage.getRecentTypeTotals(), (TDamageInputStorage::TTypeAmountList{{2, 70}}));
}

TEST_F(DamageInputStorage, AHitLeavesTheRecentFiguresAfter300SecondsButStaysInTheSession)
{
    m_Storage.addDamageTaken(20, 3, "Early", Start + 1000);
    m_Storage.addDamageTaken(5, 1, "Late", Start + 2000);

    // Exactly 300 s old is still recent.
    m_Storage.prepareNextFrame(Start + 301000);
    EXPECT_EQ(m_Storage.getRecentTotal(), 25u);

    m_Storage.prepareNextFrame(Start + 301500);
    EXPECT_EQ(m_Storage.getRecentTotal(), 5u);
    EXPECT_EQ(damageSourceNames(m_Storage.getRecentSources()), QStringList{"Late"});
    EXPECT_EQ(m_Storage.getRecentTypeTotals(), (TDamageInputStorage::TTypeAmountList{{1, 5}}));
    EXPECT_EQ(m_Storage.getSessionTotal(), 25u);
    EXPECT_EQ(damageSourceNames(m_Storage.getTopSessionSources()), (QStringList{"Early", "Late"}));
}

TEST_F(DamageInputStorage, TheCountersMoveByTheWholeSecondsBetweenDataSteps)
{
    struct TCase
    {
        const char* Name;
        ::shared::TMilliseconds NextStep;
        // Where the counter of the hit is afterwards, counted back from the last counter; -1: gone.
        int ExpectedDistanceFromLast;
    };
    const std::vector<TCase> Cases = {
        {"less than a second boundary away", Start + 999, 0},
        {"one second boundary", Start + 1000, 1},
        {"ten seconds", Start + 10000, 10},
        {"the oldest counter", Start + 4499000, 4499},
        {"a pause of 4,500 s", Start + 4500000, -1},
        {"a longer pause", Start + 9000000, -1},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TDamageInputStorage Storage;
        Storage.prepareNextFrame(Start);
        Storage.addDamageTaken(9, 0, "Rat", Start);
        Storage.prepareNextFrame(Case.NextStep);

        const std::vector<std::uint32_t>& Counters = Storage.getPerSecondDamage();
        ASSERT_EQ(Counters.size(), TDamageInputStorage::PerSecondCounterCount);
        std::vector<std::uint32_t> Expected(Counters.size(), 0);
        if (Case.ExpectedDistanceFromLast >= 0)
        {
            Expected[Expected.size() - 1 - std::size_t(Case.ExpectedDistanceFromLast)] = 9;
        }
        EXPECT_EQ(Counters, Expected);
        // The peak remembers the second even after its counter is gone.
        EXPECT_EQ(Storage.getPeakPerSecond(), 9u);
    }
}

// Fills the 15 counters before the current one with 70 each, one data step per second.
void take70PerSecondFor15Seconds(TDamageInputStorage& Storage, ::shared::TMilliseconds From)
{
    for (int Second = 0; Second < 15; ++Second)
    {
        Storage.addDamageTaken(70, 0, "Golem", From + Second * 1000);
        Storage.prepareNextFrame(From + (Second + 1) * 1000);
    }
}

TEST_F(DamageInputStorage, TheRecentGraphWeighs15SecondsEvery4Seconds)
{
    QSignalSpy GraphChanged(&m_Storage, &TDamageInputStorage::damageTakenGraphChanged);
    take70PerSecondFor15Seconds(m_Storage, Start);
    // Graph steps after more than 4 s: at 5, 10 and 15 s.
    EXPECT_EQ(GraphChanged.count(), 3);

    const auto& Graph = m_Storage.getGraph();
    // The newest window holds 14 full seconds and the empty current one: 70 · (1 − 15/120) = 61.25.
    EXPECT_EQ(Graph[59], 61u);
    // Four seconds earlier the window starts 3 seconds before the damage: 70 · (1 − 6/120) = 66.5.
    EXPECT_EQ(Graph[58], 66u);
    // Eight seconds earlier: weights 8 to 15 carry the damage, 70 · (1 − 28/120) = 53.67.
    EXPECT_EQ(Graph[57], 53u);
    // Point 55's window ends the second before the damage began.
    for (std::size_t Point = 0; Point <= 55; ++Point)
    {
        EXPECT_EQ(Graph[Point], 0u) << Point;
    }

    // Four seconds are not more than four.
    m_Storage.prepareNextFrame(Start + 19000);
    EXPECT_EQ(GraphChanged.count(), 3);
    m_Storage.prepareNextFrame(Start + 19001);
    EXPECT_EQ(GraphChanged.count(), 4);
}

TEST_F(DamageInputStorage, SwitchingToSessionValuesClearsTheGraphAndRecomputesItWith900Weights)
{
    take70PerSecondFor15Seconds(m_Storage, Start);
    const std::uint32_t SessionTotal = m_Storage.getSessionTotal();
    const std::uint32_t RecentTotal = m_Storage.getRecentTotal();
    QSignalSpy Configuration(&m_Storage, &TDamageInputStorage::configurationChangedFromUserInput);
    QSignalSpy DataChanged(&m_Storage, &TDamageInputStorage::damageTakenDataChanged);
    QSignalSpy GraphChanged(&m_Storage, &TDamageInputStorage::damageTakenGraphChanged);

    m_Storage.setShowSessionValues(true);
    EXPECT_EQ(Configuration.count(), 1);
    EXPECT_EQ(DataChanged.count(), 1);
    EXPECT_EQ(GraphChanged.count(), 1);
    for (std::uint32_t Value : m_Storage.getGraph())
    {
        EXPECT_EQ(Value, 0u);
    }
    EXPECT_EQ(m_Storage.getSessionTotal(), SessionTotal);
    EXPECT_EQ(m_Storage.getRecentTotal(), RecentTotal);

    // The same frame time: no data step, but the cleared graph is computed again.
    m_Storage.prepareNextFrame(Start + 15000);
    EXPECT_EQ(GraphChanged.count(), 2);
    // Weights 885 to 899 of 900: 70 · 2 · 13,380 / (900 · 901) = 2.31.
    EXPECT_EQ(m_Storage.getGraph()[59], 2u);
    // The point a minute earlier ends before the damage began.
    EXPECT_EQ(m_Storage.getGraph()[58], 0u);

    // Session graphs wait 30 s.
    m_Storage.prepareNextFrame(Start + 45000);
    EXPECT_EQ(GraphChanged.count(), 2);
    m_Storage.prepareNextFrame(Start + 45001);
    EXPECT_EQ(GraphChanged.count(), 3);

    // No change, no signal.
    m_Storage.setShowSessionValues(true);
    EXPECT_EQ(Configuration.count(), 1);
}

TEST_F(DamageInputStorage, ResetClearsTheFiguresButKeepsTheDataAndGraphRhythms)
{
    take70PerSecondFor15Seconds(m_Storage, Start);
    m_Storage.addDamageTaken(70, 0, "Golem", Start + 15000);
    QSignalSpy DataChanged(&m_Storage, &TDamageInputStorage::damageTakenDataChanged);
    QSignalSpy GraphChanged(&m_Storage, &TDamageInputStorage::damageTakenGraphChanged);

    m_Storage.reset();
    EXPECT_EQ(DataChanged.count(), 1);
    EXPECT_EQ(GraphChanged.count(), 1);
    EXPECT_EQ(m_Storage.getSessionTotal(), 0u);
    EXPECT_EQ(m_Storage.getRecentTotal(), 0u);
    EXPECT_EQ(m_Storage.getPeakPerSecond(), 0u);
    EXPECT_TRUE(m_Storage.getSessionSources().empty());
    EXPECT_TRUE(m_Storage.getTopSessionSources().empty());
    EXPECT_TRUE(m_Storage.getRecentSources().empty());
    EXPECT_TRUE(m_Storage.getRecentEntries().empty());
    EXPECT_TRUE(m_Storage.getRecentTypeTotals().empty());
    EXPECT_TRUE(m_Storage.getSessionTypeTotals().empty());
    EXPECT_EQ(m_Storage.getPerSecondDamage(),
              std::vector<std::uint32_t>(TDamageInputStorage::PerSecondCounterCount, 0));
    EXPECT_EQ(m_Storage.getGraph()[59], 0u);

    // The last data and graph steps were at 15 s: a reset does not make the next frame compute.
    m_Storage.prepareNextFrame(Start + 15401);
    EXPECT_EQ(DataChanged.count(), 1);
    EXPECT_EQ(GraphChanged.count(), 1);
    m_Storage.prepareNextFrame(Start + 15402);
    EXPECT_EQ(DataChanged.count(), 2);
    EXPECT_EQ(GraphChanged.count(), 1);
    m_Storage.prepareNextFrame(Start + 19001);
    EXPECT_EQ(GraphChanged.count(), 2);
}

TEST(DamageInputStorageBlock, ReadsItsFourFlagsWithDefaultsAndWritesThemBack)
{
    struct TCase
    {
        const char* Name;
        QJsonObject Input;
        bool Session, Graph, Types, Sources;
    };
    const std::vector<TCase> Cases = {
        {"empty object", {}, false, true, true, true},
        {"all set",
         {{"showSessionValues", true},
          {"showDamageGraph", false},
          {"showDamageTypes", false},
          {"showDamageSources", false}},
         true,
         false,
         false,
         false},
        {"wrong types fall back", {{"showSessionValues", 1}, {"showDamageGraph", "false"}}, false, true, true, true},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TDamageInputStorage Storage;
        QSignalSpy Configuration(&Storage, &TDamageInputStorage::configurationChangedFromUserInput);
        Storage.setShowDamageGraph(false);
        Storage.fromJson(Case.Input);
        EXPECT_EQ(Storage.getJsonKey(), "damageinputanalyser");
        EXPECT_EQ(Storage.getShowSessionValues(), Case.Session);
        EXPECT_EQ(Storage.getShowDamageGraph(), Case.Graph);
        EXPECT_EQ(Storage.getShowDamageTypes(), Case.Types);
        EXPECT_EQ(Storage.getShowDamageSources(), Case.Sources);
        // Only the setter announced a change; reading a file does not.
        EXPECT_EQ(Configuration.count(), 1);
        const QJsonObject Expected{{"showSessionValues", Case.Session},
                                   {"showDamageGraph", Case.Graph},
                                   {"showDamageTypes", Case.Types},
                                   {"showDamageSources", Case.Sources}};
        EXPECT_EQ(Storage.toJson(), Expected);
    }
}

} // namespace
} // namespace norva::test
