#include "game/playergameactionhandler.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/player/playerdata.h"
#include "input/actions/gameactionrequestoutfitsfromserver.h"
#include "input/actions/gameactionsettactics.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontogglemounted.h"
#include "input/actions/gameactiontype.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "support/messagecapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace norva::test
{
namespace
{

namespace protocol = norva::protobuf::protocol;
namespace GameActionType = norva::input::GameActionType;
using norva::game::TPlayerGameActionHandler;

constexpr uint32_t PlayerId = 0x10000002;

struct TActionFixture
{
    TActionFixture()
    {
        QObject::connect(&Handler, &TPlayerGameActionHandler::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction) { Published.push_back(pAction); });
        QObject::connect(&Handler, &TPlayerGameActionHandler::sendMount,
                         [this](const protocol::GameclientMessageMount& Message) { Mounts.push_back(Message); });
        QObject::connect(&Handler, &TPlayerGameActionHandler::sendGetOutfit,
                         [this](const protocol::GameclientMessageGetOutfit& Message)
                         { GetOutfits.push_back(Message); });
        QObject::connect(&Handler, &TPlayerGameActionHandler::sendSetTactics,
                         [this](const protocol::GameclientMessageSetTactics& Message) { Tactics.push_back(Message); });
        QObject::connect(&Handler, &TPlayerGameActionHandler::sendInspectPlayer,
                         [this](const protocol::GameclientMessageInspectPlayer& Message)
                         { Inspects.push_back(Message); });
    }

    std::size_t sentCount() const { return Mounts.size() + GetOutfits.size() + Tactics.size() + Inspects.size(); }

    std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage =
        std::make_shared<norva::creatures::TCreatureStorage>();
    std::shared_ptr<norva::game::TPlayerData> pPlayerData = std::make_shared<norva::game::TPlayerData>();
    TPlayerGameActionHandler Handler{pCreatureStorage, pPlayerData};
    std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
    std::vector<protocol::GameclientMessageMount> Mounts;
    std::vector<protocol::GameclientMessageGetOutfit> GetOutfits;
    std::vector<protocol::GameclientMessageSetTactics> Tactics;
    std::vector<protocol::GameclientMessageInspectPlayer> Inspects;
};

TEST(PlayerGameActionHandler, InspectionPermissionWithoutTarget)
{
    TActionFixture Fixture;
    Fixture.Handler.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(18));
    Fixture.Handler.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(19));
    ASSERT_EQ(Fixture.Inspects.size(), 2u);
    EXPECT_EQ(Fixture.Inspects[0].command(), protocol::INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL);
    EXPECT_EQ(Fixture.Inspects[1].command(), protocol::INSPECT_PLAYER_COMMAND_UNSET_ALLOW_ALL);
    EXPECT_FALSE(Fixture.Inspects[0].has_creature_id());
    EXPECT_FALSE(Fixture.Inspects[1].has_creature_id());
}

TEST(PlayerGameActionHandler, ToggleMountedPublishesTheOppositeAndSendsNothing)
{
    TActionFixture Fixture;
    const auto pPlayer = Fixture.pCreatureStorage->createCreature(PlayerId);
    Fixture.pCreatureStorage->setPlayerId(PlayerId);

    pPlayer->setMounted(true);
    Fixture.Handler.handleGameAction(std::make_shared<norva::input::TGameActionToggleMounted>());
    pPlayer->setMounted(false);
    Fixture.Handler.handleGameAction(std::make_shared<norva::input::TGameActionToggleMounted>());
    ASSERT_EQ(Fixture.Published.size(), 2u);
    EXPECT_EQ(Fixture.Published[0]->getType(), GameActionType::UnmountPlayer);
    EXPECT_EQ(Fixture.Published[1]->getType(), GameActionType::MountPlayer);
    EXPECT_EQ(Fixture.sentCount(), 0u);

    // The published actions come back through the router and become the messages.
    Fixture.Handler.handleGameAction(Fixture.Published[0]);
    Fixture.Handler.handleGameAction(Fixture.Published[1]);
    ASSERT_EQ(Fixture.Mounts.size(), 2u);
    EXPECT_TRUE(Fixture.Mounts[0].has_mounted());
    EXPECT_FALSE(Fixture.Mounts[0].mounted());
    EXPECT_TRUE(Fixture.Mounts[1].mounted());
}

