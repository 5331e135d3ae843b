// A drag of the local world's coins from their field onto another field, dropped as the map
// window drops it: the drop rule decides the amount, the world map's move handler sends the move
// through the live session's network pipeline, and the local world's server reads it off the wire.
#include "gamewindow/draganddropcontroller.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "protocol/gameactioncontexthelper.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"
#include "worldmap/gameactions/worldmapgameactionhandler.h"

#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using norva::test::TLocalWorldServer;
namespace in = norva::input;
namespace pb = norva::protobuf::protocol;

const QString WorldName = QStringLiteral("Aldora");
const QString DragSessionKey = QStringLiteral("71be-session-key");

// A move as the server reads it.
struct TReceivedMove
{
    int fromX, fromY, fromZ;
    int typeId;
    int stackPosition;
    int toX, toY, toZ;
    int count;
};

TReceivedMove readMove(const QByteArray& Message)
{
    norva::test::TWireCursor Cursor(Message);
    TReceivedMove Move{};
    Cursor.u8();
    Move.fromX = Cursor.u16();
    Move.fromY = Cursor.u16();
    Move.fromZ = Cursor.u8();
    Move.typeId = Cursor.u16();
    Move.stackPosition = Cursor.u8();
    Move.toX = Cursor.u16();
    Move.toY = Cursor.u16();
    Move.toZ = Cursor.u8();
    Move.count = Cursor.u8();
    EXPECT_TRUE(Cursor.atEnd());
    return Move;
}

class DragAndDropLocalWorld : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    DragAndDropLocalWorld()
        : server(norva::test::TLocalWorldRsaKey::forThisProgram(), world())
    {
        if (!server.listen(QHostAddress::AnyIPv4))
        {
            throw std::runtime_error("the local world cannot listen");
        }
        QObject::connect(&server, &TLocalWorldServer::clientMessageReceived,
                         [this](const QByteArray& Message)
                         {
                             if (static_cast<uint8_t>(Message.at(0)) == norva::test::clientopcodes::MoveObject)
                             {
                                 moves.push_back(Message);
                             }
                         });
    }

    static norva::test::TLocalWorldDescription world()
    {
        norva::test::TLocalWorldDescription Description;
        Description.worldName = WorldName;
        Description.sessionKey = DragSessionKey;
        return Description;
    }

    // Logs the character in and enters the world, then sends the handler's moves as the session
    // wires them.
    void enterWorld()
    {
        buildPipeline();
        int Entered = 0;
        QObject::connect(&server, &TLocalWorldServer::worldEntered, [&Entered] { ++Entered; });
        ASSERT_TRUE(signIn(server, QStringLiteral("Tam Reedwater"), QStringLiteral("127.0.0.2")));
        ASSERT_TRUE(norva::test::waitWithEvents([&Entered] { return Entered == 1; }));
        QObject::connect(&handler, &norva::worldmap::TWorldMapGameActionHandler::sendMoveObject, queue.get(),
                         &norva::protocol::TProtocolMessageQueue::sendMoveObject);
    }

    // The stackable coins of the local world's map.
    static norva::test::TLocalWorldItem coins()
    {
        for (const auto& Item : norva::test::TLocalWorldMapDescription::makeDefault().items)
        {
            if (Item.count > 1)
            {
                return Item;
            }
        }
        throw std::runtime_error("the local world's map has no stack");
    }

    TLocalWorldServer server;
    norva::worldmap::TWorldMapGameActionHandler handler{std::make_shared<norva::protocol::TGameActionContextHelper>()};
    std::vector<QByteArray> moves;
};

TEST_F(DragAndDropLocalWorld, AMapToMapDropSendsTheMoveTheDropRuleChose)
{
    enterWorld();
    const norva::test::TLocalWorldItem Coins = coins();
    const norva::worldmap::TWorldMapCoordinate From(Coins.position.x, Coins.position.y, Coins.position.z);
    struct TCase
    {
        const char* name;
        norva::worldmap::TWorldMapCoordinate to;
        Qt::KeyboardModifiers modifiers;
        // Nothing is sent without one.
        std::optional<int> count;
    };
    const std::vector<TCase> Cases = {
        {"the whole stack", {From.getX() + 2, From.getY() + 1, From.getZ()}, Qt::NoModifier, Coins.count},
        {"one piece with shift", {From.getX(), From.getY() + 1, From.getZ()}, Qt::ShiftModifier, 1},
        {"back onto its own field", From, Qt::ShiftModifier, std::nullopt},
    };
    const auto makeMove = [&Coins, &From](const norva::worldmap::TWorldMapCoordinate& To)
    {
        auto pMove = std::make_shared<in::TGameActionMoveObject>(
            std::make_shared<in::TLocationWorldMapCoordinateWithStackPositionContext>(From, 1),
            std::make_shared<in::TObjectApperanceTypeGameActionContext>(Coins.typeId), Coins.count);
        pMove->setDestination(std::make_shared<in::TLocationWorldMapCoordinateContext>(To));
        return pMove;
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        moves.clear();
        handler.handleGameAction(norva::contracts::prepareDroppedMoveAction(makeMove(Case.to), Case.modifiers, true));
        if (!Case.count)
        {
            // A later move arrives alone: the messages keep their order, so nothing went before it.
            const norva::worldmap::TWorldMapCoordinate Later(From.getX() + 3, From.getY(), From.getZ());
            handler.handleGameAction(makeMove(Later));
            ASSERT_TRUE(norva::test::waitWithEvents([this] { return !moves.empty(); }));
            ASSERT_EQ(moves.size(), 1u);
            EXPECT_EQ(readMove(moves.front()).toX, Later.getX());
            continue;
        }
        ASSERT_TRUE(norva::test::waitWithEvents([this] { return !moves.empty(); }));
        ASSERT_EQ(moves.size(), 1u);
        const TReceivedMove Received = readMove(moves.front());
        EXPECT_EQ(Received.fromX, From.getX());
        EXPECT_EQ(Received.fromY, From.getY());
        EXPECT_EQ(Received.fromZ, From.getZ());
        EXPECT_EQ(Received.typeId, Coins.typeId);
        EXPECT_EQ(Received.stackPosition, 1);
        EXPECT_EQ(Received.toX, Case.to.getX());
        EXPECT_EQ(Received.toY, Case.to.getY());
        EXPECT_EQ(Received.toZ, Case.to.getZ());
        EXPECT_EQ(Received.count, *Case.count);
    }
}

} // namespace
