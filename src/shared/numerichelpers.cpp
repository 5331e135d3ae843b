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

std::vector<double> makeLinearWeights(std::size_t Count)
{
    std::vector<double> weights;
    weights.reserve(Count);
    const double sum = static_cast<double>(Count) * static_cast<double>(Count + 1);
    for (std::size_t i = 1; i <= Count; ++i)
    {
        weights.push_back(2.0 * static_cast<double>(i) / sum);
    }
    return weights;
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