TEST(PlayerGameActionHandler, OutfitRequestKinds)
{
    TActionFixture Fixture;
    TMessageCapture Capture;
    Fixture.Handler.handleGameAction(
        std::make_shared<norva::input::TGameActionRequestOutfitsFromServer>(3, 1234, 0x40000005));
    Fixture.Handler.handleGameAction(std::make_shared<norva::input::TGameActionRequestOutfitsFromServer>(4, 1, 2));
    ASSERT_EQ(Fixture.GetOutfits.size(), 1u) << "kind 4 sends nothing";
    EXPECT_EQ(Fixture.GetOutfits[0].request_type(), protocol::GETOUTFIT_TRY_HIRELING_OUTFIT);
    EXPECT_EQ(Fixture.GetOutfits[0].try_on_id(), 1234u);
    EXPECT_EQ(Fixture.GetOutfits[0].hireling_id(), 0x40000005u);
    EXPECT_EQ(Capture.messages(QtCriticalMsg),
              QStringList{"Error while handling the game action of type 100: unhandled enum value"});
}

TEST(PlayerGameActionHandler, TacticsAreStoredAndSent)
{
    TActionFixture Fixture;
    Fixture.Handler.handleGameAction(
        std::make_shared<norva::input::TGameActionSetTactics>(GameActionType::SetTactics, 1, 0, 1, 3));
    EXPECT_EQ(Fixture.pPlayerData->getCombatMode(), 1);
    EXPECT_FALSE(Fixture.pPlayerData->getChaseMode());
    EXPECT_TRUE(Fixture.pPlayerData->getSecureMode());
    EXPECT_EQ(Fixture.pPlayerData->getPvpMode(), 3);
    ASSERT_EQ(Fixture.Tactics.size(), 1u);
    EXPECT_EQ(Fixture.Tactics[0].attack_mode(), protocol::ATTACK_MODE_OFFENSIVE);
    EXPECT_TRUE(Fixture.Tactics[0].has_chase_enabled());
    EXPECT_FALSE(Fixture.Tactics[0].chase_enabled());
    EXPECT_TRUE(Fixture.Tactics[0].secure_mode_enabled());
    EXPECT_EQ(Fixture.Tactics[0].pvp_mode(), protocol::TACTICS_PVP_MODE_RED_FIST);
}

TEST(PlayerGameActionHandler, InvalidTacticsAreStoredButNotSent)
{
    TActionFixture Fixture;
    TMessageCapture Capture;
    Fixture.Handler.handleGameAction(
        std::make_shared<norva::input::TGameActionSetTactics>(GameActionType::SetTactics, 0, 1, 0, 1));
    EXPECT_EQ(Fixture.pPlayerData->getCombatMode(), 0);
    EXPECT_FALSE(Fixture.pPlayerData->getSecureMode());
    EXPECT_EQ(Fixture.pPlayerData->getPvpMode(), 1);
    EXPECT_TRUE(Fixture.Tactics.empty());
    EXPECT_EQ(Capture.messages(QtCriticalMsg).size(), 1);
}

TEST(PlayerGameActionHandler, OtherActionsAndEmptyPointersAreIgnored)
{
    TActionFixture Fixture;
    Fixture.Handler.handleGameAction(nullptr);
    Fixture.Handler.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(GameActionType::Look));
    EXPECT_EQ(Fixture.sentCount(), 0u);
    EXPECT_TRUE(Fixture.Published.empty());
}

} // namespace
} // namespace norva::test
