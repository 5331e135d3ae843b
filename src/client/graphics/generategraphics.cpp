// Draws the pictures of the "graphics" resource at build time: the picture strips behind the
// image providers, the map icons, the frames and buttons of the components, the inventory slot
// pictures and the prey bonus pictures.
// Writes them under the output folder together with the .qrc file that rcc packs.
// Usage: generategraphics <output folder> <qrc file>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    {"images/blessings/blessings-icons.png", 32, 32, 8},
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

QImage drawStrip(int StripNumber, const TStrip& Strip)
{
    QImage Image(Strip.CellWidth * Strip.CellCount, Strip.CellHeight, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    for (int Cell = 0; Cell < Strip.CellCount; ++Cell)
    {
        const QRectF Rect(Cell * Strip.CellWidth, 0, Strip.CellWidth, Strip.CellHeight);
        const QColor Color = cellColor(StripNumber, Cell);
        if (Strip.CellWidth >= 16)
        {
            Painter.setPen(QColor(0x1A, 0x1A, 0x1A));
            Painter.setBrush(QColor(0x36, 0x36, 0x36));
            Painter.drawRoundedRect(Rect.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        }
        drawSymbol(Painter, Rect, Cell, Color);
    }
    return Image;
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

// The picture of a tutorial hint dialog: a sky-to-ground gradient with the hint's own symbol in
// the middle, so the six hints look different.
QImage drawTutorialHintPicture(int Index)
{
    QImage Picture(320, 180, QImage::Format_ARGB32_Premultiplied);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient Ground(0, 0, 0, Picture.height());
    Ground.setColorAt(0.0, QColor::fromHsv((Index * 53 + 200) % 360, 90, 200));
    Ground.setColorAt(1.0, QColor::fromHsv((Index * 53 + 80) % 360, 140, 90));
    Painter.fillRect(Picture.rect(), Ground);
    drawSymbol(Painter, QRectF(110, 40, 100, 100), Index, cellColor(Index, Index));
    return Picture;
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
            Pictures.emplace_back(Strip.Path, drawStrip(Number++, Strip));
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
                              drawInventorySlot(Slot));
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

    // The prey bonus pictures, large and small: one symbol and colour per bonus type.
    const char* PreyBonusNames[] = {"damage-boost", "damage-reduction", "improved-xp", "improved-loot", "none"};
    for (int Bonus = 0; Bonus < 5; ++Bonus)
    {
        for (const auto& [Suffix, Size] : {std::pair<const char*, int>{"", 32}, {"-small", 16}})
        {
            QImage Picture(Size, Size, QImage::Format_ARGB32_Premultiplied);
            Picture.fill(Qt::transparent);
            QPainter Painter(&Picture);
            Painter.setRenderHint(QPainter::Antialiasing);
            drawSymbol(Painter, QRectF(0, 0, Size, Size), Bonus, cellColor(40, Bonus * 6));
            Painter.end();
            Pictures.emplace_back(QStringLiteral("images/prey-bonus-%1%2.png")
                                      .arg(QLatin1String(PreyBonusNames[Bonus]), QLatin1String(Suffix)),
                                  Picture);
        }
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
