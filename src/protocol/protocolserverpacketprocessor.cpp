#include "protocol/protocolserverpacketprocessor.h"

#include "network/unencryptedrawmessagestream.h"
#include "protocol/protocolservermessageprocessor.h"

#include <google/protobuf/arena.h>

#include <QDebug>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace norva::protocol
{

namespace
{

// The arena's first block grows with the payload: the messages take several times the bytes
// they were read from.
constexpr size_t ARENA_BYTES_PER_PAYLOAD_BYTE = 8;
constexpr size_t ARENA_MINIMUM_FIRST_BLOCK = 512;
constexpr size_t ARENA_MAXIMUM_BLOCK = 64 * 1024;

std::shared_ptr<google::protobuf::Arena> makePacketArena(int PayloadSize)
{
    google::protobuf::ArenaOptions options;
    options.start_block_size = std::clamp(static_cast<size_t>(std::max(PayloadSize, 0)) * ARENA_BYTES_PER_PAYLOAD_BYTE,
                                          ARENA_MINIMUM_FIRST_BLOCK, ARENA_MAXIMUM_BLOCK);
    options.max_block_size = ARENA_MAXIMUM_BLOCK;
    return std::make_shared<google::protobuf::Arena>(options);
}

// Gives the message processor the packet's arena and takes it back however reading ends, so no
// later message lands on it.
class TPacketArenaScope
{
public:
    TPacketArenaScope(TProtocolServerMessageProcessor& Processor, int PayloadSize)
        : m_Processor(Processor)
    {
        m_Processor.setMessageArena(makePacketArena(PayloadSize));
    }
    ~TPacketArenaScope() { m_Processor.setMessageArena(nullptr); }
    TPacketArenaScope(const TPacketArenaScope&) = delete;
    TPacketArenaScope& operator=(const TPacketArenaScope&) = delete;

private:
    TProtocolServerMessageProcessor& m_Processor;
};

} // namespace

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
    const TPacketArenaScope arena(*m_pMessageProcessor, Packet.payload.size());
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
