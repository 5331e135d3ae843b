#pragma once

#include <QColor>

#include <cstdint>

namespace norva::creatures
{

// A light: how far it shines and in which colour. A creature gives one off; the sky's ambient
// light is one too.
struct TCreatureLight
{
    std::uint8_t intensity = 0;
    QColor color = QColor(0, 0, 102);
};

} // namespace norva::creatures
