#include "support/legibility.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <private/qquickwindow_p.h>

#include <algorithm>
#include <cmath>
#include <functional>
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

// The alignment flags as a text item reports them (Qt::AlignRight, ...).
constexpr int TextAlignRightFlag = 0x2;
constexpr int TextAlignHCenterFlag = 0x4;
constexpr int TextAlignBottomFlag = 0x40;
constexpr int TextAlignVCenterFlag = 0x80;
constexpr int TextElideNone = 3; // Text.ElideNone

// The part of the scene, in scene coordinates, that the item's drawn text fills, cut by its
// clipping ancestors; empty when nothing of it shows.
QRectF drawnTextRect(QQuickItem* pText)
{
    // A text that neither elides nor clips draws all of its text, past its box if need be.
    const bool Cut = pText->clip() || pText->property("elide").toInt() != TextElideNone;
    const double ContentWidth = pText->property("contentWidth").toDouble();
    const double ContentHeight = pText->property("contentHeight").toDouble();
    // The text lies inside its padding, as a control's label beside its indicator does.
    const double Left = pText->property("leftPadding").toDouble();
    const double Top = pText->property("topPadding").toDouble();
    const double InnerWidth = std::max(0.0, pText->width() - Left - pText->property("rightPadding").toDouble());
    const double InnerHeight = std::max(0.0, pText->height() - Top - pText->property("bottomPadding").toDouble());
    const double Width = Cut ? std::min(InnerWidth, ContentWidth) : ContentWidth;
    const double Height = Cut ? std::min(InnerHeight, ContentHeight) : ContentHeight;
    const int Horizontal = pText->property("effectiveHorizontalAlignment").toInt();
    const int Vertical = pText->property("verticalAlignment").toInt();
    const double X = Left + ((Horizontal & TextAlignRightFlag) != 0     ? InnerWidth - Width
                             : (Horizontal & TextAlignHCenterFlag) != 0 ? (InnerWidth - Width) / 2
                                                                        : 0.0);
    const double Y = Top + ((Vertical & TextAlignBottomFlag) != 0    ? InnerHeight - Height
                            : (Vertical & TextAlignVCenterFlag) != 0 ? (InnerHeight - Height) / 2
                                                                     : 0.0);
    QRectF Rect = pText->mapRectToScene(QRectF(X, Y, Width, Height));
    for (QQuickItem* pAncestor = pText->parentItem(); pAncestor != nullptr; pAncestor = pAncestor->parentItem())
    {
        if (pAncestor->clip())
        {
            Rect &= pAncestor->mapRectToScene(QRectF(0, 0, pAncestor->width(), pAncestor->height()));
        }
    }
    return Rect;
}

constexpr int OutlineStyle = 1; // Text.Outline

// The contrast limits of a text: the lesser applies to a disabled control's text.
struct TContrastLimits
{
    double enabled;
    double disabled;
};

QString textWhere(QQuickItem* pText, const QQuickItem* pRoot)
{
    return QStringLiteral("\"%1\" (%2)").arg(pText->property("text").toString().left(60), pathOf(pText, pRoot));
}

void checkContrast(QQuickItem* pText, const QImage& Picture, const QQuickItem* pRoot, const TContrastLimits& Limits,
                   QStringList& Faults)
{
    // What stands behind the letters: a frame or a tint at the edge of a wide text box is not
    // what the player reads the text against.
    const QRect Area = drawnTextRect(pText).toAlignedRect() & Picture.rect();
    const double Opacity = effectiveOpacity(pText);
    const QColor Colour = pText->property("color").value<QColor>();
    if (Area.width() < 2 || Area.height() < 2 || Opacity * Colour.alphaF() < 0.05 ||
        pText->property("style").toInt() == OutlineStyle)
    {
        return;
    }
    const QColor Background = dominantColour(Picture, Area);
    const double Ratio = contrastRatio(blended(Colour, Opacity, Background), Background);
    const double Limit = pText->isEnabled() ? Limits.enabled : Limits.disabled;
    if (Ratio < Limit)
    {
        Faults << QStringLiteral("%1 has contrast %2 (%3 on %4, needs %5)")
                      .arg(textWhere(pText, pRoot))
                      .arg(Ratio, 0, 'f', 2)
                      .arg(Colour.name(QColor::HexArgb), Background.name())
                      .arg(Limit);
    }
}

