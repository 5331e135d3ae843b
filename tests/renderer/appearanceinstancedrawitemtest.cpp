#include "fakespriteinfo.h"

#include "renderer/commands/appearanceinstancedrawitem.h"
#include "renderer/commands/appearanceinstancespritedrawcommandinfocompact.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using norva::renderer::TAppearanceInstanceDrawItem;
using norva::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact;
using norva::test::TFakeSpriteInfo;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapSubfieldExtent;

std::uint64_t bits(std::uint64_t Key, int Low, int Width)
{
    return (Key >> Low) & ((std::uint64_t(1) << Width) - 1);
}

TAppearanceInstanceDrawItem item(const TWorldMapCoordinate& Field, unsigned int Class, int StackPosition = 0,
                                 std::uint8_t SpriteLayer = 0, int Side = 32)
{
    return TAppearanceInstanceDrawItem(TFakeSpriteInfo::square(Side), {Field, TWorldMapSubfieldExtent(0, 0, 0)},
                                       StackPosition, Class, SpriteLayer);
}

TEST(AppearanceInstanceDrawItemTest, EachDrawOrderClassSetsItsLayerAndOrderInTheKey)
{
    struct TCase
    {
        unsigned int Class;
        std::int32_t Layer;
        std::uint8_t Order;
    };
    const std::vector<TCase> Cases = {{0, 5, 8}, {1, 4, 0}, {2, 3, 7}, {3, 2, 6}, {4, 2, 5},  {5, 2, 3},
                                      {6, 2, 3}, {7, 2, 2}, {8, 1, 1}, {9, 1, 0}, {10, 2, 0}, {12, 2, 0}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Class);
        const auto Item = item(TWorldMapCoordinate(100, 200, 7), Case.Class, 3);
        EXPECT_EQ(Item.getLayer(), Case.Layer);
        EXPECT_EQ(Item.getOrder(), Case.Order);
        const std::uint64_t Key = Item.sortKey();
        EXPECT_EQ(bits(Key, 43, 3), std::uint64_t(Case.Layer));
        EXPECT_EQ(bits(Key, 14, 4), Case.Order);
    }
}

TEST(AppearanceInstanceDrawItemTest, KeyPacksFloorPositionStackAndLayersIntoTheirBits)
{
    auto Item =
        TAppearanceInstanceDrawItem(TFakeSpriteInfo::square(32), {TWorldMapCoordinate(100, 200, 7), {}}, 0x1A3, 6, 2);
    Item.setSecondaryPosition(17);
    const std::uint64_t Key = Item.sortKey();
    EXPECT_EQ(Key >> 50, 0u) << "the key uses 50 bits";
    EXPECT_EQ(bits(Key, 46, 4), 15u - 7u);
    EXPECT_EQ(bits(Key, 30, 13), std::uint64_t((100 + 896) + (200 + 1792)));
    EXPECT_EQ(bits(Key, 18, 12), std::uint64_t(100 + 896));
    EXPECT_EQ(bits(Key, 6, 8), 0xA3u) << "stack position cut to 8 bits";
    EXPECT_EQ(bits(Key, 2, 4), 1u) << "secondary position cut to 4 bits";
    EXPECT_EQ(bits(Key, 0, 2), 2u);

    EXPECT_EQ(bits(item(TWorldMapCoordinate(1, 1, 0), 6).sortKey(), 46, 4), 15u);
    EXPECT_EQ(bits(item(TWorldMapCoordinate(1, 1, 15), 6).sortKey(), 46, 4), 0u);
    // Top effects (layer 4) count their stack position downwards.
    EXPECT_EQ(bits(item(TWorldMapCoordinate(1, 1, 7), 1, 0).sortKey(), 6, 8), 0xFFu);
    EXPECT_EQ(bits(item(TWorldMapCoordinate(1, 1, 7), 1, 2).sortKey(), 6, 8), 0xFDu);
}

