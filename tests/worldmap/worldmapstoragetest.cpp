#include "worldmapmodeltestsupport.h"

#include "../network/manualclock.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturemovementtween.h"
#include "creatures/types/creaturelookdirection.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "minimap/waypointcostmap.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapCuboid;
using norva::worldmap::TWorldMapExtent;
using norva::worldmap::TWorldMapField;
using norva::worldmap::TWorldMapStorage;

TWorldMapCuboid box(int x, int y, int z, int w, int h, int d)
{
    return TWorldMapCuboid(TWorldMapCoordinate(x, y, z), TWorldMapExtent(w, h, d));
}

class WorldMapStorageTest : public ::testing::Test
{
protected:
    WorldMapStorageTest()
    {
        // Speed value 400 for every creature; steps in multiples of 50 ms.
        m_pSpeed->setFormula(0.0, 1.0, 400.0);
        m_pSpeed->setStepTimeGranularity(50);
        QObject::connect(&m_Storage, &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged,
                         [this](const TWorldMapCoordinate& Coordinate) { m_Changes.push_back(Coordinate); });
        QObject::connect(&m_Storage, &TWorldMapStorage::storedVolumeHasChanged,
                         [this](const TWorldMapCuboid& Volume) { m_Volumes.push_back(Volume); });
    }

    std::shared_ptr<TWorldMapField> groundAt(const TWorldMapCoordinate& Coordinate, std::uint32_t Speed = 100)
    {
        auto pField = m_Storage.getOrCreateField(Coordinate);
        pField->addAppearanceInstance(m_Objects.ground(Speed));
        return pField;
    }

    norva::test::WorldMapObjects m_Objects;
    std::shared_ptr<norva::creatures::TCreatureMovementSpeedCalculator> m_pSpeed =
        std::make_shared<norva::creatures::TCreatureMovementSpeedCalculator>();
    std::shared_ptr<norva::test::TManualClock> m_pClock = std::make_shared<norva::test::TManualClock>();
    TWorldMapStorage m_Storage{m_pSpeed, m_pClock};
    std::vector<TWorldMapCoordinate> m_Changes;
    std::vector<TWorldMapCuboid> m_Volumes;
};

TEST_F(WorldMapStorageTest, TheSameVolumeTwiceIsAnnouncedOnce)
{
    m_Storage.setStoredVolume(box(10, 10, 7, 18, 14, 1));
    m_Storage.setStoredVolume(box(10, 10, 7, 18, 14, 1));
    ASSERT_EQ(m_Volumes.size(), 1U);
    EXPECT_EQ(m_Volumes[0], box(10, 10, 7, 18, 14, 1));
    EXPECT_TRUE(m_Changes.empty());

    // Margins widen the next volume.
    m_Storage.setHorizontalMargins(1, 2);
    m_Storage.setVerticalMargins(3, 4);
    m_Storage.setStoredVolume(box(10, 10, 7, 18, 14, 1));
    EXPECT_EQ(m_Storage.getStoredVolume(), box(9, 7, 7, 21, 21, 1));
}

TEST_F(WorldMapStorageTest, ShrinkingDropsTheFieldsOutsideOneSignalEach)
{
    m_Storage.setStoredVolume(box(10, 10, 7, 18, 14, 1));
    for (int x = 10; x < 28; ++x)
    {
        for (int y = 10; y < 24; ++y)
        {
            ASSERT_NE(m_Storage.getOrCreateField(TWorldMapCoordinate(x, y, 7)), nullptr);
        }
    }
    m_Changes.clear();
    const auto pKept = m_Storage.getField(TWorldMapCoordinate(27, 10, 7));
    m_Storage.setStoredVolume(box(10, 10, 7, 17, 14, 1));
    ASSERT_EQ(m_Changes.size(), 14U);
    for (int y = 10; y < 24; ++y)
    {
        EXPECT_EQ(m_Changes[y - 10], TWorldMapCoordinate(27, y, 7));
        EXPECT_FALSE(m_Storage.hasField(TWorldMapCoordinate(27, y, 7)));
    }
    EXPECT_TRUE(m_Storage.hasField(TWorldMapCoordinate(26, 23, 7)));

    // A dropped field that a reader still holds no longer reaches the storage.
    m_Changes.clear();
    pKept->addAppearanceInstance(m_Objects.ground());
    EXPECT_TRUE(m_Changes.empty());
}

