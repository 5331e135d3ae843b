#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

namespace norva::test
{

// Quick loot: the loot containers the player assigns to object categories (and whether the main
// backpack takes what they cannot) are kept for the session and sent back after each change; the
// loot list's object types are kept without an answer; looting a corpse finds it empty, since the
// world's fights loot at once (localworldhunting.h), and anything else is refused.
class TLocalWorldQuickLoot : public TLocalWorldFeature
{
public:
    QString getName() const override { return QStringLiteral("quick loot"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
