#pragma once

#include "support/gameserver/localworld/localworldpremium.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace norva::test
{

struct TLocalWorldCharacter;

struct TLocalWorldPosition
{
    int x = 0;
    int y = 0;
    int z = 7;

    bool operator==(const TLocalWorldPosition& Other) const { return x == Other.x && y == Other.y && z == Other.z; }
    bool operator!=(const TLocalWorldPosition& Other) const { return !(*this == Other); }
    // The field itself or one of the eight around it, on the same floor: what a character standing
    // here reaches.
    bool isNextTo(const TLocalWorldPosition& Field) const
    {
        return z == Field.z && std::abs(x - Field.x) <= 1 && std::abs(y - Field.y) <= 1;
    }
};

// A thing lying on a field: an appearance id of the generated asset set and, for stackable
// things and vials, its count or liquid.
struct TLocalWorldItem
{
    TLocalWorldPosition position;
    uint16_t typeId = 0;
    uint8_t count = 1;
};

struct TLocalWorldCreature
{
    uint32_t id = 0;
    QString name;
    // 0 player, 1 monster, 2 NPC, 3 a player's summon.
    uint8_t type = 1;
    // A summon's master, by creature id.
    uint32_t masterId = 0;
    uint16_t outfit = 0;
    // The outfit's head, torso, legs and detail colours and its add-on bits, as the map shows it
    // and every other message of the creature's outfit tells it.
    std::array<uint8_t, 4> colours{78, 69, 58, 76};
    uint8_t addons = 0;
    // A player's wish to ride a random mount, as its last outfit choice told it.
    bool randomMount = false;
    // 0 north, 1 east, 2 south, 3 west.
    uint8_t direction = 2;
    uint8_t healthPercent = 100;
    uint16_t speed = 220;
    // A player's vocation as the creature's description carries it (1 knight, 2 paladin, 3
    // sorcerer, 4 druid; plus 10 when promoted); other creatures have none.
    uint8_t vocation = 0;
    TLocalWorldPosition position;
};

// The ground of a rectangle on one floor, walled all round, with more walls, things and
// creatures inside and the player's starting field.
struct TLocalWorldMapDescription
{
    TLocalWorldPosition origin{96, 96, 7};
    int width = 16;
    int height = 12;
    std::vector<TLocalWorldPosition> walls;
    std::vector<TLocalWorldItem> items;
    std::vector<TLocalWorldCreature> creatures;
    TLocalWorldPosition start{100, 102, 7};
    uint16_t playerOutfit = 128;
    uint16_t playerLevel = 8;
    // 1 knight, 2 paladin, 3 sorcerer, 4 druid; plus 10 when promoted.
    uint8_t playerVocation = 1;
    // The character carries a backpack with a few things and a paged bag in it (the container
    // feature); a world whose client reads no appearances leaves this off, since the backpack's
    // extra bytes are known from the appearances only.
    bool playerCarriesThings = true;

    // A small room with an inner wall, coins, a sword, a backpack, a vial, a torch, a slime and
    // a trader.
    static TLocalWorldMapDescription makeDefault();

    // {"origin": {"x", "y", "z"}, "width", "height", "walls": [{"x", "y"}],
    //  "items": [{"x", "y", "id", "count"}], "creatures": [{"name", "x", "y", "type": "monster"|"npc",
    //  "outfit"}], "start": {"x", "y"}, "player": {"outfit", "level", "vocation"}}; positions are
    // on the origin's floor. Members left out keep the default map's values. Returns false with a
    // message when a position lies outside the rectangle or the start is not free.
    static bool fromJson(const QJsonObject& Object, TLocalWorldMapDescription& Description, QString& Error);

    bool contains(const TLocalWorldPosition& Position) const;
    bool isWall(const TLocalWorldPosition& Position) const;
    // Whether a character may be put on the field: it lies on the map and holds no wall, none of
    // the map's creatures and no blocking thing.
    bool isFree(const TLocalWorldPosition& Position) const;
};

// One player's view of the local world: the map with the player's character on it, and the
// server messages (opcode and fields each) that answer entering the world and steps; what the
// character says is the chat feature's (localworldchat.h). The character is the session's, which
// the features read and change too.
// Everything is written from the wire layouts; creature ids the client has seen are remembered,
// so a creature is described in full once and as known afterwards.
class TLocalWorldGame
{
public:
    TLocalWorldGame(TLocalWorldMapDescription Map, std::shared_ptr<TLocalWorldCharacter> Character);
    // With a character of its own, as TLocalWorldCharacter::make makes it for the map.
    TLocalWorldGame(TLocalWorldMapDescription Map, uint32_t PlayerId, const QString& PlayerName);

    // The full map around the player, the light, the player's data (premium as Premium, its
    // account's, has it; a free account without), current state and skills.
    std::vector<QByteArray> enterWorld(const TLocalWorldPremium& Premium = TLocalWorldPremium());
    // Answers a decrypted client message (opcode first): steps, paths and stop; other
    // messages get no answer. A path's first step is made at once and the rest is kept for
    // continuePath; a single step or a stop drops what is left of a path. Throws
    // std::runtime_error for a message that ends early.
    std::vector<QByteArray> handleClientMessage(const QByteArray& Message);
    // Steps of a path are left to walk.
    bool isWalkingPath() const { return !m_PathSteps.empty(); }
    // Makes the next step of the path; a step that cannot be made refuses it and ends the path.
    std::vector<QByteArray> continuePath();

    // The player's current data as the character has it now: hit points, mana, capacity, level.
    QByteArray playerDataCurrent() const;

    // One of the map's creatures other than the player; nullptr for an id the game does not have.
    const TLocalWorldCreature* findCreature(uint32_t Id) const;
    // The health of one of the map's creatures changes: the message that tells the client, empty
    // for an id the game does not have. The player's health follows its hit points instead.
    QByteArray setCreatureHealth(uint32_t Id, uint8_t HealthPercent);
    // One of the map's creatures leaves it (it died): the message that takes it off its field,
    // empty for an id the game does not have.
    QByteArray removeCreature(uint32_t Id);
    // An object comes to lie on a field, on top of the objects that lie there (a blocking thing
    // right above the ground and the walls): the message that puts it there. Whatever the map
    // holds it sends again whenever its field comes back into view.
    QByteArray addItem(const TLocalWorldItem& Item);
    // Whether an object of the type lies on the field.
    bool hasItem(const TLocalWorldPosition& Position, uint16_t TypeId) const;
    // A thing of the world's furniture comes to lie on its field unless it lies there already (a
    // second world entry shows it with the full map): the message that puts it there, if any; a
    // thing of type 0 is none (a monster that left no corpse).
    std::vector<QByteArray> placeItem(const TLocalWorldItem& Item);
    // A creature other than the player comes onto the map: the message that puts it on its field,
    // none when the field lies outside the player's view or the id is on the map already.
    std::vector<QByteArray> addCreature(const TLocalWorldCreature& Creature);
    // One of the map's creatures steps or is moved to another field and turns to Direction: the
    // messages that show it as the player's view has it (a move within the view, its arrival or
    // its leaving); none for an id the game does not have.
    std::vector<QByteArray> moveCreature(uint32_t Id, const TLocalWorldPosition& To, uint8_t Direction);
    // One of the map's creatures leaves it: the message that takes it off its field, none when it
    // stood outside the player's view or the game does not have it.
    std::vector<QByteArray> takeCreatureAway(uint32_t Id);
    // Before the world entry: when another creature stands on the player's field, the player
    // moves to the nearest free field around it (east, south, west, north, then the corners, then
    // one ring further out); it stays where it is when none is free.
    void moveOffOccupiedField();
    // Whether the field is in the player's view: the map area the client keeps.
    bool isInView(const TLocalWorldPosition& Position) const;
    // Whether the field is on the client's screen: the 15 x 11 fields of the view centred on the
    // player's own, on its floor; the view's other fields are margins the screen does not show.
    bool isOnScreen(const TLocalWorldPosition& Position) const;
    // An object of the type at the stack position of a field moves to another field of the map
    // that a character could stand on: the messages that take it away and put it there; none when
    // no such object lies there or the target is a wall or off the map.
    std::vector<QByteArray> moveItem(const TLocalWorldPosition& From, uint8_t StackPosition, uint16_t TypeId,
                                     const TLocalWorldPosition& To);

    // The marks the client was last sent for a creature (the player's own among them): its skull,
    // and its party mark as this player sees it. Every later description of the creature carries
    // them, as a game server's creature data does, also for a creature out of view when they
    // were set.
    void setSkullOf(uint32_t Id, uint8_t Skull) { m_Marks[Id].skull = Skull; }
    void setPartyMarkOf(uint32_t Id, uint8_t PartyMark) { m_Marks[Id].party = PartyMark; }

    const TLocalWorldCreature& getPlayer() const;
    const TLocalWorldCharacter& getCharacter() const { return *m_pCharacter; }
    const TLocalWorldMapDescription& getMap() const { return m_Map; }
    bool isWalkable(const TLocalWorldPosition& Position) const;

private:
    struct TCuboid
    {
        TLocalWorldPosition origin;
        int ex = 0;
        int ey = 0;
        int ez = 0;
    };

    static TCuboid fullBlock(const TLocalWorldPosition& Position);
    QByteArray mapArea(const TCuboid& Cuboid, int CurrentZ);
    // The things of a field in stack order, each as its wire structure.
    QByteArray fieldThings(const TLocalWorldPosition& Position);
    std::vector<const TLocalWorldCreature*> creaturesAt(const TLocalWorldPosition& Position) const;
    // How many things lie below the creatures in Position's pile: the ground, a wall and the
    // blocking things.
    int thingsBelowCreatures(const TLocalWorldPosition& Position) const;
    int stackPositionOfPlayer() const;
    // The stack position of a creature on its field.
    int stackPositionOf(const TLocalWorldCreature& Creature) const;
    QByteArray creature(const TLocalWorldCreature& Creature);

    // One step by (Dx, Dy): the move and the map slices that come into view, or a snap back.
    bool step(int Dx, int Dy, std::vector<QByteArray>& Messages);

    QByteArray playerSkills() const;

    TLocalWorldMapDescription m_Map;
    std::shared_ptr<TLocalWorldCharacter> m_pCharacter;
    TLocalWorldPosition m_ViewPosition;
    // The full map went out: the client keeps the area around m_ViewPosition.
    bool m_ViewSent = false;
    std::set<uint32_t> m_KnownCreatures;
    struct TCreatureMarks
    {
        uint8_t skull = 0;
        uint8_t party = 0;
    };
    std::map<uint32_t, TCreatureMarks> m_Marks;
    // The offsets of the path steps still to walk.
    std::deque<std::pair<int, int>> m_PathSteps;
};

} // namespace norva::test