TEST_F(WorldMapStorageTest, MembershipFollowsTheShearOfFloors)
{
    m_Storage.setStoredVolume(box(10, 10, 5, 18, 14, 3));
    struct Case
    {
        TWorldMapCoordinate Coordinate;
        bool Inside;
    };
    const Case Cases[] = {
        {{9, 9, 6}, true}, {{10, 10, 7}, true}, {{9, 9, 5}, false}, {{27, 23, 7}, false}, {{27, 23, 5}, true},
        {{10, 10, 8}, false}, {{10, 10, 4}, false},
    };
    for (const Case& C : Cases)
    {
        EXPECT_EQ(m_Storage.isInStoredVolume(C.Coordinate), C.Inside) << C.Coordinate;
        EXPECT_EQ(m_Storage.getOrCreateField(C.Coordinate) != nullptr, C.Inside) << C.Coordinate;
    }
    EXPECT_EQ(m_Changes.size(), 3U) << "only fields inside are created";
    m_Changes.clear();
    m_Storage.setField(TWorldMapCoordinate(9, 9, 5), std::make_shared<TWorldMapField>(TWorldMapCoordinate(9, 9, 5)));
    EXPECT_FALSE(m_Storage.hasField(TWorldMapCoordinate(9, 9, 5)));
    EXPECT_TRUE(m_Changes.empty());

    m_Storage.setField(TWorldMapCoordinate(10, 10, 7), nullptr);
    EXPECT_FALSE(m_Storage.hasField(TWorldMapCoordinate(10, 10, 7)));
    EXPECT_EQ(m_Changes, std::vector<TWorldMapCoordinate>{TWorldMapCoordinate(10, 10, 7)});
    EXPECT_EQ(m_Storage.getFieldsInCuboid(box(9, 9, 6, 1, 1, 1)).size(), 1U);
}

TEST_F(WorldMapStorageTest, AChangeOfAPileIsAChangeAtItsCoordinate)
{
    m_Storage.setStoredVolume(box(0, 0, 7, 18, 14, 1));
    const auto pField = m_Storage.getOrCreateField(TWorldMapCoordinate(3, 4, 7));
    m_Changes.clear();
    pField->addAppearanceInstance(m_Objects.ground());
    EXPECT_EQ(m_Changes, std::vector<TWorldMapCoordinate>{TWorldMapCoordinate(3, 4, 7)});
}

TEST_F(WorldMapStorageTest, MovingACreatureTurnsItAndStartsOrResetsItsStep)
{
    m_Storage.setStoredVolume(box(90, 90, 7, 18, 14, 1));
    const TWorldMapCoordinate Start(100, 100, 7);
    groundAt(Start);
    groundAt(TWorldMapCoordinate(102, 100, 7));
    groundAt(TWorldMapCoordinate(103, 99, 7), 150);
    const auto pCreature = m_Objects.creature(1);
    m_Storage.placeCreature(pCreature->getPlaceholderInstance(), Start);
    EXPECT_EQ(pCreature->getPosition(), Start);
    EXPECT_TRUE(pCreature->isOnMap());

    // Two fields east: turned east, no step.
    m_pClock->set(5000);
    m_Storage.moveCreature(Start, 1, TWorldMapCoordinate(102, 100, 7));
    EXPECT_EQ(pCreature->getPosition(), TWorldMapCoordinate(102, 100, 7));
    EXPECT_EQ(pCreature->getDirection(), norva::creatures::EAST);
    EXPECT_FALSE(pCreature->isMoving());
    EXPECT_TRUE(m_Storage.getField(Start)->getCreatures().empty());

    // One field north-east: a step of 1000 x 150 / 400 = 375, rounded up to 400 ms.
    m_Storage.moveCreature(TWorldMapCoordinate(102, 100, 7), 1, TWorldMapCoordinate(103, 99, 7));
    EXPECT_EQ(pCreature->getDirection(), norva::creatures::EAST);
    EXPECT_TRUE(pCreature->isMoving());
    EXPECT_EQ(pCreature->getMovementTween()->getStepStartTime(), 5000);
    EXPECT_EQ(pCreature->getStepEndTime(), 5400);
    EXPECT_EQ(m_Storage.getCreaturesInCuboid(box(90, 90, 7, 18, 14, 1)),
              std::vector<std::shared_ptr<norva::creatures::TCreature>>{pCreature});
}

