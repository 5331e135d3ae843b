#pragma once

#include <QMetaType>

#include <cstdint>

namespace norva::game
{

// The PvP rules of a world, numbered as the protocol's world types. A session holds -1 until the
// server has named its world's type.
enum class EWorldType : std::int32_t
{
    WorldTypeOpenPvP = 0,
    WorldTypeOptionalPvp = 1,
    WorldTypeHardcorePvP = 2,
    WorldTypeRetroOpenPvP = 3,
    WorldTypeRetroHardcorePvP = 4,
};

} // namespace norva::game

Q_DECLARE_METATYPE(norva::game::EWorldType)
