#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

namespace norva::test
{

// Parties: the world's characters play alone, so an invitation goes to another character online
// only and is then refused by the world, and what only a party member may do (join, revoke,
// pass the leadership, leave, share experience) is answered as a game server answers a character
// in no party.
class TLocalWorldParty : public TLocalWorldFeature
{
public:
    QString getName() const override { return QStringLiteral("party"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
