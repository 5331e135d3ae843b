#include "support/gameserver/localworld/localworldturning.h"

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"

namespace norva::test
{

namespace
{

// The marker of a known creature of which only the direction and the passability change.
constexpr uint16_t CreatureTurnMarker = 0x63;

QString describeTurn(const QByteArray& Message)
{
    static const char* const Directions[] = {"north", "east", "south", "west"};
    TWireCursor Cursor(Message);
    const uint8_t Opcode = Cursor.u8();
    if (Opcode == clientopcodes::Teleport)
    {
        const uint16_t X = Cursor.u16();
        const uint16_t Y = Cursor.u16();
        const uint8_t Z = Cursor.u8();
        noMoreBytes(Cursor, "a teleport");
        return QStringLiteral("teleports to %1,%2,%3").arg(X).arg(Y).arg(Z);
    }
    noMoreBytes(Cursor, "a turn");
    return QStringLiteral("turns %1").arg(QLatin1String(Directions[Opcode - clientopcodes::RotateNorth]));
}

} // namespace

std::vector<TLocalWorldOpcodeClaim> TLocalWorldTurning::getClientOpcodes() const
{
    namespace op = clientopcodes;
    return {{op::RotateNorth}, {op::RotateEast}, {op::RotateSouth}, {op::RotateWest}, {op::Teleport}};
}

bool TLocalWorldTurning::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    try
    {
        log(Server).write(describeTurn(Message));
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

bool TLocalWorldTurning::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                           const QByteArray& Message)
{
    describeTurn(Message);
    if (!Session.character)
    {
        return false;
    }
    if (Opcode == clientopcodes::Teleport)
    {
        Server.sendMessages(Session, {notPossibleMessage()});
        return true;
    }
    TLocalWorldCreature& Player = Session.character->creature;
    // North, east, south and west are both the opcodes' order and the directions' numbers.
    Player.direction = static_cast<uint8_t>(Opcode - clientopcodes::RotateNorth);
    Server.sendMessages(Session, {TWireBuilder()
                                      .u8(serveropcodes::ChangeOnMap)
                                      .u16(NotOnMapX)
                                      .u32(Player.id)
                                      .u16(CreatureTurnMarker)
                                      .u32(Player.id)
                                      .u8(Player.direction)
                                      .boolean(true)
                                      .data()});
    return true;
}

} // namespace norva::test
