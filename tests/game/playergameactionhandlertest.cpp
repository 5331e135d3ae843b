#include "game/playergameactionhandler.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/player/playerdata.h"
#include "input/actions/gameactionmount.h"
#include "input/actions/gameactionrequestoutfitsfromserver.h"
#include "input/actions/gameactionsethirelingname.h"
#include "input/actions/gameactionsethirelingoutfit.h"
#include "input/actions/gameactionsetplayeroutfit.h"
#include "input/actions/gameactionsetshowoffsocketconfiguration.h"
#include "input/actions/gameactionsettactics.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontogglemounted.h"
#include "input/actions/gameactiontype.h"
#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "support/messagecapture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace norva::test
{
namespace
{

namespace protocol = norva::protobuf::protocol;
namespace GameActionType = norva::input::GameActionType;
using norva::game::TPlayerGameActionHandler;

constexpr uint32_t ActingPlayerId = 0x10000002;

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
    const auto pPlayer = Fixture.pCreatureStorage->createCreature(ActingPlayerId);
    Fixture.pCreatureStorage->setPlayerId(ActingPlayerId);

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

protocol::OutfitColor colors(uint32_t Head, uint32_t Body, uint32_t Legs, uint32_t Feet)
{
    protocol::OutfitColor Colors;
    Colors.set_head(Head);
    Colors.set_torso(Body);
    Colors.set_legs(Legs);
    Colors.set_detail(Feet);
    return Colors;
}

protocol::Outfit outfit(uint32_t Type, const protocol::OutfitColor& Colors, uint32_t Addons)
{
    protocol::Outfit Outfit;
    Outfit.set_outfit_type_id(Type);
    *Outfit.mutable_colors() = Colors;
    Outfit.set_addons(Addons);
    return Outfit;
}

protocol::GameclientMessageMount mount(bool Mounted)
{
    protocol::GameclientMessageMount Message;
    Message.set_mounted(Mounted);
    return Message;
}

protocol::GameclientMessageSetOutfit hirelingOutfit(uint32_t Addons)
{
    protocol::GameclientMessageSetOutfit Message;
    Message.set_target(protocol::SETOUTFIT_HIRELING);
    *Message.mutable_outfit() = outfit(1107, colors(1, 2, 3, 4), Addons);
    Message.set_hireling_id(0x40000100);
    return Message;
}

std::shared_ptr<norva::input::IGameAction> hirelingOutfitAction(uint8_t FirstAddon, uint8_t SecondAddon)
{
    return std::make_shared<norva::input::TGameActionSetHirelingOutfit>(1107, std::array<uint8_t, 4>{1, 2, 3, 4},
                                                                        FirstAddon, SecondAddon, 0x40000100);
}

// The messages of mounting, the outfits and a hireling's name, byte for byte, each under the name
// of the signal that sent it.
TEST(PlayerGameActionHandler, MountsOutfitsAndHirelingNamesBecomeTheirMessages)
{
    using TSent = std::pair<std::string, std::string>;
    TActionFixture Fixture;
    std::vector<TSent> Sent;
    QObject::connect(&Fixture.Handler, &TPlayerGameActionHandler::sendMount,
                     [&Sent](const protocol::GameclientMessageMount& Message)
                     { Sent.emplace_back("Mount", Message.SerializeAsString()); });
    QObject::connect(&Fixture.Handler, &TPlayerGameActionHandler::sendSetOutfit,
                     [&Sent](const protocol::GameclientMessageSetOutfit& Message)
                     { Sent.emplace_back("SetOutfit", Message.SerializeAsString()); });
    QObject::connect(&Fixture.Handler, &TPlayerGameActionHandler::sendSetHirelingName,
                     [&Sent](const protocol::GameclientMessageSetHirelingName& Message)
                     { Sent.emplace_back("SetHirelingName", Message.SerializeAsString()); });

    protocol::GameclientMessageSetOutfit PlayerOutfit;
    PlayerOutfit.set_target(protocol::SETOUTFIT_PLAYER);
    *PlayerOutfit.mutable_outfit() = outfit(128, colors(78, 69, 58, 76), 3);
    PlayerOutfit.mutable_mount_and_summon()->set_mount_id(368);
    *PlayerOutfit.mutable_mount_and_summon()->mutable_mount_colors() = colors(10, 20, 30, 40);
    PlayerOutfit.mutable_mount_and_summon()->set_summon_id(1221);
    PlayerOutfit.mutable_mount_and_summon()->set_random_mount(true);

    protocol::GameclientMessageSetOutfit SocketOutfit;
    SocketOutfit.set_target(protocol::SETOUTFIT_SHOW_OFF_SOCKET);
    *SocketOutfit.mutable_outfit() = outfit(130, colors(5, 6, 7, 8), 1);
    protocol::ShowOffSocketData& Socket = *SocketOutfit.mutable_show_off_socket();
    Socket.mutable_target()->mutable_coordinate()->set_x(32100);
    Socket.mutable_target()->mutable_coordinate()->set_y(32200);
    Socket.mutable_target()->mutable_coordinate()->set_z(6);
    Socket.mutable_target()->set_stack_position(2);
    Socket.mutable_target()->set_type_id(24891);
    Socket.set_mount_id(370);
    *Socket.mutable_mount_colors() = colors(11, 12, 13, 14);
    Socket.set_direction(static_cast<protocol::CREATURE_DIRECTION>(3));
    Socket.set_show_socket(true);

    protocol::GameclientMessageSetHirelingName HirelingName;
    HirelingName.set_name(u8"Gr\u00fcnbart");
    HirelingName.set_object_instance_id(0x7001);
    HirelingName.set_creature_id(0x40000100);

    struct TCase
    {
        const char* name;
        std::shared_ptr<norva::input::IGameAction> action;
        TSent expected;
    };
    const TCase Cases[] = {
        {"mount", std::make_shared<norva::input::TGameActionMountPlayer>(), {"Mount", mount(true).SerializeAsString()}},
        {"dismount",
         std::make_shared<norva::input::TGameActionUnmountPlayer>(),
         {"Mount", mount(false).SerializeAsString()}},
        {"the own outfit",
         std::make_shared<norva::input::TGameActionSetPlayerOutfit>(128, std::array<uint8_t, 4>{78, 69, 58, 76}, 3, 368,
                                                                    std::array<uint8_t, 4>{10, 20, 30, 40}, 1221, 1),
         {"SetOutfit", PlayerOutfit.SerializeAsString()}},
        {"a hireling's outfit with both addons",
         hirelingOutfitAction(1, 1),
         {"SetOutfit", hirelingOutfit(3).SerializeAsString()}},
        {"a hireling's outfit with the second addon",
         hirelingOutfitAction(0, 1),
         {"SetOutfit", hirelingOutfit(2).SerializeAsString()}},
        {"a hireling's outfit with the first addon",
         hirelingOutfitAction(1, 0),
         {"SetOutfit", hirelingOutfit(1).SerializeAsString()}},
        {"a show-off socket",
         std::make_shared<norva::input::TGameActionSetShowOffSocketConfiguration>(
             norva::worldmap::TWorldMapCoordinate(32100, 32200, 6), 2, 24891, 130, std::array<uint8_t, 4>{5, 6, 7, 8},
             1, 370, std::array<uint8_t, 4>{11, 12, 13, 14}, 3, true),
         {"SetOutfit", SocketOutfit.SerializeAsString()}},
        {"a hireling's name",
         std::make_shared<norva::input::TGameActionSetHirelingName>(
             GameActionType::SetHirelingName, QString::fromUtf8(u8"Gr\u00fcnbart"), 0x7001, 0x40000100),
         {"SetHirelingName", HirelingName.SerializeAsString()}},
    };
    for (const TCase& Case : Cases)
    {
        Sent.clear();
        Fixture.Handler.handleGameAction(Case.action);
        ASSERT_EQ(Sent.size(), 1u) << Case.name;
        EXPECT_EQ(Sent[0].first, Case.expected.first) << Case.name;
        EXPECT_EQ(Sent[0].second, Case.expected.second) << Case.name;
    }
    EXPECT_TRUE(Fixture.Published.empty());
}

// The operations themselves throw; the entry point logs what they throw and sends nothing.
TEST(PlayerGameActionHandler, OutOfRangeKindsAndModesThrowFromTheirOperations)
{
    TActionFixture Fixture;
    try
    {
        Fixture.Handler.handleRequestOutfitsAction(
            std::make_shared<norva::input::TGameActionRequestOutfitsFromServer>(4, 0, 0));
        FAIL() << "kind 4 was accepted";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "unhandled enum value");
    }
    try
    {
        Fixture.Handler.handleSetTacticsAction(
            std::make_shared<norva::input::TGameActionSetTactics>(GameActionType::SetTactics, 2, 1, 1, 4));
        FAIL() << "PvP mode 4 was accepted";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "unhandled enum value");
    }
    EXPECT_EQ(Fixture.pPlayerData->getPvpMode(), 4) << "the modes are stored before they are checked";
    EXPECT_EQ(Fixture.sentCount(), 0u);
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
