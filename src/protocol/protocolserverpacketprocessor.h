#pragma once

#include "network/gameservernetworkpacket.h"

#include <memory>

namespace google::protobuf
{
class Arena;
}

namespace norva::network
{
class TUnencryptedRawMessageStream;
}

namespace norva::protocol
{

class TProtocolServerMessageProcessor;

// Splits a received payload, decrypted and inflated, into messages: the server message
// processor reads one message after the other from the session's incoming stream and queues
// each with the packet's arrival time, sequence number and connection. The messages of one
// packet are built on one protobuf arena, which lives until the last of them is released: one
// allocation per packet instead of several per message, and no destructor walk per message. An
// arena that no message holds any more is reused for the next packet.
class TProtocolServerPacketProcessor
{
public:
    TProtocolServerPacketProcessor(std::shared_ptr<norva::network::TUnencryptedRawMessageStream> MessageStream,
                                   std::shared_ptr<TProtocolServerMessageProcessor> MessageProcessor);
    virtual ~TProtocolServerPacketProcessor();
    TProtocolServerPacketProcessor(const TProtocolServerPacketProcessor&) = delete;
    TProtocolServerPacketProcessor& operator=(const TProtocolServerPacketProcessor&) = delete;

    // A message that cannot be read is logged with the packet and the exception is rethrown;
    // the rest of that packet is dropped, so the next packet starts on a message boundary. The
    // messages before it have been queued.
    virtual void processPacket(const norva::network::TGameserverNetworkPacket& Packet);

    // Once stopped, every later packet is ignored; a packet being read stops after its current
    // message.
    void stop() { m_Stopped = true; }
    bool isStopped() const { return m_Stopped; }

private:
    std::shared_ptr<norva::network::TUnencryptedRawMessageStream> m_pMessageStream;
    std::shared_ptr<TProtocolServerMessageProcessor> m_pMessageProcessor;
    // The arena of the last packet, shared with the messages built on it.
    std::shared_ptr<google::protobuf::Arena> m_pArena;
    bool m_Stopped = false;
};

} // namespace norva::protocol
