// The local world's own rules: the map description file and what blocks a step.
#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <algorithm>

using norva::test::TLocalWorldDescription;
using norva::test::TLocalWorldGame;
using norva::test::TLocalWorldMapDescription;
using norva::test::TLocalWorldPosition;
namespace ids = norva::test::assetgen::ids;

namespace
{

TEST(LocalWorldMap, ReadsAMapFromTheWorldDescription)
{
    TLocalWorldDescription world;
    QString error;
    ASSERT_TRUE(TLocalWorldDescription::fromJson(R"({"name": "Brightwater", "tournamentType": 2, "map": {
        "origin": {"x": 200, "y": 300, "z": 7}, "width": 6, "height": 5,
        "walls": [{"x": 202, "y": 302}],
        "items": [{"x": 201, "y": 301, "id": 103, "count": 40}],
        "creatures": [{"name": "Oren", "type": "npc", "x": 204, "y": 303, "outfit": 128}],
        "start": {"x": 203, "y": 301}, "player": {"level": 20, "vocation": 13}}})",
                                                 world, error))
        << error.toStdString();
    EXPECT_EQ(world.tournamentType, 2);
    const TLocalWorldMapDescription& map = world.map;
    EXPECT_EQ(map.origin, (TLocalWorldPosition{200, 300, 7}));
    EXPECT_EQ(map.start, (TLocalWorldPosition{203, 301, 7}));
    EXPECT_EQ(map.playerLevel, 20);
    EXPECT_EQ(map.playerVocation, 13);
    ASSERT_EQ(map.items.size(), 1u);
    EXPECT_EQ(map.items.front().typeId, ids::PlatinumCoin);
    EXPECT_EQ(map.items.front().count, 40);
    ASSERT_EQ(map.creatures.size(), 1u);
    EXPECT_EQ(map.creatures.front().type, 2);
    // The border and the listed wall; the inside is free.
    EXPECT_TRUE(map.isWall({200, 302, 7}));
    EXPECT_TRUE(map.isWall({205, 304, 7}));
    EXPECT_TRUE(map.isWall({202, 302, 7}));
    EXPECT_FALSE(map.isWall({201, 302, 7}));
    EXPECT_FALSE(map.contains({206, 302, 7}));

    // Without a map the default room is served.
    ASSERT_TRUE(TLocalWorldDescription::fromJson(R"({"name": "Brightwater"})", world, error));
    EXPECT_EQ(world.map.start, TLocalWorldMapDescription::makeDefault().start);
    EXPECT_EQ(world.map.creatures.size(), 2u);
}

TEST(LocalWorldMap, RefusesMapsThatCannotBeServed)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"start": {"x": 96, "y": 100}})", "the start (96, 100) is not a free field of the map"},
        {R"({"start": {"x": 108, "y": 100}})", "the start (108, 100) is not a free field of the map"},
        {R"({"items": [{"x": 300, "y": 100, "id": 102}]})", "an item at (300, 100) lies outside the map"},
        {R"({"items": [{"x": 100, "y": 100}]})", "an item needs x, y, an id of 100 or more and a count of 0 to 255"},
        {R"({"creatures": [{"x": 100, "y": 100, "type": "dragon", "name": "Ash"}]})",
         "a creature needs a name, x, y and the type \"monster\" or \"npc\""},
        {R"({"origin": {"x": 2, "y": 100, "z": 7}})", "the map's origin or size is out of range"},
        {R"({"width": 2})", "the map's origin or size is out of range"},
    };
    for (const auto& [json, message] : cases)
    {
        SCOPED_TRACE(json);
        TLocalWorldMapDescription map;
        QString error;
        EXPECT_FALSE(TLocalWorldMapDescription::fromJson(QJsonDocument::fromJson(json).object(), map, error));
        EXPECT_EQ(error, QString::fromUtf8(message));
    }
    TLocalWorldDescription world;
    QString error;
    EXPECT_FALSE(TLocalWorldDescription::fromJson(R"({"map": {"width": 2}})", world, error));
    EXPECT_EQ(error, QStringLiteral("the world description's map: the map's origin or size is out of range"));
}

