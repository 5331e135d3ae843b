#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <cstdint>
#include <map>

namespace norva::test
{

// Fights of the local world: the client's choice of an attack target is read, so a test or the
// world's output can tell whom the player attacked; the hunting reports (localworldhunting.h)
// read the attack first and fight it out. Following a creature of the map, cancelling, the
// tactics and a joined aggression are taken without an answer; following an unknown creature is
// refused. A character that attacks another player with secure mode off is marked an aggressor
// (the white skull) for everyone in the world, for as long as the world runs.
class TLocalWorldBattle : public TLocalWorldFeature
{
public:
    struct TAttack
    {
        uint32_t creatureId = 0;
        uint32_t echoId = 0;
    };

    // The fields of an Attack (opcode first); throws std::runtime_error for a message that ends
    // early or runs on.
    static TAttack readAttack(const QByteArray& Message);
    // The world's line for one of the battle's messages (opcode first); throws std::runtime_error
    // for a message that ends early or runs on.
    static QString describeClientMessage(const QByteArray& Message);

    // An attack's turn after the hunting reports and the bestiary's count.
    static constexpr int AttackTurn = 3;

    QString getName() const override { return QStringLiteral("battle"); }
    // "client attacks creature ...".
    QString getLogPrefix() const override { return QStringLiteral("client "); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;

    // The player-killer mark of an aggressor.
    static constexpr uint8_t AggressorSkull = 3;

private:
    // Marks Attacker an aggressor and shows its skull to every character in the world that sees it.
    void markAggressor(TLocalWorldServer& Server, uint32_t Attacker);

    // The skulls of the world's characters, by creature id.
    std::map<uint32_t, uint8_t> m_Skulls;
};

} // namespace norva::test
