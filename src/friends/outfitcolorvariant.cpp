#include "friends/outfitcolorvariant.h"

#include "shared/colorpalette.h"

#include <QColor>

namespace norva::friends
{

QVariant outfitColorToVariant(uint8_t PaletteIndex)
{
    return QVariant::fromValue(::shared::outfitColorFromIndex(PaletteIndex));
}

} // namespace norva::friends
