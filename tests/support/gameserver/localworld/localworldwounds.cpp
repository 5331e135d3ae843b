#include "support/gameserver/localworld/localworldwounds.h"

#include "support/gameserver/localworld/localworldlog.h"
#include "support/gameserver/localworld/localworldserver.h"

#include <algorithm>

namespace norva::test
{

bool TLocalWorldWounds::wound(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Percent)
{
    if (!Session.character || !Session.game || !Session.enteredWorld)
    {
        return false;
    }
    TLocalWorldCharacter& Character = *Session.character;
    const uint32_t Maximum = Character.maxHitPoints;
    // Rounded up, so that the client's percentage (rounded down) is Percent.
    const uint32_t HitPoints = (Maximum * std::min<uint32_t>(Percent, 100u) + 99u) / 100u;
    Character.hitPoints = static_cast<uint16_t>(HitPoints);
    Server.sendMessages(Session, {Session.game->playerDataCurrent()});
    TLocalWorldLog(Server, QStringLiteral("wounds: "))
        .write(QStringLiteral("%1 is left with %2 of %3 hit points")
                   .arg(Character.creature.name)
                   .arg(HitPoints)
                   .arg(Maximum));
    return true;
}

} // namespace norva::test
