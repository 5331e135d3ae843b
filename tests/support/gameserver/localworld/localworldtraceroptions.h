#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

namespace norva::test
{

// Location-search options in the local world: on a world with optional PvP (world type 1) the
// server keeps a session's options and sends them on entering the world (guild and party
// allowed, "Local Sorcerer" on the character whitelist, "Red Hand" on the guild whitelist, as
// additions). A change the client asks for is applied (additions, then removals) and answered
// with the new flags and the same lists of changes. Every message received and sent is written
// into the world's output with its fields ("traceroptions: received ...", "traceroptions: sent ...").
class TLocalWorldTracerOptions : public TLocalWorldFeature
{
public:
    static constexpr uint8_t OptionalPvpWorldType = 1;

    // The line written for a client options message, or an empty text for any other message.
    static QString describeClientMessage(const QByteArray& Message);

    QString getName() const override { return QStringLiteral("traceroptions"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
