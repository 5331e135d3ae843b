#include "appearances/types/appearanceinstancespriteinfo.h"
#include "renderer/commands/appearanceinstancedrawitem.h"
#include "renderer/commands/appearanceinstancespritescenegraphdrawcommand.h"
#include "renderer/commands/camerascenegraphdrawcommand.h"
#include "renderer/commands/coloredrectanglescenegraphdrawcommand.h"
#include "renderer/commands/opacityscenegraphdrawcommand.h"
#include "sprites/imageresourcespriteidentifier.h"

#include <gtest/gtest.h>

namespace
{

using namespace norva::renderer;
using norva::worldmap::TWorldMapCoordinate;

const norva::sprites::TImageResourceSpriteIdentifier Icon(QStringLiteral(":/images/icon-raid.png"),
                                                          QRect(0, 0, 16, 16));

// A sprite of a given cell size and bounding box.
class TSizedSpriteInfo : public norva::appearances::IAppearanceInstanceSpriteInfo
{
public:
    TSizedSpriteInfo(QSize Size, QRect Box)
        : m_Size(Size)
        , m_Box(Box)
    {
    }
    std::unique_ptr<norva::sprites::ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TSizedSpriteInfo>(*this);
    }
    bool equals(const norva::sprites::ISpriteIdentifier&) const override { return true; }
    std::uint32_t hash() const override { return 0; }
    int getSpriteInfoKind() const override { return Dummy; }
    QRect getBoundingBox() const override { return m_Box; }
    QSize getSize() const override { return m_Size; }

private:
    QSize m_Size;
    QRect m_Box;
};

std::shared_ptr<TSizedSpriteInfo> spriteInfo(int Width = 32, int Height = 32, QRect Box = QRect(0, 0, 32, 32))
{
    return std::make_shared<TSizedSpriteInfo>(QSize(Width, Height), Box);
}

std::unique_ptr<TScenegraphDrawCommandWithChilds>
groupOfTwoSprites(std::unique_ptr<TScenegraphDrawCommandWithChilds> pGroup, const IScenegraphDrawCommand& First,
                  const IScenegraphDrawCommand& Second)
{
    pGroup->addChild(First.clone());
    pGroup->addChild(Second.clone());
    return pGroup;
}

TEST(DrawCommandsTest, EveryKindHasItsTypeNumberAndNewCommandsTakeConsecutiveIds)
{
    TScenegraphDrawCommandWithChilds Group;
    const auto pCamera = TCameraScenegraphDrawCommand::create(QMatrix4x4());
    TOpacityScenegraphDrawCommand Opacity(0.5f);
    TSpriteScenegraphDrawCommand Sprite(Icon, QRect());
    TAppearanceInstanceSpriteScenegraphDrawCommand AppearanceSprite(Icon, QRect());
    TColoredRectangleScenegraphDrawCommand Rectangle(Qt::red, QRect(1, 2, 3, 4));

    EXPECT_EQ(Group.getType(), 1);
    EXPECT_EQ(pCamera->getType(), 2);
    EXPECT_EQ(Opacity.getType(), 3);
    EXPECT_EQ(Sprite.getType(), 4);
    EXPECT_EQ(AppearanceSprite.getType(), 4);
    EXPECT_EQ(Rectangle.getType(), 5);

    const std::vector<int> Ids{Group.getId(),  pCamera->getId(),         Opacity.getId(),
                               Sprite.getId(), AppearanceSprite.getId(), Rectangle.getId()};
    for (std::size_t Index = 1; Index < Ids.size(); ++Index)
    {
        EXPECT_EQ(Ids[Index], Ids[Index - 1] + 1) << Index;
    }
    EXPECT_EQ(Rectangle.getRectangle(), QRectF(1, 2, 3, 4));
    EXPECT_EQ(Sprite.getHighlightKind(), 0);
    EXPECT_FALSE(Sprite.isSmooth());
    EXPECT_FALSE(Group.needsNextFrame());
}

