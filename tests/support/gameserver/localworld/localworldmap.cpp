#include "support/gameserver/localworld/localworldmap.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QJsonArray>

#include <algorithm>
#include <cstdlib>

namespace norva::test
{

namespace
{

namespace ids = assetgen::ids;

// The creature type of a player's summon, which the creature's description follows with its
// master's id.
constexpr uint8_t SummonCreatureType = 3;

constexpr uint16_t EndOfField = 0xFF00;
constexpr int MaximumSkip = 255;
constexpr uint32_t FirstCreatureId = 0x40000001;

constexpr uint8_t DirectionNorth = 0;
constexpr uint8_t DirectionEast = 1;
constexpr uint8_t DirectionSouth = 2;
constexpr uint8_t DirectionWest = 3;

bool isBlockingItem(uint16_t TypeId)
{
    return TypeId == ids::Pedestal || TypeId == ids::SupplyStash || TypeId == ids::Market;
}

// The bytes that follow an object's type id, as the appearance flags of the generated set say.
void appendObjectExtras(TWireBuilder& Wire, const TLocalWorldItem& Item)
{
    if (isLocalWorldContainerType(Item.typeId))
    {
        Wire.boolean(false).boolean(false);
        return;
    }
    switch (Item.typeId)
    {
    case ids::GoldCoin:
    case ids::PlatinumCoin:
    case ids::CrystalCoin:
    case ids::Vial:
        Wire.u8(Item.count);
        break;
    case ids::Pedestal:
        // No outfit and no mount shown, facing south; the pedestal itself is shown.
        Wire.u16(0).u16(0).u8(DirectionSouth).boolean(true);
        break;
    case ids::Axe:
    case ids::WarHammer:
        Wire.u8(0);
        break;
    default:
        break;
    }
}

bool readPosition(const QJsonValue& Value, int Z, TLocalWorldPosition& Position)
{
    const QJsonObject object = Value.toObject();
    if (!object.value(QStringLiteral("x")).isDouble() || !object.value(QStringLiteral("y")).isDouble())
    {
        return false;
    }
    Position = {object.value(QStringLiteral("x")).toInt(), object.value(QStringLiteral("y")).toInt(), Z};
    return true;
}

// The creature direction that a step by (Dx, Dy) turns to; diagonals face east or west.
uint8_t directionOf(int Dx, int Dy)
{
    if (Dx > 0)
    {
        return DirectionEast;
    }
    if (Dx < 0)
    {
        return DirectionWest;
    }
    return Dy < 0 ? DirectionNorth : DirectionSouth;
}

} // namespace

TLocalWorldMapDescription TLocalWorldMapDescription::makeDefault()
{
    TLocalWorldMapDescription map;
    // The room of the generated asset set, whose satellite picture the cyclopedia map shows.
    const assetgen::TRoomLayout Room;
    map.origin = {Room.left, Room.top, Room.floor};
    map.width = Room.width;
    map.height = Room.height;
    for (const auto& [X, Y] : Room.innerWalls)
    {
        map.walls.push_back({X, Y, Room.floor});
    }
    map.items = {
        {{98, 98, 7}, static_cast<uint16_t>(ids::GoldCoin), 7},
        {{101, 100, 7}, static_cast<uint16_t>(ids::Sword), 1},
        {{106, 104, 7}, static_cast<uint16_t>(ids::Backpack), 1},
        {{109, 98, 7}, static_cast<uint16_t>(ids::Vial), 0},
        {{97, 106, 7}, static_cast<uint16_t>(ids::BurningTorch), 1},
    };
    TLocalWorldCreature slime;
    slime.name = QStringLiteral("Slime");
    slime.type = 1;
    slime.outfit = static_cast<uint16_t>(ids::SmallOutfit);
    slime.position = {108, 100, 7};
    TLocalWorldCreature trader;
    trader.name = QStringLiteral("Ilka");
    trader.type = 2;
    trader.outfit = static_cast<uint16_t>(ids::Outfit);
    trader.position = {98, 104, 7};
    map.creatures = {slime, trader};
    for (size_t i = 0; i < map.creatures.size(); ++i)
    {
        map.creatures[i].id = FirstCreatureId + static_cast<uint32_t>(i);
    }
    return map;
}

bool TLocalWorldMapDescription::contains(const TLocalWorldPosition& Position) const
{
    return Position.z == origin.z && Position.x >= origin.x && Position.x < origin.x + width &&
           Position.y >= origin.y && Position.y < origin.y + height;
}

bool TLocalWorldMapDescription::isWall(const TLocalWorldPosition& Position) const
{
    if (!contains(Position))
    {
        return false;
    }
    if (Position.x == origin.x || Position.y == origin.y || Position.x == origin.x + width - 1 ||
        Position.y == origin.y + height - 1)
    {
        return true;
    }
    return std::find(walls.begin(), walls.end(), Position) != walls.end();
}

bool TLocalWorldMapDescription::isFree(const TLocalWorldPosition& Position) const
{
    return contains(Position) && !isWall(Position) &&
           std::none_of(creatures.begin(), creatures.end(),
                        [&Position](const TLocalWorldCreature& Creature) { return Creature.position == Position; }) &&
           std::none_of(items.begin(), items.end(),
                        [&Position](const TLocalWorldItem& Item)
                        { return Item.position == Position && isBlockingItem(Item.typeId); });
}

bool TLocalWorldMapDescription::fromJson(const QJsonObject& Object, TLocalWorldMapDescription& Description,
                                         QString& Error)
{
    TLocalWorldMapDescription map = makeDefault();
    const bool newArea = Object.contains(QStringLiteral("origin")) || Object.contains(QStringLiteral("width")) ||
                         Object.contains(QStringLiteral("height"));
    if (newArea)
    {
        // Another rectangle: the default room's contents do not fit it.
        map.walls.clear();
        map.items.clear();
        map.creatures.clear();
    }
    if (Object.contains(QStringLiteral("origin")))
    {
        const QJsonObject origin = Object.value(QStringLiteral("origin")).toObject();
        map.origin = {origin.value(QStringLiteral("x")).toInt(-1), origin.value(QStringLiteral("y")).toInt(-1),
                      origin.value(QStringLiteral("z")).toInt(7)};
    }
    map.width = Object.value(QStringLiteral("width")).toInt(map.width);
    map.height = Object.value(QStringLiteral("height")).toInt(map.height);
    if (map.origin.x < 8 || map.origin.y < 8 || map.origin.z < 0 || map.origin.z > 15 || map.width < 3 ||
        map.height < 3 || map.origin.x + map.width > 65000 || map.origin.y + map.height > 65000)
    {
        Error = QStringLiteral("the map's origin or size is out of range");
        return false;
    }
    const int z = map.origin.z;
    const auto inside = [&map, &Error](const TLocalWorldPosition& Position, const QString& What)
    {
        if (!map.contains(Position))
        {
            Error = QStringLiteral("%1 at (%2, %3) lies outside the map").arg(What).arg(Position.x).arg(Position.y);
            return false;
        }
        return true;
    };
    if (Object.contains(QStringLiteral("walls")))
    {
        map.walls.clear();
        for (const QJsonValue& value : Object.value(QStringLiteral("walls")).toArray())
        {
            TLocalWorldPosition position;
            if (!readPosition(value, z, position) || !inside(position, QStringLiteral("a wall")))
            {
                Error = Error.isEmpty() ? QStringLiteral("a wall without x and y") : Error;
                return false;
            }
            map.walls.push_back(position);
        }
    }
    if (Object.contains(QStringLiteral("items")))
    {
        map.items.clear();
        for (const QJsonValue& value : Object.value(QStringLiteral("items")).toArray())
        {
            TLocalWorldItem item;
            const int typeId = value.toObject().value(QStringLiteral("id")).toInt(0);
            const int count = value.toObject().value(QStringLiteral("count")).toInt(1);
            if (!readPosition(value, z, item.position) || typeId < 100 || typeId >= 0xFF00 || count < 0 || count > 255)
            {
                Error = QStringLiteral("an item needs x, y, an id of 100 or more and a count of 0 to 255");
                return false;
            }
            if (!inside(item.position, QStringLiteral("an item")))
            {
                return false;
            }
            item.typeId = static_cast<uint16_t>(typeId);
            item.count = static_cast<uint8_t>(count);
            map.items.push_back(item);
        }
    }
    if (Object.contains(QStringLiteral("creatures")))
    {
        map.creatures.clear();
        for (const QJsonValue& value : Object.value(QStringLiteral("creatures")).toArray())
        {
            const QJsonObject object = value.toObject();
            TLocalWorldCreature creature;
            creature.name = object.value(QStringLiteral("name")).toString();
            const QString type = object.value(QStringLiteral("type")).toString(QStringLiteral("monster"));
            creature.type = type == QLatin1String("npc") ? 2 : 1;
            creature.outfit =
                static_cast<uint16_t>(object.value(QStringLiteral("outfit")).toInt(static_cast<int>(ids::SmallOutfit)));
            if (!readPosition(value, z, creature.position) || creature.name.isEmpty() ||
                (type != QLatin1String("npc") && type != QLatin1String("monster")))
            {
                Error = QStringLiteral("a creature needs a name, x, y and the type \"monster\" or \"npc\"");
                return false;
            }
            if (!inside(creature.position, QStringLiteral("the creature \"%1\"").arg(creature.name)))
            {
                return false;
            }
            creature.id = FirstCreatureId + static_cast<uint32_t>(map.creatures.size());
            map.creatures.push_back(creature);
        }
    }
    if (Object.contains(QStringLiteral("start")))
    {
        if (!readPosition(Object.value(QStringLiteral("start")), z, map.start))
        {
            Error = QStringLiteral("the start needs x and y");
            return false;
        }
    }
    else if (newArea)
    {
        map.start = {map.origin.x + map.width / 2, map.origin.y + map.height / 2, z};
    }
    const QJsonObject player = Object.value(QStringLiteral("player")).toObject();
    map.playerOutfit = static_cast<uint16_t>(player.value(QStringLiteral("outfit")).toInt(map.playerOutfit));
    map.playerLevel = static_cast<uint16_t>(player.value(QStringLiteral("level")).toInt(map.playerLevel));
    map.playerVocation = static_cast<uint8_t>(player.value(QStringLiteral("vocation")).toInt(map.playerVocation));

    if (!map.isFree(map.start))
    {
        Error = QStringLiteral("the start (%1, %2) is not a free field of the map").arg(map.start.x).arg(map.start.y);
        return false;
    }
    Description = map;
    return true;
}

TLocalWorldGame::TLocalWorldGame(TLocalWorldMapDescription Map, std::shared_ptr<TLocalWorldCharacter> Character)
    : m_Map(std::move(Map))
    , m_pCharacter(std::move(Character))
{
    m_ViewPosition = m_pCharacter->creature.position;
}

TLocalWorldGame::TLocalWorldGame(TLocalWorldMapDescription Map, uint32_t PlayerId, const QString& PlayerName)
    : TLocalWorldGame(Map, TLocalWorldCharacter::make(Map, PlayerId, PlayerName))
{
}

const TLocalWorldCreature& TLocalWorldGame::getPlayer() const
{
    return m_pCharacter->creature;
}

bool TLocalWorldGame::isWalkable(const TLocalWorldPosition& Position) const
{
    if (!m_Map.contains(Position) || m_Map.isWall(Position) || !creaturesAt(Position).empty())
    {
        return false;
    }
    return std::none_of(m_Map.items.begin(), m_Map.items.end(),
                        [&Position](const TLocalWorldItem& Item)
                        { return Item.position == Position && isBlockingItem(Item.typeId); });
}

std::vector<const TLocalWorldCreature*> TLocalWorldGame::creaturesAt(const TLocalWorldPosition& Position) const
{
    std::vector<const TLocalWorldCreature*> found;
    if (getPlayer().position == Position)
    {
        found.push_back(&getPlayer());
    }
    for (const TLocalWorldCreature& creature : m_Map.creatures)
    {
        if (creature.position == Position)
        {
            found.push_back(&creature);
        }
    }
    return found;
}

const TLocalWorldCreature* TLocalWorldGame::findCreature(uint32_t Id) const
{
    for (const TLocalWorldCreature& Creature : m_Map.creatures)
    {
        if (Creature.id == Id)
        {
            return &Creature;
        }
    }
    return nullptr;
}

QByteArray TLocalWorldGame::setCreatureHealth(uint32_t Id, uint8_t HealthPercent)
{
    for (TLocalWorldCreature& Creature : m_Map.creatures)
    {
        if (Creature.id == Id)
        {
            Creature.healthPercent = HealthPercent;
            return TWireBuilder().u8(serveropcodes::CreatureHealth).u32(Id).u8(HealthPercent).data();
        }
    }
    return QByteArray();
}

QByteArray TLocalWorldGame::removeCreature(uint32_t Id)
{
    const auto Found = std::find_if(m_Map.creatures.begin(), m_Map.creatures.end(),
                                    [Id](const TLocalWorldCreature& Creature) { return Creature.id == Id; });
    if (Found == m_Map.creatures.end())
    {
        return QByteArray();
    }
    // The creature leaves its field's pile, where the client draws it: above the ground, the
    // walls, the blocking things and the creatures before it on that field.
    const TLocalWorldPosition At = Found->position;
    const int StackPosition = stackPositionOf(*Found);
    m_Map.creatures.erase(Found);
    // A creature of that id that came back would be new to the client.
    m_KnownCreatures.erase(Id);
    return TWireBuilder()
        .u8(serveropcodes::DeleteOnMap)
        .coordinate(At.x, At.y, At.z)
        .u8(static_cast<uint32_t>(StackPosition))
        .data();
}

QByteArray TLocalWorldGame::addItem(const TLocalWorldItem& Item)
{
    // A blocking thing right above the ground and the walls, before the blocking things there
    // already; any other below the creatures, above the other objects.
    const int StackPosition = isBlockingItem(Item.typeId) ? (m_Map.contains(Item.position) ? 1 : 0) +
                                                                (m_Map.isWall(Item.position) ? 1 : 0)
                                                          : thingsBelowCreatures(Item.position) +
                                                                static_cast<int>(creaturesAt(Item.position).size());
    m_Map.items.insert(m_Map.items.begin(), Item);
    TWireBuilder Wire;
    Wire.u8(serveropcodes::CreateOnMap)
        .coordinate(Item.position.x, Item.position.y, Item.position.z)
        .u8(static_cast<uint32_t>(StackPosition))
        .u16(Item.typeId);
    appendObjectExtras(Wire, Item);
    return Wire.data();
}

bool TLocalWorldGame::hasItem(const TLocalWorldPosition& Position, uint16_t TypeId) const
{
    return std::any_of(m_Map.items.begin(), m_Map.items.end(), [&](const TLocalWorldItem& Item)
                       { return Item.position == Position && Item.typeId == TypeId; });
}

std::vector<QByteArray> TLocalWorldGame::placeItem(const TLocalWorldItem& Item)
{
    if (Item.typeId == 0 || hasItem(Item.position, Item.typeId))
    {
        return {};
    }
    return {addItem(Item)};
}

void TLocalWorldGame::moveOffOccupiedField()
{
    TLocalWorldCreature& Player = m_pCharacter->creature;
    const auto occupied = [this](const TLocalWorldPosition& Position)
    {
        return std::any_of(m_Map.creatures.begin(), m_Map.creatures.end(),
                           [&Position](const TLocalWorldCreature& Creature) { return Creature.position == Position; });
    };
    if (!occupied(Player.position))
    {
        return;
    }
    static const int Offsets[][2] = {{1, 0},  {0, 1},   {-1, 0}, {0, -1}, {1, 1},  {-1, 1}, {-1, -1},
                                     {1, -1}, {2, 0},   {0, 2},  {-2, 0}, {0, -2}, {2, 2},  {-2, 2},
                                     {-2, -2}, {2, -2}, {2, 1},  {1, 2},  {-1, 2}, {-2, 1}, {-2, -1},
                                     {-1, -2}, {1, -2}, {2, -1}};
    for (const auto& Offset : Offsets)
    {
        const TLocalWorldPosition Candidate{Player.position.x + Offset[0], Player.position.y + Offset[1],
                                            Player.position.z};
        if (isWalkable(Candidate))
        {
            Player.position = Candidate;
            return;
        }
    }
}

bool TLocalWorldGame::isInView(const TLocalWorldPosition& Position) const
{
    if (!m_ViewSent)
    {
        return false;
    }
    // The area's floors are sheared: a floor lies one field further to the north-west per floor
    // below its first.
    const TCuboid Block = fullBlock(m_ViewPosition);
    const int Shift = Position.z - Block.origin.z;
    const int X = Position.x + Shift;
    const int Y = Position.y + Shift;
    return Shift >= 0 && Shift < Block.ez && X >= Block.origin.x && X < Block.origin.x + Block.ex &&
           Y >= Block.origin.y && Y < Block.origin.y + Block.ey;
}

bool TLocalWorldGame::isOnScreen(const TLocalWorldPosition& Position) const
{
    constexpr int ScreenHalfWidth = 7;
    constexpr int ScreenHalfHeight = 5;
    return m_ViewSent && Position.z == m_ViewPosition.z && std::abs(Position.x - m_ViewPosition.x) <= ScreenHalfWidth &&
           std::abs(Position.y - m_ViewPosition.y) <= ScreenHalfHeight;
}

int TLocalWorldGame::stackPositionOf(const TLocalWorldCreature& Creature) const
{
    const std::vector<const TLocalWorldCreature*> OnTheField = creaturesAt(Creature.position);
    return thingsBelowCreatures(Creature.position) +
           static_cast<int>(std::find(OnTheField.begin(), OnTheField.end(), &Creature) - OnTheField.begin());
}

std::vector<QByteArray> TLocalWorldGame::addCreature(const TLocalWorldCreature& Creature)
{
    if (Creature.id == getPlayer().id || findCreature(Creature.id) != nullptr)
    {
        return {};
    }
    m_Map.creatures.push_back(Creature);
    const TLocalWorldCreature& Added = m_Map.creatures.back();
    if (!isInView(Added.position))
    {
        return {};
    }
    TWireBuilder Wire;
    Wire.u8(serveropcodes::CreateOnMap)
        .coordinate(Added.position.x, Added.position.y, Added.position.z)
        .u8(static_cast<uint32_t>(stackPositionOf(Added)))
        .raw(creature(Added));
    return {Wire.data()};
}

std::vector<QByteArray> TLocalWorldGame::moveCreature(uint32_t Id, const TLocalWorldPosition& To, uint8_t Direction)
{
    const auto Found = std::find_if(m_Map.creatures.begin(), m_Map.creatures.end(),
                                    [Id](const TLocalWorldCreature& Creature) { return Creature.id == Id; });
    if (Found == m_Map.creatures.end())
    {
        return {};
    }
    const TLocalWorldPosition From = Found->position;
    const bool WasSeen = isInView(From);
    const int FromStackPosition = stackPositionOf(*Found);
    Found->position = To;
    Found->direction = Direction;
    const bool IsSeen = isInView(To);
    if (WasSeen && IsSeen)
    {
        return {TWireBuilder()
                    .u8(serveropcodes::MoveCreature)
                    .coordinate(From.x, From.y, From.z)
                    .u8(static_cast<uint32_t>(FromStackPosition))
                    .coordinate(To.x, To.y, To.z)
                    .data()};
    }
    if (WasSeen)
    {
        return {TWireBuilder()
                    .u8(serveropcodes::DeleteOnMap)
                    .coordinate(From.x, From.y, From.z)
                    .u8(static_cast<uint32_t>(FromStackPosition))
                    .data()};
    }
    if (IsSeen)
    {
        TWireBuilder Wire;
        Wire.u8(serveropcodes::CreateOnMap)
            .coordinate(To.x, To.y, To.z)
            .u8(static_cast<uint32_t>(stackPositionOf(*Found)))
            .raw(creature(*Found));
        return {Wire.data()};
    }
    return {};
}

std::vector<QByteArray> TLocalWorldGame::takeCreatureAway(uint32_t Id)
{
    const TLocalWorldCreature* pFound = findCreature(Id);
    if (pFound == nullptr)
    {
        return {};
    }
    const bool Seen = isInView(pFound->position);
    QByteArray Taken = removeCreature(Id);
    if (!Seen)
    {
        return {};
    }
    return {Taken};
}

std::vector<QByteArray> TLocalWorldGame::moveItem(const TLocalWorldPosition& From, uint8_t StackPosition,
                                                  uint16_t TypeId, const TLocalWorldPosition& To)
{
    const auto Found =
        std::find_if(m_Map.items.begin(), m_Map.items.end(),
                     [&](const TLocalWorldItem& Item)
                     { return Item.position == From && Item.typeId == TypeId && !isBlockingItem(TypeId); });
    if (Found == m_Map.items.end() || !m_Map.contains(To) || m_Map.isWall(To))
    {
        return {};
    }
    TLocalWorldItem Moved = *Found;
    m_Map.items.erase(Found);
    Moved.position = To;
    const QByteArray Taken =
        TWireBuilder().u8(serveropcodes::DeleteOnMap).coordinate(From.x, From.y, From.z).u8(StackPosition).data();
    return {Taken, addItem(Moved)};
}

int TLocalWorldGame::stackPositionOfPlayer() const
{
    // Ground, then walls and blocking things, then the creatures with the player first.
    return thingsBelowCreatures(getPlayer().position);
}

int TLocalWorldGame::thingsBelowCreatures(const TLocalWorldPosition& Position) const
{
    int Count = m_Map.contains(Position) ? 1 : 0;
    Count += m_Map.isWall(Position) ? 1 : 0;
    for (const TLocalWorldItem& Item : m_Map.items)
    {
        Count += Item.position == Position && isBlockingItem(Item.typeId) ? 1 : 0;
    }
    return Count;
}

QByteArray TLocalWorldGame::creature(const TLocalWorldCreature& Creature)
{
    const bool known = m_KnownCreatures.count(Creature.id) != 0;
    m_KnownCreatures.insert(Creature.id);
    TWireBuilder wire;
    if (known)
    {
        wire.u16(KnownCreatureMarker).u32(Creature.id);
    }
    else
    {
        wire.u16(UnknownCreatureMarker).u32(0).u32(Creature.id).u8(Creature.type);
        if (Creature.type == SummonCreatureType)
        {
            wire.u32(Creature.masterId);
        }
        wire.str16(Creature.name);
    }
    wire.u8(Creature.healthPercent).u8(Creature.direction);
    // The outfit with its four colours and add-ons, then no mount.
    wire.u16(Creature.outfit);
    for (const uint8_t Colour : Creature.colours)
    {
        wire.u8(Colour);
    }
    wire.u8(Creature.addons);
    wire.u16(0);
    // No light, the speed, no icons, the skull and the party mark the client knows.
    const auto Marks = m_Marks.find(Creature.id);
    const TCreatureMarks Known = Marks == m_Marks.end() ? TCreatureMarks() : Marks->second;
    wire.u8(0).u8(0).u16(Creature.speed).u8(0).u8(Known.skull).u8(Known.party);
    if (!known)
    {
        // No guild.
        wire.u8(0);
    }
    wire.u8(Creature.type);
    if (Creature.type == SummonCreatureType)
    {
        wire.u32(Creature.masterId);
    }
    if (Creature.type == 0)
    {
        wire.u8(Creature.id == getPlayer().id ? m_pCharacter->vocation : Creature.vocation);
    }
    // NPC speech for NPCs, no mark, no inspection state, blocks its field.
    wire.u8(Creature.type == 2 ? 1 : 0).u8(255).u8(0).boolean(true);
    return wire.data();
}

QByteArray TLocalWorldGame::fieldThings(const TLocalWorldPosition& Position)
{
    TWireBuilder wire;
    if (m_Map.contains(Position))
    {
        wire.u16(ids::Ground);
    }
    if (m_Map.isWall(Position))
    {
        wire.u16(ids::Wall);
    }
    for (const TLocalWorldItem& item : m_Map.items)
    {
        if (item.position == Position && isBlockingItem(item.typeId))
        {
            wire.u16(item.typeId);
            appendObjectExtras(wire, item);
        }
    }
    for (const TLocalWorldCreature* found : creaturesAt(Position))
    {
        wire.raw(creature(*found));
    }
    for (const TLocalWorldItem& item : m_Map.items)
    {
        if (item.position == Position && !isBlockingItem(item.typeId))
        {
            wire.u16(item.typeId);
            appendObjectExtras(wire, item);
        }
    }
    return wire.data();
}

TLocalWorldGame::TCuboid TLocalWorldGame::fullBlock(const TLocalWorldPosition& Position)
{
    const int firstFloor = Position.z <= 7 ? 0 : Position.z - 2;
    const int floors = Position.z <= 7 ? 8 : std::min(15 - Position.z, 2) + 3;
    return {{Position.x + Position.z - firstFloor - 8, Position.y + Position.z - firstFloor - 6, firstFloor},
            18,
            14,
            std::max(floors, 0)};
}

QByteArray TLocalWorldGame::mapArea(const TCuboid& Cuboid, int CurrentZ)
{
    TWireBuilder wire;
    // The fields run floor by floor, column by column, row by row; a field's end word carries
    // the number of empty fields after it.
    int openSkip = -1;
    for (int zi = 0; zi < Cuboid.ez; ++zi)
    {
        const int k = CurrentZ <= 7 ? Cuboid.ez - 1 - zi : zi;
        for (int xi = 0; xi < Cuboid.ex; ++xi)
        {
            for (int yi = 0; yi < Cuboid.ey; ++yi)
            {
                const TLocalWorldPosition position{Cuboid.origin.x + xi - k, Cuboid.origin.y + yi - k,
                                                   Cuboid.origin.z + k};
                const QByteArray things = fieldThings(position);
                if (things.isEmpty() && openSkip >= 0 && openSkip < MaximumSkip)
                {
                    ++openSkip;
                    continue;
                }
                if (openSkip >= 0)
                {
                    wire.u16(EndOfField + static_cast<uint32_t>(openSkip));
                }
                wire.raw(things);
                openSkip = 0;
            }
        }
    }
    if (openSkip >= 0)
    {
        wire.u16(EndOfField + static_cast<uint32_t>(openSkip));
    }
    return wire.data();
}

std::vector<QByteArray> TLocalWorldGame::enterWorld(const TLocalWorldPremium& Premium)
{
    m_ViewPosition = getPlayer().position;
    m_ViewSent = true;
    const TLocalWorldPosition& p = m_ViewPosition;
    const QByteArray fullMap =
        TWireBuilder().u8(serveropcodes::FullMap).coordinate(p.x, p.y, p.z).raw(mapArea(fullBlock(p), p.z)).data();
    // Daylight, white.
    const QByteArray light = TWireBuilder().u8(serveropcodes::AmbientLight).u8(250).u8(215).data();
    // No known spells yet: the spells name them.
    std::vector<QByteArray> Messages{fullMap, light, playerDataBasicMessage(*m_pCharacter, Premium, {}),
                                     playerDataCurrent(), playerSkills()};
    // The vocation's hotkey preset, which holds the character's action bars: a promoted vocation
    // (11 to 14) uses the preset of its vocation.
    const uint32_t PresetVocation = m_pCharacter->vocation > 10 ? m_pCharacter->vocation - 10u : m_pCharacter->vocation;
    if (PresetVocation >= 1 && PresetVocation <= 4)
    {
        Messages.push_back(TWireBuilder().u8(serveropcodes::SwitchPreset).u32(PresetVocation).data());
    }
    return Messages;
}

QByteArray TLocalWorldGame::playerDataCurrent() const
{
    const TLocalWorldCharacter& Character = *m_pCharacter;
    return TWireBuilder()
        .u8(serveropcodes::PlayerDataCurrent)
        .u16(Character.hitPoints)
        .u16(Character.maxHitPoints)
        .u32(Character.freeCapacity) // in hundredths of an ounce
        .u64(Character.experience)
        .u16(Character.level)
        .u8(Character.levelPercent)
        // The base rate, no low-level bonus, no store boost, the stamina's factor.
        .u16(100)
        .u16(0)
        .u16(0)
        .u16(TLocalWorldCharacter::StaminaXpFactorPercent)
        .u16(Character.mana)
        .u16(Character.maxMana)
        .u8(100)   // soul
        .u16(TLocalWorldCharacter::StaminaMinutes)
        .u16(TLocalWorldCharacter::BaseSpeed)
        .u16(TLocalWorldCharacter::FoodSeconds)
        .u16(TLocalWorldCharacter::OfflineTrainingMinutes)
        .u16(0)    // store boost seconds
        .boolean(false)
        .u16(0)
        .u16(0)
        .data();
}

QByteArray TLocalWorldGame::playerSkills() const
{
    TWireBuilder wire;
    wire.u8(serveropcodes::PlayerSkills);
    // Magic level, then fist, club, sword, axe, distance, shielding, fishing.
    for (const uint16_t value : m_pCharacter->skills)
    {
        wire.u16(value).u16(value).u16(value).u16(TLocalWorldCharacter::SkillProgress);
    }
    // Critical hit, life leech and mana leech, then onslaught, ruse and momentum: value and base.
    for (const auto& [value, base] : m_pCharacter->combat.specialSkills)
    {
        wire.u16(value).u16(base);
    }
    for (const auto& [value, base] : m_pCharacter->combat.percentSkills)
    {
        wire.u16(value).u16(base);
    }
    return wire.u32(m_pCharacter->capacity).u32(m_pCharacter->baseCapacity).data();
}

bool TLocalWorldGame::step(int Dx, int Dy, std::vector<QByteArray>& Messages)
{
    TLocalWorldCreature& player = m_pCharacter->creature;
    const TLocalWorldPosition from = player.position;
    const TLocalWorldPosition to{from.x + Dx, from.y + Dy, from.z};
    if (!isWalkable(to))
    {
        Messages.push_back(TWireBuilder().u8(serveropcodes::SnapBack).u8(player.direction).data());
        Messages.push_back(TWireBuilder()
                               .u8(serveropcodes::Message)
                               .u8(ModeFailure)
                               .str16(QStringLiteral("Sorry, not possible."))
                               .data());
        return false;
    }
    const int stackPosition = stackPositionOfPlayer();
    player.position = to;
    player.direction = directionOf(Dx, Dy);
    Messages.push_back(TWireBuilder()
                           .u8(serveropcodes::MoveCreature)
                           .coordinate(from.x, from.y, from.z)
                           .u8(static_cast<uint32_t>(stackPosition))
                           .coordinate(to.x, to.y, to.z)
                           .data());
    // The view follows in the order the client moves its own: first along x, then along y.
    if (Dx != 0)
    {
        m_ViewPosition.x += Dx;
        const TCuboid block = fullBlock(m_ViewPosition);
        TCuboid column{block.origin, 1, block.ey, block.ez};
        if (Dx > 0)
        {
            column.origin.x += block.ex - 1;
        }
        Messages.push_back(TWireBuilder()
                               .u8(Dx > 0 ? serveropcodes::RightColumn : serveropcodes::LeftColumn)
                               .raw(mapArea(column, m_ViewPosition.z))
                               .data());
    }
    if (Dy != 0)
    {
        m_ViewPosition.y += Dy;
        const TCuboid block = fullBlock(m_ViewPosition);
        TCuboid row{block.origin, block.ex, 1, block.ez};
        if (Dy > 0)
        {
            row.origin.y += block.ey - 1;
        }
        Messages.push_back(TWireBuilder()
                               .u8(Dy > 0 ? serveropcodes::BottomRow : serveropcodes::TopRow)
                               .raw(mapArea(row, m_ViewPosition.z))
                               .data());
    }
    return true;
}

std::vector<QByteArray> TLocalWorldGame::handleClientMessage(const QByteArray& Message)
{
    TWireCursor cursor(Message);
    const uint8_t opcode = cursor.u8();
    std::vector<QByteArray> messages;
    const bool singleStep =
        opcode >= clientopcodes::GoNorth && opcode <= clientopcodes::GoNorthWest && opcode != clientopcodes::Stop;
    if (singleStep && !cursor.atEnd())
    {
        throw std::runtime_error("bytes after a step");
    }
    if (singleStep || opcode == clientopcodes::Stop || opcode == clientopcodes::GoPath)
    {
        m_PathSteps.clear();
    }
    switch (opcode)
    {
    case clientopcodes::GoNorth:
        step(0, -1, messages);
        break;
    case clientopcodes::GoEast:
        step(1, 0, messages);
        break;
    case clientopcodes::GoSouth:
        step(0, 1, messages);
        break;
    case clientopcodes::GoWest:
        step(-1, 0, messages);
        break;
    case clientopcodes::GoNorthEast:
        step(1, -1, messages);
        break;
    case clientopcodes::GoSouthEast:
        step(1, 1, messages);
        break;
    case clientopcodes::GoSouthWest:
        step(-1, 1, messages);
        break;
    case clientopcodes::GoNorthWest:
        step(-1, -1, messages);
        break;
    case clientopcodes::GoPath:
    {
        const uint8_t count = cursor.u8();
        std::vector<uint8_t> steps;
        for (int i = 0; i < count; ++i)
        {
            steps.push_back(cursor.u8());
        }
        // Step directions: 1 east, then counter-clockwise to 8 south-east. A path stops at the
        // first step that cannot be made.
        static const int offsets[9][2] = {{0, 0}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        if (!cursor.atEnd())
        {
            throw std::runtime_error("bytes after the path's steps");
        }
        for (const uint8_t direction : steps)
        {
            if (direction < 1 || direction > 8)
            {
                break;
            }
            m_PathSteps.emplace_back(offsets[direction][0], offsets[direction][1]);
        }
        messages = continuePath();
        break;
    }
    case clientopcodes::Stop:
        if (!cursor.atEnd())
        {
            throw std::runtime_error("bytes after a stop");
        }
        break;
    default:
        break;
    }
    return messages;
}

std::vector<QByteArray> TLocalWorldGame::continuePath()
{
    std::vector<QByteArray> messages;
    if (m_PathSteps.empty())
    {
        return messages;
    }
    const auto [dx, dy] = m_PathSteps.front();
    m_PathSteps.pop_front();
    if (!step(dx, dy, messages))
    {
        m_PathSteps.clear();
    }
    return messages;
}

} // namespace norva::test
