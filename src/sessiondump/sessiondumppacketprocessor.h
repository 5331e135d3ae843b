#pragma once

#include "sessiondump/sessiondumppacketinfo.h"

#include <memory>

namespace norva::sessiondump
{

class TSessiondumpPacketReader;
class TSessiondumpMessageProcessor;

// Walks the message records of one packet through the message processor.
class TSessiondumpPacketProcessor
{
public:
    TSessiondumpPacketProcessor(std::shared_ptr<TSessiondumpPacketReader> PacketReader,
                                std::shared_ptr<TSessiondumpMessageProcessor> MessageProcessor);
    virtual ~TSessiondumpPacketProcessor();

    // Throws std::runtime_error "Packet header has not been read yet" without a header. The stream
    // ends at the packet's end even when a message left bytes unread.
    virtual void processPacket();
    // Reads the next header when none is read; true when its payload is completely there.
    virtual bool hasCompletePacket();
    virtual bool hasMoreMessages() const;
    // Throws std::runtime_error "Next packet header has not been read" without a header.
    virtual TSessiondumpPacketInfo nextPacketInfo() const;
    virtual TSessiondumpPacketInfo currentPacketInfo() const;
    virtual void setMessageEncoding(int Encoding);

private:
    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageProcessor> m_pMessageProcessor;
    TSessiondumpPacketInfo m_CurrentPacket;
};

} // namespace norva::sessiondump