TEST(DrawCommandsTest, GroupsCompareTheirTypesAndChildrenButNotTheirOwnValues)
{
    TSpriteScenegraphDrawCommand First(Icon, QRect(0, 0, 16, 16));
    TColoredRectangleScenegraphDrawCommand Second(Qt::blue, QRect(0, 0, 8, 8));

    QMatrix4x4 Moved;
    Moved.translate(10, 20);
    const auto pPlain = groupOfTwoSprites(std::make_unique<TScenegraphDrawCommandWithChilds>(), First, Second);
    const auto pCamera = groupOfTwoSprites(TCameraScenegraphDrawCommand::create(QMatrix4x4()), First, Second);
    const auto pMovedCamera = groupOfTwoSprites(TCameraScenegraphDrawCommand::create(Moved), First, Second);
    const auto pOpacity = groupOfTwoSprites(std::make_unique<TOpacityScenegraphDrawCommand>(0.2f), First, Second);
    const auto pOtherOpacity = groupOfTwoSprites(std::make_unique<TOpacityScenegraphDrawCommand>(0.9f), First, Second);

    EXPECT_FALSE(pPlain->isEqual(*pCamera));
    EXPECT_TRUE(pCamera->isEqual(*pMovedCamera));
    EXPECT_TRUE(pOpacity->isEqual(*pOtherOpacity));

    // A child made anew from the same values is another command.
    auto pDifferentChild = std::make_unique<TScenegraphDrawCommandWithChilds>();
    pDifferentChild->addChild(First.clone());
    pDifferentChild->addChild(std::make_unique<TColoredRectangleScenegraphDrawCommand>(Qt::blue, QRect(0, 0, 8, 8)));
    EXPECT_FALSE(pPlain->isEqual(*pDifferentChild));

    // Fewer children.
    auto pShorter = std::make_unique<TScenegraphDrawCommandWithChilds>();
    pShorter->addChild(First.clone());
    EXPECT_FALSE(pPlain->isEqual(*pShorter));
    EXPECT_FALSE(pShorter->isEqual(*pPlain));

    EXPECT_FALSE(TScenegraphDrawCommandWithChilds().hasChildren());
    EXPECT_TRUE(pPlain->hasChildren());
}

TEST(DrawCommandsTest, ClonesAreDeepAndKeepIdsValuesAndFlags)
{
    QMatrix4x4 Matrix;
    Matrix.scale(2.0f);
    Matrix.translate(3, 4);
    auto pCamera = TCameraScenegraphDrawCommand::create(Matrix);
    auto pOpacity = std::make_unique<TOpacityScenegraphDrawCommand>(0.25f);
    auto pSprite = std::make_unique<TAppearanceInstanceSpriteScenegraphDrawCommand>(Icon, QRect(5, 6, 16, 16));
    pSprite->setHighlightKind(3);
    pOpacity->addChild(std::move(pSprite));
    pOpacity->setNeedsNextFrame(true);
    pCamera->addChild(std::move(pOpacity));

    const auto pClone = pCamera->clone();
    ASSERT_TRUE(pClone->isEqual(*pCamera));
    EXPECT_EQ(pClone->getId(), pCamera->getId());
    const auto& CameraClone = dynamic_cast<const TCameraScenegraphDrawCommand&>(*pClone);
    // The whole matrix, so the copy compares equal.
    EXPECT_TRUE(CameraClone.getTransformation() == Matrix);

    const auto& OpacityClone = dynamic_cast<const TOpacityScenegraphDrawCommand&>(*CameraClone.getChildren()[0]);
    EXPECT_NE(&OpacityClone, pCamera->getChildren()[0].get());
    EXPECT_FLOAT_EQ(OpacityClone.getOpacity(), 0.25f);
    EXPECT_TRUE(OpacityClone.needsNextFrame());
    const auto& SpriteClone =
        dynamic_cast<const TAppearanceInstanceSpriteScenegraphDrawCommand&>(*OpacityClone.getChildren()[0]);
    EXPECT_EQ(SpriteClone.getHighlightKind(), 3);
    EXPECT_EQ(SpriteClone.getTargetRectangle(), QRect(5, 6, 16, 16));
}

