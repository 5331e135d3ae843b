#pragma once

#include <QColor>

#include <cstdint>

namespace norva::creatures
{

// The light a creature gives off: how far it shines and in which colour.
struct TCreatureLight
{
    std::uint8_t intensity = 0;
    QColor color = QColor(0, 0, 102);
};

} // namespace norva::creatures
