// Draws the pictures of the "graphics" resource at build time: the picture strips behind the
// image providers, the map icons, the frames and buttons of the components, the inventory slot
// pictures, the prey bonus pictures and the single icons of the interface.
// Writes them under the output folder together with the .qrc file that rcc packs.
// Usage: generategraphics <output folder> <qrc file>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace
{

struct TStrip
{
    QString Path; // inside the resource, without the leading slash
    int CellWidth;
    int CellHeight;
    int CellCount;
};

// The strips of the image providers; cell sizes and counts are ours, the paths are the ones the
// providers load.
const std::vector<TStrip> Strips = {
    {"images/creatures/hud/flags/speech.png", 11, 11, 10},
    {"images/creatures/hud/flags/summon.png", 11, 11, 2},
    {"images/creatures/hud/flags/playerkiller.png", 11, 11, 11},
    {"images/creatures/hud/flags/party.png", 11, 11, 12},
    {"images/creatures/hud/flags/guild.png", 11, 11, 5},
    {"images/creatures/hud/flags/quests.png", 11, 11, 20},
    {"images/creatures/hud/flags/modifications.png", 11, 11, 10},
    {"images/creatures/player-state-flags.png", 9, 9, 32},
    {"images/creatures/player-state-playerkiller-flags.png", 9, 9, 6},
    {"images/creatures/player-state-guildwar-flag.png", 9, 9, 1},
    {"images/minimap/markers.png", 11, 11, 20},
    {"images/creatures/vip-icons.png", 12, 12, 11},
    {"images/spells/spellgroup-icons-20x20.png", 20, 20, 8},
    {"images/premium/premium-icons-20x20.png", 20, 20, 4},
    {"images/premium/premium-icons-32x32.png", 32, 32, 4},
    {"images/imbuing/imbuement-icons.png", 32, 32, 30},
    {"images/tutorialhints/tutorial-mouse-hint-icons.png", 32, 32, 6},
    {"images/blessings/blessings-icons.png", 32, 32, 9},
    {"images/social/friend-badge-icons.png", 32, 32, 8},
    {"images/spells/spell-icons-20x20.png", 20, 20, 256},
    {"images/spells/spell-icons-32x32.png", 32, 32, 256},
    {"images/dailyreward/icon-restingareabonuseslevels.png", 26, 26, 5},
    {"images/monster-bonus-effects.png", 16, 16, 32},
    {"images/monster-classifications.png", 16, 16, 22},
    {"images/store-icons-inline.png", 14, 14, 12},
    {"images/automap-indicator-maplayers.png", 14, 30, 16},
    {"images/icons-skills.png", 16, 16, 20},
    {"images/icons-charactertrade-highlights.png", 32, 32, 16},
    {"images/tiers-strip.png", 9, 8, 11},
    {"images/tiers-strip-big.png", 18, 16, 11},
};

// The map icons of the resource sprites manager: single icons, and one strip of house states
// (owned, auctioned, not auctionable).
const std::vector<TStrip> MapIcons = {
    {"images/icon-map-npc.png", 11, 11, 1},
    {"images/icon-map-passage-idle.png", 13, 13, 1},
    {"images/icon-map-passage-selected.png", 13, 13, 1},
    {"images/icon-map-pointofinterest.png", 15, 15, 1},
    {"images/icon-raid.png", 16, 16, 1},
    {"images/icon-map-player.png", 9, 9, 1},
    {"images/icon-map-house-status.png", 11, 11, 3},
};

QColor cellColor(int StripNumber, int CellIndex)
{
    const int Hue = (StripNumber * 47 + (CellIndex / 6) * 67 + CellIndex * 11) % 360;
    return QColor::fromHsv(Hue, 150, 210);
}

// One symbol per index: the shape changes fastest, the colour with every sixth cell.
void drawSymbol(QPainter& Painter, const QRectF& Cell, int Shape, const QColor& Color)
{
    const QRectF Inner =
        Cell.adjusted(Cell.width() * 0.2, Cell.height() * 0.2, -Cell.width() * 0.2, -Cell.height() * 0.2);
    Painter.setPen(QPen(Color.darker(250), std::max(1.0, Cell.width() / 16.0)));
    Painter.setBrush(Color);
    const QPointF C = Inner.center();
    switch (Shape % 6)
    {
    case 0:
        Painter.drawEllipse(Inner);
        break;
    case 1:
        Painter.drawPolygon(QPolygonF({QPointF(C.x(), Inner.top()), QPointF(Inner.right(), C.y()),
                                       QPointF(C.x(), Inner.bottom()), QPointF(Inner.left(), C.y())}));
        break;
    case 2:
        Painter.drawPolygon(QPolygonF({QPointF(C.x(), Inner.top()), QPointF(Inner.right(), Inner.bottom()),
                                       QPointF(Inner.left(), Inner.bottom())}));
        break;
    case 3:
        Painter.drawRect(Inner);
        break;
    case 4:
    {
        QPolygonF Star;
        for (int Point = 0; Point < 10; ++Point)
        {
            const double Radius = (Point % 2 == 0 ? 0.5 : 0.22) * Inner.width();
            const double Angle = -M_PI / 2 + Point * M_PI / 5;
            Star << QPointF(C.x() + Radius * std::cos(Angle), C.y() + Radius * std::sin(Angle));
        }
        Painter.drawPolygon(Star);
        break;
    }
    default:
    {
        const double Bar = Inner.width() / 3;
        QPainterPath Cross;
        Cross.addRect(QRectF(C.x() - Bar / 2, Inner.top(), Bar, Inner.height()));
        Cross.addRect(QRectF(Inner.left(), C.y() - Bar / 2, Inner.width(), Bar));
        Painter.drawPath(Cross.simplified());
        break;
    }
    }
}

// A transparent strip with each cell painted by DrawCell(painter, cell rectangle, cell index).
template <typename TDrawCell>
QImage paintStrip(const TStrip& Strip, TDrawCell DrawCell)
{
    QImage Image(Strip.CellWidth * Strip.CellCount, Strip.CellHeight, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    for (int Cell = 0; Cell < Strip.CellCount; ++Cell)
    {
        DrawCell(Painter, QRectF(Cell * Strip.CellWidth, 0, Strip.CellWidth, Strip.CellHeight), Cell);
    }
    return Image;
}

QImage drawStrip(int StripNumber, const TStrip& Strip)
{
    return paintStrip(Strip,
                      [&](QPainter& Painter, const QRectF& Rect, int Cell)
                      {
                          if (Strip.CellWidth >= 16)
                          {
                              Painter.setPen(QColor(0x1A, 0x1A, 0x1A));
                              Painter.setBrush(QColor(0x36, 0x36, 0x36));
                              Painter.drawRoundedRect(Rect.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
                          }
                          drawSymbol(Painter, Rect, Cell, cellColor(StripNumber, Cell));
                      });
}

// The map's marker icons: each cell a disc of its own colour ringed in white over a dark edge, so
// that the marker stands out on every map colour at any zoom.
QImage drawMapIconStrip(int StripNumber, const TStrip& Strip)
{
    return paintStrip(Strip,
                      [&](QPainter& Painter, const QRectF& Cell, int Index)
                      {
                          const QRectF Rect = Cell.adjusted(0.5, 0.5, -0.5, -0.5);
                          Painter.setPen(QPen(QColor(0x10, 0x10, 0x10), 1.0));
                          Painter.setBrush(Qt::white);
                          Painter.drawEllipse(Rect);
                          const qreal Ring = std::max(1.5, Rect.width() / 6.0);
                          Painter.setPen(Qt::NoPen);
                          Painter.setBrush(cellColor(StripNumber, Index).darker(130));
                          Painter.drawEllipse(Rect.adjusted(Ring, Ring, -Ring, -Ring));
                      });
}

// The cooldown overlay of an action-bar slot: a dark sector that shrinks frame by frame.
QImage drawCooldownStrip()
{
    const int Size = 34;
    const int Frames = 32;
    QImage Image(Size * Frames, Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(0, 0, 0, 160));
    for (int Frame = 0; Frame < Frames; ++Frame)
    {
        const QRectF Cell(Frame * Size, 0, Size, Size);
        Painter.save();
        Painter.setClipRect(Cell);
        const int Span = -360 * 16 * (Frames - Frame) / Frames;
        Painter.drawPie(Cell.adjusted(-Size / 2.0, -Size / 2.0, Size / 2.0, Size / 2.0), 90 * 16, Span);
        Painter.restore();
    }
    return Image;
}

// Frames of a button-like animation: a light band that wanders across a bevelled face.
QImage drawAnimationStrip(int CellWidth, int CellHeight, int Frames, const QColor& Base)
{
    QImage Image(CellWidth * Frames, CellHeight, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    for (int Frame = 0; Frame < Frames; ++Frame)
    {
        const QRectF Cell(Frame * CellWidth, 0, CellWidth, CellHeight);
        QLinearGradient Face(Cell.topLeft(), Cell.bottomLeft());
        Face.setColorAt(0, Base.lighter(140));
        Face.setColorAt(1, Base.darker(160));
        Painter.setPen(QColor(0x1A, 0x1A, 0x1A));
        Painter.setBrush(Face);
        Painter.drawRoundedRect(Cell.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        const double BandX = Cell.left() + (Frame + 0.5) * CellWidth / Frames;
        QLinearGradient Band(QPointF(BandX - CellWidth / 6.0, 0), QPointF(BandX + CellWidth / 6.0, 0));
        Band.setColorAt(0, QColor(255, 255, 255, 0));
        Band.setColorAt(0.5, QColor(255, 255, 255, 110));
        Band.setColorAt(1, QColor(255, 255, 255, 0));
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Band);
        Painter.drawRoundedRect(Cell.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    }
    return Image;
}

// A bevelled panel: outer dark line, light top-left and dark bottom-right edges, then the body.
QImage drawBevel(int Width, int Height, const QColor& Body, const QColor& Light, const QColor& Dark, int Border,
                 bool Sunken)
{
    QImage Image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    Image.fill(QColor(0x10, 0x10, 0x10));
    QPainter Painter(&Image);
    const QColor TopLeft = Sunken ? Dark : Light;
    const QColor BottomRight = Sunken ? Light : Dark;
    for (int Line = 1; Line < Border; ++Line)
    {
        Painter.setPen(TopLeft);
        Painter.drawLine(Line, Line, Width - 1 - Line, Line);
        Painter.drawLine(Line, Line, Line, Height - 1 - Line);
        Painter.setPen(BottomRight);
        Painter.drawLine(Line, Height - 1 - Line, Width - 1 - Line, Height - 1 - Line);
        Painter.drawLine(Width - 1 - Line, Line, Width - 1 - Line, Height - 1 - Line);
    }
    QLinearGradient Fill(0, Border, 0, Height - Border);
    Fill.setColorAt(0, Body.lighter(112));
    Fill.setColorAt(1, Body.darker(112));
    Painter.fillRect(QRect(Border, Border, Width - 2 * Border, Height - 2 * Border), Fill);
    return Image;
}

QImage drawInventorySlot(int Number)
{
    QImage Image(32, 32, QImage::Format_ARGB32_Premultiplied);
    Image.fill(QColor(0x40, 0x40, 0x40));
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    drawSymbol(Painter, QRectF(0, 0, 32, 32), Number, QColor(0x70, 0x70, 0x70));
    return Image;
}

// What each tutorial hint teaches, drawn into its picture below the hint's symbol: the dialog
// shows nothing but the picture and its caption.
const char* const TutorialHintTexts[6][4] = {
    {"Switch the chat off with the button", "at the end of the chat line: then W A S D", "walk, Q E Z C walk diagonally, and Return",
     "opens the chat line for one message."},
    {"Walk with the arrow keys, or click", "where you want to go. Right-click an", "object or a creature to see what it offers.",
     "Say hi to a trader to buy and sell."},
    {"You are a Knight now:", "you fight close up with sword,", "axe or club, and you can take", "more hits than anyone."},
    {"You are a Paladin now:", "you fight from afar with bows", "and spears, and you wield", "holy magic."},
    {"You are a Sorcerer now:", "you strike your foes from afar", "with fire, energy and", "death magic."},
    {"You are a Druid now:", "you heal yourself and your friends,", "and you strike with ice", "and earth magic."},
};

// The picture of a tutorial hint dialog: a sky-to-ground gradient with the hint's own symbol at
// the top, so the six hints look different, and the hint's text on a dark band below it.
QImage drawTutorialHintPicture(int Index)
{
    QImage Picture(320, 180, QImage::Format_ARGB32_Premultiplied);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient Ground(0, 0, 0, Picture.height());
    Ground.setColorAt(0.0, QColor::fromHsv((Index * 53 + 200) % 360, 90, 200));
    Ground.setColorAt(1.0, QColor::fromHsv((Index * 53 + 80) % 360, 140, 90));
    Painter.fillRect(Picture.rect(), Ground);
    drawSymbol(Painter, QRectF(125, 8, 70, 70), Index, cellColor(Index, Index));
    const QRectF Band(8, 88, Picture.width() - 16, Picture.height() - 96);
    Painter.fillRect(Band, QColor(0x10, 0x10, 0x10, 0xD8));
    // The largest size at which every line fits the band.
    QFont Font(QStringLiteral("DejaVu Sans"));
    const qreal LineHeight = Band.height() / 4;
    for (int Size = 13; Size > 6; --Size)
    {
        Font.setPixelSize(Size);
        const QFontMetricsF Metrics(Font);
        bool Fits = Metrics.height() <= LineHeight;
        for (const char* Line : TutorialHintTexts[Index])
            Fits = Fits && Metrics.horizontalAdvance(QString::fromUtf8(Line)) <= Band.width() - 12;
        if (Fits)
            break;
    }
    Painter.setFont(Font);
    Painter.setPen(QColor(0xF0, 0xF0, 0xF0));
    for (int Line = 0; Line < 4; ++Line)
    {
        Painter.drawText(QRectF(Band.left() + 6, Band.top() + Line * LineHeight, Band.width() - 12, LineHeight),
                         Qt::AlignCenter, QString::fromUtf8(TutorialHintTexts[Index][Line]));
    }
    return Picture;
}

const QColor Outline(0x1A, 0x1A, 0x1A);
const QColor Gold(0xE8, 0xB8, 0x30);
const QColor DarkGold(0x8A, 0x6A, 0x10);
const QColor Wood(0x9A, 0x66, 0x33);
const QColor LightWood(0xC0, 0x8A, 0x4E);
const QColor Paper(0xEE, 0xE2, 0xC0);
const QColor Silver(0xD8, 0xD8, 0xE0);

using TDrawing = std::function<void(QPainter&)>;

// A square icon drawn on a grid of 16 units, whatever its size in pixels.
QImage icon(int Size, const TDrawing& Draw)
{
    QImage Image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.scale(Size / 16.0, Size / 16.0);
    Draw(Painter);
    return Image;
}

void outlined(QPainter& Painter, const QColor& Fill, double Width = 1.0)
{
    Painter.setPen(QPen(Outline, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.setBrush(Fill);
}

QPainterPath star(const QPointF& Centre, double Outer, double Inner)
{
    QPolygonF Points;
    for (int Point = 0; Point < 10; ++Point)
    {
        const double Radius = Point % 2 == 0 ? Outer : Inner;
        const double Angle = -M_PI / 2 + Point * M_PI / 5;
        Points << QPointF(Centre.x() + Radius * std::cos(Angle), Centre.y() + Radius * std::sin(Angle));
    }
    QPainterPath Path;
    Path.addPolygon(Points);
    Path.closeSubpath();
    return Path;
}

// A drop with its tip at the top: a circle below a triangle.
QPainterPath drop(const QPointF& Centre, double Radius)
{
    QPainterPath Circle;
    Circle.addEllipse(Centre, Radius, Radius);
    QPainterPath Tip;
    Tip.addPolygon(QPolygonF({QPointF(Centre.x(), Centre.y() - Radius * 2.1),
                              QPointF(Centre.x() + Radius * 0.87, Centre.y() - Radius * 0.5),
                              QPointF(Centre.x() - Radius * 0.87, Centre.y() - Radius * 0.5)}));
    Tip.closeSubpath();
    return Circle.united(Tip).simplified();
}

void drawCoin(QPainter& P, const QPointF& Centre, double Radius)
{
    QRadialGradient Shine(Centre - QPointF(Radius / 3, Radius / 3), Radius * 1.4);
    Shine.setColorAt(0, Gold.lighter(140));
    Shine.setColorAt(1, Gold.darker(115));
    P.setPen(QPen(DarkGold, 1));
    P.setBrush(Shine);
    P.drawEllipse(Centre, Radius, Radius);
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(DarkGold, 0.8));
    P.drawEllipse(Centre, Radius * 0.6, Radius * 0.6);
}

// A tied bag of loot on a 16 x 16 icon, its neck at the top; callers add what lies on it.
void drawLootBag(QPainter& P)
{
    outlined(P, LightWood);
    QPainterPath Bag;
    Bag.moveTo(6, 5);
    Bag.cubicTo(1, 8, 1, 15, 8, 15);
    Bag.cubicTo(15, 15, 15, 8, 10, 5);
    Bag.closeSubpath();
    P.drawPath(Bag);
    P.drawPolygon(QPolygonF({QPointF(5, 1.5), QPointF(11, 1.5), QPointF(10, 5), QPointF(6, 5)}));
}

void drawMagnifier(QPainter& P)
{
    P.setPen(QPen(Wood.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(10, 10), QPointF(14, 14));
    P.setPen(QPen(Outline, 3.2));
    P.setBrush(QColor(0xA8, 0xD0, 0xF0, 200));
    P.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    P.setPen(QPen(Silver, 1.6));
    P.setBrush(Qt::NoBrush);
    P.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
}

void drawCrate(QPainter& P, const QRectF& Box)
{
    outlined(P, Wood);
    P.drawRect(Box);
    P.setPen(QPen(LightWood, 1));
    P.drawLine(Box.topLeft() + QPointF(1, 1), Box.bottomRight() - QPointF(1, 1));
    P.drawLine(Box.bottomLeft() + QPointF(1, -1), Box.topRight() + QPointF(-1, 1));
}

void drawSword(QPainter& P, const QColor& Blade)
{
    outlined(P, Blade);
    P.drawPolygon(QPolygonF({QPointF(13.5, 1.5), QPointF(14.5, 2.5), QPointF(7, 10), QPointF(6, 9)}));
    outlined(P, Gold);
    P.drawPolygon(QPolygonF({QPointF(3.5, 8.5), QPointF(4.5, 7.5), QPointF(8.5, 11.5), QPointF(7.5, 12.5)}));
    outlined(P, Wood);
    P.drawPolygon(QPolygonF({QPointF(5, 10.5), QPointF(5.5, 11), QPointF(2.5, 14), QPointF(2, 13.5)}));
}

// A bevelled square button, raised or pressed.
void drawButtonFace(QPainter& P, bool Pressed)
{
    QLinearGradient Face(0, 0, 0, 16);
    Face.setColorAt(0, QColor(Pressed ? 0x3A : 0x6A, Pressed ? 0x3A : 0x6A, Pressed ? 0x3A : 0x6A));
    Face.setColorAt(1, QColor(Pressed ? 0x4C : 0x40, Pressed ? 0x4C : 0x40, Pressed ? 0x4C : 0x40));
    P.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
    P.setBrush(Face);
    P.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2, 2);
    P.setPen(QPen(Pressed ? QColor(0x20, 0x20, 0x20) : QColor(0x9A, 0x9A, 0x9A), 1));
    P.drawLine(QPointF(1.5, 1.5), QPointF(14.5, 1.5));
    P.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 14.5));
}

QImage browseButton(bool Right, bool Pressed)
{
    return icon(16,
                [Right, Pressed](QPainter& P)
                {
                    drawButtonFace(P, Pressed);
                    const double Shift = Pressed ? 0.7 : 0;
                    const double Tip = Right ? 11.5 : 4.5;
                    const double Base = Right ? 5.5 : 10.5;
                    P.setPen(Qt::NoPen);
                    P.setBrush(Pressed ? QColor(0xB0, 0xB0, 0xB0) : QColor(0xF0, 0xF0, 0xF0));
                    P.drawPolygon(QPolygonF({QPointF(Tip + Shift, 8 + Shift), QPointF(Base + Shift, 3.5 + Shift),
                                             QPointF(Base + Shift, 12.5 + Shift)}));
                });
}

QImage contextMenuButton(bool Pressed)
{
    return icon(12,
                [Pressed](QPainter& P)
                {
                    drawButtonFace(P, Pressed);
                    P.setPen(Qt::NoPen);
                    P.setBrush(Pressed ? QColor(0xA0, 0xA0, 0xA0) : QColor(0xF0, 0xF0, 0xF0));
                    for (double Y : {4.0, 7.0, 10.0})
                    {
                        P.drawRect(QRectF(3.5, Y, 9, 2));
                    }
                });
}

// A round badge in the damage type's colour with the type's sign in it.
QImage damageTypeIcon(const QColor& Badge, const TDrawing& Sign)
{
    return icon(16,
                [Badge, Sign](QPainter& P)
                {
                    QRadialGradient Fill(QPointF(6, 5), 10);
                    Fill.setColorAt(0, Badge.lighter(135));
                    Fill.setColorAt(1, Badge.darker(120));
                    P.setPen(QPen(Outline, 1));
                    P.setBrush(Fill);
                    P.drawEllipse(QPointF(8, 8), 7.3, 7.3);
                    Sign(P);
                });
}

QImage dynamicImageError(int Size)
{
    return icon(Size,
                [](QPainter& P)
                {
                    P.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
                    P.setBrush(QColor(0x30, 0x30, 0x30));
                    P.drawRect(QRectF(0.5, 0.5, 15, 15));
                    P.setPen(QPen(QColor(0xD8, 0x30, 0x30), 2.4, Qt::SolidLine, Qt::RoundCap));
                    P.drawLine(QPointF(4, 4), QPointF(12, 12));
                    P.drawLine(QPointF(12, 4), QPointF(4, 12));
                });
}

QImage dragonLogo(const QColor& Body, const QColor& Wing)
{
    QImage Image(128, 64, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    // A spread wing behind a round emblem with a horned head.
    P.setPen(QPen(Outline, 2));
    P.setBrush(Wing);
    P.drawPolygon(QPolygonF({QPointF(64, 10), QPointF(6, 4), QPointF(22, 22), QPointF(4, 30), QPointF(26, 40),
                             QPointF(64, 46), QPointF(102, 40), QPointF(124, 30), QPointF(106, 22), QPointF(122, 4)}));
    QRadialGradient Fill(QPointF(58, 24), 30);
    Fill.setColorAt(0, Body.lighter(140));
    Fill.setColorAt(1, Body.darker(130));
    P.setBrush(Fill);
    P.drawEllipse(QPointF(64, 34), 26, 26);
    P.setBrush(Gold);
    P.drawPolygon(QPolygonF({QPointF(52, 22), QPointF(46, 10), QPointF(58, 18)}));
    P.drawPolygon(QPolygonF({QPointF(76, 22), QPointF(82, 10), QPointF(70, 18)}));
    P.setBrush(Body.darker(160));
    P.drawPolygon(QPolygonF({QPointF(50, 26), QPointF(78, 26), QPointF(72, 52), QPointF(64, 56), QPointF(56, 52)}));
    P.setPen(Qt::NoPen);
    P.setBrush(Gold);
    P.drawEllipse(QPointF(57, 34), 3, 2);
    P.drawEllipse(QPointF(71, 34), 3, 2);
    return Image;
}

// A dark, slightly grained tile behind the slots of a container.
QImage slotBackground()
{
    QImage Image(32, 32, QImage::Format_ARGB32_Premultiplied);
    unsigned Seed = 7;
    for (int Y = 0; Y < 32; ++Y)
    {
        for (int X = 0; X < 32; ++X)
        {
            Seed = Seed * 1103515245U + 12345U;
            const int Grain = int((Seed >> 16) % 9) - 4;
            const int Value = 0x2C + Grain;
            Image.setPixelColor(X, Y, QColor(Value, Value, Value + 2));
        }
    }
    return Image;
}

// The single icons of the interface: sidebar widget captions, buttons, the news categories, the
// damage types and the gold coin, each a small pictogram, with their paths inside the resource.
// The silhouette of what an inventory slot holds, light grey on the slot's dark face, so an empty
// slot tells which object belongs there.
QImage drawInventorySlotPictogram(const QString& Slot)
{
    QImage Image(32, 32, QImage::Format_ARGB32_Premultiplied);
    Image.fill(QColor(0x40, 0x40, 0x40));
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    P.scale(2, 2);
    const QColor Shape(0x74, 0x74, 0x74);
    P.setPen(Qt::NoPen);
    P.setBrush(Shape);
    QPainterPath Path;
    if (Slot == QLatin1String("head"))
    {
        Path.moveTo(3, 12);
        Path.cubicTo(3, 3, 13, 3, 13, 12);
        Path.closeSubpath();
        Path.addRect(QRectF(2.5, 11, 11, 2));
        Path.addRect(QRectF(7.2, 9, 1.6, 5));
    }
    else if (Slot == QLatin1String("neck"))
    {
        // A chain with a pendant.
        P.setPen(QPen(Shape, 1.3));
        P.setBrush(Qt::NoBrush);
        P.drawEllipse(QRectF(3.5, 1.5, 9, 9));
        P.setPen(Qt::NoPen);
        P.setBrush(Shape);
        Path.addPolygon(QPolygonF({QPointF(8, 8), QPointF(11, 11.5), QPointF(8, 15), QPointF(5, 11.5)}));
    }
    else if (Slot == QLatin1String("back"))
    {
        Path.addRoundedRect(QRectF(3, 4, 10, 11), 2.5, 2.5);
        Path.addRoundedRect(QRectF(5.5, 1.5, 5, 3.5), 1.5, 1.5);
        P.drawPath(Path.simplified());
        P.setBrush(QColor(0x40, 0x40, 0x40));
        P.drawRoundedRect(QRectF(4.5, 5.5, 7, 3), 1, 1);
        Path = QPainterPath();
    }
    else if (Slot == QLatin1String("torso"))
    {
        Path.addPolygon(
            QPolygonF({QPointF(5, 2), QPointF(8, 3.5), QPointF(11, 2), QPointF(15, 5), QPointF(13, 8), QPointF(12, 7.5),
                       QPointF(12, 14.5), QPointF(4, 14.5), QPointF(4, 7.5), QPointF(3, 8), QPointF(1, 5)}));
    }
    else if (Slot == QLatin1String("right-hand"))
    {
        Path.addPolygon(QPolygonF({QPointF(13.5, 1.5), QPointF(14.5, 2.5), QPointF(7, 10), QPointF(6, 9)}));
        Path.addPolygon(QPolygonF({QPointF(3.5, 8.5), QPointF(4.5, 7.5), QPointF(8.5, 11.5), QPointF(7.5, 12.5)}));
        Path.addPolygon(QPolygonF({QPointF(5, 10.5), QPointF(5.5, 11), QPointF(2.5, 14), QPointF(2, 13.5)}));
    }
    else if (Slot == QLatin1String("left-hand"))
    {
        Path.moveTo(2.5, 2.5);
        Path.lineTo(13.5, 2.5);
        Path.cubicTo(13.5, 10, 11, 13, 8, 15);
        Path.cubicTo(5, 13, 2.5, 10, 2.5, 2.5);
        Path.closeSubpath();
    }
    else if (Slot == QLatin1String("legs"))
    {
        Path.addRect(QRectF(3.5, 1.5, 9, 3));
        Path.addPolygon(QPolygonF({QPointF(3.5, 4), QPointF(7.6, 4), QPointF(7, 15), QPointF(4, 15)}));
        Path.addPolygon(QPolygonF({QPointF(8.4, 4), QPointF(12.5, 4), QPointF(12, 15), QPointF(9, 15)}));
    }
    else if (Slot == QLatin1String("feet"))
    {
        Path.addPolygon(QPolygonF({QPointF(4, 1.5), QPointF(9, 1.5), QPointF(9, 9), QPointF(14.5, 11),
                                   QPointF(14.5, 14.5), QPointF(3.5, 14.5)}));
    }
    else if (Slot == QLatin1String("finger"))
    {
        P.setPen(QPen(Shape, 2));
        P.setBrush(Qt::NoBrush);
        P.drawEllipse(QPointF(8, 10), 4.2, 4.2);
        P.setPen(Qt::NoPen);
        P.setBrush(Shape);
        Path.addPolygon(QPolygonF({QPointF(8, 1.5), QPointF(10.5, 4), QPointF(8, 6.5), QPointF(5.5, 4)}));
    }
    else if (Slot == QLatin1String("hip"))
    {
        // An arrow, the ammunition that the hip slot holds.
        Path.addPolygon(QPolygonF({QPointF(14.5, 1.5), QPointF(14, 6), QPointF(12.3, 4.5), QPointF(3.5, 13.3),
                                   QPointF(2.7, 12.5), QPointF(11.5, 3.7), QPointF(10, 2)}));
        Path.addPolygon(QPolygonF({QPointF(1.5, 11.5), QPointF(4.5, 14.5), QPointF(3, 15), QPointF(1, 13)}));
    }
    else
    {
        // The store inbox: a tray with an arrow into it.
        Path.addPolygon(QPolygonF({QPointF(1.5, 9), QPointF(5, 9), QPointF(6, 11), QPointF(10, 11), QPointF(11, 9),
                                   QPointF(14.5, 9), QPointF(14.5, 14.5), QPointF(1.5, 14.5)}));
        Path.addRect(QRectF(6.8, 1.5, 2.4, 5));
        Path.addPolygon(QPolygonF({QPointF(4.5, 6), QPointF(11.5, 6), QPointF(8, 9.5)}));
    }
    P.drawPath(Path.simplified());
    return Image;
}

// A prey bonus's picture: a sword for more damage, a shield for less damage taken, a rising arrow
// for more experience, a coin bag for more loot, and an empty ring for no bonus yet.
QImage drawPreyBonus(const QString& Bonus, int Size)
{
    return icon(Size,
                [Bonus](QPainter& P)
                {
                    if (Bonus == QLatin1String("damage-boost"))
                    {
                        drawSword(P, QColor(0xF0, 0x70, 0x60));
                    }
                    else if (Bonus == QLatin1String("damage-reduction"))
                    {
                        outlined(P, QColor(0x50, 0x90, 0xE0));
                        QPainterPath Shield;
                        Shield.moveTo(2.5, 2);
                        Shield.lineTo(13.5, 2);
                        Shield.cubicTo(13.5, 10, 11, 13, 8, 15);
                        Shield.cubicTo(5, 13, 2.5, 10, 2.5, 2);
                        Shield.closeSubpath();
                        P.drawPath(Shield);
                        P.setPen(QPen(QColor(0xD8, 0xE8, 0xFF), 1.4));
                        P.drawLine(QPointF(8, 3.5), QPointF(8, 12.5));
                        P.drawLine(QPointF(4, 6.5), QPointF(12, 6.5));
                    }
                    else if (Bonus == QLatin1String("improved-xp"))
                    {
                        outlined(P, QColor(0x50, 0xC8, 0x50));
                        P.drawPolygon(QPolygonF({QPointF(8, 1), QPointF(14.5, 8), QPointF(10.5, 8), QPointF(10.5, 15),
                                                 QPointF(5.5, 15), QPointF(5.5, 8), QPointF(1.5, 8)}));
                    }
                    else if (Bonus == QLatin1String("improved-loot"))
                    {
                        drawLootBag(P);
                        drawCoin(P, QPointF(8, 10.5), 3);
                    }
                    else
                    {
                        P.setBrush(Qt::NoBrush);
                        P.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.6, Qt::DashLine));
                        P.drawEllipse(QPointF(8, 8), 6, 6);
                    }
                });
}

std::vector<std::pair<QString, QImage>> drawInterfaceIcons()
{
    std::vector<std::pair<QString, QImage>> Icons;
    const auto add = [&Icons](const char* Path, QImage Image)
    { Icons.emplace_back(QString::fromLatin1(Path), std::move(Image)); };

    // Sidebar widget captions.
    add("images/skin/classic/icon-huntingsessionanalyser-widget.png",
        icon(16,
             [](QPainter& P)
             {
                 outlined(P, QColor(0xE8, 0xF4, 0xFF, 220));
                 P.drawPolygon(QPolygonF({QPointF(4, 2.5), QPointF(12, 2.5), QPointF(8.8, 8), QPointF(12, 13.5),
                                          QPointF(4, 13.5), QPointF(7.2, 8)}));
                 P.setPen(Qt::NoPen);
                 P.setBrush(Gold);
                 P.drawPolygon(QPolygonF({QPointF(5.6, 3.6), QPointF(10.4, 3.6), QPointF(8, 7)}));
                 P.drawPolygon(QPolygonF({QPointF(5, 13), QPointF(11, 13), QPointF(8, 10.2)}));
                 outlined(P, Wood);
                 P.drawRect(QRectF(2.5, 1, 11, 2));
                 P.drawRect(QRectF(2.5, 13, 11, 2));
             }));
    add("images/skin/classic/icon-lootanalyser-widget.png", icon(16,
                                                                 [](QPainter& P)
                                                                 {
                                                                     drawLootBag(P);
                                                                     P.setPen(QPen(DarkGold, 1.2));
                                                                     P.drawLine(QPointF(5.5, 5), QPointF(10.5, 5));
                                                                     drawCoin(P, QPointF(8, 10.5), 3);
                                                                 }));
    add("images/skin/classic/icon-wasteanalyser-widget.png", icon(16,
                                                                  [](QPainter& P)
                                                                  {
                                                                      outlined(P, QColor(0xE0, 0xE8, 0xF0, 200));
                                                                      QPainterPath Flask;
                                                                      Flask.addEllipse(QPointF(8, 10.5), 4.8, 4.8);
                                                                      Flask.addRect(QRectF(6.3, 2.5, 3.4, 5));
                                                                      P.drawPath(Flask.simplified());
                                                                      P.setPen(Qt::NoPen);
                                                                      P.setBrush(QColor(0xD0, 0x20, 0x28));
                                                                      P.drawChord(QRectF(3.8, 6.3, 8.4, 8.4), 200 * 16,
                                                                                  140 * 16);
                                                                      outlined(P, Wood);
                                                                      P.drawRect(QRectF(6, 0.8, 4, 2.2));
                                                                  }));
    add("images/skin/classic/icon-loottracker-widget.png",
        icon(16,
             [](QPainter& P)
             {
                 outlined(P, QColor(0x40, 0xD0, 0xE0));
                 P.drawPolygon(
                     QPolygonF({QPointF(4, 2.5), QPointF(12, 2.5), QPointF(15, 6.5), QPointF(8, 15), QPointF(1, 6.5)}));
                 P.setPen(QPen(QColor(0x10, 0x70, 0x80), 0.8));
                 P.drawLine(QPointF(1.5, 6.5), QPointF(14.5, 6.5));
                 P.drawLine(QPointF(5.5, 6.5), QPointF(8, 14.5));
                 P.drawLine(QPointF(10.5, 6.5), QPointF(8, 14.5));
                 P.setPen(Qt::NoPen);
                 P.setBrush(QColor(255, 255, 255, 200));
                 P.drawPolygon(QPolygonF({QPointF(4.5, 3.3), QPointF(7, 3.3), QPointF(5.5, 6)}));
             }));
    add("images/skin/classic/icon-progressanalyser-widget.png",
        icon(16,
             [](QPainter& P)
             {
                 outlined(P, QColor(0x40, 0xB0, 0x40));
                 P.drawRect(QRectF(1.5, 10.5, 3.5, 4));
                 P.drawRect(QRectF(6.25, 7, 3.5, 7.5));
                 P.drawRect(QRectF(11, 3.5, 3.5, 11));
                 P.setPen(QPen(Gold, 1.4, Qt::SolidLine, Qt::RoundCap));
                 P.drawLine(QPointF(1.5, 6.5), QPointF(6.5, 1.5));
                 P.drawLine(QPointF(6.5, 1.5), QPointF(3.5, 1.5));
                 P.drawLine(QPointF(6.5, 1.5), QPointF(6.5, 4.5));
             }));
    add("images/skin/classic/icon-questtracker-widget.png",
        icon(16,
             [](QPainter& P)
             {
                 outlined(P, Paper);
                 P.drawRect(QRectF(3, 2.5, 10, 11));
                 outlined(P, Paper.darker(120));
                 P.drawRoundedRect(QRectF(2, 1, 12, 2.5), 1.2, 1.2);
                 P.drawRoundedRect(QRectF(2, 12.5, 12, 2.5), 1.2, 1.2);
                 P.setPen(Qt::NoPen);
                 P.setBrush(QColor(0xC0, 0x20, 0x20));
                 P.drawRoundedRect(QRectF(7, 4.3, 2, 4.8), 0.8, 0.8);
                 P.drawEllipse(QPointF(8, 10.8), 1.1, 1.1);
             }));
    add("images/skin/classic/icon-vip-widget.png", icon(16,
                                                        [](QPainter& P)
                                                        {
                                                            outlined(P, QColor(0x90, 0xB8, 0xE8));
                                                            P.drawEllipse(QPointF(7, 5), 3.2, 3.2);
                                                            QPainterPath Shoulders;
                                                            Shoulders.moveTo(1, 15.5);
                                                            Shoulders.cubicTo(1, 9, 13, 9, 13, 15.5);
                                                            Shoulders.closeSubpath();
                                                            P.drawPath(Shoulders);
                                                            outlined(P, Gold, 0.8);
                                                            P.drawPath(star(QPointF(12.5, 4), 3.4, 1.5));
                                                        }));
    add("images/icon-widget-search.png", icon(16, drawMagnifier));

    // Buttons and marks of the containers, the depot search and the stash.
    add("images/skin/classic/icon-trade.png",
        icon(16,
             [](QPainter& P)
             {
                 P.setPen(Qt::NoPen);
                 P.setBrush(QColor(0x50, 0xC0, 0x50));
                 P.drawPolygon(QPolygonF({QPointF(1, 3.5), QPointF(10, 3.5), QPointF(10, 1), QPointF(15, 5),
                                          QPointF(10, 9), QPointF(10, 6.5), QPointF(1, 6.5)}));
                 P.setBrush(Gold);
                 P.drawPolygon(QPolygonF({QPointF(15, 9.5), QPointF(6, 9.5), QPointF(6, 7), QPointF(1, 11),
                                          QPointF(6, 15), QPointF(6, 12.5), QPointF(15, 12.5)}));
             }));
    add("images/icon-search-tiny.png", icon(10, drawMagnifier));
    add("images/icon-goldcoin.png", icon(11, [](QPainter& P) { drawCoin(P, QPointF(8, 8), 7); }));
    add("images/background.png", slotBackground());
    add("images/container-browse-left-up.png", browseButton(false, false));
    add("images/container-browse-left-down.png", browseButton(false, true));
    add("images/container-browse-right-up.png", browseButton(true, false));
    add("images/container-browse-right-down.png", browseButton(true, true));
    add("images/icon-refresh.png",
        icon(16,
             [](QPainter& P)
             {
                 P.setBrush(Qt::NoBrush);
                 for (const auto& [Color, Width] : {std::pair(Outline, 3.6), std::pair(QColor(0x60, 0xD0, 0x60), 2.0)})
                 {
                     P.setPen(QPen(Color, Width, Qt::SolidLine, Qt::FlatCap));
                     P.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 280 * 16);
                 }
                 outlined(P, QColor(0x60, 0xD0, 0x60), 0.8);
                 P.drawPolygon(QPolygonF({QPointF(7, 0.5), QPointF(12.5, 3), QPointF(8, 6.5)}));
             }));
    add("images/icon-depot.png", icon(16,
                                      [](QPainter& P)
                                      {
                                          outlined(P, Wood);
                                          P.drawRect(QRectF(1.5, 7, 13, 7.5));
                                          outlined(P, LightWood);
                                          P.drawRoundedRect(QRectF(1.5, 2.5, 13, 5), 2, 2);
                                          outlined(P, Gold, 0.8);
                                          P.drawRect(QRectF(6.5, 5.5, 3, 4));
                                      }));
    add("images/icon-supplystash.png", icon(16,
                                            [](QPainter& P)
                                            {
                                                drawCrate(P, QRectF(1, 8.5, 6.5, 6.5));
                                                drawCrate(P, QRectF(8.5, 8.5, 6.5, 6.5));
                                                drawCrate(P, QRectF(4.75, 1.5, 6.5, 6.5));
                                            }));
    add("images/icon-inbox.png",
        icon(16,
             [](QPainter& P)
             {
                 outlined(P, Paper);
                 P.drawRect(QRectF(1.5, 3.5, 13, 9));
                 P.setBrush(Qt::NoBrush);
                 P.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(8, 9), QPointF(14.5, 3.5)}));
                 P.setPen(Qt::NoPen);
                 P.setBrush(QColor(0xC0, 0x20, 0x20));
                 P.drawEllipse(QPointF(8, 9), 1.4, 1.4);
             }));
    add("images/icon-erase-small.png",
        icon(12,
             [](QPainter& P)
             {
                 for (const auto& [Color, Width] : {std::pair(Outline, 4.2), std::pair(QColor(0xE0, 0xE0, 0xE0), 2.4)})
                 {
                     P.setPen(QPen(Color, Width, Qt::SolidLine, Qt::RoundCap));
                     P.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
                     P.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
                 }
             }));
    add("images/skin/classic/button-contextmenu-12x12-idle.png", contextMenuButton(false));
    add("images/skin/classic/button-contextmenu-12x12-pressed.png", contextMenuButton(true));

    // The dragon logo of the game window; the tournament's is a still picture in its colours.
    add("images/skin/classic/client-dragon-logo-regular.png",
        dragonLogo(QColor(0xA0, 0x28, 0x20), QColor(0x5A, 0x1A, 0x16)));
    add("images/skin/classic/client-dragon-logo-tournament.gif",
        dragonLogo(QColor(0xC8, 0x96, 0x20), QColor(0x30, 0x4A, 0x8C)));

    // The news categories.
    add("images/news/icon-news-client-features.png",
        icon(16,
             [](QPainter& P)
             {
                 outlined(P, QColor(0xA8, 0xB4, 0xC8));
                 QPolygonF Teeth;
                 for (int Point = 0; Point < 32; ++Point)
                 {
                     const double Radius = (Point / 2) % 2 == 0 ? 7.4 : 5.4;
                     const double Angle = (Point + (Point % 2 == 0 ? 0.5 : -0.5)) * M_PI / 16 + M_PI / 16;
                     Teeth << QPointF(8 + Radius * std::cos(Angle), 8 + Radius * std::sin(Angle));
                 }
                 QPainterPath Gear;
                 Gear.addPolygon(Teeth);
                 Gear.closeSubpath();
                 QPainterPath Hole;
                 Hole.addEllipse(QPointF(8, 8), 2.3, 2.3);
                 P.drawPath(Gear.subtracted(Hole));
             }));
    add("images/news/icon-news-useful-info.png", icon(16,
                                                      [](QPainter& P)
                                                      {
                                                          outlined(P, QColor(0x30, 0x70, 0xD0));
                                                          P.drawEllipse(QPointF(8, 8), 7.2, 7.2);
                                                          P.setPen(Qt::NoPen);
                                                          P.setBrush(Qt::white);
                                                          P.drawEllipse(QPointF(8, 4.5), 1.4, 1.4);
                                                          P.drawRoundedRect(QRectF(6.8, 6.8, 2.4, 6.2), 0.8, 0.8);
                                                      }));
    add("images/news/icon-news-game-content.png", icon(16, [](QPainter& P) { drawSword(P, Silver); }));
    add("images/news/icon-news-major-updates.png", icon(16,
                                                        [](QPainter& P)
                                                        {
                                                            outlined(P, Gold);
                                                            P.drawPath(star(QPointF(8, 8.6), 7.4, 3.1));
                                                        }));
    add("images/news/icon-news-support.png", icon(16,
                                                  [](QPainter& P)
                                                  {
                                                      QPainterPath Ring;
                                                      Ring.addEllipse(QPointF(8, 8), 7, 7);
                                                      QPainterPath Hole;
                                                      Hole.addEllipse(QPointF(8, 8), 3.6, 3.6);
                                                      Ring = Ring.subtracted(Hole);
                                                      outlined(P, Qt::white);
                                                      P.drawPath(Ring);
                                                      P.setClipPath(Ring);
                                                      P.setPen(Qt::NoPen);
                                                      P.setBrush(QColor(0xD8, 0x30, 0x30));
                                                      for (int Quarter = 0; Quarter < 4; ++Quarter)
                                                      {
                                                          P.drawPie(QRectF(0, 0, 16, 16), (Quarter * 90 + 25) * 16,
                                                                    40 * 16);
                                                      }
                                                  }));

    // The damage types, named by their English texts in lower case without blanks.
    const auto DropSign = [](const QColor& Color)
    {
        return [Color](QPainter& P)
        {
            outlined(P, Color, 0.8);
            P.drawPath(drop(QPointF(8, 9.6), 3.3));
        };
    };
    add("images/monster-icon-physical-resist.png", damageTypeIcon(QColor(0x58, 0x58, 0x58),
                                                                  [](QPainter& P)
                                                                  {
                                                                      P.save();
                                                                      P.translate(8, 8);
                                                                      P.scale(0.8, 0.8);
                                                                      P.translate(-8, -8);
                                                                      drawSword(P, Qt::white);
                                                                      P.restore();
                                                                  }));
    add("images/monster-icon-fire-resist.png", damageTypeIcon(QColor(0xD0, 0x40, 0x18),
                                                              [](QPainter& P)
                                                              {
                                                                  outlined(P, QColor(0xFF, 0xC0, 0x30), 0.8);
                                                                  P.drawPath(drop(QPointF(8, 10), 3.5));
                                                                  P.setPen(Qt::NoPen);
                                                                  P.setBrush(QColor(0xFF, 0xF0, 0xA0));
                                                                  P.drawPath(drop(QPointF(8, 11), 1.7));
                                                              }));
    add("images/monster-icon-earth-resist.png", damageTypeIcon(QColor(0x40, 0x90, 0x30),
                                                               [](QPainter& P)
                                                               {
                                                                   outlined(P, QColor(0xB8, 0xE8, 0x70), 0.8);
                                                                   P.save();
                                                                   P.translate(8, 8);
                                                                   P.rotate(-45);
                                                                   P.drawEllipse(QPointF(0, 0), 5.2, 2.8);
                                                                   P.drawLine(QPointF(-5.2, 0), QPointF(5.2, 0));
                                                                   P.restore();
                                                               }));
    add("images/monster-icon-energy-resist.png",
        damageTypeIcon(QColor(0x80, 0x30, 0xC0),
                       [](QPainter& P)
                       {
                           outlined(P, QColor(0xFF, 0xF0, 0x80), 0.8);
                           P.drawPolygon(QPolygonF({QPointF(9.5, 2), QPointF(4.5, 9), QPointF(7.8, 9), QPointF(6.5, 14),
                                                    QPointF(11.5, 7), QPointF(8.2, 7)}));
                       }));
    add("images/monster-icon-ice-resist.png",
        damageTypeIcon(QColor(0x50, 0xA8, 0xE0),
                       [](QPainter& P)
                       {
                           P.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
                           for (int Spoke = 0; Spoke < 3; ++Spoke)
                           {
                               const double Angle = M_PI / 2 + Spoke * M_PI / 3;
                               const QPointF Reach(4.8 * std::cos(Angle), 4.8 * std::sin(Angle));
                               P.drawLine(QPointF(8, 8) - Reach, QPointF(8, 8) + Reach);
                           }
                       }));
    add("images/monster-icon-holy-resist.png", damageTypeIcon(QColor(0xE0, 0xC0, 0x40),
                                                              [](QPainter& P)
                                                              {
                                                                  outlined(P, Qt::white, 0.8);
                                                                  QPainterPath Cross;
                                                                  Cross.addRect(QRectF(6.8, 2.8, 2.4, 10.4));
                                                                  Cross.addRect(QRectF(4, 5.4, 8, 2.4));
                                                                  P.drawPath(Cross.simplified());
                                                              }));
    add("images/monster-icon-death-resist.png", damageTypeIcon(QColor(0x38, 0x30, 0x40),
                                                               [](QPainter& P)
                                                               {
                                                                   outlined(P, QColor(0xE8, 0xE8, 0xE0), 0.8);
                                                                   QPainterPath Skull;
                                                                   Skull.addEllipse(QPointF(8, 7), 4.4, 4);
                                                                   Skull.addRect(QRectF(5.6, 9, 4.8, 4));
                                                                   P.drawPath(Skull.simplified());
                                                                   P.setPen(Qt::NoPen);
                                                                   P.setBrush(QColor(0x38, 0x30, 0x40));
                                                                   P.drawEllipse(QPointF(6.3, 7.3), 1.2, 1.3);
                                                                   P.drawEllipse(QPointF(9.7, 7.3), 1.2, 1.3);
                                                               }));
    add("images/monster-icon-healing-resist.png", damageTypeIcon(QColor(0xF0, 0xF0, 0xF0),
                                                                 [](QPainter& P)
                                                                 {
                                                                     outlined(P, QColor(0x30, 0xB0, 0x40), 0.8);
                                                                     QPainterPath Plus;
                                                                     Plus.addRect(QRectF(6.5, 3, 3, 10));
                                                                     Plus.addRect(QRectF(3, 6.5, 10, 3));
                                                                     P.drawPath(Plus.simplified());
                                                                 }));
    add("images/monster-icon-drowning-resist.png", damageTypeIcon(QColor(0x20, 0x60, 0xB8),
                                                                  [](QPainter& P)
                                                                  {
                                                                      P.setPen(QPen(Qt::white, 1.1));
                                                                      P.setBrush(QColor(255, 255, 255, 60));
                                                                      P.drawEllipse(QPointF(6.3, 10), 2.6, 2.6);
                                                                      P.drawEllipse(QPointF(10.3, 6.8), 1.9, 1.9);
                                                                      P.drawEllipse(QPointF(6.8, 4.3), 1.3, 1.3);
                                                                  }));
    add("images/monster-icon-lifeleech-resist.png",
        damageTypeIcon(QColor(0x70, 0x10, 0x18), DropSign(QColor(0xF0, 0x30, 0x30))));
    add("images/monster-icon-manadrain-resist.png",
        damageTypeIcon(QColor(0x38, 0x28, 0x80),
                       [DropSign](QPainter& P)
                       {
                           P.save();
                           P.translate(-2, 0);
                           DropSign(QColor(0x60, 0xC0, 0xFF))(P);
                           P.restore();
                           P.setPen(QPen(QColor(0xFF, 0x90, 0x90), 1.4, Qt::SolidLine, Qt::RoundCap));
                           P.drawLine(QPointF(11.5, 4), QPointF(11.5, 11));
                           P.drawLine(QPointF(11.5, 11), QPointF(9.8, 9.2));
                           P.drawLine(QPointF(11.5, 11), QPointF(13.2, 9.2));
                       }));

    // The stand-ins of the dynamically loaded images while loading and after an error.
    add("images/dynamic/dynamic-image-loading_13x13.png", icon(13,
                                                               [](QPainter& P)
                                                               {
                                                                   P.setPen(Qt::NoPen);
                                                                   P.setBrush(QColor(0xC0, 0xC0, 0xC0));
                                                                   for (double X : {3.0, 8.0, 13.0})
                                                                   {
                                                                       P.drawEllipse(QPointF(X, 8), 1.8, 1.8);
                                                                   }
                                                               }));
    add("images/dynamic/dynamic-image-error.png", dynamicImageError(32));
    add("images/dynamic/dynamic-image-error_13x13.png", dynamicImageError(13));

    // The team finder's activity kinds: a crowned skull for a boss, crossed swords for a hunt, a
    // scroll for a quest and three dots for anything else.
    add("images/teamfinder/icon-activity-boss.png",
        icon(16,
             [](QPainter& P)
             {
                 outlined(P, Gold, 0.8);
                 P.drawPolygon(QPolygonF({QPointF(2.5, 5), QPointF(2.5, 0.8), QPointF(5.5, 3), QPointF(8, 0.5),
                                          QPointF(10.5, 3), QPointF(13.5, 0.8), QPointF(13.5, 5)}));
                 outlined(P, QColor(0xF4, 0xEC, 0xD8), 0.8);
                 QPainterPath Skull;
                 Skull.addEllipse(QRectF(1.8, 4.2, 12.4, 9));
                 Skull.addRoundedRect(QRectF(4.5, 10.5, 7, 5), 1, 1);
                 P.drawPath(Skull.simplified());
                 P.setPen(Qt::NoPen);
                 P.setBrush(Outline);
                 P.drawEllipse(QPointF(5.6, 8.8), 1.5, 1.5);
                 P.drawEllipse(QPointF(10.4, 8.8), 1.5, 1.5);
                 P.drawPolygon(QPolygonF({QPointF(8, 10.2), QPointF(8.9, 11.8), QPointF(7.1, 11.8)}));
                 P.drawRect(QRectF(6.6, 13.5, 0.8, 2));
                 P.drawRect(QRectF(8.6, 13.5, 0.8, 2));
             }));
    add("images/teamfinder/icon-activity-hunt.png",
        icon(16,
             [](QPainter& P)
             {
                 // Two swords crossed in the middle, their hilts at the lower corners.
                 for (const bool Mirrored : {false, true})
                 {
                     P.save();
                     if (Mirrored)
                     {
                         P.translate(16, 0);
                         P.scale(-1, 1);
                     }
                     outlined(P, Silver, 0.8);
                     P.drawPolygon(QPolygonF({QPointF(1.2, 1.2), QPointF(3.4, 1.6), QPointF(11, 9.2), QPointF(9.2, 11),
                                              QPointF(1.6, 3.4)}));
                     outlined(P, Gold, 0.8);
                     P.drawPolygon(
                         QPolygonF({QPointF(7.8, 11.6), QPointF(11.6, 7.8), QPointF(12.6, 8.8), QPointF(8.8, 12.6)}));
                     outlined(P, Wood, 0.8);
                     P.drawPolygon(QPolygonF(
                         {QPointF(10.9, 12.1), QPointF(12.1, 10.9), QPointF(14.9, 13.7), QPointF(13.7, 14.9)}));
                     P.restore();
                 }
             }));
    add("images/teamfinder/icon-activity-quest.png", icon(16,
                                                          [](QPainter& P)
                                                          {
                                                              outlined(P, Paper);
                                                              P.drawRect(QRectF(3.5, 3, 9, 10));
                                                              outlined(P, LightWood);
                                                              P.drawRoundedRect(QRectF(2, 1.5, 12, 2.5), 1.2, 1.2);
                                                              P.drawRoundedRect(QRectF(2, 12, 12, 2.5), 1.2, 1.2);
                                                              P.setPen(QPen(Wood.darker(150), 1));
                                                              for (double Y : {6.0, 8.0, 10.0})
                                                              {
                                                                  P.drawLine(QPointF(5.5, Y), QPointF(10.5, Y));
                                                              }
                                                          }));
    add("images/teamfinder/icon-activity-other.png", icon(16,
                                                          [](QPainter& P)
                                                          {
                                                              outlined(P, QColor(0x58, 0x90, 0xD0));
                                                              P.drawRoundedRect(QRectF(1.5, 3, 13, 10), 3, 3);
                                                              P.setPen(Qt::NoPen);
                                                              P.setBrush(Silver);
                                                              for (double X : {5.0, 8.0, 11.0})
                                                              {
                                                                  P.drawEllipse(QPointF(X, 8), 1.3, 1.3);
                                                              }
                                                          }));
    return Icons;
}

} // namespace

