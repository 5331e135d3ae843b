#pragma once

#include <QByteArray>

#include <cstdint>
#include <utility>

namespace norva::network
{

// The sequence number of a frame. The wire carries its low 30 bits.
using TPacketSequenceNumber = uint32_t;

// One frame's payload with what the transport knows about it. The payload is replaced by its
// decrypted, shortened and inflated form as the packet moves through the payload stage.
struct TGameserverNetworkPacket
{
    enum EDirection : int32_t
    {
        DirectionReceived = 0,
        DirectionSent = 1,
    };

    enum EEncryptionState : int32_t
    {
        EncryptionPlain = 0,
        // A plain login packet; the connection encrypts everything after it.
        EncryptionLogin = 1,
        EncryptionEncrypted = 2,
    };

    enum ECompression : int32_t
    {
        CompressionNone = 0,
        // The payload is one complete raw-deflate stream.
        CompressionSingle = 1,
        // The payload continues the raw-deflate stream of the earlier packets.
        CompressionStream = 2,
    };

    TGameserverNetworkPacket() = default;
    TGameserverNetworkPacket(int32_t Direction, QByteArray Payload)
        : direction(Direction)
        , payload(std::move(Payload))
    {
    }

    TPacketSequenceNumber sequenceNumber = 0;
    int32_t direction = 0;
    QByteArray payload;
    int64_t timestamp = 0;
    int32_t encryptionState = 0;
    int32_t compression = 0;
    // An EConnectionType: the connection that delivered a received packet.
    int32_t connectionType = 0;
    // An EConnectionsUsed: where a packet to send goes (0 while not chosen).
    int32_t targetConnections = 0;
};

} // namespace norva::network
