// The server messages that a feature adds to the game protocol from its own home: the opcode
// table holds the protocol's own messages, this register holds the others, each with the reader of
// its fields. The translator reads a registered opcode with its reader, and the message queue emits
// its envelope as receivedFeatureServerMessage.
#pragma once

#include "worldmap/worldmapcoordinate.h"

#include "protobuf/protocol/gameservermessage.pb.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace norva::protocol
{

class TProtobufServerMessageTranslator;

// The fields of one server message on the wire, for the reader of a message that a feature adds:
// the values the protocol's own readers read, in the connection's byte order. A read past the
// end of the data fails as every reader's does.
class TGameserverFieldReader
{
public:
    explicit TGameserverFieldReader(TProtobufServerMessageTranslator& Translator);

    uint8_t readUInt8();
    uint16_t readUInt16();
    uint32_t readUInt32();
    uint64_t readUInt64();
    bool readBool();
    // A Latin-1 text with a UInt16 length, as UTF-8.
    std::string readString();
    // x and y as UInt16, z as UInt8.
    norva::worldmap::TWorldMapCoordinate readCoordinate();

private:
    TProtobufServerMessageTranslator& m_Translator;
};

// A server message that a feature adds. Its opcode is the number of its payload's extension of
// the envelope and the envelope's message type value, which EGameserverMessageType lists so that
// a recorded session keeps it.
struct TFeatureServerMessage
{
    int opcode = 0;
    // The message's name, for the log.
    std::string name;
    // The payload's schema name: one opcode has one payload.
    std::string payloadType;
    // Reads the fields after the opcode into the payload of the envelope.
    std::function<void(TGameserverFieldReader&, norva::protobuf::protocol::GameserverMessage&)> read;
    // Whether an envelope holds the payload (present and not cleared).
    std::function<bool(const norva::protobuf::protocol::GameserverMessage&)> isIn;
};

// The register of the process, which every connection and replay reads. A feature adds its
// messages when it makes its parts of a session; adding a message again with the same payload
// changes nothing. Safe to use from any thread.
class TFeatureServerMessages
{
public:
    template <typename TPayload>
    static void add(const char* Name, void (*Read)(TGameserverFieldReader&, TPayload&))
    {
        TFeatureServerMessage Message;
        Message.opcode = TPayload::extension.number();
        Message.name = Name;
        Message.payloadType = TPayload::default_instance().GetTypeName();
        Message.read = [Read](TGameserverFieldReader& Fields, norva::protobuf::protocol::GameserverMessage& Envelope)
        { Read(Fields, *Envelope.MutableExtension(TPayload::extension)); };
        Message.isIn = [](const norva::protobuf::protocol::GameserverMessage& Envelope)
        { return Envelope.HasExtension(TPayload::extension); };
        add(std::move(Message));
    }

    // Refuses, with std::logic_error, an opcode outside 3 to 255, one of the opcode table, and
    // one already added with another payload.
    static void add(TFeatureServerMessage Message);
    // Null for an opcode that no feature added.
    static std::shared_ptr<const TFeatureServerMessage> find(int Opcode);
    // In the order of their opcodes.
    static std::vector<std::shared_ptr<const TFeatureServerMessage>> all();
};

} // namespace norva::protocol