TEST(LocalWorldGame, CreaturesAndBlockingThingsRefuseASteppingPlayer)
{
    TLocalWorldMapDescription map = TLocalWorldMapDescription::makeDefault();
    map.items.push_back({{101, 103, 7}, static_cast<uint16_t>(ids::Pedestal), 1});
    map.start = {108, 101, 7};
    TLocalWorldGame game(map, 0x10000001, QStringLiteral("Mira"));
    game.enterWorld();

    // The slime stands north of the start.
    const std::vector<QByteArray> refused =
        game.handleClientMessage(QByteArray(1, char(norva::test::clientopcodes::GoNorth)));
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(static_cast<uint8_t>(refused.front().at(0)), norva::test::serveropcodes::SnapBack);
    EXPECT_EQ(game.getPlayer().position, (TLocalWorldPosition{108, 101, 7}));

    EXPECT_FALSE(game.isWalkable({101, 103, 7}));
    EXPECT_TRUE(game.isWalkable({101, 100, 7})) << "a sword does not block";
    EXPECT_FALSE(game.isWalkable({98, 104, 7})) << "the trader blocks";
    EXPECT_FALSE(game.isWalkable({95, 100, 7})) << "outside the map";
}

TEST(LocalWorldGame, APathIsWalkedOneStepAtATimeUntilAStopOrAWall)
{
    TLocalWorldGame game(TLocalWorldMapDescription::makeDefault(), 0x10000001, QStringLiteral("Mira"));
    game.enterWorld();
    const auto movesIn = [](const std::vector<QByteArray>& Messages)
    {
        return std::count_if(Messages.begin(), Messages.end(),
                             [](const QByteArray& Message) {
                                 return static_cast<uint8_t>(Message.at(0)) == norva::test::serveropcodes::MoveCreature;
                             });
    };

    // Three steps east from (100, 102): the first at once, the others one by one.
    EXPECT_EQ(movesIn(game.handleClientMessage(QByteArray::fromHex("6403010101"))), 1);
    EXPECT_EQ(game.getPlayer().position, (TLocalWorldPosition{101, 102, 7}));
    EXPECT_TRUE(game.isWalkingPath());
    EXPECT_EQ(movesIn(game.continuePath()), 1);
    EXPECT_EQ(game.getPlayer().position, (TLocalWorldPosition{102, 102, 7}));

    // A stop drops the rest.
    EXPECT_TRUE(game.handleClientMessage(QByteArray::fromHex("69")).empty());
    EXPECT_FALSE(game.isWalkingPath());
    EXPECT_TRUE(game.continuePath().empty());
    EXPECT_EQ(game.getPlayer().position, (TLocalWorldPosition{102, 102, 7}));

    // North-east twice: the second step runs into the inner wall at x 104, is refused with a snap
    // back and ends the path.
    game.handleClientMessage(QByteArray::fromHex("64020202"));
    EXPECT_EQ(game.getPlayer().position, (TLocalWorldPosition{103, 101, 7}));
    const std::vector<QByteArray> refused = game.continuePath();
    EXPECT_EQ(movesIn(refused), 0);
    ASSERT_FALSE(refused.empty());
    EXPECT_EQ(static_cast<uint8_t>(refused.front().at(0)), norva::test::serveropcodes::SnapBack);
    EXPECT_EQ(game.getPlayer().position, (TLocalWorldPosition{103, 101, 7}));
    EXPECT_FALSE(game.isWalkingPath());

    // A single step drops what is left of a path, too.
    game.handleClientMessage(QByteArray::fromHex("6403050505"));
    EXPECT_TRUE(game.isWalkingPath());
    EXPECT_EQ(movesIn(game.handleClientMessage(QByteArray::fromHex("67"))), 1);
    EXPECT_FALSE(game.isWalkingPath());
    EXPECT_THROW(game.handleClientMessage(QByteArray::fromHex("6900")), std::runtime_error);
}

TEST(LocalWorldGame, ClientMessagesOfTheWrongLengthAreErrors)
{
    TLocalWorldGame game(TLocalWorldMapDescription::makeDefault(), 0x10000001, QStringLiteral("Mira"));
    game.enterWorld();
    // A path of three steps with one step byte (the server closes the connection on any of these).
    EXPECT_THROW(game.handleClientMessage(QByteArray::fromHex("640301")), std::runtime_error);
    // A path or a step with bytes after it.
    EXPECT_THROW(game.handleClientMessage(QByteArray::fromHex("64010101")), std::runtime_error);
    EXPECT_THROW(game.handleClientMessage(QByteArray::fromHex("6600")), std::runtime_error);
    EXPECT_EQ(game.getPlayer().position, TLocalWorldMapDescription::makeDefault().start);
    // Steps outside 1 to 8 end a path without a move.
    EXPECT_TRUE(game.handleClientMessage(QByteArray::fromHex("640109")).empty());
}

} // namespace