TEST(AppearanceInstanceDrawItemTest, DrawOrderClassesGiveTheirLayerAndOrder)
{
    struct TCase
    {
        unsigned int DrawOrderClass;
        int Layer;
        int Order;
    };
    const TCase Cases[] = {{0, 5, 8}, {1, 4, 0}, {2, 3, 7}, {3, 2, 6}, {4, 2, 5},  {5, 2, 3},
                           {6, 2, 3}, {7, 2, 2}, {8, 1, 1}, {9, 1, 0}, {10, 2, 0}, {12, 2, 0}};
    for (const TCase& Case : Cases)
    {
        const TAppearanceInstanceDrawItem Item(spriteInfo(), TWorldMapCoordinate(0, 0, 7), QPoint(), 0,
                                               Case.DrawOrderClass, 0);
        EXPECT_EQ(Item.Layer, Case.Layer) << Case.DrawOrderClass;
        EXPECT_EQ(Item.Order, Case.Order) << Case.DrawOrderClass;
        // The layer and the order stand in their bits of the key.
        EXPECT_EQ((Item.sortKey() >> 43) & 7u, std::uint64_t(Case.Layer)) << Case.DrawOrderClass;
        EXPECT_EQ((Item.sortKey() >> 14) & 15u, std::uint64_t(Case.Order)) << Case.DrawOrderClass;
    }
}

TEST(AppearanceInstanceDrawItemTest, SortKeyPacksEachFieldIntoItsBits)
{
    // x 100, y 200, floor 7, draw order class 3 (layer 2, order 6), stack 5, secondary 9, sprite
    // layer 2.
    TAppearanceInstanceDrawItem Item(spriteInfo(), TWorldMapCoordinate(100, 200, 7), QPoint(), 5, 3, 2);
    Item.SecondaryPosition = 9;
    const std::uint64_t X = 100 + 896;
    const std::uint64_t Y = 200 + 1792;
    const std::uint64_t Expected = (std::uint64_t(8) << 46) | (std::uint64_t(2) << 43) | ((X + Y) << 30) | (X << 18) |
                                   (6u << 14) | (5u << 6) | (9u << 2) | 2u;
    EXPECT_EQ(Item.sortKey(), Expected);
    EXPECT_LT(Item.sortKey(), std::uint64_t(1) << 50);

    struct TFloorCase
    {
        int Floor;
        std::uint64_t TopBits;
    };
    for (const TFloorCase Case : {TFloorCase{0, 15}, TFloorCase{7, 8}, TFloorCase{15, 0}})
    {
        const TAppearanceInstanceDrawItem OnFloor(spriteInfo(), TWorldMapCoordinate(1, 1, Case.Floor), QPoint(), 0, 5,
                                                  0);
        EXPECT_EQ(OnFloor.sortKey() >> 46, Case.TopBits) << Case.Floor;
    }

    // Layer 4 (draw order class 1) inverts the stack position: the highest thing first.
    const TAppearanceInstanceDrawItem Layer4(spriteInfo(), TWorldMapCoordinate(1, 1, 7), QPoint(), 0, 1, 0);
    EXPECT_EQ((Layer4.sortKey() >> 6) & 0xFFu, 0xFFu);
    const TAppearanceInstanceDrawItem Layer4Third(spriteInfo(), TWorldMapCoordinate(1, 1, 7), QPoint(), 2, 1, 0);
    EXPECT_EQ((Layer4Third.sortKey() >> 6) & 0xFFu, 0xFDu);
    const TAppearanceInstanceDrawItem Layer2(spriteInfo(), TWorldMapCoordinate(1, 1, 7), QPoint(), 2, 4, 0);
    EXPECT_EQ((Layer2.sortKey() >> 6) & 0xFFu, 2u);
}

