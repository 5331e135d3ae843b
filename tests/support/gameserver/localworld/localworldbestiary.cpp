#include "support/gameserver/localworld/localworldbestiary.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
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
    QString classification;
    uint8_t state = 0;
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
         QStringLiteral("Giant"),
         4,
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
        {TLocalWorldBestiary::Slime,
         QStringLiteral("Slime"),
         1,
         3,
         {5, 50, 100},
         1,
         1,
         {{static_cast<uint16_t>(assetids::Vial), QStringLiteral("vial"), 1, false, 0}},
         0,
         0,
         false,
         0,
         0,
         0,
         0,
         {},
         {}},
        {TLocalWorldBestiary::Bandit,
         QStringLiteral("Human"),
         0,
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

// What the character has of the bestiary while its session lasts.
struct TBestiaryState
{
    bool started = false;
    int32_t bonusPoints = TLocalWorldBestiary::StartBonusPoints;
    std::map<uint8_t, bool> unlocked = {{0, true}, {1, false}};
    // Bonus effect id to race.
    std::map<uint8_t, uint16_t> assigned = {{0, TLocalWorldBestiary::CaveTroll}};
    std::vector<uint16_t> tracked;

    void start()
    {
        if (!started)
        {
            started = true;
            tracked = TLocalWorldBestiary::startTrackedRaces();
        }
    }
};

QByteArray summaryMessage()
{
    const std::vector<std::tuple<QString, uint16_t, uint16_t>> Classifications = {
        {QStringLiteral("Giant"), 2, 1}, {QStringLiteral("Human"), 1, 0}, {QStringLiteral("Slime"), 1, 1}};
    TWireBuilder Wire;
    Wire.u8(serveropcodes::MonsterCyclopedia).u16(static_cast<uint32_t>(Classifications.size()));
    for (const auto& [Name, Total, Known] : Classifications)
    {
        Wire.str16(Name).u16(Total).u16(Known);
    }
    return Wire.data();
}

QByteArray racesMessage(const QString& ClassificationName, const std::vector<const TWorldRace*>& Races)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::MonsterCyclopediaMonsters)
        .str16(ClassificationName)
        .u16(static_cast<uint32_t>(Races.size()));
    for (const TWorldRace* pRace : Races)
    {
        Wire.u16(pRace->raceId).u8(pRace->state);
        if (pRace->state != 0)
        {
            Wire.u8(pRace->rarity);
        }
    }
    return Wire.data();
}

QByteArray raceMessage(const TWorldRace& Race, const TBestiaryState& State)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::MonsterCyclopediaRace).u16(Race.raceId).str16(Race.classification).u8(Race.state);
    Wire.u32(Race.kills).u16(Race.stages[0]).u16(Race.stages[1]).u16(Race.stages[2]);
    if (Race.state >= 1)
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
    if (Race.state >= 2)
    {
        Wire.u16(Race.bonusPoints).u8(Race.attackRange).boolean(Race.castsSpells);
        Wire.u32(Race.hitpoints).u32(Race.experience).u16(Race.speed).u16(Race.armor);
    }
    if (Race.state >= 3)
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
    if (Race.state >= 4)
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
        if (Race.state >= 4)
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
        Wire.u16(RaceId).u32(Race.kills).u16(Race.stages[0]).u16(Race.stages[1]).u16(Race.stages[2]);
        Wire.boolean(Race.state >= 4);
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
    return {{clientopcodes::TrackBestiaryRace, 0},
            {clientopcodes::OpenMonsterCyclopedia, 0},
            {clientopcodes::OpenMonsterCyclopediaMonsters, 0},
            {clientopcodes::OpenMonsterCyclopediaRace, 0},
            {clientopcodes::MonsterBonusEffectAction, 0}};
}

std::vector<QByteArray> TLocalWorldBestiary::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    (void)Server;
    TBestiaryState& State = Session.state<TBestiaryState>();
    State.start();
    std::vector<const TWorldRace*> Giants;
    for (const TWorldRace& Race : worldRaces())
    {
        if (Race.classification == QStringLiteral("Giant"))
        {
            Giants.push_back(&Race);
        }
    }
    return {summaryMessage(), racesMessage(QStringLiteral("Giant"), Giants), raceMessage(*findRace(CaveTroll), State),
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
    TBestiaryState& State = Session.state<TBestiaryState>();
    State.start();
    // Reading the line checks the message's layout; a bad one throws to the server.
    (void)describeClientMessage(Message);
    TWireCursor Cursor(Message);
    Cursor.u8();
    std::vector<QByteArray> Answers;
    switch (Opcode)
    {
    case clientopcodes::OpenMonsterCyclopedia:
        Answers = {summaryMessage(), bonusEffectsMessage(State)};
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
        Answers = {racesMessage(Name, Races)};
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

} // namespace norva::test
