#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

namespace norva::test
{

// Looking at things: a look at an object on the map, in the inventory or in a container, or at a
// creature, is answered with its description as a look text ("You see a short sword."); a look at
// nothing the world knows with the failure text.
class TLocalWorldLook : public TLocalWorldFeature
{
public:
    QString getName() const override { return QStringLiteral("look"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
