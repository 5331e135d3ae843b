// The real game client walks its character in the local world over loopback: held movement keys
// reach the server as single steps, a walk to a field several fields away as a path that the
// server walks, and the client's character ends where the server put it.
#include "../../client/gameclient/gameclienttestsupport.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "appearances/worldmapappearanceinstance.h"
#include "creatures/creature.h"
#include "client/session/gameservergamesession.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionsmartclick.h"
#include "input/actions/gameactionuse.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/movementintenttargetcoordinate.h"
#include "input/keyboardstatusstorage.h"
#include "creatures/creaturestorage.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldlink/localworldlink.h"
#include "support/localworldsignin/localworldsignin.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/gameactions/worldmapgameactionprovider.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/worldmapcoordinate.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using norva::test::TLocalWorldGame;
using norva::test::TLocalWorldPosition;
using norva::test::TLocalWorldSignIn;
using norva::worldmap::TWorldMapCoordinate;

namespace
{

const QString OtherCharacterName = QStringLiteral("Bren Ashford");
constexpr uint32_t OtherCharacterId = 0x10000042;

class WalkingInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A second character of the world, for a link of the test's own.
        norva::test::TLocalWorldCharacterDefinition Other;
        Other.name = OtherCharacterName;
        Other.id = OtherCharacterId;
        Other.vocation = 3;
        localWorld.world.characters.push_back(Other);
        ASSERT_NO_THROW(localWorld.startServer());
        // The generated assets the local world's map is made of, so that the client knows which
        // things are ground and which block a step.
        localWorld.prepareInstallation(parts.installation);
        client = parts.makeClient();
        client->start();
        ASSERT_TRUE(TLocalWorldSignIn::waitForAssets(*client));

        session = localWorld.signIn(*client);
        ASSERT_NE(session, nullptr);

        // Frames as the window would ask for them.
        TLocalWorldSignIn::driveFrames(frames, session);

