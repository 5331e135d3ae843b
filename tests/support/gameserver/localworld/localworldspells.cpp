#include "support/gameserver/localworld/localworldspells.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldchat.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldpremium.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <map>

namespace norva::test
{

namespace
{

// Codes of the effects list.
constexpr uint8_t EffectEnd = 0;
constexpr uint8_t EffectShow = 3;
// The sparkle of the world's generated appearances.
constexpr uint8_t SparkleEffect = 13;

struct TKnownSpell
{
    const char* words;
    uint8_t spell;
    uint8_t group;
    uint32_t cooldownMilliseconds;
    uint32_t groupCooldownMilliseconds;
    uint8_t effect;
    // Hit points the spell heals the caster, up to its maximum.
    uint32_t healing;
    // The mana a cast spends; a caster with less is refused.
    uint16_t manaCost;
};

// The spells this world answers: a few healing and support spells without parameters, with the
// mana costs the game's spell list gives them.
constexpr TKnownSpell KnownSpells[] = {
    {"velu", 1, 2, 1000, 1000, SparkleEffect, 30, 20},
    {"velu dor", 2, 2, 1000, 1000, SparkleEffect, 90, 34},
    {"velu vim", 3, 2, 1000, 1000, SparkleEffect, 250, 160},
    {"velna tox", 29, 2, 6000, 1000, SparkleEffect, 0, 30},
    {"tracer nar kin", 248, 3, 2000, 2000, SparkleEffect, 0, 20},
};

// The known spell of words said aloud (any case and spacing), or nullptr.
const TKnownSpell* spellOf(const QString& Words)
{
    const QString Spoken = Words.simplified().toLower();
    for (const TKnownSpell& Spell : KnownSpells)
    {
        if (Spoken == QLatin1String(Spell.words))
        {
            return &Spell;
        }
    }
    return nullptr;
}

using TCooldownClock = std::chrono::steady_clock;

// When the cooldowns a session's casts started end: by spell and by spell group.
struct TSpellCooldowns
{
    std::map<uint8_t, TCooldownClock::time_point> spellEnds;
    std::map<uint8_t, TCooldownClock::time_point> groupEnds;
};

// Whether the spell's own cooldown or its group's still runs for the session.
bool isCoolingDown(const TLocalWorldSession& Session, const TKnownSpell& Spell)
{
    const TSpellCooldowns* pCooldowns = Session.states.find<TSpellCooldowns>();
    if (pCooldowns == nullptr)
    {
        return false;
    }
    const TCooldownClock::time_point Now = TCooldownClock::now();
    const auto runs = [Now](const std::map<uint8_t, TCooldownClock::time_point>& Ends, uint8_t Key)
    {
        const auto Found = Ends.find(Key);
        return Found != Ends.end() && Now < Found->second;
    };
    return runs(pCooldowns->spellEnds, Spell.spell) || runs(pCooldowns->groupEnds, Spell.group);
}

// Why the world refuses the session's character to cast the spell now, if it does: too little
// mana, or the spell's own cooldown or its group's still running.
enum class ERefusal
{
    None,
    TooLittleMana,
    Exhausted
};

ERefusal refusalOf(const TLocalWorldSession& Session, const TKnownSpell& Spell)
{
    if (Session.character->mana < Spell.manaCost)
    {
        return ERefusal::TooLittleMana;
    }
    return isCoolingDown(Session, Spell) ? ERefusal::Exhausted : ERefusal::None;
}

// The words that call a summon, and the creature type of a player's summon.
constexpr char SummonWords[] = "velu res";
constexpr uint8_t PlayerSummonType = 3;

constexpr uint32_t MultiUseMilliseconds = 1000;
constexpr uint8_t ObjectUseEffect = SparkleEffect;

QByteArray effectOn(const TLocalWorldPosition& Position, uint8_t Effect)
{
    return TWireBuilder()
        .u8(serveropcodes::GraphicalEffects)
        .coordinate(Position.x, Position.y, Position.z)
        .u8(EffectShow)
        .u8(Effect)
        .u8(EffectEnd)
        .data();
}

// A cast spell's words, as talk of the spell mode at the caster's field: sent to every other
// character whose screen shows that field, and returned for the caster. A talk without a statement
// id carries no traded flag.
QByteArray sayWords(TLocalWorldServer& Server, TLocalWorldSession& Session, const TKnownSpell& Spell)
{
    const TLocalWorldCharacter& Caster = *Session.character;
    const TLocalWorldPosition& Field = Caster.creature.position;
    const QByteArray Words = TWireBuilder()
                                 .u8(serveropcodes::Talk)
                                 .u32(0)
                                 .str16(Caster.creature.name)
                                 .u16(Caster.level)
                                 .u8(ModeSpell)
                                 .coordinate(Field.x, Field.y, Field.z)
                                 .str16(QLatin1String(Spell.words))
                                 .data();
    const QStringList Seers = TLocalWorldChat::sendToOthersWhoSee(Server, Session, Field, Words);
    Server.writeLog(QStringLiteral("spells: %1 says the words \"%2\", seen by %3")
                        .arg(Caster.creature.name, QLatin1String(Spell.words),
                             Seers.isEmpty() ? QStringLiteral("no one") : Seers.join(QStringLiteral(", "))));
    return Words;
}

// A known spell cast: its mana is spent, its healing added up to the maximum, its cooldowns start
// and the client learns the caster's new figures and reads the spell's words; refused when the
// mana is too little or while the spell's cooldown or its group's runs.
void cast(TLocalWorldServer& Server, TLocalWorldSession& Session, const TKnownSpell& Spell)
{
    TLocalWorldCharacter& Caster = *Session.character;
    switch (refusalOf(Session, Spell))
    {
    case ERefusal::None:
        break;
    case ERefusal::TooLittleMana:
        Server.writeLog(QStringLiteral("spells: %1 has %2 mana, too little for %3")
                            .arg(Caster.creature.name)
                            .arg(Caster.mana)
                            .arg(QLatin1String(Spell.words)));
        Server.sendMessages(Session, {textMessage(ModeFailure, QStringLiteral("You do not have enough mana."))});
        return;
    case ERefusal::Exhausted:
        Server.writeLog(QStringLiteral("spells: %1 is exhausted, %2 refused while its cooldown runs")
                            .arg(Caster.creature.name, QLatin1String(Spell.words)));
        Server.sendMessages(Session, {textMessage(ModeFailure, QStringLiteral("You are exhausted."))});
        return;
    }
    TSpellCooldowns& Cooldowns = Session.state<TSpellCooldowns>();
    const TCooldownClock::time_point Now = TCooldownClock::now();
    Cooldowns.spellEnds[Spell.spell] = Now + std::chrono::milliseconds(Spell.cooldownMilliseconds);
    Cooldowns.groupEnds[Spell.group] = Now + std::chrono::milliseconds(Spell.groupCooldownMilliseconds);
    Caster.mana = static_cast<uint16_t>(Caster.mana - Spell.manaCost);
    Caster.hitPoints = static_cast<uint16_t>(std::min<uint32_t>(Caster.hitPoints + Spell.healing, Caster.maxHitPoints));
    Server.writeLog(QStringLiteral("spells: %1 cast %2, left with %3 of %4 hit points and %5 of %6 mana")
                        .arg(Caster.creature.name, QLatin1String(Spell.words))
                        .arg(Caster.hitPoints)
                        .arg(Caster.maxHitPoints)
                        .arg(Caster.mana)
                        .arg(Caster.maxMana));
    std::vector<QByteArray> Messages{
        TWireBuilder().u8(serveropcodes::SpellDelay).u8(Spell.spell).u32(Spell.cooldownMilliseconds).data(),
        TWireBuilder().u8(serveropcodes::SpellGroupDelay).u8(Spell.group).u32(Spell.groupCooldownMilliseconds).data(),
        effectOn(Caster.creature.position, Spell.effect), sayWords(Server, Session, Spell)};
    if (Session.game)
    {
        Messages.push_back(Session.game->playerDataCurrent());
    }
    Server.sendMessages(Session, Messages);
}

} // namespace

std::vector<QByteArray> TLocalWorldSpells::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    if (!Session.character)
    {
        return {};
    }
    // The player's basic data once more, with the spells it has learnt: every spell this world
    // answers.
    std::vector<uint8_t>& Known = Session.state<TLocalWorldKnownSpells>().spells;
    Known.clear();
    for (const TKnownSpell& Spell : KnownSpells)
    {
        Known.push_back(Spell.spell);
    }
    std::vector<QByteArray> Messages{playerDataBasicMessage(
        *Session.character, Server.accountStates(*Session.character).get<TLocalWorldPremium>(), Known)};
    // The summons of the characters already in the world.
    for (const auto& [Master, Summon] : m_Summons)
    {
        const std::vector<QByteArray> Shown = showSummon(Session, Master);
        Messages.insert(Messages.end(), Shown.begin(), Shown.end());
    }
    return Messages;
}

