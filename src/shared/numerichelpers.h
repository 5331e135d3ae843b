#pragma once

#include <QRectF>

#include <vector>

namespace shared
{

// The maximum of a chart axis that must show Value: it grows with 20 per cent headroom and
// shrinks back only when it is more than 40 per cent above the value.
double adjustChartAxisMaximum(double CurrentMaximum, double Value);
// Replaces the rectangles by their parts outside Hole; the parts never overlap.
void subtractRectangle(std::vector<QRectF>& Rectangles, const QRectF& Hole);

} // namespace shared