        ASSERT_TRUE(TLocalWorldSignIn::waitForPlayerCreature(*session));
        player = session->getPlayerCreature().lock();
        ASSERT_EQ(player->getPosition(), TWorldMapCoordinate(100, 102, 7));
    }

    const TLocalWorldGame& game() const { return *localWorld.serverSession().game; }

    // The walking requests the server received since From, by opcode.
    std::vector<QByteArray> walkingRequests(std::size_t From = 0) const
    {
        std::vector<QByteArray> requests;
        const auto& messages = localWorld.serverSession().clientMessages;
        for (std::size_t index = From; index < messages.size(); ++index)
        {
            const auto opcode = static_cast<uint8_t>(messages[index].at(0));
            if (opcode >= norva::test::clientopcodes::GoPath && opcode <= norva::test::clientopcodes::GoNorthWest)
            {
                requests.push_back(messages[index]);
            }
        }
        return requests;
    }

    // The requests as hex bytes, for a failure message that shows what the server was asked.
    static std::string hexOf(const std::vector<QByteArray>& Requests)
    {
        QByteArray text;
        for (const QByteArray& request : Requests)
        {
            text += request.toHex() + ' ';
        }
        return text.toStdString();
    }

    std::size_t messageCount() const { return localWorld.serverSession().clientMessages.size(); }

    // The action a plain left click on the middle of Field performs: the smart click among the
    // game actions of that point of the map.
    std::shared_ptr<norva::input::IGameAction> smartClickAt(const TWorldMapCoordinate& Field)
    {
        // A click picks from the frame last prepared: its floors and its light decide what can be
        // seen at the point. Until a frame is prepared with the field's things and the world's
        // light known, the point lies outside the drawn light (or in the dark before the world's
        // light), and the click only says that nothing is seen there.
        EXPECT_TRUE(norva::test::waitWithEvents(
            [&]
            {
                const auto pKnown = session->getWorldMapStorage()->getField(Field);
                return pKnown && pKnown->hasLookableGroundOrBottom() &&
                       session->getAmbientLightStorage()->getAmbientLight().intensity > 0;
            },
            10000));
        const int FramesBefore = session->getPreparedFrameCount();
        EXPECT_TRUE(norva::test::waitWithEvents([&] { return session->getPreparedFrameCount() > FramesBefore; }, 10000));
        // A field's map pixels run from ((x + floor) * 32, (y + floor) * 32); its middle.
        const auto Actions = session->getWorldMapGameActionProvider()->getGameActions(
            (Field.getX() + Field.getZ()) * 32 + 16, (Field.getY() + Field.getZ()) * 32 + 16);
        std::string Types;
        std::shared_ptr<norva::input::IGameAction> pClick;
        for (const auto& pAction : Actions)
        {
            Types += std::to_string(pAction->getType()) + " ";
            if (const auto* pSmartClick = dynamic_cast<const norva::input::TGameActionSmartClick*>(pAction.get()))
            {
                pClick = pSmartClick->getGameAction();
            }
        }
        EXPECT_TRUE(pClick) << "actions: " << Types;
        return pClick;
    }

    bool standsOn(const TLocalWorldPosition& Position) const
    {
        return game().getPlayer().position == Position &&
               player->getPosition() == TWorldMapCoordinate(Position.x, Position.y, Position.z) && !player->isMoving();
    }

    // The walk to Target that the game actions for a point on the map would take.
    void walkTo(const TLocalWorldPosition& Target)
    {
        emit client->publishGameAction(norva::input::createMoveToCoordinateGameAction(
            TWorldMapCoordinate(Target.x, Target.y, Target.z), true));
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return standsOn(Target); }, 10000))
            << "server " << game().getPlayer().position.x << "," << game().getPlayer().position.y << ", client "
            << player->getPosition();
    }

    // What the client's map holds on a field: the type ids of its objects and the names of its
    // creatures, in stack order.
    std::vector<uint32_t> typesOn(const TLocalWorldPosition& Position) const
    {
        std::vector<uint32_t> Types;
        const auto pField = session->getWorldMapStorage()->getField(TWorldMapCoordinate(Position.x, Position.y, Position.z));
        if (pField)
        {
            for (const auto& pInstance : pField->getAppearanceInstances())
            {
                Types.push_back(pInstance->getAppearanceType().getId());
            }
        }
        return Types;
    }

    QStringList creaturesOn(const TLocalWorldPosition& Position) const
    {
        QStringList Names;
        const auto pField = session->getWorldMapStorage()->getField(TWorldMapCoordinate(Position.x, Position.y, Position.z));
        if (pField)
        {
            for (const auto& pCreature : pField->getCreatures())
            {
                Names << pCreature->getDisplayName();
            }
        }
        return Names;
    }

    norva::test::TLocalWorldSignIn localWorld;
    norva::test::TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
    std::shared_ptr<norva::client::TGameserverGameSession> session;
    std::shared_ptr<norva::creatures::TCreature> player;
    QTimer frames;
};

TEST_F(WalkingInTheLocalWorld, HeldKeysSendSingleStepsAndAClickFarAwayAPath)
{
    const auto storage = client->getKeyboardStatusStorage();
    ASSERT_TRUE(storage);

    // Up held for a while, then released: only single steps north reach the server.
    storage->onKeyPressed(Qt::Key_Up, false, Qt::NoModifier);
    emit storage->checkForChangeAfterDelay(0);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return walkingRequests().size() >= 2; }, 10000))
        << walkingRequests().size();
    storage->onKeyReleased(Qt::Key_Up, false, Qt::NoModifier);
    emit storage->checkForChangeAfterDelay(0);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this]
        {
            const int steps = static_cast<int>(walkingRequests().size());
            return standsOn({100, 102 - steps, 7});
        },
        10000))
        << walkingRequests().size() << " steps; server " << game().getPlayer().position.y << ", client "
        << player->getPosition();
    const std::vector<QByteArray> keySteps = walkingRequests();
    for (const QByteArray& request : keySteps)
    {
        EXPECT_EQ(request, QByteArray(1, char(norva::test::clientopcodes::GoNorth)));
    }
    const int north = 102 - static_cast<int>(keySteps.size());
    ASSERT_GE(north, 97) << "the walk north stays inside the room";

    // A walk two fields west and two south (clear of the market board west of the room's middle):
    // the server is sent a path and walks it.
    const std::size_t before = messageCount();
    // The click's action, as a map click publishes it, enters through the client's routing.
    emit client->publishGameAction(
        norva::input::createMoveToCoordinateGameAction(TWorldMapCoordinate(98, north + 2, 7), true));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] {
            return standsOn({98, north + 2, 7});
        },
        10000))
        << "server " << game().getPlayer().position.x << "," << game().getPlayer().position.y << ", client "
        << player->getPosition() << "; walking requests since the click: " << hexOf(walkingRequests(before));
    const std::vector<QByteArray> clickRequests = walkingRequests(before);
    ASSERT_FALSE(clickRequests.empty());
    EXPECT_EQ(static_cast<uint8_t>(clickRequests.front().at(0)), norva::test::clientopcodes::GoPath);
    EXPECT_EQ(clickRequests.front().at(1), char(4)) << "four steps, planned at once";
    EXPECT_EQ(clickRequests.size(), 1u) << "the server walks the path by itself";
}

