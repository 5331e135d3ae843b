#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>

// The packed container of the ".lzma" asset files:
//   zero or more 0x00 bytes (skipped), 'p', codec number (at most 23),
//   unpacked size and packed size as variable-length integers (7 bits per byte, least
//   significant group first, high bit set on every byte but the last; 1 to 5 bytes each),
//   then the payload of packed-size bytes.
namespace shared::packedcontainer
{

inline constexpr char Marker = 'p';
inline constexpr int MaximumCodec = 23;
inline constexpr int MaximumVarintBytes = 5;
// Far above any asset file the client reads (a sprite sheet unpacks to under a megabyte, the
// appearances and maps to a few dozen at most), low enough that a damaged header cannot make the
// client unpack an absurd amount: a container that names more is refused.
inline constexpr std::uint64_t MaximumUnpackedSize = std::uint64_t(256) << 20;

enum ECodec : int
{
    CodecCopy = 0,
    CodecDeflate = 3,
    CodecLzip = 4,
    CodecLzma = 5,
    CodecZpaq = 6,
    CodecLzmaAlternative = 10,
    CodecCsc = 14,
    CodecCrush = 21,
};

struct THeader
{
    int Codec = 0;
    std::uint64_t UnpackedSize = 0;
    std::uint64_t PackedSize = 0;
    int PayloadOffset = 0;
};

// Reads one variable-length integer at Position and moves Position past it. False when the
// data end first or the integer runs longer than five bytes.
bool readVarint(const QByteArray& Data, int& Position, std::uint64_t& Value);

// Whether the data (after leading zero bytes) start with the marker and a codec number in range.
bool isContainer(const QByteArray& Data);

// Parses the header of a container. False when the data are no container, a size is cut off
// or malformed, or the payload would run past the end of the data.
bool readHeader(const QByteArray& Data, THeader& Header);

// Unpacks one payload with a codec into Output, whose capacity OutputSize gives on entry; on
// success OutputSize is the number of bytes produced. Supported: 0 (copy), 5 and 10 (LZMA:
// 5 property bytes, 8 skipped bytes, raw stream), 6 (ZPAQ stream). Others fail.
bool unpackPayload(int Codec, const char* Payload, std::size_t PackedSize, char* Output, std::size_t& OutputSize);

// Unpacks a whole container. False when the data are no container or unpacking fails; Output
// is then untouched.
bool unpack(const QByteArray& Data, QByteArray& Output);

// Unpacks a container of the LZMA codecs (5 and 10) piece by piece, in order, into buffers the
// caller gives, so that large assets land where they are used without a copy of the whole. It
// hands out the bytes unpack() makes and fails where unpack() fails: an unpacking that ends
// without a failure, through read() and the rest, is one that unpack() accepts.
class TLzmaUnpacker
{
public:
    TLzmaUnpacker();
    ~TLzmaUnpacker();
    TLzmaUnpacker(const TLzmaUnpacker&) = delete;
    TLzmaUnpacker& operator=(const TLzmaUnpacker&) = delete;

    // Starts on a container, keeping a reference to its bytes. False for anything that is no
    // container of the LZMA codecs within the largest unpacked size, or whose stream cannot
    // start; unpack() refuses such a container unless another codec unpacks it.
    bool start(const QByteArray& Data);

    // The unpacked size the header names: the data never unpack to more.
    std::uint64_t unpackedSizeLimit() const;

    // Unpacks up to Size more bytes into Output and sets Produced to their number, fewer than
    // Size only where the unpacked data end. False when the stream is damaged or its input ends
    // before the stream does.
    bool read(char* Output, std::size_t Size, std::size_t& Produced);

    // Unpacks everything not read yet onto the end of Output, in a buffer that grows with the
    // stream as unpack()'s does. False as read() is.
    bool readRest(QByteArray& Output);

private:
    struct TState;
    std::unique_ptr<TState> m_pState;
};

} // namespace shared::packedcontainer
