#include "shared/memoryblob/packedcontainer.h"

#include <libzpaq.h>
#include <lzma.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

// libzpaq reports bad input through this function and expects it not to return: throwing
// unwinds out of the decoder to the catch in unpackZpaq.
void libzpaq::error(const char* Message)
{
    throw std::runtime_error(Message);
}

namespace shared::packedcontainer
{

namespace
{

constexpr std::size_t LzmaPropertiesSize = 5;
constexpr std::size_t LzmaSkippedSize = 8;
constexpr std::size_t LzmaMinimumPayloadSize = 18;
constexpr std::uint32_t LzmaMinimumDictionary = 4096;
// The first buffer a compressed stream is unpacked into, unless its packed size asks for more.
constexpr std::uint64_t InitialCapacity = 64 * 1024;

int skipLeadingZeros(const QByteArray& Data)
{
    int Position = 0;
    while (Position < Data.size() && Data.at(Position) == '\0')
    {
        ++Position;
    }
    return Position;
}

// Sets up liblzma's raw decoder for a payload's property bytes; its dictionary is never larger
// than the output may grow to, since the decoder never looks further back than the output it
// writes and a larger dictionary in a damaged header would only cost memory.
bool startLzma(const char* Payload, std::size_t PackedSize, std::uint64_t OutputLimit, lzma_stream& Stream)
{
    if (PackedSize < LzmaMinimumPayloadSize)
    {
        return false;
    }
    const auto* Properties = reinterpret_cast<const std::uint8_t*>(Payload);
    lzma_options_lzma Options{};
    if (lzma_lzma_preset(&Options, LZMA_PRESET_DEFAULT))
    {
        return false;
    }
    // The lc/lp/pb byte: lc + 9 * (lp + 5 * pb).
    unsigned Byte = Properties[0];
    if (Byte > (4 * 5 + 4) * 9 + 8)
    {
        return false;
    }
    Options.pb = Byte / (9 * 5);
    Byte -= Options.pb * 9 * 5;
    Options.lp = Byte / 9;
    Options.lc = Byte - Options.lp * 9;
    if (Options.lc + Options.lp > LZMA_LCLP_MAX)
    {
        return false;
    }
    std::uint32_t Dictionary = std::uint32_t(Properties[1]) | (std::uint32_t(Properties[2]) << 8) |
                               (std::uint32_t(Properties[3]) << 16) | (std::uint32_t(Properties[4]) << 24);
    const std::uint64_t Needed = std::max<std::uint64_t>(OutputLimit, LzmaMinimumDictionary);
    Options.dict_size =
        std::max<std::uint32_t>(LzmaMinimumDictionary, std::uint32_t(std::min<std::uint64_t>(Dictionary, Needed)));
    Options.preset_dict = nullptr;

    lzma_filter Filters[2];
    Filters[0].id = LZMA_FILTER_LZMA1;
    Filters[0].options = &Options;
    Filters[1].id = LZMA_VLI_UNKNOWN;
    Filters[1].options = nullptr;

    if (lzma_raw_decoder(&Stream, Filters) != LZMA_OK)
    {
        return false;
    }
    const std::size_t StreamOffset = LzmaPropertiesSize + LzmaSkippedSize;
    Stream.next_in = reinterpret_cast<const std::uint8_t*>(Payload) + StreamOffset;
    Stream.avail_in = PackedSize - StreamOffset;
    return true;
}

enum class ELzmaStep
{
    Ended,
    Filled,
    Failed,
};

// Decodes into the output the stream points at until the stream ends, the output is full or
// the input runs out or is damaged.
ELzmaStep continueLzma(lzma_stream& Stream)
{
    for (;;)
    {
        if (Stream.avail_out == 0)
        {
            return ELzmaStep::Filled;
        }
        const lzma_ret Result = lzma_code(&Stream, LZMA_RUN);
        if (Result == LZMA_STREAM_END)
        {
            return ELzmaStep::Ended;
        }
        if (Result != LZMA_OK || (Stream.avail_in == 0 && Stream.avail_out != 0))
        {
            // Damaged, or out of input before the end of the stream.
            return ELzmaStep::Failed;
        }
    }
}

bool unpackLzma(const char* Payload, std::size_t PackedSize, char* Output, std::size_t& OutputSize)
{
    lzma_stream Stream = LZMA_STREAM_INIT;
    if (!startLzma(Payload, PackedSize, OutputSize, Stream))
    {
        return false;
    }
    Stream.next_out = reinterpret_cast<std::uint8_t*>(Output);
    Stream.avail_out = OutputSize;
    // A full buffer holds the whole unpacked size: done, whether or not an end marker follows.
    const bool Success = continueLzma(Stream) != ELzmaStep::Failed;
    OutputSize -= Stream.avail_out;
    lzma_end(&Stream);
    return Success;
}

// Decodes the rest of a started stream onto the end of Buffer, which grows by Capacity bytes at
// first and then fourfold, keeping what it holds, while the stream fills it and Limit more bytes
// are not reached.
bool appendLzma(lzma_stream& Stream, std::uint64_t Capacity, std::uint64_t Limit, QByteArray& Buffer)
{
    const auto End = std::uint64_t(Buffer.size()) + Limit;
    std::size_t Produced = std::size_t(Buffer.size());
    Buffer.resize(int(std::uint64_t(Buffer.size()) + Capacity));
    for (;;)
    {
        Stream.next_out = reinterpret_cast<std::uint8_t*>(Buffer.data()) + Produced;
        Stream.avail_out = std::size_t(Buffer.size()) - Produced;
        const ELzmaStep Step = continueLzma(Stream);
        Produced = std::size_t(Buffer.size()) - Stream.avail_out;
        if (Step == ELzmaStep::Filled && Produced < End)
        {
            Buffer.resize(int(std::min<std::uint64_t>(End, std::uint64_t(Buffer.size()) * 4)));
            continue;
        }
        Buffer.truncate(int(Produced));
        return Step != ELzmaStep::Failed;
    }
}

// Unpacks an LZMA payload in one pass into Buffer, which holds Capacity bytes at first and grows
// fourfold, keeping what it holds, while the stream fills it and Limit is not reached.
bool unpackLzmaGrowing(const char* Payload, std::size_t PackedSize, std::uint64_t Capacity, std::uint64_t Limit,
                       QByteArray& Buffer)
{
    lzma_stream Stream = LZMA_STREAM_INIT;
    if (!startLzma(Payload, PackedSize, Limit, Stream))
    {
        return false;
    }
    Buffer.clear();
    const bool Success = appendLzma(Stream, Capacity, Limit, Buffer);
    lzma_end(&Stream);
    return Success;
}

class TZpaqReader : public libzpaq::Reader
{
public:
    TZpaqReader(const char* Data, std::size_t Size)
        : m_Data(reinterpret_cast<const std::uint8_t*>(Data))
        , m_Size(Size)
    {
    }