// The things the world's features put on the map (the market board, the stash, the locker, the
// second character to trade with) are there again after the player walked far enough for their
// fields to leave the view and come back.
TEST_F(WalkingInTheLocalWorld, TheWorldsThingsComeBackWithTheirFields)
{
    namespace ids = norva::test::assetgen::ids;
    const struct
    {
        TLocalWorldPosition at;
        uint32_t typeId;
    } Things[] = {{{97, 101, 7}, ids::Market}, {{97, 100, 7}, ids::SupplyStash}, {{99, 98, 7}, ids::Locker}};
    const TLocalWorldPosition PartnerField{97, 106, 7};
    const auto expectThingsThere = [&]
    {
        for (const auto& Thing : Things)
        {
            SCOPED_TRACE(testing::Message() << "field " << Thing.at.x << "," << Thing.at.y);
            const std::vector<uint32_t> Types = typesOn(Thing.at);
            EXPECT_NE(std::find(Types.begin(), Types.end(), Thing.typeId), Types.end());
        }
        EXPECT_EQ(creaturesOn(PartnerField), QStringList{QStringLiteral("Trading Partner")});
    };
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !creaturesOn(PartnerField).isEmpty(); }, 10000));
    expectThingsThere();

    // Six fields east the room's west wall and the column beside it (x 96 and 97) are out of view;
    // back at the start they are in view again.
    ASSERT_NO_FATAL_FAILURE(walkTo({106, 102, 7}));
    EXPECT_TRUE(typesOn(Things[0].at).empty()) << "the board's field left the view";
    EXPECT_TRUE(creaturesOn(PartnerField).isEmpty());
    ASSERT_NO_FATAL_FAILURE(walkTo({100, 102, 7}));
    expectThingsThere();

    // The pedestals of the forge and the shrine are drawn, not only their outfits.
    for (const TLocalWorldPosition& Pedestal : {TLocalWorldPosition{102, 106, 7}, TLocalWorldPosition{105, 106, 7}})
    {
        SCOPED_TRACE(testing::Message() << "pedestal " << Pedestal.x << "," << Pedestal.y);
        const TWorldMapCoordinate At(Pedestal.x, Pedestal.y, Pedestal.z);
        const auto pField = session->getWorldMapStorage()->getField(At);
        ASSERT_TRUE(pField);
        std::vector<norva::appearances::TAppearanceInstanceSpriteDrawInfo> Drawn;
        for (const auto& pInstance : pField->getAppearanceInstances())
        {
            if (pInstance->getAppearanceType().getId() == ids::Pedestal)
            {
                std::dynamic_pointer_cast<norva::appearances::TWorldMapAppearanceInstance>(pInstance)
                    ->appendSpriteDrawInfos(At, Drawn);
            }
        }
        EXPECT_TRUE(std::any_of(Drawn.begin(), Drawn.end(),
                                [](const auto& Info)
                                { return Info.appearanceType && Info.appearanceType->getId() == ids::Pedestal; }));
    }
}

