#include "support/assetgen/packedcontainerwriter.h"

#include "shared/memoryblob/packedcontainer.h"

#include <libzpaq.h>
#include <lzma.h>

#include <stdexcept>

namespace norva::test::assetgen
{

namespace
{

class TByteArrayReader : public libzpaq::Reader
{
public:
    explicit TByteArrayReader(const QByteArray& Data)
        : m_Data(Data)
    {
    }

    int get() override { return m_Position < m_Data.size() ? std::uint8_t(m_Data.at(m_Position++)) : -1; }

private:
    const QByteArray& m_Data;
    int m_Position = 0;
};

class TByteArrayWriter : public libzpaq::Writer
{
public:
    void put(int Byte) override { m_Data.append(char(Byte)); }

    QByteArray m_Data;
};

} // namespace

QByteArray encodeVarint(std::uint64_t Value)
{
    QByteArray Result;
    do
    {
        std::uint8_t Byte = Value & 0x7f;
        Value >>= 7;
        if (Value != 0)
        {
            Byte |= 0x80;
        }
        Result.append(char(Byte));
    } while (Value != 0);
    return Result;
}

QByteArray encodeLzmaPayload(const QByteArray& Data)
{
    lzma_options_lzma Options;
    if (lzma_lzma_preset(&Options, 6))
    {
        throw std::runtime_error("lzma preset failed");
    }
    // The "alone" format is exactly the payload: properties, 8 bytes of size, the raw stream.
    lzma_stream Stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&Stream, &Options) != LZMA_OK)
    {
        throw std::runtime_error("lzma encoder failed");
    }
    QByteArray Output(int(lzma_stream_buffer_bound(size_t(Data.size())) + 64), Qt::Uninitialized);
    Stream.next_in = reinterpret_cast<const std::uint8_t*>(Data.constData());
    Stream.avail_in = size_t(Data.size());
    Stream.next_out = reinterpret_cast<std::uint8_t*>(Output.data());
    Stream.avail_out = size_t(Output.size());
    lzma_ret Result;
    do
    {
        Result = lzma_code(&Stream, LZMA_FINISH);
    } while (Result == LZMA_OK);
    const int Produced = int(Stream.total_out);
    lzma_end(&Stream);
    if (Result != LZMA_STREAM_END)
    {
        throw std::runtime_error("lzma encoding failed");
    }
    Output.truncate(Produced);
    return Output;
}

QByteArray encodeZpaqPayload(const QByteArray& Data)
{
    TByteArrayReader Reader(Data);
    TByteArrayWriter Writer;
    libzpaq::compress(&Reader, &Writer, "1");
    return Writer.m_Data;
}

QByteArray makeContainer(int Codec, const QByteArray& Payload, std::uint64_t UnpackedSize, int LeadingZeros)
{
    QByteArray Result(LeadingZeros, '\0');
    Result.append('p');
    Result.append(char(Codec));
    Result.append(encodeVarint(UnpackedSize));
    Result.append(encodeVarint(std::uint64_t(Payload.size())));
    Result.append(Payload);
    // What is written here must be what the client reads as a container. (This also links the
    // client's container code, which supplies the libzpaq::error the compressor needs.)
    shared::packedcontainer::THeader Header;
    if (Codec <= shared::packedcontainer::MaximumCodec &&
        (!shared::packedcontainer::readHeader(Result, Header) || Header.UnpackedSize != UnpackedSize))
    {
        throw std::logic_error("written container does not read back");
    }
    return Result;
}

QByteArray packLzma(const QByteArray& Data, int Codec, int LeadingZeros)
{
    return makeContainer(Codec, encodeLzmaPayload(Data), std::uint64_t(Data.size()), LeadingZeros);
}

QByteArray packZpaq(const QByteArray& Data)
{
    return makeContainer(6, encodeZpaqPayload(Data), std::uint64_t(Data.size()));
}

QByteArray packStored(const QByteArray& Data)
{
    return makeContainer(0, Data, std::uint64_t(Data.size()));
}

} // namespace norva::test::assetgen
