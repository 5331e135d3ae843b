#include "creaturestestsupport.h"

#include "appearances/types/creaturemarkappearanceinstancespriteinfo.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "creatures/types/creaturelookdirection.h"

namespace
{

using norva::appearances::TAppearanceInstanceSpriteDrawInfo;
using norva::appearances::TCreaturePlaceholderAppearanceInstance;
using norva::appearances::TOutfitAppearanceInstance;
using norva::creatures::TCreature;
using norva::test::makeCreatureOutfitType;
using norva::test::spriteIdOf;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapSubfieldExtent;

class CreaturePlaceholderTest : public norva::test::CreatureMarkSettingsTest
{
protected:
    std::vector<TAppearanceInstanceSpriteDrawInfo> drawAt(const TWorldMapCoordinate& Field) const
    {
        std::vector<TAppearanceInstanceSpriteDrawInfo> DrawInfos;
        m_pPlaceholder->appendSpriteDrawInfos(Field, DrawInfos);
        return DrawInfos;
    }

    // Outfit shifted by (2, 3), mount by (8, 9).
    const norva::appearances::TAppearanceType m_OutfitType = makeCreatureOutfitType(1, 101, 2, 3);
    const norva::appearances::TAppearanceType m_MountType = makeCreatureOutfitType(201, 301, 8, 9);
    norva::creatures::TCreatureStorage m_Storage;
    std::shared_ptr<TCreature> m_pCreature = m_Storage.createCreature(5);
    std::shared_ptr<TCreaturePlaceholderAppearanceInstance> m_pPlaceholder = m_pCreature->getPlaceholderInstance();
};

TEST_F(CreaturePlaceholderTest, ACreatureWithNothingToShowDrawsNothing)
{
    ASSERT_NE(m_pPlaceholder, nullptr);
    EXPECT_EQ(m_pPlaceholder->getCreature(), m_pCreature);
    EXPECT_TRUE(m_pPlaceholder->isOutfit());
    EXPECT_TRUE(drawAt({10, 20, 7}).empty());
    EXPECT_EQ(m_pPlaceholder->getDisplacement(), TWorldMapSubfieldExtent(0, 0, 0));
}

TEST_F(CreaturePlaceholderTest, MarksMountAndOutfitAreDrawnInThatOrderOnTheField)
{
    auto pOutfit = norva::test::makeOutfit(m_OutfitType);
    auto pMount = norva::test::makeOutfit(m_MountType);
    m_pCreature->setOutfitInstance(pOutfit);
    m_pCreature->setMountInstance(pMount);
    m_pCreature->setMounted(true);
    m_pCreature->setDirection(norva::creatures::SOUTH);
    m_pCreature->setTargetMark(Qt::red);
    m_pCreature->setServerMark(Qt::blue);
    m_pPlaceholder->setElevation(6);

    const TWorldMapCoordinate Field(10, 20, 7);
    const auto DrawInfos = drawAt(Field);
    ASSERT_EQ(DrawInfos.size(), 3U);
    const TWorldMapSubfieldExtent MountDisplacement(8, 9, 6);
    for (std::size_t Index = 0; Index < DrawInfos.size(); ++Index)
    {
        SCOPED_TRACE(Index);
        EXPECT_EQ(DrawInfos[Index].layer, Index);
        EXPECT_EQ(DrawInfos[Index].coordinate, Field);
        EXPECT_EQ(DrawInfos[Index].displacement, MountDisplacement);
        EXPECT_EQ(DrawInfos[Index].offset, TWorldMapSubfieldExtent(0, 0, 0));
        EXPECT_TRUE(DrawInfos[Index].isOutfit);
        EXPECT_EQ(DrawInfos[Index].appearanceType, &norva::appearances::creaturePlaceholderAppearanceType());
    }
    const auto* pMarks = dynamic_cast<const norva::appearances::TCreatureMarkAppearanceInstanceSpriteInfo*>(
        DrawInfos[0].spriteInfo.get());
    ASSERT_NE(pMarks, nullptr);
    EXPECT_EQ(pMarks->getColors(), (std::vector<QColor>{QColor(Qt::red), QColor(Qt::blue)}));
    // Facing south (column 2); the outfit rides (row 1), the mount has one row.
    EXPECT_EQ(spriteIdOf(DrawInfos[1].spriteInfo), 201U + 2);
    EXPECT_EQ(spriteIdOf(DrawInfos[2].spriteInfo), 1U + 2 + 4);

    // On foot the outfit's shift counts, and the mount stays away.
    m_pCreature->setMounted(false);
    const auto OnFoot = drawAt(Field);
    ASSERT_EQ(OnFoot.size(), 2U);
    EXPECT_EQ(OnFoot[0].layer, 0);
    EXPECT_EQ(OnFoot[1].layer, 2);
    EXPECT_EQ(OnFoot[1].displacement, TWorldMapSubfieldExtent(2, 3, 6));
}

TEST_F(CreaturePlaceholderTest, RidingWithoutAMountInstanceDrawsTheOutfitOnly)
{
    m_pCreature->setOutfitInstance(norva::test::makeOutfit(m_OutfitType));
    m_pCreature->setMounted(true);
    const auto DrawInfos = drawAt({1, 1, 7});
    ASSERT_EQ(DrawInfos.size(), 1U);
    EXPECT_EQ(DrawInfos[0].layer, 2);
    // No mount to take the shift from.
    EXPECT_EQ(DrawInfos[0].displacement, TWorldMapSubfieldExtent(0, 0, 0));
}

TEST_F(CreaturePlaceholderTest, TheFrameUpdateAdvancesTheCreature)
{
    auto pOutfit = norva::test::makeOutfit(m_OutfitType);
    m_pCreature->setOutfitInstance(pOutfit);
    m_pCreature->flashMark(Qt::yellow, 0);

    EXPECT_TRUE(m_pPlaceholder->updateAnimation(150));
    EXPECT_EQ(spriteIdOf(pOutfit->getIdleSpriteInfo()), 1U + 8);
    EXPECT_TRUE(m_pCreature->hasVisibleMarks());
    EXPECT_TRUE(m_pPlaceholder->updateAnimation(1000));
    EXPECT_FALSE(m_pCreature->hasVisibleMarks());
}

TEST_F(CreaturePlaceholderTest, APlaceholderThatOutlivesItsCreatureDoesNothing)
{
    m_pCreature->setOutfitInstance(norva::test::makeOutfit(m_OutfitType));
    m_pCreature->setTargetMark(Qt::red);
    m_pPlaceholder->setElevation(4);
    const std::weak_ptr<TCreature> pWeak = m_pCreature;
    m_pCreature.reset();
    m_Storage.removeCreature(5);

    // The placeholder holds its creature only weakly: nothing keeps it alive.
    EXPECT_TRUE(pWeak.expired());
    EXPECT_EQ(m_pPlaceholder->getCreature(), nullptr);
    EXPECT_TRUE(drawAt({1, 1, 7}).empty());
    EXPECT_EQ(m_pPlaceholder->getDisplacement(), TWorldMapSubfieldExtent(0, 0, 0));
    EXPECT_TRUE(m_pPlaceholder->updateAnimation(100));
}

} // namespace
