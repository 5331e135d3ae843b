// Draws the mouse cursor pictures at build time: still cursors as single pictures with their
// hotspot where the controller expects it, the action cursors as horizontal strips of 32 x 32
// frames, and the eight frames of the highlight under the targeted field. Writes them with the .qrc
// file that rcc compiles into the game window library.
// Usage: generatecursors <output folder> <qrc file>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <vector>

namespace
{

constexpr int FrameSize = 32;
const QColor Outline(0x10, 0x10, 0x10);
const QColor Fill(0xF2, 0xF2, 0xF2);
const QColor Red(0xD8, 0x28, 0x28);

QImage blank(int Width, int Height)
{
    QImage Image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    return Image;
}

// The pointing arrow with its tip at (X, Y).
void drawArrow(QPainter& Painter, double X, double Y, const QColor& Color = Fill)
{
    const QPolygonF Arrow({QPointF(X, Y), QPointF(X, Y + 17), QPointF(X + 4, Y + 13), QPointF(X + 7, Y + 19),
                           QPointF(X + 9.5, Y + 18), QPointF(X + 6.5, Y + 12), QPointF(X + 12, Y + 12)});
    Painter.setPen(QPen(Outline, 1.2));
    Painter.setBrush(Color);
    Painter.drawPolygon(Arrow);
}

void drawRejectSign(QPainter& Painter, const QPointF& Centre, double Radius)
{
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(QPen(Red, 2.2));
    Painter.drawEllipse(Centre, Radius, Radius);
    const double D = Radius * 0.7;
    Painter.drawLine(Centre + QPointF(-D, -D), Centre + QPointF(D, D));
}

void drawCrosshair(QPainter& Painter, const QPointF& Centre, const QColor& Color)
{
    Painter.setBrush(Qt::NoBrush);
    for (const auto& [Pen, Width] : {std::make_pair(Outline, 3.0), std::make_pair(Color, 1.2)})
    {
        Painter.setPen(QPen(Pen, Width));
        Painter.drawEllipse(Centre, 6, 6);
        Painter.drawLine(Centre + QPointF(-9, 0), Centre + QPointF(-3, 0));
        Painter.drawLine(Centre + QPointF(3, 0), Centre + QPointF(9, 0));
        Painter.drawLine(Centre + QPointF(0, -9), Centre + QPointF(0, -3));
        Painter.drawLine(Centre + QPointF(0, 3), Centre + QPointF(0, 9));
    }
}

// A double-headed arrow through (CentreX, CentreY), horizontal or vertical.
void drawResizeArrow(QPainter& Painter, double CentreX, double CentreY, bool Horizontal)
{
    QPolygonF Shape({QPointF(-9, 0), QPointF(-5, -4), QPointF(-5, -1.5), QPointF(5, -1.5), QPointF(5, -4),
                     QPointF(9, 0), QPointF(5, 4), QPointF(5, 1.5), QPointF(-5, 1.5), QPointF(-5, 4)});
    QTransform Transform;
    Transform.translate(CentreX, CentreY);
    if (!Horizontal)
    {
        Transform.rotate(90);
    }
    Painter.setPen(QPen(Outline, 1.2));
    Painter.setBrush(Fill);
    Painter.drawPolygon(Transform.map(Shape));
}

QImage still(const std::function<void(QPainter&)>& Draw)
{
    QImage Image = blank(FrameSize, FrameSize);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    Draw(Painter);
    return Image;
}

// An action cursor: the arrow with a badge that pulses through the frames.
QImage strip(int Frames, const std::function<void(QPainter&, const QRectF&, double)>& DrawBadge)
{
    QImage Image = blank(FrameSize * Frames, FrameSize);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    for (int Frame = 0; Frame < Frames; ++Frame)
    {
        const double X = Frame * FrameSize;
        drawArrow(Painter, X + 0.5, 0.5);
        const double Phase = 0.5 + 0.5 * std::sin(2 * M_PI * Frame / Frames);
        DrawBadge(Painter, QRectF(X + 14, 14, 16, 16), Phase);
    }
    return Image;
}

void badgeCircle(QPainter& Painter, const QRectF& Box, double Phase, const QColor& Color)
{
    const double Radius = 4.5 + 2.5 * Phase;
    Painter.setPen(QPen(Outline, 1));
    Painter.setBrush(Color);
    Painter.drawEllipse(Box.center(), Radius, Radius);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication Application(argc, argv);
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: generatecursors <output folder> <qrc file>\n");
        return 2;
    }
    const QDir Output(QString::fromLocal8Bit(argv[1]));
    std::vector<std::pair<QString, QImage>> Pictures;

