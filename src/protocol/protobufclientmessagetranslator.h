#pragma once

#include "appearances/specialappearancesforprotocolparsing.h"
#include "protocol/gameclientwritertable.h"
#include "protocol/opcodetable.h"

#include <memory>

namespace norva::protobuf::protocol
{
class GameclientMessage;
class ObjectPosition;
class ObjectIdentifier;
class AppearanceTypeUpgradeable;
class Coordinate;
class OutfitColor;
#define NORVA_TRANSLATOR_DECLARE_PAYLOAD(opcode, messageType, Name, metaType) class GameclientMessage##Name;
NORVA_GAMECLIENT_MESSAGES(NORVA_TRANSLATOR_DECLARE_PAYLOAD)
#undef NORVA_TRANSLATOR_DECLARE_PAYLOAD
} // namespace norva::protobuf::protocol

namespace norva::shared
{
class TIODeviceWriter;
}

namespace shared
{
class TRsaHelper;
}

namespace norva::protocol
{

class TProtocolWriter;
class TProtobufObjectPositionHelper;

// Writes one client message envelope as the game server reads it: the opcode byte, then the
// payload's fields through the writer of its type. Every writer appends to the stream writer that
// the protocol writer was built over.
//
// A message whose text or list does not fit its length or count field is refused: the writer
// throws std::length_error (after logging which message it was) instead of sending bytes the
// server would read out of step. The login writers throw as well when their RSA block would not
// fit the key. Bytes written before the throw stay in the stream; the processor discards them.
class TProtobufClientMessageTranslator
{
public:
    TProtobufClientMessageTranslator(
        std::shared_ptr<TProtobufObjectPositionHelper> PositionHelper,
        const norva::appearances::TSpecialAppearancesForProtocolParsing& SpecialAppearances,
        std::shared_ptr<TProtocolWriter> ProtocolWriter, std::shared_ptr<::shared::TRsaHelper> RsaHelper);
    virtual ~TProtobufClientMessageTranslator();
    TProtobufClientMessageTranslator(const TProtobufClientMessageTranslator&) = delete;
    TProtobufClientMessageTranslator& operator=(const TProtobufClientMessageTranslator&) = delete;

    virtual void writeClientMessage(const norva::protobuf::protocol::GameclientMessage& Message);

    // One operation per payload that has fields.
#define NORVA_TRANSLATOR_DECLARE_WRITER(Name)                                                                          \
    virtual void write##Name(const norva::protobuf::protocol::GameclientMessage##Name& Message);
    NORVA_GAMECLIENT_WRITERS(NORVA_TRANSLATOR_DECLARE_WRITER)
#undef NORVA_TRANSLATOR_DECLARE_WRITER

private:
    // The position of an object as the wire's coordinate, stack position or slot byte.
    void writePositionCoordinate(const norva::protobuf::protocol::ObjectPosition& Position);
    void writePositionAndObject(const norva::protobuf::protocol::ObjectPosition& Position,
                                const norva::protobuf::protocol::ObjectIdentifier& Identifier);
    void writeObjectReference(const norva::protobuf::protocol::ObjectIdentifier& Identifier);
    void writeUpgradeableType(const norva::protobuf::protocol::AppearanceTypeUpgradeable& Type);
    void writeProtocolCoordinate(const norva::protobuf::protocol::Coordinate& Coordinate);
    void writeOutfitColor(const norva::protobuf::protocol::OutfitColor& Color);
    void writeText(const std::string& Utf8Text);
    // Throws std::length_error when Count entries do not fit a count field of Maximum.
    void checkCount(int Count, int Maximum, const char* MessageName) const;

    std::shared_ptr<TProtocolWriter> m_pProtocolWriter;
    std::shared_ptr<norva::shared::TIODeviceWriter> m_pDeviceWriter;
    std::shared_ptr<::shared::TRsaHelper> m_pRsaHelper;
    std::shared_ptr<TProtobufObjectPositionHelper> m_pPositionHelper;
    norva::appearances::TSpecialAppearancesForProtocolParsing m_SpecialAppearances;
};

} // namespace norva::protocol
