#include "support/gameserver/localworld/localworldpremium.h"

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QDateTime>

#include <algorithm>

namespace norva::test
{

void TLocalWorldPremium::addDays(uint32_t Days, uint32_t Now)
{
    // Premium time runs to the end of its last day (UTC midnight), so the days the player sees left
    // right after a purchase are the days bought.
    const uint32_t End = std::max(premiumEnd, Now) + Days * SecondsPerDay;
    premiumEnd = (End + SecondsPerDay - 1) / SecondsPerDay * SecondsPerDay;
}

QByteArray playerDataBasicMessage(const TLocalWorldCharacter& Character, const TLocalWorldPremium& Premium,
                                  const std::vector<uint8_t>& KnownSpells)
{
    const bool IsPremium = Premium.isPremium(static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()));
    TWireBuilder Wire;
    Wire.u8(serveropcodes::PlayerDataBasic)
        .boolean(IsPremium)
        .u32(IsPremium ? Premium.premiumEnd : 0)
        .u8(Character.vocation)
        .boolean(true)
        .u16(uint32_t(KnownSpells.size()));
    for (const uint8_t Spell : KnownSpells)
    {
        Wire.u8(Spell);
    }
    return Wire.boolean(false).data();
}

} // namespace norva::test
