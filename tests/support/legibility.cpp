#include "support/legibility.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <map>

namespace norva::test
{
namespace
{

double relativeLuminance(const QColor& Colour)
{
    const auto linear = [](double Channel)
    { return Channel <= 0.03928 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(Colour.redF()) + 0.7152 * linear(Colour.greenF()) + 0.0722 * linear(Colour.blueF());
}

// The colour of a text drawn with Opacity over Background.
QColor blended(const QColor& Text, double Opacity, const QColor& Background)
{
    const double Alpha = std::clamp(Text.alphaF() * Opacity, 0.0, 1.0);
    const auto mix = [Alpha](double Front, double Back) { return Front * Alpha + Back * (1.0 - Alpha); };
    return QColor::fromRgbF(mix(Text.redF(), Background.redF()), mix(Text.greenF(), Background.greenF()),
                            mix(Text.blueF(), Background.blueF()));
}

// Where the item's box lies in the window once its clipping ancestors and the window cut it.
QRect shownRect(QQuickItem* pItem, const QRect& WindowRect)
{
    QRectF Rect = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
    for (QQuickItem* pAncestor = pItem->parentItem(); pAncestor != nullptr; pAncestor = pAncestor->parentItem())
    {
        if (pAncestor->clip())
        {
            Rect &= pAncestor->mapRectToScene(QRectF(0, 0, pAncestor->width(), pAncestor->height()));
        }
    }
    return Rect.toAlignedRect() & WindowRect;
}

double effectiveOpacity(const QQuickItem* pItem)
{
    double Opacity = 1.0;
    for (; pItem != nullptr; pItem = pItem->parentItem())
    {
        Opacity *= pItem->opacity();
    }
    return Opacity;
}

// The item's object names from the root down, to find it again in the QML.
QString pathOf(const QQuickItem* pItem, const QQuickItem* pRoot)
{
    QStringList Names;
    for (; pItem != nullptr && pItem != pRoot; pItem = pItem->parentItem())
    {
        if (!pItem->objectName().isEmpty())
        {
            Names.prepend(pItem->objectName());
        }
    }
    return Names.join(QLatin1Char('/'));
}

constexpr int OutlineStyle = 1; // Text.Outline

void checkText(QQuickItem* pText, const QImage& Picture, const QQuickItem* pRoot, QStringList& Faults)
{
    const QString Text = pText->property("text").toString();
    if (Text.trimmed().isEmpty())
    {
        return;
    }
    const QString Where = QStringLiteral("\"%1\" (%2)").arg(Text.left(60), pathOf(pText, pRoot));
    if (pText->property("truncated").toBool())
    {
        Faults << QStringLiteral("%1 is elided in %2 px of %3 px")
                      .arg(Where)
                      .arg(pText->width())
                      .arg(pText->property("implicitWidth").toDouble());
    }
    const QRect Area = shownRect(pText, Picture.rect());
    const double Opacity = effectiveOpacity(pText);
    const QColor Colour = pText->property("color").value<QColor>();
    if (Area.width() < 2 || Area.height() < 2 || Opacity * Colour.alphaF() < 0.05 ||
        pText->property("style").toInt() == OutlineStyle)
    {
        return;
    }
    const QColor Background = dominantColour(Picture, Area);
    const double Ratio = contrastRatio(blended(Colour, Opacity, Background), Background);
    const double Limit = pText->isEnabled() ? MinimumTextContrast : MinimumDisabledTextContrast;
    if (Ratio < Limit)
    {
        Faults << QStringLiteral("%1 has contrast %2 (%3 on %4, needs %5)")
                      .arg(Where)
                      .arg(Ratio, 0, 'f', 2)
                      .arg(Colour.name(QColor::HexArgb), Background.name())
                      .arg(Limit);
    }
}

void walk(QQuickItem* pItem, const QImage& Picture, const QQuickItem* pRoot, QStringList& Faults)
{
    if (!pItem->isVisible() || pItem->opacity() <= 0.0)
    {
        return;
    }
    if (pItem->inherits("QQuickText"))
    {
        checkText(pItem, Picture, pRoot, Faults);
    }
    for (QQuickItem* pChild : pItem->childItems())
    {
        walk(pChild, Picture, pRoot, Faults);
    }
}

} // namespace

double contrastRatio(const QColor& First, const QColor& Second)
{
    const double A = relativeLuminance(First);
    const double B = relativeLuminance(Second);
    return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

QColor dominantColour(const QImage& Picture, const QRect& Area)
{
    // Pixels fall into buckets of 8 steps a channel; the fullest bucket's mean is the colour.
    struct TBucket
    {
        int count = 0;
        qint64 red = 0;
        qint64 green = 0;
        qint64 blue = 0;
    };
    std::map<int, TBucket> Buckets;
    const QRect Inside = Area & Picture.rect();
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    {
        for (int X = Inside.left(); X <= Inside.right(); ++X)
        {
            const QRgb Pixel = Picture.pixel(X, Y);
            TBucket& Bucket = Buckets[(qRed(Pixel) >> 3) << 10 | (qGreen(Pixel) >> 3) << 5 | (qBlue(Pixel) >> 3)];
            ++Bucket.count;
            Bucket.red += qRed(Pixel);
            Bucket.green += qGreen(Pixel);
            Bucket.blue += qBlue(Pixel);
        }
    }
    const auto Fullest =
        std::max_element(Buckets.begin(), Buckets.end(),
                         [](const auto& Left, const auto& Right) { return Left.second.count < Right.second.count; });
    if (Fullest == Buckets.end())
    {
        return QColor();
    }
    const TBucket& Bucket = Fullest->second;
    return QColor(int(Bucket.red / Bucket.count), int(Bucket.green / Bucket.count), int(Bucket.blue / Bucket.count));
}

QStringList findLegibilityFaults(QQuickWindow& Window, QQuickItem* pRoot)
{
    QStringList Faults;
    if (pRoot == nullptr)
    {
        return {QStringLiteral("no item to walk")};
    }
    const QImage Picture = Window.grabWindow().convertToFormat(QImage::Format_RGB32);
    if (Picture.isNull())
    {
        return {QStringLiteral("the window shows no picture")};
    }
    walk(pRoot, Picture, pRoot, Faults);
    return Faults;
}

} // namespace norva::test
