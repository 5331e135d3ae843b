#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::test
{

struct TLocalWorldCharacter;

// What the character holds besides its data on entering the world: its blessings (with their
// completion) and its gold in the bank and in its inventory, from the session's character, so that
// the blessings button, the cyclopedia and every dialog that shows gold agree with the character
// page and the trader. Written into the world's output as
// "character status: sent blessings 0x6 (2 of 8), bank gold 1000, inventory gold 250".
class TLocalWorldCharacterStatus : public TLocalWorldFeature
{
public:
    static constexpr uint8_t BankGoldResource = 0;
    static constexpr uint8_t InventoryGoldResource = 1;

    QString getName() const override { return QStringLiteral("character status"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override { return {}; }
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;

    // The blessings message: the held bits and 1 none, 2 some, 3 all of the eight countable ones.
    static QByteArray blessingsMessage(const TLocalWorldCharacter& Character);
    static QByteArray resourceBalanceMessage(uint8_t Resource, uint64_t Amount);
};

} // namespace norva::test
