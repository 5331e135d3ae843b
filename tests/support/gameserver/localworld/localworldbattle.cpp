#include "support/gameserver/localworld/localworldbattle.h"

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <stdexcept>

namespace norva::test
{

namespace
{

// The creature type of a player character.
constexpr uint8_t BattlePlayerType = 0;

// The tactics the session's client last set; a client sets them on entering the world, and until
// then the character fights in secure mode.
struct TSessionTactics
{
    bool secureMode = true;
};

} // namespace

TLocalWorldBattle::TAttack TLocalWorldBattle::readAttack(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    if (Cursor.u8() != clientopcodes::Attack)
    {
        throw std::runtime_error("not an attack");
    }
    TAttack Attack;
    Attack.creatureId = Cursor.u32();
    Attack.echoId = Cursor.u32();
    if (!Cursor.atEnd())
    {
        throw std::runtime_error("bytes after an attack");
    }
    return Attack;
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldBattle::getClientOpcodes() const
{
    namespace op = clientopcodes;
    return {{op::Attack, AttackTurn}, {op::Follow}, {op::Cancel}, {op::SetTactics}, {op::JoinAggression}};
}

QString TLocalWorldBattle::describeClientMessage(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    switch (Cursor.u8())
    {
    case clientopcodes::Attack:
        return QStringLiteral("attacks creature %1").arg(readAttack(Message).creatureId);
    case clientopcodes::Follow:
    {
        const uint32_t CreatureId = Cursor.u32();
        Cursor.u32();
        noMoreBytes(Cursor, "a follow");
        return CreatureId == 0 ? QStringLiteral("stops following")
                               : QStringLiteral("follows creature %1").arg(CreatureId);
    }
    case clientopcodes::Cancel:
        noMoreBytes(Cursor, "a cancel");
        return QStringLiteral("cancels attacking and following");
    case clientopcodes::SetTactics:
    {
        const uint8_t AttackMode = Cursor.u8();
        const bool Chase = Cursor.u8() != 0;
        const bool Secure = Cursor.u8() != 0;
        const uint8_t PvpMode = Cursor.u8();
        noMoreBytes(Cursor, "the tactics");
        return QStringLiteral("sets tactics: attack mode %1, chase %2, secure %3, pvp mode %4")
            .arg(AttackMode)
            .arg(Chase ? 1 : 0)
            .arg(Secure ? 1 : 0)
            .arg(PvpMode);
    }
    case clientopcodes::JoinAggression:
    {
        const uint32_t Id = Cursor.u32();
        noMoreBytes(Cursor, "a joined aggression");
        return QStringLiteral("joins aggression %1").arg(Id);
    }
    default:
        throw std::runtime_error("not a battle message");
    }
}

bool TLocalWorldBattle::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    try
    {
        log(Server).write(describeClientMessage(Message));
        return true;
    }
    catch (const std::runtime_error&)
    {
        // A message that cannot be read is named by its opcode.
        return false;
    }
}

bool TLocalWorldBattle::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                          const QByteArray& Message)
{
    // A message that cannot be read closes the connection, as the server does for any other.
    describeClientMessage(Message);
    if (Opcode == clientopcodes::SetTactics)
    {
        TWireCursor Cursor(Message);
        Cursor.u8();
        Cursor.u8();
        Cursor.u8();
        Session.state<TSessionTactics>().secureMode = Cursor.u8() != 0;
    }
    if (Opcode == clientopcodes::Attack && Session.game && Session.character)
    {
        // Secure mode keeps the character from attacking other players: the target is cleared
        // with the words that say why.
        const uint32_t TargetId = readAttack(Message).creatureId;
        const TLocalWorldCreature* pTarget = TargetId == 0 ? nullptr : Session.game->findCreature(TargetId);
        const bool AttacksPlayer =
            pTarget != nullptr && pTarget->type == BattlePlayerType && TargetId != Session.character->creature.id;
        if (AttacksPlayer && !Session.state<TSessionTactics>().secureMode)
        {
            markAggressor(Server, Session.character->creature.id);
        }
        if (AttacksPlayer && Session.state<TSessionTactics>().secureMode)
        {
            Server.writeLog(QStringLiteral("battle: refused the attack on %1 in secure mode").arg(pTarget->name));
            Server.sendMessages(
                Session,
                {textMessage(ModeFailure,
                             QStringLiteral("Turn secure mode off if you really want to attack unmarked players.")),
                 TWireBuilder().u8(serveropcodes::ClearTarget).u32(TargetId).data()});
        }
    }
    if (Opcode == clientopcodes::Follow && Session.game)
    {
        // The world's creatures stand still and the character walks only where the player sends
        // it: a creature of the map is followed without a step, any other id is refused.
        TWireCursor Cursor(Message);
        Cursor.u8();
        const uint32_t CreatureId = Cursor.u32();
        if (CreatureId != 0 && Session.game->findCreature(CreatureId) == nullptr)
        {
            Server.sendMessages(Session, {notPossibleMessage()});
        }
    }
    // Tactics, a cancel and a joined aggression take effect without an answer, as a game server's.
    return true;
}

void TLocalWorldBattle::markAggressor(TLocalWorldServer& Server, uint32_t Attacker)
{
    uint8_t& Skull = m_Skulls[Attacker];
    if (Skull != 0)
    {
        return;
    }
    Skull = AggressorSkull;
    const QByteArray Mark = TWireBuilder().u8(serveropcodes::CreatureSkull).u32(Attacker).u8(Skull).data();
    for (const auto& pSession : Server.getSessions())
    {
        if (pSession->isInWorld() && pSession->game)
        {
            // A character out of view brings its skull along when it comes into view.
            pSession->game->setSkullOf(Attacker, Skull);
        }
        if (pSession->isInWorld() && pSession->game &&
            (pSession->character->creature.id == Attacker || pSession->game->findCreature(Attacker) != nullptr))
        {
            Server.writeLog(QStringLiteral("battle: %1 sees creature %2 with skull %3")
                                .arg(pSession->character->creature.name)
                                .arg(Attacker)
                                .arg(Skull));
            Server.sendMessages(*pSession, {Mark});
        }
    }
}

std::vector<QByteArray> TLocalWorldBattle::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    (void)Server;
    // The skulls of the characters the entering one sees, its own among them.
    std::vector<QByteArray> Marks;
    for (const auto& [Id, Skull] : m_Skulls)
    {
        if (Session.game)
        {
            Session.game->setSkullOf(Id, Skull);
        }
        if (Session.game && Session.character &&
            (Session.character->creature.id == Id || Session.game->findCreature(Id) != nullptr))
        {
            Marks.push_back(TWireBuilder().u8(serveropcodes::CreatureSkull).u32(Id).u8(Skull).data());
        }
    }
    return Marks;
}

} // namespace norva::test
