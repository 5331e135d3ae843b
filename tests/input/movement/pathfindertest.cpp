#include "input/movement/indexrangearray.h"
#include "input/movement/myexception.h"
#include "input/movement/pathfinder.h"
#include "input/movement/pathgrid.h"
#include "input/movement/pathopenlist.h"
#include "minimap/minimaptilestorage.h"

#include <gtest/gtest.h>

#include <QColor>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace
{

using norva::input::EPathFinderResult;
using norva::input::findPath;
using norva::input::TMyException;
using norva::worldmap::EWorldMapDirection;
using norva::worldmap::TWorldMapCoordinate;

using TPath = std::vector<EWorldMapDirection>;

constexpr int PlayerX = 1000;
constexpr int PlayerY = 1000;
constexpr uint8_t Ground = 100;
constexpr uint8_t Wall = 255;

// The minimap's knowledge around the player: a square of explored ground, everything beyond it
// unexplored (254), plus walls and blocked fields the test adds.
struct TKnownArea
{
    explicit TKnownArea(int Radius = 20)
    {
        for (int Y = -Radius; Y <= Radius; ++Y)
        {
            for (int X = -Radius; X <= Radius; ++X)
            {
                set(X, Y, Ground);
            }
        }
    }

    // Relative to the player.
    void set(int X, int Y, uint8_t Cost, bool PathBlocked = false)
    {
        Storage.setFieldData(TWorldMapCoordinate(PlayerX + X, PlayerY + Y, TWorldMapCoordinate::GroundFloor),
                             QColor(Qt::gray), Cost, false, PathBlocked);
    }
    void forget(int X, int Y) { Storage.getWaypointCostMap().setWaypointCost(at(X, Y), 254); }
    static TWorldMapCoordinate at(int X, int Y)
    {
        return TWorldMapCoordinate(PlayerX + X, PlayerY + Y, TWorldMapCoordinate::GroundFloor);
    }

    EPathFinderResult find(int Dx, int Dy, TPath& Path, bool AllowImpassable = true, bool AllowDiagonal = false,
                           int DestinationFloor = TWorldMapCoordinate::GroundFloor)
    {
        return findPath(PlayerX, PlayerY, TWorldMapCoordinate::GroundFloor, PlayerX + Dx, PlayerY + Dy,
                        DestinationFloor, AllowImpassable, Path, AllowDiagonal, Storage);
    }

    uint8_t cost(int X, int Y) { return Storage.getWaypointCostMap().getWaypointCost(at(X, Y)); }

    norva::minimap::TMinimapTileStorage Storage;
};

struct TOffset
{
    int x;
    int y;
};

TOffset offsetOf(EWorldMapDirection Direction)
{
    static const TOffset Offsets[8] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    return Offsets[static_cast<int>(Direction)];
}

// Walks the path from the player and returns the fields it enters, in order.
std::vector<TOffset> fieldsOf(const TPath& Path)
{
    std::vector<TOffset> Fields;
    TOffset Position{0, 0};
    for (const EWorldMapDirection Step : Path)
    {
        const TOffset Offset = offsetOf(Step);
        Position = {Position.x + Offset.x, Position.y + Offset.y};
        Fields.push_back(Position);
    }
    return Fields;
}

TEST(PathFinder, RefusesOtherFloorsBeforeTheRangeAndFarDestinations)
{
    TKnownArea Area(2);
    struct TCase
    {
        int dx;
        int dy;
        int floor;
        EPathFinderResult expected;
    };
    const TCase Cases[] = {
        {500, 0, TWorldMapCoordinate::GroundFloor - 1, EPathFinderResult::DestinationAbove},
        {500, 0, TWorldMapCoordinate::GroundFloor + 1, EPathFinderResult::DestinationBelow},
        {1, 0, TWorldMapCoordinate::GroundFloor - 1, EPathFinderResult::DestinationAbove},
        {111, 0, TWorldMapCoordinate::GroundFloor, EPathFinderResult::DestinationOutOfRange},
        {0, -111, TWorldMapCoordinate::GroundFloor, EPathFinderResult::DestinationOutOfRange},
        {-111, 111, TWorldMapCoordinate::GroundFloor, EPathFinderResult::DestinationOutOfRange},
    };
    for (const TCase& Case : Cases)
    {
        TPath Path{EWorldMapDirection::WEST};
        EXPECT_EQ(Area.find(Case.dx, Case.dy, Path, true, false, Case.floor), Case.expected)
            << Case.dx << "," << Case.dy << " floor " << Case.floor;
        EXPECT_EQ(Path, TPath{EWorldMapDirection::WEST}) << "a refusal leaves the path alone";
    }
}

TEST(PathFinder, ADestinationAtTheEdgeOfTheRangeIsSearched)
{
    TKnownArea Area;
    TPath Path;
    EXPECT_EQ(Area.find(110, 0, Path), EPathFinderResult::Partial);
    EXPECT_EQ(Path, TPath(8, EWorldMapDirection::EAST));
    EXPECT_EQ(Area.find(-110, 110, Path), EPathFinderResult::Partial);
    EXPECT_FALSE(Path.empty());
}

TEST(PathFinder, TheOwnFieldIsNoMovementAndLeavesThePathAlone)
{
    TKnownArea Area(2);
    TPath Path{EWorldMapDirection::SOUTH, EWorldMapDirection::SOUTH};
    EXPECT_EQ(Area.find(0, 0, Path), EPathFinderResult::NoMovement);
    EXPECT_EQ(Path.size(), 2u);
}

TEST(PathFinder, NeighboursAreOneStepWhateverTheirCost)
{
    TKnownArea Area(2);
    for (const auto& [X, Y] : {std::pair{1, 0}, std::pair{0, -1}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{1, 1}})
    {
        Area.set(X, Y, Wall);
    }
    struct TCase
    {
        int dx;
        int dy;
        bool diagonal;
        EWorldMapDirection step;
    };
    const TCase Cases[] = {
        {1, 0, false, EWorldMapDirection::EAST},          {0, -1, false, EWorldMapDirection::NORTH},
        {-1, 0, false, EWorldMapDirection::WEST},         {0, 1, false, EWorldMapDirection::SOUTH},
        {1, -1, true, EWorldMapDirection::NORTHEAST},     {-1, -1, true, EWorldMapDirection::NORTHWEST},
        {-1, 1, true, EWorldMapDirection::SOUTHWEST},     {1, 1, true, EWorldMapDirection::SOUTHEAST},
    };
    for (const TCase& Case : Cases)
    {
        TPath Path;
        EXPECT_EQ(Area.find(Case.dx, Case.dy, Path, true, Case.diagonal), EPathFinderResult::Complete);
        EXPECT_EQ(Path, TPath{Case.step}) << Case.dx << "," << Case.dy;
    }
}

TEST(PathFinder, WithoutDiagonalStepsADiagonalNeighbourIsTwoStraightSteps)
{
    TKnownArea Area;
    TPath Path;
    ASSERT_EQ(Area.find(1, -1, Path), EPathFinderResult::Complete);
    ASSERT_EQ(Path.size(), 2u);
    const std::vector<TOffset> Fields = fieldsOf(Path);
    EXPECT_EQ(Fields.back().x, 1);
    EXPECT_EQ(Fields.back().y, -1);
    // Across open ground a longer diagonal walk uses straight steps only: one diagonal step costs
    // as much as three straight ones.
    ASSERT_EQ(Area.find(3, 3, Path), EPathFinderResult::Complete);
    EXPECT_EQ(Path.size(), 6u);
    for (const EWorldMapDirection Step : Path)
    {
        EXPECT_TRUE(Step == EWorldMapDirection::EAST || Step == EWorldMapDirection::SOUTH);
    }
}

TEST(PathFinder, LongWalksAreCutNearThePlayer)
{
    TKnownArea Area(40);
    TPath Path;
    EXPECT_EQ(Area.find(30, 0, Path), EPathFinderResult::Partial);
    EXPECT_EQ(Path, TPath(8, EWorldMapDirection::EAST));
    EXPECT_EQ(Area.find(0, -30, Path), EPathFinderResult::Partial);
    EXPECT_EQ(Path, TPath(6, EWorldMapDirection::NORTH));
    EXPECT_EQ(Area.find(-8, 0, Path), EPathFinderResult::Complete);
    EXPECT_EQ(Path, TPath(8, EWorldMapDirection::WEST));
}

TEST(PathFinder, WalksAroundWallsOnTheCheapestWay)
{
    // A wall three fields long straight between the player and the destination.
    TKnownArea Area;
    for (int Y = -1; Y <= 1; ++Y)
    {
        Area.set(2, Y, Wall);
    }
    TPath Path;
    ASSERT_EQ(Area.find(4, 0, Path), EPathFinderResult::Complete);
    // Two fields aside, four along and two back: eight straight steps.
    ASSERT_EQ(Path.size(), 8u);
    const std::vector<TOffset> Fields = fieldsOf(Path);
    for (const TOffset& Field : Fields)
    {
        EXPECT_NE(Area.cost(Field.x, Field.y), Wall) << Field.x << "," << Field.y;
    }
    EXPECT_EQ(Fields.back().x, 4);
    EXPECT_EQ(Fields.back().y, 0);
}

TEST(PathFinder, AWindingPathIsCutAfterTenSteps)
{
    // A long wall south of the player with the destination right behind it: the way round is
    // sixteen steps, all within seven columns.
    TKnownArea Area;
    for (int X = -6; X <= 6; ++X)
    {
        Area.set(X, 1, Wall);
    }
    TPath Path;
    ASSERT_EQ(Area.find(0, 2, Path), EPathFinderResult::Partial);
    EXPECT_EQ(Path.size(), 10u);
    for (const TOffset& Field : fieldsOf(Path))
    {
        EXPECT_NE(Area.cost(Field.x, Field.y), Wall);
    }
}

TEST(PathFinder, AnImpassableDestinationEndsTheWalkBeforeItUnlessAllowed)
{
    TKnownArea Area;
    Area.set(3, 0, Wall);
    TPath Path;
    EXPECT_EQ(Area.find(3, 0, Path, false), EPathFinderResult::Complete);
    EXPECT_EQ(Path, TPath(2, EWorldMapDirection::EAST));
    EXPECT_EQ(Area.find(3, 0, Path, true), EPathFinderResult::Complete);
    EXPECT_EQ(Path, TPath(3, EWorldMapDirection::EAST));
}

TEST(PathFinder, BlockedFieldsAreAvoidedAndAnEnclosedPlayerHasNoWay)
{
    TKnownArea Area;
    Area.set(1, 0, Ground, true);
    TPath Path;
    ASSERT_EQ(Area.find(2, 0, Path), EPathFinderResult::Complete);
    ASSERT_EQ(Path.size(), 4u);
    for (const TOffset& Field : fieldsOf(Path))
    {
        EXPECT_FALSE(Field.x == 1 && Field.y == 0);
    }

    // A blocked destination is still walked to.
    Area.set(5, 0, Ground, true);
    EXPECT_EQ(Area.find(5, 0, Path), EPathFinderResult::Complete);

    for (int X = -1; X <= 1; ++X)
    {
        for (int Y = -1; Y <= 1; ++Y)
        {
            if (X != 0 || Y != 0)
            {
                Area.set(X, Y, Wall);
            }
        }
    }
    EXPECT_EQ(Area.find(5, 5, Path), EPathFinderResult::NoWay);
}

TEST(PathFinder, UnexploredFieldsAreCrossedOnlyWithoutAKnownWay)
{
    TKnownArea Area;
    for (int Y = 1; Y <= 3; ++Y)
    {
        Area.forget(0, Y);
    }
    TPath Path;
    ASSERT_EQ(Area.find(0, 4, Path), EPathFinderResult::Complete);
    EXPECT_EQ(Path.size(), 6u);
    for (const TOffset& Field : fieldsOf(Path))
    {
        EXPECT_NE(Area.cost(Field.x, Field.y), 254) << Field.x << "," << Field.y;
    }

    // Walled in except through the unexplored column, the walk takes it.
    for (int Y = 0; Y <= 4; ++Y)
    {
        Area.set(-1, Y, Wall);
        Area.set(1, Y, Wall);
    }
    Area.set(0, -1, Wall);
    Area.set(-1, -1, Wall);
    Area.set(1, -1, Wall);
    ASSERT_EQ(Area.find(0, 4, Path), EPathFinderResult::Complete);
    EXPECT_EQ(Path, TPath(4, EWorldMapDirection::SOUTH));
}

TEST(PathFinder, RangeCheckNeedsTheSameFloorAndAtMost110Fields)
{
    using norva::input::isWithinPathFindingRange;
    const TWorldMapCoordinate A(500, 500, 7);
    EXPECT_TRUE(isWithinPathFindingRange(A, TWorldMapCoordinate(610, 390, 7)));
    EXPECT_FALSE(isWithinPathFindingRange(A, TWorldMapCoordinate(611, 500, 7)));
    EXPECT_FALSE(isWithinPathFindingRange(A, TWorldMapCoordinate(500, 389, 7)));
    EXPECT_FALSE(isWithinPathFindingRange(A, TWorldMapCoordinate(501, 500, 6)));
}

TEST(PathFinderContainers, ExceptionTextsNameTheFileLineConditionValuesAndReason)
{
    const TMyException Full("/some/where/pathopenlist.cpp", 42, "count>0", {{"count", "0"}, {"space", "800"}},
                            "empty list");
    EXPECT_EQ(Full.getLocation(), "pathopenlist.cpp 42");
    EXPECT_STREQ(Full.what(), "pathopenlist.cpp 42: count>0 (count = 0) (space = 800), reason:\nempty list");
    const TMyException Bare("C:\\build\\grid.cpp", 7, "x<dx");
    EXPECT_STREQ(Bare.what(), "grid.cpp 7: x<dx");

    norva::input::TPathGrid Grid(-111, -111, 223, 223);
    EXPECT_NO_THROW(Grid.at(111, -111));
    try
    {
        Grid.at(112, 5);
        FAIL() << "an access outside the grid must throw";
    }
    catch (const TMyException& Error)
    {
        const std::string Text = Error.what();
        EXPECT_NE(Text.find(": index out of range (original x: 112, original y: 5, x: 223, y: 116, xmin: -111, "
                            "ymin: -111, dx: 223, dy: 223)"),
                  std::string::npos)
            << Text;
    }

    norva::input::TIndexRangeArray<int> Array(1, 800, 800);
    Array[1601] = 3;
    EXPECT_EQ(Array.size(), 2400);
    try
    {
        Array.extend(-2401);
        FAIL() << "a negative size must throw";
    }
    catch (const TMyException& Error)
    {
        EXPECT_NE(std::string(Error.what()).find(": space+extend>=0 (space = 2400) (extend = -2401)"), std::string::npos)
            << Error.what();
    }
}

TEST(PathFinderContainers, TheOpenListHandsOutTheSmallestKeyFirstAndKeepsIndicesBeyondItsFirstBlock)
{
    std::vector<norva::input::TPathNode> Nodes(2000);
    norva::input::TPathOpenList Open;
    for (std::size_t Index = 0; Index < Nodes.size(); ++Index)
    {
        Nodes[Index].x = static_cast<int32_t>(Index);
        Open.push(&Nodes[Index], static_cast<int32_t>((Index * 7919) % 1000));
    }
    for (const norva::input::TPathNode& Node : Nodes)
    {
        ASSERT_GT(Node.openIndex, 0);
    }
    Open.decreaseKey(&Nodes[1999], -5);
    EXPECT_EQ(Open.pop(), &Nodes[1999]);
    EXPECT_EQ(Nodes[1999].openIndex, 0);
    int32_t Previous = -1;
    int Count = 1;
    while (!Open.isEmpty())
    {
        norva::input::TPathNode* pNode = Open.pop();
        const int32_t Key = static_cast<int32_t>((static_cast<std::size_t>(pNode->x) * 7919) % 1000);
        EXPECT_GE(Key, Previous);
        Previous = Key;
        ++Count;
    }
    EXPECT_EQ(Count, 2000);
}

} // namespace