TEST_F(WorldMapStorageTest, MovingOntoAMissingFieldLeavesTheCreatureNowhere)
{
    m_Storage.setStoredVolume(box(90, 90, 7, 18, 14, 1));
    const TWorldMapCoordinate Start(100, 100, 7);
    groundAt(Start);
    const auto pCreature = m_Objects.creature(1);
    m_Storage.placeCreature(pCreature->getPlaceholderInstance(), Start);

    EXPECT_THROW(m_Storage.getCreaturePlaceholderAt(Start, 0), std::runtime_error);
    try
    {
        m_Storage.moveCreature(Start, 1, TWorldMapCoordinate(101, 100, 7));
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "target field not existing");
    }
    EXPECT_EQ(m_Storage.getField(Start)->getAppearanceInstances().size(), 1U);
    EXPECT_FALSE(pCreature->isOnMap());
    EXPECT_THROW(m_Storage.moveCreature(Start, 1, TWorldMapCoordinate(101, 100, 7)), std::runtime_error);
}

TEST_F(WorldMapStorageTest, FirstVisibleFloor)
{
    m_Storage.setStoredVolume(box(95, 95, 0, 20, 20, 8));
    const TWorldMapCoordinate Player(100, 100, 7);
    EXPECT_EQ(norva::worldmap::getFirstVisibleFloor(m_Storage, Player), 0) << "in the open";
    EXPECT_TRUE(norva::worldmap::hasNoGroundAbove(m_Storage, Player, 0));

    groundAt(TWorldMapCoordinate(101, 101, 6));
    EXPECT_EQ(norva::worldmap::getFirstVisibleFloor(m_Storage, Player), 7) << "a roof, sheared";
    EXPECT_FALSE(norva::worldmap::hasNoGroundAbove(m_Storage, Player, 0));

    m_Storage.setField(TWorldMapCoordinate(101, 101, 6), nullptr);
    groundAt(TWorldMapCoordinate(100, 100, 6));
    EXPECT_EQ(norva::worldmap::getFirstVisibleFloor(m_Storage, Player), 7) << "a roof straight above";
    EXPECT_TRUE(norva::worldmap::hasNoGroundAbove(m_Storage, Player, 0));

    // A roof further up over a neighbour.
    m_Storage.setField(TWorldMapCoordinate(100, 100, 6), nullptr);
    groundAt(TWorldMapCoordinate(104, 103, 4));
    EXPECT_EQ(norva::worldmap::getFirstVisibleFloor(m_Storage, Player), 5);
    // Below ground the search starts two floors up.
    EXPECT_EQ(norva::worldmap::getFirstVisibleFloor(m_Storage, TWorldMapCoordinate(100, 100, 12)), 10);
}

TEST_F(WorldMapStorageTest, UncoveredFieldsSeeTheSky)
{
    m_Storage.setStoredVolume(box(95, 95, 0, 20, 20, 8));
    const TWorldMapCoordinate Field(100, 100, 7);
    EXPECT_TRUE(m_Storage.isUncovered(Field));
    EXPECT_FALSE(m_Storage.isUncovered(TWorldMapCoordinate(100, 100, 8))) << "never below ground";

    groundAt(TWorldMapCoordinate(100, 100, 0));
    EXPECT_TRUE(m_Storage.isUncovered(Field)) << "a cover on floor 0 alone does not count";

    groundAt(TWorldMapCoordinate(100, 100, 6));
    EXPECT_FALSE(m_Storage.isUncovered(Field));
    EXPECT_FALSE(m_Storage.isUncovered(TWorldMapCoordinate(100, 100, 6)))
        << "with floors 0 and 6 covering, the covering floor counts as 0";
    m_Storage.setField(TWorldMapCoordinate(100, 100, 0), nullptr);
    EXPECT_TRUE(m_Storage.isUncovered(TWorldMapCoordinate(100, 100, 6)));
    EXPECT_FALSE(m_Storage.isUncovered(Field));
    EXPECT_TRUE(m_Storage.isUncovered(TWorldMapCoordinate(99, 100, 7)));

    // A field that blocks the view looks past its own cover, one field down and right.
    const auto pWall = m_Storage.getOrCreateField(TWorldMapCoordinate(99, 99, 7));
    pWall->addAppearanceInstance(m_Objects.object([](norva::test::pb::AppearanceFlags& F) { F.set_unsight(true); }));
    EXPECT_FALSE(m_Storage.isUncovered(TWorldMapCoordinate(99, 99, 7)));
    EXPECT_TRUE(m_Storage.isUncovered(TWorldMapCoordinate(98, 99, 7)));
}

