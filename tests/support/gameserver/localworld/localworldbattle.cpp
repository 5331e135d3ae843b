#include "support/gameserver/localworld/localworldbattle.h"

#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <stdexcept>

namespace norva::test
{

TLocalWorldBattle::TAttack TLocalWorldBattle::readAttack(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    if (Cursor.u8() != clientopcodes::Attack)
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

std::vector<TLocalWorldOpcodeClaim> TLocalWorldBattle::getClientOpcodes() const
{
    return {{clientopcodes::Attack, AttackTurn}};
}

bool TLocalWorldBattle::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    // An attack of another length is named by its opcode.
    if (static_cast<uint8_t>(Message.at(0)) != clientopcodes::Attack || Message.size() != 9)
    {
        return false;
    }
    log(Server).write(QStringLiteral("attacks creature %1").arg(readAttack(Message).creatureId));
    return true;
}

bool TLocalWorldBattle::readClientMessage(TLocalWorldServer&, TLocalWorldSession&, uint8_t Opcode,
                                          const QByteArray& Message)
{
    if (Opcode != clientopcodes::Attack)
    {
        return false;
    }
    // A message that cannot be read closes the connection, as the server does for any other.
    readAttack(Message);
    return true;
}

} // namespace norva::test
