#include "support/gameserver/localworld/localworldunjustifiedpoints.h"

#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

namespace norva::test
{

namespace
{

// A period's record: the percent of the way to its skull and the full kills still missing.
struct TPeriod
{
    uint32_t progress = 0;
    uint32_t killsLeft = 0;
};

TPeriod period(uint32_t SkullKills)
{
    const uint32_t Kills = TLocalWorldUnjustifiedPoints::UnjustifiedKills;
    return {Kills * 100 / SkullKills, SkullKills - Kills};
}

} // namespace

std::vector<QByteArray> TLocalWorldUnjustifiedPoints::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    (void)Session;
    const TPeriod Periods[] = {period(SkullKillsDay), period(SkullKillsWeek), period(SkullKillsMonth)};
    constexpr uint8_t SkullDuration = 0;
    constexpr uint8_t OpenSituations = 0;
    TWireBuilder Points;
    Points.u8(serveropcodes::UnjustifiedPoints);
    for (const TPeriod& Period : Periods)
    {
        Points.u8(Period.progress).u8(Period.killsLeft);
    }
    Points.u8(SkullDuration);
    log(Server).write(QStringLiteral("sent %1 kill (day %2% %3 left, week %4% %5 left, month %6% %7 left), skull %8, "
                                     "open situations %9")
                          .arg(UnjustifiedKills)
                          .arg(Periods[0].progress)
                          .arg(Periods[0].killsLeft)
                          .arg(Periods[1].progress)
                          .arg(Periods[1].killsLeft)
                          .arg(Periods[2].progress)
                          .arg(Periods[2].killsLeft)
                          .arg(SkullDuration)
                          .arg(OpenSituations));
    return {Points.data(), TWireBuilder().u8(serveropcodes::PvpSituations).u8(OpenSituations).data()};
}

bool TLocalWorldUnjustifiedPoints::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session,
                                                     uint8_t Opcode, const QByteArray& Message)
{
    (void)Server;
    (void)Session;
    (void)Opcode;
    (void)Message;
    return false;
}

} // namespace norva::test
