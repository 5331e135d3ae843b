#include "fuzz/receivedpacketpath.h"

#include "appearances/specialappearancesforprotocolparsing.h"
#include "client/session/gameservernetworkpipeline.h"
#include "network/gameservernetworkpacketprocessor.h"
#include "network/gameservernetworkpacketreader.h"
#include "network/unencryptedrawmessagestream.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clockservice.h"
#include "shared/iodevicereader.h"
#include "shared/xteahelper.h"
#include "support/gameserver/localworld/localworldrsakey.h"

#include <QObject>

#include <exception>

namespace norva::test
{

namespace
{

// The game connection's XTEA words are little-endian.
constexpr int LITTLE_ENDIAN_WORDS = 1;

// The pipeline's login encryption wants a valid public key, though nothing here logs in.
const QByteArray& loginPublicKeyModulus()
{
    static const QByteArray Modulus = QByteArray::fromHex(TLocalWorldRsaKey::generate().getModulusHex().toLatin1());
    return Modulus;
}

} // namespace

struct TReceivedPacketPath::TParts
{
    TReceivedPacketOutcome outcome;
    std::shared_ptr<norva::protocol::TProtocolMessageQueue> pQueue;
    std::unique_ptr<norva::client::TGameserverNetworkPipeline> pPipeline;
    std::shared_ptr<norva::network::TUnencryptedRawMessageStream> pStream;
    std::shared_ptr<norva::network::TGameserverNetworkPacketReader> pFrameReader;
    std::unique_ptr<norva::network::TGameserverNetworkPacketProcessor> pFrames;
};

QByteArray TReceivedPacketPath::fixedXteaKey()
{
    return QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
}

TReceivedPacketPath::TReceivedPacketPath(const QByteArray& XteaKey)
    : TReceivedPacketPath(XteaKey, norva::appearances::TSpecialAppearancesForProtocolParsing())
{
}

TReceivedPacketPath::TReceivedPacketPath(
    const QByteArray& XteaKey, const norva::appearances::TSpecialAppearancesForProtocolParsing& SpecialAppearances)
    : m_pParts(std::make_unique<TParts>())
{
    using norva::client::TGameserverNetworkPipeline;
    using norva::network::TGameserverNetworkPacket;
    using norva::network::TGameserverNetworkPacketProcessor;
    TParts& parts = *m_pParts;

    auto xtea = std::make_shared<::shared::TXteaHelper>(LITTLE_ENDIAN_WORDS);
    xtea->setKey(XteaKey);
    parts.pQueue = std::make_shared<norva::protocol::TProtocolMessageQueue>(nullptr);
    parts.pPipeline =
        std::make_unique<TGameserverNetworkPipeline>(std::make_shared<::shared::TClockService>(), nullptr, parts.pQueue,
                                                     SpecialAppearances, xtea, loginPublicKeyModulus());

    QObject::connect(parts.pQueue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                     [&parts](const auto&)
                     {
                         ++parts.outcome.messages;
                         if (parts.outcome.connectionEnded)
                         {
                             ++parts.outcome.messagesAfterEnd;
                         }
                     });
    QObject::connect(parts.pPipeline.get(), &TGameserverNetworkPipeline::connectionError,
                     [&parts](const QString& Text)
                     {
                         parts.outcome.connectionEnded = true;
                         parts.outcome.errorText = Text;
                     });

    parts.pStream = std::make_shared<norva::network::TUnencryptedRawMessageStream>();
    parts.pFrameReader = std::make_shared<norva::network::TGameserverNetworkPacketReader>(
        std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, parts.pStream));
    parts.pFrames = std::make_unique<TGameserverNetworkPacketProcessor>(parts.pFrameReader, nullptr);
    QObject::connect(parts.pFrames.get(), &TGameserverNetworkPacketProcessor::packetReceived,
                     [&parts](TGameserverNetworkPacket Packet)
                     {
                         ++parts.outcome.frames;
                         // After the login every received packet is encrypted.
                         Packet.encryptionState = TGameserverNetworkPacket::EncryptionEncrypted;
                         parts.pPipeline->processForwardedPacket(Packet);
                     });
}

TReceivedPacketPath::~TReceivedPacketPath() = default;

void TReceivedPacketPath::receive(const QByteArray& Bytes)
{
    TParts& parts = *m_pParts;
    if (parts.outcome.connectionEnded)
    {
        return;
    }
    parts.pStream->appendData(Bytes);
    try
    {
        parts.pFrames->onNewPacketDataAvailable();
    }
    catch (const std::exception& Error)
    {
        // As the connection does with a frame it cannot cut: the stream ends.
        parts.pFrameReader->reset();
        parts.outcome.connectionEnded = true;
        parts.outcome.errorText = QStringLiteral("Gameserver stream error: %1").arg(QString::fromUtf8(Error.what()));
    }
}

const TReceivedPacketOutcome& TReceivedPacketPath::outcome() const
{
    return m_pParts->outcome;
}

} // namespace norva::test
