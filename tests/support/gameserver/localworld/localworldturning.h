#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

namespace norva::test
{

// Turning on the spot: the character faces the asked direction and the client sees it turn. A
// teleport, which only a gamemaster may ask for, is refused.
class TLocalWorldTurning : public TLocalWorldFeature
{
public:
    QString getName() const override { return QStringLiteral("turning"); }
    // "client turns north", "client teleports to 100,100,7".
    QString getLogPrefix() const override { return QStringLiteral("client "); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
