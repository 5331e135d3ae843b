#include "shared/numerichelpers.h"

#include <algorithm>
#include <cmath>

namespace shared
{

double adjustChartAxisMaximum(double CurrentMaximum, double Value)
{
    if (Value > CurrentMaximum || CurrentMaximum > 1.4 * Value)
    {
        return std::ceil(std::max(1.2 * Value, 1.0));
    }
    return CurrentMaximum;
}

void subtractRectangle(std::vector<QRectF>& Rectangles, const QRectF& Hole)
{
    std::vector<QRectF> parts;
    parts.reserve(Rectangles.size() * 4);
    const auto addPart = [&parts](qreal X, qreal Y, qreal Width, qreal Height)
    {
        if (Width > 0 && Height > 0)
        {
            parts.emplace_back(X, Y, Width, Height);
        }
    };
    for (const QRectF& rectangle : Rectangles)
    {
        const QRectF intersection = rectangle.intersected(Hole);
        if (intersection.width() <= 0 || intersection.height() <= 0)
        {
            parts.push_back(rectangle);
            continue;
        }
        addPart(rectangle.x(), rectangle.y(), intersection.x() - rectangle.x(), rectangle.height());
        addPart(intersection.x() + intersection.width(), rectangle.y(),
                 rectangle.x() + rectangle.width() - (intersection.x() + intersection.width()), rectangle.height());
        addPart(intersection.x(), rectangle.y(), intersection.width(), intersection.y() - rectangle.y());
        addPart(intersection.x(), intersection.y() + intersection.height(), intersection.width(),
                 rectangle.y() + rectangle.height() - (intersection.y() + intersection.height()));
    }
    Rectangles = std::move(parts);
}

} // namespace shared
