#pragma once

#include "sessiondump/sessiondumpmessageinfo.h"
#include "sessiondump/sessiondumppacketinfo.h"

#include <memory>

class QBuffer;

namespace norva::shared
{
class TIODeviceReader;
} // namespace norva::shared

namespace norva::protocol
{
class TProtocolServerMessageProcessor;
} // namespace norva::protocol

namespace norva::sessiondump
{

class TSessiondumpMessageReader;

// Hands the next message record of a packet to the message handler, which decodes it and queues
// the result, and checks that a server message was read exactly.
class TSessiondumpMessageProcessor
{
public:
    TSessiondumpMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> MessageReader,
                                 std::shared_ptr<norva::protocol::TProtocolServerMessageProcessor> Handler);
    virtual ~TSessiondumpMessageProcessor();

    // Throws std::runtime_error "Sessiondump message was not consumed completely" for a server
    // message that was read neither whole nor up to its opcode only, and "Sessiondump message
    // exceeds its packet" for a record that ends behind the packet's end.
    virtual void processMessage(const TSessiondumpPacketInfo& PacketInfo);
    virtual void setMessageEncoding(int Encoding);

    // Lets a handler whose translator reads from BodyBuffer decode each message from its body
    // alone: the body is copied out of DumpReader's stream into the buffer, and the stream then
    // moves on by what the handler read. A message can then never be decoded from bytes outside
    // its record, and a device that is no buffer is not copied beyond the body for each message.
    void setMessageBodyBuffer(std::shared_ptr<QBuffer> BodyBuffer,
                              std::shared_ptr<norva::shared::TIODeviceReader> DumpReader);

protected:
    // Reads the header unless it is read, and checks that the record lies inside the packet.
    TSessiondumpMessageInfo readHeaderInsidePacket(const TSessiondumpPacketInfo& PacketInfo);

    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;
    std::shared_ptr<norva::protocol::TProtocolServerMessageProcessor> m_pHandler;
    int m_MessageEncoding = 0;

private:
    template <typename TRead>
    void readWithHandler(TRead Read);

    std::shared_ptr<QBuffer> m_pBodyBuffer;
    std::shared_ptr<norva::shared::TIODeviceReader> m_pDumpReader;
};

} // namespace norva::sessiondump
