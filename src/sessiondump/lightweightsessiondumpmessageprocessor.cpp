#include "sessiondump/lightweightsessiondumpmessageprocessor.h"

#include "sessiondump/sessiondumpmessagereader.h"

namespace norva::sessiondump
{

TLightweightSessiondumpMessageProcessor::TLightweightSessiondumpMessageProcessor(
    std::shared_ptr<TSessiondumpMessageReader> MessageReader, TCallback Callback)
    : TSessiondumpMessageProcessor(std::move(MessageReader), nullptr)
    , m_Callback(std::move(Callback))
{
}

TLightweightSessiondumpMessageProcessor::~TLightweightSessiondumpMessageProcessor() = default;

void TLightweightSessiondumpMessageProcessor::processMessage(const TSessiondumpPacketInfo& PacketInfo)
{
    const TSessiondumpMessageInfo info = readHeaderInsidePacket(PacketInfo);
    const std::shared_ptr<TSessiondumpMessageReader> pMessageReader = m_pMessageReader;
    const TMessageRawBytesReaderFunction rawBytes = [pMessageReader] { return pMessageReader->readRawBytes(); };
    m_Callback(PacketInfo, info, rawBytes);
    m_pMessageReader->skipToEnd();
}

QByteArray TLightweightSessiondumpMessageProcessor::rawMessageBytes() const
{
    return {};
}

} // namespace norva::sessiondump