    int get() override { return m_Position < m_Size ? m_Data[m_Position++] : -1; }

private:
    const std::uint8_t* m_Data;
    std::size_t m_Size;
    std::size_t m_Position = 0;
};

// Writes into a buffer that grows fourfold, keeping what it holds, up to a limit.
class TZpaqWriter : public libzpaq::Writer
{
public:
    TZpaqWriter(QByteArray& Buffer, std::size_t Limit)
        : m_Buffer(Buffer)
        , m_Limit(Limit)
    {
    }

    void put(int Byte) override
    {
        if (m_Size == std::size_t(m_Buffer.size()))
        {
            if (m_Size >= m_Limit)
            {
                throw std::runtime_error("ZPAQ output exceeds the unpacked size");
            }
            m_Buffer.resize(int(std::min<std::uint64_t>(m_Limit, std::max<std::uint64_t>(m_Size * 4, 4096))));
        }
        m_Buffer.data()[m_Size++] = char(Byte);
    }

    std::size_t size() const { return m_Size; }

private:
    QByteArray& m_Buffer;
    std::size_t m_Limit;
    std::size_t m_Size = 0;
};

// Unpacks a ZPAQ payload into Buffer, which holds Capacity bytes at first and grows up to Limit.
bool unpackZpaq(const char* Payload, std::size_t PackedSize, std::uint64_t Capacity, std::uint64_t Limit,
                QByteArray& Buffer)
{
    Buffer = QByteArray(int(Capacity), Qt::Uninitialized);
    TZpaqReader Reader(Payload, PackedSize);
    TZpaqWriter Writer(Buffer, std::size_t(Limit));
    try
    {
        // Walks the blocks and segments so that input without any ZPAQ block, and a segment whose
        // stored checksum does not match its output, count as failures.
        libzpaq::Decompresser Decompressor;
        libzpaq::SHA1 Checksum;
        Decompressor.setInput(&Reader);
        bool FoundBlock = false;
        while (Decompressor.findBlock())
        {
            FoundBlock = true;
            while (Decompressor.findFilename())
            {
                Decompressor.readComment();
                Decompressor.setOutput(&Writer);
                Decompressor.setSHA1(&Checksum);
                Decompressor.decompress();
                char Stored[21];
                Decompressor.readSegmentEnd(Stored);
                if (Stored[0] == 1 && std::memcmp(Checksum.result(), Stored + 1, 20) != 0)
                {
                    return false;
                }
            }
        }
        if (!FoundBlock)
        {
            return false;
        }
    }
    catch (const std::exception&)
    {
        return false;
    }
    Buffer.truncate(int(Writer.size()));
    return true;
}

} // namespace

bool readVarint(const QByteArray& Data, int& Position, std::uint64_t& Value)
{
    Value = 0;
    for (int Index = 0; Index < MaximumVarintBytes; ++Index)
    {
        if (Position >= Data.size())
        {
            return false;
        }
        const auto Byte = std::uint8_t(Data.at(Position++));
        Value |= std::uint64_t(Byte & 0x7f) << (7 * Index);
        if ((Byte & 0x80) == 0)
        {
            return true;
        }
    }
    return false;
}

bool isContainer(const QByteArray& Data)
{
    const int Position = skipLeadingZeros(Data);
    return Data.size() - Position >= 2 && Data.at(Position) == Marker &&
           std::uint8_t(Data.at(Position + 1)) <= MaximumCodec;
}

bool readHeader(const QByteArray& Data, THeader& Header)
{
    if (!isContainer(Data))
    {
        return false;
    }
    int Position = skipLeadingZeros(Data) + 1;
    THeader Result;
    Result.Codec = std::uint8_t(Data.at(Position++));
    if (!readVarint(Data, Position, Result.UnpackedSize) || !readVarint(Data, Position, Result.PackedSize))
    {
        return false;
    }
    if (Result.PackedSize > std::uint64_t(Data.size() - Position))
    {
        return false;
    }
    Result.PayloadOffset = Position;
    Header = Result;
    return true;
}

bool unpackPayload(int Codec, const char* Payload, std::size_t PackedSize, char* Output, std::size_t& OutputSize)
{
    switch (Codec)
    {
    case CodecCopy:
        if (PackedSize > OutputSize)
        {
            return false;
        }
        if (PackedSize != 0)
        {
            std::memcpy(Output, Payload, PackedSize);
        }
        OutputSize = PackedSize;
        return true;
    case CodecLzma:
    case CodecLzmaAlternative:
        return unpackLzma(Payload, PackedSize, Output, OutputSize);
    case CodecZpaq:
    {
        QByteArray Buffer;
        if (!unpackZpaq(Payload, PackedSize, std::min<std::uint64_t>(OutputSize, InitialCapacity), OutputSize, Buffer))
        {
            return false;
        }
        if (!Buffer.isEmpty())
        {
            std::memcpy(Output, Buffer.constData(), std::size_t(Buffer.size()));
        }
        OutputSize = std::size_t(Buffer.size());
        return true;
    }
    default:
        return false;
    }
}

bool unpack(const QByteArray& Data, QByteArray& Output)
{
    THeader Header;
    if (!readHeader(Data, Header) || Header.UnpackedSize > MaximumUnpackedSize)
    {
        return false;
    }
    if (Header.Codec != CodecCopy && Header.Codec != CodecLzma && Header.Codec != CodecLzmaAlternative &&
        Header.Codec != CodecZpaq)
    {
        return false;
    }
    // The buffer follows what the payload really unpacks to, not the size the header names: a
    // damaged header makes the client reserve no more than the data fill. Stored data need their
    // own size; a compressed stream is unpacked in one pass into a buffer that grows fourfold
    // while the stream fills it.
    const char* Payload = Data.constData() + Header.PayloadOffset;
    const auto PackedSize = std::size_t(Header.PackedSize);
    if (Header.Codec == CodecCopy)
    {
        if (Header.PackedSize > Header.UnpackedSize)
        {
            return false;
        }
        Output = QByteArray(Payload, int(PackedSize));
        return true;
    }
    const std::uint64_t Capacity =
        std::min(Header.UnpackedSize, std::max(InitialCapacity, Header.PackedSize * 16));
    QByteArray Buffer;
    const bool Unpacked = Header.Codec == CodecZpaq
                              ? unpackZpaq(Payload, PackedSize, Capacity, Header.UnpackedSize, Buffer)
                              : unpackLzmaGrowing(Payload, PackedSize, Capacity, Header.UnpackedSize, Buffer);
    if (!Unpacked)
    {
        return false;
    }
    Output = Buffer;
    return true;
}

struct TLzmaUnpacker::TState
{
    ~TState()
    {
        if (Started)
        {
            lzma_end(&Stream);
        }
    }

