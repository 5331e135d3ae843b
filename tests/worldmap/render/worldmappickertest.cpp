#include "worldmap/render/worldmappicker.h"
#include "../worldmapmodeltestsupport.h"
#include "appearances/types/spritesheetappearanceinstancespriteinfo.h"
#include "generatedworld.h"

#include <QImage>
#include <QPoint>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace worldmappickertest
{
namespace
{

using norva::test::TGeneratedWorld;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapPicker;

// The map pixel at (Dx, Dy) inside the field: the field (x, y, z) covers the 32 x 32 pixels from
// ((x + z) * 32, (y + z) * 32).
QPoint pixelIn(const TWorldMapCoordinate& Field, int Dx = 16, int Dy = 16)
{
    return QPoint((Field.getX() + Field.getZ()) * 32 + Dx, (Field.getY() + Field.getZ()) * 32 + Dy);
}

// A generated world around the player's field on the ground floor, seen in the open (the render
// volume spans floors 0 to 7), with the picker over it.
class WorldMapPickerTest : public ::testing::Test
{
protected:
    WorldMapPickerTest()
    {
        World.put(TGeneratedWorld::Ground, Player);
        World.put(TGeneratedWorld::Ground, Below);
        World.pViewport->setCenterField(Player);
        World.pVolume->update();
    }

    TGeneratedWorld World;
    norva::test::WorldMapObjects Objects;
    TWorldMapPicker Picker{World.pVolume, World.pProvider, World.pStorage};
    const TWorldMapCoordinate Player{100, 100, 7};
    // A field to the east of the player and the field one floor up drawn at the same place.
    const TWorldMapCoordinate Below{103, 100, 7};
    const TWorldMapCoordinate Above{104, 101, 6};
};

TEST_F(WorldMapPickerTest, PointsMapToOneFieldPerFloorOfTheRenderVolume)
{
    EXPECT_EQ(Picker.getFieldAtPointOnFloor(3424, 3424, 7), TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(Picker.getFieldAtPointOnFloor(3455, 3455, 7), TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(Picker.getFieldAtPointOnFloor(3456, 3423, 7), TWorldMapCoordinate(101, 99, 7));
    EXPECT_EQ(Picker.getFieldAtPointOnFloor(3424, 3424, 6), TWorldMapCoordinate(101, 101, 6));
    // Truncation toward zero: the pixels just left of floor 1's origin still count as column 0.
    EXPECT_EQ(Picker.getFieldAtPointOnFloor(20, 40, 1), TWorldMapCoordinate(0, 0, 1));

    const auto Fields = Picker.getFieldsUnderPoint(pixelIn(Below).x(), pixelIn(Below).y());
    ASSERT_EQ(Fields.size(), 8u);
    EXPECT_EQ(Fields.front(), TWorldMapCoordinate(110, 107, 0));
    EXPECT_EQ(Fields[6], Above);
    EXPECT_EQ(Fields.back(), Below);
}

// Upper floors win where they have lookable ground or a bottom object; a hole, loose objects or
// ground that cannot be looked at let the point through to the floor below.
TEST_F(WorldMapPickerTest, PicksTheHighestLookableFieldAndSeesThroughHoles)
{
    struct TCase
    {
        const char* Name;
        std::function<void()> FillAbove;
        TWorldMapCoordinate Expected;
    };
    const std::vector<TCase> Cases = {
        {"an open hole", [] {}, Below},
        {"objects without ground", [this] { World.put(TGeneratedWorld::Coin, Above); }, Below},
        {"ground that is ignored when looking",
         [this]
         {
             World.field(Above)->addAppearanceInstance(Objects.object(
                 [](norva::test::pb::AppearanceFlags& Flags)
                 {
                     Flags.mutable_bank()->set_waypoints(100);
                     Flags.set_ignore_look(true);
                 }));
         },
         Below},
        {"ground", [this] { World.put(TGeneratedWorld::Ground, Above); }, Above},
        {"a wall without ground", [this] { World.put(TGeneratedWorld::Wall, Above); }, Above},
    };
    const QPoint Point = pixelIn(Below, 3, 29);
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        World.pStorage->setField(Above, nullptr);
        Case.FillAbove();
        const auto Found = Picker.pickFieldAt(Point.x(), Point.y());
        ASSERT_TRUE(Found.found);
        EXPECT_EQ(Found.coordinate, Case.Expected);
        EXPECT_EQ(Found.field, World.pStorage->getField(Case.Expected));

        const auto Result = Picker.pick(Point.x(), Point.y());
        ASSERT_TRUE(Result.picked);
        EXPECT_EQ(Result.pickedField, Case.Expected);
        // The point field stays on the player's floor whichever floor was picked.
        EXPECT_EQ(Result.pointField, Below);
    }
}

TEST_F(WorldMapPickerTest, APickNamesTheFieldsObjectsWithTheirStackPositions)
{
    const auto pWall = World.put(TGeneratedWorld::Wall, Below);
    const auto pCoin = World.put(TGeneratedWorld::Coin, Below);
    const QPoint Point = pixelIn(Below);

    const auto Result = Picker.pick(Point.x(), Point.y());
    ASSERT_TRUE(Result.picked);
    EXPECT_EQ(Result.pickedField, Below);
    EXPECT_EQ(Result.light, 255) << "no light map has been drawn";
    EXPECT_EQ(Result.walkability, 1) << "the wall blocks the field";
    const auto pField = World.pStorage->getField(Below);
    const auto stackOf = [&](const std::shared_ptr<norva::appearances::TAppearanceInstance>& pInstance)
    { return pField->getStackPosition(pInstance); };
    EXPECT_EQ(Result.topLookObject.second, pCoin);
    EXPECT_EQ(Result.topLookObject.first, stackOf(pCoin));
    EXPECT_EQ(Result.topMoveObject.second, pCoin);
    EXPECT_EQ(Result.topUseObject.second, pCoin);
    EXPECT_EQ(Result.topUseTarget.second, pCoin);
    EXPECT_EQ(Result.topUseTarget.first, stackOf(pCoin));
    EXPECT_EQ(stackOf(pWall), 1) << "the wall lies between the ground and the coin";
    EXPECT_EQ(stackOf(pCoin), 2);
    EXPECT_EQ(Result.topCorpseContainer.second, nullptr);
    EXPECT_EQ(Result.topCreature.second, nullptr);

    const QPoint Nowhere = pixelIn(TWorldMapCoordinate(120, 100, 7));
    EXPECT_FALSE(Picker.pick(Nowhere.x(), Nowhere.y()).picked);
    EXPECT_FALSE(Picker.pickFieldAt(Nowhere.x(), Nowhere.y()).found);
}

// A creature halfway through a step east from the player's field to the next one is drawn across
// both: its figure, not the field that holds it, decides what the point hits.
TEST_F(WorldMapPickerTest, FindsAWalkingCreatureByItsDrawnSquare)
{
    const TWorldMapCoordinate From = Player;
    const TWorldMapCoordinate To{101, 100, 7};
    World.put(TGeneratedWorld::Ground, To);
    const auto pWalker = World.creature(9, To);
    pWalker->startStep(1000, 1400, From, 2, 0, 0);
    pWalker->advanceToTime(1200);

    struct TCase
    {
        const char* Name;
        QPoint Point;
        bool Hit;
    };
    const std::vector<TCase> Cases = {
        {"right half of the field it comes from", pixelIn(From, 16, 10), true},
        {"left half of the field it goes to", pixelIn(To, 15, 31), true},
        {"right half of the field it goes to", pixelIn(To, 16, 10), false},
        {"left half of the field it comes from", pixelIn(From, 15, 10), false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const auto pFound = Picker.pickCreatureAt(Case.Point.x(), Case.Point.y());
        EXPECT_EQ(pFound, Case.Hit ? pWalker->getPlaceholderInstance() : nullptr);
    }

    // The field that holds the creature names it as its top creature even where the figure is not.
    const QPoint Outside = pixelIn(To, 20, 10);
    const auto Result = Picker.pick(Outside.x(), Outside.y());
    EXPECT_EQ(Result.topCreature.second, pWalker->getPlaceholderInstance());
    EXPECT_EQ(Result.topCreature.first, 1) << "above the ground";
    EXPECT_EQ(Picker.pickCreatureAt(Outside.x(), Outside.y()), nullptr);
}

// The generated slime comes in a 64 x 64 sprite, which reaches one field west and north of the
// slime's field: every pixel the sprite draws on the map is the slime's, so a click anywhere on
// the drawn slime finds it.
TEST_F(WorldMapPickerTest, TheSlimeIsPickedWhereverItsLargeSpriteDrawsIt)
{
    const auto pSlime = World.creature(5, Player, norva::test::assetgen::ids::SmallOutfit);
    World.frame(Player);
    const norva::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact* pEntry = nullptr;
    for (const auto& Entry : World.entries())
    {
        if (Entry.spriteInfo->getSize() == QSize(64, 64))
        {
            pEntry = &Entry;
        }
    }
    ASSERT_NE(pEntry, nullptr) << "the slime is drawn";
    const auto* pSprite =
        dynamic_cast<const norva::appearances::TSpritesheetAppearanceInstanceSpriteInfo*>(pEntry->spriteInfo.get());
    ASSERT_NE(pSprite, nullptr);

    // The sprite as the generator draws it into the sheet of 64 x 64 sprites, six to a row.
    const auto Sheet = TGeneratedWorld::generatedSheets().at(1);
    const QImage Image = norva::test::assetgen::drawSpritesheet(
        Sheet.FirstSpriteID, Sheet.LastSpriteID - Sheet.FirstSpriteID + 1, Sheet.SpriteType);
    const std::uint32_t Index = pSprite->getSpriteId() - Sheet.FirstSpriteID;
    const QPoint Cell(int(Index % 6) * 64, int(Index / 6) * 64);

    int Drawn = 0;
    int Missed = 0;
    for (int Y = 0; Y < 64; ++Y)
    {
        for (int X = 0; X < 64; ++X)
        {
            if (qAlpha(Image.pixel(Cell + QPoint(X, Y))) == 0)
            {
                continue;
            }
            ++Drawn;
            Missed +=
                Picker.pickCreatureAt(pEntry->screenX + X, pEntry->screenY + Y) != pSlime->getPlaceholderInstance();
        }
    }
    EXPECT_GT(Drawn, 100) << "the slime's figure is drawn";
    EXPECT_EQ(Missed, 0) << "of " << Drawn << " drawn pixels";
}

TEST_F(WorldMapPickerTest, OverlappingFiguresGoToTheFirstFieldInTheStoragesOrder)
{
    const TWorldMapCoordinate West = Player;
    const TWorldMapCoordinate East{101, 100, 7};
    World.put(TGeneratedWorld::Ground, East);
    const auto pStanding = World.creature(3, West);
    // A quarter into a step east from the standing creature's field: the squares overlap.
    const auto pWalker = World.creature(4, East);
    pWalker->startStep(1000, 1400, West, 2, 0, 0);
    pWalker->advanceToTime(1100);
    const QPoint Point = pixelIn(West, 25, 16);

    std::vector<std::shared_ptr<norva::appearances::TCreaturePlaceholderAppearanceInstance>> InStorageOrder;
    for (const auto& Entry : World.pStorage->getFieldsInCuboid(World.pViewport->getVisibleArea()))
    {
        if (const auto pTop = Entry.second ? Entry.second->getTopCreature() : nullptr)
        {
            InStorageOrder.push_back(pTop);
        }
    }
    ASSERT_EQ(InStorageOrder.size(), 2u);
    EXPECT_EQ(Picker.pickCreatureAt(Point.x(), Point.y()), InStorageOrder.front());

    // Without the first, the point hits the other figure.
    const auto pFirstCreature = InStorageOrder.front()->getCreature();
    const auto pFirstField = World.pStorage->getField(pFirstCreature->getPosition());
    pFirstField->takeCreaturePlaceholder(pFirstField->getStackPosition(InStorageOrder.front()));
    EXPECT_EQ(Picker.pickCreatureAt(Point.x(), Point.y()), InStorageOrder.back());
    EXPECT_TRUE(InStorageOrder.back() == pStanding->getPlaceholderInstance() ||
                InStorageOrder.back() == pWalker->getPlaceholderInstance());
}

} // namespace
} // namespace worldmappickertest