TEST(AppearanceInstanceDrawItemTest, GroundSpritesReachingBeyondTheirFieldSortOneLayerLater)
{
    struct TCase
    {
        QSize Size;
        QRect Box;
        std::uint64_t LayerBits;
    };
    const TCase Cases[] = {
        {QSize(32, 32), QRect(0, 0, 32, 32), 1},
        // 64 wide, but its pixels start at 32: reaches no further than one field.
        {QSize(64, 32), QRect(32, 0, 32, 32), 1},
        {QSize(64, 32), QRect(31, 0, 33, 32), 2},
        {QSize(32, 64), QRect(0, 16, 32, 48), 2},
    };
    for (const TCase& Case : Cases)
    {
        const auto pInfo = std::make_shared<TSizedSpriteInfo>(Case.Size, Case.Box);
        const TAppearanceInstanceDrawItem Ground(pInfo, TWorldMapCoordinate(3, 3, 7), QPoint(), 0, 9, 0);
        EXPECT_EQ((Ground.sortKey() >> 43) & 7u, Case.LayerBits) << Case.Size.width() << "x" << Case.Size.height();
        // Only ground sprites move.
        const TAppearanceInstanceDrawItem Thing(pInfo, TWorldMapCoordinate(3, 3, 7), QPoint(), 0, 5, 0);
        EXPECT_EQ((Thing.sortKey() >> 43) & 7u, 2u);
    }
}

TEST(AppearanceInstanceDrawItemTest, ScreenPositionPutsTheSpritesLowerRightCornerOnTheFields)
{
    // Field (10, 20) on floor 7 with a displacement of (-8, -8): a 64 x 64 sprite reaches one
    // field to the left and above.
    const auto pInfo = std::make_shared<TSizedSpriteInfo>(QSize(64, 64), QRect(4, 6, 50, 40));
    const TAppearanceInstanceDrawItem Item(pInfo, TWorldMapCoordinate(10, 20, 7), QPoint(-8, -8), 3, 5, 0);
    EXPECT_EQ(Item.ScreenX, (10 + 7 + 1) * 32 - 8 - 64);
    EXPECT_EQ(Item.ScreenY, (20 + 7 + 1) * 32 - 8 - 64);

    const TAppearanceInstanceSpriteDrawCommandInfoCompact Compact(Item);
    EXPECT_EQ(Compact.SortKey, Item.sortKey());
    EXPECT_EQ(Compact.Floor, 7);
    EXPECT_FALSE(Compact.Flag);
    EXPECT_EQ(Compact.HighlightKind, 0);
    EXPECT_EQ(Compact.getScreenRect(), QRect(Item.ScreenX + 4, Item.ScreenY + 6, 50, 40));
}

TEST(AppearanceInstanceDrawItemTest, SortingByKeyDrawsFloorsFromDeepToHighAndFieldsDiagonally)
{
    // Sorted ascending, what comes later is drawn above.
    const TAppearanceInstanceDrawItem HigherFloor(spriteInfo(), TWorldMapCoordinate(0, 0, 6), QPoint(), 0, 5, 0);
    const TAppearanceInstanceDrawItem Ground(spriteInfo(), TWorldMapCoordinate(5, 5, 7), QPoint(), 0, 9, 0);
    const TAppearanceInstanceDrawItem ThingBehind(spriteInfo(), TWorldMapCoordinate(4, 5, 7), QPoint(), 0, 5, 0);
    const TAppearanceInstanceDrawItem ThingInFront(spriteInfo(), TWorldMapCoordinate(5, 5, 7), QPoint(), 0, 5, 0);
    const TAppearanceInstanceDrawItem Top(spriteInfo(), TWorldMapCoordinate(0, 0, 7), QPoint(), 0, 0, 0);

    EXPECT_LT(Ground.sortKey(), ThingBehind.sortKey());
    EXPECT_LT(ThingBehind.sortKey(), ThingInFront.sortKey());
    EXPECT_LT(ThingInFront.sortKey(), Top.sortKey());
    EXPECT_LT(Top.sortKey(), HigherFloor.sortKey());
}

} // namespace
