#include "support/gameserver/localworld/localworldprey.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace norva::test
{

namespace
{

// The messages of the prey system, client and server, by the wire tables.
constexpr uint8_t PreyActionOpcode = 235;
constexpr uint8_t HuntingTaskActionOpcode = 186;
constexpr uint8_t ServerPreyTimeLeft = 231;
constexpr uint8_t ServerPreyData = 232;
constexpr uint8_t ServerPreyPrices = 233;
constexpr uint8_t ServerMessageDialog = 237;
constexpr uint8_t ServerHuntingTaskBaseData = 186;
constexpr uint8_t ServerHuntingTaskData = 187;

// The prey actions.
constexpr uint8_t PreyListReroll = 0;
constexpr uint8_t PreyBonusReroll = 1;
constexpr uint8_t PreySelectFromList = 2;
constexpr uint8_t PreyShowBestiary = 3;
constexpr uint8_t PreySelectFromBestiary = 4;
constexpr uint8_t PreySetExtendType = 5;
// The hunting-task actions.
constexpr uint8_t TaskListReroll = 0;
constexpr uint8_t TaskRewardReroll = 1;
constexpr uint8_t TaskEnableRaceSelection = 2;
constexpr uint8_t TaskStart = 3;
constexpr uint8_t TaskCancel = 4;
constexpr uint8_t TaskClaimReward = 5;

constexpr uint8_t PreyBankGoldBalance = 0;
constexpr uint8_t PreyInventoryGoldBalance = 1;
constexpr uint8_t ResourcePreyWildcards = 10;
constexpr uint8_t ResourceHuntingTaskTokens = 50;
constexpr uint8_t DialogPreyMessage = 20;
constexpr uint8_t DialogPreyError = 21;
constexpr uint8_t PreySlotCount = 3;
// The bonus types 0 to 3 and the highest grade.
constexpr uint8_t PreyBonusTypes = 4;
constexpr uint8_t PreyMaximumGrade = 10;
// The monsters' colours (head, torso, legs, detail), as the map shows the world's creatures.
constexpr uint8_t PreyOutfitColours[] = {78, 69, 58, 76};

// Difficulty of a race: the slime harmless, the bandit easy, the cave troll hard.
uint8_t preyRaceDifficulty(uint16_t RaceId)
{
    switch (RaceId)
    {
    case TLocalWorldPrey::Slime:
        return 0;
    case TLocalWorldPrey::Bandit:
        return 2;
    default:
        return 4;
    }
}

// The reward table's row of a difficulty and rating: kills and tokens of the small and the big
// amount.
struct TPreyRewardRow
{
    uint16_t smallKills = 0;
    uint16_t smallReward = 0;
    uint16_t bigKills = 0;
    uint16_t bigReward = 0;
};

TPreyRewardRow preyRewardRow(uint8_t Difficulty, uint8_t Rating)
{
    TPreyRewardRow Row;
    Row.smallKills = static_cast<uint16_t>(100 + 50 * Difficulty);
    Row.smallReward = static_cast<uint16_t>(10 * Rating + 5 * Difficulty);
    Row.bigKills = static_cast<uint16_t>(Row.smallKills * 3);
    Row.bigReward = static_cast<uint16_t>(Row.smallReward * 4);
    return Row;
}

constexpr uint8_t PreyDifficulties[] = {0, 2, 4};

const TLocalWorldPrey::TMonster* findPreyMonster(uint16_t RaceId)
{
    static const std::vector<TLocalWorldPrey::TMonster> Monsters = TLocalWorldPrey::worldMonsters();
    const auto Found =
        std::find_if(Monsters.begin(), Monsters.end(),
                     [RaceId](const TLocalWorldPrey::TMonster& Monster) { return Monster.raceId == RaceId; });
    return Found != Monsters.end() ? &*Found : nullptr;
}

std::vector<uint16_t> allPreyRaces()
{
    std::vector<uint16_t> Races;
    for (const TLocalWorldPrey::TMonster& Monster : TLocalWorldPrey::worldMonsters())
    {
        Races.push_back(Monster.raceId);
    }
    std::sort(Races.begin(), Races.end());
    return Races;
}

// What the character has of the prey system, from one session to its next: the slots with their
// waits counting down while it does not play, the wildcards and the tokens.
struct TPreyState
{
    bool started = false;
    std::vector<TLocalWorldPrey::TPreySlot> prey;
    std::vector<TLocalWorldPrey::TTaskSlot> tasks;
    uint32_t wildcards = TLocalWorldPrey::StartWildcards;
    uint32_t tokens = TLocalWorldPrey::StartTokens;

    void start()
    {
        if (!started)
        {
            started = true;
            prey = TLocalWorldPrey::startPreySlots();
            tasks = TLocalWorldPrey::startTaskSlots();
        }
    }
};

QString describePreySlot(uint8_t SlotId, const TLocalWorldPrey::TPreySlot& Slot)
{
    QString Text = QStringLiteral("prey data slot %1 state %2").arg(SlotId).arg(Slot.state);
    switch (Slot.state)
    {
    case TLocalWorldPrey::PreyLocked:
        Text += QStringLiteral(" unlock %1").arg(Slot.unlockOption);
        break;
    case TLocalWorldPrey::PreyActive:
        Text += QStringLiteral(" monster %1 bonus %2 value %3 grade %4 time left %5")
                    .arg(Slot.monsters.empty() ? QString() : Slot.monsters.front().name)
                    .arg(Slot.bonusType)
                    .arg(Slot.bonusValue)
                    .arg(Slot.bonusGrade)
                    .arg(Slot.timeLeft);
        break;
    case TLocalWorldPrey::PreyGridChangeMonster:
    case TLocalWorldPrey::PreyBestiaryChangeMonster:
        Text +=
            QStringLiteral(" bonus %1 value %2 grade %3").arg(Slot.bonusType).arg(Slot.bonusValue).arg(Slot.bonusGrade);
        break;
    default:
        break;
    }
    if (Slot.state == TLocalWorldPrey::PreyGrid || Slot.state == TLocalWorldPrey::PreyGridChangeMonster)
    {
        QStringList Names;
        for (const TLocalWorldPrey::TMonster& Monster : Slot.monsters)
        {
            Names << Monster.name;
        }
        Text += QStringLiteral(" monsters %1").arg(Names.join(QStringLiteral(", ")));
    }
    if (Slot.state == TLocalWorldPrey::PreyBestiary || Slot.state == TLocalWorldPrey::PreyBestiaryChangeMonster)
    {
        QStringList Races;
        for (const uint16_t Race : Slot.races)
        {
            Races << QString::number(Race);
        }
        Text += QStringLiteral(" races %1").arg(Races.join(QLatin1Char(',')));
    }
    return Text + QStringLiteral(" free reroll %1 extend %2").arg(Slot.freeReroll.secondsLeft()).arg(Slot.extendType);
}

QString describeTaskSlot(uint8_t SlotId, const TLocalWorldPrey::TTaskSlot& Slot)
{
    QString Text = QStringLiteral("hunting task data slot %1 state %2").arg(SlotId).arg(Slot.state);
    switch (Slot.state)
    {
    case TLocalWorldPrey::TaskLocked:
        Text += QStringLiteral(" unlock %1").arg(Slot.unlockOption);
        break;
    case TLocalWorldPrey::TaskGrid:
    case TLocalWorldPrey::TaskAll:
    {
        QStringList Races;
        for (const auto& [Race, Big] : Slot.races)
        {
            Races << QString::number(Race) + (Big ? QStringLiteral("+big") : QString());
        }
        Text += QStringLiteral(" races %1").arg(Races.join(QLatin1Char(',')));
        break;
    }
    case TLocalWorldPrey::TaskRunning:
    case TLocalWorldPrey::TaskFinished:
        Text += QStringLiteral(" race %1 big %2 to hunt %3 hunted %4 rating %5")
                    .arg(Slot.races.empty() ? 0 : Slot.races.front().first)
                    .arg(Slot.bigAmount ? 1 : 0)
                    .arg(Slot.toHunt)
                    .arg(Slot.hunted)
                    .arg(Slot.rating);
        break;
    default:
        break;
    }
    return Text + QStringLiteral(" free reroll %1").arg(Slot.freeReroll.secondsLeft());
}

TWireBuilder& appendPreyMonster(TWireBuilder& Wire, const TLocalWorldPrey::TMonster& Monster)
{
    Wire.str16(Monster.name).u16(Monster.outfit);
    if (Monster.outfit != 0)
    {
        for (const uint8_t Colour : PreyOutfitColours)
        {
            Wire.u8(Colour);
        }
        // No add-ons.
        Wire.u8(0);
    }
    else
    {
        // No object shown instead of an outfit.
        Wire.u16(0);
    }
    return Wire;
}

// Answers and their lines, sent in one packet.
class TPreyAnswers
{
public:
    TPreyAnswers(TLocalWorldServer& Server, const TLocalWorldLog& Log)
        : m_Server(Server)
        , m_Log(Log)
    {
    }
    void add(QByteArray Message, const QString& Line)
    {
        m_Log.write(QStringLiteral("sent ") + Line);
        m_Messages.push_back(std::move(Message));
    }
    void preySlot(const TPreyState& State, uint8_t SlotId)
    {
        add(TLocalWorldPrey::preyDataMessage(SlotId, State.prey[SlotId]), describePreySlot(SlotId, State.prey[SlotId]));
    }
    void taskSlot(const TPreyState& State, uint8_t SlotId)
    {
        add(TLocalWorldPrey::huntingTaskDataMessage(SlotId, State.tasks[SlotId]),
            describeTaskSlot(SlotId, State.tasks[SlotId]));
    }
    void wildcards(const TPreyState& State)
    {
        add(TLocalWorldPrey::resourceBalanceMessage(ResourcePreyWildcards, State.wildcards),
            QStringLiteral("resource balance %1: %2").arg(ResourcePreyWildcards).arg(State.wildcards));
    }
    void tokens(const TPreyState& State)
    {
        add(TLocalWorldPrey::resourceBalanceMessage(ResourceHuntingTaskTokens, State.tokens),
            QStringLiteral("resource balance %1: %2").arg(ResourceHuntingTaskTokens).arg(State.tokens));
    }
    void error(const QString& Text)
    {
        add(TLocalWorldPrey::messageDialogMessage(DialogPreyError, Text),
            QStringLiteral("message dialog %1: %2").arg(DialogPreyError).arg(Text));
    }
    const std::vector<QByteArray>& messages() const { return m_Messages; }
    void send(TLocalWorldSession& Session) { m_Server.sendMessages(Session, m_Messages); }

private:
    TLocalWorldServer& m_Server;
    TLocalWorldLog m_Log;
    std::vector<QByteArray> m_Messages;
};

// The character pays Price gold for What (its new balances are sent) or, having less, is told
// what it lacks.
bool payPreyGold(TLocalWorldCharacter* pCharacter, const QString& What, uint32_t Price, TPreyAnswers& Answers)
{
    if (pCharacter == nullptr)
    {
        return true;
    }
    if (!pCharacter->payGold(Price))
    {
        const QLocale English(QLocale::English);
        Answers.error(
            QStringLiteral("You do not have enough gold: %1 costs %2 gold, you have %3 gold.")
                .arg(What, English.toString(Price),
                     English.toString(static_cast<qulonglong>(pCharacter->bankGold + pCharacter->inventoryGold))));
        return false;
    }
    Answers.add(TLocalWorldPrey::resourceBalanceMessage(PreyBankGoldBalance, pCharacter->bankGold),
                QStringLiteral("resource balance %1: %2").arg(PreyBankGoldBalance).arg(pCharacter->bankGold));
    Answers.add(TLocalWorldPrey::resourceBalanceMessage(PreyInventoryGoldBalance, pCharacter->inventoryGold),
                QStringLiteral("resource balance %1: %2").arg(PreyInventoryGoldBalance).arg(pCharacter->inventoryGold));
    return true;
}

// A list reroll is free while the slot's wait is over; else it costs Price gold.
bool payListReroll(TLocalWorldCharacter* pCharacter, uint32_t FreeRerollSeconds, uint32_t Price, TPreyAnswers& Answers)
{
    return FreeRerollSeconds == 0 || payPreyGold(pCharacter, QStringLiteral("the list reroll"), Price, Answers);
}

// The next list of a reroll: the same monsters, the first moved to the end.
template <typename T>
std::vector<T> rotatedPreyList(std::vector<T> List)
{
    if (!List.empty())
    {
        std::rotate(List.begin(), List.begin() + 1, List.end());
    }
    return List;
}

std::vector<std::pair<uint16_t, bool>> taskGridRaces()
{
    // The bandit's big amount is unlocked.
    return {{TLocalWorldPrey::CaveTroll, false}, {TLocalWorldPrey::Slime, false}, {TLocalWorldPrey::Bandit, true}};
}

void answerPreyAction(TPreyState& State, TLocalWorldCharacter* pCharacter, TPreyAnswers& Answers, TWireCursor& Cursor)
{
    const uint8_t SlotId = Cursor.u8();
    const uint8_t Action = Cursor.u8();
    if (SlotId >= PreySlotCount)
    {
        Answers.error(QStringLiteral("There is no such prey slot."));
        return;
    }
    TLocalWorldPrey::TPreySlot& Slot = State.prey[SlotId];
    if (Slot.state == TLocalWorldPrey::PreyLocked)
    {
        Answers.error(QStringLiteral("This prey slot is locked."));
        return;
    }
    const bool Active = Slot.state == TLocalWorldPrey::PreyActive;
    switch (Action)
    {
    case PreyListReroll:
    {
        if (!payListReroll(pCharacter, Slot.freeReroll.secondsLeft(), TLocalWorldPrey::ListRerollPrice, Answers))
        {
            return;
        }
        const bool Grid =
            Slot.state == TLocalWorldPrey::PreyGrid || Slot.state == TLocalWorldPrey::PreyGridChangeMonster;
        Slot.monsters = rotatedPreyList(Grid ? Slot.monsters : TLocalWorldPrey::worldMonsters());
        Slot.state = TLocalWorldPrey::PreyGrid;
        Slot.races.clear();
        Slot.timeLeft = 0;
        Slot.freeReroll = TLocalWorldPrey::FreeRerollWait;
        Answers.preySlot(State, SlotId);
        return;
    }
    case PreyBonusReroll:
        if (!Active)
        {
            Answers.error(QStringLiteral("Only an active prey has a bonus to reroll."));
        }
        else if (State.wildcards < TLocalWorldPrey::BonusRerollPrice)
        {
            Answers.error(QStringLiteral("You do not have enough prey wildcards."));
        }
        else
        {
            State.wildcards -= TLocalWorldPrey::BonusRerollPrice;
            Slot.bonusType = static_cast<uint8_t>((Slot.bonusType + 1) % PreyBonusTypes);
            Slot.bonusGrade = std::min<uint8_t>(PreyMaximumGrade, static_cast<uint8_t>(Slot.bonusGrade + 1));
            Slot.bonusValue = static_cast<uint16_t>(15 + 5 * Slot.bonusGrade);
            Answers.preySlot(State, SlotId);
            Answers.wildcards(State);
        }
        return;
    case PreySelectFromList:
    {
        const uint8_t Index = Cursor.u8();
        const bool Grid =
            Slot.state == TLocalWorldPrey::PreyGrid || Slot.state == TLocalWorldPrey::PreyGridChangeMonster;
        if (!Grid || Index >= Slot.monsters.size())
        {
            Answers.error(QStringLiteral("There is no such monster to choose."));
            return;
        }
        if (Slot.state == TLocalWorldPrey::PreyGrid)
        {
            Slot.bonusType = 0;
            Slot.bonusGrade = 3;
            Slot.bonusValue = 30;
        }
        Slot.monsters = {Slot.monsters[Index]};
        Slot.state = TLocalWorldPrey::PreyActive;
        Slot.timeLeft = TLocalWorldPrey::PreyDuration;
        Answers.preySlot(State, SlotId);
        return;
    }
    case PreyShowBestiary:
        if (State.wildcards < TLocalWorldPrey::ChoosePreyPrice)
        {
            Answers.error(QStringLiteral("You do not have enough prey wildcards."));
            return;
        }
        State.wildcards -= TLocalWorldPrey::ChoosePreyPrice;
        Slot.state = Active ? TLocalWorldPrey::PreyBestiaryChangeMonster : TLocalWorldPrey::PreyBestiary;
        Slot.races = allPreyRaces();
        Slot.monsters.clear();
        Slot.timeLeft = 0;
        Answers.preySlot(State, SlotId);
        Answers.wildcards(State);
        return;
    case PreySelectFromBestiary:
    {
        const uint16_t RaceId = Cursor.u16();
        const bool Bestiary =
            Slot.state == TLocalWorldPrey::PreyBestiary || Slot.state == TLocalWorldPrey::PreyBestiaryChangeMonster;
        const TLocalWorldPrey::TMonster* pMonster = findPreyMonster(RaceId);
        if (!Bestiary || pMonster == nullptr ||
            std::find(Slot.races.begin(), Slot.races.end(), RaceId) == Slot.races.end())
        {
            Answers.error(QStringLiteral("There is no such monster to choose."));
            return;
        }
        if (Slot.state == TLocalWorldPrey::PreyBestiary)
        {
            Slot.bonusType = 1;
            Slot.bonusGrade = 3;
            Slot.bonusValue = 30;
        }
        Slot.monsters = {*pMonster};
        Slot.races.clear();
        Slot.state = TLocalWorldPrey::PreyActive;
        Slot.timeLeft = TLocalWorldPrey::PreyDuration;
        Answers.preySlot(State, SlotId);
        return;
    }
    case PreySetExtendType:
        Slot.extendType = Cursor.u8();
        Answers.preySlot(State, SlotId);
        return;
    default:
        return;
    }
}

void answerTaskAction(TPreyState& State, TLocalWorldCharacter* pCharacter, TPreyAnswers& Answers, TWireCursor& Cursor)
{
    const uint8_t SlotId = Cursor.u8();
    const uint8_t Action = Cursor.u8();
    if (SlotId >= PreySlotCount)
    {
        Answers.error(QStringLiteral("There is no such hunting task slot."));
        return;
    }
    TLocalWorldPrey::TTaskSlot& Slot = State.tasks[SlotId];
    if (Slot.state == TLocalWorldPrey::TaskLocked)
    {
        Answers.error(QStringLiteral("This hunting task slot is locked."));
        return;
    }
    const bool Choosing = Slot.state == TLocalWorldPrey::TaskGrid || Slot.state == TLocalWorldPrey::TaskAll;
    const bool Hunting = Slot.state == TLocalWorldPrey::TaskRunning || Slot.state == TLocalWorldPrey::TaskFinished;
    switch (Action)
    {
    case TaskListReroll:
        if (!Choosing)
        {
            Answers.error(QStringLiteral("There is no list of races to reroll."));
            return;
        }
        if (!payListReroll(pCharacter, Slot.freeReroll.secondsLeft(), TLocalWorldPrey::TaskListRerollPrice, Answers))
        {
            return;
        }
        Slot.races = rotatedPreyList(Slot.state == TLocalWorldPrey::TaskGrid ? Slot.races : taskGridRaces());
        Slot.state = TLocalWorldPrey::TaskGrid;
        Slot.freeReroll = TLocalWorldPrey::FreeRerollWait;
        Answers.taskSlot(State, SlotId);
        return;
    // A reward reroll and the choice among all races are paid in prey wildcards.
    case TaskRewardReroll:
        if (!Hunting || State.wildcards < TLocalWorldPrey::TaskRewardRerollPrice)
        {
            Answers.error(QStringLiteral("The reward cannot be rerolled now."));
            return;
        }
        State.wildcards -= TLocalWorldPrey::TaskRewardRerollPrice;
        Slot.rating = static_cast<uint8_t>(Slot.rating % 5 + 1);
        Answers.taskSlot(State, SlotId);
        Answers.wildcards(State);
        return;
    case TaskEnableRaceSelection:
        if (Slot.state != TLocalWorldPrey::TaskGrid || State.wildcards < TLocalWorldPrey::TaskRaceSelectionPrice)
        {
            Answers.error(QStringLiteral("The races cannot be opened now."));
            return;
        }
        State.wildcards -= TLocalWorldPrey::TaskRaceSelectionPrice;
        Slot.state = TLocalWorldPrey::TaskAll;
        Slot.races.clear();
        for (const uint16_t RaceId : allPreyRaces())
        {
            Slot.races.emplace_back(RaceId, RaceId == TLocalWorldPrey::Bandit);
        }
        Answers.taskSlot(State, SlotId);
        Answers.wildcards(State);
        return;
    case TaskStart:
    {
        const bool Big = Cursor.u8() != 0;
        const uint16_t RaceId = Cursor.u16();
        const auto Offered = std::find_if(Slot.races.begin(), Slot.races.end(),
                                          [RaceId](const auto& Race) { return Race.first == RaceId; });
        if (!Choosing || Offered == Slot.races.end() || (Big && !Offered->second))
        {
            Answers.error(QStringLiteral("This hunting task cannot be started."));
            return;
        }
        const TPreyRewardRow Row = preyRewardRow(preyRaceDifficulty(RaceId), 1);
        Slot.races = {*Offered};
        Slot.state = TLocalWorldPrey::TaskRunning;
        Slot.bigAmount = Big;
        Slot.toHunt = Big ? Row.bigKills : Row.smallKills;
        Slot.hunted = 0;
        Slot.rating = 1;
        Answers.taskSlot(State, SlotId);
        return;
    }
    case TaskCancel:
        if (!Hunting)
        {
            Answers.error(QStringLiteral("There is no hunting task to cancel."));
            return;
        }
        if (!payPreyGold(pCharacter, QStringLiteral("cancelling the hunting task"), TLocalWorldPrey::TaskCancelPrice,
                         Answers))
        {
            return;
        }
        Slot = TLocalWorldPrey::TTaskSlot();
        Slot.state = TLocalWorldPrey::TaskGrid;
        Slot.races = taskGridRaces();
        Answers.taskSlot(State, SlotId);
        return;
    case TaskClaimReward:
    {
        if (!Hunting || Slot.hunted < Slot.toHunt || Slot.races.empty())
        {
            Answers.error(QStringLiteral("The hunting task is not finished yet."));
            return;
        }
        const TPreyRewardRow Row = preyRewardRow(preyRaceDifficulty(Slot.races.front().first), Slot.rating);
        State.tokens += Slot.bigAmount ? Row.bigReward : Row.smallReward;
        Slot = TLocalWorldPrey::TTaskSlot();
        Answers.taskSlot(State, SlotId);
        Answers.tokens(State);
        return;
    }
    default:
        return;
    }
}

// The prey system of the session's character, which outlasts the session; started once.
TPreyState& preyState(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    TPreyState& State = Session.character ? Server.characterStates(*Session.character).get<TPreyState>()
                                          : Session.state<TPreyState>();
    State.start();
    return State;
}

} // namespace

std::vector<TLocalWorldPrey::TMonster> TLocalWorldPrey::worldMonsters()
{
    const auto Outfit = static_cast<uint16_t>(assetgen::ids::Outfit);
    const auto SmallOutfit = static_cast<uint16_t>(assetgen::ids::SmallOutfit);
    return {{CaveTroll, QStringLiteral("cave troll"), static_cast<uint16_t>(assetgen::ids::TrollOutfit)},
            {Slime, QStringLiteral("slime"), SmallOutfit},
            {Bandit, QStringLiteral("bandit"), Outfit}};
}

std::vector<TLocalWorldPrey::TPreySlot> TLocalWorldPrey::startPreySlots()
{
    TPreySlot Active;
    Active.state = PreyActive;
    Active.monsters = {*findPreyMonster(Slime)};
    Active.bonusType = 2;
    Active.bonusValue = 40;
    Active.bonusGrade = 5;
    Active.timeLeft = 3600;
    Active.freeReroll = 1200;

    TPreySlot Choosing;
    Choosing.state = PreyGrid;
    Choosing.monsters = worldMonsters();

    TPreySlot Locked;
    Locked.state = PreyLocked;
    Locked.unlockOption = 1;
    return {Active, Choosing, Locked};
}

std::vector<TLocalWorldPrey::TTaskSlot> TLocalWorldPrey::startTaskSlots()
{
    TTaskSlot Choosing;
    Choosing.state = TaskGrid;
    Choosing.races = taskGridRaces();

    TTaskSlot Running;
    Running.state = TaskRunning;
    Running.races = {{Bandit, true}};
    Running.toHunt = 200;
    Running.hunted = 35;
    Running.rating = 3;

    TTaskSlot Locked;
    Locked.state = TaskLocked;
    Locked.unlockOption = 0;
    return {Choosing, Running, Locked};
}

QByteArray TLocalWorldPrey::preyDataMessage(uint8_t SlotId, const TPreySlot& Slot)
{
    TWireBuilder Wire;
    Wire.u8(ServerPreyData).u8(SlotId).u8(Slot.state);
    switch (Slot.state)
    {
    case PreyLocked:
        Wire.u8(Slot.unlockOption);
        break;
    case PreyActive:
        appendPreyMonster(Wire, Slot.monsters.empty() ? TMonster() : Slot.monsters.front());
        Wire.u8(Slot.bonusType).u16(Slot.bonusValue).u8(Slot.bonusGrade).u16(Slot.timeLeft);
        break;
    case PreyGridChangeMonster:
    case PreyBestiaryChangeMonster:
        Wire.u8(Slot.bonusType).u16(Slot.bonusValue).u8(Slot.bonusGrade);
        break;
    default:
        break;
    }
    if (Slot.state == PreyGrid || Slot.state == PreyGridChangeMonster)
    {
        Wire.u8(static_cast<uint32_t>(Slot.monsters.size()));
        for (const TMonster& Monster : Slot.monsters)
        {
            appendPreyMonster(Wire, Monster);
        }
    }
    if (Slot.state == PreyBestiary || Slot.state == PreyBestiaryChangeMonster)
    {
        Wire.u16(static_cast<uint32_t>(Slot.races.size()));
        for (const uint16_t Race : Slot.races)
        {
            Wire.u16(Race);
        }
    }
    return Wire.u32(Slot.freeReroll.secondsLeft()).u8(Slot.extendType).data();
}

QByteArray TLocalWorldPrey::preyTimeLeftMessage(uint8_t SlotId, uint16_t Seconds)
{
    return TWireBuilder().u8(ServerPreyTimeLeft).u8(SlotId).u16(Seconds).data();
}

QByteArray TLocalWorldPrey::preyPricesMessage()
{
    return TWireBuilder()
        .u8(ServerPreyPrices)
        .u32(ListRerollPrice)
        .u8(BonusRerollPrice)
        .u8(ChoosePreyPrice)
        .u32(TaskListRerollPrice)
        .u32(TaskCancelPrice)
        .u8(TaskRaceSelectionPrice)
        .u8(TaskRewardRerollPrice)
        .data();
}

QByteArray TLocalWorldPrey::resourceBalanceMessage(uint8_t Type, uint64_t Amount)
{
    return TWireBuilder().u8(serveropcodes::ResourceBalance).u8(Type).u64(Amount).data();
}

QByteArray TLocalWorldPrey::huntingTaskBaseDataMessage()
{
    TWireBuilder Wire;
    const std::vector<uint16_t> Races = allPreyRaces();
    Wire.u8(ServerHuntingTaskBaseData).u16(static_cast<uint32_t>(Races.size()));
    for (const uint16_t Race : Races)
    {
        Wire.u16(Race).u8(preyRaceDifficulty(Race));
    }
    Wire.u8(static_cast<uint32_t>(std::size(PreyDifficulties) * 5));
    for (const uint8_t Difficulty : PreyDifficulties)
    {
        for (uint8_t Rating = 1; Rating <= 5; ++Rating)
        {
            const TPreyRewardRow Row = preyRewardRow(Difficulty, Rating);
            Wire.u8(Difficulty)
                .u8(Rating)
                .u16(Row.smallKills)
                .u16(Row.smallReward)
                .u16(Row.bigKills)
                .u16(Row.bigReward);
        }
    }
    return Wire.data();
}

QByteArray TLocalWorldPrey::huntingTaskDataMessage(uint8_t SlotId, const TTaskSlot& Slot)
{
    TWireBuilder Wire;
    Wire.u8(ServerHuntingTaskData).u8(SlotId).u8(Slot.state);
    switch (Slot.state)
    {
    case TaskLocked:
        Wire.u8(Slot.unlockOption);
        break;
    case TaskGrid:
    case TaskAll:
        Wire.u16(static_cast<uint32_t>(Slot.races.size()));
        for (const auto& [Race, Big] : Slot.races)
        {
            Wire.u16(Race).boolean(Big);
        }
        break;
    case TaskRunning:
    case TaskFinished:
        // The goal comes before the progress.
        Wire.u16(Slot.races.empty() ? 0 : Slot.races.front().first)
            .boolean(Slot.bigAmount)
            .u16(Slot.toHunt)
            .u16(Slot.hunted)
            .u8(Slot.rating);
        break;
    default:
        break;
    }
    return Wire.u32(Slot.freeReroll.secondsLeft()).data();
}

QByteArray TLocalWorldPrey::messageDialogMessage(uint8_t Type, const QString& Text)
{
    return TWireBuilder().u8(ServerMessageDialog).u8(Type).str16(Text).data();
}

QString TLocalWorldPrey::describeClientMessage(const QByteArray& Message)
{
    if (Message.isEmpty())
    {
        return QString();
    }
    TWireCursor Cursor(Message);
    switch (Cursor.u8())
    {
    case PreyActionOpcode:
    {
        const uint8_t SlotId = Cursor.u8();
        const uint8_t Action = Cursor.u8();
        QString Line = QStringLiteral("prey action slot %1 action %2").arg(SlotId).arg(Action);
        if (Action == PreySelectFromList)
        {
            Line += QStringLiteral(" index %1").arg(Cursor.u8());
        }
        else if (Action == PreySelectFromBestiary)
        {
            Line += QStringLiteral(" race %1").arg(Cursor.u16());
        }
        else if (Action == PreySetExtendType)
        {
            const uint8_t Type = Cursor.u8();
            if (Type > 2)
            {
                throw std::runtime_error("an automatic extension the prey system lacks");
            }
            Line += QStringLiteral(" extend %1").arg(Type);
        }
        else if (Action > PreySetExtendType)
        {
            throw std::runtime_error("an unknown prey action");
        }
        noMoreBytes(Cursor, "the prey action");
        return Line;
    }
    case HuntingTaskActionOpcode:
    {
        const uint8_t SlotId = Cursor.u8();
        const uint8_t Action = Cursor.u8();
        QString Line = QStringLiteral("hunting task action slot %1 action %2").arg(SlotId).arg(Action);
        if (Action == TaskStart)
        {
            const uint8_t Big = Cursor.u8();
            Line += QStringLiteral(" big %1 race %2").arg(Big).arg(Cursor.u16());
        }
        else if (Action > TaskClaimReward)
        {
            throw std::runtime_error("an unknown hunting-task action");
        }
        noMoreBytes(Cursor, "the hunting-task action");
        return Line;
    }
    default:
        return QString();
    }
}

void TLocalWorldPrey::grantWildcards(TLocalWorldServer& Server, TLocalWorldSession& Session, uint32_t Amount)
{
    TPreyState& State = preyState(Server, Session);
    State.wildcards += Amount;
    TPreyAnswers Answers(Server, TLocalWorldLog(Server, TLocalWorldPrey().getLogPrefix()));
    Answers.wildcards(State);
    Answers.send(Session);
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldPrey::getClientOpcodes() const
{
    // The balances of the wildcards and the tokens, before the gold's.
    return {{PreyActionOpcode, 0}, {HuntingTaskActionOpcode, 0}, {clientopcodes::RequestResourceBalance, BalanceTurn}};
}

std::vector<QByteArray> TLocalWorldPrey::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    TPreyState& State = preyState(Server, Session);
    TPreyAnswers Answers(Server, log(Server));
    for (uint8_t SlotId = 0; SlotId < PreySlotCount; ++SlotId)
    {
        Answers.preySlot(State, SlotId);
    }
    Answers.add(preyPricesMessage(),
                QStringLiteral("prey prices: list reroll %1, bonus reroll %2, choose prey %3, task list reroll %4, "
                               "task cancel %5, task race selection %6, task reward reroll %7")
                    .arg(ListRerollPrice)
                    .arg(BonusRerollPrice)
                    .arg(ChoosePreyPrice)
                    .arg(TaskListRerollPrice)
                    .arg(TaskCancelPrice)
                    .arg(TaskRaceSelectionPrice)
                    .arg(TaskRewardRerollPrice));
    Answers.wildcards(State);
    Answers.tokens(State);
    Answers.add(huntingTaskBaseDataMessage(), QStringLiteral("hunting task base data: %1 races, %2 rewards")
                                                  .arg(allPreyRaces().size())
                                                  .arg(std::size(PreyDifficulties) * 5));
    for (uint8_t SlotId = 0; SlotId < PreySlotCount; ++SlotId)
    {
        Answers.taskSlot(State, SlotId);
    }
    return Answers.messages();
}

bool TLocalWorldPrey::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    try
    {
        const QString Line = describeClientMessage(Message);
        if (Line.isEmpty())
        {
            return false;
        }
        log(Server).write(QStringLiteral("received ") + Line);
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

bool TLocalWorldPrey::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                        const QByteArray& Message)
{
    TPreyState& State = preyState(Server, Session);
    // Reading the line checks the message's layout; a bad one throws to the server.
    (void)describeClientMessage(Message);
    TWireCursor Cursor(Message);
    Cursor.u8();
    TPreyAnswers Answers(Server, log(Server));
    if (Opcode == clientopcodes::RequestResourceBalance)
    {
        const uint8_t Kind = Cursor.u8();
        noMoreBytes(Cursor, "a balance request");
        if (Kind == ResourcePreyWildcards)
        {
            Answers.wildcards(State);
        }
        else if (Kind == ResourceHuntingTaskTokens)
        {
            Answers.tokens(State);
        }
        else
        {
            // The gold's and the other features' balances.
            return false;
        }
    }
    else if (Opcode == PreyActionOpcode)
    {
        answerPreyAction(State, Session.character.get(), Answers, Cursor);
    }
    else if (Opcode == HuntingTaskActionOpcode)
    {
        answerTaskAction(State, Session.character.get(), Answers, Cursor);
    }
    else
    {
        return false;
    }
    Answers.send(Session);
    return true;
}

} // namespace norva::test
