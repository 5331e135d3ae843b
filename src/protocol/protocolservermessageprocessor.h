#pragma once

#include "network/connectiontype.h"
#include "network/gameservernetworkpacket.h"
#include "shared/clockservice.h"

#include <memory>

namespace google::protobuf
{
class Arena;
} // namespace google::protobuf

namespace norva::protobuf::protocol
{
class GameserverMessage;
} // namespace norva::protobuf::protocol

namespace norva::protocol
{

class TProtobufServerMessageTranslator;
class TProtocolMessageQueue;

// Reads one message with the translator, stamps its arrival time, packet sequence number and
// connection, and delivers it. A live connection refuses unknown messages with
// TUnknownGameserverException; a replay passes them on.
class TProtocolServerMessageProcessor
{
public:
    TProtocolServerMessageProcessor(std::shared_ptr<TProtobufServerMessageTranslator> Translator,
                                    std::shared_ptr<TProtocolMessageQueue> MessageQueue, bool RefuseUnknownMessages);
    virtual ~TProtocolServerMessageProcessor();

    virtual void processServerMessage(::shared::TMilliseconds& Timestamp,
                                      norva::network::TPacketSequenceNumber SequenceNumber,
                                      norva::network::EConnectionType ConnectionType);
    // One client opcode of a recording, handed on unstamped.
    virtual void processClientMessage(::shared::TMilliseconds& Timestamp);
    // A recorded, serialized envelope of PayloadLength bytes, stamped like a live one.
    virtual void processSerializedServerMessage(int PayloadLength, ::shared::TMilliseconds Timestamp,
                                                norva::network::TPacketSequenceNumber SequenceNumber,
                                                norva::network::EConnectionType ConnectionType);

    // The arena the translator builds the next envelopes on (see the translator); null for the heap.
    virtual void setMessageArena(std::shared_ptr<google::protobuf::Arena> Arena);

private:
    // PayloadExtension names the envelope's payload, or is 0 when it is not known.
    void stampAndDeliver(std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pEnvelope, int PayloadExtension,
                         ::shared::TMilliseconds Timestamp, norva::network::TPacketSequenceNumber SequenceNumber,
                         norva::network::EConnectionType ConnectionType);

    std::shared_ptr<TProtobufServerMessageTranslator> m_pTranslator;
    std::shared_ptr<TProtocolMessageQueue> m_pMessageQueue;
    bool m_RefuseUnknownMessages;
};

} // namespace norva::protocol
