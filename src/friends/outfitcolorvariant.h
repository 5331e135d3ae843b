#pragma once

#include <QVariant>

#include <cstdint>

namespace norva::friends
{

// An outfit palette index as QML takes it: a QVariant holding the palette's QColor (white from
// index 134 on).
QVariant outfitColorToVariant(uint8_t PaletteIndex);

} // namespace norva::friends
