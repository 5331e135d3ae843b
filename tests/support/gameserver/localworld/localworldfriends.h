#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

namespace norva::test
{

// The friend system in the local world: the server keeps, per session, an account's friends
// ("Ilka Stone", close friend; "Brann Holt", friend), a received invite ("Mira Vale"), a sent one
// ("Odo Frey"), a blacklist ("Grim Tor"), two badges and the visibility settings of the four
// friend groups, and answers every friend-system action with the data it changed or asked for:
// friend list, invites, blacklist, search result (or no result), badges or settings. An accepted
// invite also tells of the new friendship. Every message received and sent is written into the
// world's output with its fields ("friends: received ...", "friends: sent ...").
class TLocalWorldFriends : public TLocalWorldFeature
{
public:
    // The line written for a friend-system action, or an empty text for any other message.
    static QString describeClientMessage(const QByteArray& Message);

    QString getName() const override { return QStringLiteral("friends"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
