// The packet path's cipher and inflate against the bare library calls on the same bytes: what
// the helpers add (word-order conversion, copies, the sync-flush trailer) shows as the gap.
#include "shared/compressionhelper.h"
#include "shared/xteahelper.h"

#include <crypto++/modes.h>
#include <crypto++/tea.h>
#include <zlib.h>

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <vector>

namespace
{

constexpr int STREAM_SIZE = 64 * 1024;
constexpr int XTEA_PACKET_SIZE = 1024;
constexpr int INFLATE_PACKET_SIZE = 4096;

const QByteArray KEY = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");

QByteArray sampleText(int Size)
{
    QByteArray bytes(Size, '\0');
    for (int index = 0; index < Size; ++index)
    {
        bytes[index] = static_cast<char>('a' + (index * 7 + index / 13 + index / 251) % 26);
    }
    return bytes;
}

std::vector<QByteArray> encryptedPackets()
{
    shared::TXteaHelper helper(1);
    helper.setKey(KEY);
    const QByteArray plain = sampleText(STREAM_SIZE);
    std::vector<QByteArray> packets;
    for (int offset = 0; offset < STREAM_SIZE; offset += XTEA_PACKET_SIZE)
    {
        packets.push_back(helper.encrypt(plain.mid(offset, XTEA_PACKET_SIZE)));
    }
    return packets;
}

// One raw deflate stream, sync-flushed after every packet, the 00 00 FF FF markers left out.
std::vector<QByteArray> compressedPackets()
{
    const QByteArray plain = sampleText(STREAM_SIZE);
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::vector<QByteArray> packets;
    for (int offset = 0; offset < STREAM_SIZE; offset += INFLATE_PACKET_SIZE)
    {
        QByteArray output(INFLATE_PACKET_SIZE * 2, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData() + offset));
        stream.avail_in = INFLATE_PACKET_SIZE;
        stream.next_out = reinterpret_cast<Bytef*>(output.data());
        stream.avail_out = static_cast<uInt>(output.size());
        deflate(&stream, Z_SYNC_FLUSH);
        output.resize(output.size() - static_cast<int>(stream.avail_out) - 4);
        packets.push_back(output);
    }
    deflateEnd(&stream);
    return packets;
}

void XteaHelperDecrypt(benchmark::State& State)
{
    const std::vector<QByteArray> packets = encryptedPackets();
    shared::TXteaHelper helper(1);
    helper.setKey(KEY);
    for (auto _ : State)
    {
        for (const QByteArray& packet : packets)
        {
            benchmark::DoNotOptimize(helper.decrypt(packet));
        }
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * STREAM_SIZE);
}
BENCHMARK(XteaHelperDecrypt);

void BareCryptoppXteaDecrypt(benchmark::State& State)
{
    const std::vector<QByteArray> packets = encryptedPackets();
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption decryption(reinterpret_cast<const CryptoPP::byte*>(KEY.constData()),
                                                              static_cast<size_t>(KEY.size()));
    std::vector<CryptoPP::byte> output(XTEA_PACKET_SIZE);
    for (auto _ : State)
    {
        for (const QByteArray& packet : packets)
        {
            decryption.ProcessData(output.data(), reinterpret_cast<const CryptoPP::byte*>(packet.constData()),
                                   static_cast<size_t>(packet.size()));
            benchmark::DoNotOptimize(output.data());
        }
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * STREAM_SIZE);
}
BENCHMARK(BareCryptoppXteaDecrypt);

void CompressionHelperInflate(benchmark::State& State)
{
    const std::vector<QByteArray> packets = compressedPackets();
    for (auto _ : State)
    {
        shared::TCompressionHelper helper;
        helper.init(false);
        for (const QByteArray& packet : packets)
        {
            benchmark::DoNotOptimize(helper.inflate(packet));
        }
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * STREAM_SIZE);
}
BENCHMARK(CompressionHelperInflate);

void BareZlibRawInflate(benchmark::State& State)
{
    const std::vector<QByteArray> packets = compressedPackets();
    static const Bytef trailer[4] = {0x00, 0x00, 0xFF, 0xFF};
    std::vector<Bytef> output(0xFFFF);
    for (auto _ : State)
    {
        z_stream stream{};
        inflateInit2(&stream, -15);
        for (const QByteArray& packet : packets)
        {
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packet.constData()));
            stream.avail_in = static_cast<uInt>(packet.size());
            stream.next_out = output.data();
            stream.avail_out = static_cast<uInt>(output.size());
            inflate(&stream, Z_SYNC_FLUSH);
            stream.next_in = const_cast<Bytef*>(trailer);
            stream.avail_in = sizeof(trailer);
            inflate(&stream, Z_SYNC_FLUSH);
            benchmark::DoNotOptimize(output.data());
        }
        inflateEnd(&stream);
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * STREAM_SIZE);
}
BENCHMARK(BareZlibRawInflate);

} // namespace
