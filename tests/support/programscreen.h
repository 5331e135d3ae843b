#pragma once

// What the tests of the real program read from its window's pictures: the start screen's
// background, the shares of pixels that show a colour or changed, and the part of the picture
// where the world map shows the generated sprites.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace norva::test
{

// Saves a picture of the window under Name in the folder that NORVA_TEST_SCREENSHOT_DIR names, when
// a run asks for the pictures.
inline void saveScreenshotWhenAsked(const QImage& Picture, const QString& Name)
{
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Picture.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/" + Name);
    }
}

// The start screen's background.
inline const QColor StartScreenBackground{QStringLiteral("#041020")};

inline bool isNear(const QColor& Pixel, const QColor& Color)
{
    return std::abs(Pixel.red() - Color.red()) <= 2 && std::abs(Pixel.green() - Color.green()) <= 2 &&
           std::abs(Pixel.blue() - Color.blue()) <= 2;
}

// The share of the pixels in Area (every other row and column) that show Color.
inline double shareNear(const QImage& Image, const QRect& Area, const QColor& Color)
{
    int Near = 0;
    int All = 0;
    const QRect Inside = Area.intersected(Image.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); Y += 2)
    {
        for (int X = Inside.left(); X <= Inside.right(); X += 2)
        {
            Near += isNear(Image.pixelColor(X, Y), Color);
            ++All;
        }
    }
    return All == 0 ? 0.0 : static_cast<double>(Near) / All;
}

// The share of the pixels in Area (every other row and column) that differ between two pictures;
// pictures of different sizes differ everywhere.
inline double shareChanged(const QImage& Before, const QImage& After, const QRect& Area)
{
    if (Before.size() != After.size())
    {
        return 1.0;
    }
    int Changed = 0;
    int All = 0;
    const QRect Inside = Area.intersected(Before.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); Y += 2)
    {
        for (int X = Inside.left(); X <= Inside.right(); X += 2)
        {
            Changed += !isNear(Before.pixelColor(X, Y), After.pixelColor(X, Y));
            ++All;
        }
    }
    return All == 0 ? 0.0 : static_cast<double>(Changed) / All;
}

// The box round the pixels of Area (the whole picture without one) that differ between two
// pictures.
inline QRect changedBox(const QImage& Before, const QImage& After, const QRect& Area = QRect())
{
    QRect Box;
    const QRect Inside = (Area.isNull() ? Before.rect() : Area) & Before.rect() & After.rect();
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    {
        for (int X = Inside.left(); X <= Inside.right(); ++X)
        {
            if (!isNear(Before.pixelColor(X, Y), After.pixelColor(X, Y)))
            {
                Box |= QRect(X, Y, 1, 1);
            }
        }
    }
    return Box;
}

// A pixel of a generated sprite: the sprites are saturated tiles, the rest of the game screen is
// black and greys.
inline bool isColourful(const QColor& Pixel)
{
    return std::max({Pixel.red(), Pixel.green(), Pixel.blue()}) - std::min({Pixel.red(), Pixel.green(), Pixel.blue()}) >
           40;
}

// The width of the right sidebar column at the window's right edge, which holds the panels.
constexpr int RightSidebarColumnWidth = 176;

