#include "sessiondump/sessiondumpprocessor.h"

#include "sessiondump/sessiondumpmetadatareader.h"
#include "sessiondump/sessiondumppacketprocessor.h"
#include "sessiondump/sessiondumpreader.h"

namespace norva::sessiondump
{

TSessiondumpProcessor::TSessiondumpProcessor(std::shared_ptr<TSessiondumpReader> Reader,
                                             std::shared_ptr<TSessiondumpPacketProcessor> PacketProcessor)
    : m_pReader(std::move(Reader))
    , m_pPacketProcessor(std::move(PacketProcessor))
{
    if (m_pReader)
    {
        m_pMetadataReader = m_pReader->metadataReader();
        m_pPacketReader = m_pReader->packetReader();
        m_pMessageReader = m_pReader->messageReader();
    }
}

TSessiondumpProcessor::~TSessiondumpProcessor() = default;

void TSessiondumpProcessor::open()
{
    m_pReader->open();
    m_Metadata = m_pReader->readMetadata();
    m_pPacketProcessor->setMessageEncoding(m_Metadata.messageEncoding);
}

bool TSessiondumpProcessor::atEnd() const
{
    return m_pReader->atEnd();
}

void TSessiondumpProcessor::processUntil(std::int64_t Time)
{
    while (hasCompletePacket() && nextPacketInfo().timestamp <= Time)
    {
        processPacket();
    }
}

void TSessiondumpProcessor::processPacket()
{
    m_pPacketProcessor->processPacket();
}

bool TSessiondumpProcessor::hasCompletePacket()
{
    if (!m_pReader || !m_pMetadataReader || !m_pMetadataReader->isRead() || m_pReader->atEnd())
    {
        return false;
    }
    return m_pPacketProcessor->hasCompletePacket();
}

TSessiondumpPacketInfo TSessiondumpProcessor::nextPacketInfo() const
{
    return m_pPacketProcessor->nextPacketInfo();
}

TSessiondumpPacketInfo TSessiondumpProcessor::currentPacketInfo() const
{
    return m_pPacketProcessor->currentPacketInfo();
}

TSessiondumpMetadata TSessiondumpProcessor::readMetadata()
{
    return m_pReader->readMetadata();
}

std::shared_ptr<TSessiondumpReader> TSessiondumpProcessor::reader() const
{
    return m_pReader;
}

} // namespace norva::sessiondump
