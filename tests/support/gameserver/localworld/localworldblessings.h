#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

namespace norva::test
{

// The blessings dialog: each of the eight blessings with a charge when the character holds it (a
// charge from the store when bought there), the promotion's loss reduction, the losses of a death
// without blessings and no history. The request and the answer are written into the world's output ("blessings: received ...", "blessings: sent
// ...").
class TLocalWorldBlessings : public TLocalWorldFeature
{
public:
    QString getName() const override { return QStringLiteral("blessings"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    void keepCharacter(const TLocalWorldCharacter& Character, TLocalWorldSessionStates& Kept) override;
    void restoreCharacter(TLocalWorldCharacter& Character, const TLocalWorldSessionStates& Kept) override;
};

} // namespace norva::test
