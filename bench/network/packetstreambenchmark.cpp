// Throughput of the received-packet path: frames cut from a byte stream, then decrypted, cut to
// their inner length and inflated, beside the bare XTEA and inflate calls on the same bytes.
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/gameservernetworkpacketreader.h"
#include "network/unencryptedrawmessagestream.h"
#include "shared/compressionhelper.h"
#include "shared/iodevicereader.h"
#include "shared/xteahelper.h"
#include "support/gameserver/gameserverpacketbuilder.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <vector>

using norva::network::TGameserverNetworkPacket;
using norva::network::TGameserverNetworkPacketRawDataProcessor;
using norva::network::TGameserverNetworkPacketReader;
using norva::network::TUnencryptedRawMessageStream;
using norva::test::TGameServerPacketBuilder;

namespace
{

const QByteArray KEY = QByteArray::fromHex("00112233445566778899aabbccddeeff");
constexpr int LITTLE_ENDIAN_WORDS = 1;
constexpr int PACKET_COUNT = 500;

// Message data that compresses like game traffic: repeated structure with varying numbers.
QByteArray messageData(int Index)
{
    QByteArray data;
    QRandomGenerator random(static_cast<quint32>(Index));
    while (data.size() < 1200)
    {
        data.append("\x6a\x01\x02", 3);
        data.append(QByteArray::number(random.bounded(100000)));
        data.append("creature name ");
        data.append(static_cast<char>(random.bounded(256)));
    }
    return data;
}

struct TStream
{
    QByteArray wireBytes;
    // The frame payloads, as the frame reader hands them on.
    std::vector<QByteArray> payloads;
    qint64 plainBytes = 0;
};

const TStream& encryptedStreamCompressedPackets()
{
    static const TStream stream = []
    {
        TStream result;
        TGameServerPacketBuilder builder;
        builder.setXteaKey(KEY);
        for (int i = 0; i < PACKET_COUNT; ++i)
        {
            TGameServerPacketBuilder::TPacket packet;
            packet.sequenceNumber = static_cast<uint32_t>(i + 1);
            packet.messageData = messageData(i);
            packet.encrypt = true;
            packet.compression = TGameServerPacketBuilder::CompressionStream;
            const QByteArray frame = builder.buildFrame(packet);
            result.wireBytes.append(frame);
            result.payloads.push_back(frame.mid(6));
            result.plainBytes += packet.messageData.size();
        }
        return result;
    }();
    return stream;
}

void BM_FrameParsing(benchmark::State& State)
{
    const TStream& stream = encryptedStreamCompressedPackets();
    for (auto _ : State)
    {
        auto device = std::make_shared<TUnencryptedRawMessageStream>();
        device->appendData(stream.wireBytes);
        TGameserverNetworkPacketReader reader(
            std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, device));
        int packets = 0;
        for (;;)
        {
            if (!reader.hasHeader())
            {
                reader.readHeader();
            }
            if (!reader.isPacketReady())
            {
                break;
            }
            benchmark::DoNotOptimize(reader.readPacket());
            ++packets;
        }
        if (packets != PACKET_COUNT)
        {
            State.SkipWithError("frames lost");
        }
    }
    State.SetBytesProcessed(State.iterations() * stream.wireBytes.size());
}
BENCHMARK(BM_FrameParsing);

// Split, decrypt, inner length and stream inflate through the transport's classes.
void BM_ReceivedPacketStream(benchmark::State& State)
{
    const TStream& stream = encryptedStreamCompressedPackets();
    auto xtea = std::make_shared<::shared::TXteaHelper>(LITTLE_ENDIAN_WORDS);
    xtea->setKey(KEY);
    for (auto _ : State)
    {
        auto device = std::make_shared<TUnencryptedRawMessageStream>();
        device->appendData(stream.wireBytes);
        TGameserverNetworkPacketReader reader(
            std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, device));
        TGameserverNetworkPacketRawDataProcessor processor(xtea, std::make_shared<::shared::TCompressionHelper>());
        qint64 plainBytes = 0;
        for (;;)
        {
            if (!reader.hasHeader())
            {
                reader.readHeader();
            }
            if (!reader.isPacketReady())
            {
                break;
            }
            TGameserverNetworkPacket packet = reader.readPacket();
            packet.encryptionState = TGameserverNetworkPacket::EncryptionEncrypted;
            processor.processIncomingPacket(packet);
            plainBytes += packet.payload.size();
        }
        if (plainBytes != stream.plainBytes)
        {
            State.SkipWithError("payloads do not match");
        }
    }
    State.SetBytesProcessed(State.iterations() * stream.wireBytes.size());
}
BENCHMARK(BM_ReceivedPacketStream);

// The same payloads through the cipher and inflater alone: the floor the transport adds to.
void BM_BareXteaAndInflate(benchmark::State& State)
{
    const TStream& stream = encryptedStreamCompressedPackets();
    ::shared::TXteaHelper xtea(LITTLE_ENDIAN_WORDS);
    xtea.setKey(KEY);
    for (auto _ : State)
    {
        ::shared::TCompressionHelper inflater;
        inflater.init(false);
        qint64 plainBytes = 0;
        for (const QByteArray& payload : stream.payloads)
        {
            const QByteArray plain = xtea.decrypt(payload);
            const int length = static_cast<quint8>(plain.at(0)) | (static_cast<quint8>(plain.at(1)) << 8);
            plainBytes += inflater.inflate(QByteArray::fromRawData(plain.constData() + 2, length)).size();
        }
        if (plainBytes != stream.plainBytes)
        {
            State.SkipWithError("payloads do not match");
        }
    }
    State.SetBytesProcessed(State.iterations() * stream.wireBytes.size());
}
BENCHMARK(BM_BareXteaAndInflate);

} // namespace
