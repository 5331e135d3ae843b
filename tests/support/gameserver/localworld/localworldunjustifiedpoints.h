#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::test
{

// The character's way to the next skull on entering the world: its one unjustified kill, the
// trading partner that the character information lists among its kills, counted against the
// kills that bring a skull in a day, a week and a month; no skull and no open PvP situation.
// Written into the world's output as
// "unjustified points: sent 1 kill (day 33% 2 left, week 20% 4 left, month 10% 9 left), skull 0, open situations 0".
class TLocalWorldUnjustifiedPoints : public TLocalWorldFeature
{
public:
    // The unjustified kills of every character, and the kills that bring a skull in each period.
    static constexpr uint32_t UnjustifiedKills = 1;
    static constexpr uint32_t SkullKillsDay = 3;
    static constexpr uint32_t SkullKillsWeek = 5;
    static constexpr uint32_t SkullKillsMonth = 10;

    QString getName() const override { return QStringLiteral("unjustified points"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override { return {}; }
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
