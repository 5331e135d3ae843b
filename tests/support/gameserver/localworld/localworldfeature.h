#pragma once

#include "support/gameserver/localworld/localworldlog.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::test
{

class TLocalWorldServer;
class TLocalWorldSessionStates;
struct TLocalWorldCharacter;
struct TLocalWorldSession;

// A client opcode that a feature reads. An opcode belongs to one feature, unless each feature
// that reads it names its turn (1 first, each turn once): a feature whose turn passes the message
// on (readClientMessage returns false) hands it to the next. What no feature takes has no answer
// in the world, which its output names as "client message <opcode>".
struct TLocalWorldOpcodeClaim
{
    uint8_t opcode = 0;
    int turn = 0;
};

// One game feature of the local world (chat, containers, trade, ...): it names the client
// opcodes it reads, adds messages to a world entry, answers its client messages and writes its
// own lines into the world's output. It keeps what it knows of a session in the session
// (Session.state<T>()) and reads and changes the session's character (Session.character); it may
// reach other sessions through the server, e.g. to pass a private message on.
class TLocalWorldFeature
{
public:
    virtual ~TLocalWorldFeature() = default;

    // The feature's name in the server's messages, such as "chat".
    virtual QString getName() const = 0;
    // The start of each line the feature writes into the world's output (see log).
    virtual QString getLogPrefix() const { return getName() + QStringLiteral(": "); }
    // The client opcodes the feature reads; the server hands it these and no others.
    virtual std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const = 0;

    // Server messages (opcode and fields each) sent after the map when the character enters
    // the world on Session.
    virtual std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
    {
        (void)Server;
        (void)Session;
        return {};
    }

    // Writes the line that names a client message of one of its opcodes into the world's output,
    // so that a run shows what the client asked for; called for each such message after the
    // login, before any feature answers it. Returns false when it wrote none: the server then
    // names the message by its opcode.
    virtual bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
    {
        (void)Server;
        (void)Message;
        return false;
    }

    // Answers a decrypted client message (opcode first, one of its opcodes) of a session in the
    // world. Returns false to pass it on to the opcode's next feature or the world's own game;
    // throws std::runtime_error for a message it cannot read.
    virtual bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                   const QByteArray& Message) = 0;

    // A client message of any session has been answered: the feature may tell a session in the
    // world what that changed for it (a trader's list follows the goods the character carries
    // after a move, a use or a trade).
    virtual void clientMessageAnswered(TLocalWorldServer& Server, TLocalWorldSession& Session)
    {
        (void)Server;
        (void)Session;
    }

    // What a character owns stays its own from one session to its next: when a session of a
    // character in the world ends, the feature keeps its part of the character in Kept (the
    // character's states in the world, see TLocalWorldServer::characterStates) ...
    virtual void keepCharacter(const TLocalWorldCharacter& Character, TLocalWorldSessionStates& Kept)
    {
        (void)Character;
        (void)Kept;
    }
    // ... and gives it back to the character the next sign-in makes, before it enters the world.
    virtual void restoreCharacter(TLocalWorldCharacter& Character, const TLocalWorldSessionStates& Kept)
    {
        (void)Character;
        (void)Kept;
    }

    // The session's connection is gone; its states end right after.
    virtual void sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session)
    {
        (void)Server;
        (void)Session;
    }

protected:
    // The feature's lines in the world's output, each with its prefix.
    TLocalWorldLog log(TLocalWorldServer& Server) const { return TLocalWorldLog(Server, getLogPrefix()); }
};

// The features every local world serves, one row each; a world entry adds their messages in this
// order (localworldfeatures.cpp holds the table).
std::vector<std::unique_ptr<TLocalWorldFeature>> makeLocalWorldFeatures();

} // namespace norva::test
