#include "support/barelzma.h"

#include "shared/memoryblob/packedcontainer.h"

#include <benchmark/benchmark.h>

#include <lzma.h>

namespace norva::bench
{

bool TBareLzmaDecoder::prepare(const std::vector<QByteArray>& PackedContainers)
{
    m_Payloads.clear();
    for (const QByteArray& Packed : PackedContainers)
    {
        ::shared::packedcontainer::THeader Header;
        if (!::shared::packedcontainer::readHeader(Packed, Header))
        {
            return false;
        }
        m_Payloads.push_back(
            {Packed.mid(Header.PayloadOffset, int(Header.PackedSize)), std::size_t(Header.UnpackedSize)});
    }
    return true;
}

bool TBareLzmaDecoder::decodeAll()
{
    for (const TPayload& Entry : m_Payloads)
    {
        m_Output.resize(Entry.UnpackedSize);
        lzma_stream Stream = LZMA_STREAM_INIT;
        if (lzma_alone_decoder(&Stream, UINT64_MAX) != LZMA_OK)
        {
            return false;
        }
        Stream.next_in = reinterpret_cast<const std::uint8_t*>(Entry.Payload.constData());
        Stream.avail_in = std::size_t(Entry.Payload.size());
        Stream.next_out = m_Output.data();
        Stream.avail_out = m_Output.size();
        const lzma_ret Result = lzma_code(&Stream, LZMA_FINISH);
        lzma_end(&Stream);
        if (Result != LZMA_STREAM_END)
        {
            return false;
        }
    }
    return true;
}

std::size_t runBareLzmaDecode(benchmark::State& State, const std::vector<QByteArray>& PackedContainers)
{
    TBareLzmaDecoder Decoder;
    if (!Decoder.prepare(PackedContainers))
    {
        State.SkipWithError("not a packed container");
        return 0;
    }
    for (auto _ : State)
    {
        if (!Decoder.decodeAll())
        {
            State.SkipWithError("lzma decoding failed");
            return 0;
        }
        benchmark::DoNotOptimize(Decoder.lastOutput().data());
    }
    return Decoder.streams();
}

} // namespace norva::bench