// The part of the world map the map window shows: the rows and columns left of the right sidebar
// column that are mostly colourful. A row or column of the map is full of the generated sprites;
// icons of the action bars and coloured text in the chat fill only short runs, which a box of all
// colourful pixels would take in.
// SmallestMap is the least size at which the map is looked for: by default the view's 480 x 352 at
// the smallest zoom; a window whose sidebar columns squeeze the map draws it smaller.
inline QRect worldMapArea(const QImage& Image, const QSize& SmallestMap = QSize(480, 352))
{
    const int Width = std::max(0, Image.width() - RightSidebarColumnWidth);
    std::vector<int> Rows(static_cast<std::size_t>(Image.height()), 0);
    std::vector<int> Columns(static_cast<std::size_t>(Width), 0);
    for (int Y = 0; Y < Image.height(); Y += 2)
    {
        for (int X = 0; X < Width; X += 2)
        {
            if (isColourful(Image.pixelColor(X, Y)))
            {
                ++Rows[static_cast<std::size_t>(Y)];
                ++Columns[static_cast<std::size_t>(X)];
            }
        }
    }
    // Half the sampled pixels of a row and a column of the smallest map.
    const int RowSamples = SmallestMap.width() / 4;
    const int ColumnSamples = SmallestMap.height() / 4;
    // The map's rows are the longest unbroken run of such rows: the bars above the map are long
    // and colourful too, but a dark line parts them from it. A line of white text across the map
    // (a loot message, a name) leaves fewer colourful samples in its rows but does not part the
    // map, so only rows with few colourful samples end a run.
    const int RowBreakSamples = RowSamples / 4;
    int Top = 0;
    int Bottom = -1;
    for (int Y = 0, RunTop = 0; Y < Image.height(); Y += 2)
    {
        if (Rows[static_cast<std::size_t>(Y)] < RowBreakSamples)
        {
            RunTop = Y + 2;
        }
        else if (Y - RunTop > Bottom - Top)
        {
            Top = RunTop;
            Bottom = Y;
        }
    }
    QRect Area;
    for (int Y = Top; Y <= Bottom; Y += 2)
    {
        for (int X = 0; X < Width; X += 2)
        {
            if (Rows[static_cast<std::size_t>(Y)] >= RowSamples &&
                Columns[static_cast<std::size_t>(X)] >= ColumnSamples && isColourful(Image.pixelColor(X, Y)))
            {
                Area |= QRect(X, Y, 2, 2);
            }
        }
    }
    return Area;
}

// The size of a map field at the map's own size.
constexpr int MapFieldSize = 32;

// The size of a map field on screen, given the world map's area: the map window zooms the view's
// 11 rows to its height, and the local world fills them.
inline double mapFieldSize(const QRect& MapArea)
{
    return MapArea.height() / 11.0;
}

// Where the centre of the field (X, Y) of floor 7 is drawn while the character stands on the local
// world's start field (100, 102), given the world map's area: the character stands in column 7 of
// the view's 15, in the middle row, and the world fills the view's east edge.
inline QPoint mapFieldCentre(const QRect& MapArea, int X, int Y)
{
    const double Field = mapFieldSize(MapArea);
    const QPointF PlayerCentre(MapArea.right() + 1 - 7.5 * Field, MapArea.top() + 5.5 * Field);
    return (PlayerCentre + QPointF((X - 100) * Field, (Y - 102) * Field)).toPoint();
}

// The middle of the window, where the login form and the dialogs above it are drawn.
inline QRect middle(const QImage& Image)
{
    return QRect(Image.width() / 2 - 180, Image.height() / 2 - 120, 360, 240);
}

// A strip along the window's top edge, where only the start screen's background shows.
inline QRect topStrip(const QImage& Image)
{
    return QRect(Image.width() / 4, 0, Image.width() / 2, 20);
}

// The start screen with something in the middle: its background along the top edge, the login
// form, the character list or a dialog over it.
inline bool showsStartScreenWithForm(const QImage& Image)
{
    return !Image.isNull() && shareNear(Image, topStrip(Image), StartScreenBackground) > 0.95 &&
           shareNear(Image, middle(Image), StartScreenBackground) < 0.5;
}

// The game screen: the start screen's background is gone from the top edge.
inline bool showsGameScreen(const QImage& Image)
{
    return !Image.isNull() && shareNear(Image, topStrip(Image), StartScreenBackground) < 0.5;
}

// The generated ground: the first sprite of the generated sheets, a tile of hue 47 and saturation
// 160. The light map darkens the map by scaling the colours, which keeps hue and saturation.
inline bool isGround(const QColor& Pixel)
{
    return Pixel.value() > 60 && std::abs(Pixel.hsvHue() - 47) <= 5 && std::abs(Pixel.hsvSaturation() - 160) <= 16;
}

