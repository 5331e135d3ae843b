#include "sessiondump/sessiondumppacketprocessor.h"

#include "sessiondump/sessiondumpmessageprocessor.h"
#include "sessiondump/sessiondumppacketreader.h"

#include <stdexcept>

namespace norva::sessiondump
{

TSessiondumpPacketProcessor::TSessiondumpPacketProcessor(std::shared_ptr<TSessiondumpPacketReader> PacketReader,
                                                         std::shared_ptr<TSessiondumpMessageProcessor> MessageProcessor)
    : m_pPacketReader(std::move(PacketReader))
    , m_pMessageProcessor(std::move(MessageProcessor))
{
}

TSessiondumpPacketProcessor::~TSessiondumpPacketProcessor() = default;

void TSessiondumpPacketProcessor::processPacket()
{
    if (!m_pPacketReader->isHeaderRead())
    {
        throw std::runtime_error("Packet header has not been read yet");
    }
    m_CurrentPacket = m_pPacketReader->packetInfo();
    // Every message ends inside the packet or raises, so the loop reaches the end exactly.
    while (!m_pPacketReader->isAtEnd())
    {
        m_pMessageProcessor->processMessage(m_CurrentPacket);
    }
    m_pPacketReader->skipToEnd();
}

bool TSessiondumpPacketProcessor::hasCompletePacket()
{
    if (m_pPacketReader->isCompletelyAvailable())
    {
        return true;
    }
    if (!m_pPacketReader->isHeaderRead())
    {
        m_pPacketReader->readHeader();
    }
    return m_pPacketReader->isHeaderRead() && m_pPacketReader->isCompletelyAvailable();
}

bool TSessiondumpPacketProcessor::hasMoreMessages() const
{
    return !m_pPacketReader->isAtEnd();
}

TSessiondumpPacketInfo TSessiondumpPacketProcessor::nextPacketInfo() const
{
    if (!m_pPacketReader->isHeaderRead())
    {
        throw std::runtime_error("Next packet header has not been read");
    }
    return m_pPacketReader->packetInfo();
}

TSessiondumpPacketInfo TSessiondumpPacketProcessor::currentPacketInfo() const
{
    return m_CurrentPacket;
}

void TSessiondumpPacketProcessor::setMessageEncoding(int Encoding)
{
    m_pMessageProcessor->setMessageEncoding(Encoding);
}

} // namespace norva::sessiondump
