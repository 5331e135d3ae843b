#include "shared/imageconversion.h"
#include "shared/threadpooltask.h"
#include "support/processthreads.h"

#include <gtest/gtest.h>

#include <QThreadPool>

namespace
{

// Every pixel differs from its neighbours in every channel, so a band copied to the wrong rows
// or cut short shows.
QImage gradedImage(int Width, int Height, QImage::Format Format)
{
    QImage Image(Width, Height, Format);
    for (int Y = 0; Y < Height; ++Y)
    {
        for (int X = 0; X < Width; ++X)
        {
            Image.setPixel(X, Y, qRgba(X & 0xff, Y & 0xff, (X ^ Y) & 0xff, (X * 7 + Y * 13) & 0xff));
        }
    }
    return Image;
}

// Opaque pixels of every colour and clear ones, as flat sprite art has; with Odd, one pixel is
// (Odd) instead, so that an image that is not all opaque or clear shows.
QImage opaqueAndClearImage(int Width, int Height, QRgb Odd = 0)
{
    QImage Image(Width, Height, QImage::Format_ARGB32);
    for (int Y = 0; Y < Height; ++Y)
    {
        for (int X = 0; X < Width; ++X)
        {
            Image.setPixel(X, Y, (X + Y) % 3 == 0 ? 0u : qRgba(X & 0xff, Y & 0xff, (X ^ Y) & 0xff, 0xff));
        }
    }
    if (Odd != 0)
    {
        Image.setPixel(Width - 1, Height - 1, Odd);
    }
    return Image;
}

QImage indexedImage(int Width, int Height)
{
    QImage Image(Width, Height, QImage::Format_Indexed8);
    QVector<QRgb> Colors;
    for (int Index = 0; Index < 256; ++Index)
    {
        Colors.append(qRgba(Index, 255 - Index, Index / 2, (Index * 37) & 0xff));
    }
    Image.setColorTable(Colors);
    for (int Y = 0; Y < Height; ++Y)
    {
        for (int X = 0; X < Width; ++X)
        {
            Image.setPixel(X, Y, uint(X + Y * 3) & 0xff);
        }
    }
    return Image;
}

// Qt's own conversion on a thread of its global pool, where Qt converts in one go.
QImage convertedByQtOnItsPool(const QImage& Source, QImage::Format Format)
{
    QImage Converted;
    shared::startOnThreadPool(*QThreadPool::globalInstance(), [&] { Converted = Source.convertToFormat(Format); });
    // Waiting also ends the pool's threads, so a conversion that starts one afterwards shows.
    shared::waitForThreadPool(*QThreadPool::globalInstance());
    return Converted;
}

TEST(ImageConversionOnThisThread, GivesQtsPixelsWithoutQtsThreadPool)
{
    const struct
    {
        const char* Name;
        QImage Source;
        QImage::Format Target;
    } Cases[] = {
        {"ARGB32 to premultiplied, in place", gradedImage(400, 300, QImage::Format_ARGB32),
         QImage::Format_ARGB32_Premultiplied},
        {"premultiplied to ARGB32", gradedImage(400, 300, QImage::Format_ARGB32_Premultiplied), QImage::Format_ARGB32},
        {"RGBA8888 to premultiplied ARGB32", gradedImage(300, 400, QImage::Format_RGBA8888),
         QImage::Format_ARGB32_Premultiplied},
        {"24 to 32 bits", gradedImage(401, 299, QImage::Format_RGB888), QImage::Format_ARGB32_Premultiplied},
        {"32 to 16 bits", gradedImage(400, 300, QImage::Format_ARGB32), QImage::Format_RGB16},
        {"colour table to premultiplied ARGB32", indexedImage(600, 400), QImage::Format_ARGB32_Premultiplied},
        {"to a colour table", gradedImage(400, 300, QImage::Format_ARGB32), QImage::Format_Indexed8},
        {"rows wider than a band", gradedImage(40000, 3, QImage::Format_ARGB32), QImage::Format_ARGB32_Premultiplied},
        {"opaque and clear pixels only", opaqueAndClearImage(384, 384), QImage::Format_ARGB32_Premultiplied},
        {"opaque and clear, a small image", opaqueAndClearImage(32, 32), QImage::Format_ARGB32_Premultiplied},
        {"opaque and clear but for one translucent pixel", opaqueAndClearImage(384, 384, qRgba(200, 100, 50, 128)),
         QImage::Format_ARGB32_Premultiplied},
        {"opaque and clear but for one clear pixel with a colour", opaqueAndClearImage(384, 384, qRgba(200, 100, 50, 0)),
         QImage::Format_ARGB32_Premultiplied},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const QImage Expected = convertedByQtOnItsPool(Case.Source, Case.Target);
        ASSERT_EQ(Expected.format(), Case.Target);
        const QImage Untouched = Case.Source.copy();
        const auto Before = norva::test::processThreads();

        const QImage Converted = shared::convertImageOnThisThread(Case.Source, Case.Target);

        EXPECT_TRUE(norva::test::threadsStartedSince(Before, norva::test::PooledThreadName).empty());
        EXPECT_EQ(Converted.format(), Case.Target);
        EXPECT_TRUE(Converted == Expected);
        // The source was shared with this test: converting in place must not write into it.
        EXPECT_TRUE(Case.Source == Untouched);
    }
}

} // namespace
