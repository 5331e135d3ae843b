#include "appearances/types/creaturemarkappearanceinstancespriteinfo.h"
#include "appearances/types/dummyappearanceinstancespriteinfo.h"
#include "appearances/types/layeredappearanceinstancespriteinfo.h"
#include "appearances/types/maskedappearanceinstancespriteinfo.h"
#include "appearances/types/spritesheetappearanceinstancespriteinfo.h"
#include "appearances/types/worldmaphighlightbaseplatespriteinfo.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/effectwrapperspritesheetidentifier.h"
#include "sprites/imageresourcespriteidentifier.h"
#include "sprites/spriteinspritesheet.h"
#include "sprites/types/hashcombine.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace
{

using namespace norva::sprites;
using namespace norva::appearances;

TSpriteFromSpritesheetInfoPointer sprite(std::uint32_t Id)
{
    return std::make_shared<TSpriteFromSpritesheetInfo>(Id, "sheet.lzma", QRect(0, 0, 32, 32), false);
}

// Equal identifiers must hash equal; the pairs below are (left, right, equal).
struct TCase
{
    const char* Name;
    std::shared_ptr<ISpriteIdentifier> pLeft;
    std::shared_ptr<ISpriteIdentifier> pRight;
    bool Equal;
};

TEST(SpriteIdentifiers, EqualityAndHashingRules)
{
    const auto Colors = TOutfitColors::fromColors(Qt::red, Qt::green, Qt::blue, Qt::yellow);
    const auto Swapped = TOutfitColors::fromColors(Qt::green, Qt::red, Qt::blue, Qt::yellow);
    const auto pA = std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(sprite(1), QRect(0, 0, 32, 32));
    const auto pB = std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(sprite(2), QRect(0, 0, 32, 32));
    const TAssetSpritesheetIdentifier Sheet("a.lzma", 1);

    const TCase Cases[] = {
        {"sheet info: box takes no part",
         std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(sprite(7), QRect(0, 0, 32, 32)),
         std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(sprite(7), QRect(4, 4, 64, 64)), true},
        {"sheet info: other sprite", pA, pB, false},
        {"masked: same", std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(sprite(1), sprite(2), Colors, QRect()),
         std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(sprite(1), sprite(2), Colors, QRect(1, 1, 2, 2)), true},
        {"masked: head and torso swapped",
         std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(sprite(1), sprite(2), Colors, QRect()),
         std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(sprite(1), sprite(2), Swapped, QRect()), false},
        {"masked: other mask",
         std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(sprite(1), sprite(2), Colors, QRect()),
         std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(sprite(1), sprite(3), Colors, QRect()), false},
        {"layered: same order",
         std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(
             std::vector<TAppearanceInstanceSpriteInfoPointer>{pA, pB}, QRect()),
         std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(
             std::vector<TAppearanceInstanceSpriteInfoPointer>{pA, pB}, QRect()),
         true},
        {"layered: other order",
         std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(
             std::vector<TAppearanceInstanceSpriteInfoPointer>{pA, pB}, QRect()),
         std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(
             std::vector<TAppearanceInstanceSpriteInfoPointer>{pB, pA}, QRect()),
         false},
        {"layered: fewer layers",
         std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(
             std::vector<TAppearanceInstanceSpriteInfoPointer>{pA, pB}, QRect()),
         std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(std::vector<TAppearanceInstanceSpriteInfoPointer>{pA},
                                                                QRect()),
         false},
        {"mark: no colours", std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(std::vector<QColor>{}),
         std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(std::vector<QColor>{}), true},
        {"mark: other colour",
         std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(std::vector<QColor>{Qt::red}),
         std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(std::vector<QColor>{Qt::blue}), false},
        {"base plate: other frame", std::make_shared<TWorldmapHighlightBaseplateSpriteInfo>(1),
         std::make_shared<TWorldmapHighlightBaseplateSpriteInfo>(2), false},
        {"dummy: always equal", std::make_shared<TDummyAppearanceInstanceSpriteInfo>(1),
         std::make_shared<TDummyAppearanceInstanceSpriteInfo>(2), true},
        {"resource: same", std::make_shared<TImageResourceSpriteIdentifier>(":/a.png", QRect(0, 0, 16, 16)),
         std::make_shared<TImageResourceSpriteIdentifier>(":/a.png", QRect(0, 0, 16, 16)), true},
        {"resource: other rectangle", std::make_shared<TImageResourceSpriteIdentifier>(":/a.png", QRect(0, 0, 16, 16)),
         std::make_shared<TImageResourceSpriteIdentifier>(":/a.png", QRect(0, 0, 16, 15)), false},
        {"asset sheet: the integer takes no part", std::make_shared<TAssetSpritesheetIdentifier>("a.lzma", 1),
         std::make_shared<TAssetSpritesheetIdentifier>("a.lzma", 2), true},
        {"asset sheet: other file", std::make_shared<TAssetSpritesheetIdentifier>("a.lzma", 1),
         std::make_shared<TAssetSpritesheetIdentifier>("b.lzma", 1), false},
        {"wrapper: same", std::make_shared<TEffectWrapperSpritesheetIdentifier>(Sheet, 0, Qt::red),
         std::make_shared<TEffectWrapperSpritesheetIdentifier>(Sheet, 0, Qt::red), true},
        {"wrapper: other mode", std::make_shared<TEffectWrapperSpritesheetIdentifier>(Sheet, 0, Qt::red),
         std::make_shared<TEffectWrapperSpritesheetIdentifier>(Sheet, 1, Qt::red), false},
        {"wrapper: other colour", std::make_shared<TEffectWrapperSpritesheetIdentifier>(Sheet, 0, Qt::red),
         std::make_shared<TEffectWrapperSpritesheetIdentifier>(Sheet, 0, Qt::green), false},
        {"different classes of one kind", pA, std::make_shared<TWorldmapHighlightBaseplateSpriteInfo>(1), false},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_EQ(identifiersEqual(*Case.pLeft, *Case.pRight), Case.Equal) << Case.Name;
        EXPECT_EQ(identifiersEqual(*Case.pRight, *Case.pLeft), Case.Equal) << Case.Name;
        if (Case.Equal)
        {
            EXPECT_EQ(Case.pLeft->hash(), Case.pRight->hash()) << Case.Name;
        }
        // A clone is an equal identifier of the same class.
        const auto pClone = Case.pLeft->clone();
        const auto& Clone = *pClone;
        const auto& Original = *Case.pLeft;
        EXPECT_EQ(typeid(Clone), typeid(Original)) << Case.Name;
        EXPECT_TRUE(identifiersEqual(*pClone, *Case.pLeft)) << Case.Name;
        EXPECT_EQ(identifierKeyHash(*pClone), identifierKeyHash(*Case.pLeft)) << Case.Name;
    }
}

TEST(SpriteIdentifiers, HashValues)
{
    EXPECT_EQ(TCreatureMarkAppearanceInstanceSpriteInfo({}).hash(), 0u);
    EXPECT_EQ(TDummyAppearanceInstanceSpriteInfo(5).hash(), 0u);
    EXPECT_EQ(TSpritesheetAppearanceInstanceSpriteInfo(sprite(4711), QRect()).hash(), 4711u);
    EXPECT_EQ(TWorldmapHighlightBaseplateSpriteInfo(9).hash(), 9u);
    // The MurmurHash3 block step from seed 0, written out.
    const auto rotl = [](std::uint32_t Value, int Bits) { return (Value << Bits) | (Value >> (32 - Bits)); };
    std::uint32_t Block = rotl(1u * 0xcc9e2d51u, 15) * 0x1b873593u;
    EXPECT_EQ(hashCombine(0, 1), rotl(0u ^ Block, 13) * 5u + 0xe6546b64u);
    EXPECT_EQ(floatHashValue(0.0f), floatHashValue(-0.0f));
    EXPECT_NE(floatHashValue(1.0f), floatHashValue(-1.0f));
    // The colour key: detail * 13 ^ legs * 11 ^ torso * 7 ^ head.
    const auto Colors =
        TOutfitColors::fromColors(QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), QColor(10, 11, 12));
    EXPECT_EQ(Colors.ColorKey, std::uint32_t(QColor(10, 11, 12).rgba()) * 13u ^
                                   std::uint32_t(QColor(7, 8, 9).rgba()) * 11u ^
                                   std::uint32_t(QColor(4, 5, 6).rgba()) * 7u ^ std::uint32_t(QColor(1, 2, 3).rgba()));
    // Sizes and boxes.
    EXPECT_EQ(TDummyAppearanceInstanceSpriteInfo().getBoundingBox(), QRect(0, 0, 0, 0).normalized());
    EXPECT_TRUE(TDummyAppearanceInstanceSpriteInfo().getBoundingBox().isNull());
    EXPECT_EQ(TCreatureMarkAppearanceInstanceSpriteInfo({}).getSize(), QSize(32, 32));
}

