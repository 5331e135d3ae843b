#include "support/gameserver/localworld/localworldbestiary.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldbattle.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace norva::test
{

namespace
{

namespace assetids = assetgen::ids;

// The monster search's kinds: by classification name, by a list of races.
constexpr uint8_t SearchByClassification = 0;
constexpr uint8_t SearchByRaces = 1;
// The bonus effect actions.
constexpr uint8_t ActionUnlock = 0;
constexpr uint8_t ActionAssign = 1;
constexpr uint8_t ActionRemove = 2;
// The resource kind of the bonus points among the balances a client asks for.
constexpr uint8_t BonusPointsBalance = 30;
// The creature type of a monster on the map.
constexpr uint8_t MonsterOfTheBestiary = 1;
// The remaining-assignable byte that means no limit.
constexpr uint8_t NoLimit = 255;
// Gold the removal of an assignment costs.
constexpr uint32_t RemovalCost = 1500;

struct TWorldLoot
{
    uint16_t typeId = 0;
    QString name;
    uint8_t rarity = 0;
    bool eventOnly = false;
    uint8_t amount = 0;
};

struct TWorldRace
{
    uint16_t raceId = 0;
    // The race's name in the generated static data's monster table, which the map's creatures
    // carry too.
    QString name;
    QString classification;
    // The kills the character has made when it first enters the world; its knowledge follows
    // from them (see unlockState).
    uint32_t kills = 0;
    uint16_t stages[3] = {0, 0, 0};
    uint8_t difficulty = 0;
    uint8_t rarity = 0;
    std::vector<TWorldLoot> loot;
    uint16_t bonusPoints = 0;
    uint8_t attackRange = 0;
    bool castsSpells = false;
    uint32_t hitpoints = 0;
    uint32_t experience = 0;
    uint16_t speed = 0;
    uint16_t armor = 0;
    std::vector<std::pair<uint8_t, int16_t>> resistances;
    std::vector<QString> locations;
};

const std::vector<TWorldRace>& worldRaces()
{
    static const std::vector<TWorldRace> Races = {
        {TLocalWorldBestiary::CaveTroll,
         QStringLiteral("cave troll"),
         QStringLiteral("Giant"),
         520,
         {25, 250, 500},
         3,
         0,
         {{static_cast<uint16_t>(assetids::GoldCoin), QStringLiteral("gold coin"), 0, false, 1},
          {0, QString(), 3, true, 0}},
         15,
         0,
         false,
         630,
         700,
         90,
         20,
         {{1, 110}, {4, -20}},
         {QStringLiteral("Troll Caves")}},
        // Two more kills bring the slime's first details: what the hunting's fight shows of it.
        {TLocalWorldBestiary::Slime,
         QStringLiteral("slime"),
         QStringLiteral("Slime"),
         3,
         {5, 50, 100},
         1,
         1,
         {{static_cast<uint16_t>(assetids::Vial), QStringLiteral("vial"), 1, false, 0}},
         5,
         0,
         false,
         120,
         40,
         110,
         2,
         {{0, 100}, {2, 0}},
         {QStringLiteral("Mill Meadow")}},
        {TLocalWorldBestiary::Bandit,
         QStringLiteral("bandit"),
         QStringLiteral("Human"),
         0,
         {10, 100, 250},
         0,
         0,
         {},
         0,
         0,
         false,
         0,
         0,
         0,
         0,
         {},
         {}},
    };
    return Races;
}

const TWorldRace* findRace(uint16_t RaceId)
{
    for (const TWorldRace& Race : worldRaces())
    {
        if (Race.raceId == RaceId)
        {
            return &Race;
        }
    }
    return nullptr;
}

uint32_t killsOf(const TWorldRace& Race, const std::map<uint16_t, uint32_t>* pKills)
{
    if (pKills == nullptr)
    {
        return Race.kills;
    }
    const auto Found = pKills->find(Race.raceId);
    return Race.kills + (Found != pKills->end() ? Found->second : 0);
}

// How much the character knows of a race by its kills: 0 nothing, 1 seen, 2 to 4 each stage of
// details reached.
uint8_t unlockState(const TWorldRace& Race, const std::map<uint16_t, uint32_t>* pKills)
{
    const uint32_t Kills = killsOf(Race, pKills);
    if (Kills == 0)
    {
        return 0;
    }
    uint8_t State = 1;
    for (const uint16_t Stage : Race.stages)
    {
        State += Kills >= Stage ? 1 : 0;
    }
    return State;
}

const TWorldRace* findRaceNamed(const QString& Name)
{
    for (const TWorldRace& Race : worldRaces())
    {
        if (Race.name.compare(Name, Qt::CaseInsensitive) == 0)
        {
            return &Race;
        }
    }
    return nullptr;
}

struct TWorldBonusEffect
{
    uint8_t id = 0;
    QString name;
    QString description;
    uint8_t type = 0;
    uint16_t cost = 0;
};

const std::vector<TWorldBonusEffect>& worldBonusEffects()
{
    static const std::vector<TWorldBonusEffect> Effects = {
        {0, QStringLiteral("Wound"), QStringLiteral("Wounds the creature."), 0, 200},
        {1, QStringLiteral("Dodge"), QStringLiteral("Dodges an attack."), 1, 300},
    };
    return Effects;
}

} // namespace

// What the character has of the bestiary while its session lasts.
struct TLocalWorldBestiary::TBestiaryState
{
    bool started = false;
    // The kills the character made in this world beyond the races' first kills, by race; the
    // feature keeps them for the character's next sessions.
    std::map<uint16_t, uint32_t>* pKills = nullptr;
    // The monsters of the session's map that belong to a race, by creature id, while they live.
    std::map<uint32_t, uint16_t> livingMonsters;
    int32_t bonusPoints = TLocalWorldBestiary::StartBonusPoints;
    std::map<uint8_t, bool> unlocked = {{0, true}, {1, false}};
    // Bonus effect id to race.
    std::map<uint8_t, uint16_t> assigned = {{0, TLocalWorldBestiary::CaveTroll}};
    std::vector<uint16_t> tracked;

    void start(std::map<uint16_t, uint32_t>& Kills)
    {
        if (!started)
        {
            started = true;
            pKills = &Kills;
            tracked = TLocalWorldBestiary::startTrackedRaces();
        }
    }
};

namespace
{

using TBestiaryState = TLocalWorldBestiary::TBestiaryState;

// Each classification with its races and those the character has seen, in the names' order.
QByteArray summaryMessage(const TBestiaryState& State)
{
    std::map<QString, std::pair<uint16_t, uint16_t>> Classifications;
    for (const TWorldRace& Race : worldRaces())
    {
        auto& [Total, Known] = Classifications[Race.classification];
        ++Total;
        Known += unlockState(Race, State.pKills) > 0 ? 1 : 0;
    }
    TWireBuilder Wire;
    Wire.u8(serveropcodes::MonsterCyclopedia).u16(static_cast<uint32_t>(Classifications.size()));
    for (const auto& [Name, Counts] : Classifications)
    {
        Wire.str16(Name).u16(Counts.first).u16(Counts.second);
    }
    return Wire.data();
}

QByteArray racesMessage(const QString& ClassificationName, const std::vector<const TWorldRace*>& Races,
                        const TBestiaryState& State)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::MonsterCyclopediaMonsters)
        .str16(ClassificationName)
        .u16(static_cast<uint32_t>(Races.size()));
    for (const TWorldRace* pRace : Races)
    {
        const uint8_t Known = unlockState(*pRace, State.pKills);
        Wire.u16(pRace->raceId).u8(Known);
        if (Known != 0)
        {
            Wire.u8(pRace->rarity);
        }
    }
    return Wire.data();
}

