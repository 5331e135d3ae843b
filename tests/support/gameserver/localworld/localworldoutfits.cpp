#include "support/gameserver/localworld/localworldoutfits.h"

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <array>
#include <stdexcept>

namespace norva::test
{
namespace
{

enum EOutfitTarget : uint8_t
{
    TargetPlayer = 0,
    TargetHireling = 1,
    TargetShowOffSocket = 2,
};

using TColours = std::array<uint8_t, 4>;

TColours readColours(TWireCursor& Cursor)
{
    TColours Colours{};
    for (uint8_t& Colour : Colours)
    {
        Colour = Cursor.u8();
    }
    return Colours;
}

QString colourText(const TColours& Colours)
{
    return QStringLiteral("%1,%2,%3,%4").arg(Colours[0]).arg(Colours[1]).arg(Colours[2]).arg(Colours[3]);
}

// What a set-outfit message carries, read by its wire layout.
struct TSetOutfit
{
    uint8_t target = 0;
    uint16_t outfit = 0;
    TColours colours{};
    uint8_t addons = 0;
    uint16_t mount = 0;
    TColours mountColours{};
    uint16_t summon = 0;
    bool randomMount = false;
    uint32_t hirelingId = 0;
    int socketX = 0;
    int socketY = 0;
    int socketZ = 0;
    uint16_t socketObjectType = 0;
    uint8_t socketStackPosition = 0;
    uint8_t direction = 0;
    bool showSocket = false;

    static TSetOutfit read(const QByteArray& Message)
    {
        TWireCursor Cursor(Message);
        Cursor.u8();
        TSetOutfit Set;
        Set.target = Cursor.u8();
        Set.outfit = Cursor.u16();
        Set.colours = readColours(Cursor);
        Set.addons = Cursor.u8();
        if (Set.target == TargetPlayer)
        {
            Set.mount = Cursor.u16();
            Set.mountColours = readColours(Cursor);
            Set.summon = Cursor.u16();
            Set.randomMount = Cursor.u8() != 0;
        }
        else if (Set.target == TargetHireling)
        {
            Set.hirelingId = Cursor.u32();
        }
        else if (Set.target == TargetShowOffSocket)
        {
            Set.socketX = Cursor.u16();
            Set.socketY = Cursor.u16();
            Set.socketZ = Cursor.u8();
            Set.socketObjectType = Cursor.u16();
            Set.socketStackPosition = Cursor.u8();
            Set.mount = Cursor.u16();
            Set.mountColours = readColours(Cursor);
            Set.direction = Cursor.u8();
            Set.showSocket = Cursor.u8() != 0;
        }
        noMoreBytes(Cursor, "the outfit choice");
        return Set;
    }

    QString describe() const
    {
        const QString Outfit =
            QStringLiteral("outfit %1 colours %2 addons %3").arg(outfit).arg(colourText(colours)).arg(addons);
        switch (target)
        {
        case TargetPlayer:
            return QStringLiteral("set outfit player: %1 mount %2 colours %3 summon %4 random mount %5")
                .arg(Outfit)
                .arg(mount)
                .arg(colourText(mountColours))
                .arg(summon)
                .arg(randomMount ? 1 : 0);
        case TargetHireling:
            return QStringLiteral("set outfit hireling %1: %2").arg(hirelingId).arg(Outfit);
        case TargetShowOffSocket:
            return QStringLiteral("set outfit socket %1,%2,%3 object %4 stack %5: %6 mount %7 colours %8 "
                                  "direction %9 show socket %10")
                .arg(socketX)
                .arg(socketY)
                .arg(socketZ)
                .arg(socketObjectType)
                .arg(socketStackPosition)
                .arg(Outfit)
                .arg(mount)
                .arg(colourText(mountColours))
                .arg(direction)
                .arg(showSocket ? 1 : 0);
        default:
            return QStringLiteral("set outfit target %1: %2").arg(target).arg(Outfit);
        }
    }
};

// Whether a mount message asks to ride; throws std::runtime_error for one that ends early or runs on.
bool readMountWish(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    const bool Ride = Cursor.u8() != 0;
    noMoreBytes(Cursor, "a mount request");
    return Ride;
}

// The creature's outfit on the map: the full outfit form, then the mount with its colours.
QByteArray creatureOutfitMessage(uint32_t CreatureId, const TSetOutfit& Set)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::CreatureOutfit).u32(CreatureId).u16(Set.outfit);
    if (Set.outfit != 0)
    {
        Wire.u8(Set.colours[0]).u8(Set.colours[1]).u8(Set.colours[2]).u8(Set.colours[3]).u8(Set.addons);
    }
    else
    {
        Wire.u16(0);
    }
    Wire.u16(Set.mount);
    if (Set.mount != 0)
    {
        Wire.u8(Set.mountColours[0]).u8(Set.mountColours[1]).u8(Set.mountColours[2]).u8(Set.mountColours[3]);
    }
    return Wire.data();
}

} // namespace

QString TLocalWorldOutfits::describeClientMessage(const QByteArray& Message)
{
    if (Message.isEmpty())
    {
        return QString();
    }
    if (static_cast<uint8_t>(Message.at(0)) == clientopcodes::Mount)
    {
        return QStringLiteral("client %1")
            .arg(readMountWish(Message) ? QStringLiteral("mounts") : QStringLiteral("dismounts"));
    }
    if (static_cast<uint8_t>(Message.at(0)) != clientopcodes::SetOutfit)
    {
        return QString();
    }
    return TSetOutfit::read(Message).describe();
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldOutfits::getClientOpcodes() const
{
    return {{clientopcodes::SetOutfit}, {clientopcodes::Mount}};
}

bool TLocalWorldOutfits::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    try
    {
        const QString Line = describeClientMessage(Message);
        if (Line.isEmpty())
        {
            return false;
        }
        log(Server).write(Line);
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

bool TLocalWorldOutfits::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                           const QByteArray& Message)
{
    if (!Session.character)
    {
        return false;
    }
    if (Opcode == clientopcodes::Mount)
    {
        // The world's ground is no place to ride: mounting is refused, dismounting shows the
        // character as it stands, without a mount.
        if (readMountWish(Message))
        {
            Server.sendMessages(Session, {textMessage(ModeFailure, QStringLiteral("You cannot ride a mount here."))});
            return true;
        }
        TSetOutfit Unmounted;
        Unmounted.outfit = Session.character->creature.outfit;
        Unmounted.colours = Session.character->creature.colours;
        Unmounted.addons = Session.character->creature.addons;
        Server.sendMessages(Session, {creatureOutfitMessage(Session.character->creature.id, Unmounted)});
        return true;
    }
    if (Opcode != clientopcodes::SetOutfit)
    {
        return false;
    }
    const TSetOutfit Set = TSetOutfit::read(Message);
    if (Set.target != TargetPlayer)
    {
        return true;
    }
    Session.character->creature.outfit = Set.outfit;
    Session.character->creature.colours = Set.colours;
    Session.character->creature.addons = Set.addons;
    Session.character->creature.randomMount = Set.randomMount;
    Server.sendMessages(Session, {creatureOutfitMessage(Session.character->creature.id, Set)});
    log(Server).write(
        QStringLiteral("sent outfit %1 of creature %2").arg(Set.outfit).arg(Session.character->creature.id));
    return true;
}

} // namespace norva::test
