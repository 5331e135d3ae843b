#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace norva::test
{

// A character's combat statistics as the local world sends them, in wire units.
struct TLocalWorldCombatStatistics
{
    // (value, base) in whole percent: critical hit chance and extra damage, life leech chance
    // and amount, mana leech chance and amount.
    std::array<std::pair<uint16_t, uint16_t>, 6> specialSkills{
        {{10, 10}, {50, 50}, {15, 12}, {20, 20}, {5, 8}, {8, 8}}};
    // (value, base) in hundredths of a percent: onslaught, ruse, momentum.
    std::array<std::pair<uint16_t, uint16_t>, 3> percentSkills{{{250, 250}, {0, 0}, {125, 100}}};
    // Cleave percent, magic shield flat and percent bonus, perfect shot extra damage at ranges 1
    // to 5, damage reflection.
    std::array<uint16_t, 9> bonuses{15, 1200, 8, 0, 30, 0, 0, 0, 7};
    uint16_t attack = 12;
    uint16_t armor = 9;
    uint16_t defense = 14;
};

} // namespace norva::test
