#include "shared/colorpalette.h"

namespace shared
{

namespace
{

constexpr int OUTFIT_PALETTE_COLUMNS = 19;

struct TOutfitRow
{
    double saturation;
    double value;
};

// Saturation and value of the chromatic columns, row by row.
constexpr TOutfitRow OUTFIT_ROWS[] = {
    {0.25, 1.0}, {0.25, 0.75}, {0.5, 0.75}, {0.667, 0.75}, {1.0, 1.0}, {1.0, 0.75}, {1.0, 0.5},
};

std::array<QRgb, OUTFIT_PALETTE_SIZE> buildOutfitPalette()
{
    std::array<QRgb, OUTFIT_PALETTE_SIZE> palette{};
    for (int index = 0; index < OUTFIT_PALETTE_SIZE; ++index)
    {
        const int row = index / OUTFIT_PALETTE_COLUMNS;
        const int column = index % OUTFIT_PALETTE_COLUMNS;
        QColor color;
        if (column == 0)
        {
            color = QColor::fromHsvF(0.0, 0.0, 1.0 - static_cast<double>(row) / 7.0, 1.0);
        }
        else
        {
            color = QColor::fromHsvF(static_cast<double>(column) / 18.0, OUTFIT_ROWS[row].saturation,
                                     OUTFIT_ROWS[row].value, 1.0);
        }
        palette[static_cast<size_t>(index)] = color.rgba();
    }
    return palette;
}

} // namespace

QColor colorFromEightBitIndex(uint8_t Index)
{
    if (Index >= 216)
    {
        return QColor(0, 0, 0);
    }
    return QColor(((Index / 36) % 6) * 51, ((Index / 6) % 6) * 51, (Index % 6) * 51);
}

const std::array<QRgb, OUTFIT_PALETTE_SIZE>& outfitPalette()
{
    static const std::array<QRgb, OUTFIT_PALETTE_SIZE> palette = buildOutfitPalette();
    return palette;
}

QColor outfitColorFromIndex(int Index)
{
    if (Index < 0 || Index >= OUTFIT_PALETTE_SIZE)
    {
        return QColor(Qt::white);
    }
    return QColor::fromRgba(outfitPalette()[static_cast<size_t>(Index)]);
}

uint8_t outfitColorIndexFromColor(const QColor& Color)
{
    const auto& palette = outfitPalette();
    for (int index = 0; index < OUTFIT_PALETTE_SIZE; ++index)
    {
        if (QColor::fromRgba(palette[static_cast<size_t>(index)]) == Color)
        {
            return static_cast<uint8_t>(index);
        }
    }
    return 0;
}

QColor healthColor(float Fraction)
{
    if (Fraction < 0.04f)
    {
        return QColor(96, 0, 0);
    }
    if (Fraction < 0.1f)
    {
        return QColor(192, 0, 0);
    }
    if (Fraction < 0.3f)
    {
        return QColor(192, 48, 48);
    }
    if (Fraction < 0.6f)
    {
        return QColor(192, 192, 0);
    }
    if (Fraction < 0.95f)
    {
        return QColor(96, 192, 96);
    }
    return QColor(0, 192, 0);
}

} // namespace shared
