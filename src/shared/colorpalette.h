#pragma once

#include <QColor>
#include <QRgb>

#include <array>
#include <cstdint>

namespace shared
{

inline constexpr int OUTFIT_PALETTE_SIZE = 134;

// The 216-colour cube by which the game names text and map colours with one byte; indices 216
// to 255 are black.
QColor colorFromEightBitIndex(uint8_t Index);
// The outfit palette: rows of 19, a grey in column 0 and 18 hues in columns 1 to 18. Every
// outfit colour of the client comes from this one table.
const std::array<QRgb, OUTFIT_PALETTE_SIZE>& outfitPalette();
// An index of 134 or more gives white.
QColor outfitColorFromIndex(int Index);
// The first palette index whose colour equals Color, or 0 when none does.
uint8_t outfitColorIndexFromColor(const QColor& Color);
// An outfit colour index as the server or a data file sends it: the game carries one byte, so only
// the low byte counts, and a byte past the palette becomes 0.
inline uint8_t outfitColorIndexOrZero(uint32_t Index)
{
    const uint8_t LowByte = uint8_t(Index & 0xFFu);
    return LowByte < OUTFIT_PALETTE_SIZE ? LowByte : 0;
}
// The colour of a hit-point bar for the fraction of hit points left.
QColor healthColor(float Fraction);

} // namespace shared
