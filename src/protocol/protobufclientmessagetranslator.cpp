#include "protocol/protobufclientmessagetranslator.h"

#include "protocol/gameclientpayloadtraits.h"
#include "protocol/gameclientwritertable.h"
#include "protocol/opcodetable.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolwriter.h"
#include "shared/iodevicewriter.h"

#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_container.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_friends.pb.h"
#include "protobuf/protocol/gameclient_improvement.pb.h"
#include "protobuf/protocol/gameclient_loot.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "protobuf/protocol/gameclient_report.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protobuf/protocol/gameclient_vip.pb.h"
#include "protobuf/protocol/gameclientmessage.pb.h"

#include <QDebug>
#include <QString>

#include <stdexcept>
#include <utility>

namespace norva::protocol
{

using namespace norva::protobuf::protocol;

namespace
{

enum class EDispatch
{
    Written,
    NoWriter,
};

#define NORVA_DISPATCH_TO_WRITER(Name)                                                                                 \
    EDispatch dispatchPayload(TProtobufClientMessageTranslator& Translator, const GameclientMessage##Name& Payload)    \
    {                                                                                                                  \
        Translator.write##Name(Payload);                                                                               \
        return EDispatch::Written;                                                                                     \
    }
NORVA_GAMECLIENT_WRITERS(NORVA_DISPATCH_TO_WRITER)
#undef NORVA_DISPATCH_TO_WRITER

#define NORVA_DISPATCH_FIELDLESS(Name)                                                                                 \
    EDispatch dispatchPayload(TProtobufClientMessageTranslator&, const GameclientMessage##Name&)                       \
    {                                                                                                                  \
        return EDispatch::Written;                                                                                     \
    }
NORVA_GAMECLIENT_FIELDLESS_PAYLOADS(NORVA_DISPATCH_FIELDLESS)
#undef NORVA_DISPATCH_FIELDLESS

// Registered payloads that the client never sends (disbanding a party, the unknown message).
template <typename TPayload>
EDispatch dispatchPayload(TProtobufClientMessageTranslator&, const TPayload&)
{
    return EDispatch::NoWriter;
}

} // namespace

TProtobufClientMessageTranslator::TProtobufClientMessageTranslator(
    std::shared_ptr<TProtobufObjectPositionHelper> PositionHelper,
    const norva::appearances::TSpecialAppearancesForProtocolParsing& SpecialAppearances,
    std::shared_ptr<TProtocolWriter> ProtocolWriter, std::shared_ptr<::shared::TRsaHelper> RsaHelper)
    : m_pProtocolWriter(std::move(ProtocolWriter))
    , m_pDeviceWriter(m_pProtocolWriter->deviceWriter())
    , m_pRsaHelper(std::move(RsaHelper))
    , m_pPositionHelper(std::move(PositionHelper))
    , m_SpecialAppearances(SpecialAppearances)
{
}

TProtobufClientMessageTranslator::~TProtobufClientMessageTranslator() = default;

void TProtobufClientMessageTranslator::writeClientMessage(const GameclientMessage& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(static_cast<int>(Message.message_type()) & 0xFF));

    EDispatch result = EDispatch::NoWriter;
    try
    {
        // The first payload present wins; an envelope carries one.
#define NORVA_DISPATCH_IF_PRESENT(opcode, messageType, Name, metaType)                                                 \
    if (Message.HasExtension(NORVA_GAMECLIENT_PAYLOAD(Name)::extension))                                               \
    {                                                                                                                  \
        result = dispatchPayload(*this, Message.GetExtension(NORVA_GAMECLIENT_PAYLOAD(Name)::extension));              \
    }                                                                                                                  \
    else
        NORVA_GAMECLIENT_MESSAGES(NORVA_DISPATCH_IF_PRESENT) {}
#undef NORVA_DISPATCH_IF_PRESENT
    }
    catch (const std::exception& Error)
    {
        // The message text names sizes only, never a field's content (the login carries
        // credentials).
        qCritical().noquote() << QStringLiteral(
                                     "TProtobufClientMessageTranslator: refused client message of type %1: %2")
                                     .arg(static_cast<int>(Message.message_type()))
                                     .arg(QString::fromStdString(Error.what()));
        throw;
    }

    if (result == EDispatch::NoWriter)
    {
        qWarning().noquote() << "TProtobufClientMessageTranslator: received GameClientMessage with no or unexpected "
                                "extension. Did you forget to implement a translator?";
    }
}

void TProtobufClientMessageTranslator::writePositionCoordinate(const ObjectPosition& Position)
{
    m_pProtocolWriter->writeCoordinate(m_pPositionHelper->getCoordinate(Position));
}

void TProtobufClientMessageTranslator::writePositionAndObject(const ObjectPosition& Position,
                                                              const ObjectIdentifier& Identifier)
{
    writePositionCoordinate(Position);
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Identifier.type_id()));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(getObjectPositionIndex(Position, Identifier)));
}

void TProtobufClientMessageTranslator::writeObjectReference(const ObjectIdentifier& Identifier)
{
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Identifier.type_id()));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Identifier.data()));
}

void TProtobufClientMessageTranslator::writeUpgradeableType(const AppearanceTypeUpgradeable& Type)
{
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Type.type_id()));
    if (Type.has_tier())
    {
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Type.tier()));
    }
}

void TProtobufClientMessageTranslator::writeProtocolCoordinate(const Coordinate& Value)
{
    m_pProtocolWriter->writeCoordinate(toWorldMapCoordinate(Value));
}

void TProtobufClientMessageTranslator::writeOutfitColor(const OutfitColor& Color)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Color.head()));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Color.torso()));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Color.legs()));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Color.detail()));
}

void TProtobufClientMessageTranslator::writeText(const std::string& Utf8Text)
{
    m_pDeviceWriter->writeStringWithUInt16Length(QString::fromStdString(Utf8Text));
}

void TProtobufClientMessageTranslator::checkCount(int Count, int Maximum, const char* MessageName) const
{
    if (Count > Maximum)
    {
        throw std::length_error(QStringLiteral("%1: %2 entries do not fit a count field of at most %3")
                                    .arg(QLatin1String(MessageName))
                                    .arg(Count)
                                    .arg(Maximum)
                                    .toStdString());
    }
}

} // namespace norva::protocol
