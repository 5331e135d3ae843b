#include "sessiondump/sessiondumpmessageprocessor.h"

#include "network/connectiontype.h"
#include "protocol/protocolservermessageprocessor.h"
#include "sessiondump/sessiondumpformat.h"
#include "sessiondump/sessiondumpmessagereader.h"
#include "shared/iodevicereader.h"

#include <QBuffer>

#include <stdexcept>

namespace norva::sessiondump
{

namespace
{

// Recorded messages carry no packet sequence number and are stamped with connection value 1.
constexpr norva::network::TPacketSequenceNumber RecordedPacketNumber = 0;
constexpr norva::network::EConnectionType RecordedConnection = norva::network::ConnectionTypeUnprotected;

} // namespace

TSessiondumpMessageProcessor::TSessiondumpMessageProcessor(
    std::shared_ptr<TSessiondumpMessageReader> MessageReader,
    std::shared_ptr<norva::protocol::TProtocolServerMessageProcessor> Handler)
    : m_pMessageReader(std::move(MessageReader))
    , m_pHandler(std::move(Handler))
{
}

TSessiondumpMessageProcessor::~TSessiondumpMessageProcessor() = default;

void TSessiondumpMessageProcessor::setMessageEncoding(int Encoding)
{
    m_MessageEncoding = Encoding;
}

void TSessiondumpMessageProcessor::setMessageBodyBuffer(std::shared_ptr<QBuffer> BodyBuffer,
                                                        std::shared_ptr<norva::shared::TIODeviceReader> DumpReader)
{
    m_pBodyBuffer = std::move(BodyBuffer);
    m_pDumpReader = std::move(DumpReader);
}

TSessiondumpMessageInfo TSessiondumpMessageProcessor::readHeaderInsidePacket(const TSessiondumpPacketInfo& PacketInfo)
{
    if (!m_pMessageReader->isHeaderRead())
    {
        m_pMessageReader->readHeader();
    }
    TSessiondumpMessageInfo info = m_pMessageReader->messageInfo();
    if (info.endPosition > PacketInfo.endPosition)
    {
        throw std::runtime_error("Sessiondump message exceeds its packet");
    }
    return info;
}

template <typename TRead>
void TSessiondumpMessageProcessor::readWithHandler(TRead Read)
{
    if (!m_pBodyBuffer)
    {
        Read();
        return;
    }
    if (m_pBodyBuffer->isOpen())
    {
        m_pBodyBuffer->close();
    }
    m_pBodyBuffer->setData(m_pMessageReader->readRawBytes());
    m_pBodyBuffer->open(QIODevice::ReadOnly);
    try
    {
        Read();
    }
    catch (...)
    {
        m_pBodyBuffer->close();
        throw;
    }
    const qint64 consumed = m_pBodyBuffer->pos();
    m_pBodyBuffer->close();
    if (consumed > 0)
    {
        m_pDumpReader->readBytes(static_cast<quint32>(consumed));
    }
}

void TSessiondumpMessageProcessor::processMessage(const TSessiondumpPacketInfo& PacketInfo)
{
    TSessiondumpMessageInfo info = readHeaderInsidePacket(PacketInfo);
    info.timestamp = PacketInfo.timestamp;

    if (info.kind == SessiondumpServerMessageKind)
    {
        ::shared::TMilliseconds timestamp = PacketInfo.timestamp;
        if (m_MessageEncoding == SessiondumpEncodingBinary)
        {
            // An empty record holds no opcode to read.
            if (info.bodyLength > 0)
            {
                readWithHandler(
                    [&] { m_pHandler->processServerMessage(timestamp, RecordedPacketNumber, RecordedConnection); });
            }
        }
        else if (m_MessageEncoding == SessiondumpEncodingProtobuf)
        {
            readWithHandler(
                [&]
                {
                    m_pHandler->processSerializedServerMessage(info.bodyLength, info.timestamp, RecordedPacketNumber,
                                                               RecordedConnection);
                });
        }
        if (!m_pMessageReader->isConsumed() && !m_pMessageReader->isOnlyFirstByteConsumed())
        {
            throw std::runtime_error("Sessiondump message was not consumed completely");
        }
    }
    else if (info.kind == SessiondumpClientMessageKind && m_MessageEncoding == SessiondumpEncodingBinary &&
             info.bodyLength > 0)
    {
        ::shared::TMilliseconds timestamp = PacketInfo.timestamp;
        readWithHandler([&] { m_pHandler->processClientMessage(timestamp); });
    }
    m_pMessageReader->skipToEnd();
}

} // namespace norva::sessiondump
