#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

namespace norva::test
{

// The local world's side of the outfit dialog's confirmation: the chosen outfit of the own
// character (with its colours, add-ons, mount, summon and random-mount flag), of a hireling or of
// a show-off socket is written to the world's output with all its fields; the own character's
// choice becomes its outfit on the map, and the world tells the client so with the creature's new
// outfit. A wish to ride is refused (the world has no ground for mounts), a dismount shows the
// character without a mount. Written from the wire layouts.
class TLocalWorldOutfits : public TLocalWorldFeature
{
public:
    // The line for the world's output of a set-outfit message, e.g. "set outfit player: outfit 128
    // colours 1,2,3,4 addons 1 mount 0 colours 0,0,0,0 summon 0 random mount 0"; empty for any
    // other message. Throws std::runtime_error for a set-outfit message it cannot read.
    static QString describeClientMessage(const QByteArray& Message);

    QString getName() const override { return QStringLiteral("outfits"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