TEST(SpriteIdentifiers, ImageResourceComparedWithAnotherClassThrows)
{
    const TImageResourceSpriteIdentifier Resource(":/a.png", QRect(0, 0, 1, 1));
    const TAssetSpritesheetIdentifier Sheet("a.lzma", 0);
    EXPECT_THROW(Resource.equals(Sheet), std::bad_cast);
}

TEST(Sprites, OpaqueSpritesInASheetHaveNoAlphaChannel)
{
    auto pSheet = std::make_shared<QImage>(64, 32, QImage::Format_ARGB32_Premultiplied);
    pSheet->fill(Qt::transparent);
    pSheet->setPixel(33, 1, qRgba(10, 20, 30, 255));
    for (const bool Opaque : {false, true})
    {
        const TSpriteInSpritesheet Sprite(pSheet, QRect(32, 0, 32, 32), Opaque, 1.0);
        const QImage Image = Sprite.getImage();
        EXPECT_EQ(Sprite.getSize(), QSize(32, 32));
        EXPECT_EQ(Image.size(), QSize(32, 32));
        EXPECT_EQ(Image.hasAlphaChannel(), !Opaque);
        EXPECT_EQ(Image.pixel(1, 1), qRgba(10, 20, 30, 255));
        EXPECT_TRUE(Sprite.canUseAtlas());
        EXPECT_FALSE(Sprite.trim());
        EXPECT_FALSE(Sprite.doNotCache());
    }
}

} // namespace