std::vector<QByteArray> TLocalWorldSpells::showSummon(TLocalWorldSession& Session, uint32_t Master)
{
    if (!Session.game)
    {
        return {};
    }
    return Session.game->addCreature(m_Summons.at(Master));
}

void TLocalWorldSpells::summon(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    const TLocalWorldCreature& Player = Session.game->getPlayer();
    const uint32_t Master = Session.character->creature.id;
    if (m_Summons.count(Master) != 0)
    {
        Server.writeLog(QStringLiteral("spells: refused a second summon of %1").arg(Session.character->creature.name));
        Server.sendMessages(Session, {textMessage(ModeFailure, QStringLiteral("You cannot summon more creatures."))});
        return;
    }
    // East, south, west, north of the caster.
    const int Beside[][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (const auto& [Dx, Dy] : Beside)
    {
        const TLocalWorldPosition Field{Player.position.x + Dx, Player.position.y + Dy, Player.position.z};
        if (!Session.game->isWalkable(Field))
        {
            continue;
        }
        TLocalWorldCreature Summon;
        Summon.id = summonIdOf(Master);
        Summon.name = QStringLiteral("Slime");
        Summon.type = PlayerSummonType;
        Summon.masterId = Master;
        Summon.outfit = static_cast<uint16_t>(assetgen::ids::SmallOutfit);
        Summon.position = Field;
        m_Summons[Master] = Summon;
        for (const auto& pOther : Server.getSessions())
        {
            if (pOther->isInWorld() && pOther->game)
            {
                const std::vector<QByteArray> Shown = showSummon(*pOther, Master);
                if (!Shown.empty())
                {
                    Server.sendMessages(*pOther, Shown);
                }
            }
        }
        Server.writeLog(QStringLiteral("spells: %1 summoned creature %2 at %3,%4,%5")
                            .arg(Session.character->creature.name)
                            .arg(Summon.id)
                            .arg(Field.x)
                            .arg(Field.y)
                            .arg(Field.z));
        Server.sendMessages(Session, {effectOn(Field, SparkleEffect)});
        return;
    }
    Server.sendMessages(Session, {notPossibleMessage()});
}

void TLocalWorldSpells::sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    if (!Session.character || m_Summons.erase(Session.character->creature.id) == 0)
    {
        return;
    }
    // The summon leaves the world with its master.
    for (const auto& pOther : Server.getSessions())
    {
        if (pOther.get() != &Session && pOther->enteredWorld && pOther->game)
        {
            const std::vector<QByteArray> Gone =
                pOther->game->takeCreatureAway(summonIdOf(Session.character->creature.id));
            if (!Gone.empty())
            {
                Server.sendMessages(*pOther, Gone);
            }
        }
    }
}