// The share of the pixels of Area (every other row and column) that show the ground.
inline double shareOfGround(const QImage& Image, const QRect& Area)
{
    int Ground = 0;
    int All = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); Y += 2)
    {
        for (int X = Area.left(); X <= Area.right(); X += 2)
        {
            Ground += isGround(Image.pixelColor(X, Y));
            ++All;
        }
    }
    return All == 0 ? 0.0 : static_cast<double>(Ground) / All;
}

// Whether each of the pixel's channels is within Tolerance of the colour's.
inline bool isWithin(const QColor& Pixel, const QColor& Color, int Tolerance)
{
    return std::abs(Pixel.red() - Color.red()) <= Tolerance && std::abs(Pixel.green() - Color.green()) <= Tolerance &&
           std::abs(Pixel.blue() - Color.blue()) <= Tolerance;
}

// Whether the field round FieldCentre on the map is framed in white, as the highlighted creature's
// field is (a little softened by the scaling).
inline bool mapFieldFramed(const QImage& Image, const QPoint& FieldCentre, int FieldSize)
{
    const QRect Field(FieldCentre - QPoint(FieldSize / 2 + 2, FieldSize / 2 + 2), QSize(FieldSize + 4, FieldSize + 4));
    int White = 0;
    const QRect Inside = Field.intersected(Image.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    {
        for (int X = Inside.left(); X <= Inside.right(); ++X)
        {
            White += isWithin(Image.pixelColor(X, Y), QColor(Qt::white), 12);
        }
    }
    return White >= FieldSize;
}

// An empty slot of the sidebar widgets: a border-coloured frame round a slot-coloured inside.
inline const QColor EmptySlotColour{QStringLiteral("#303030")};
inline const QColor SlotBorderColour{QStringLiteral("#606060")};

// The top-left corners of the empty slots of Size pixels in the right-hand Width pixels of the
// picture, top to bottom, left to right; with Filled, of the slots whatever they show inside.
inline std::vector<QPoint> findSlots(const QImage& Image, int Size, int Width, bool Filled = false)
{
    const auto near = [](const QColor& Pixel, const QColor& Color) { return isWithin(Pixel, Color, 6); };
    std::vector<QPoint> Slots;
    const int Left = std::max(0, Image.width() - Width);
    for (int Y = 0; Y + Size <= Image.height(); ++Y)
    {
        for (int X = Left; X + Size <= Image.width(); ++X)
        {
            if (!near(Image.pixelColor(X, Y), SlotBorderColour) ||
                !near(Image.pixelColor(X + Size - 1, Y + Size - 1), SlotBorderColour) ||
                !near(Image.pixelColor(X + Size - 1, Y), SlotBorderColour) ||
                !near(Image.pixelColor(X, Y + Size - 1), SlotBorderColour) ||
                (X > 0 && near(Image.pixelColor(X - 1, Y), SlotBorderColour)) ||
                (Y > 0 && near(Image.pixelColor(X, Y - 1), SlotBorderColour)) ||
                (!Filled && !near(Image.pixelColor(X + 1, Y + Size / 2), EmptySlotColour)))
            {
                continue;
            }
            Slots.emplace_back(X, Y);
            X += Size;
        }
    }
    return Slots;
}

// The chat field's background.
inline const QColor ChatFieldBackground{QStringLiteral("#363636")};

// The middle of the chat field: a run of its colour over half the window's width in the window's
// bottom rows; (-1, -1) without one.
inline QPoint chatFieldCentre(const QImage& Image)
{
    for (int Y = Image.height() - 1; Y >= std::max(Image.height() - 40, 0); --Y)
    {
        int RunStart = -1;
        for (int X = 0; X <= Image.width(); ++X)
        {
            const bool Field = X < Image.width() && Image.pixelColor(X, Y) == ChatFieldBackground;
            if (Field && RunStart < 0)
            {
                RunStart = X;
            }
            else if (!Field && RunStart >= 0)
            {
                if (X - RunStart >= Image.width() / 2)
                {
                    return QPoint((RunStart + X) / 2, Y - 4);
                }
                RunStart = -1;
            }
        }
    }
    return QPoint(-1, -1);
}

} // namespace norva::test