TEST_F(WorldMapStorageTest, QueriesAnswerMissingFieldsWithTheirDefaults)
{
    m_Storage.setStoredVolume(box(0, 0, 7, 18, 14, 1));
    const TWorldMapCoordinate Missing(5, 5, 7);
    EXPECT_EQ(m_Storage.getElevation(Missing), 0);
    EXPECT_EQ(m_Storage.getGroundSpeed(Missing), 255);
    EXPECT_EQ(m_Storage.getWalkability(Missing), 1);
    EXPECT_TRUE(m_Storage.hasUnpassableObject(Missing));
    EXPECT_FALSE(m_Storage.hasGround(Missing));
    EXPECT_EQ(m_Storage.getAppearanceInstanceAt(Missing, 0), nullptr);
    const auto pInformation = m_Storage.getMinimapFieldInformation(Missing);
    EXPECT_FALSE(pInformation->colour.isValid());
    EXPECT_EQ(pInformation->speed, 254);
    EXPECT_TRUE(pInformation->notWalkable);
    EXPECT_TRUE(pInformation->unpassable);

    const TWorldMapCoordinate Ground(6, 5, 7);
    groundAt(Ground, 300);
    const auto pGroundInformation = m_Storage.getMinimapFieldInformation(Ground);
    EXPECT_EQ(pGroundInformation->speed, 250);
    EXPECT_FALSE(pGroundInformation->notWalkable);
    EXPECT_FALSE(pGroundInformation->unpassable);
    EXPECT_EQ(m_Storage.getMinimapFieldInformationOfFloor(7).size(), 1U);
    EXPECT_TRUE(m_Storage.getMinimapFieldInformationOfFloor(6).empty());

    using TContext = norva::input::TLocationWorldMapCoordinateWithStackPositionContext;
    EXPECT_EQ(m_Storage.getAppearanceInstancePointer(TContext(Ground, 0)),
              m_Storage.getField(Ground)->getAppearanceInstance(0).get());
    EXPECT_THROW(m_Storage.getAppearanceInstancePointer(TContext(Ground, 1)), std::out_of_range);
}

TEST_F(WorldMapStorageTest, WaypointCostsSkipBlockedFieldsAndCreaturesButAtTheEnds)
{
    m_Storage.setStoredVolume(box(0, 0, 7, 18, 14, 1));
    const TWorldMapCoordinate Start(1, 1, 7);
    const TWorldMapCoordinate Destination(4, 1, 7);
    const TWorldMapCoordinate Crowded(2, 1, 7);
    const TWorldMapCoordinate Wall(3, 1, 7);
    for (const auto& Coordinate : {Start, Destination, Crowded, Wall})
    {
        groundAt(Coordinate, 0x164);
    }
    for (const auto& Coordinate : {Start, Destination, Crowded})
    {
        m_Storage.placeCreature(m_Objects.placeholder(static_cast<std::uint32_t>(Coordinate.getX())), Coordinate);
    }
    m_Storage.getField(Wall)->addAppearanceInstance(
        m_Objects.object([](norva::test::pb::AppearanceFlags& F) { F.set_unpass(true); }));
    groundAt(TWorldMapCoordinate(5, 1, 7), 0x100);

    const auto pCosts = m_Storage.getWaypointCostMap(Start, Start, Destination);
    EXPECT_EQ(pCosts->getWaypointCost(Start), 0x64);
    EXPECT_EQ(pCosts->getWaypointCost(Destination), 0x64);
    EXPECT_EQ(pCosts->getWaypointCost(Crowded), 254);
    EXPECT_EQ(pCosts->getWaypointCost(Wall), 254);
    EXPECT_EQ(pCosts->getWaypointCost(TWorldMapCoordinate(5, 1, 7)), 254) << "a low byte of 0 is no way";
}

} // namespace