QByteArray raceMessage(const TWorldRace& Race, const TBestiaryState& State)
{
    TWireBuilder Wire;
    const uint8_t Known = unlockState(Race, State.pKills);
    Wire.u8(serveropcodes::MonsterCyclopediaRace).u16(Race.raceId).str16(Race.classification).u8(Known);
    Wire.u32(killsOf(Race, State.pKills)).u16(Race.stages[0]).u16(Race.stages[1]).u16(Race.stages[2]);
    if (Known >= 1)
    {
        Wire.u8(Race.difficulty).u8(Race.rarity).u8(static_cast<uint32_t>(Race.loot.size()));
        for (const TWorldLoot& Loot : Race.loot)
        {
            Wire.u16(Loot.typeId).u8(Loot.rarity).boolean(Loot.eventOnly);
            if (Loot.typeId != 0)
            {
                Wire.str16(Loot.name).u8(Loot.amount);
            }
        }
    }
    if (Known >= 2)
    {
        Wire.u16(Race.bonusPoints).u8(Race.attackRange).boolean(Race.castsSpells);
        Wire.u32(Race.hitpoints).u32(Race.experience).u16(Race.speed).u16(Race.armor);
    }
    if (Known >= 3)
    {
        Wire.u8(static_cast<uint32_t>(Race.resistances.size()));
        for (const auto& [Element, Value] : Race.resistances)
        {
            Wire.u8(Element).u16(static_cast<uint16_t>(Value));
        }
        Wire.u16(static_cast<uint32_t>(Race.locations.size()));
        for (const QString& Location : Race.locations)
        {
            Wire.str16(Location);
        }
    }
    if (Known >= 4)
    {
        const auto Assigned = std::find_if(State.assigned.begin(), State.assigned.end(),
                                           [&Race](const auto& Entry) { return Entry.second == Race.raceId; });
        Wire.boolean(Assigned != State.assigned.end());
        if (Assigned != State.assigned.end())
        {
            Wire.u8(Assigned->first).u32(RemovalCost);
        }
        else
        {
            // An effect may be assigned.
            Wire.boolean(true);
        }
    }
    return Wire.data();
}

