// The cooldown storage's per-frame work: the expiry walk that runs every frame while nothing
// expires, and the combined queries an action bar of 40 buttons asks every frame.
#include "game/player/cooldownstorage.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace
{

using norva::game::ISpellCooldownTable;
using norva::game::TCooldownStorage;

// 60 spells in groups 1 to 4, each tenth one with the focus group as its second group.
class TBenchmarkSpellTable : public ISpellCooldownTable
{
public:
    std::optional<TSpellCooldownInfo> findSpell(uint8_t Spell) const override
    {
        if (Spell == 0 || Spell > 60)
        {
            return std::nullopt;
        }
        return TSpellCooldownInfo{1000 + Spell * 100, static_cast<uint8_t>(1 + Spell % 4),
                                  static_cast<uint8_t>(Spell % 10 == 0 ? 7 : 0)};
    }
    std::optional<TRuneCooldownInfo> findRune(uint16_t) const override { return std::nullopt; }
    std::optional<uint16_t> findRuneObjectTypeForSpell(uint8_t) const override { return std::nullopt; }
};

// Every spell cooling down far into the future, with all groups running.
std::unique_ptr<TCooldownStorage> busyStorage()
{
    auto pStorage = std::make_unique<TCooldownStorage>(std::make_shared<TBenchmarkSpellTable>());
    for (uint8_t Spell = 1; Spell <= 60; ++Spell)
    {
        pStorage->setSpellCooldown(Spell, 1000000 + Spell);
    }
    for (uint8_t Group = 1; Group <= 8; ++Group)
    {
        pStorage->setSpellGroupCooldown(Group, 0, 500000 + Group);
    }
    pStorage->setMultiUseCooldown(0, 400000);
    return pStorage;
}

void updateWithoutExpiry(benchmark::State& State)
{
    const auto pStorage = busyStorage();
    int64_t Now = 1000;
    for (auto _ : State)
    {
        pStorage->update(Now);
        Now += 16;
        if (Now > 300000)
        {
            Now = 1000;
        }
    }
}
BENCHMARK(updateWithoutExpiry);

void combinedQueriesOfAnActionBar(benchmark::State& State)
{
    const auto pStorage = busyStorage();
    for (auto _ : State)
    {
        for (uint8_t Spell = 1; Spell <= 40; ++Spell)
        {
            benchmark::DoNotOptimize(pStorage->getCombinedSpellCooldown(Spell, 2000));
        }
    }
}
BENCHMARK(combinedQueriesOfAnActionBar);

} // namespace
