#include "worldmapmodeltestsupport.h"

#include "appearances/appearancekind.h"
#include "shared/colorpalette.h"
#include "worldmap/model/worldmapfield.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::test::pb::AppearanceFlags;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapField;
using TInstance = TWorldMapField::TInstance;
using TInstances = TWorldMapField::TInstances;

class WorldMapFieldTest : public ::testing::Test
{
protected:
    void fill(const TInstances& Instances)
    {
        for (const TInstance& pInstance : Instances)
        {
            m_Field.insertAppearanceInstance(pInstance, TWorldMapField::Capacity);
        }
    }

    norva::test::WorldMapObjects m_Objects;
    TWorldMapField m_Field{TWorldMapCoordinate(100, 100, 7)};
};

TEST_F(WorldMapFieldTest, ANewItemGoesOnTopOfTheItemsAndPushesOutTheTenthThing)
{
    const TInstance pGround = m_Objects.ground();
    TInstances Items;
    for (int i = 0; i < 9; ++i)
    {
        Items.push_back(m_Objects.object());
    }
    fill({pGround});
    for (const TInstance& pItem : Items)
    {
        EXPECT_EQ(m_Field.addAppearanceInstance(pItem), nullptr);
    }
    ASSERT_EQ(m_Field.getAppearanceInstances().size(), 10U);
    // Items were added newest first: the first one added is now at index 9.
    EXPECT_EQ(m_Field.getAppearanceInstance(9), Items.front());

    const TInstance pEleventh = m_Objects.object();
    EXPECT_EQ(m_Field.addAppearanceInstance(pEleventh), Items[0]);
    EXPECT_EQ(m_Field.getAppearanceInstance(1), pEleventh);
    EXPECT_EQ(m_Field.getAppearanceInstances().size(), 10U);

    const TInstance pSecondGround = m_Objects.ground();
    EXPECT_EQ(m_Field.addAppearanceInstance(pSecondGround), Items[1]);
    EXPECT_EQ(m_Field.getAppearanceInstance(1), pSecondGround);
    EXPECT_EQ(m_Field.getAppearanceInstances().size(), 10U);
}

TEST_F(WorldMapFieldTest, AThingWithoutRoomIsHandedBackAndChangesNothing)
{
    fill({m_Objects.ground()});
    std::vector<std::shared_ptr<norva::creatures::TCreature>> Creatures;
    for (std::uint32_t Id = 1; Id <= 9; ++Id)
    {
        Creatures.push_back(m_Objects.creature(Id));
        m_Field.addAppearanceInstance(Creatures.back()->getPlaceholderInstance());
    }
    const TInstances Before = m_Field.getAppearanceInstances();
    QSignalSpy Changes(&m_Field, &TWorldMapField::appearanceInstancesChanged);
    const TInstance pItem = m_Objects.object();
    EXPECT_EQ(m_Field.addAppearanceInstance(pItem), pItem);
    EXPECT_EQ(m_Field.getAppearanceInstances(), Before);
    EXPECT_EQ(Changes.count(), 0);

    // A tenth creature goes behind the others and has no room either.
    const auto pCreature = m_Objects.creature(10);
    EXPECT_EQ(m_Field.addAppearanceInstance(pCreature->getPlaceholderInstance()), pCreature->getPlaceholderInstance());
    EXPECT_EQ(m_Field.getAppearanceInstances(), Before);
}

TEST_F(WorldMapFieldTest, CreaturesStackBetweenGroundAndItemsAndAreDrawnBeforeTops)
{
    const TInstance pGround = m_Objects.ground();
    const TInstance pBorder = m_Objects.border();
    const TInstance pTop = m_Objects.top();
    const TInstance pOldItem = m_Objects.object();
    const TInstance pFirst = m_Objects.placeholder(1);
    const TInstance pSecond = m_Objects.placeholder(2);
    const TInstance pNewItem = m_Objects.object();
    for (const TInstance& pInstance : {pGround, pOldItem, pFirst, pSecond, pNewItem, pTop, pBorder})
    {
        m_Field.addAppearanceInstance(pInstance);
    }
    EXPECT_EQ(m_Field.getAppearanceInstances(),
              (TInstances{pGround, pBorder, pTop, pFirst, pSecond, pNewItem, pOldItem}));
    EXPECT_EQ(m_Field.getAppearanceInstancesInDrawOrder(),
              (TInstances{pGround, pBorder, pOldItem, pNewItem, pSecond, pFirst, pTop}));
    EXPECT_EQ(m_Field.getTopCreature(), pFirst);
    EXPECT_EQ(m_Field.getStackPosition(pFirst), 3);
    EXPECT_EQ(m_Field.getStackPosition(m_Objects.object()), TWorldMapField::NoStackPosition);
    EXPECT_EQ(m_Field.getCreatures().size(), 2U);
}

