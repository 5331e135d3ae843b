#include "support/gameserver/localworld/localworldlook.h"

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"

namespace norva::test
{

namespace
{

// The type id a look names a creature by, in place of an object's.
constexpr uint16_t LookedCreatureTypeId = 99;

struct TLook
{
    // Set for a look at a creature by its id (141).
    uint32_t creatureId = 0;
    TLocalWorldPosition position;
    uint16_t typeId = 0;
    uint8_t stackPosition = 0;
};

TLook readLook(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    TLook Look;
    if (Cursor.u8() == clientopcodes::LookAtCreature)
    {
        Look.creatureId = Cursor.u32();
    }
    else
    {
        Look.position.x = Cursor.u16();
        Look.position.y = Cursor.u16();
        Look.position.z = Cursor.u8();
        Look.typeId = Cursor.u16();
        Look.stackPosition = Cursor.u8();
    }
    noMoreBytes(Cursor, "a look");
    return Look;
}

QString lookedVocationName(uint8_t Vocation)
{
    static const char* const Names[] = {"none", "knight", "paladin", "sorcerer", "druid"};
    static const char* const Promoted[] = {"none", "elite knight", "royal paladin", "master sorcerer", "elder druid"};
    const uint8_t Base = Vocation % 10;
    if (Base > 4)
    {
        return QStringLiteral("adventurer");
    }
    return QLatin1String(Vocation >= 10 ? Promoted[Base] : Names[Base]);
}

QString describeLookedCreature(const TLocalWorldSession& Session, const TLocalWorldCreature& Creature)
{
    const TLocalWorldCharacter& Character = *Session.character;
    if (Creature.id == Character.creature.id)
    {
        return QStringLiteral("You see yourself. You are a %1.").arg(lookedVocationName(Character.vocation));
    }
    // Monsters go by their kind, characters and NPCs by their names.
    return Creature.type == 1 ? QStringLiteral("You see a %1.").arg(Creature.name.toLower())
                              : QStringLiteral("You see %1.").arg(Creature.name);
}

// The description of what the look names, empty when the world has nothing there.
QString describeLooked(TLocalWorldSession& Session, const TLook& Look)
{
    const TLocalWorldGame& Game = *Session.game;
    std::vector<const TLocalWorldCreature*> Creatures{&Game.getPlayer()};
    for (const TLocalWorldCreature& Creature : Game.getMap().creatures)
    {
        Creatures.push_back(&Creature);
    }
    for (const TLocalWorldCreature* pCreature : Creatures)
    {
        const bool Named = Look.creatureId != 0
                               ? pCreature->id == Look.creatureId
                               : Look.typeId == LookedCreatureTypeId && pCreature->position == Look.position;
        if (Named)
        {
            return describeLookedCreature(Session, *pCreature);
        }
    }
    if (Look.creatureId != 0 || Look.typeId == LookedCreatureTypeId)
    {
        return QString();
    }
    uint8_t Count = 1;
    if (Look.position.x != NotOnMapX)
    {
        // On the map the object must lie there; the ground and the walls are part of the room.
        const TLocalWorldMapDescription& Map = Game.getMap();
        bool There = (Look.typeId == assetgen::ids::Ground && Map.contains(Look.position)) ||
                     (Look.typeId == assetgen::ids::Wall && Map.isWall(Look.position));
        for (const TLocalWorldItem& Item : Map.items)
        {
            if (Item.position == Look.position && Item.typeId == Look.typeId)
            {
                There = true;
                Count = Item.count;
            }
        }
        if (!There)
        {
            return QString();
        }
    }
    else if (const auto pThing = TLocalWorldContainers::carriedThingAt(Session, Look.position.x, Look.position.y,
                                                                        Look.position.z);
             pThing && pThing->typeId == Look.typeId)
    {
        // What the character carries is named with its count: a pile by its pieces.
        Count = pThing->count;
    }
    const QString Name = localWorldObjectName(Look.typeId, Count);
    return Name.isEmpty() ? QString() : QStringLiteral("You see %1.").arg(Name);
}

} // namespace

std::vector<TLocalWorldOpcodeClaim> TLocalWorldLook::getClientOpcodes() const
{
    return {{clientopcodes::Look}, {clientopcodes::LookAtCreature}};
}

bool TLocalWorldLook::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    try
    {
        const TLook Look = readLook(Message);
        log(Server).write(Look.creatureId != 0 ? QStringLiteral("client looks at creature %1").arg(Look.creatureId)
                                               : QStringLiteral("client looks at %1,%2,%3 type %4 index %5")
                                                     .arg(Look.position.x)
                                                     .arg(Look.position.y)
                                                     .arg(Look.position.z)
                                                     .arg(Look.typeId)
                                                     .arg(Look.stackPosition));
        return true;
    }
    catch (const std::runtime_error&)
    {
        // A message that cannot be read is named by its opcode and closes the connection.
        return false;
    }
}

bool TLocalWorldLook::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t,
                                        const QByteArray& Message)
{
    const TLook Look = readLook(Message);
    if (!Session.game || !Session.character)
    {
        return false;
    }
    const QString Text = describeLooked(Session, Look);
    log(Server).write(QStringLiteral("sent ") + (Text.isEmpty() ? QStringLiteral("not possible") : Text));
    Server.sendMessages(Session, {Text.isEmpty() ? notPossibleMessage() : textMessage(ModeLook, Text)});
    return true;
}

} // namespace norva::test
