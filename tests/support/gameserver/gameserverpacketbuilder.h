#pragma once

#include "support/gameserver/rawdeflater.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

namespace shared
{
class TXteaHelper;
}

namespace norva::test
{

// Builds the bytes a game server puts on the wire for one session: frames (size, sequence word,
// payload), the inner length, raw-deflate compression and XTEA with little-endian words. The
// deflate mode is fixed by the first compressed packet, as a server does for a session; the
// same frame bytes go out on both connections of a session.
class TGameServerPacketBuilder
{
public:
    enum ECompression
    {
        CompressionNone = 0,
        CompressionSingle = 1,
        CompressionStream = 2,
    };

    struct TPacket
    {
        uint32_t sequenceNumber = 0;
        QByteArray messageData;
        bool encrypt = false;
        ECompression compression = CompressionNone;
    };

    TGameServerPacketBuilder();
    ~TGameServerPacketBuilder();

    void setXteaKey(const QByteArray& Key);
    // Compresses with this mode whatever the packets' compression flags say; otherwise the first
    // compressed packet picks it.
    void setDeflateMode(bool StreamMode);

    // A whole frame: size, sequence word with the compression flag, payload.
    QByteArray buildFrame(const TPacket& Packet);
    // The payload of a frame: inner length, (compressed) data, and when encrypted padding and XTEA.
    QByteArray buildPayload(const TPacket& Packet);

    // Decrypts an encrypted client payload and cuts it to its inner length.
    QByteArray decryptClientPayload(const QByteArray& Payload) const;

    static QByteArray frame(uint32_t SequenceWord, const QByteArray& Payload);
    static QByteArray littleEndian16(uint16_t Value);
    static QByteArray littleEndian32(uint32_t Value);

private:
    std::unique_ptr<::shared::TXteaHelper> m_pXtea;
    std::unique_ptr<TRawDeflater> m_pDeflater;
};

} // namespace norva::test
