#include "protocol/protocolserverpacketprocessor.h"

#include "network/unencryptedrawmessagestream.h"
#include "protocol/protocolservermessageprocessor.h"

#include <QDebug>

#include <exception>
#include <stdexcept>

namespace norva::protocol
{

TProtocolServerPacketProcessor::TProtocolServerPacketProcessor(
    std::shared_ptr<norva::network::TUnencryptedRawMessageStream> MessageStream,
    std::shared_ptr<TProtocolServerMessageProcessor> MessageProcessor)
    : m_pMessageStream(std::move(MessageStream))
    , m_pMessageProcessor(std::move(MessageProcessor))
{
}

TProtocolServerPacketProcessor::~TProtocolServerPacketProcessor() = default;

void TProtocolServerPacketProcessor::processPacket(const norva::network::TGameserverNetworkPacket& Packet)
{
    if (m_Stopped)
    {
        return;
    }
    m_pMessageStream->appendData(Packet.payload);
    try
    {
        while (!m_pMessageStream->atEnd())
        {
            const qint64 position = m_pMessageStream->pos();
            ::shared::TMilliseconds timestamp = Packet.timestamp;
            m_pMessageProcessor->processServerMessage(
                timestamp, Packet.sequenceNumber, static_cast<norva::network::EConnectionType>(Packet.connectionType));
            // A reader that takes nothing would never reach the end.
            if (m_pMessageStream->pos() == position)
            {
                throw std::runtime_error("no message data was read");
            }
            if (m_Stopped)
            {
                break;
            }
        }
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "Error while processing network packet" << Error.what();
        // Packets of the login phase are not encrypted; their content stays out of the log.
        if (Packet.encryptionState == norva::network::TGameserverNetworkPacket::EncryptionEncrypted)
        {
            qCritical().noquote() << Packet.payload.toBase64();
        }
        else
        {
            qCritical().noquote() << "Content of a login-phase packet not logged," << Packet.payload.size() << "bytes";
        }
        // What is left of this packet cannot be read: without dropping it, every later packet
        // would be read behind it.
        m_pMessageStream->seek(m_pMessageStream->size());
        m_pMessageStream->discardConsumedData();
        throw;
    }
    m_pMessageStream->discardConsumedData();
}

} // namespace norva::protocol
