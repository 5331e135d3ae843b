#include "../network/manualclock.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "worldmap/model/cacheforworldmapstoragelookupmembers.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace
{

using norva::worldmap::TCacheForWorldmapStorageLookupMembers;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapCuboid;
using norva::worldmap::TWorldMapExtent;
using norva::worldmap::TWorldMapStorage;

class WorldMapLookupCacheTest : public ::testing::Test
{
protected:
    WorldMapLookupCacheTest()
    {
        m_pStorage->setStoredVolume(TWorldMapCuboid(TWorldMapCoordinate(10, 10, 5), TWorldMapExtent(6, 5, 3)));
    }

    std::unique_ptr<TCacheForWorldmapStorageLookupMembers> makeCache(std::vector<TWorldMapExtent> Offsets)
    {
        return std::make_unique<TCacheForWorldmapStorageLookupMembers>(
            std::move(Offsets), m_pStorage, [this](const TWorldMapCoordinate& Coordinate) {
                ++m_Calls[Coordinate];
                return (Coordinate.getX() + Coordinate.getY() + Coordinate.getZ()) % 2 == 0;
            });
    }

    // Every coordinate of the volume, sheared.
    std::vector<TWorldMapCoordinate> volume() const
    {
        std::vector<TWorldMapCoordinate> Coordinates;
        for (int z = 5; z < 8; ++z)
        {
            for (int x = 10; x < 16; ++x)
            {
                for (int y = 10; y < 15; ++y)
                {
                    Coordinates.emplace_back(x - (z - 5), y - (z - 5), z);
                }
            }
        }
        return Coordinates;
    }

    void lookUpAll(TCacheForWorldmapStorageLookupMembers& Cache)
    {
        for (const TWorldMapCoordinate& Coordinate : volume())
        {
            EXPECT_EQ(Cache.lookup(Coordinate), (Coordinate.getX() + Coordinate.getY() + Coordinate.getZ()) % 2 == 0);
        }
    }

    std::shared_ptr<TWorldMapStorage> m_pStorage = std::make_shared<TWorldMapStorage>(
        std::make_shared<norva::creatures::TCreatureMovementSpeedCalculator>(),
        std::make_shared<norva::test::TManualClock>());
    std::map<TWorldMapCoordinate, int> m_Calls;
};

TEST_F(WorldMapLookupCacheTest, EachAnswerIsComputedOnceAndOutsideIsFalse)
{
    // With the uncovered offsets, looking up one answer must not make the answers that depend on
    // it stale: every coordinate of the volume is asked once however often it is looked up.
    for (const auto& Offsets : {std::vector<TWorldMapExtent>{},
                                TCacheForWorldmapStorageLookupMembers::uncoveredDependencyOffsets()})
    {
        m_Calls.clear();
        const auto pCache = makeCache(Offsets);
        lookUpAll(*pCache);
        lookUpAll(*pCache);
        lookUpAll(*pCache);
        EXPECT_EQ(m_Calls.size(), 90U);
        for (const auto& [Coordinate, Calls] : m_Calls)
        {
            EXPECT_EQ(Calls, 1) << Coordinate << " with " << Offsets.size() << " offsets";
        }
    }
    const auto pCache = makeCache({});
    lookUpAll(*pCache);
    // (16, 10, 5) lies right of the volume, (10, 10, 7) projects to (12, 12) inside it, while
    // (15, 14, 7) projects to (17, 16), outside.
    m_Calls.clear();
    EXPECT_FALSE((*pCache)(TWorldMapCoordinate(16, 10, 5)));
    EXPECT_FALSE(pCache->lookup(TWorldMapCoordinate(15, 14, 7)));
    EXPECT_FALSE(pCache->lookup(TWorldMapCoordinate(10, 10, 8)));
    EXPECT_TRUE(m_Calls.empty());
}

TEST_F(WorldMapLookupCacheTest, AChangeRecomputesItselfAtOnceAndItsDependantsOnTheirNextLookup)
{
    const auto pCache = makeCache(TCacheForWorldmapStorageLookupMembers::uncoveredDependencyOffsets());
    const TWorldMapCoordinate Changed(13, 12, 5);
    // In the volume: the same position on floors 6 and 7, and one up and left on floors 5 to 7.
    const std::vector<TWorldMapCoordinate> Dependants{{13, 12, 6}, {13, 12, 7}, {12, 11, 5}, {12, 11, 6}, {12, 11, 7}};
    const std::vector<TWorldMapCoordinate> Unrelated{{15, 14, 5}, {10, 13, 5}, {13, 11, 6}};
    // The dependants are looked up before the coordinate they depend on: a lookup of the changed
    // coordinate must leave their answers standing.
    std::vector<TWorldMapCoordinate> Order(Dependants);
    Order.insert(Order.end(), Unrelated.begin(), Unrelated.end());
    Order.push_back(Changed);
    const auto lookUp = [&]() {
        m_Calls.clear();
        for (const TWorldMapCoordinate& Coordinate : Order)
        {
            pCache->lookup(Coordinate);
        }
    };
    lookUp();
    EXPECT_EQ(m_Calls.size(), Order.size());
    lookUp();
    ASSERT_TRUE(m_Calls.empty());

    m_pStorage->getOrCreateField(Changed);
    EXPECT_EQ(m_Calls, (std::map<TWorldMapCoordinate, int>{{Changed, 1}}));

    lookUp();
    std::map<TWorldMapCoordinate, int> Expected;
    for (const TWorldMapCoordinate& Dependant : Dependants)
    {
        Expected[Dependant] = 1;
    }
    EXPECT_EQ(m_Calls, Expected);

    // Without offsets, only the changed coordinate itself.
    const auto pPlain = makeCache({});
    lookUpAll(*pPlain);
    m_Calls.clear();
    m_pStorage->getField(Changed)->setAppearanceInstances({});
    lookUpAll(*pPlain);
    // Both caches answered the changed coordinate at once; the plain one recomputes nothing else.
    EXPECT_EQ(m_Calls, (std::map<TWorldMapCoordinate, int>{{Changed, 2}}));
}

TEST_F(WorldMapLookupCacheTest, AnyNewVolumeForgetsEveryAnswer)
{
    const auto pCache = makeCache({});
    lookUpAll(*pCache);
    m_Calls.clear();
    // Same cell count, different place.
    m_pStorage->setStoredVolume(TWorldMapCuboid(TWorldMapCoordinate(11, 10, 5), TWorldMapExtent(6, 5, 3)));
    EXPECT_TRUE(pCache->lookup(TWorldMapCoordinate(11, 10, 5)));
    EXPECT_EQ(m_Calls.at(TWorldMapCoordinate(11, 10, 5)), 1);

    // A smaller volume: coordinates that left it answer false.
    m_pStorage->setStoredVolume(TWorldMapCuboid(TWorldMapCoordinate(11, 10, 5), TWorldMapExtent(2, 2, 1)));
    m_Calls.clear();
    EXPECT_FALSE(pCache->lookup(TWorldMapCoordinate(14, 10, 5)));
    EXPECT_FALSE(pCache->lookup(TWorldMapCoordinate(12, 10, 5)));
    EXPECT_EQ(m_Calls.size(), 1U);
}

// A row's answers are the question's answers inside the volume and false outside it, across its
// edges and on sheared floors; each answer is computed once, by rows and single lookups alike.
TEST_F(WorldMapLookupCacheTest, ARowHoldsTheAnswersOfItsFields)
{
    const auto pCache = makeCache(TCacheForWorldmapStorageLookupMembers::uncoveredDependencyOffsets());
    const struct
    {
        const char* Name;
        TWorldMapCoordinate First;
        int Count;
    } Rows[] = {
        {"inside", TWorldMapCoordinate(11, 12, 5), 3},
        {"across both edges", TWorldMapCoordinate(7, 10, 5), 12},
        {"a sheared floor, across both edges", TWorldMapCoordinate(6, 12, 7), 10},
        {"left of the volume", TWorldMapCoordinate(2, 11, 6), 5},
        {"above the floors", TWorldMapCoordinate(10, 10, 4), 6},
        {"below the floors", TWorldMapCoordinate(10, 10, 8), 6},
        {"north of the volume", TWorldMapCoordinate(10, 9, 5), 6},
        {"south of the volume on a sheared floor", TWorldMapCoordinate(9, 14, 6), 6},
        {"no fields", TWorldMapCoordinate(10, 10, 5), 0},
        {"a negative count", TWorldMapCoordinate(10, 10, 5), -3},
    };
    const auto answer = [](const TWorldMapCoordinate& Field)
    {
        const int Shear = Field.getZ() - 5;
        const bool Inside = Field.getZ() >= 5 && Field.getZ() < 8 && Field.getX() + Shear >= 10 &&
                            Field.getX() + Shear < 16 && Field.getY() + Shear >= 10 && Field.getY() + Shear < 15;
        return Inside && (Field.getX() + Field.getY() + Field.getZ()) % 2 == 0;
    };
    std::vector<char> Answers(3, 1);
    int Inside = 0;
    for (const auto& Row : Rows)
    {
        SCOPED_TRACE(Row.Name);
        pCache->lookupRow(Row.First, Row.Count, Answers);
        ASSERT_EQ(Answers.size(), static_cast<std::size_t>(std::max(Row.Count, 0)));
        for (int Position = 0; Position < Row.Count; ++Position)
        {
            const TWorldMapCoordinate Field(Row.First.getX() + Position, Row.First.getY(), Row.First.getZ());
            EXPECT_EQ(Answers[static_cast<std::size_t>(Position)] != 0, answer(Field)) << Field;
            EXPECT_EQ(pCache->lookup(Field), answer(Field)) << Field;
            Inside += m_Calls.count(Field) != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(Inside, 3 + 6 + 6) << "the fields inside the volume";
    for (const auto& [Coordinate, Calls] : m_Calls)
    {
        EXPECT_EQ(Calls, 1) << Coordinate;
    }
}

TEST_F(WorldMapLookupCacheTest, AnEmptyQuestionCannotBeAnswered)
{
    TCacheForWorldmapStorageLookupMembers Cache({}, m_pStorage, {});
    EXPECT_THROW(Cache.lookup(TWorldMapCoordinate(10, 10, 5)), std::bad_function_call);
}

} // namespace