// The exaltation forge's tab icons and the arrows of its result dialog, empty and filled.
const std::vector<TStrip> ForgeIcons = {
    {"images/icon-fusion.png", 16, 16, 1},           {"images/icon-transfer.png", 16, 16, 1},
    {"images/icon-conversion.png", 16, 16, 1},       {"images/icon-history.png", 16, 16, 1},
    {"images/icon-arrow-rightlarge.png", 24, 24, 1}, {"images/icon-arrow-rightlarge-filled.png", 24, 24, 1},
};

// The icons of the social dialog's friend-system pages: row actions, the search, the main
// character mark, a loading picture and the lock over a badge not yet unlocked.
const std::vector<TStrip> FriendsPageIcons = {
    {"images/icon-displayresults.png", 16, 16, 1},
    {"images/icon-edit.png", 16, 16, 1},
    {"images/icon-search.png", 16, 16, 1},
    {"images/maincharacter.png", 16, 16, 1},
    {"images/dynamic/dynamic-image-loading.png", 32, 32, 1},
    {"images/social/friend-badge-locked.png", 32, 32, 1},
};

// The social dialog's tab icons.
const std::vector<TStrip> SocialIcons = {
    {"images/social/icon-findpartygroup.png", 16, 16, 1},        {"images/social/icon-createpartygroup.png", 16, 16, 1},
    {"images/social/icon-friends-friendlist.png", 16, 16, 1},    {"images/social/icon-friends-invites.png", 16, 16, 1},
    {"images/social/icon-friends-accountsearch.png", 16, 16, 1}, {"images/social/icon-friends-badges.png", 16, 16, 1},
    {"images/social/icon-friends-configuration.png", 16, 16, 1},
};

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication Application(argc, argv);
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: generategraphics <output folder> <qrc file>\n");
        return 2;
    }
    const QDir Output(QString::fromLocal8Bit(argv[1]));
    std::vector<std::pair<QString, QImage>> Pictures;
    // Each strip has a number of its own over all the lists, so the icons of each list get colours
    // of their own.
    int Number = 0;
    for (const std::vector<TStrip>* pList : {&Strips, &MapIcons, &ForgeIcons, &SocialIcons, &FriendsPageIcons})
    {
        for (const TStrip& Strip : *pList)
        {
            Pictures.emplace_back(Strip.Path,
                                  pList == &MapIcons ? drawMapIconStrip(Number, Strip) : drawStrip(Number, Strip));
            ++Number;
        }
    }
    Pictures.emplace_back("images/spells/action-bar-cooldown.png", drawCooldownStrip());
    Pictures.emplace_back("animations/button-store-animation.png",
                          drawAnimationStrip(106, 24, 8, QColor(0x2E, 0x7D, 0x32)));
    Pictures.emplace_back("animations/animation-purchasecomplete-idle.png",
                          drawAnimationStrip(108, 108, 4, QColor(0x1E, 0x5A, 0x8C)));
    Pictures.emplace_back("animations/animation-purchasecomplete-pressed.png",
                          drawAnimationStrip(108, 108, 4, QColor(0x14, 0x3C, 0x5E)));
    Pictures.emplace_back("animations/animation-dragonheader.png",
                          drawAnimationStrip(192, 48, 4, QColor(0x6E, 0x1E, 0x1E)));
    Pictures.emplace_back("images/containerslot-glowingborders.png",
                          drawAnimationStrip(34, 34, 8, QColor(0xC2, 0x84, 0x00)));
    Pictures.emplace_back("images/containerslot-coloredges.png",
                          drawAnimationStrip(34, 34, 8, QColor(0x18, 0x72, 0xC3)));

    const QColor Body(0x36, 0x36, 0x36);
    const QColor Light(0x79, 0x79, 0x79);
    const QColor Dark(0x1C, 0x1C, 0x1C);
    Pictures.emplace_back("images/frames/dialog-frame.png", drawBevel(16, 16, Body, Light, Dark, 4, false));
    Pictures.emplace_back("images/frames/dialog-caption.png",
                          drawBevel(8, 17, QColor(0x4A, 0x4A, 0x4A), Light, Dark, 2, false));
    Pictures.emplace_back("images/buttons/button-up.png",
                          drawBevel(8, 20, QColor(0x58, 0x58, 0x58), Light, Dark, 2, false));
    Pictures.emplace_back("images/buttons/button-down.png",
                          drawBevel(8, 20, QColor(0x48, 0x48, 0x48), Light, Dark, 2, true));
    const char* SlotNames[] = {"head", "neck", "back",   "torso", "right-hand", "left-hand",
                               "legs", "feet", "finger", "hip",   "store-inbox"};
    for (int Slot = 0; Slot < 11; ++Slot)
    {
        Pictures.emplace_back(QStringLiteral("images/inventory-%1.png").arg(QLatin1String(SlotNames[Slot])),
                              drawInventorySlotPictogram(QLatin1String(SlotNames[Slot])));
    }

    // The imbuing dialog's slot pictures: an empty slot, and a slot the item does not have.
    Pictures.emplace_back("images/imbuing/imbuing-slot-empty.png", drawInventorySlot(0));
    Pictures.emplace_back("images/imbuing/imbuing-slot-locked.png", drawInventorySlot(5));

    const char* TutorialHintPictures[] = {"hint_01_alternativecontrols", "hint_02_welcometozuvuredu",
                                          "hint_03_vocationknight",      "hint_04_vocationpaladin",
                                          "hint_05_vocationsorcerer",    "hint_06_vocationdruid"};
    for (int Hint = 0; Hint < 6; ++Hint)
    {
        Pictures.emplace_back(
            QStringLiteral("images/tutorialhints/%1.png").arg(QLatin1String(TutorialHintPictures[Hint])),
            drawTutorialHintPicture(Hint));
    }

    // The prey bonus pictures, large and small.
    for (const char* Bonus : {"damage-boost", "damage-reduction", "improved-xp", "improved-loot", "none"})
    {
        for (const auto& [Suffix, Size] : {std::pair<const char*, int>{"", 32}, {"-small", 16}})
        {
            Pictures.emplace_back(
                QStringLiteral("images/prey-bonus-%1%2.png").arg(QLatin1String(Bonus), QLatin1String(Suffix)),
                drawPreyBonus(QLatin1String(Bonus), Size));
        }
    }

    for (auto& Icon : drawInterfaceIcons())
    {
        Pictures.push_back(std::move(Icon));
    }

    QDir().mkpath(Output.absolutePath());
    QFile Qrc(QString::fromLocal8Bit(argv[2]));
    if (!Qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    QTextStream Stream(&Qrc);
    Stream << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const auto& [Path, Picture] : Pictures)
    {
        const QString FilePath = Output.filePath(Path);
        Output.mkpath(QFileInfo(FilePath).absolutePath());
        if (!Picture.save(FilePath, "PNG"))
        {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(FilePath));
            return 1;
        }
        Stream << "    <file alias=\"" << Path << "\">" << FilePath << "</file>\n";
    }
    Stream << "</qresource>\n</RCC>\n";
    return 0;
}
