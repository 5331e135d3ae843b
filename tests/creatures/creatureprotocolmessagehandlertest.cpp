// The creature protocol handler on a real creature storage and world-map storage: creation,
// replacement and update from creature data, the order in which the data is applied, marks,
// targets and moves.
#include "../worldmap/worldmaphandlertestsupport.h"

#include "appearances/outfitappearanceinstance.h"
#include "creatures/creatureplaceholderappearanceinstance.h"

#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using namespace norva::test;
using norva::creatures::TCreature;
using norva::creatures::TCreatureOtherIcon;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapCuboid;
using norva::worldmap::TWorldMapExtent;

pbp::CreatureData data(std::uint32_t Id, std::uint32_t Replaced)
{
    pbp::CreatureData Data;
    Data.set_creature_id(Id);
    Data.set_replaced_creature_id(Replaced);
    return Data;
}

class CreatureProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    std::shared_ptr<TCreature> create(std::uint32_t Id, pbp::CreatureData Data = {})
    {
        Data.set_creature_id(Id);
        Data.set_replaced_creature_id(0);
        m_Handler.updateOrCreateCreatureFromProtobuf(Data);
        return m_World.pCreatures->getCreature(Id);
    }

    THandlerWorld m_World;
    norva::creatures::TCreatureProtocolMessageHandler& m_Handler = *m_World.pCreatureHandler;
};

TEST_F(CreatureProtocolMessageHandlerTest, anUpdateChangesOnlyThePresentFieldsOfAKnownCreature)
{
    pbp::CreatureData Full;
    Full.set_name("Some Player");
    Full.set_speed(220);
    const auto pCreature = create(1000001, Full);
    ASSERT_TRUE(pCreature);
    const std::int32_t Sequence = pCreature->getSequenceNumber();

    pbp::GameserverMessageCreatureHealth Health;
    *Health.mutable_creature() = data(1000001, 1000001);
    Health.mutable_creature()->set_health_percent(50);
    m_Handler.handleCreatureHealthMessage(Health);

    EXPECT_EQ(m_World.pCreatures->getCreature(1000001), pCreature) << "updated, not replaced";
    EXPECT_EQ(pCreature->getHealthPercent(), 50);
    EXPECT_EQ(pCreature->getSpeed(), 220);
    EXPECT_EQ(pCreature->getDisplayName(), QStringLiteral("Some Player"));
    EXPECT_EQ(pCreature->getSequenceNumber(), Sequence);

    // An update of an unknown creature makes none.
    pbp::GameserverMessageCreatureUpdate Unknown;
    *Unknown.mutable_creature() = data(77, 77);
    m_Handler.handleCreatureUpdateMessage(Unknown);
    EXPECT_FALSE(m_World.pCreatures->getCreature(77));
}

TEST_F(CreatureProtocolMessageHandlerTest, aNewRecordReplacesAndAnnouncesThePlayerOnEveryCreation)
{
    const auto pFirst = create(42);
    const auto pSecond = create(42);
    ASSERT_TRUE(pSecond);
    EXPECT_NE(pFirst, pSecond) << "created anew although 42 existed";

    create(5);
    pbp::GameserverMessageCreatureData Replacing;
    *Replacing.mutable_creature() = data(6, 5);
    m_Handler.handleCreatureDataMessage(Replacing);
    EXPECT_FALSE(m_World.pCreatures->getCreature(5));
    EXPECT_TRUE(m_World.pCreatures->getCreature(6));

    pbp::GameserverMessageLoginSuccess Login;
    Login.set_player_id(900);
    m_Handler.handleLoginSuccessMessage(Login);
    EXPECT_EQ(m_World.pCreatures->getPlayerId(), 900u);
    QSignalSpy PlayerAdded(m_World.pCreatures.get(), &norva::creatures::TCreatureStorage::playerAdded);
    create(900);
    create(900);
    EXPECT_EQ(PlayerAdded.count(), 2);
    m_Handler.updateOrCreateCreatureFromProtobuf(data(900, 900));
    EXPECT_EQ(PlayerAdded.count(), 2) << "an update announces nothing";

    pbp::GameserverMessageSessionDumpStart DumpStart;
    DumpStart.set_start_value(901);
    m_Handler.handleSessionDumpStartMessage(DumpStart);
    EXPECT_EQ(m_World.pCreatures->getPlayerId(), 901u);
}

