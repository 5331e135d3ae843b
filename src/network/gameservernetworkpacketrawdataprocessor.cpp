#include "network/gameservernetworkpacketrawdataprocessor.h"

#include "shared/compressionhelper.h"
#include "shared/xteahelper.h"

#include <algorithm>
#include <stdexcept>

namespace norva::network
{

TGameserverNetworkPacketRawDataProcessor::TGameserverNetworkPacketRawDataProcessor(
    std::shared_ptr<::shared::TXteaHelper> XteaHelper, std::shared_ptr<::shared::TCompressionHelper> CompressionHelper)
    : m_pXteaHelper(std::move(XteaHelper))
    , m_pCompressionHelper(std::move(CompressionHelper))
{
}

TGameserverNetworkPacketRawDataProcessor::~TGameserverNetworkPacketRawDataProcessor() = default;

void TGameserverNetworkPacketRawDataProcessor::processOutgoingPacket(TGameserverNetworkPacket& Packet)
{
    if (Packet.encryptionState == TGameserverNetworkPacket::EncryptionEncrypted)
    {
        Packet.payload = encrypt(prependInnerLength(Packet.payload));
    }
}

void TGameserverNetworkPacketRawDataProcessor::processIncomingPacket(TGameserverNetworkPacket& Packet)
{
    const QByteArray data = Packet.encryptionState == TGameserverNetworkPacket::EncryptionEncrypted
                                ? decrypt(Packet.payload)
                                : Packet.payload;
    if (Packet.compression != TGameserverNetworkPacket::CompressionSingle &&
        Packet.compression != TGameserverNetworkPacket::CompressionStream)
    {
        Packet.payload = stripInnerLength(data);
        return;
    }
    // The inflater reads the inner bytes where they are; only its output is new. The view into
    // data ends before data does.
    QByteArray inner;
    if (data.size() >= 2)
    {
        const int length = static_cast<quint8>(data.at(0)) | (static_cast<quint8>(data.at(1)) << 8);
        inner = QByteArray::fromRawData(data.constData() + 2, std::min(length, data.size() - 2));
    }
    Packet.payload = inflate(inner, Packet.compression == TGameserverNetworkPacket::CompressionStream);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::prependInnerLength(const QByteArray& Data)
{
    const auto length = static_cast<quint16>(Data.size());
    QByteArray result;
    result.reserve(Data.size() + 2);
    result.append(static_cast<char>(length & 0xFF));
    result.append(static_cast<char>(length >> 8));
    result.append(Data);
    return result;
}

QByteArray TGameserverNetworkPacketRawDataProcessor::encrypt(const QByteArray& Data)
{
    return m_pXteaHelper->encrypt(Data);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::decrypt(const QByteArray& Data)
{
    return m_pXteaHelper->decrypt(Data);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::stripInnerLength(const QByteArray& Data)
{
    if (Data.size() < 2)
    {
        return QByteArray();
    }
    const int length = static_cast<quint8>(Data.at(0)) | (static_cast<quint8>(Data.at(1)) << 8);
    return Data.mid(2, length);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::inflate(const QByteArray& Data, bool StreamMode)
{
    if (!m_pCompressionHelper->isInitialized())
    {
        m_pCompressionHelper->init(!StreamMode);
    }
    return m_pCompressionHelper->inflate(Data);
}

} // namespace norva::network
