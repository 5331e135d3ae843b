#pragma once

#include "appearances/appearancetext.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace norva::appearances
{

// What the market knows of an object type. Created once per type and shared by its copies.
struct TAppearanceMarketProperties
{
    // The type's name as the conversion found it, made a string when first read.
    TAppearanceText Name;
    int Category = 0;
    std::uint16_t ShowAsObjectID = 0;
    std::uint16_t MinimumLevel = 0;
    // 0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid, in list order.
    std::vector<std::uint8_t> Vocations;

    // The name to show: the type's, or "dummy_unknown" translated for a type without one.
    QString name() const { return Name.isEmpty() ? qtTrId("dummy_unknown") : Name.string(); }
};

} // namespace norva::appearances
