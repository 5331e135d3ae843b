#include "sprites/spritesheetimagereader.h"

#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/memoryblob/readonlymemoryblobreader.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <array>
#include <cstdint>
#include <limits>

namespace norva::sprites
{

namespace
{

// The bitmap's file header, then its info header in one of three sizes: 40 bytes (with the three
// colour masks after it when the pixels are in bit fields), 108 (with the masks, alpha among them,
// and a colour space) or 124 (with a colour profile's place as well, whose reserved word Qt wants
// zero).
constexpr std::size_t FileHeaderBytes = 14;
constexpr std::uint32_t InfoHeaderBytes = 40;
constexpr std::uint32_t InfoHeaderV4Bytes = 108;
constexpr std::uint32_t InfoHeaderV5Bytes = 124;
constexpr std::size_t ColourMaskBytes = 12;
constexpr std::size_t LargestHeaderBytes = FileHeaderBytes + InfoHeaderV5Bytes;
constexpr std::uint32_t Uncompressed = 0;
constexpr std::uint32_t BitFields = 3;
constexpr std::uint32_t RedMask = 0x00ff0000u;
constexpr std::uint32_t GreenMask = 0x0000ff00u;
constexpr std::uint32_t BlueMask = 0x000000ffu;
constexpr std::uint32_t AlphaMask = 0xff000000u;

std::uint32_t read32(const uchar* Header, std::size_t Offset)
{
    return qFromLittleEndian<quint32>(Header + Offset);
}

std::uint16_t read16(const uchar* Header, std::size_t Offset)
{
    return qFromLittleEndian<quint16>(Header + Offset);
}

// Where the pixels of a sheet bitmap lie and how the image is made of them.
struct TSheetBitmapLayout
{
    int Width = 0;
    int Height = 0;
    bool TopDown = false;
    bool Alpha = false;
    qint32 DotsPerMeterX = 0;
    qint32 DotsPerMeterY = 0;
    std::uint64_t PixelOffset = 0;
};

// How many bytes the header of a sheet bitmap takes, judged from the first Available of them
// (more than Available when the rest must be read to tell); 0 when they are no sheet bitmap.
std::size_t sheetBitmapHeaderBytes(const uchar* Header, std::size_t Available)
{
    constexpr std::size_t SizeEnd = FileHeaderBytes + 4;
    if (Available < SizeEnd)
    {
        return SizeEnd;
    }
    if (Header[0] != 'B' || Header[1] != 'M')
    {
        return 0;
    }
    const std::uint32_t InfoBytes = read32(Header, FileHeaderBytes);
    if (InfoBytes != InfoHeaderBytes && InfoBytes != InfoHeaderV4Bytes && InfoBytes != InfoHeaderV5Bytes)
    {
        return 0;
    }
    const std::size_t InfoEnd = FileHeaderBytes + InfoBytes;
    if (Available < InfoEnd || InfoBytes != InfoHeaderBytes)
    {
        return InfoEnd;
    }
    // The short header keeps the masks of bit fields after it.
    return read32(Header, FileHeaderBytes + 16) == BitFields ? InfoEnd + ColourMaskBytes : InfoEnd;
}

// Reads a whole sheet bitmap header (sheetBitmapHeaderBytes of them) into Layout. False for any
// header that Qt's reader reads some other way or refuses, and for pixels that do not lie inside
// DataSize bytes.
bool readSheetBitmapLayout(const uchar* Header, std::size_t HeaderBytes, std::uint64_t DataSize,
                           TSheetBitmapLayout& Layout)
{
    const std::uint32_t InfoBytes = read32(Header, FileHeaderBytes);
    const auto Width = qint32(read32(Header, FileHeaderBytes + 4));
    const auto Height = qint32(read32(Header, FileHeaderBytes + 8));
    const std::uint16_t Planes = read16(Header, FileHeaderBytes + 12);
    const std::uint16_t BitsPerPixel = read16(Header, FileHeaderBytes + 14);
    const std::uint32_t Compression = read32(Header, FileHeaderBytes + 16);
    if (Planes != 1 || BitsPerPixel != 32 || (Compression != Uncompressed && Compression != BitFields) || Width <= 0 ||
        Height == 0 || Height == std::numeric_limits<qint32>::min())
    {
        return false;
    }
    bool Alpha = false;
    if (Compression == BitFields)
    {
        // The masks follow the short header and stand inside the longer ones at the same place.
        const std::size_t Masks = FileHeaderBytes + InfoHeaderBytes;
        if (read32(Header, Masks) != RedMask || read32(Header, Masks + 4) != GreenMask ||
            read32(Header, Masks + 8) != BlueMask)
        {
            return false;
        }
        if (InfoBytes != InfoHeaderBytes)
        {
            const std::uint32_t Alphas = read32(Header, Masks + 12);
            if (Alphas != AlphaMask && Alphas != 0)
            {
                return false;
            }
            Alpha = Alphas == AlphaMask;
        }
    }
    if (InfoBytes == InfoHeaderV5Bytes && read32(Header, FileHeaderBytes + InfoHeaderV5Bytes - 4) != 0)
    {
        return false;
    }
    // Qt's reader moves on to the pixel offset only when it lies after the header.
    const std::uint32_t PixelOffset = read32(Header, 10);
    const auto Rows = std::uint64_t(Height < 0 ? -qint64(Height) : qint64(Height));
    const std::uint64_t PixelBytes = Rows * std::uint64_t(Width) * 4;
    if (PixelOffset < HeaderBytes || PixelOffset > std::uint32_t(std::numeric_limits<qint32>::max()) ||
        PixelBytes > DataSize || PixelOffset > DataSize - PixelBytes)
    {
        return false;
    }
    Layout.Width = Width;
    Layout.Height = int(Rows);
    Layout.TopDown = Height < 0;
    Layout.Alpha = Alpha;
    Layout.DotsPerMeterX = qint32(read32(Header, FileHeaderBytes + 24));
    Layout.DotsPerMeterY = qint32(read32(Header, FileHeaderBytes + 28));
    Layout.PixelOffset = PixelOffset;
    return true;
}

// Unpacks the pixel rows of a sheet bitmap, whose header has been read, into a new image; a null
// image when the data end first.
QImage readSheetBitmapRows(::shared::TReadOnlyMemoryBlobReader& Reader, const TSheetBitmapLayout& Layout,
                           std::size_t HeaderBytes)
{
    std::array<char, 4096> Skipped;
    for (std::uint64_t Gap = Layout.PixelOffset - HeaderBytes; Gap != 0;)
    {
        const auto Piece = std::size_t(std::min<std::uint64_t>(Gap, Skipped.size()));
        if (Reader.read(Skipped.data(), Piece) != Piece)
        {
            return QImage();
        }
        Gap -= Piece;
    }
    QImage Image(Layout.Width, Layout.Height, Layout.Alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (Image.isNull())
    {
        return Image;
    }
    // The bitmap's pixels are the image's own: blue, green, red and alpha bytes, a row without
    // padding. Qt's reader makes an image without alpha opaque; the conversion does that here,
    // as the RGB32 format holds every pixel opaque whatever its fourth byte.
    const auto RowBytes = std::size_t(Layout.Width) * 4;
    uchar* Bits = Image.bits();
    const qsizetype Stride = Image.bytesPerLine();
    for (int Row = 0; Row < Layout.Height; ++Row)
    {
        const int Line = Layout.TopDown ? Row : Layout.Height - 1 - Row;
        if (Reader.read(reinterpret_cast<char*>(Bits + Line * Stride), RowBytes) != RowBytes)
        {
            return QImage();
        }
    }
    Image.setDotsPerMeterX(Layout.DotsPerMeterX);
    Image.setDotsPerMeterY(Layout.DotsPerMeterY);
    return Image;
}

QImage readWithQt(const QByteArray& Bytes)
{
    QBuffer Buffer;
    Buffer.setData(Bytes);
    Buffer.open(QIODevice::ReadOnly);
    // No format given: the reader detects it from the data.
    QImageReader Reader(&Buffer);
    QImage Image;
    if (!Reader.read(&Image))
    {
        // The reader may have made the image before it gave up.
        return QImage();
    }
    return Image;
}

} // namespace

TReadSpritesheetImage readSpritesheetImage(const ::shared::TReadOnlyMemoryBlob& Blob)
{
    const auto pReader = Blob.reader();
    std::array<uchar, LargestHeaderBytes> Header;
    std::size_t Read = 0;
    for (std::size_t Needed = sheetBitmapHeaderBytes(Header.data(), 0); Needed > Read;
         Needed = sheetBitmapHeaderBytes(Header.data(), Read))
    {
        const std::size_t Piece = pReader->read(reinterpret_cast<char*>(Header.data()) + Read, Needed - Read);
        Read += Piece;
        if (Read < Needed)
        {
            break;
        }
    }
    TSheetBitmapLayout Layout;
    if (sheetBitmapHeaderBytes(Header.data(), Read) == Read &&
        readSheetBitmapLayout(Header.data(), Read, pReader->sizeLimit(), Layout))
    {
        QImage Image = readSheetBitmapRows(*pReader, Layout, Read);
        if (!Image.isNull())
        {
            // What follows the pixels is not part of the image, but damaged data there fail the
            // whole file, as data() would.
            pReader->readRest(QByteArray());
            return {std::move(Image), true};
        }
        // Rows cut short: what such a bitmap shows is Qt's reader's to say.
        return {readWithQt(Blob.data()), false};
    }
    return {readWithQt(pReader->readRest(QByteArray(reinterpret_cast<const char*>(Header.data()), int(Read)))), false};
}

} // namespace norva::sprites
