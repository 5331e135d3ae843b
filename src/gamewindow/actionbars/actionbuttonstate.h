#pragma once

#include "game/spells/spelltable.h"

#include <cstdint>
#include <unordered_set>

namespace norva::gamewindow
{

// What the requirements of spells and runes are checked against.
struct TActionButtonPlayerState
{
    uint16_t mana = 0;
    uint16_t level = 0;
    uint16_t magicLevel = 0;
    uint8_t vocation = 0;
    const std::unordered_set<int>* knownSpells = nullptr;
};

// A spell is castable with enough mana and level, a vocation that may cast it, and when known.
bool isSpellButtonEnabled(const norva::game::TSpellInfo& Spell, const TActionButtonPlayerState& Player);
// A rune needs mana, level, magic level and an allowed vocation.
bool runeRequirementsHold(const norva::game::TRuneInfo& Rune, const TActionButtonPlayerState& Player);
// An object button is usable when carried, and for a rune when its requirements hold.
bool isObjectButtonEnabled(uint16_t ObjectTypeId, int Carried, const TActionButtonPlayerState& Player);
// The count drawn on a stack: piles of 256 and more draw as 255.
uint8_t drawnStackCount(int Carried);

// A button's cooldown as the frame step keeps it.
struct TActionButtonCooldown
{
    int64_t end = 0;
    int64_t total = 1;
    int64_t lastRemaining = 0;

    // Takes a queried cooldown over when it ends at or after now; a spell also takes a cancelled
    // one (end 0) over while one was running. True when taken over.
    bool takeOver(int64_t QueriedEnd, int64_t QueriedTotal, int64_t Now, bool IsSpell);
    // The remaining time at now; true with the percentage when it differs from the last one.
    bool update(int64_t Now, int& RemainingPercent, int& RemainingMilliseconds);
};

} // namespace norva::gamewindow