void checkText(QQuickItem* pText, const QImage& Picture, const QQuickItem* pRoot, const TContrastLimits& Limits,
               bool Elision, QStringList& Faults)
{
    if (pText->property("text").toString().trimmed().isEmpty())
    {
        return;
    }
    if (Elision && isTextCut(pText))
    {
        Faults << QStringLiteral("%1 is elided in %2 px of %3 px")
                      .arg(textWhere(pText, pRoot))
                      .arg(pText->width())
                      .arg(pText->property("implicitWidth").toDouble());
    }
    checkContrast(pText, Picture, pRoot, Limits, Faults);
}

void walk(QQuickItem* pItem, const QImage& Picture, const QQuickItem* pRoot, const TContrastLimits& Limits,
          bool Elision, QStringList& Faults)
{
    if (!pItem->isVisible() || pItem->opacity() <= 0.0)
    {
        return;
    }
    if (pItem->inherits("QQuickText"))
    {
        checkText(pItem, Picture, pRoot, Limits, Elision, Faults);
    }
    for (QQuickItem* pChild : pItem->childItems())
    {
        walk(pChild, Picture, pRoot, Limits, Elision, Faults);
    }
}

// Every shown text item with a text under Root, in tree order.
void collectShownTextItems(QQuickItem* pItem, std::vector<QQuickItem*>& Texts)
{
    if (!pItem->isVisible() || pItem->opacity() <= 0.0)
    {
        return;
    }
    if (pItem->inherits("QQuickText") && !pItem->property("text").toString().trimmed().isEmpty())
    {
        Texts.push_back(pItem);
    }
    for (QQuickItem* pChild : pItem->childItems())
    {
        collectShownTextItems(pChild, Texts);
    }
}

std::vector<QQuickItem*> shownTextItems(QQuickItem* pRoot)
{
    std::vector<QQuickItem*> Texts;
    if (pRoot != nullptr)
    {
        layOutAsTheNextFrame(pRoot);
        collectShownTextItems(pRoot, Texts);
    }
    return Texts;
}

QString legibleRectText(const QRectF& Rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(Rect.x()).arg(Rect.y()).arg(Rect.width()).arg(Rect.height());
}

bool isTextAncestorOf(const QQuickItem* pAncestor, const QQuickItem* pItem)
{
    for (const QQuickItem* pAbove = pItem->parentItem(); pAbove != nullptr; pAbove = pAbove->parentItem())
    {
        if (pAbove == pAncestor)
        {
            return true;
        }
    }
    return false;
}

} // namespace

void layOutAsTheNextFrame(QQuickItem* pRoot)
{
    if (QQuickWindow* pWindow = pRoot != nullptr ? pRoot->window() : nullptr)
    {
        QQuickWindowPrivate::get(pWindow)->polishItems();
    }
}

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

namespace
{

const QChar RenderingSeparator(0x9C);

// Whether Rendering fits the width of Text's item in its font.
bool renderingFits(QQuickItem* pText, const QString& Rendering)
{
    const QFontMetricsF Metrics(pText->property("font").value<QFont>());
    return Metrics.horizontalAdvance(Rendering) <= pText->width() + 0.5;
}

} // namespace

bool isTextCut(QQuickItem* pText)
{
    if (!pText->property("truncated").toBool())
    {
        return false;
    }
    const QString Text = pText->property("text").toString();
    return !Text.contains(RenderingSeparator) || !renderingFits(pText, shownRendering(pText));
}

QString shownRendering(QQuickItem* pText)
{
    const QStringList Renderings = pText->property("text").toString().split(RenderingSeparator);
    const auto Fitting = std::find_if(Renderings.begin(), Renderings.end(),
                                      [pText](const QString& Rendering) { return renderingFits(pText, Rendering); });
    return Fitting != Renderings.end() ? *Fitting : Renderings.back();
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
    walk(pRoot, Picture, pRoot, {MinimumTextContrast, MinimumDisabledTextContrast}, true, Faults);
    return Faults;
}

QStringList findLowContrastTexts(const QImage& Picture, QQuickItem* pRoot, double MinimumRatio)
{
    QStringList Faults;
    if (pRoot == nullptr || Picture.isNull())
    {
        return {QStringLiteral("no item or no picture to walk")};
    }
    walk(pRoot, Picture.convertToFormat(QImage::Format_RGB32), pRoot, {MinimumRatio, MinimumRatio}, false, Faults);
    return Faults;
}

QStringList findUntranslatedTexts(QQuickItem* pRoot, const QSet<QString>& RawIdentifiers)
{
    static const QRegularExpression IdShape(QStringLiteral("^[a-z][a-z0-9]*(_[a-z0-9]+)+$"));
    QStringList Faults;
    for (QQuickItem* pText : shownTextItems(pRoot))
    {
        const QString Text = pText->property("text").toString().trimmed();
        if (RawIdentifiers.contains(Text))
        {
            Faults << QStringLiteral("%1 shows a raw identifier").arg(textWhere(pText, pRoot));
        }
        else if (IdShape.match(Text).hasMatch() && qtTrId(Text.toUtf8().constData()) == Text)
        {
            Faults << QStringLiteral("%1 shows a translation id without text").arg(textWhere(pText, pRoot));
        }
    }
    return Faults;
}

