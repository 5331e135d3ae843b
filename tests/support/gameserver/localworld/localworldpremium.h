#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace norva::test
{

struct TLocalWorldCharacter;

// The premium time of an account, which all its characters share (an account state, see
// TLocalWorldServer::accountStates): the store's premium offers add to it and the player's basic
// data carries it. It lasts for the world's run.
struct TLocalWorldPremium
{
    static constexpr uint32_t SecondsPerDay = 86400;

    // End of the premium time, seconds since 1970-01-01 UTC; 0 for an account that never had any.
    uint32_t premiumEnd = 0;

    bool isPremium(uint32_t Now) const { return premiumEnd > Now; }
    // Days more, counted from the end of the premium time left, or from Now when none is left; the
    // end is at the midnight (UTC) that ends the last day.
    void addDays(uint32_t Days, uint32_t Now);
};

// The spells the session's last basic data listed, so that data sent again (after a premium
// purchase) keeps them; empty until the spells name them.
struct TLocalWorldKnownSpells
{
    std::vector<uint8_t> spells;
};

// The player's basic data (opcode and fields): premium while the account's premium time lasts,
// with its end (0 when there is none left), the character's vocation, main land reached, the
// known spells, no mana shield.
QByteArray playerDataBasicMessage(const TLocalWorldCharacter& Character, const TLocalWorldPremium& Premium,
                                  const std::vector<uint8_t>& KnownSpells);

} // namespace norva::test