uint32_t TLocalWorldSpells::healingOf(const QString& Words, const TLocalWorldSession& Session)
{
    const TKnownSpell* pSpell = spellOf(Words);
    if (pSpell == nullptr || !Session.character || refusalOf(Session, *pSpell) != ERefusal::None)
    {
        return 0;
    }
    // What the cast adds up to the maximum, as the caster's figures show after it.
    const TLocalWorldCharacter& Caster = *Session.character;
    const uint32_t Missing = Caster.maxHitPoints > Caster.hitPoints ? Caster.maxHitPoints - Caster.hitPoints : 0;
    return std::min(pSpell->healing, Missing);
}

TLocalWorldSpells::TUseOnCreature TLocalWorldSpells::readUseOnCreature(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    Cursor.bytes(5); // where the object lies
    TUseOnCreature Use;
    Use.objectTypeId = Cursor.u16();
    Cursor.u8(); // its index there
    Use.creatureId = Cursor.u32();
    if (!Cursor.atEnd())
    {
        throw std::runtime_error("bytes after the creature of a use");
    }
    return Use;
}

QString TLocalWorldSpells::readTalkText(const QByteArray& Message, uint8_t* pMode)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    const uint8_t Mode = Cursor.u8();
    if (Mode == ModeChannel || Mode == ModeGamemasterChannel)
    {
        Cursor.u16();
    }
    if (Mode == ModePrivateTo || Mode == ModeGamemasterPrivateTo)
    {
        Cursor.str16();
    }
    if (pMode)
    {
        *pMode = Mode;
    }
    return Cursor.str16();
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldSpells::getClientOpcodes() const
{
    return {{clientopcodes::UseOnCreature, UseTurn}, {clientopcodes::Talk, TalkTurn}};
}

bool TLocalWorldSpells::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const auto Opcode = static_cast<uint8_t>(Message.at(0));
    if (Opcode == clientopcodes::UseOnCreature)
    {
        const TUseOnCreature Use = readUseOnCreature(Message);
        log(Server).write(QStringLiteral("uses object %1 on creature %2").arg(Use.objectTypeId).arg(Use.creatureId));
        return true;
    }
    if (Opcode == clientopcodes::Talk)
    {
        log(Server).write(QStringLiteral("says \"%1\"").arg(readTalkText(Message)));
        return true;
    }
    return false;
}

bool TLocalWorldSpells::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                          const QByteArray& Message)
{
    if (!Session.character)
    {
        return false;
    }
    const TLocalWorldCreature& Player = Session.character->creature;
    if (Opcode == clientopcodes::Talk)
    {
        uint8_t Mode = 0;
        const QString Words = readTalkText(Message, &Mode).simplified().toLower();
        if (Mode != ModeSay)
        {
            return false;
        }
        if (const TKnownSpell* pSpell = spellOf(Words))
        {
            cast(Server, Session, *pSpell);
            return true;
        }
        if (Words == QLatin1String(SummonWords) && Session.game)
        {
            summon(Server, Session);
            return true;
        }
        // Other words are plain talk, which the world's game answers.
        return false;
    }
    if (Opcode == clientopcodes::UseOnCreature)
    {
        if (readUseOnCreature(Message).creatureId == Player.id)
        {
            Server.sendMessages(Session,
                                {TWireBuilder().u8(serveropcodes::MultiUseDelay).u32(MultiUseMilliseconds).data(),
                                 effectOn(Player.position, ObjectUseEffect)});
        }
        return true;
    }
    return false;
}

} // namespace norva::test