QStringList findOverlappingTexts(QQuickItem* pRoot)
{
    QStringList Faults;
    const std::vector<QQuickItem*> Texts = shownTextItems(pRoot);
    std::vector<QRectF> Rects;
    Rects.reserve(Texts.size());
    for (QQuickItem* pText : Texts)
    {
        Rects.push_back(drawnTextRect(pText));
    }
    for (std::size_t First = 0; First < Texts.size(); ++First)
    {
        for (std::size_t Second = First + 1; Second < Texts.size(); ++Second)
        {
            const QRectF Common = Rects[First] & Rects[Second];
            if (Common.width() <= 1.0 || Common.height() <= 1.0 || isTextAncestorOf(Texts[First], Texts[Second]))
            {
                continue;
            }
            Faults << QStringLiteral("%1 at %2 overlaps %3 at %4")
                          .arg(textWhere(Texts[First], pRoot), legibleRectText(Rects[First]),
                               textWhere(Texts[Second], pRoot), legibleRectText(Rects[Second]));
        }
    }
    return Faults;
}

QStringList findTextsOutside(QQuickItem* pRoot)
{
    QStringList Faults;
    if (pRoot == nullptr)
    {
        return {QStringLiteral("no item to walk")};
    }
    // Half a pixel of rounding either way is no fault.
    const QRectF Bounds =
        pRoot->mapRectToScene(QRectF(0, 0, pRoot->width(), pRoot->height())).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (QQuickItem* pText : shownTextItems(pRoot))
    {
        const QRectF Rect = drawnTextRect(pText);
        if (!Rect.isEmpty() && !Bounds.contains(Rect))
        {
            Faults << QStringLiteral("%1 at %2 reaches out of %3")
                          .arg(textWhere(pText, pRoot), legibleRectText(Rect), legibleRectText(Bounds));
        }
    }
    return Faults;
}

QStringList findWordlessFields(QQuickItem* pRoot)
{
    QStringList Faults;
    if (pRoot == nullptr)
    {
        return Faults;
    }
    QList<QQuickItem*> Fields;
    QList<QRectF> Words;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* pItem)
    {
        if (!pItem->isVisible() || effectiveOpacity(pItem) <= 0.05)
        {
            return;
        }
        const QMetaObject* pMeta = pItem->metaObject();
        if (pMeta->indexOfProperty("placeholderText") >= 0 && pMeta->indexOfProperty("echoMode") >= 0)
        {
            if (pItem->isEnabled() && !pItem->property("readOnly").toBool() &&
                pItem->property("text").toString().isEmpty() &&
                pItem->property("placeholderText").toString().trimmed().isEmpty())
            {
                Fields << pItem;
            }
            return;
        }
        // A button's face names what the button does, not what a field beside it takes.
        if (pMeta->indexOfProperty("pressed") >= 0 && pMeta->indexOfProperty("checkable") >= 0)
        {
            return;
        }
        if (pItem->inherits("QQuickText") && !pItem->property("text").toString().trimmed().isEmpty())
        {
            Words << pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
        }
        for (QQuickItem* pChild : pItem->childItems())
        {
            collect(pChild);
        }
    };
    collect(pRoot);
    for (const QQuickItem* pField : Fields)
    {
        const QRectF Box = pField->mapRectToScene(QRectF(0, 0, pField->width(), pField->height()));
        // A label stands left of the field on its line (in a column of labels, as far as the
        // column's widest label), or just above its left end.
        const bool Labelled = std::any_of(Words.cbegin(), Words.cend(), [&Box](const QRectF& Text) {
            const bool LeftOnTheLine = Text.right() <= Box.left() + 1 && Text.right() >= Box.left() - 160 &&
                                       Text.top() < Box.center().y() && Text.bottom() > Box.center().y();
            const bool Above = Text.bottom() <= Box.top() + 1 && Text.bottom() >= Box.top() - 12 &&
                               Text.left() < Box.left() + Box.width() / 2 && Text.right() > Box.left();
            return LeftOnTheLine || Above;
        });
        if (!Labelled)
        {
            Faults << QStringLiteral("the empty text field %1 says nothing of what it takes: no placeholder and no "
                                     "label beside it")
                          .arg(pathOf(pField, pRoot));
        }
    }
    return Faults;
}

} // namespace norva::test
