#include "protocol/protocolserverpacketprocessor.h"

#include "network/unencryptedrawmessagestream.h"
#include "protocol/protocolservermessageprocessor.h"

#include <google/protobuf/arena.h>

#include <QDebug>

#include <cstddef>
#include <exception>
#include <stdexcept>

namespace norva::protocol
{

namespace
{

// The first block comes with the arena in one allocation and stays with it when the arena is
// used again; a bigger packet grows the arena by further blocks up to the maximum size.
constexpr size_t ARENA_FIRST_BLOCK_SIZE = 8 * 1024;
constexpr size_t ARENA_MAXIMUM_BLOCK_SIZE = 64 * 1024;

struct TPacketArenaStorage
{
    TPacketArenaStorage()
        : arena(options(firstBlock))
    {
    }
    TPacketArenaStorage(const TPacketArenaStorage&) = delete;
    TPacketArenaStorage& operator=(const TPacketArenaStorage&) = delete;

    static google::protobuf::ArenaOptions options(char* FirstBlock)
    {
        google::protobuf::ArenaOptions result;
        result.initial_block = FirstBlock;
        result.initial_block_size = ARENA_FIRST_BLOCK_SIZE;
        result.max_block_size = ARENA_MAXIMUM_BLOCK_SIZE;
        return result;
    }

    // Before the arena, which allocates from it as soon as it is made.
    alignas(std::max_align_t) char firstBlock[ARENA_FIRST_BLOCK_SIZE];
    google::protobuf::Arena arena;
};

std::shared_ptr<google::protobuf::Arena> makePacketArena()
{
    auto storage = std::make_shared<TPacketArenaStorage>();
    return std::shared_ptr<google::protobuf::Arena>(storage, &storage->arena);
}

// Gives the message processor the packet's arena and takes it back however reading ends, so no
// later message lands on it.
class TPacketArenaScope
{
public:
    TPacketArenaScope(TProtocolServerMessageProcessor& Processor, std::shared_ptr<google::protobuf::Arena> Arena)
        : m_Processor(Processor)
    {
        m_Processor.setMessageArena(std::move(Arena));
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
    // The last packet's arena is emptied and used again once none of its messages is held any
    // more; otherwise the held ones keep it and this packet gets a new one.
    if (m_pArena && m_pArena.use_count() == 1)
    {
        m_pArena->Reset();
    }
    else
    {
        m_pArena = makePacketArena();
    }
    const TPacketArenaScope arena(*m_pMessageProcessor, m_pArena);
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
        // Also in the login phase: a received packet is the server's and holds none of the client's
        // credentials, which only its own login message carries.
        qCritical().noquote() << "Error while processing network packet" << Error.what();
        qCritical().noquote() << Packet.payload.toBase64();
        // What is left of this packet cannot be read: without dropping it, every later packet
        // would be read behind it.
        m_pMessageStream->seek(m_pMessageStream->size());
        m_pMessageStream->discardConsumedData();
        throw;
    }
    m_pMessageStream->discardConsumedData();
}

} // namespace norva::protocol
