#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace norva::test
{

// The local world's bestiary: three classifications with the generated asset set's monsters (the
// cave troll completed, the slime seen, the bandit unknown), the details of each race, two bonus
// effects (one assigned to the cave troll, one still locked) with the character's bonus points,
// and the races the character tracks. Entering the world brings the summary, the giants, the cave
// troll's details, the bonus effects and the tracker list; the cyclopedia's requests, its request
// of the bonus points' balance and the tracker's start and stop are answered as a game server does
// and each is written into the world's output as a line starting with "bestiary: ", so a run shows
// what the client asked for. Each monster of the map the character kills counts for its race: the
// character knows more of it as its kills pass each stage (the slime's first details come with two
// more kills), is told so, and the tracker follows; the kills stay with the character's name for
// its later sessions in the same world.
class TLocalWorldBestiary : public TLocalWorldFeature
{
public:
    // The races of the generated asset set's monster table.
    static constexpr uint16_t CaveTroll = 300;
    static constexpr uint16_t Slime = 12;
    static constexpr uint16_t Bandit = 45;
    // The character's bonus points at the start.
    static constexpr int32_t StartBonusPoints = 400;
    // The server tracks no more races than this.
    static constexpr std::size_t MaximumTrackedRaces = 50;
    // An attack is read after the hunting has fought it out, before the battle names it.
    static constexpr int AttackTurn = 2;
    // A balance request is read here first; the other balances are the resources'.
    static constexpr int BalanceTurn = 1;

    struct TBestiaryState;

    // The line written for a client message the feature answers, or an empty text.
    static QString describeClientMessage(const QByteArray& Message);
    // The races tracked when the character enters the world, in the list's order.
    static std::vector<uint16_t> startTrackedRaces();

    QString getName() const override { return QStringLiteral("bestiary"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;

private:
    // The session's bestiary, started with the kills its character made in this world.
    TBestiaryState& startedState(TLocalWorldSession& Session);
    // Counts the kill when the attack's target, a monster of a race, has died in the fight.
    bool readAttack(TLocalWorldServer& Server, TLocalWorldSession& Session, TBestiaryState& State,
                    const QByteArray& Message);

    // The kills beyond each race's first ones, by character name and race.
    std::map<QString, std::map<uint16_t, uint32_t>> m_Kills;
};

} // namespace norva::test
