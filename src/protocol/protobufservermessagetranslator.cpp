#include "protocol/protobufservermessagetranslator.h"

#include "protocol/featureservermessages.h"
#include "protocol/gameserverpayloadtraits.h"
#include "protocol/messageserialization.h"
#include "protocol/protocolreader.h"
#include "shared/iodevicereader.h"

// The dispatch creates every payload type, so it needs them all.
#include "protobuf/protocol/gameclientmessage.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_dailyreward.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_forge.pb.h"
#include "protobuf/protocol/gameserver_highscores.pb.h"
#include "protobuf/protocol/gameserver_house.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/gameserver_monstercyclopedia.pb.h"
#include "protobuf/protocol/gameserver_outfit.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_text.pb.h"
#include "protobuf/protocol/gameserver_tournament.pb.h"
#include "protobuf/protocol/gameserver_tracking.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <google/protobuf/arena.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

// The table of readers, indexed by opcode, expanded from the opcode table and the reader lists.
struct TGameserverReaderDispatch
{
    using TRead = void (*)(TProtobufServerMessageTranslator&, pb::GameserverMessage&);

    struct TEntry
    {
        // Null for an opcode without a payload type.
        TRead read = nullptr;
        pb::EGameserverMessageType messageType = pb::GAMESERVER_MESSAGE_TYPE_UNKNOWN;
        // The extension number of the payload that read puts into the envelope.
        int payloadExtension = 0;
    };

    template <typename TPayload>
    static void createEmpty(TProtobufServerMessageTranslator&, pb::GameserverMessage& Envelope)
    {
        Envelope.MutableExtension(TPayload::extension);
    }

    template <typename TPayload, void (TProtobufServerMessageTranslator::*Reader)(TPayload&)>
    static void readWith(TProtobufServerMessageTranslator& Translator, pb::GameserverMessage& Envelope)
    {
        (Translator.*Reader)(*Envelope.MutableExtension(TPayload::extension));
    }

    template <int Opcode>
    static void refuseWithoutReader(TProtobufServerMessageTranslator&, pb::GameserverMessage&)
    {
        throw std::runtime_error("no reader for server message " + std::to_string(Opcode));
    }

    static std::array<TEntry, 256> makeTable()
    {
        std::array<TEntry, 256> table{};
#define NORVA_DISPATCH_REGISTERED(opcode, type, Name, metaType)                                                        \
    if constexpr ((opcode) < 256)                                                                                      \
    {                                                                                                                  \
        table[opcode] = TEntry{&refuseWithoutReader<(opcode) % 256>, pb::type};                                        \
    }
        NORVA_GAMESERVER_MESSAGES(NORVA_DISPATCH_REGISTERED)
#undef NORVA_DISPATCH_REGISTERED
#define NORVA_DISPATCH_EMPTY(Name)                                                                                     \
    table[TGameserverPayloadTraits<NORVA_GAMESERVER_PAYLOAD(Name)>::opcode].read =                                     \
        &createEmpty<NORVA_GAMESERVER_PAYLOAD(Name)>;                                                                  \
    table[TGameserverPayloadTraits<NORVA_GAMESERVER_PAYLOAD(Name)>::opcode].payloadExtension =                         \
        NORVA_GAMESERVER_PAYLOAD(Name)::extension.number();
        NORVA_GAMESERVER_EMPTY_PAYLOADS(NORVA_DISPATCH_EMPTY)
#undef NORVA_DISPATCH_EMPTY
#define NORVA_DISPATCH_READER(Name, reader)                                                                            \
    table[TGameserverPayloadTraits<NORVA_GAMESERVER_PAYLOAD(Name)>::opcode].read =                                     \
        &readWith<NORVA_GAMESERVER_PAYLOAD(Name), &TProtobufServerMessageTranslator::reader>;                          \
    table[TGameserverPayloadTraits<NORVA_GAMESERVER_PAYLOAD(Name)>::opcode].payloadExtension =                         \
        NORVA_GAMESERVER_PAYLOAD(Name)::extension.number();
        NORVA_GAMESERVER_READERS(NORVA_DISPATCH_READER)
#undef NORVA_DISPATCH_READER
        return table;
    }

    static const std::array<TEntry, 256>& table()
    {
        static const std::array<TEntry, 256> readers = makeTable();
        return readers;
    }
};

namespace
{

bool isKeyFrame(quint8 Opcode)
{
    return Opcode == pb::GAMESERVER_MESSAGE_TYPE_KEYFRAMEBEGIN || Opcode == pb::GAMESERVER_MESSAGE_TYPE_KEYFRAMEEND;
}

} // namespace

TProtobufServerMessageTranslator::TProtobufServerMessageTranslator(
    const norva::appearances::TSpecialAppearancesForProtocolParsing& SpecialAppearances,
    std::shared_ptr<TProtocolReader> ProtocolReader)
    : m_pDeviceOwner(std::move(ProtocolReader))
    , m_pDeviceReader(m_pDeviceOwner->getDeviceReader())
    , m_CurrentPosition(10, 8, 7)
    , m_SpecialAppearances(SpecialAppearances)
{
}

TProtobufServerMessageTranslator::~TProtobufServerMessageTranslator() = default;

void TProtobufServerMessageTranslator::setMessageArena(std::shared_ptr<google::protobuf::Arena> Arena)
{
    m_pMessageArena = std::move(Arena);
}

std::shared_ptr<pb::GameserverMessage> TProtobufServerMessageTranslator::readServerMessage()
{
    return readServerMessageWithPayloadExtension().pEnvelope;
}

