#include "cyclopedia/cyclopediamapindex.h"

#include <gtest/gtest.h>

#include <set>

namespace norva::test
{
namespace
{

using norva::cyclopedia::TCyclopediaMapIndex;
using norva::worldmap::TGenericWorldMapAreaData;
using norva::worldmap::TWorldMapArea;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapExtent;

TGenericWorldMapAreaData house(uint32_t HouseId, const TWorldMapArea& Area)
{
    norva::worldmap::THouseMarkerWorldMapAreaData Payload;
    Payload.houseId = HouseId;
    return TGenericWorldMapAreaData(Area, Payload);
}

std::set<uint32_t> houseIdsOf(const std::vector<TCyclopediaMapIndex::TEntry>& Entries)
{
    std::set<uint32_t> Ids;
    for (const auto& Entry : Entries)
    {
        EXPECT_EQ(Entry.first, Entry.second.area);
        Ids.insert(std::get<norva::worldmap::THouseMarkerWorldMapAreaData>(Entry.second.payload).houseId);
    }
    return Ids;
}

// Entries on floor 7 at x 100..101 and floor 5 at x 102 share one projected plane: a box is
// shifted by its floor, (x + z, y + z).
class CyclopediaMapIndexTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const TWorldMapArea groundField(TWorldMapCoordinate(100, 100, 7));
        const TWorldMapArea groundBox(TWorldMapCoordinate(100, 100, 7), TWorldMapExtent(2, 2, 1));
        const TWorldMapArea upperField(TWorldMapCoordinate(102, 102, 5));
        Index.insert(groundField, house(1, groundField));
        Index.insert(groundBox, house(2, groundBox));
        Index.insert(upperField, house(3, upperField));
    }

    TCyclopediaMapIndex Index;
};

TEST_F(CyclopediaMapIndexTest, QueriesKeepOnlyTheFloorsOfTheWindow)
{
    const TWorldMapArea aroundGround(TWorldMapCoordinate(100, 100, 7), TWorldMapExtent(1, 1, 1));
    EXPECT_EQ(houseIdsOf(Index.query(aroundGround, 1)), (std::set<uint32_t>{1, 2}));

    // The same plane seen from floor 5: projected (107, 107) .. (108, 108).
    const TWorldMapArea fromFloor5(TWorldMapCoordinate(102, 102, 5), TWorldMapExtent(1, 1, 1));
    EXPECT_EQ(houseIdsOf(Index.query(fromFloor5, 1)), (std::set<uint32_t>{3}));
    EXPECT_EQ(houseIdsOf(Index.query(fromFloor5, 3)), (std::set<uint32_t>{1, 2, 3}));
    EXPECT_TRUE(Index.query(fromFloor5, 0).empty());
}

TEST_F(CyclopediaMapIndexTest, BoxesThatOnlyTouchAtAnEdgeOrCornerAreFound)
{
    // The field (100, 100, 7) is projected to (107, 107) .. (108, 108), corners included.
    const TWorldMapArea touchingCorner(TWorldMapCoordinate(99, 99, 7), TWorldMapExtent(1, 1, 1));
    EXPECT_EQ(houseIdsOf(Index.query(touchingCorner, 1)), (std::set<uint32_t>{1, 2}));
    const TWorldMapArea touchingRightEdgeOfBox(TWorldMapCoordinate(102, 101, 7), TWorldMapExtent(3, 1, 1));
    EXPECT_EQ(houseIdsOf(Index.query(touchingRightEdgeOfBox, 1)), (std::set<uint32_t>{2}));
    const TWorldMapArea apart(TWorldMapCoordinate(103, 100, 7), TWorldMapExtent(3, 3, 1));
    EXPECT_TRUE(Index.query(apart, 1).empty());
}

TEST_F(CyclopediaMapIndexTest, CopiesAreIndependentAndClearEmpties)
{
    TCyclopediaMapIndex Copy = Index;
    Index.clear();
    EXPECT_TRUE(Index.empty());
    EXPECT_TRUE(Index.getAllEntries().empty());
    EXPECT_EQ(houseIdsOf(Copy.getAllEntries()), (std::set<uint32_t>{1, 2, 3}));
    TCyclopediaMapIndex Moved = std::move(Copy);
    EXPECT_EQ(Moved.size(), 3u);
}

} // namespace
} // namespace norva::test
