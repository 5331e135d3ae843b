#include "support/gameserver/localworld/localworldobjectuse.h"

#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"

namespace norva::test
{

namespace
{

QString readUsePosition(TWireCursor& Cursor)
{
    const uint16_t X = Cursor.u16();
    const uint16_t Y = Cursor.u16();
    const uint8_t Z = Cursor.u8();
    return QStringLiteral("%1,%2,%3").arg(X).arg(Y).arg(Z);
}

// A position, the object's type and its index there.
QString readUsedObject(TWireCursor& Cursor)
{
    const QString Position = readUsePosition(Cursor);
    const uint16_t TypeId = Cursor.u16();
    const uint8_t Index = Cursor.u8();
    return QStringLiteral("%1 type %2 index %3").arg(Position).arg(TypeId).arg(Index);
}

// The world's line for the message; throws std::runtime_error for one that ends early or runs on.
QString describeObjectUse(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    QString Line;
    switch (Cursor.u8())
    {
    case clientopcodes::EquipObject:
    {
        const uint16_t TypeId = Cursor.u16();
        Line = QStringLiteral("equips type %1 (%2)").arg(TypeId).arg(Cursor.u8());
        break;
    }
    case clientopcodes::UseTwoObjects:
    {
        const QString First = readUsedObject(Cursor);
        Line = QStringLiteral("uses %1 with %2").arg(First, readUsedObject(Cursor));
        break;
    }
    case clientopcodes::TurnObject:
        Line = QStringLiteral("turns %1").arg(readUsedObject(Cursor));
        break;
    case clientopcodes::ConfigureShowOffSocket:
        Line = QStringLiteral("configures the pedestal %1").arg(readUsedObject(Cursor));
        break;
    case clientopcodes::ToggleWrapState:
        Line = QStringLiteral("wraps %1").arg(readUsedObject(Cursor));
        break;
    case clientopcodes::OpenParentContainer:
        Line = QStringLiteral("opens the parent of %1").arg(readUsePosition(Cursor));
        break;
    case clientopcodes::BrowseField:
        Line = QStringLiteral("browses the field %1").arg(readUsePosition(Cursor));
        break;
    case clientopcodes::EditText:
    {
        const uint32_t Id = Cursor.u32();
        Line = QStringLiteral("writes text %1: \"%2\"").arg(Id).arg(Cursor.str16());
        break;
    }
    case clientopcodes::EditList:
    {
        const uint8_t ListType = Cursor.u8();
        const uint32_t Id = Cursor.u32();
        Line = QStringLiteral("writes list %1 of type %2: \"%3\"").arg(Id).arg(ListType).arg(Cursor.str16());
        break;
    }
    case clientopcodes::UseObject:
    {
        const QString Used = readUsedObject(Cursor);
        Line = QStringLiteral("uses %1 (container %2)").arg(Used).arg(Cursor.u8());
        break;
    }
    case clientopcodes::MoveObject:
    {
        const QString Moved = readUsedObject(Cursor);
        const QString To = readUsePosition(Cursor);
        Line = QStringLiteral("moves %1 to %2 (%3)").arg(Moved, To).arg(Cursor.u8());
        break;
    }
    default:
        throw std::runtime_error("not an object message");
    }
    noMoreBytes(Cursor, "an object message");
    return Line;
}

} // namespace

std::vector<TLocalWorldOpcodeClaim> TLocalWorldObjectUse::getClientOpcodes() const
{
    namespace op = clientopcodes;
    return {{op::EquipObject},
            {op::UseTwoObjects},
            {op::TurnObject},
            {op::ConfigureShowOffSocket},
            {op::ToggleWrapState},
            {op::OpenParentContainer},
            {op::BrowseField},
            {op::EditText},
            {op::EditList},
            {op::UseObject, RefusalTurn},
            {op::MoveObject, RefusalTurn}};
}

bool TLocalWorldObjectUse::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    // The uses and moves are named by the containers, which read them first.
    const auto Opcode = static_cast<uint8_t>(Message.at(0));
    if (Opcode == clientopcodes::UseObject || Opcode == clientopcodes::MoveObject)
    {
        return false;
    }
    try
    {
        log(Server).write(QStringLiteral("client ") + describeObjectUse(Message));
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

bool TLocalWorldObjectUse::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                             const QByteArray& Message)
{
    describeObjectUse(Message);
    if (Opcode == clientopcodes::EditText || Opcode == clientopcodes::EditList)
    {
        return true;
    }
    if (Opcode == clientopcodes::MoveObject && Session.game)
    {
        // A move from one field of the map to another, which no other feature takes: the object
        // goes there when it lies where the client saw it and the target can take it.
        TWireCursor Cursor(Message);
        Cursor.u8();
        const auto readField = [&Cursor]
        {
            TLocalWorldPosition Field;
            Field.x = Cursor.u16();
            Field.y = Cursor.u16();
            Field.z = Cursor.u8();
            return Field;
        };
        const TLocalWorldPosition From = readField();
        const uint16_t TypeId = Cursor.u16();
        const uint8_t StackPosition = Cursor.u8();
        const TLocalWorldPosition To = readField();
        const std::vector<QByteArray> Moved = From.x == NotOnMapX || To.x == NotOnMapX
                                                  ? std::vector<QByteArray>{}
                                                  : Session.game->moveItem(From, StackPosition, TypeId, To);
        if (!Moved.empty())
        {
            log(Server).write(QStringLiteral("moved type %1 to %2,%3,%4").arg(TypeId).arg(To.x).arg(To.y).arg(To.z));
            Server.sendMessages(Session, Moved);
            return true;
        }
    }
    Server.sendMessages(Session, {notPossibleMessage()});
    return true;
}

} // namespace norva::test
