#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

namespace norva::test
{

// What else a player does with objects: a written text and a name list come back from their
// dialogs and are kept without an answer; equipping, using one object on another, turning,
// wrapping, configuring a pedestal, opening a browsed field's parent and browsing a field are
// refused as a game server refuses them for objects that do not allow it (none of the world's
// objects does). A move from one field of the map to another, which no other feature takes, moves
// the object there; a use or any other move that no other feature took (of nothing the world has
// there) is refused last.
class TLocalWorldObjectUse : public TLocalWorldFeature
{
public:
    // After the depot, the containers, imbuing, the forge and the market.
    static constexpr int RefusalTurn = 6;

    QString getName() const override { return QStringLiteral("objects"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