QByteArray bonusEffectsMessage(const TBestiaryState& State)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::MonsterCyclopediaBonusEffects).u32(static_cast<uint32_t>(State.bonusPoints));
    Wire.u8(static_cast<uint32_t>(worldBonusEffects().size()));
    for (const TWorldBonusEffect& Effect : worldBonusEffects())
    {
        Wire.u8(Effect.id).str16(Effect.name).str16(Effect.description).u8(Effect.type).u16(Effect.cost);
        Wire.boolean(State.unlocked.at(Effect.id));
        const auto Assigned = State.assigned.find(Effect.id);
        Wire.boolean(Assigned != State.assigned.end());
        if (Assigned != State.assigned.end())
        {
            Wire.u16(Assigned->second).u32(RemovalCost);
        }
    }
    Wire.u8(NoLimit);
    // The fully unlocked races, which may take an effect.
    std::vector<uint16_t> Complete;
    for (const TWorldRace& Race : worldRaces())
    {
        if (unlockState(Race, State.pKills) >= 4)
        {
            Complete.push_back(Race.raceId);
        }
    }
    Wire.u16(static_cast<uint32_t>(Complete.size()));
    for (const uint16_t RaceId : Complete)
    {
        Wire.u16(RaceId);
    }
    return Wire.data();
}

QByteArray trackerMessage(const TBestiaryState& State)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::BestiaryTracker).u8(static_cast<uint32_t>(State.tracked.size()));
    for (const uint16_t RaceId : State.tracked)
    {
        const TWorldRace* pRace = findRace(RaceId);
        const TWorldRace Unknown;
        const TWorldRace& Race = pRace != nullptr ? *pRace : Unknown;
        Wire.u16(RaceId).u32(killsOf(Race, State.pKills));
        Wire.u16(Race.stages[0]).u16(Race.stages[1]).u16(Race.stages[2]).boolean(unlockState(Race, State.pKills) >= 4);
    }
    return Wire.data();
}

} // namespace

std::vector<uint16_t> TLocalWorldBestiary::startTrackedRaces()
{
    return {CaveTroll, Slime};
}

