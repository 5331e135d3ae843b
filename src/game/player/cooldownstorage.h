#pragma once

#include "game/player/ispellcooldowntable.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace norva::game
{

// The player's running cooldowns of one game session: one per spell, one per spell group and the
// one of using objects (multi-use). Times are absolute milliseconds of the session's clock, 0 for
// none. The player protocol handler writes them, the per-frame update expires them and the
// cooldown displays query them. GUI thread only.
class TCooldownStorage : public QObject
{
    Q_OBJECT

public:
    // A cooldown as the displays see it; all zero when nothing cools down.
    struct TCooldown
    {
        int64_t remaining = 0;
        int64_t total = 0;
        int64_t end = 0;

        bool operator==(const TCooldown& Other) const
        {
            return remaining == Other.remaining && total == Other.total && end == Other.end;
        }
    };

    struct TSpellCooldownEntry
    {
        uint8_t spell = 0;
        int64_t remaining = 0;
        int64_t total = 0;
    };

    struct TSpellGroupCooldownEntry
    {
        uint8_t group = 0;
        int64_t remaining = 0;
        int64_t total = 0;
    };

    // Without a spell table every spell counts as unknown: its first cooldown is kept until it
    // expires and the spell queries answer with no cooldown.
    explicit TCooldownStorage(std::shared_ptr<const ISpellCooldownTable> pSpellTable = {});
    ~TCooldownStorage() override;

    // Keeps an existing entry unless the spell is known and the end differs.
    virtual void setSpellCooldown(uint8_t Spell, int64_t End);
    virtual void endSpellCooldown(uint8_t Spell, int64_t Time);
    virtual void setSpellGroupCooldown(uint8_t Group, int64_t Start, int64_t End);
    virtual void setMultiUseCooldown(int64_t Start, int64_t End);
    // Expires what ended before Now; at most one signal of each kind.
    virtual void update(int64_t Now);
    // Ascending spell ids. Throws std::out_of_range "invalid map<K, T> key" when a spell's rune is
    // missing from the rune table.
    virtual std::vector<TSpellCooldownEntry> getSpellCooldowns(int64_t Now) const;
    // The groups 1, 2, 3, 4, 6, 7 and 8, in this order.
    virtual std::vector<TSpellGroupCooldownEntry> getSpellGroupCooldowns(int64_t Now) const;
    virtual TCooldown getSpellCooldown(uint8_t Spell, int64_t Now) const;
    virtual TCooldown getSpellGroupCooldown(uint8_t Group, int64_t Now) const;
    // The spell's own cooldown combined with those of its two groups.
    virtual TCooldown getCombinedSpellCooldown(uint8_t Spell, int64_t Now) const;
    virtual TCooldown getMultiUseCooldown(int64_t Now) const;
    // The multi-use cooldown, for a rune combined with its spell's and its groups' cooldowns.
    virtual TCooldown getObjectCooldown(uint16_t ObjectType, int64_t Now) const;

    // Merges two cooldowns seen as the intervals [end - total, end].
    static TCooldown combine(const TCooldown& Accumulator, const TCooldown& Other);

signals:
    void spellOrSpellGroupCooldownChanged();
    void multiUseCooldownChanged();

private:
    // The total of a spell's cooldown: its rune's duration when a rune casts it, else its own.
    // Throws like getSpellCooldowns when RequireRune is set and the rune is missing.
    int64_t spellTotal(uint8_t Spell, const ISpellCooldownTable::TSpellCooldownInfo& Info, bool RequireRune) const;
    std::optional<ISpellCooldownTable::TSpellCooldownInfo> findSpell(uint8_t Spell) const;

    std::shared_ptr<const ISpellCooldownTable> m_pSpellTable;
    std::map<uint8_t, int64_t> m_SpellCooldownEnds;
    std::map<uint8_t, int64_t> m_SpellGroupStarts;
    std::map<uint8_t, int64_t> m_SpellGroupEnds;
    int64_t m_MultiUseStart = 0;
    int64_t m_MultiUseEnd = 0;
};

} // namespace norva::game