TProtobufServerMessageTranslator::TReadServerMessage
TProtobufServerMessageTranslator::readServerMessageWithPayloadExtension()
{
    bindCursor();
    try
    {
        TReadServerMessage result = readMessageAtCursor();
        releaseCursor();
        return result;
    }
    catch (...)
    {
        // The device stops where the failed read was, as if it had been read field by field.
        releaseCursor();
        throw;
    }
}

void TProtobufServerMessageTranslator::bindCursor()
{
    const char* data = nullptr;
    qint64 size = 0;
    m_CursorOverCopy = !m_pDeviceReader->unreadBufferBytes(data, size);
    if (m_CursorOverCopy)
    {
        // Refuses an unconnected socket as every read of the device does.
        m_pDeviceReader->ensureBytesAvailable(0);
        m_CopiedBytes =
            m_pDeviceReader->peekBytes(static_cast<quint32>(std::max<qint64>(m_pDeviceReader->bytesAvailable(), 0)));
        data = m_CopiedBytes.constData();
        size = m_CopiedBytes.size();
    }
    m_Cursor.reset(data, size, m_pDeviceReader->pos(), m_pDeviceReader->byteOrder());
}

void TProtobufServerMessageTranslator::releaseCursor()
{
    const qint64 consumed = m_Cursor.consumed();
    m_Cursor.reset(nullptr, 0, 0, m_pDeviceReader->byteOrder());
    if (consumed == 0)
    {
        return;
    }
    if (m_CursorOverCopy)
    {
        m_CopiedBytes.clear();
        m_pDeviceReader->readBytes(static_cast<quint32>(consumed));
    }
    else
    {
        m_pDeviceReader->seek(m_pDeviceReader->pos() + consumed);
    }
}

TProtobufServerMessageTranslator::TReadServerMessage TProtobufServerMessageTranslator::readMessageAtCursor()
{
    const quint8 opcode = m_Cursor.readUInt8();
    // An envelope on the arena shares the arena's ownership and is never deleted by itself.
    TReadServerMessage result;
    result.pEnvelope =
        m_pMessageArena
            ? std::shared_ptr<pb::GameserverMessage>(
                  m_pMessageArena, google::protobuf::Arena::CreateMessage<pb::GameserverMessage>(m_pMessageArena.get()))
            : std::make_shared<pb::GameserverMessage>();
    pb::GameserverMessage& envelope = *result.pEnvelope;
    const TGameserverReaderDispatch::TEntry& entry = TGameserverReaderDispatch::table()[opcode];
    if (entry.read == nullptr)
    {
        // A message a feature added; the register holds no key frame or opcode of the table.
        if (const auto pFeatureMessage = TFeatureServerMessages::find(opcode))
        {
            envelope.set_message_type(static_cast<pb::EGameserverMessageType>(opcode));
            TGameserverFieldReader Fields(*this);
            pFeatureMessage->read(Fields, envelope);
            result.payloadExtension = opcode;
            return result;
        }
        // Nothing after the opcode belongs to an unknown message: the next byte is read as the
        // next opcode.
        const int messageType = isKeyFrame(opcode) ? opcode : static_cast<int>(pb::GAMESERVER_MESSAGE_TYPE_UNKNOWN);
        envelope.set_message_type(static_cast<pb::EGameserverMessageType>(messageType));
        envelope.MutableExtension(pb::GameserverMessageUnknown::extension)->set_opcode(opcode);
        result.payloadExtension = pb::GameserverMessageUnknown::extension.number();
        return result;
    }
    envelope.set_message_type(entry.messageType);
    entry.read(*this, envelope);
    result.payloadExtension = entry.payloadExtension;
    return result;
}

std::shared_ptr<pb::GameserverMessage> TProtobufServerMessageTranslator::readSerializedServerMessage(int Length)
{
    const QByteArray bytes = m_pDeviceReader->readBytes(static_cast<quint32>(std::max(Length, 0)));
    auto pEnvelope = std::make_shared<pb::GameserverMessage>();
    parseWholeMessage(*pEnvelope, bytes.toStdString());
    return pEnvelope;
}

std::shared_ptr<pb::GameclientMessage> TProtobufServerMessageTranslator::readClientMessageOpcode()
{
    const quint8 opcode = m_pDeviceReader->readUInt8();
    auto pEnvelope = std::make_shared<pb::GameclientMessage>();
    pEnvelope->set_message_type(static_cast<pb::GAMECLIENT_MESSAGE_TYPE>(opcode));
    pEnvelope->MutableExtension(pb::GameclientMessageUnknown::extension)->set_message_type(opcode);
    return pEnvelope;
}

std::shared_ptr<pb::GameclientMessage> TProtobufServerMessageTranslator::readSerializedClientMessage(int Length)
{
    const QByteArray bytes = m_pDeviceReader->readBytes(static_cast<quint32>(std::max(Length, 0)));
    auto pEnvelope = std::make_shared<pb::GameclientMessage>();
    parseWholeMessage(*pEnvelope, bytes.toStdString());
    return pEnvelope;
}

norva::worldmap::TWorldMapCoordinate TProtobufServerMessageTranslator::getCurrentPosition() const
{
    return m_CurrentPosition;
}

std::string TProtobufServerMessageTranslator::readString()
{
    return m_Cursor.readLatin1StringWithUInt16LengthAsUtf8();
}

norva::worldmap::TWorldMapCoordinate TProtobufServerMessageTranslator::readCoordinate(int PreReadX)
{
    const int x = PreReadX == 0xFFFF ? m_Cursor.readUInt16() : PreReadX;
    const int y = m_Cursor.readUInt16();
    const int z = m_Cursor.readUInt8();
    return norva::worldmap::TWorldMapCoordinate(x, y, z);
}

} // namespace norva::protocol
