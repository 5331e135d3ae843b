#include "support/gameserver/localworld/localworldcharacterstatus.h"

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

namespace norva::test
{

QByteArray TLocalWorldCharacterStatus::blessingsMessage(const TLocalWorldCharacter& Character)
{
    const int Count = Character.blessingCount();
    const uint8_t Completion = Count == 0 ? 1 : Count < TLocalWorldCharacter::MaximumBlessings ? 2 : 3;
    return TWireBuilder().u8(serveropcodes::Blessings).u16(Character.blessings).u8(Completion).data();
}

QByteArray TLocalWorldCharacterStatus::resourceBalanceMessage(uint8_t Resource, uint64_t Amount)
{
    return TWireBuilder().u8(serveropcodes::ResourceBalance).u8(Resource).u64(Amount).data();
}

std::vector<QByteArray> TLocalWorldCharacterStatus::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    if (!Session.character)
    {
        return {};
    }
    const TLocalWorldCharacter& Character = *Session.character;
    log(Server).write(QStringLiteral("sent blessings 0x%1 (%2 of %3), bank gold %4, inventory gold %5")
                          .arg(QString::number(Character.blessings, 16))
                          .arg(Character.blessingCount())
                          .arg(TLocalWorldCharacter::MaximumBlessings)
                          .arg(Character.bankGold)
                          .arg(Character.inventoryGold));
    return {blessingsMessage(Character), resourceBalanceMessage(BankGoldResource, Character.bankGold),
            resourceBalanceMessage(InventoryGoldResource, Character.inventoryGold)};
}

bool TLocalWorldCharacterStatus::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session,
                                                   uint8_t Opcode, const QByteArray& Message)
{
    (void)Server;
    (void)Session;
    (void)Opcode;
    (void)Message;
    return false;
}

} // namespace norva::test
