#include "shared/imageconversion.h"

#include <QColorSpace>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace shared
{

namespace
{

// Qt splits a conversion once the source holds two segments of this many bytes.
constexpr qsizetype QtSegmentBytes = qsizetype(1) << 16;

bool hasColorTable(QImage::Format Format)
{
    return Format == QImage::Format_Mono || Format == QImage::Format_MonoLSB || Format == QImage::Format_Indexed8;
}

// Rows of a band that stays within one of Qt's segments in both formats (at least one row: a
// single row is never split).
int bandRows(const QImage& Image, QImage::Format Format)
{
    const qsizetype TargetBytesPerLine =
        (qsizetype(Image.width()) * QImage::toPixelFormat(Format).bitsPerPixel() + 31) / 32 * 4;
    const qsizetype Widest = std::max<qsizetype>({Image.bytesPerLine(), TargetBytesPerLine, 1});
    return int(std::max<qsizetype>(1, QtSegmentBytes / Widest));
}

// Converts the band of Source's rows [Top, Top + Rows) and copies its lines into Target's rows
// from Top on.
void convertBand(const QImage& Source, int Top, int Rows, QImage::Format Format, QImage& Target, uchar* TargetBits)
{
    // A view of the band's lines: converting it allocates a band-sized image, which Qt converts
    // in one segment.
    QImage Band(Source.constScanLine(Top), Source.width(), Rows, int(Source.bytesPerLine()), Source.format());
    if (hasColorTable(Source.format()))
    {
        Band.setColorTable(Source.colorTable());
    }
    const QImage Converted = Band.convertToFormat(Format);
    const auto LineBytes = std::size_t(std::min<qsizetype>(Converted.bytesPerLine(), Target.bytesPerLine()));
    for (int Row = 0; Row < Rows; ++Row)
    {
        std::memcpy(TargetBits + qsizetype(Top + Row) * Target.bytesPerLine(), Converted.constScanLine(Row), LineBytes);
    }
}

// Qt's premultiplication keeps an opaque pixel as it is and makes a clear one 0, so an ARGB32
// image whose pixels are all opaque or all-zero is its own premultiplied form. One pass that reads
// each row once, without a branch per pixel.
bool isOwnPremultipliedForm(const QImage& Image)
{
    const int Width = Image.width();
    for (int Row = 0; Row < Image.height(); ++Row)
    {
        const auto* Line = reinterpret_cast<const QRgb*>(Image.constScanLine(Row));
        std::uint32_t Translucent = 0;
        for (int Column = 0; Column < Width; ++Column)
        {
            const QRgb Pixel = Line[Column];
            Translucent |= std::uint32_t(Pixel < 0xff000000u) & std::uint32_t(Pixel != 0);
        }
        if (Translucent != 0)
        {
            return false;
        }
    }
    return true;
}

} // namespace

QImage convertImageOnThisThread(QImage Image, QImage::Format Format)
{
    if (!Image.isNull() && Image.format() == QImage::Format_ARGB32 && Format == QImage::Format_ARGB32_Premultiplied &&
        isOwnPremultipliedForm(Image))
    {
        // The same pixels under the new format; an image shared with the caller is copied first.
        Image.reinterpretAsFormat(Format);
        return Image;
    }
    if (Image.isNull() || Image.format() == Format || Format == QImage::Format_Invalid ||
        Image.sizeInBytes() < 2 * QtSegmentBytes)
    {
        return std::move(Image).convertToFormat(Format);
    }
    if (hasColorTable(Format))
    {
        // Qt's own converters from ARGB32 to the formats with a colour table work in one pass;
        // bands would each get a colour table of their own.
        return convertImageOnThisThread(std::move(Image), QImage::Format_ARGB32).convertToFormat(Format);
    }
    const int Rows = bandRows(Image, Format);
    if (Image.depth() == QImage::toPixelFormat(Format).bitsPerPixel())
    {
        // In place, as Qt converts an image nobody else shares: each band's lines replace the
        // source's, which later bands no longer read.
        uchar* Bits = Image.bits();
        for (int Top = 0; Top < Image.height(); Top += Rows)
        {
            convertBand(Image, Top, std::min(Rows, Image.height() - Top), Format, Image, Bits);
        }
        Image.reinterpretAsFormat(Format);
        return Image;
    }
    QImage Result(Image.size(), Format);
    if (Result.isNull())
    {
        return Result;
    }
    Result.setDotsPerMeterX(Image.dotsPerMeterX());
    Result.setDotsPerMeterY(Image.dotsPerMeterY());
    Result.setOffset(Image.offset());
    Result.setDevicePixelRatio(Image.devicePixelRatio());
    Result.setColorSpace(Image.colorSpace());
    for (const QString& Key : Image.textKeys())
    {
        Result.setText(Key, Image.text(Key));
    }
    uchar* Bits = Result.bits();
    for (int Top = 0; Top < Image.height(); Top += Rows)
    {
        convertBand(Image, Top, std::min(Rows, Image.height() - Top), Format, Result, Bits);
    }
    return Result;
}

} // namespace shared