TEST_F(WorldMapFieldTest, RemovingBeyondThePileChangesNothingButStillSignals)
{
    fill({m_Objects.ground(), m_Objects.object()});
    QSignalSpy Changes(&m_Field, &TWorldMapField::appearanceInstancesChanged);
    EXPECT_EQ(m_Field.removeAppearanceInstance(12), nullptr);
    EXPECT_EQ(m_Field.getAppearanceInstances().size(), 2U);
    ASSERT_EQ(Changes.count(), 1);
    EXPECT_EQ(Changes.at(0).at(0).value<const TWorldMapField*>(), &m_Field);
}

TEST_F(WorldMapFieldTest, ElevationBuildsUpToTwentyFour)
{
    const TInstance pGround = m_Objects.ground(100, 8);
    const TInstance pTable = m_Objects.elevated(16);
    const TInstance pBox = m_Objects.object();
    for (const TInstance& pInstance : {pGround, pTable, pBox})
    {
        m_Field.addAppearanceInstance(pInstance);
    }
    EXPECT_EQ(pGround->getElevation(), 0);
    EXPECT_EQ(pTable->getElevation(), 8);
    EXPECT_EQ(pBox->getElevation(), 24);
    EXPECT_EQ(m_Field.getElevation(), 24);

    const TInstance pCrate = m_Objects.elevated(8);
    m_Field.addAppearanceInstance(pCrate);
    EXPECT_EQ(m_Field.getElevation(), 24);
    EXPECT_EQ(pBox->getElevation(), 24);
}

TEST_F(WorldMapFieldTest, HangablesFollowTheLatestHookBelowThem)
{
    const TInstance pWall =
        m_Objects.object([](AppearanceFlags& F) { F.mutable_hook()->set_direction(norva::protobuf::shared::HOOK_TYPE_EAST); });
    const auto pPicture = std::make_shared<norva::appearances::THangableObjectAppearanceInstance>(
        m_Objects.type([](AppearanceFlags& F) { F.set_hang(true); }), 0,
        norva::appearances::TAppearanceInstanceCreation{});
    for (const TInstance& pInstance : {m_Objects.ground(), pWall, TInstance(pPicture)})
    {
        m_Field.addAppearanceInstance(pInstance);
    }
    EXPECT_EQ(pPicture->getHookDirection(), norva::protobuf::shared::HOOK_TYPE_EAST);
    m_Field.removeAppearanceInstance(m_Field.getStackPosition(pWall));
    EXPECT_EQ(pPicture->getHookDirection(), 0);
}

TEST_F(WorldMapFieldTest, WalkabilityGroundSpeedAndViewFlags)
{
    EXPECT_EQ(m_Field.getWalkability(), 2);
    EXPECT_EQ(m_Field.getGroundSpeed(), 255);

    fill({m_Objects.border(), m_Objects.ground(150), m_Objects.ground(90)});
    EXPECT_EQ(m_Field.getWalkability(), 0);
    EXPECT_EQ(m_Field.getGroundSpeed(), 150);
    EXPECT_TRUE(m_Field.coversLowerFloors());
    EXPECT_FALSE(m_Field.blocksView());

    m_Field.insertAppearanceInstance(m_Objects.object([](AppearanceFlags& F) { F.set_translucent(true); }), 10);
    EXPECT_FALSE(m_Field.coversLowerFloors());

    m_Field.insertAppearanceInstance(m_Objects.object([](AppearanceFlags& F) {
        F.set_bottom(true);
        F.set_unmove(true);
        F.set_unpass(true);
    }),
                                     10);
    EXPECT_TRUE(m_Field.blocksView());
    EXPECT_EQ(m_Field.getWalkability(), 1);
    EXPECT_TRUE(m_Field.hasUnpassableObject());
    EXPECT_TRUE(m_Field.isBlocked());
}

// The flag is kept with the pile, so it follows every way the pile changes.
TEST_F(WorldMapFieldTest, TheLyingObjectFlagFollowsEveryChangeOfThePile)
{
    const auto lying = [this]() { return m_Objects.object([](AppearanceFlags& F) { F.set_lying_object(true); }); };
    EXPECT_FALSE(m_Field.hasLyingObject());
    fill({m_Objects.ground(), m_Objects.object()});
    EXPECT_FALSE(m_Field.hasLyingObject());

    m_Field.addAppearanceInstance(lying());
    EXPECT_TRUE(m_Field.hasLyingObject()) << "added";
    m_Field.removeAppearanceInstance(1);
    EXPECT_FALSE(m_Field.hasLyingObject()) << "removed";
    m_Field.replaceAppearanceInstance(1, lying());
    EXPECT_TRUE(m_Field.hasLyingObject()) << "replaced an object";
    m_Field.replaceAppearanceInstance(1, m_Objects.object());
    EXPECT_FALSE(m_Field.hasLyingObject()) << "replaced by an object";
    m_Field.setAppearanceInstances({m_Objects.ground(), lying()});
    EXPECT_TRUE(m_Field.hasLyingObject()) << "a new pile";
    m_Field.setAppearanceInstances({m_Objects.ground()});
    EXPECT_FALSE(m_Field.hasLyingObject()) << "a new pile without it";
}

