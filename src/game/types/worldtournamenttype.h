#pragma once

#include <QMetaType>

#include <cstdint>

namespace norva::game
{

// Whether and how the world is a tournament world, numbered as the protocol's values.
enum class EWorldTournamentType : std::int32_t
{
    WorldTournamentTypeNoTournamentWorld = 0,
    WorldTournamentTypeRegular = 1,
    WorldTournamentTypeRestrictedStore = 2,
};

} // namespace norva::game

Q_DECLARE_METATYPE(norva::game::EWorldTournamentType)
