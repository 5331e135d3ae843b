#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

namespace norva::test
{

// Hirelings: a name chosen for a hireling is refused, since no character of the world has one.
class TLocalWorldHireling : public TLocalWorldFeature
{
public:
    QString getName() const override { return QStringLiteral("hireling"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
