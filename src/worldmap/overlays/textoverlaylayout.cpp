#include "worldmap/overlays/textoverlaylayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace norva::worldmap
{

bool TTextOverlayEntry::operator==(const TTextOverlayEntry& Other) const
{
    return kind == Other.kind && visible == Other.visible && text == Other.text && color == Other.color &&
           position == Other.position && html == Other.html;
}

ITextOverlayEntrySource::~ITextOverlayEntrySource() = default;

QString formatTextOverlayText(const QString& Text, bool IsHtml)
{
    QString Formatted = IsHtml ? Text : Text.toHtmlEscaped();
    Formatted.replace(QStringLiteral("\n"), QStringLiteral("<br>\n"));
    return Formatted;
}

QPoint getWishedTextPlace(const QMatrix4x4& ViewMatrix, const TWorldMapSubfieldCoordinate& Position,
                          const QSize& TextSize)
{
    const int Floor = Position.getZ() * TWorldMapSubfieldCoordinate::PixelsPerField;
    const QPointF View = ViewMatrix.map(QPointF(Position.getX() + Floor, Position.getY() + Floor));
    return QPoint(static_cast<int>(std::floor(View.x() - TextSize.width() / 2.0)),
                  static_cast<int>(std::floor(View.y() - TextSize.height())));
}

QPoint getWishedScreenMessagePlace(int Slot, const QSize& OverlaySize, const QSize& TextSize, int BottomMargin)
{
    const double W = OverlaySize.width();
    const double H = OverlaySize.height();
    const double w = TextSize.width();
    const double h = TextSize.height();
    double Y = 0;
    switch (Slot)
    {
    case 0:
        Y = H - h - BottomMargin;
        break;
    case 1:
        Y = H / 2 - h;
        break;
    case 2:
        Y = H / 2;
        break;
    default:
        Y = H / 4 - h;
        break;
    }
    return QPoint(static_cast<int>(std::floor(W / 2 - w / 2)), static_cast<int>(std::floor(Y)));
}

QPoint moveClearOfObstacles(QPoint TopLeft, const QSize& TextSize, const std::vector<QRectF>& Obstacles, int Direction,
                            const QSize& Box)
{
    if (TextSize.width() <= 0 || TextSize.height() <= 0 || Direction == 0)
    {
        return TopLeft;
    }
    const int Highest = 0;
    const int Lowest = Box.height() - TextSize.height();
    // Each step clears at least one obstacle, so as many steps as obstacles suffice.
    for (std::size_t Step = 0; Step <= Obstacles.size(); ++Step)
    {
        const QRectF Text{QPointF(TopLeft), QSizeF(TextSize)};
        double Edge =
            Direction < 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
        bool Meets = false;
        for (const QRectF& Obstacle : Obstacles)
        {
            if (Text.intersects(Obstacle))
            {
                Meets = true;
                Edge = Direction < 0 ? std::min(Edge, Obstacle.top()) : std::max(Edge, Obstacle.bottom());
            }
        }
        if (!Meets)
        {
            break;
        }
        const int Y =
            Direction < 0 ? static_cast<int>(std::floor(Edge)) - TextSize.height() : static_cast<int>(std::ceil(Edge));
        TopLeft.setY(std::clamp(Y, Highest, std::max(Highest, Lowest)));
        if (Y < Highest || Y > Lowest)
        {
            break;
        }
    }
    return TopLeft;
}

QPoint moveClearOfObstaclesUpOrDown(QPoint TopLeft, const QSize& TextSize, const std::vector<QRectF>& Obstacles,
                                    const QSize& Box)
{
    const auto meetsAny = [&](const QPoint& Place)
    {
        const QRectF Text{QPointF(Place), QSizeF(TextSize)};
        return std::any_of(Obstacles.begin(), Obstacles.end(),
                           [&](const QRectF& Obstacle) { return Text.intersects(Obstacle); });
    };
    const QPoint Up = moveClearOfObstacles(TopLeft, TextSize, Obstacles, -1, Box);
    if (!meetsAny(Up))
    {
        return Up;
    }
    const QPoint Down = moveClearOfObstacles(TopLeft, TextSize, Obstacles, 1, Box);
    return meetsAny(Down) ? Up : Down;
}

namespace
{

struct TRegion
{
    double left;
    double right;
    double top;
    double bottom;
};

int sign(double Value)
{
    return (Value > 0) - (Value < 0);
}

} // namespace

std::vector<QRectF> arrangeTextRectangles(std::vector<QRectF> Rectangles, const QSizeF& Box, double Gap)
{
    const double W = Box.width();
    const double H = Box.height();
    const std::size_t Count = Rectangles.size();
    std::vector<TRegion> Regions(Count);
    for (std::size_t I = 0; I < Count; ++I)
    {
        QRectF& R = Rectangles[I];
        const double w = R.width();
        const double h = R.height();
        // Half the size around the wished place, and half the gap: two texts on one spot can
        // part by their size and the gap.
        const double Reach = w / 2 + Gap / 2;
        const double ReachY = h / 2 + Gap / 2;
        Regions[I] = {std::min(R.x() - Reach, W - w), std::min(R.x() + Reach, W - w), std::min(R.y() - ReachY, H - h),
                      std::min(R.y() + ReachY, H - h)};
        if (R.x() + w > W)
        {
            R.moveLeft(W - w);
        }
        if (R.y() + h > H)
        {
            R.moveTop(H - h);
        }
        if (R.x() < 0)
        {
            R.moveLeft(0);
        }
        if (R.y() < 0)
        {
            R.moveTop(0);
        }
    }

    // The pairs found overlapping: they part until the gap lies between them, while texts that
    // merely touch where they wish to stand stay there.
    std::vector<char> Parted(Count * Count, 0);
    double PreviousEnergy = std::numeric_limits<double>::infinity();
    while (true)
    {
        double Energy = 0;
        std::vector<QPointF> Forces(Count);
        for (std::size_t I = 0; I < Count; ++I)
        {
            const QRectF& A = Rectangles[I];
            if (A.isEmpty())
            {
                continue;
            }
            for (std::size_t J = I + 1; J < Count; ++J)
            {
                const QRectF& B = Rectangles[J];
                if (B.isEmpty())
                {
                    continue;
                }
                const double OverlapWidth = std::min(A.right(), B.right()) - std::max(A.left(), B.left());
                const double OverlapHeight = std::min(A.bottom(), B.bottom()) - std::max(A.top(), B.top());
                char& PairParted = Parted[I * Count + J];
                if (OverlapWidth > 0 && OverlapHeight > 0)
                {
                    PairParted = 1;
                }
                // A parted pair's overlap is that of the two grown by half the gap on every side.
                const double Grown = PairParted != 0 ? Gap : 0;
                const double Iw = OverlapWidth + Grown;
                const double Ih = OverlapHeight + Grown;
                if (Iw <= 0 || Ih <= 0)
                {
                    continue;
                }
                const double Dx = A.center().x() - B.center().x();
                const double Dy = A.center().y() - B.center().y();
                const double Distance = std::sqrt(Dx * Dx + Dy * Dy);
                const double Diagonal = std::sqrt(A.width() * A.width() + A.height() * A.height());
                Energy += std::pow(0.5, Distance / Diagonal - 1) * Iw * Ih;
                Forces[I].rx() += sign(Dx) * Iw;
                Forces[J].rx() -= sign(Dx) * Iw;
                Forces[I].ry() += sign(Dy) * Ih;
                Forces[J].ry() -= sign(Dy) * Ih;
                if (Dx == 0 && Dy == 0)
                {
                    const double Spread = static_cast<double>(J - I) / 2;
                    Forces[I] += QPointF(Iw * Spread, Ih * Spread);
                    Forces[J] -= QPointF(Iw * Spread, Ih * Spread);
                }
            }
        }
        for (std::size_t I = 0; I < Count; ++I)
        {
            QRectF& R = Rectangles[I];
            const TRegion& Region = Regions[I];
            if (Forces[I].x() < 0)
            {
                R.moveLeft(std::max(Region.left, R.x() - 1));
            }
            else if (Forces[I].x() > 0)
            {
                R.moveLeft(std::min(Region.right, R.x() + 1));
            }
            if (Forces[I].y() < 0)
            {
                R.moveTop(std::max(Region.top, R.y() - 1));
            }
            else if (Forces[I].y() > 0)
            {
                R.moveTop(std::min(Region.bottom, R.y() + 1));
            }
        }
        if (!(Energy < PreviousEnergy))
        {
            break;
        }
        PreviousEnergy = Energy;
    }
    return Rectangles;
}

} // namespace norva::worldmap