// A second character that enters the world stands beside the player's, as the client's map and
// creatures show it; its steps move it there and it leaves the map when its link ends.
TEST_F(WalkingInTheLocalWorld, AnotherCharacterIsSeenEnteringWalkingAndLeaving)
{
    auto pOther = std::make_unique<norva::test::TLocalWorldClientLink>();
    pOther->buildPipeline();
    ASSERT_TRUE(pOther->signIn(*localWorld.server, OtherCharacterName)) << pOther->connectionErrors.join('\n').toStdString();

    // The player stands on the start field, so the other steps aside to the next free one.
    const TLocalWorldPosition Beside{101, 102, 7};
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return creaturesOn(Beside) == QStringList{OtherCharacterName}; }, 10000))
        << creaturesOn(Beside).join(',').toStdString();
    const auto pCreature = session->getCreatureStorage()->getCreature(OtherCharacterId);
    ASSERT_TRUE(pCreature);
    EXPECT_TRUE(pCreature->isOnMap());

    pOther->queue->sendGoSouth(norva::protobuf::protocol::GameclientMessageGoSouth());
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] { return creaturesOn({101, 103, 7}) == QStringList{OtherCharacterName} && creaturesOn(Beside).isEmpty(); }, 10000));

    pOther.reset();
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return creaturesOn({101, 103, 7}).isEmpty(); }, 10000));
    EXPECT_FALSE(pCreature->isOnMap());
}

// A plain click on the ground (the smart click of the point) walks there.
TEST_F(WalkingInTheLocalWorld, AClickOnTheGroundWalksThere)
{
    const TWorldMapCoordinate Target(102, 104, 7);
    const std::shared_ptr<norva::input::IGameAction> pClick = smartClickAt(Target);
    ASSERT_TRUE(pClick);
    const auto* pWalk = dynamic_cast<const norva::input::TGameActionPlayerMovementIntent*>(pClick.get());
    ASSERT_NE(pWalk, nullptr) << "the smart click is of type " << pClick->getType();
    const auto* pTarget = dynamic_cast<const norva::input::TMovementIntentTargetCoordinate*>(pWalk->getIntent().get());
    ASSERT_NE(pTarget, nullptr);
    EXPECT_EQ(pTarget->getCoordinate(), Target);

    emit client->publishGameAction(pClick);
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return standsOn({102, 104, 7}); }, 10000));
}

// A plain click on the market board, a blocking thing the player uses, uses it from where the
// player stands: the world is asked to enter the market, and nobody walks into the board.
TEST_F(WalkingInTheLocalWorld, AClickOnTheMarketBoardUsesIt)
{
    const TWorldMapCoordinate Board(97, 101, 7);
    const std::shared_ptr<norva::input::IGameAction> pClick = smartClickAt(Board);
    ASSERT_TRUE(pClick);
    const auto* pUse = dynamic_cast<const norva::input::TGameActionUse*>(pClick.get());
    ASSERT_NE(pUse, nullptr) << "the smart click is of type " << pClick->getType();
    const auto* pAt =
        dynamic_cast<const norva::input::TLocationWorldMapCoordinateWithStackPositionContext*>(pUse->getLocation().get());
    ASSERT_NE(pAt, nullptr);
    EXPECT_EQ(pAt->getCoordinate(), Board);

    const std::size_t before = messageCount();
    emit client->publishGameAction(pClick);
    const auto boardUsed = [&]
    {
        const auto& messages = localWorld.serverSession().clientMessages;
        return std::any_of(messages.begin() + static_cast<std::ptrdiff_t>(before), messages.end(),
                           [](const QByteArray& Message)
                           {
                               return static_cast<uint8_t>(Message.at(0)) == norva::test::clientopcodes::UseObject &&
                                      Message.mid(1, 5) == QByteArray::fromHex("6100650007");
                           });
    };
    EXPECT_TRUE(norva::test::waitWithEvents(boardUsed, 10000));
    EXPECT_TRUE(walkingRequests(before).empty());
}

} // namespace
