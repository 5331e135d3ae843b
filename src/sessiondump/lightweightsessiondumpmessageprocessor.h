#pragma once

#include "sessiondump/sessiondumpmessageprocessor.h"

#include <QByteArray>
#include <QMetaType>

#include <functional>

namespace norva::sessiondump
{

// Hands each message record undecoded to a callback, with a function that returns its body
// bytes. The function peeks at the stream's current position, so it returns the body only while
// the callback runs.
class TLightweightSessiondumpMessageProcessor : public TSessiondumpMessageProcessor
{
public:
    using TMessageRawBytesReaderFunction = std::function<QByteArray()>;
    using TCallback = std::function<void(const TSessiondumpPacketInfo&, const TSessiondumpMessageInfo&,
                                         const TMessageRawBytesReaderFunction&)>;

    // An empty callback fails at the first message with std::bad_function_call.
    TLightweightSessiondumpMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> MessageReader,
                                            TCallback Callback);
    ~TLightweightSessiondumpMessageProcessor() override;

    void processMessage(const TSessiondumpPacketInfo& PacketInfo) override;
    virtual QByteArray rawMessageBytes() const;

private:
    TCallback m_Callback;
};

} // namespace norva::sessiondump

Q_DECLARE_METATYPE(norva::sessiondump::TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction)
