#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

namespace norva::test
{

// The balances a dialog asks for: the character's gold in the bank and carried, and its guild's
// bank (the world has no guilds: none). The world's other balances (prey wildcards and tokens,
// forge dust, bonus points, ticket vouchers, ...) are their features': those that answer a request
// for them (the bonus points, the vouchers, the forge's currencies, the prey's wildcards and
// tokens) take it first, and the request of any other such balance is taken without an answer.
class TLocalWorldResources : public TLocalWorldFeature
{
public:
    QString getName() const override { return QStringLiteral("resources"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
