#include "gamewindow/actionbars/actionbuttonstate.h"

#include <algorithm>

namespace norva::gamewindow
{

bool isSpellButtonEnabled(const norva::game::TSpellInfo& Spell, const TActionButtonPlayerState& Player)
{
    const bool Known = Player.knownSpells && Player.knownSpells->count(Spell.spell) != 0;
    return Player.mana >= Spell.manaCost && Known && Player.level >= Spell.minimumCasterLevel &&
           Spell.allowedVocations.count(Player.vocation) != 0;
}

bool runeRequirementsHold(const norva::game::TRuneInfo& Rune, const TActionButtonPlayerState& Player)
{
    return Player.mana >= Rune.manaCost && Player.level >= Rune.minimumCasterLevel &&
           Player.magicLevel >= Rune.minimumMagicLevel && Rune.allowedVocations.count(Player.vocation) != 0;
}

bool isObjectButtonEnabled(uint16_t ObjectTypeId, int Carried, const TActionButtonPlayerState& Player)
{
    if (Carried == 0)
    {
        return false;
    }
    const norva::game::TRuneSpellTable& Runes = norva::game::getRuneSpellTable();
    const auto Rune = Runes.find(ObjectTypeId);
    return Rune == Runes.end() || runeRequirementsHold(Rune->second, Player);
}

uint8_t drawnStackCount(int Carried)
{
    return static_cast<uint8_t>(std::clamp(Carried, 0, 255));
}

bool TActionButtonCooldown::takeOver(int64_t QueriedEnd, int64_t QueriedTotal, int64_t Now, bool IsSpell)
{
    if (QueriedEnd >= Now || (IsSpell && end > 0 && QueriedEnd == 0))
    {
        end = QueriedEnd;
        total = QueriedTotal;
        return true;
    }
    return false;
}

bool TActionButtonCooldown::update(int64_t Now, int& RemainingPercent, int& RemainingMilliseconds)
{
    const int64_t Remaining = std::max<int64_t>(end - Now, 0);
    if (Remaining == lastRemaining)
    {
        return false;
    }
    lastRemaining = Remaining;
    RemainingPercent = total > 0 ? static_cast<int>(Remaining * 100 / total) : 0;
    RemainingMilliseconds = static_cast<int>(Remaining);
    return true;
}

} // namespace norva::gamewindow
