#pragma once

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::test
{

class TLocalWorldServer;
struct TLocalWorldSession;

// One game feature of the local world (chat, containers, trade, ...): it adds messages to a
// world entry and answers the client messages it knows. Each feature keeps its own state per
// session where it needs it (keyed by the session's address) and may reach other sessions
// through the server, e.g. to pass a private message on.
class TLocalWorldFeature
{
public:
    virtual ~TLocalWorldFeature() = default;

    // Server messages (opcode and fields each) sent after the map when the character enters
    // the world on Session.
    virtual std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
    {
        (void)Server;
        (void)Session;
        return {};
    }

    // Answers a decrypted client message (opcode first) of a session in the world. Returns
    // false when the feature does not know the opcode, so the next feature or the world's own
    // game takes it; throws std::runtime_error for a message it knows but cannot read.
    virtual bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                   const QByteArray& Message) = 0;

    // The session's connection is gone.
    virtual void sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session)
    {
        (void)Server;
        (void)Session;
    }
};

// The features every local world serves, in the order they see client messages
// (localworldfeatures.cpp holds the table).
std::vector<std::unique_ptr<TLocalWorldFeature>> makeLocalWorldFeatures();

} // namespace norva::test
