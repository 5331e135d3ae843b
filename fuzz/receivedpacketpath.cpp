#include "fuzz/receivedpacketpath.h"

#include "appearances/specialappearancesforprotocolparsing.h"
#include "client/session/gameservernetworkpipeline.h"
#include "network/gameservernetworkpacketprocessor.h"
#include "network/gameservernetworkpacketreader.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "network/unencryptedrawmessagestream.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clockservice.h"
#include "shared/iodevicereader.h"
#include "shared/xteahelper.h"
#include "support/gameserver/localworld/localworldrsakey.h"

#include <QDateTime>
#include <QObject>

#include <algorithm>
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

// Session time that moves only when the caller moves it.
class TPathClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return milliseconds * 1000000; }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC); }

    int64_t milliseconds = 0;
};

// One connection's stream and the frames cut from it.
struct TConnectionFrames
{
    std::shared_ptr<norva::network::TUnencryptedRawMessageStream> pStream;
    std::shared_ptr<norva::network::TGameserverNetworkPacketReader> pFrameReader;
    std::unique_ptr<norva::network::TGameserverNetworkPacketProcessor> pFrames;
};

struct TReceivedPacketPath::TParts
{
    TReceivedPacketOutcome outcome;
    TMessageObserver observer;
    std::shared_ptr<TPathClock> pClock = std::make_shared<TPathClock>();
    std::shared_ptr<norva::protocol::TProtocolMessageQueue> pQueue;
    std::unique_ptr<norva::client::TGameserverNetworkPipeline> pPipeline;
    TConnectionFrames connections[2];
    bool forwardedAny = false;
    uint32_t lastForwarded = 0;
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
    parts.pPipeline = std::make_unique<TGameserverNetworkPipeline>(parts.pClock, nullptr, parts.pQueue,
                                                                   SpecialAppearances, xtea, loginPublicKeyModulus());
    parts.pPipeline->connectPipeline(nullptr);
    const auto pFlow = parts.pPipeline->getSequenceFlowProcessor();

    QObject::connect(parts.pQueue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                     [&parts](const auto& pMessage)
                     {
                         ++parts.outcome.messages;
                         if (parts.outcome.connectionEnded)
                         {
                             ++parts.outcome.messagesAfterEnd;
                         }
                         if (parts.observer && pMessage)
                         {
                             parts.observer(*pMessage);
                         }
                     });
    QObject::connect(parts.pPipeline.get(), &TGameserverNetworkPipeline::connectionError,
                     [&parts](const QString& Text)
                     {
                         parts.outcome.connectionEnded = true;
                         parts.outcome.errorText = Text;
                     });
    QObject::connect(pFlow.get(), &norva::network::TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
                     [&parts](const TGameserverNetworkPacket& Packet)
                     {
                         if (Packet.encryptionState != TGameserverNetworkPacket::EncryptionEncrypted)
                         {
                             return;
                         }
                         ++parts.outcome.packetsForwarded;
                         if (parts.forwardedAny && Packet.sequenceNumber != parts.lastForwarded + 1)
                         {
                             ++parts.outcome.packetsForwardedOutOfOrder;
                         }
                         parts.forwardedAny = true;
                         parts.lastForwarded = Packet.sequenceNumber;
                     });

    for (int connection = 0; connection < 2; ++connection)
    {
        TConnectionFrames& frames = parts.connections[connection];
        frames.pStream = std::make_shared<norva::network::TUnencryptedRawMessageStream>();
        frames.pFrameReader = std::make_shared<norva::network::TGameserverNetworkPacketReader>(
            std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, frames.pStream));
        frames.pFrames = std::make_unique<TGameserverNetworkPacketProcessor>(frames.pFrameReader, nullptr);
        QObject::connect(frames.pFrames.get(), &TGameserverNetworkPacketProcessor::packetReceived,
                         [&parts, pFlow, connection](TGameserverNetworkPacket Packet)
                         {
                             ++parts.outcome.frames;
                             // After the login every received packet is encrypted.
                             Packet.encryptionState = TGameserverNetworkPacket::EncryptionEncrypted;
                             Packet.connectionType = connection == 0 ? norva::network::ConnectionTypeProtected
                                                                     : norva::network::ConnectionTypeUnprotected;
                             pFlow->processPacket(Packet);
                             parts.outcome.mostPacketsHeld =
                                 std::max(parts.outcome.mostPacketsHeld, pFlow->getHeldPacketCount());
                         });
    }
}

TReceivedPacketPath::~TReceivedPacketPath() = default;

void TReceivedPacketPath::receive(const QByteArray& Bytes, int Connection)
{
    TParts& parts = *m_pParts;
    if (parts.outcome.connectionEnded)
    {
        return;
    }
    TConnectionFrames& frames = parts.connections[Connection == 0 ? 0 : 1];
    frames.pStream->appendData(Bytes);
    try
    {
        frames.pFrames->onNewPacketDataAvailable();
    }
    catch (const std::exception& Error)
    {
        // As the connection does with a frame it cannot cut: the stream ends.
        frames.pFrameReader->reset();
        parts.outcome.connectionEnded = true;
        parts.outcome.errorText = QStringLiteral("Gameserver stream error: %1").arg(QString::fromUtf8(Error.what()));
    }
}

void TReceivedPacketPath::advanceClock(int64_t Milliseconds)
{
    m_pParts->pClock->milliseconds += Milliseconds;
    m_pParts->pPipeline->checkSequenceGap();
}

const TReceivedPacketOutcome& TReceivedPacketPath::outcome() const
{
    return m_pParts->outcome;
}

void TReceivedPacketPath::observeMessages(TMessageObserver Observer)
{
    m_pParts->observer = std::move(Observer);
}

} // namespace norva::test
