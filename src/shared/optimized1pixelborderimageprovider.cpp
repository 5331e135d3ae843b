#include "shared/optimized1pixelborderimageprovider.h"

#include "shared/imageconversion.h"

#include <cstring>

namespace norva::shared
{

namespace
{

// Copies a rectangle of pixels byte for byte, so semi-transparent pixels keep their values.
void copyPixels(const QImage& Source, const QRect& SourceRect, QImage& Target, const QPoint& TargetTopLeft)
{
    const int BytesPerPixel = Source.depth() / 8;
    for (int Row = 0; Row < SourceRect.height(); ++Row)
    {
        const uchar* pSourceLine = Source.constScanLine(SourceRect.y() + Row) + SourceRect.x() * BytesPerPixel;
        uchar* pTargetLine = Target.scanLine(TargetTopLeft.y() + Row) + TargetTopLeft.x() * BytesPerPixel;
        std::memcpy(pTargetLine, pSourceLine, std::size_t(SourceRect.width()) * BytesPerPixel);
    }
}

// Lays copies of the source part over the target part from its top-left corner, left to right
// and top to bottom, cutting the last copies at the target part's right and bottom edges.
void repeatPart(const QImage& Source, const QRect& SourcePart, QImage& Target, const QRect& TargetPart)
{
    if (SourcePart.isEmpty() || TargetPart.isEmpty())
    {
        return;
    }
    const int CopiesAcross = TargetPart.width() / SourcePart.width() + 1;
    const int CopiesDown = TargetPart.height() / SourcePart.height() + 1;
    for (int Down = 0; Down < CopiesDown; ++Down)
    {
        for (int Across = 0; Across < CopiesAcross; ++Across)
        {
            const QPoint TopLeft(TargetPart.x() + Across * SourcePart.width(),
                                 TargetPart.y() + Down * SourcePart.height());
            const int Width = std::min(SourcePart.width(), TargetPart.right() + 1 - TopLeft.x());
            const int Height = std::min(SourcePart.height(), TargetPart.bottom() + 1 - TopLeft.y());
            if (Width > 0 && Height > 0)
            {
                copyPixels(Source, QRect(SourcePart.topLeft(), QSize(Width, Height)), Target, TopLeft);
            }
        }
    }
}

} // namespace

TOptimized1PixelBorderImageProvider::TOptimized1PixelBorderImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage TOptimized1PixelBorderImageProvider::requestImage(const QString& Id, QSize* pSize, const QSize& RequestedSize)
{
    QSize Target = RequestedSize;
    if (Target.width() < 3 || Target.height() < 3)
    {
        Target = QSize(3, 3);
    }
    QImage Source(QStringLiteral(":%1").arg(Id));
    if (Source.isNull())
    {
        Source = QImage(Target, QImage::Format_ARGB32_Premultiplied);
        Source.fill(Qt::red);
    }
    if (RequestedSize.width() < 1 || RequestedSize.height() < 1)
    {
        Target = Source.size();
    }
    const QImage Result = Source.size() == Target ? Source : resize(Source, Target);
    if (pSize != nullptr)
    {
        *pSize = Result.size();
    }
    return Result;
}

QImage TOptimized1PixelBorderImageProvider::resize(const QImage& Source, const QSize& Target)
{
    const int SourceWidth = Source.width();
    const int SourceHeight = Source.height();
    if (SourceWidth < 3 || SourceHeight < 3)
    {
        // Without a centre there is nothing to repeat: such an image is only scaled.
        return Source.scaled(Target);
    }
    QImage Pixels = Source;
    if (Pixels.depth() < 8 || Pixels.depth() % 8 != 0)
    {
        Pixels = ::shared::convertImageOnThisThread(Pixels, QImage::Format_ARGB32_Premultiplied);
    }
    QImage Result(Target, Pixels.format());
    Result.setColorTable(Pixels.colorTable());
    Result.fill(0);
    const int TargetWidth = Target.width();
    const int TargetHeight = Target.height();

    copyPixels(Pixels, QRect(0, 0, 1, 1), Result, QPoint(0, 0));
    copyPixels(Pixels, QRect(0, SourceHeight - 1, 1, 1), Result, QPoint(0, TargetHeight - 1));
    copyPixels(Pixels, QRect(SourceWidth - 1, 0, 1, 1), Result, QPoint(TargetWidth - 1, 0));
    copyPixels(Pixels, QRect(SourceWidth - 1, SourceHeight - 1, 1, 1), Result,
               QPoint(TargetWidth - 1, TargetHeight - 1));

    repeatPart(Pixels, QRect(0, 1, 1, SourceHeight - 2), Result, QRect(0, 1, 1, TargetHeight - 2));
    repeatPart(Pixels, QRect(SourceWidth - 1, 1, 1, SourceHeight - 2), Result,
                QRect(TargetWidth - 1, 1, 1, TargetHeight - 2));
    repeatPart(Pixels, QRect(1, 0, SourceWidth - 2, 1), Result, QRect(1, 0, TargetWidth - 2, 1));
    repeatPart(Pixels, QRect(1, SourceHeight - 1, SourceWidth - 2, 1), Result,
                QRect(1, TargetHeight - 1, TargetWidth - 2, 1));
    repeatPart(Pixels, QRect(1, 1, SourceWidth - 2, SourceHeight - 2), Result,
                QRect(1, 1, TargetWidth - 2, TargetHeight - 2));
    return Result;
}

} // namespace norva::shared
