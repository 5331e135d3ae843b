#include "sessiondump/sessiondumpreader.h"

#include "sessiondump/sessiondumpfactory.h"
#include "sessiondump/sessiondumpmessagereader.h"
#include "sessiondump/sessiondumpmetadatareader.h"
#include "sessiondump/sessiondumppacketreader.h"
#include "shared/iodevicereader.h"

namespace norva::sessiondump
{

TSessiondumpReader::TSessiondumpReader(std::shared_ptr<norva::shared::TIODeviceReader> Reader,
                                       std::shared_ptr<TSessiondumpFactory> Factory)
    : m_pReader(std::move(Reader))
    , m_pFactory(std::move(Factory))
{
    m_pMetadataReader = m_pFactory->createMetadataReader(m_pReader);
    m_pPacketReader = m_pFactory->createPacketReader(m_pReader);
    m_pMessageReader = m_pFactory->createMessageReader(m_pReader);
}

TSessiondumpReader::~TSessiondumpReader() = default;

void TSessiondumpReader::open()
{
    if (m_State != StateClosed)
    {
        return;
    }
    if (!m_pReader->isOpen())
    {
        m_pReader->open(QIODevice::ReadOnly);
    }
    m_State = StateOpen;
}

void TSessiondumpReader::close()
{
    m_pReader->close();
    m_State = StateClosed;
}

bool TSessiondumpReader::atEnd() const
{
    return m_pReader->atEnd();
}

int TSessiondumpReader::state() const
{
    return m_State;
}

TSessiondumpMetadata TSessiondumpReader::readMetadata()
{
    if (m_State == StateClosed)
    {
        open();
    }
    if (!m_pMetadataReader->isRead())
    {
        m_pMetadataReader->read();
        if (m_pMetadataReader->isRead())
        {
            m_State = StateMetadataRead;
        }
    }
    return m_pMetadataReader->metadata();
}

std::shared_ptr<TSessiondumpMetadataReader> TSessiondumpReader::metadataReader() const
{
    return m_pMetadataReader;
}

std::shared_ptr<TSessiondumpPacketReader> TSessiondumpReader::packetReader() const
{
    return m_pPacketReader;
}

std::shared_ptr<TSessiondumpMessageReader> TSessiondumpReader::messageReader() const
{
    return m_pMessageReader;
}

} // namespace norva::sessiondump
