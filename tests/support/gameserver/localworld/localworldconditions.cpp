#include "support/gameserver/localworld/localworldconditions.h"

#include "support/gameserver/localworld/localworldlog.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QStringList>

namespace norva::test
{

bool TLocalWorldConditions::afflict(TLocalWorldServer& Server, TLocalWorldSession& Session,
                                    const std::vector<int>& States)
{
    if (!Session.character || !Session.game || !Session.enteredWorld)
    {
        return false;
    }
    // One bit per state.
    uint32_t Mask = 0;
    QStringList Named;
    for (const int State : States)
    {
        if (State >= 0 && State < 32)
        {
            Mask |= 1u << State;
            Named.append(QString::number(State));
        }
    }
    Server.sendMessages(Session, {TWireBuilder().u8(serveropcodes::PlayerState).u32(Mask).data()});
    TLocalWorldLog(Server, QStringLiteral("conditions: "))
        .write(QStringLiteral("%1 is under the states [%2]")
                   .arg(Session.character->creature.name, Named.join(QStringLiteral(", "))));
    return true;
}

} // namespace norva::test
