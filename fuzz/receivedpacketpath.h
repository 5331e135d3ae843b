#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace norva::appearances
{
class TSpecialAppearancesForProtocolParsing;
}

namespace norva::protobuf::protocol
{
class GameserverMessage;
}

namespace norva::test
{

// What one connection's received bytes came to.
struct TReceivedPacketOutcome
{
    // Frames cut from the bytes.
    int frames = 0;
    // Server messages the message queue emitted.
    int messages = 0;
    // Server messages the queue emitted after the connection had ended: always 0 when the
    // connection's end holds.
    int messagesAfterEnd = 0;
    // The connection ended with an error, which errorText gives.
    bool connectionEnded = false;
    QString errorText;
    // Encrypted packets the sequence flow handed on, and those it handed on out of order (a
    // number not one above the one before) or twice: always 0 when the merge holds.
    int packetsForwarded = 0;
    int packetsForwardedOutOfOrder = 0;
    // The most packets the sequence flow held at once.
    std::size_t mostPacketsHeld = 0;
};

// The receiving side of a live session's network pipeline after the login, fed from bytes in
// place of a socket: frames are cut from the bytes the way a game-server connection cuts them,
// marked encrypted as every packet after the login is, and handed to the pipeline's packet path
// (XTEA with the given key, the inner length, inflation, translation into server messages and
// the message queue). A malformed frame ends the connection as the connection does; a packet
// that cannot be decoded or read ends it as the pipeline does. As in a live session the packets
// pass the sequence flow first, which puts the packets of the session's two connections into
// one stream: a missing number holds the later ones back within its bounds and deadline (on a
// clock the caller moves). Nothing is thrown.
//
// Used by the malformed-input test, the fuzz target and the pipeline benchmark; a
// QCoreApplication must exist.
class TReceivedPacketPath
{
public:
    // The key the seed corpus, the tests and the fuzz target encrypt with.
    static QByteArray fixedXteaKey();

    explicit TReceivedPacketPath(const QByteArray& XteaKey = fixedXteaKey());
    TReceivedPacketPath(const QByteArray& XteaKey,
                        const norva::appearances::TSpecialAppearancesForProtocolParsing& SpecialAppearances);
    ~TReceivedPacketPath();
    TReceivedPacketPath(const TReceivedPacketPath&) = delete;
    TReceivedPacketPath& operator=(const TReceivedPacketPath&) = delete;

    // The next bytes of a connection's stream (0 the first, 1 the second); a partial frame waits
    // for the rest. Once the connection has ended, bytes are dropped as an ended socket drops them.
    void receive(const QByteArray& Bytes, int Connection = 0);
    // Moves the session's clock on and runs the tick's check of a missing packet's deadline.
    void advanceClock(int64_t Milliseconds);

    const TReceivedPacketOutcome& outcome() const;

    // Called with every server message the message queue emits, after the count.
    using TMessageObserver = std::function<void(const norva::protobuf::protocol::GameserverMessage&)>;
    void observeMessages(TMessageObserver Observer);

private:
    struct TParts;
    std::unique_ptr<TParts> m_pParts;
};

} // namespace norva::test
