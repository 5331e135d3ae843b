#include "creaturestestsupport.h"

#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"

#include <QSignalSpy>

namespace
{

using namespace norva::creatures;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapCuboid;
using norva::worldmap::TWorldMapExtent;

const QColor NoMark(0, 0, 0, 0);
// The frame colours of the creature under the mouse, the follow target and the attack target.
const QColor Highlight(255, 255, 255);
const QColor Follow(0, 255, 0);
const QColor FollowHighlighted(128, 255, 128);
const QColor Attack(255, 0, 0);
const QColor AttackHighlighted(255, 128, 128);

class CreatureStorageTest : public norva::test::CreatureMarkSettingsTest
{
protected:
    // The one target mark a creature shows; NoMark when none.
    QColor markOf(std::uint32_t Id) const
    {
        const auto Colors = m_Storage.getCreature(Id)->getMarkColors();
        return Colors.empty() ? NoMark : Colors.front();
    }

    TCreatureStorage m_Storage;
};

TEST_F(CreatureStorageTest, CreatedCreaturesCarryTheirIdAndPlaceholderAndAreFoundById)
{
    const auto pCreature = m_Storage.createCreature(42);
    EXPECT_EQ(pCreature->getId(), 42U);
    EXPECT_EQ(m_Storage.getCreature(42), pCreature);
    EXPECT_EQ(m_Storage.getCreature(43), nullptr);
    ASSERT_NE(pCreature->getPlaceholderInstance(), nullptr);
    EXPECT_EQ(pCreature->getPlaceholderInstance()->getCreature(), pCreature);

    // Adding under the same id replaces.
    const auto pAgain = m_Storage.createCreature(42);
    EXPECT_EQ(m_Storage.getCreature(42), pAgain);

    m_Storage.removeCreature(42);
    m_Storage.removeCreature(42);
    EXPECT_EQ(m_Storage.getCreature(42), nullptr);
}

TEST_F(CreatureStorageTest, OnlyCreaturesAddedAfterThePlayerIdAreMarkedAsThePlayer)
{
    const auto pEarly = m_Storage.createCreature(7);
    m_Storage.setPlayerId(7);
    EXPECT_FALSE(pEarly->isLocalPlayer());
    EXPECT_EQ(m_Storage.getPlayer(), pEarly);

    const auto pPlayer = m_Storage.createCreature(7);
    EXPECT_TRUE(pPlayer->isLocalPlayer());
    EXPECT_EQ(m_Storage.getPlayerId(), 7U);
    EXPECT_FALSE(m_Storage.createCreature(8)->isLocalPlayer());
}

TEST_F(CreatureStorageTest, AnnouncingThePlayerHandsOutAWeakPointer)
{
    const auto pPlayer = m_Storage.createCreature(7);
    QSignalSpy Added(&m_Storage, &TCreatureStorage::playerAdded);
    m_Storage.announcePlayer(pPlayer);
    ASSERT_EQ(Added.count(), 1);
    EXPECT_EQ(Added.at(0).at(0).value<std::weak_ptr<TCreature>>().lock(), pPlayer);
}

TEST_F(CreatureStorageTest, FollowingTheHighlightedCreatureLightensItsMark)
{
    m_Storage.createCreature(7);
    m_Storage.setHighlightedCreature(7);
    EXPECT_EQ(markOf(7), Highlight);

    m_Storage.setFollowTarget(7);
    EXPECT_EQ(markOf(7), FollowHighlighted);
    m_Storage.setHighlightedCreature(0);
    EXPECT_EQ(markOf(7), Follow);
    EXPECT_EQ(m_Storage.getHighlightedCreatureId(), 0U);
    m_Storage.setFollowTarget(0);
    EXPECT_EQ(markOf(7), NoMark);
    EXPECT_EQ(m_Storage.getFollowTargetId(), 0U);
}

TEST_F(CreatureStorageTest, AttackingEndsFollowingAndTheOtherWayRound)
{
    m_Storage.createCreature(5);
    m_Storage.createCreature(9);
    m_Storage.setFollowTarget(9);
    m_Storage.setAttackTarget(5);
    EXPECT_EQ(m_Storage.getAttackTargetId(), 5U);
    EXPECT_EQ(m_Storage.getFollowTargetId(), 0U);
    EXPECT_EQ(markOf(9), NoMark);
    EXPECT_EQ(markOf(5), Attack);

    m_Storage.setFollowTarget(9);
    EXPECT_EQ(m_Storage.getAttackTargetId(), 0U);
    EXPECT_EQ(markOf(5), NoMark);
    EXPECT_EQ(markOf(9), Follow);
}

TEST_F(CreatureStorageTest, EndingTheAttackOnTheHighlightedCreatureLeavesTheHighlight)
{
    m_Storage.createCreature(5);
    m_Storage.setAttackTarget(5);
    m_Storage.setHighlightedCreature(5);
    EXPECT_EQ(markOf(5), AttackHighlighted);
    m_Storage.setAttackTarget(0);
    EXPECT_EQ(markOf(5), Highlight);
    EXPECT_EQ(m_Storage.getAttackTargetId(), 0U);

    // Leaving it with the mouse while it is attacked restores the plain attack colour.
    m_Storage.setAttackTarget(5);
    m_Storage.setHighlightedCreature(0);
    EXPECT_EQ(markOf(5), Attack);
}

TEST_F(CreatureStorageTest, UnknownIdsClearTheMarkAndStoreNone)
{
    m_Storage.createCreature(3);
    m_Storage.setHighlightedCreature(3);
    m_Storage.setHighlightedCreature(99);
    EXPECT_EQ(markOf(3), NoMark);
    EXPECT_EQ(m_Storage.getHighlightedCreatureId(), 0U);

    m_Storage.setAttackTarget(3);
    m_Storage.setAttackTarget(99);
    EXPECT_EQ(markOf(3), NoMark);
    EXPECT_EQ(m_Storage.getAttackTargetId(), 0U);
    m_Storage.setFollowTarget(99);
    EXPECT_EQ(m_Storage.getFollowTargetId(), 0U);
}

TEST_F(CreatureStorageTest, ARecreatedTargetGetsItsMarkBack)
{
    m_Storage.createCreature(5);
    m_Storage.setAttackTarget(5);
    m_Storage.removeCreature(5);
    // The target id outlives the creature.
    EXPECT_EQ(m_Storage.getAttackTargetId(), 5U);
    m_Storage.createCreature(5);
    EXPECT_EQ(markOf(5), Attack);

    m_Storage.setFollowTarget(5);
    m_Storage.removeCreature(5);
    m_Storage.createCreature(5);
    EXPECT_EQ(markOf(5), Follow);
}

TEST_F(CreatureStorageTest, TheBattleListAreaHoldsLivingOthersOnTheMapAndThePartyAnywhere)
{
    // The area: fields 100..109 x 200..209 of floors 6 and 7.
    const TWorldMapCuboid Area(TWorldMapCoordinate(100, 200, 6), TWorldMapExtent(10, 10, 2));
    m_Storage.setPlayerId(1);
    const auto place = [this](std::uint32_t Id, TWorldMapCoordinate Position, bool OnMap = true)
    {
        const auto pCreature = m_Storage.createCreature(Id);
        pCreature->setPosition(Position);
        if (OnMap)
        {
            m_Storage.setCreatureOnMap(Id);
        }
        return pCreature;
    };
    place(1, {105, 205, 6});
    place(2, {105, 205, 6});
    place(3, {105, 205, 6})->setHealthPercent(0);
    place(4, {105, 205, 6}, false);
    // One floor down it shows one field further right and down: 109 is the last column.
    place(5, {108, 205, 7});
    place(6, {109, 205, 7});
    // Above the area's first floor.
    place(7, {101, 201, 5});
    auto pMember = place(8, {500, 500, 2}, false);
    pMember->setPartyFlag(3);
    place(9, {99, 200, 6});
    place(10, {100, 209, 6});

    TCreatureStorage::TCreatures Selected = m_Storage.getCreaturesInArea(Area);
    std::vector<std::uint32_t> Ids;
    for (const auto& Entry : Selected)
    {
        Ids.push_back(Entry.first);
    }
    EXPECT_EQ(Ids, (std::vector<std::uint32_t>{2, 5, 8, 10}));

    m_Storage.clearCreatureOnMap(2);
    EXPECT_EQ(m_Storage.getCreaturesInArea(Area).count(2), 0U);
    m_Storage.clearAllOnMap();
    Selected = m_Storage.getCreaturesInArea(Area);
    ASSERT_EQ(Selected.size(), 1U);
    EXPECT_EQ(Selected.begin()->first, 8U);
}

} // namespace
