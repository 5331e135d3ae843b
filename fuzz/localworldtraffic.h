#pragma once

#include <QByteArray>

#include <vector>

namespace norva::test
{

// A logged-in session's server traffic as the local world sends it: login success with the
// pending state, world entry with the map, the player's data and skills, then the answers to
// steps, a path, talk and a ping. Each packet is XTEA-encrypted with the given key and
// compressed as one continuing raw-deflate stream or one complete stream per packet.
struct TLocalWorldTraffic
{
    // One whole frame per packet, in sequence order.
    std::vector<QByteArray> frames;
    // The plain message data of each packet (opcode and fields of its messages).
    std::vector<QByteArray> messageData;
    // The server messages of every packet together.
    int messageCount = 0;

    // Every frame one after the other, as the connection receives them.
    QByteArray stream() const;
};

TLocalWorldTraffic makeLocalWorldTraffic(const QByteArray& XteaKey, bool StreamCompression);

// Frames encrypted with XteaKey and compressed as in the local world, one per entry of
// MessageData (each the opcode and fields of one or more server messages), numbered from 1.
std::vector<QByteArray> buildLocalWorldFrames(const QByteArray& XteaKey, bool StreamCompression,
                                              const std::vector<QByteArray>& MessageData);

} // namespace norva::test
