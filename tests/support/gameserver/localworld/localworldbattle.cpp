#include "support/gameserver/localworld/localworldbattle.h"

#include "support/gameserver/localworld/localworldwire.h"

#include <stdexcept>

namespace norva::test
{

TLocalWorldBattle::TAttack TLocalWorldBattle::readAttack(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    if (Cursor.u8() != ClientOpcodeAttack)
    {
        throw std::runtime_error("not an attack");
    }
    TAttack Attack;
    Attack.creatureId = Cursor.u32();
    Attack.echoId = Cursor.u32();
    if (!Cursor.atEnd())
    {
        throw std::runtime_error("bytes after an attack");
    }
    return Attack;
}

bool TLocalWorldBattle::readClientMessage(TLocalWorldServer&, TLocalWorldSession&, uint8_t Opcode,
                                          const QByteArray& Message)
{
    if (Opcode != ClientOpcodeAttack)
    {
        return false;
    }
    // A message that cannot be read closes the connection, as the server does for any other.
    readAttack(Message);
    return true;
}

} // namespace norva::test
