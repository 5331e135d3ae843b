#include "sessiondump/sessiondumpmessagereader.h"

#include "sessiondump/sessiondumpformat.h"
#include "shared/iodevicereader.h"

#include <stdexcept>

namespace norva::sessiondump
{

TSessiondumpMessageReader::TSessiondumpMessageReader(std::shared_ptr<norva::shared::TIODeviceReader> Reader)
    : m_pReader(std::move(Reader))
{
}

TSessiondumpMessageReader::~TSessiondumpMessageReader() = default;

bool TSessiondumpMessageReader::isHeaderRead() const
{
    return m_MessageInfo.headerRead;
}

void TSessiondumpMessageReader::readHeader()
{
    TSessiondumpMessageInfo info;
    info.kind = m_pReader->readUInt8();
    if (info.kind != SessiondumpClientMessageKind && info.kind != SessiondumpServerMessageKind)
    {
        throw std::runtime_error("Invalid magic bytes in message header");
    }
    info.bodyLength = m_pReader->readUInt16();
    // An empty body has no first byte; the byte behind it belongs to the next record.
    info.firstBodyByte = info.bodyLength > 0 ? m_pReader->peekUInt8() : 0;
    info.bodyPosition = static_cast<std::uint32_t>(m_pReader->pos());
    info.endPosition = info.bodyPosition + info.bodyLength;
    info.headerRead = true;
    m_MessageInfo = info;
}

TSessiondumpMessageInfo TSessiondumpMessageReader::messageInfo() const
{
    return m_MessageInfo;
}

void TSessiondumpMessageReader::skipToEnd()
{
    m_pReader->skipTo(m_MessageInfo.endPosition);
    reset();
}

bool TSessiondumpMessageReader::isAtBodyStart() const
{
    return m_pReader->pos() == static_cast<qint64>(m_MessageInfo.bodyPosition);
}

bool TSessiondumpMessageReader::isConsumed() const
{
    return m_pReader->pos() == static_cast<qint64>(m_MessageInfo.endPosition);
}

bool TSessiondumpMessageReader::isOnlyFirstByteConsumed() const
{
    return m_pReader->pos() == static_cast<qint64>(m_MessageInfo.bodyPosition) + 1;
}

void TSessiondumpMessageReader::reset()
{
    m_MessageInfo = TSessiondumpMessageInfo();
}

QByteArray TSessiondumpMessageReader::readRawBytes() const
{
    if (!m_MessageInfo.headerRead)
    {
        return {};
    }
    return m_pReader->peekBytes(m_MessageInfo.bodyLength);
}

} // namespace norva::sessiondump