    QByteArray Data;
    lzma_stream Stream = LZMA_STREAM_INIT;
    bool Started = false;
    bool Ended = false;
    std::uint64_t Limit = 0;
    std::uint64_t Produced = 0;
};

TLzmaUnpacker::TLzmaUnpacker() = default;

TLzmaUnpacker::~TLzmaUnpacker() = default;

bool TLzmaUnpacker::start(const QByteArray& Data)
{
    m_pState.reset();
    THeader Header;
    if (!readHeader(Data, Header) || Header.UnpackedSize > MaximumUnpackedSize ||
        (Header.Codec != CodecLzma && Header.Codec != CodecLzmaAlternative))
    {
        return false;
    }
    auto pState = std::make_unique<TState>();
    pState->Data = Data;
    pState->Limit = Header.UnpackedSize;
    if (!startLzma(pState->Data.constData() + Header.PayloadOffset, std::size_t(Header.PackedSize), Header.UnpackedSize,
                   pState->Stream))
    {
        return false;
    }
    pState->Started = true;
    m_pState = std::move(pState);
    return true;
}

std::uint64_t TLzmaUnpacker::unpackedSizeLimit() const
{
    return m_pState ? m_pState->Limit : 0;
}

bool TLzmaUnpacker::read(char* Output, std::size_t Size, std::size_t& Produced)
{
    Produced = 0;
    if (!m_pState)
    {
        return false;
    }
    TState& State = *m_pState;
    // As in unpack(): the data end at the stream's end or at the declared size, whichever comes
    // first.
    const auto Wanted = std::size_t(std::min<std::uint64_t>(Size, State.Limit - State.Produced));
    if (State.Ended || Wanted == 0)
    {
        return true;
    }
    State.Stream.next_out = reinterpret_cast<std::uint8_t*>(Output);
    State.Stream.avail_out = Wanted;
    const ELzmaStep Step = continueLzma(State.Stream);
    Produced = Wanted - State.Stream.avail_out;
    State.Produced += Produced;
    State.Ended = Step == ELzmaStep::Ended;
    return Step != ELzmaStep::Failed;
}

bool TLzmaUnpacker::readRest(QByteArray& Output)
{
    if (!m_pState)
    {
        return false;
    }
    TState& State = *m_pState;
    const std::uint64_t Remaining = State.Limit - State.Produced;
    if (State.Ended || Remaining == 0)
    {
        return true;
    }
    const int Before = Output.size();
    const bool Success = appendLzma(State.Stream, std::min(Remaining, InitialCapacity), Remaining, Output);
    State.Produced += std::uint64_t(Output.size() - Before);
    State.Ended = true;
    return Success;
}

} // namespace shared::packedcontainer