TEST_F(CreatureProtocolMessageHandlerTest, lightMarksMountAndIcons)
{
    pbp::CreatureData Data;
    Data.set_light_brightness(7);
    Data.set_mark_color(216);
    Data.mutable_mount()->set_outfit_type_id(MountId);
    const auto pCreature = create(3, Data);
    EXPECT_EQ(pCreature->getLight().intensity, 7);
    EXPECT_EQ(pCreature->getLight().color, QColor(0, 0, 0)) << "no colour index reads as 0";
    ASSERT_EQ(pCreature->getMarkColors().size(), 1u);
    EXPECT_EQ(pCreature->getMarkColors()[0], QColor(0, 0, 0, 255));
    EXPECT_TRUE(pCreature->isMounted());
    const auto pMount = pCreature->getMountInstance();
    ASSERT_TRUE(pMount);

    pbp::CreatureData Update = data(3, 3);
    Update.set_mark_color(255);
    Update.mutable_mount()->set_outfit_type_id(0);
    m_Handler.updateOrCreateCreatureFromProtobuf(Update);
    EXPECT_TRUE(pCreature->getMarkColors().empty());
    EXPECT_FALSE(pCreature->isMounted());
    EXPECT_EQ(pCreature->getMountInstance(), pMount) << "the mount instance stays";

    // Both icons given: a player keeps the player icon, a monster the creature icon.
    pbp::CreatureData Icons;
    Icons.set_has_other_icons(true);
    pbp::CreatureOtherIcons* pIcon = Icons.add_other_icons();
    pIcon->set_player_icon(pbp::PLAYERICON_DOVE);
    pIcon->set_creature_icon(pbp::CREATUREICON_SAP_STRENGTH);
    pIcon->set_value(0x10005);
    Icons.add_other_icons();
    Icons.set_creature_type(pbp::CREATURE_TYPE_PLAYER);
    const auto pPlayer = create(10, Icons);
    Icons.set_creature_type(pbp::CREATURE_TYPE_MONSTER);
    const auto pMonster = create(11, Icons);
    EXPECT_EQ(pPlayer->getOtherIcons(), std::vector<TCreatureOtherIcon>({{TCreatureOtherIcon::PlayerIcon, 11, 5}}));
    EXPECT_EQ(pMonster->getOtherIcons(), std::vector<TCreatureOtherIcon>({{TCreatureOtherIcon::CreatureIcon, 2, 5}}));

    // The icons are replaced only under a true flag: a false one keeps them, a true one without
    // entries removes them all.
    pbp::CreatureData IconFlag = data(10, 10);
    IconFlag.set_has_other_icons(false);
    m_Handler.updateOrCreateCreatureFromProtobuf(IconFlag);
    EXPECT_EQ(pPlayer->getOtherIcons().size(), 1u);
    IconFlag.set_has_other_icons(true);
    m_Handler.updateOrCreateCreatureFromProtobuf(IconFlag);
    EXPECT_TRUE(pPlayer->getOtherIcons().empty());
}

TEST_F(CreatureProtocolMessageHandlerTest, creatureDataIsAppliedInItsOrder)
{
    // The direction comes before the outfit, which is made facing it.
    pbp::CreatureData Data;
    Data.set_direction(pbp::CREATURE_DIRECTION_WEST);
    Data.mutable_outfit()->set_outfit_type_id(OutfitId);
    const auto pCreature = create(20, Data);
    ASSERT_TRUE(pCreature->getOutfitInstance());
    EXPECT_EQ(pCreature->getOutfitInstance()->getIdleDirection(), 3);

    // A vocation the client does not know stops the record: what came before it stays, the
    // outfit after it is not made.
    pbp::CreatureData Bad = data(20, 20);
    Bad.set_name("Renamed");
    Bad.set_vocation(static_cast<pbp::VOCATION>(7));
    Bad.mutable_outfit()->set_outfit_type_id(OutfitId);
    const auto pOutfit = pCreature->getOutfitInstance();
    try
    {
        m_Handler.updateOrCreateCreatureFromProtobuf(Bad);
        ADD_FAILURE() << "no error";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "unhandled enum value");
    }
    EXPECT_EQ(pCreature->getDisplayName(), QStringLiteral("Renamed"));
    EXPECT_EQ(pCreature->getOutfitInstance(), pOutfit);

    // So does an icon outside the table, after the icons before it.
    pbp::CreatureData BadIcon = data(20, 20);
    BadIcon.set_has_other_icons(true);
    BadIcon.add_other_icons()->set_player_icon(pbp::PLAYERICON_DOVE);
    BadIcon.add_other_icons()->set_player_icon(static_cast<pbp::PLAYERICON>(22));
    EXPECT_THROW(m_Handler.updateOrCreateCreatureFromProtobuf(BadIcon), std::runtime_error);
    EXPECT_EQ(pCreature->getOtherIcons().size(), 1u);
}

