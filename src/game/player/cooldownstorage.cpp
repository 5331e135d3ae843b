#include "game/player/cooldownstorage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace norva::game
{

namespace
{

// SPELL_GROUP_ATTACK (1) to SPELL_GROUP_ULTIMATE_STRIKES (8).
constexpr uint8_t FirstSpellGroup = 1;
constexpr uint8_t LastSpellGroup = 8;
// The groups that the cooldown bar lists; the conjure group (5) has no place there.
constexpr uint8_t ListedSpellGroups[] = {1, 2, 3, 4, 6, 7, 8};

} // namespace

TCooldownStorage::TCooldownStorage(std::shared_ptr<const ISpellCooldownTable> pSpellTable)
    : m_pSpellTable(std::move(pSpellTable))
{
    for (uint8_t Group = FirstSpellGroup; Group <= LastSpellGroup; ++Group)
    {
        m_SpellGroupStarts.emplace(Group, 0);
        m_SpellGroupEnds.emplace(Group, 0);
    }
}

TCooldownStorage::~TCooldownStorage() = default;

std::optional<ISpellCooldownTable::TSpellCooldownInfo> TCooldownStorage::findSpell(uint8_t Spell) const
{
    if (!m_pSpellTable)
    {
        return std::nullopt;
    }
    return m_pSpellTable->findSpell(Spell);
}

void TCooldownStorage::setSpellCooldown(uint8_t Spell, int64_t End)
{
    const auto Found = m_SpellCooldownEnds.find(Spell);
    if (Found == m_SpellCooldownEnds.end())
    {
        m_SpellCooldownEnds.emplace(Spell, End);
    }
    else if (findSpell(Spell) && Found->second != End)
    {
        Found->second = End;
    }
    emit spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::endSpellCooldown(uint8_t Spell, int64_t Time)
{
    m_SpellCooldownEnds[Spell] = Time;
    emit spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::setSpellGroupCooldown(uint8_t Group, int64_t Start, int64_t End)
{
    m_SpellGroupStarts[Group] = Start;
    m_SpellGroupEnds[Group] = End;
    emit spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::setMultiUseCooldown(int64_t Start, int64_t End)
{
    m_MultiUseStart = Start;
    m_MultiUseEnd = End;
    emit multiUseCooldownChanged();
}

void TCooldownStorage::update(int64_t Now)
{
    bool SpellsChanged = false;
    for (auto Entry = m_SpellCooldownEnds.begin(); Entry != m_SpellCooldownEnds.end();)
    {
        if (Entry->second < Now)
        {
            Entry = m_SpellCooldownEnds.erase(Entry);
            SpellsChanged = true;
        }
        else
        {
            ++Entry;
        }
    }
    for (auto& [Group, End] : m_SpellGroupEnds)
    {
        if (End > 0 && End < Now)
        {
            End = 0;
            m_SpellGroupStarts[Group] = 0;
            SpellsChanged = true;
        }
    }
    if (SpellsChanged)
    {
        emit spellOrSpellGroupCooldownChanged();
    }
    if (m_MultiUseEnd > 0 && m_MultiUseEnd < Now)
    {
        m_MultiUseStart = 0;
        m_MultiUseEnd = 0;
        emit multiUseCooldownChanged();
    }
}

int64_t TCooldownStorage::spellTotal(uint8_t Spell, const ISpellCooldownTable::TSpellCooldownInfo& Info,
                                     bool RequireRune) const
{
    const std::optional<uint16_t> RuneObjectType = m_pSpellTable->findRuneObjectTypeForSpell(Spell);
    if (!RuneObjectType)
    {
        return Info.durationMilliseconds;
    }
    const std::optional<ISpellCooldownTable::TRuneCooldownInfo> Rune = m_pSpellTable->findRune(*RuneObjectType);
    if (!Rune)
    {
        if (RequireRune)
        {
            throw std::out_of_range("invalid map<K, T> key");
        }
        return Info.durationMilliseconds;
    }
    return Rune->durationMilliseconds;
}

std::vector<TCooldownStorage::TSpellCooldownEntry> TCooldownStorage::getSpellCooldowns(int64_t Now) const
{
    std::vector<TSpellCooldownEntry> Entries;
    for (const auto& [Spell, End] : m_SpellCooldownEnds)
    {
        if (End <= Now)
        {
            continue;
        }
        const std::optional<ISpellCooldownTable::TSpellCooldownInfo> Info = findSpell(Spell);
        if (!Info)
        {
            continue;
        }
        Entries.push_back({Spell, End - Now, spellTotal(Spell, *Info, true)});
    }
    return Entries;
}

std::vector<TCooldownStorage::TSpellGroupCooldownEntry> TCooldownStorage::getSpellGroupCooldowns(int64_t Now) const
{
    std::vector<TSpellGroupCooldownEntry> Entries;
    Entries.reserve(std::size(ListedSpellGroups));
    for (const uint8_t Group : ListedSpellGroups)
    {
        const int64_t Start = m_SpellGroupStarts.at(Group);
        const int64_t End = m_SpellGroupEnds.at(Group);
        Entries.push_back({Group, std::max<int64_t>(End - Now, 0), std::max<int64_t>(End - Start, 1)});
    }
    return Entries;
}

TCooldownStorage::TCooldown TCooldownStorage::getSpellCooldown(uint8_t Spell, int64_t Now) const
{
    const auto Found = m_SpellCooldownEnds.find(Spell);
    if (Found == m_SpellCooldownEnds.end())
    {
        return {};
    }
    const std::optional<ISpellCooldownTable::TSpellCooldownInfo> Info = findSpell(Spell);
    const int64_t End = Found->second;
    if (!Info || End <= Now)
    {
        return {};
    }
    return {End - Now, spellTotal(Spell, *Info, false), End};
}

TCooldownStorage::TCooldown TCooldownStorage::getSpellGroupCooldown(uint8_t Group, int64_t Now) const
{
    const auto FoundEnd = m_SpellGroupEnds.find(Group);
    if (FoundEnd == m_SpellGroupEnds.end() || FoundEnd->second <= Now)
    {
        return {};
    }
    const auto FoundStart = m_SpellGroupStarts.find(Group);
    const int64_t Start = FoundStart == m_SpellGroupStarts.end() ? 0 : FoundStart->second;
    const int64_t End = FoundEnd->second;
    return {End - Now, End - Start, End};
}

TCooldownStorage::TCooldown TCooldownStorage::getCombinedSpellCooldown(uint8_t Spell, int64_t Now) const
{
    const std::optional<ISpellCooldownTable::TSpellCooldownInfo> Info = findSpell(Spell);
    if (!Info)
    {
        return {};
    }
    TCooldown Combined;
    Combined = combine(Combined, getSpellCooldown(Spell, Now));
    Combined = combine(Combined, getSpellGroupCooldown(Info->group, Now));
    Combined = combine(Combined, getSpellGroupCooldown(Info->secondaryGroup, Now));
    return Combined;
}

TCooldownStorage::TCooldown TCooldownStorage::getMultiUseCooldown(int64_t Now) const
{
    return {std::max<int64_t>(m_MultiUseEnd - Now, 0), std::max<int64_t>(m_MultiUseEnd - m_MultiUseStart, 1),
            m_MultiUseEnd};
}

TCooldownStorage::TCooldown TCooldownStorage::getObjectCooldown(uint16_t ObjectType, int64_t Now) const
{
    TCooldown Combined = getMultiUseCooldown(Now);
    if (!m_pSpellTable)
    {
        return Combined;
    }
    const std::optional<ISpellCooldownTable::TRuneCooldownInfo> Rune = m_pSpellTable->findRune(ObjectType);
    if (!Rune)
    {
        return Combined;
    }
    Combined = combine(Combined, getSpellCooldown(Rune->spell, Now));
    Combined = combine(Combined, getSpellGroupCooldown(Rune->group, Now));
    Combined = combine(Combined, getSpellGroupCooldown(Rune->secondaryGroup, Now));
    return Combined;
}

TCooldownStorage::TCooldown TCooldownStorage::combine(const TCooldown& Accumulator, const TCooldown& Other)
{
    if (Accumulator.remaining == 0)
    {
        return Other;
    }
    if (Other.remaining == 0)
    {
        return Accumulator;
    }
    const int64_t AccumulatorStart = Accumulator.end - Accumulator.total;
    const int64_t OtherStart = Other.end - Other.total;
    if (Other.end < AccumulatorStart)
    {
        return Accumulator;
    }
    if (Accumulator.end < OtherStart)
    {
        return Other;
    }
    if (OtherStart >= AccumulatorStart && Other.end <= Accumulator.end)
    {
        return Accumulator;
    }
    if (AccumulatorStart >= OtherStart && Accumulator.end <= Other.end)
    {
        return Other;
    }
    // Partial overlap: the later end, over both intervals.
    const TCooldown& Later = Other.end > Accumulator.end ? Other : Accumulator;
    return {Later.remaining, Later.end - std::min(AccumulatorStart, OtherStart), Later.end};
}

} // namespace norva::game

#include "moc_cooldownstorage.cpp"
