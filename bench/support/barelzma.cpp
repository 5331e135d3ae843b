#include "support/barelzma.h"

#include "shared/memoryblob/packedcontainer.h"

#include <benchmark/benchmark.h>

#include <lzma.h>

namespace norva::bench
{

namespace
{

// The LZMA stream inside one packed container and the size it unpacks to.
struct TBareLzmaPayload
{
    QByteArray Payload;
    std::size_t UnpackedSize = 0;
};

bool extractBareLzmaPayloads(const std::vector<QByteArray>& PackedContainers, std::vector<TBareLzmaPayload>& Payloads)
{
    Payloads.clear();
    for (const QByteArray& Packed : PackedContainers)
    {
        ::shared::packedcontainer::THeader Header;
        if (!::shared::packedcontainer::readHeader(Packed, Header))
        {
            return false;
        }
        Payloads.push_back(
            {Packed.mid(Header.PayloadOffset, int(Header.PackedSize)), std::size_t(Header.UnpackedSize)});
    }
    return true;
}

bool decodeBareLzma(const std::vector<TBareLzmaPayload>& Payloads, std::vector<std::uint8_t>& Output)
{
    for (const TBareLzmaPayload& Entry : Payloads)
    {
        Output.resize(Entry.UnpackedSize);
        lzma_stream Stream = LZMA_STREAM_INIT;
        if (lzma_alone_decoder(&Stream, UINT64_MAX) != LZMA_OK)
        {
            return false;
        }
        Stream.next_in = reinterpret_cast<const std::uint8_t*>(Entry.Payload.constData());
        Stream.avail_in = std::size_t(Entry.Payload.size());
        Stream.next_out = Output.data();
        Stream.avail_out = Output.size();
        const lzma_ret Result = lzma_code(&Stream, LZMA_FINISH);
        lzma_end(&Stream);
        if (Result != LZMA_STREAM_END)
        {
            return false;
        }
    }
    return true;
}

} // namespace

std::size_t runBareLzmaDecode(benchmark::State& State, const std::vector<QByteArray>& PackedContainers)
{
    std::vector<TBareLzmaPayload> Payloads;
    if (!extractBareLzmaPayloads(PackedContainers, Payloads))
    {
        State.SkipWithError("not a packed container");
        return 0;
    }
    std::vector<std::uint8_t> Output;
    for (auto _ : State)
    {
        if (!decodeBareLzma(Payloads, Output))
        {
            State.SkipWithError("lzma decoding failed");
            return 0;
        }
        benchmark::DoNotOptimize(Output.data());
    }
    return Payloads.size();
}

} // namespace norva::bench