TEST_F(WorldMapFieldTest, UnpassableCreaturesBlockWalkingButNotTheLocalPlayer)
{
    const auto pMonster = m_Objects.creature(1);
    pMonster->setCreatureType(1);
    const auto pPlayer = m_Objects.creature(2);
    pPlayer->setCreatureType(0);
    fill({m_Objects.ground(), pMonster->getPlaceholderInstance()});
    EXPECT_EQ(m_Field.getWalkability(), 0) << "a passable creature is passed over";
    EXPECT_TRUE(m_Field.hasObjectToAvoidOrCreature());
    EXPECT_FALSE(m_Field.hasUnpassableObject());

    pMonster->setUnpassable(true);
    EXPECT_EQ(m_Field.getWalkability(), 1);
    EXPECT_TRUE(m_Field.isBlocked());

    m_Field.removeAppearanceInstance(1);
    m_Field.addAppearanceInstance(pPlayer->getPlaceholderInstance());
    pPlayer->setUnpassable(true);
    EXPECT_EQ(m_Field.getWalkability(), 2);
    EXPECT_TRUE(m_Field.isBlocked());
    pPlayer->markAsLocalPlayer();
    EXPECT_FALSE(m_Field.isBlocked());
}

TEST_F(WorldMapFieldTest, CreaturesAreMarkedOnTheMapWhileTheyStandOnIt)
{
    const auto pCreature = m_Objects.creature(1);
    {
        TWorldMapField Field(TWorldMapCoordinate(1, 1, 7));
        Field.addAppearanceInstance(pCreature->getPlaceholderInstance());
        EXPECT_TRUE(pCreature->isOnMap());
        Field.removeAppearanceInstance(0);
        EXPECT_FALSE(pCreature->isOnMap());
        Field.addAppearanceInstance(pCreature->getPlaceholderInstance());
        Field.setAppearanceInstances({m_Objects.ground()});
        EXPECT_FALSE(pCreature->isOnMap());
        Field.addAppearanceInstance(pCreature->getPlaceholderInstance());
        EXPECT_EQ(Field.takeCreaturePlaceholder(0), nullptr) << "index 0 is the ground";
        EXPECT_TRUE(pCreature->isOnMap());
    }
    EXPECT_FALSE(pCreature->isOnMap()) << "the field's end takes its creatures off the map";
}

TEST_F(WorldMapFieldTest, SettingThePileKeepsTheFirstTenAndSignalsEveryInsertion)
{
    TInstances Instances{m_Objects.ground()};
    for (int i = 0; i < 11; ++i)
    {
        Instances.push_back(m_Objects.object());
    }
    fill({m_Objects.ground()});
    QSignalSpy Changes(&m_Field, &TWorldMapField::appearanceInstancesChanged);
    m_Field.setAppearanceInstances(Instances);
    EXPECT_EQ(m_Field.getAppearanceInstances(), TInstances(Instances.begin(), Instances.begin() + 10));
    EXPECT_EQ(Changes.count(), 13);

    // The field's own pile set again stays as it is.
    m_Field.setAppearanceInstances(m_Field.getAppearanceInstances());
    EXPECT_EQ(m_Field.getAppearanceInstances(), TInstances(Instances.begin(), Instances.begin() + 10));
}

