#include "renderer/commands/appearanceinstancespritescenegraphdrawcommand.h"
#include "renderer/commands/camerascenegraphdrawcommand.h"
#include "renderer/commands/coloredrectanglescenegraphdrawcommand.h"
#include "renderer/commands/opacityscenegraphdrawcommand.h"
#include "sprites/imageresourcespriteidentifier.h"
#include "testicon.h"

#include <gtest/gtest.h>

namespace
{

using namespace norva::renderer;

using norva::test::RaidIcon;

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
    TSpriteScenegraphDrawCommand Sprite(RaidIcon, QRect());
    TAppearanceInstanceSpriteScenegraphDrawCommand AppearanceSprite(RaidIcon, QRect());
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
    TSpriteScenegraphDrawCommand First(RaidIcon, QRect(0, 0, 16, 16));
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
    auto pSprite = std::make_unique<TAppearanceInstanceSpriteScenegraphDrawCommand>(RaidIcon, QRect(5, 6, 16, 16));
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

} // namespace
