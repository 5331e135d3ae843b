#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

namespace norva::test
{

// The blessings dialog: the world's characters hold no blessing, so the dialog lists each blessing
// without charges, the losses of a death without blessings and no history.
class TLocalWorldBlessings : public TLocalWorldFeature
{
public:
    QString getName() const override { return QStringLiteral("blessings"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
