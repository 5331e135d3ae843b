#pragma once

#include <QRectF>

#include <vector>

namespace shared
{

// The maximum of a chart axis that must show Value: it grows with 20 per cent headroom and
// shrinks back only when it is more than 40 per cent above the value.
double adjustChartAxisMaximum(double CurrentMaximum, double Value);
// The n weights 2i / (n(n + 1)) for i = 1..n: they rise linearly towards the newest sample, the
// last one, and sum to 1. Every weighted rate of the analysers averages with such a table.
std::vector<double> makeLinearWeights(std::size_t Count);
// Replaces the rectangles by their parts outside Hole; the parts never overlap.
void subtractRectangle(std::vector<QRectF>& Rectangles, const QRectF& Hole);

} // namespace shared