TEST_F(CreatureProtocolMessageHandlerTest, marksAndTargets)
{
    const auto pCreature = create(30);
    m_World.pClock->set(5000);
    pbp::GameserverMessageCreatureMarks Flash;
    Flash.set_creature_id(30);
    Flash.set_mark_kind(1);
    Flash.set_mark_color(215);
    m_Handler.handleCreatureMarksMessage(Flash);
    EXPECT_TRUE(pCreature->advanceToTime(5999)) << "shows for a second from the clock's time";
    EXPECT_FALSE(pCreature->advanceToTime(6001));

    pbp::GameserverMessageCreatureMarks Lasting = Flash;
    Lasting.set_mark_kind(2);
    m_Handler.handleCreatureMarksMessage(Lasting);
    EXPECT_EQ(pCreature->getMarkColors(), std::vector<QColor>({QColor(255, 255, 255)}));
    Lasting.set_creature_id(31);
    EXPECT_NO_THROW(m_Handler.handleCreatureMarksMessage(Lasting));

    create(31);
    pbp::GameserverMessageClearTarget Clear;
    m_World.pCreatures->setAttackTarget(30);
    Clear.set_creature_id(31);
    m_Handler.handleClearTargetMessage(Clear);
    EXPECT_EQ(m_World.pCreatures->getAttackTargetId(), 30u) << "another creature";
    Clear.set_creature_id(30);
    m_Handler.handleClearTargetMessage(Clear);
    EXPECT_EQ(m_World.pCreatures->getAttackTargetId(), 0u);
    m_World.pCreatures->setFollowTarget(31);
    Clear.set_creature_id(31);
    m_Handler.handleClearTargetMessage(Clear);
    EXPECT_EQ(m_World.pCreatures->getFollowTargetId(), 0u);
}

class CreatureMoveTest : public CreatureProtocolMessageHandlerTest
{
protected:
    CreatureMoveTest()
    {
        m_World.pWorldMap->setStoredVolume(
            TWorldMapCuboid(TWorldMapCoordinate(90, 190, 7), TWorldMapExtent(20, 20, 1)));
        for (const TWorldMapCoordinate& Field : {m_Origin, m_Next, m_Far})
        {
            m_World.pWorldMap->getOrCreateField(Field)->addAppearanceInstance(
                m_World.pFactory->createFromMessage(objectRecord(GroundId), Field, {}));
        }
        m_pCreature = create(50);
        m_pCreature->setSpeed(100);
        m_World.pWorldMap->placeCreature(m_pCreature->getPlaceholderInstance(), m_Origin);
    }

    pbp::GameserverMessageMoveCreature moveById(const TWorldMapCoordinate& To) const
    {
        pbp::GameserverMessageMoveCreature Message;
        Message.set_creature_id(50);
        setCoordinate(*Message.mutable_to_coordinate(), To.getX(), To.getY(), To.getZ());
        return Message;
    }

    std::size_t pileSize(const TWorldMapCoordinate& Field) const
    {
        return m_World.pWorldMap->getField(Field)->getAppearanceInstances().size();
    }

    const TWorldMapCoordinate m_Origin{100, 200, 7};
    const TWorldMapCoordinate m_Next{101, 199, 7};
    const TWorldMapCoordinate m_Far{103, 199, 7};
    std::shared_ptr<TCreature> m_pCreature;
};

TEST_F(CreatureMoveTest, aCreatureMovedByIdLeavesItsOldFieldAndSteps)
{
    m_World.pClock->set(1000);
    m_Handler.handleMoveCreatureMessage(moveById(m_Next));

    EXPECT_EQ(pileSize(m_Origin), 1u) << "only the ground stays behind";
    ASSERT_EQ(pileSize(m_Next), 2u);
    EXPECT_EQ(m_World.pWorldMap->getField(m_Next)->getTopCreature(), m_pCreature->getPlaceholderInstance());
    EXPECT_EQ(m_pCreature->getPosition(), m_Next);
    EXPECT_TRUE(m_pCreature->isMoving());
    EXPECT_GT(m_pCreature->getStepEndTime(), 1000);

    // A jump of two fields or more moves without a step.
    m_Handler.handleMoveCreatureMessage(moveById(m_Far));
    EXPECT_EQ(pileSize(m_Next), 1u);
    EXPECT_EQ(pileSize(m_Far), 2u);
    EXPECT_FALSE(m_pCreature->isMoving());
}

TEST_F(CreatureMoveTest, aMoveByFieldAndStackPositionAndTheErrorsOfAMove)
{
    pbp::GameserverMessageMoveCreature ByField;
    setCoordinate(*ByField.mutable_from_coordinate(), 100, 200, 7);
    ByField.set_from_stack_position(1);
    setCoordinate(*ByField.mutable_to_coordinate(), 101, 199, 7);
    m_Handler.handleMoveCreatureMessage(ByField);
    EXPECT_EQ(pileSize(m_Origin), 1u);
    EXPECT_EQ(pileSize(m_Next), 2u);
    EXPECT_EQ(m_pCreature->getPosition(), m_Next);

    pbp::GameserverMessageMoveCreature Unknown = moveById(m_Origin);
    Unknown.set_creature_id(51);
    try
    {
        m_Handler.handleMoveCreatureMessage(Unknown);
        ADD_FAILURE() << "no error";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "no creature with id 51 found");
    }
    EXPECT_THROW(m_Handler.handleMoveCreatureMessage(ByField), std::runtime_error) << "no creature there any more";
}

} // namespace