TEST_F(WorldMapFieldTest, WhatALookAUseAndAMoveMean)
{
    const TInstance pGround = m_Objects.ground();
    const TInstance pPool = m_Objects.object([](AppearanceFlags& F) { F.set_liquidpool(true); });
    EXPECT_EQ(m_Field.getTopLookObject(), TWorldMapField::TStackEntry(0, nullptr));
    EXPECT_EQ(m_Field.getTopUseObject(), TWorldMapField::TStackEntry(0, nullptr));

    // Ground and a pool: a use means the ground under the pool.
    fill({pGround, pPool});
    EXPECT_EQ(m_Field.getTopUseObject(), TWorldMapField::TStackEntry(0, pGround));
    EXPECT_EQ(m_Field.getTopUseTarget(), TWorldMapField::TStackEntry(0, pGround));
    EXPECT_EQ(m_Field.getTopLookObject(), TWorldMapField::TStackEntry(1, pPool));
    EXPECT_EQ(m_Field.getTopMoveObject(), TWorldMapField::TStackEntry(1, pPool));

    // A creature stands on it: a move still takes the pool, a use the ground.
    const TInstance pCreature = m_Objects.placeholder(1);
    m_Field.addAppearanceInstance(pCreature);
    EXPECT_EQ(m_Field.getAppearanceInstances(), (TInstances{pGround, pCreature, pPool}));
    EXPECT_EQ(m_Field.getTopMoveObject(), TWorldMapField::TStackEntry(2, pPool));
    EXPECT_EQ(m_Field.getTopUseObject(), TWorldMapField::TStackEntry(0, pGround));

    // An unmovable item on top hides the pool from a move, which takes the creature instead; a
    // look stops at the creature.
    const TInstance pStatue = m_Objects.object([](AppearanceFlags& F) { F.set_unmove(true); });
    m_Field.addAppearanceInstance(pStatue);
    EXPECT_EQ(m_Field.getTopMoveObject(), TWorldMapField::TStackEntry(1, pCreature));
    EXPECT_EQ(m_Field.getTopLookObject(), TWorldMapField::TStackEntry(1, pCreature));

    // A force-use thing low in the pile is what a use means; an ignore-look top is not looked at.
    TWorldMapField Other(TWorldMapCoordinate(1, 1, 7));
    const TInstance pSwitch = m_Objects.object([](AppearanceFlags& F) {
        F.set_bottom(true);
        F.set_forceuse(true);
    });
    const TInstance pGlass = m_Objects.object([](AppearanceFlags& F) {
        F.set_top(true);
        F.set_ignore_look(true);
    });
    const TInstance pCorpse = m_Objects.object([](AppearanceFlags& F) {
        F.set_corpse(true);
        F.set_container(true);
    });
    Other.setAppearanceInstances({pGround, pSwitch, pGlass, pCorpse, m_Objects.object()});
    EXPECT_EQ(Other.getTopUseObject(), TWorldMapField::TStackEntry(1, pSwitch));
    EXPECT_EQ(Other.getTopUseTarget(), TWorldMapField::TStackEntry(1, pSwitch));
    EXPECT_EQ(Other.getTopLookObject().first, 3);
    EXPECT_EQ(Other.getTopCorpseContainer(), TWorldMapField::TStackEntry(3, pCorpse));
}

TEST_F(WorldMapFieldTest, TheMinimapShowsTheTopmostAutomapColour)
{
    EXPECT_FALSE(m_Field.getMinimapColour().isValid());
    fill({m_Objects.object([](AppearanceFlags& F) { F.mutable_automap()->set_color(30); }),
          m_Objects.object([](AppearanceFlags& F) { F.mutable_automap()->set_color(180); }), m_Objects.object()});
    EXPECT_EQ(m_Field.getMinimapColour(), ::shared::colorFromEightBitIndex(180));
}

TEST(WorldMapDrawOrderClass, ByKindAndFlags)
{
    norva::test::WorldMapObjects Objects;
    using norva::worldmap::appearanceDrawOrderClass;
    const auto flagged = [&](const std::function<void(AppearanceFlags&)>& Flags) -> const auto& {
        return Objects.type(Flags);
    };
    EXPECT_EQ(appearanceDrawOrderClass(flagged([](AppearanceFlags& F) { F.set_top(true); }), 1), 3);
    EXPECT_EQ(appearanceDrawOrderClass(flagged([](AppearanceFlags& F) { F.set_bottom(true); }), 1), 4);
    EXPECT_EQ(appearanceDrawOrderClass(flagged([](AppearanceFlags& F) { F.set_bottom(true); }), 0), 7);
    EXPECT_EQ(appearanceDrawOrderClass(flagged([](AppearanceFlags& F) { F.set_clip(true); }), 0), 8);
    EXPECT_EQ(appearanceDrawOrderClass(flagged([](AppearanceFlags& F) { F.mutable_bank(); }), 0), 9);
    EXPECT_EQ(appearanceDrawOrderClass(flagged([](AppearanceFlags& F) { F.set_lying_object(true); }), 0), 5);
    EXPECT_EQ(appearanceDrawOrderClass(flagged({}), 0), 6);
    const auto Effect = norva::test::makeType(norva::appearances::APPEARANCE_KIND_EFFECT, {{0, {}}},
                                              [](AppearanceFlags& F) { F.set_topeffect(true); });
    EXPECT_EQ(appearanceDrawOrderClass(Effect, 0), 1);
    const auto Missile = norva::test::makeType(norva::appearances::APPEARANCE_KIND_MISSILE, {{0, {}}});
    EXPECT_EQ(appearanceDrawOrderClass(Missile, 1), 0);
}

} // namespace
