#include "support/gameserver/localworld/localworldresources.h"

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

namespace norva::test
{

namespace
{

// The gold balances among the resource kinds.
constexpr uint8_t BankGoldBalance = 0;
constexpr uint8_t InventoryGoldBalance = 1;
constexpr uint8_t GuildBankGoldBalance = 2;

uint8_t readResourceKind(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    const uint8_t Kind = Cursor.u8();
    noMoreBytes(Cursor, "a balance request");
    return Kind;
}

} // namespace

std::vector<TLocalWorldOpcodeClaim> TLocalWorldResources::getClientOpcodes() const
{
    // The bestiary answers the bonus points first, the tournament the ticket vouchers, the forge
    // its dust, slivers and cores, the prey its wildcards and tokens.
    return {{clientopcodes::RequestResourceBalance, 5}};
}

bool TLocalWorldResources::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    try
    {
        log(Server).write(QStringLiteral("client asks for the balance of kind %1").arg(readResourceKind(Message)));
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

bool TLocalWorldResources::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t,
                                             const QByteArray& Message)
{
    const uint8_t Kind = readResourceKind(Message);
    if (!Session.character)
    {
        return false;
    }
    const TLocalWorldCharacter& Character = *Session.character;
    uint64_t Balance = 0;
    switch (Kind)
    {
    case BankGoldBalance:
        Balance = Character.bankGold;
        break;
    case InventoryGoldBalance:
        Balance = Character.inventoryGold;
        break;
    case GuildBankGoldBalance:
        break;
    default:
        return true;
    }
    log(Server).write(QStringLiteral("sent balance of kind %1: %2").arg(Kind).arg(Balance));
    Server.sendMessages(Session, {TWireBuilder().u8(serveropcodes::ResourceBalance).u8(Kind).u64(Balance).data()});
    return true;
}

} // namespace norva::test
