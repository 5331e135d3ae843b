#include "gamewindow/outfitcolorvariant.h"

#include "shared/colorpalette.h"

#include <QColor>

namespace norva::gamewindow
{

QVariant outfitColorToVariant(uint8_t PaletteIndex)
{
    return QVariant::fromValue(::shared::outfitColorFromIndex(PaletteIndex));
}

} // namespace norva::gamewindow