QString TLocalWorldBestiary::describeClientMessage(const QByteArray& Message)
{
    if (Message.isEmpty())
    {
        return QString();
    }
    TWireCursor Cursor(Message);
    switch (Cursor.u8())
    {
    case clientopcodes::OpenMonsterCyclopedia:
        noMoreBytes(Cursor, "the bestiary request");
        return QStringLiteral("open bestiary");
    case clientopcodes::OpenMonsterCyclopediaMonsters:
    {
        const uint8_t Search = Cursor.u8();
        if (Search == SearchByClassification)
        {
            const QString Name = Cursor.str16();
            noMoreBytes(Cursor, "the classification request");
            return QStringLiteral("open classification %1").arg(Name);
        }
        QStringList RaceIds;
        for (uint16_t Count = Search == SearchByRaces ? Cursor.u16() : 0; Count > 0; --Count)
        {
            RaceIds << QString::number(Cursor.u16());
        }
        noMoreBytes(Cursor, "the race list request");
        return QStringLiteral("open races %1 by search %2").arg(RaceIds.join(QLatin1Char(','))).arg(Search);
    }
    case clientopcodes::OpenMonsterCyclopediaRace:
    {
        const uint16_t RaceId = Cursor.u16();
        noMoreBytes(Cursor, "the race request");
        return QStringLiteral("open race %1").arg(RaceId);
    }
    case clientopcodes::MonsterBonusEffectAction:
    {
        const uint8_t Effect = Cursor.u8();
        const uint8_t Action = Cursor.u8();
        const QString Line = QStringLiteral("bonus effect %1 action %2").arg(Effect).arg(Action);
        if (Action == ActionAssign)
        {
            const uint16_t RaceId = Cursor.u16();
            noMoreBytes(Cursor, "the bonus effect action");
            return Line + QStringLiteral(" on race %1").arg(RaceId);
        }
        noMoreBytes(Cursor, "the bonus effect action");
        return Line;
    }
    case clientopcodes::TrackBestiaryRace:
    {
        const uint16_t RaceId = Cursor.u16();
        const uint8_t Track = Cursor.u8();
        noMoreBytes(Cursor, "the tracking request");
        return Track != 0 ? QStringLiteral("track race %1").arg(RaceId)
                          : QStringLiteral("stop tracking race %1").arg(RaceId);
    }
    default:
        return QString();
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldBestiary::getClientOpcodes() const
{
    return {{clientopcodes::Attack, AttackTurn},
            {clientopcodes::RequestResourceBalance, BalanceTurn},
            {clientopcodes::TrackBestiaryRace, 0},
            {clientopcodes::OpenMonsterCyclopedia, 0},
            {clientopcodes::OpenMonsterCyclopediaMonsters, 0},
            {clientopcodes::OpenMonsterCyclopediaRace, 0},
            {clientopcodes::MonsterBonusEffectAction, 0}};
}

TBestiaryState& TLocalWorldBestiary::startedState(TLocalWorldSession& Session)
{
    TBestiaryState& State = Session.state<TBestiaryState>();
    State.start(m_Kills[Session.character ? Session.character->creature.name : QString()]);
    return State;
}

std::vector<QByteArray> TLocalWorldBestiary::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    (void)Server;
    TBestiaryState& State = startedState(Session);
    if (Session.game)
    {
        for (const TLocalWorldCreature& Creature : Session.game->getMap().creatures)
        {
            const TWorldRace* pRace = findRaceNamed(Creature.name);
            if (pRace != nullptr && Creature.type == MonsterOfTheBestiary)
            {
                State.livingMonsters[Creature.id] = pRace->raceId;
            }
        }
    }
    std::vector<const TWorldRace*> Giants;
    for (const TWorldRace& Race : worldRaces())
    {
        if (Race.classification == QStringLiteral("Giant"))
        {
            Giants.push_back(&Race);
        }
    }
    return {summaryMessage(State), racesMessage(QStringLiteral("Giant"), Giants, State),
            raceMessage(*findRace(CaveTroll), State),
            bonusEffectsMessage(State), trackerMessage(State)};
}

bool TLocalWorldBestiary::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    try
    {
        const QString Line = describeClientMessage(Message);
        if (Line.isEmpty())
        {
            return false;
        }
        log(Server).write(Line);
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

bool TLocalWorldBestiary::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                            const QByteArray& Message)
{
    TBestiaryState& State = startedState(Session);
    if (Opcode == clientopcodes::Attack)
    {
        return readAttack(Server, Session, State, Message);
    }
    if (Opcode == clientopcodes::RequestResourceBalance)
    {
        TWireCursor Cursor(Message);
        Cursor.u8();
        const uint8_t Kind = Cursor.u8();
        noMoreBytes(Cursor, "a balance request");
        if (Kind != BonusPointsBalance)
        {
            return false;
        }
        log(Server).write(QStringLiteral("sent bonus points: %1").arg(State.bonusPoints));
        // The bonus points' balance is a signed 32-bit number, unlike the others.
        Server.sendMessages(Session, {TWireBuilder()
                                          .u8(serveropcodes::ResourceBalance)
                                          .u8(Kind)
                                          .u32(static_cast<uint32_t>(State.bonusPoints))
                                          .data()});
        return true;
    }
    // Reading the line checks the message's layout; a bad one throws to the server.
    (void)describeClientMessage(Message);
    TWireCursor Cursor(Message);
    Cursor.u8();
    std::vector<QByteArray> Answers;
    switch (Opcode)
    {
    case clientopcodes::OpenMonsterCyclopedia:
        Answers = {summaryMessage(State), bonusEffectsMessage(State)};
        break;
    case clientopcodes::OpenMonsterCyclopediaMonsters:
    {
        const uint8_t Search = Cursor.u8();
        std::vector<const TWorldRace*> Races;
        QString Name;
        if (Search == SearchByClassification)
        {
            Name = Cursor.str16();
            for (const TWorldRace& Race : worldRaces())
            {
                if (Race.classification == Name)
                {
                    Races.push_back(&Race);
                }
            }
        }
        else
        {
            for (uint16_t Count = Cursor.u16(); Count > 0; --Count)
            {
                if (const TWorldRace* pRace = findRace(Cursor.u16()))
                {
                    Races.push_back(pRace);
                }
            }
        }
        Answers = {racesMessage(Name, Races, State)};
        break;
    }
    case clientopcodes::OpenMonsterCyclopediaRace:
    {
        const uint16_t RaceId = Cursor.u16();
        TWorldRace Unknown;
        Unknown.raceId = RaceId;
        const TWorldRace* pRace = findRace(RaceId);
        Answers = {raceMessage(pRace != nullptr ? *pRace : Unknown, State)};
        break;
    }
    case clientopcodes::MonsterBonusEffectAction:
    {
        const uint8_t Effect = Cursor.u8();
        const uint8_t Action = Cursor.u8();
        const auto Known = State.unlocked.find(Effect);
        if (Known != State.unlocked.end())
        {
            const TWorldBonusEffect& Details = worldBonusEffects().at(Effect);
            if (Action == ActionUnlock && !Known->second && State.bonusPoints >= Details.cost)
            {
                Known->second = true;
                State.bonusPoints -= Details.cost;
            }
            else if (Action == ActionAssign && Known->second)
            {
                State.assigned[Effect] = Cursor.u16();
            }
            else if (Action == ActionRemove)
            {
                State.assigned.erase(Effect);
            }
        }
        Answers = {bonusEffectsMessage(State)};
        break;
    }
    case clientopcodes::TrackBestiaryRace:
    {
        const uint16_t RaceId = Cursor.u16();
        const bool Track = Cursor.u8() != 0;
        const auto Tracked = std::find(State.tracked.begin(), State.tracked.end(), RaceId);
        if (Track && Tracked == State.tracked.end() && State.tracked.size() < MaximumTrackedRaces)
        {
            State.tracked.push_back(RaceId);
        }
        else if (!Track && Tracked != State.tracked.end())
        {
            State.tracked.erase(Tracked);
        }
        Answers = {trackerMessage(State)};
        break;
    }
    default:
        return false;
    }
    Server.sendMessages(Session, Answers);
    return true;
}

bool TLocalWorldBestiary::readAttack(TLocalWorldServer& Server, TLocalWorldSession& Session, TBestiaryState& State,
                                     const QByteArray& Message)
{
    // The hunting has fought the attack out by now: a monster of a race that has left the map died,
    // and counts when this character killed it, not another before the attack.
    const uint32_t TargetId = TLocalWorldBattle::readAttack(Message).creatureId;
    const auto Living = State.livingMonsters.find(TargetId);
    if (Living == State.livingMonsters.end() || !Session.game || Session.game->findCreature(TargetId) != nullptr)
    {
        return false;
    }
    const TWorldRace& Race = *findRace(Living->second);
    State.livingMonsters.erase(Living);
    if (!Session.character || Server.getKillerOf(TargetId) != Session.character->creature.id)
    {
        return false;
    }
    const uint8_t Before = unlockState(Race, State.pKills);
    ++(*State.pKills)[Race.raceId];
    const uint8_t After = unlockState(Race, State.pKills);
    log(Server).write(QStringLiteral("kill of race %1: %2 kills, unlock state %3")
                          .arg(Race.raceId)
                          .arg(killsOf(Race, State.pKills))
                          .arg(After));
    std::vector<QByteArray> Answers;
    if (std::find(State.tracked.begin(), State.tracked.end(), Race.raceId) != State.tracked.end())
    {
        Answers.push_back(trackerMessage(State));
    }
    if (After != Before)
    {
        // As a game server does, the character is told that it learnt more of the race.
        Answers.push_back(textMessage(ModeStatus, QStringLiteral("You unlocked details for the creature '%1'.")
                                                     .arg(Race.name)));
    }
    if (!Answers.empty())
    {
        Server.sendMessages(Session, Answers);
    }
    // The battle reads the attack next.
    return false;
}

} // namespace norva::test
