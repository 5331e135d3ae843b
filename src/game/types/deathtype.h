#pragma once

#include <QMetaType>

#include <cstdint>

namespace norva::game
{

// The kinds of death the death dialog tells apart.
enum class EDeathType : std::int32_t
{
    DeathTypeRegular = 0,
    // A regular death in a fight that was not fair: the fair-fight factor tells how unfair.
    DeathTypeUnfair = 1,
    // A PvP death that the adventurer's blessing softened.
    DeathTypeAdventurersBlessing = 2,
    DeathTypeNoPenalty = 3,
};

// The fairness of the fight the player died in, in per cent.
using TFairFightFactor = std::uint8_t;

} // namespace norva::game

Q_DECLARE_METATYPE(norva::game::EDeathType)
