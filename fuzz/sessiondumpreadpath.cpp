#include "fuzz/sessiondumpreadpath.h"

#include "appearances/specialappearancesforprotocolparsing.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "protocol/protocolservermessageprocessor.h"
#include "sessiondump/lightweightsessiondumpmessageprocessor.h"
#include "sessiondump/sessiondumpfactory.h"
#include "sessiondump/sessiondumpmessageprocessor.h"
#include "sessiondump/sessiondumpmetadatareader.h"
#include "sessiondump/sessiondumppacketprocessor.h"
#include "sessiondump/sessiondumpprocessor.h"
#include "sessiondump/sessiondumpreader.h"
#include "shared/iodevicereader.h"
#include "support/sessiondumpgen/sessiondumptestwriter.h"

#include "protobuf/protocol/gameclientmessage.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <QBuffer>

#include <climits>
#include <exception>
#include <memory>

namespace norva::test
{

namespace
{

using namespace norva::sessiondump;

std::shared_ptr<QBuffer> openBuffer()
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->open(QIODevice::ReadOnly);
    return pBuffer;
}

} // namespace

TSessiondumpReadOutcome readSessiondump(const QByteArray& Bytes, int PieceSize)
{
    TSessiondumpReadOutcome outcome;
    auto pFactory = std::make_shared<TSessiondumpFactory>();

    const std::shared_ptr<QBuffer> pPreprocessingBuffer = openBuffer();
    auto pPreprocessingStream =
        std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, pPreprocessingBuffer);
    auto pPreprocessingReader = pFactory->createReader(pPreprocessingStream);
    auto pLightweight = std::make_shared<TLightweightSessiondumpMessageProcessor>(
        pPreprocessingReader->messageReader(),
        [&outcome](const TSessiondumpPacketInfo&, const TSessiondumpMessageInfo& Message,
                   const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& RawBytes)
        {
            if (RawBytes().size() == Message.bodyLength)
            {
                ++outcome.preprocessedMessages;
            }
        });
    TSessiondumpProcessor preprocessing(
        pPreprocessingReader, pFactory->createPacketProcessor(pPreprocessingReader->packetReader(), pLightweight));

    const std::shared_ptr<QBuffer> pPlaybackBuffer = openBuffer();
    auto pPlaybackStream = std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, pPlaybackBuffer);
    auto pBodyBuffer = std::make_shared<QBuffer>();
    auto pTranslator = std::make_shared<norva::protocol::TProtobufServerMessageTranslator>(
        norva::appearances::TSpecialAppearancesForProtocolParsing(),
        std::make_shared<norva::protocol::TProtocolReader>(
            std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, pBodyBuffer)));
    auto pQueue = std::make_shared<norva::protocol::TProtocolMessageQueue>(nullptr);
    QObject::connect(pQueue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                     [&outcome] { ++outcome.decodedMessages; });
    QObject::connect(pQueue.get(), &norva::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
                     [&outcome] { ++outcome.decodedMessages; });
    auto pHandler = std::make_shared<norva::protocol::TProtocolServerMessageProcessor>(pTranslator, pQueue, false);
    auto pPlaybackReader = pFactory->createReader(pPlaybackStream);
    auto pMessageProcessor = pFactory->createMessageProcessor(pPlaybackReader->messageReader(), pHandler);
    pMessageProcessor->setMessageBodyBuffer(pBodyBuffer, pPlaybackStream);
    TSessiondumpProcessor playback(pPlaybackReader,
                                   pFactory->createPacketProcessor(pPlaybackReader->packetReader(), pMessageProcessor));
    bool playing = false;

    const int pieceSize = PieceSize > 0 ? PieceSize : std::max(Bytes.size(), 1);
    try
    {
        for (int offset = 0; offset < Bytes.size(); offset += pieceSize)
        {
            const QByteArray piece = Bytes.mid(offset, pieceSize);
            pPreprocessingBuffer->buffer().append(piece);
            pPlaybackBuffer->buffer().append(piece);

            const std::shared_ptr<TSessiondumpMetadataReader> pMetadataReader = pPreprocessingReader->metadataReader();
            if (!pMetadataReader->isRead())
            {
                pMetadataReader->read();
                outcome.metadataRead = pMetadataReader->isRead();
            }
            while (preprocessing.hasCompletePacket())
            {
                preprocessing.processPacket();
            }
            if (outcome.metadataRead && !playing)
            {
                playback.open();
                playing = true;
            }
            if (playing)
            {
                playback.processUntil(LLONG_MAX);
            }
        }
    }
    catch (const std::exception& Error)
    {
        outcome.error = Error.what();
        if (outcome.error.empty())
        {
            outcome.error = "unnamed error";
        }
    }
    return outcome;
}

std::vector<TSessiondumpSeed> sessiondumpSeeds()
{
    std::vector<TSessiondumpSeed> seeds;

    TSessiondumpTestWriter binary;
    binary.addPacket(0, {{'m', TSessiondumpTestWriter::loginErrorMessage("welcome")}});
    binary.addPacket(40, {{'m', TSessiondumpTestWriter::pingMessage()},
                          {'c', QByteArray(1, '\x1e')},
                          {'m', TSessiondumpTestWriter::closeContainerMessage(3)}});
    binary.addPacket(90, {}, 2);
    binary.addPacket(120, {{'m', {}}, {'c', {}}});
    seeds.push_back({QStringLiteral("binary"), binary.bytes(), 4});

    TSessiondumpTestMetadata protobufMetadata;
    protobufMetadata.messageEncoding = 1;
    protobufMetadata.extraText = "extra";
    TSessiondumpTestWriter protobuf(protobufMetadata);
    norva::protobuf::protocol::GameserverMessage envelope;
    envelope.set_message_type(norva::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_LOGINERROR);
    envelope.MutableExtension(norva::protobuf::protocol::GameserverMessageLoginError::extension)->set_text("kept");
    const QByteArray serialized = QByteArray::fromStdString(envelope.SerializeAsString());
    protobuf.addPacket(10, {{'m', serialized}, {'c', QByteArray("\x0a\x01\x01", 3)}});
    protobuf.addPacket(20, {{'m', serialized}});
    seeds.push_back({QStringLiteral("protobuf"), protobuf.bytes(), 2});

    for (const std::uint16_t version : {4, 5})
    {
        TSessiondumpTestMetadata metadata;
        metadata.version = version;
        TSessiondumpTestWriter old(metadata);
        old.addPacket(7, {{'m', TSessiondumpTestWriter::loginErrorMessage("old")}});
        seeds.push_back({QStringLiteral("version-%1").arg(version), old.bytes(), 1});
    }
    return seeds;
}

} // namespace norva::test
