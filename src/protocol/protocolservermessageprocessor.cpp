#include "protocol/protocolservermessageprocessor.h"

#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/unknowngameserverexception.h"

#include "protobuf/protocol/gameclientmessage.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <stdexcept>

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

pb::MessageConnectionType toProtocolConnectionType(norva::network::EConnectionType ConnectionType)
{
    switch (ConnectionType)
    {
    case norva::network::ConnectionTypeProtected:
        return pb::CONNECTION_TYPE_PROTECTED;
    case norva::network::ConnectionTypeUnprotected:
        return pb::CONNECTION_TYPE_UNPROTECTED;
    }
    throw std::runtime_error("unhandled enum value");
}

} // namespace

TProtocolServerMessageProcessor::TProtocolServerMessageProcessor(
    std::shared_ptr<TProtobufServerMessageTranslator> Translator, std::shared_ptr<TProtocolMessageQueue> MessageQueue,
    bool RefuseUnknownMessages)
    : m_pTranslator(std::move(Translator))
    , m_pMessageQueue(std::move(MessageQueue))
    , m_RefuseUnknownMessages(RefuseUnknownMessages)
{
}

TProtocolServerMessageProcessor::~TProtocolServerMessageProcessor() = default;

void TProtocolServerMessageProcessor::processServerMessage(::shared::TMilliseconds& Timestamp,
                                                           norva::network::TPacketSequenceNumber SequenceNumber,
                                                           norva::network::EConnectionType ConnectionType)
{
    TProtobufServerMessageTranslator::TReadServerMessage read = m_pTranslator->readServerMessageWithPayloadExtension();
    stampAndDeliver(std::move(read.pEnvelope), read.payloadExtension, Timestamp, SequenceNumber, ConnectionType);
}

void TProtocolServerMessageProcessor::setMessageArena(std::shared_ptr<google::protobuf::Arena> Arena)
{
    if (m_pTranslator)
    {
        m_pTranslator->setMessageArena(std::move(Arena));
    }
}

void TProtocolServerMessageProcessor::processClientMessage(::shared::TMilliseconds&)
{
    m_pMessageQueue->enqueueGameclientMessage(m_pTranslator->readClientMessageOpcode());
}

void TProtocolServerMessageProcessor::processSerializedServerMessage(
    int PayloadLength, ::shared::TMilliseconds Timestamp, norva::network::TPacketSequenceNumber SequenceNumber,
    norva::network::EConnectionType ConnectionType)
{
    stampAndDeliver(m_pTranslator->readSerializedServerMessage(PayloadLength), 0, Timestamp, SequenceNumber,
                    ConnectionType);
}

void TProtocolServerMessageProcessor::stampAndDeliver(std::shared_ptr<pb::GameserverMessage> pEnvelope,
                                                      int PayloadExtension, ::shared::TMilliseconds Timestamp,
                                                      norva::network::TPacketSequenceNumber SequenceNumber,
                                                      norva::network::EConnectionType ConnectionType)
{
    // Converted before anything is stamped: an unknown connection leaves the envelope untouched.
    const pb::MessageConnectionType connectionType = toProtocolConnectionType(ConnectionType);
    pb::GameserverMessageMetaData* pMetaData = pEnvelope->mutable_meta_data();
    pMetaData->set_timestamp(Timestamp);
    pMetaData->set_packet_sequence_number(SequenceNumber);
    pMetaData->set_connection_type(connectionType);
    if (m_RefuseUnknownMessages && pEnvelope->HasExtension(pb::GameserverMessageUnknown::extension))
    {
        const uint32_t opcode = pEnvelope->GetExtension(pb::GameserverMessageUnknown::extension).opcode();
        throw TUnknownGameserverException(static_cast<uint8_t>(opcode & 0xFF));
    }
    m_pMessageQueue->enqueueGameserverMessage(std::move(pEnvelope), PayloadExtension);
}

} // namespace norva::protocol