    Pictures.emplace_back("cursor-default.png", still([](QPainter& P) { drawArrow(P, 0.5, 0.5); }));
    Pictures.emplace_back("cursor-default-reject.png", still(
                                                           [](QPainter& P)
                                                           {
                                                               drawArrow(P, 0.5, 0.5);
                                                               drawRejectSign(P, QPointF(20, 20), 6);
                                                           }));
    Pictures.emplace_back("cursor-reject.png", still([](QPainter& P) { drawRejectSign(P, QPointF(8, 8), 7); }));
    Pictures.emplace_back("cursor-crosshair.png", still([](QPainter& P) { drawCrosshair(P, QPointF(9, 9), Fill); }));
    Pictures.emplace_back("cursor-crosshair-reject.png",
                          still([](QPainter& P) { drawCrosshair(P, QPointF(9, 9), Red); }));
    Pictures.emplace_back("cursor-resize-horizontal.png", still([](QPainter& P) { drawResizeArrow(P, 9, 4, true); }));
    Pictures.emplace_back("cursor-resize-vertical.png", still([](QPainter& P) { drawResizeArrow(P, 4, 9, false); }));
    Pictures.emplace_back("cursor-lenshelp.png", still(
                                                     [](QPainter& P)
                                                     {
                                                         P.setPen(QPen(Outline, 2.5));
                                                         P.drawLine(QPointF(10, 10), QPointF(17, 17));
                                                         P.setPen(QPen(Outline, 1.2));
                                                         P.setBrush(QColor(0xA8, 0xD0, 0xF0, 0xC0));
                                                         P.drawEllipse(QPointF(6, 6), 5, 5);
                                                     }));
    Pictures.emplace_back("cursor-pointinghand.png", still(
                                                         [](QPainter& P)
                                                         {
                                                             // A raised finger with its tip at the hotspot, on a fist.
                                                             P.setPen(QPen(Outline, 1.2));
                                                             P.setBrush(Fill);
                                                             QPainterPath Hand;
                                                             Hand.addRoundedRect(QRectF(0.5, 0.5, 4, 12), 2, 2);
                                                             Hand.addRoundedRect(QRectF(0.5, 8, 12, 9), 3, 3);
                                                             P.drawPath(Hand.simplified());
                                                         }));

    const auto Circle = [](const QColor& Color)
    { return [Color](QPainter& P, const QRectF& Box, double Phase) { badgeCircle(P, Box, Phase, Color); }; };
    Pictures.emplace_back("cursor-attack.png", strip(10, Circle(Red)));
    Pictures.emplace_back("cursor-look.png", strip(6,
                                                   [](QPainter& P, const QRectF& Box, double Phase)
                                                   {
                                                       P.setPen(QPen(Outline, 1));
                                                       P.setBrush(Fill);
                                                       P.drawEllipse(Box.center(), 7, 3 + 2 * Phase);
                                                       P.setBrush(Outline);
                                                       P.drawEllipse(Box.center(), 2, 2);
                                                   }));
    Pictures.emplace_back("cursor-open.png", strip(8, Circle(QColor(0xC8, 0x96, 0x3C))));
    Pictures.emplace_back("cursor-talk.png", strip(6,
                                                   [](QPainter& P, const QRectF& Box, double Phase)
                                                   {
                                                       P.setPen(QPen(Outline, 1));
                                                       P.setBrush(Fill);
                                                       P.drawRoundedRect(Box.adjusted(1, 2 + 2 * Phase, -1, -4), 3, 3);
                                                   }));
    Pictures.emplace_back("cursor-use.png", strip(8, Circle(QColor(0x3C, 0x9A, 0x3C))));
    Pictures.emplace_back("cursor-walk.png", strip(10, Circle(QColor(0x3C, 0x78, 0xD0))));
    Pictures.emplace_back("cursor-quick-loot.png", strip(10, Circle(QColor(0xE0, 0xC0, 0x20))));

    // The highlight under the targeted field of the world map: eight frames of a pulsing frame.
    QImage Baseplate = blank(FrameSize * 8, FrameSize);
    {
        QPainter P(&Baseplate);
        P.setRenderHint(QPainter::Antialiasing);
        P.setBrush(Qt::NoBrush);
        for (int Frame = 0; Frame < 8; ++Frame)
        {
            const double Phase = std::sin(Frame * M_PI / 8);
            P.setPen(QPen(QColor(0xFF, 0xE0, 0x60, int(120 + 135 * Phase)), 2));
            const double Inset = 2 + 1.5 * (1 - Phase);
            P.drawRoundedRect(QRectF(Frame * FrameSize + Inset, Inset, FrameSize - 2 * Inset, FrameSize - 2 * Inset), 3,
                              3);
        }
    }
    Pictures.emplace_back("highlight-baseplate.png", Baseplate);

    Output.mkpath(QStringLiteral("."));
    QFile Qrc(QString::fromLocal8Bit(argv[2]));
    if (!Qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    QTextStream Stream(&Qrc);
    Stream << "<RCC>\n    <qresource prefix=\"/cursors\">\n";
    for (const auto& [Name, Image] : Pictures)
    {
        if (!Image.save(Output.filePath(Name), "PNG"))
        {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(Name));
            return 1;
        }
        Stream << "        <file>" << Name << "</file>\n";
    }
    Stream << "    </qresource>\n</RCC>\n";
    return 0;
}