TEST(AppearanceInstanceDrawItemTest, GroundThatReachesBeyondItsFieldRanksAfterPlainGround)
{
    const TWorldMapCoordinate Field(10, 10, 7);
    const auto rankOf = [&](QSize Size, QRect Box)
    {
        return bits(
            TAppearanceInstanceDrawItem(std::make_shared<TFakeSpriteInfo>(Size, Box), {Field, {}}, 0, 9, 0).sortKey(),
            43, 3);
    };
    EXPECT_EQ(rankOf(QSize(32, 32), QRect(0, 0, 32, 32)), 1u);
    EXPECT_EQ(rankOf(QSize(64, 64), QRect(0, 0, 64, 64)), 2u);
    EXPECT_EQ(rankOf(QSize(64, 32), QRect(31, 0, 33, 32)), 2u);
    // The drawn part stays within the field: 64 - 32 is not more than 32.
    EXPECT_EQ(rankOf(QSize(64, 64), QRect(32, 32, 32, 32)), 1u);
    // Only ground and clips (layer 1) are raised.
    EXPECT_EQ(bits(TAppearanceInstanceDrawItem(TFakeSpriteInfo::square(64), {Field, {}}, 0, 6, 0).sortKey(), 43, 3),
              2u);
}

TEST(AppearanceInstanceDrawItemTest, KeysOrderFloorsThenLayersThenDiagonalsThenStack)
{
    // In drawing order: each one must sort after the one before.
    const std::vector<TAppearanceInstanceDrawItem> Items = {
        item(TWorldMapCoordinate(10, 10, 8), 6),    // a deeper floor first
        item(TWorldMapCoordinate(11, 11, 7), 9),    // ground of the whole floor before its objects
        item(TWorldMapCoordinate(10, 10, 7), 7),    // bottom
        item(TWorldMapCoordinate(10, 10, 7), 6, 1), // object
        item(TWorldMapCoordinate(10, 10, 7), 6, 2), // an object above it on the stack
        item(TWorldMapCoordinate(10, 10, 7), 4),    // creature
        item(TWorldMapCoordinate(10, 10, 7), 3),    // top
        item(TWorldMapCoordinate(11, 10, 7), 6),    // next diagonal
        item(TWorldMapCoordinate(10, 10, 7), 2),    // effects above every object of the floor
        item(TWorldMapCoordinate(10, 10, 7), 1),    // top effects
        item(TWorldMapCoordinate(10, 10, 7), 0),    // missiles
        item(TWorldMapCoordinate(10, 10, 6), 9),    // the floor above last
    };
    for (std::size_t Index = 1; Index < Items.size(); ++Index)
    {
        EXPECT_LT(Items[Index - 1].sortKey(), Items[Index].sortKey()) << "item " << Index;
    }
}

TEST(AppearanceInstanceDrawItemTest, ScreenPositionPutsTheSpriteOnTheFieldsLowerRightCorner)
{
    const TAppearanceInstanceDrawItem Large(
        TFakeSpriteInfo::square(64), {TWorldMapCoordinate(10, 20, 7), TWorldMapSubfieldExtent(-8, 4, 0)}, 0, 6, 0);
    EXPECT_EQ(Large.getScreenX(), (10 + 7 + 1) * 32 - 8 - 64);
    EXPECT_EQ(Large.getScreenY(), (20 + 7 + 1) * 32 + 4 - 64);

    const TAppearanceInstanceSpriteDrawCommandInfoCompact Compact(Large);
    EXPECT_EQ(Compact.sortKey, Large.sortKey());
    EXPECT_EQ(Compact.floor, 7);
    EXPECT_FALSE(Compact.hidden);
    EXPECT_EQ(Compact.highlightKind, 0);

    const auto pBoxed = std::make_shared<TFakeSpriteInfo>(QSize(64, 64), QRect(20, 30, 40, 34));
    const TAppearanceInstanceSpriteDrawCommandInfoCompact Boxed(
        TAppearanceInstanceDrawItem(pBoxed, {TWorldMapCoordinate(0, 0, 0), {}}, 0, 6, 0));
    EXPECT_EQ(Boxed.getScreenRect(), QRect(32 - 64 + 20, 32 - 64 + 30, 40, 34));
}

} // namespace
