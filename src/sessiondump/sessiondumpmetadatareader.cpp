#include "sessiondump/sessiondumpmetadatareader.h"

#include "sessiondump/sessiondumpformat.h"
#include "shared/iodevicereader.h"

#include <QBuffer>

#include <cstring>
#include <stdexcept>

namespace norva::sessiondump
{

TSessiondumpMetadataReader::TSessiondumpMetadataReader(std::shared_ptr<norva::shared::TIODeviceReader> Reader)
    : m_pReader(std::move(Reader))
{
}

TSessiondumpMetadataReader::~TSessiondumpMetadataReader() = default;

bool TSessiondumpMetadataReader::isRead() const
{
    return m_Metadata.read;
}

void TSessiondumpMetadataReader::read()
{
    if (!m_pReader->isOpen())
    {
        throw std::runtime_error("Sessiondump not openend");
    }
    if (m_Metadata.read)
    {
        return;
    }
    if (m_Metadata.length == 0)
    {
        if (!m_pReader->hasBytesAvailable(SessiondumpHeaderSize))
        {
            return;
        }
        const QByteArray magic = m_pReader->readBytes(sizeof(SessiondumpMagic));
        if (std::memcmp(magic.constData(), SessiondumpMagic, sizeof(SessiondumpMagic)) != 0)
        {
            throw std::runtime_error("Magic bytes of sessiondump are invalid");
        }
        m_Metadata.length = m_pReader->readUInt16();
        m_DataStart = static_cast<std::int64_t>(m_Metadata.length) + SessiondumpHeaderSize;
    }
    if (m_Metadata.length != 0 && m_pReader->hasBytesAvailable(m_Metadata.length))
    {
        readFields();
    }
}

void TSessiondumpMetadataReader::readFields()
{
    // The fields are read from the block alone, so a length that is too short for them is an
    // error instead of a read into the packet records.
    auto pBlock = std::make_shared<QBuffer>();
    pBlock->setData(m_pReader->peekBytes(m_Metadata.length));
    norva::shared::TIODeviceReader block(m_pReader->byteOrder(), pBlock);
    block.open(QIODevice::ReadOnly);

    TSessiondumpMetadata metadata = m_Metadata;
    try
    {
        metadata.version = block.readUInt16();
        metadata.clientVersion = block.readUInt32();
        if (metadata.version >= 6)
        {
            metadata.messageEncoding = block.readUInt8();
        }
        metadata.assetVersion = block.readUInt32();
        metadata.startTime = QDateTime::fromSecsSinceEpoch(block.readUInt32(), Qt::LocalTime);
        metadata.worldName = block.readStringWithUInt8Length();
        metadata.loginField = block.readUInt32();
        metadata.characterName = block.readStringWithUInt8Length();
        if (metadata.version >= 5)
        {
            metadata.extraByte = block.readUInt8();
            metadata.extraText = block.readStringWithUInt8Length();
            metadata.extraValue1 = block.readUInt16();
            metadata.extraValue2 = block.readUInt16();
        }
    }
    catch (const std::runtime_error&)
    {
        throw std::runtime_error("Metadata of sessiondump exceeds its length");
    }
    m_pReader->readBytes(m_Metadata.length);
    metadata.read = true;
    m_Metadata = metadata;
}

TSessiondumpMetadata TSessiondumpMetadataReader::metadata() const
{
    return m_Metadata;
}

std::int64_t TSessiondumpMetadataReader::dataStart() const
{
    return m_DataStart;
}

} // namespace norva::sessiondump
