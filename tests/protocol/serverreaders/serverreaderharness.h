// A translator over bytes in memory, with a small fixed set of special appearances, and helpers
// to state the expected messages.
#pragma once

#include "appearances/specialappearancesforprotocolparsing.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolreader.h"
#include "shared/iodevicereader.h"

#include "protobuf/protocol/gameclientmessage.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace norva::protobuf::protocol
{
class Coordinate;
}

namespace norva::test
{

// Type ids of the fixture's special appearance sets.
constexpr uint16_t CumulativeTypeId = 3031;
constexpr uint16_t LiquidTypeId = 2874;
constexpr uint16_t ContainerTypeId = 2854;
constexpr uint16_t ShowOffTypeId = 35975;
constexpr uint16_t UpgradeableTypeId = 3079;
// A type id in none of the fixture's special appearance sets.
constexpr uint16_t PlainTypeId = 3032;

norva::appearances::TSpecialAppearancesForProtocolParsing fixtureSpecialAppearances();

// Bytes from hex digits; spaces are ignored.
QByteArray hexBytes(const char* Hex);

// Sets the position's three fields.
void setCoordinate(norva::protobuf::protocol::Coordinate& Target, uint32_t X, uint32_t Y, uint32_t Z);

class TServerReaderHarness
{
public:
    explicit TServerReaderHarness(const QByteArray& Bytes);

    std::shared_ptr<norva::protobuf::protocol::GameserverMessage> next() { return m_pTranslator->readServerMessage(); }
    qint64 position() const { return m_pStreamReader->pos(); }
    bool atEnd() const { return m_pStreamReader->bytesAvailable() == 0; }
    norva::protocol::TProtobufServerMessageTranslator& translator() { return *m_pTranslator; }
    std::shared_ptr<norva::protocol::TProtobufServerMessageTranslator> sharedTranslator() { return m_pTranslator; }

private:
    std::shared_ptr<QBuffer> m_pBuffer;
    std::shared_ptr<norva::shared::TIODeviceReader> m_pStreamReader;
    std::shared_ptr<norva::protocol::TProtobufServerMessageTranslator> m_pTranslator;
};

// The envelope a reader should produce: the message type and the payload under its extension.
template <typename TPayload>
std::string expectedEnvelope(int MessageType, const TPayload& Payload)
{
    norva::protobuf::protocol::GameserverMessage envelope;
    envelope.set_message_type(static_cast<norva::protobuf::protocol::EGameserverMessageType>(MessageType));
    *envelope.MutableExtension(TPayload::extension) = Payload;
    return envelope.SerializePartialAsString();
}

// Reads one message from Hex and expects exactly the serialized envelope, all bytes consumed.
void expectReadsEnvelope(const char* Hex, const std::string& ExpectedEnvelope);

// Reads one message from Hex and expects exactly the envelope, all bytes consumed.
template <typename TPayload>
void expectReads(const char* Hex, int MessageType, const TPayload& Payload)
{
    expectReadsEnvelope(Hex, expectedEnvelope(MessageType, Payload));
}

// Expects reading Hex to fail with exactly this text.
void expectReadFails(const char* Hex, const std::string& Text);

} // namespace norva::test
