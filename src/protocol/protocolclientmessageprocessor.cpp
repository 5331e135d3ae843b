#include "protocol/protocolclientmessageprocessor.h"

#include "network/connectiontype.h"
#include "network/unencryptedrawmessagestream.h"
#include "protocol/protobufclientmessagetranslator.h"

#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameclientmessage.pb.h"

#include <utility>

namespace norva::protocol
{

using namespace norva::protobuf::protocol;
using norva::network::TGameserverNetworkPacket;

namespace
{

int32_t connectionSelectorFor(const GameclientMessage& Message)
{
    switch (Message.message_type())
    {
    case GAMECLIENT_MESSAGE_TYPE_LOGIN:
    case GAMECLIENT_MESSAGE_TYPE_SECONDARYLOGIN:
        // The dual connection sends a login on the connection that waits for it.
        return norva::network::ConnectionsUsedNone;
    case GAMECLIENT_MESSAGE_TYPE_CONNECTION_PINGBACK:
        // A ping is answered on the connection it came from.
        switch (
            static_cast<int>(Message.GetExtension(GameclientMessageConnectionPingBack::extension).connection_type()))
        {
        case norva::network::ConnectionTypeProtected:
            return norva::network::ConnectionsUsedProtected;
        case norva::network::ConnectionTypeUnprotected:
            return norva::network::ConnectionsUsedUnprotected;
        default:
            return norva::network::ConnectionsUsedNone;
        }
    default:
        return norva::network::ConnectionsUsedBoth;
    }
}

} // namespace

TProtocolClientMessageProcessor::TProtocolClientMessageProcessor(
    std::shared_ptr<TProtobufClientMessageTranslator> Translator,
    std::shared_ptr<norva::network::TUnencryptedRawMessageStream> Stream)
    : m_pTranslator(std::move(Translator))
    , m_pStream(std::move(Stream))
{
}

TProtocolClientMessageProcessor::~TProtocolClientMessageProcessor() = default;

TGameserverNetworkPacket
TProtocolClientMessageProcessor::processClientMessage(const std::shared_ptr<GameclientMessage>& Message)
{
    try
    {
        m_pTranslator->writeClientMessage(*Message);
    }
    catch (...)
    {
        // Whatever the refused message wrote must not become the start of the next one.
        m_pStream->seek(m_pStream->size());
        m_pStream->discardConsumedData();
        throw;
    }
    m_pStream->seek(0);
    QByteArray bytes = m_pStream->readAll();
    m_pStream->discardConsumedData();

    TGameserverNetworkPacket packet(TGameserverNetworkPacket::DirectionSent, std::move(bytes));
    const int type = Message->message_type();
    packet.encryptionState = type == GAMECLIENT_MESSAGE_TYPE_LOGIN || type == GAMECLIENT_MESSAGE_TYPE_SECONDARYLOGIN
                                 ? TGameserverNetworkPacket::EncryptionLogin
                                 : TGameserverNetworkPacket::EncryptionEncrypted;
    packet.targetConnections = connectionSelectorFor(*Message);
    return packet;
}

} // namespace norva::protocol
