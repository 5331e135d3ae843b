#pragma once

#include "network/gameservernetworkpacket.h"

#include <QByteArray>

#include <memory>

namespace shared
{
class TXteaHelper;
class TCompressionHelper;
} // namespace shared

namespace norva::network
{

// The payload stage in both directions. Received: decrypt when encrypted, cut to the inner
// length (dropping the cipher padding), inflate when compressed. Sent: encrypted packets get
// their inner length, random padding and XTEA; the plain login packets go out as they are.
//
// The first compressed packet fixes the inflate mode for the session: single mode when it
// carries compression 1, stream mode when it carries 2.
class TGameserverNetworkPacketRawDataProcessor
{
public:
    TGameserverNetworkPacketRawDataProcessor(std::shared_ptr<::shared::TXteaHelper> XteaHelper,
                                             std::shared_ptr<::shared::TCompressionHelper> CompressionHelper);
    virtual ~TGameserverNetworkPacketRawDataProcessor();
    TGameserverNetworkPacketRawDataProcessor(const TGameserverNetworkPacketRawDataProcessor&) = delete;
    TGameserverNetworkPacketRawDataProcessor& operator=(const TGameserverNetworkPacketRawDataProcessor&) = delete;

    virtual void processOutgoingPacket(TGameserverNetworkPacket& Packet);
    // Throws std::invalid_argument "Wrong size of data to decrypt" for an encrypted payload that
    // is not whole cipher blocks, and std::runtime_error with zlib's error for compressed data
    // that does not inflate.
    virtual void processIncomingPacket(TGameserverNetworkPacket& Packet);
    virtual QByteArray prependInnerLength(const QByteArray& Data);
    virtual QByteArray encrypt(const QByteArray& Data);
    virtual QByteArray decrypt(const QByteArray& Data);
    // At most the inner length's bytes behind it; fewer when the data ends early.
    virtual QByteArray stripInnerLength(const QByteArray& Data);
    virtual QByteArray inflate(const QByteArray& Data, bool StreamMode);

private:
    std::shared_ptr<::shared::TXteaHelper> m_pXteaHelper;
    std::shared_ptr<::shared::TCompressionHelper> m_pCompressionHelper;
};

} // namespace norva::network
