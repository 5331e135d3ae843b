#include "support/gameserver/localworld/localworlddailyreward.h"

#include "support/assetgen/assetgenerator.h"
#include "support/dailyrewards/dailyrewardsfile.h"
#include "support/dailyrewards/serverday.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <stdexcept>
#include <utility>
#include <vector>

namespace norva::test
{

namespace ids = assetgen::ids;

namespace
{

constexpr uint8_t RewardPickItems = 1;
constexpr uint8_t RewardFixedItems = 2;
constexpr uint8_t BundleObject = 1;
constexpr uint8_t BundlePreyWildcards = 2;
constexpr uint8_t BundleXpBoost = 3;
constexpr uint8_t StreakAlreadyCollected = 0;
constexpr uint8_t StreakRunning = 2;

constexpr uint8_t StreakStateAlreadyCollected = StreakAlreadyCollected;
constexpr uint8_t NoticeNotCollectable = 2;
constexpr uint8_t DialogDailyReward = 40;
constexpr uint8_t JokerResource = 21;

struct TDailyRewardHistoryLine
{
    uint32_t time;
    uint8_t kind;
    QString text;
    uint16_t streak;
};

// What the character has of the reward wall, kept from one session to the next: the server day it
// last collected on, the next day of the wall, its streak, instant reward accesses and history
// (oldest first).
struct TDailyRewardState
{
    QDate collectedOn;
    uint8_t position = 0;
    uint16_t streakLength = TLocalWorldDailyReward::StreakLength;
    uint32_t instantRewardAccesses = TLocalWorldDailyReward::InstantRewardAccesses;
    std::vector<TDailyRewardHistoryLine> history = {
        {1700000000, 0, QStringLiteral("Collected the reward of day 1"), 1},
        {1700090000, 1, QStringLiteral("Streak restored by customer support"), 3}};

    // A returning character received its reward for returning.
    bool returnerRewardGiven = false;

    bool collectedToday() const { return collectedOn.isValid() && collectedOn == serverDay(); }
};

// The next server save, when a reward collected today is followed by the next one.
uint32_t nextRewardUnlock()
{
    return static_cast<uint32_t>(nextServerSave().toSecsSinceEpoch());
}

using TRewardMessage = std::pair<QByteArray, QString>;

// A free reward: pick two of a sword, a torch and an axe, at the weights the world gives them.
void appendPickItems(TWireBuilder& Wire, QStringList& Line)
{
    const uint16_t Objects[] = {ids::Sword, ids::Torch, ids::Axe};
    Wire.u8(RewardPickItems).u8(2).u8(static_cast<uint32_t>(std::size(Objects)));
    QStringList Parts;
    for (const uint16_t Id : Objects)
    {
        const uint32_t Weight = localWorldObjectWeight(Id);
        Wire.u16(Id).str16(assetgen::objectName(Id)).u32(Weight);
        Parts.append(QStringLiteral("%1 weight %2").arg(Id).arg(Weight));
    }
    Line.append(QStringLiteral("pick 2 of ") + Parts.join(QStringLiteral(", ")));
}

// The gold coins of the premium bundle of the day.
uint8_t bundleCoins(uint8_t Day)
{
    return static_cast<uint8_t>(10u * (Day + 1u));
}

// A premium bundle: gold coins by the day, prey wildcards and, on the last day, an XP boost.
void appendFixedItems(TWireBuilder& Wire, QStringList& Line, uint8_t Day)
{
    const bool Boost = Day + 1 == TLocalWorldDailyReward::DayCount;
    Wire.u8(RewardFixedItems).u8(Boost ? 3 : 2);
    Wire.u8(BundleObject).u16(ids::GoldCoin).str16(assetgen::objectName(ids::GoldCoin)).u8(bundleCoins(Day));
    Wire.u8(BundlePreyWildcards).u8(Day + 1u);
    QString Text = QStringLiteral("bundle %1x%2, wildcards %3").arg(ids::GoldCoin).arg(bundleCoins(Day)).arg(Day + 1);
    if (Boost)
    {
        Wire.u8(BundleXpBoost).u16(30);
        Text += QStringLiteral(", xp boost 30");
    }
    Line.append(Text);
}

TRewardMessage dailyRewardBasicMessage()
{
    TWireBuilder Wire;
    QStringList Line;
    Wire.u8(serveropcodes::DailyRewardBasic).u8(TLocalWorldDailyReward::DayCount);
    for (uint8_t Day = 0; Day < TLocalWorldDailyReward::DayCount; ++Day)
    {
        QStringList DayLine;
        appendPickItems(Wire, DayLine);
        appendFixedItems(Wire, DayLine, Day);
        Line.append(QStringLiteral("day %1: %2").arg(Day).arg(DayLine.join(QStringLiteral("; "))));
    }
    Wire.u8(2).str16(QStringLiteral("Regenerates hit points")).u8(2).str16(QStringLiteral("Regenerates mana")).u8(5);
    Wire.u8(3);
    Line.append(QStringLiteral("bonuses at 2 and 5, free streak up to 3"));
    return {Wire.data(), QStringLiteral("reward wall days: ") + Line.join(QStringLiteral(" | "))};
}

TRewardMessage collectionStateMessage(bool Ready)
{
    return {TWireBuilder().u8(serveropcodes::DailyRewardCollectionState).boolean(Ready).data(),
            QStringLiteral("collection state ready %1").arg(Ready ? 1 : 0)};
}

TRewardMessage openRewardWallMessage(const TDailyRewardState& State)
{
    const auto StreakEndTime =
        static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch() + TLocalWorldDailyReward::StreakSecondsLeft);
    const bool Collected = State.collectedToday();
    TWireBuilder Wire;
    Wire.u8(serveropcodes::OpenRewardWall)
        .boolean(false)
        .u32(Collected ? nextRewardUnlock() : TLocalWorldDailyReward::UnlockTime)
        .u8(State.position);
    if (Collected)
    {
        Wire.u8(NoticeNotCollectable).str16(QStringLiteral("You already collected today's reward."));
        Wire.u8(StreakStateAlreadyCollected);
    }
    else
    {
        // A running streak needs no joker while today's reward is still to collect.
        Wire.u8(0);
        Wire.u8(StreakRunning).u32(StreakEndTime).u16(0);
    }
    Wire.u16(State.streakLength);
    return {Wire.data(), Collected ? QStringLiteral("open reward wall position %1 unlock at the server save notice 2 "
                                                    "streak collected length %2")
                                         .arg(State.position)
                                         .arg(State.streakLength)
                                   : QStringLiteral("open reward wall position %1 notice 0 streak running until %2 "
                                                    "jokers needed 0 length %3")
                                         .arg(State.position)
                                         .arg(StreakEndTime)
                                         .arg(State.streakLength)};
}

TRewardMessage jokerMessage()
{
    return {
        TWireBuilder().u8(serveropcodes::ResourceBalance).u8(JokerResource).u64(TLocalWorldDailyReward::Jokers).data(),
        QStringLiteral("jokers %1").arg(TLocalWorldDailyReward::Jokers)};
}

// The reward wall's message box, whose caption says that no reward can be collected: for refusals only.
TRewardMessage dailyRewardDialogMessage(const QString& Text)
{
    return {TWireBuilder().u8(serveropcodes::ShowMessageDialog).u8(DialogDailyReward).str16(Text).data(),
            QStringLiteral("message dialog %1: %2").arg(DialogDailyReward).arg(Text)};
}

// A collection is confirmed in the status line and the server log, as a sale is: the reward wall's
// message box stands under the caption of a refusal.
TRewardMessage collectedMessage(const QString& Text)
{
    return {textMessage(ModeStatus, Text), QStringLiteral("status: %1").arg(Text)};
}

// The resource balance of instant reward accesses, which collecting away from a shrine spends.
TRewardMessage instantRewardAccessMessage(uint32_t Accesses)
{
    constexpr uint8_t InstantRewardAccessResource = 20;
    return {TWireBuilder().u8(serveropcodes::ResourceBalance).u8(InstantRewardAccessResource).u64(Accesses).data(),
            QStringLiteral("instant reward accesses %1").arg(Accesses)};
}

TRewardMessage historyMessage(const TDailyRewardState& State)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::DailyRewardHistory).u8(static_cast<uint32_t>(State.history.size()));
    for (const TDailyRewardHistoryLine& Line : State.history)
    {
        Wire.u32(Line.time).u8(Line.kind).str16(Line.text).u16(Line.streak);
    }
    return {Wire.data(), QStringLiteral("history %1 entries").arg(State.history.size())};
}

// The reward wall of the session's character, which outlasts the session.
TDailyRewardState& rewardState(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    return Session.character ? Server.characterStates(*Session.character).get<TDailyRewardState>()
                             : Session.state<TDailyRewardState>();
}

void sendRewardMessages(TLocalWorldServer& Server, TLocalWorldSession& Session, const TLocalWorldLog& Log,
                        const std::vector<TRewardMessage>& Messages)
{
    std::vector<QByteArray> Wire;
    for (const auto& [Message, Line] : Messages)
    {
        Log.write(QStringLiteral("sent ") + Line);
        Wire.push_back(Message);
    }
    Server.sendMessages(Session, Wire);
}

} // namespace

QString TLocalWorldDailyReward::describeClientMessage(const QByteArray& Message)
{
    if (Message.isEmpty())
    {
        return QString();
    }
    TWireCursor Cursor(Message);
    const uint8_t Opcode = Cursor.u8();
    try
    {
        switch (Opcode)
        {
        case clientopcodes::OpenRewardWall:
            return QStringLiteral("open reward wall");
        case clientopcodes::DailyRewardHistory:
            return QStringLiteral("history request");
        case clientopcodes::CollectDailyReward:
        {
            const bool InstantAccess = Cursor.u8() != 0;
            const uint8_t Count = Cursor.u8();
            QStringList Objects;
            for (uint8_t Index = 0; Index < Count; ++Index)
            {
                const uint16_t Id = Cursor.u16();
                const uint8_t Amount = Cursor.u8();
                Objects.append(QStringLiteral("%1x%2").arg(Id).arg(Amount));
            }
            noMoreBytes(Cursor, "a daily reward collection");
            return QStringLiteral("collect instant access %1 objects %2 [%3]")
                .arg(InstantAccess ? 1 : 0)
                .arg(Count)
                .arg(Objects.join(QStringLiteral(", ")));
        }
        default:
            return QString();
        }
    }
    catch (const std::runtime_error&)
    {
        return QStringLiteral("unreadable daily reward request");
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldDailyReward::getClientOpcodes() const
{
    namespace op = clientopcodes;
    return {{op::OpenRewardWall}, {op::DailyRewardHistory}, {op::CollectDailyReward}};
}

std::vector<QByteArray> TLocalWorldDailyReward::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    const TLocalWorldLog Log = log(Server);
    TDailyRewardState& State = rewardState(Server, Session);
    // The reward the returners' notice and news promise: once, on the first entry of a returning
    // character, instant reward accesses for the wall, which its history and a text name.
    const bool Returns = Session.character && Session.character->returner && !State.returnerRewardGiven;
    if (Returns)
    {
        State.returnerRewardGiven = true;
        State.instantRewardAccesses += ReturnerInstantRewardAccesses;
        State.history.push_back({static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()), 0,
                                 QStringLiteral("Reward for returning players: %1 instant reward accesses")
                                     .arg(ReturnerInstantRewardAccesses),
                                 State.streakLength});
    }
    std::vector<QByteArray> Messages;
    for (const auto& [Message, Line] : {dailyRewardBasicMessage(), collectionStateMessage(!State.collectedToday()),
                                        instantRewardAccessMessage(State.instantRewardAccesses), jokerMessage()})
    {
        Log.write(QStringLiteral("sent ") + Line);
        Messages.push_back(Message);
    }
    if (Returns)
    {
        const QString Text = QStringLiteral("Welcome back! Your reward for returning: %1 instant reward accesses. "
                                            "Open the reward wall to collect today's reward with them.")
                                 .arg(ReturnerInstantRewardAccesses);
        Log.write(QStringLiteral("sent returner reward: ") + Text);
        Messages.push_back(textMessage(ModeStatus, Text));
    }
    return Messages;
}

bool TLocalWorldDailyReward::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const QString Line = describeClientMessage(Message);
    if (Line.isEmpty())
    {
        return false;
    }
    log(Server).write(QStringLiteral("received ") + Line);
    return true;
}

bool TLocalWorldDailyReward::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                               const QByteArray& Message)
{
    if (!Session.character)
    {
        return false;
    }
    TDailyRewardState& State = rewardState(Server, Session);
    const TLocalWorldLog Log = log(Server);
    switch (Opcode)
    {
    case clientopcodes::OpenRewardWall:
        sendRewardMessages(Server, Session, Log, {openRewardWallMessage(State)});
        return true;
    case clientopcodes::DailyRewardHistory:
        sendRewardMessages(Server, Session, Log, {historyMessage(State)});
        return true;
    case clientopcodes::CollectDailyReward:
    {
        if (State.collectedToday())
        {
            sendRewardMessages(Server, Session, Log,
                               {dailyRewardDialogMessage(QStringLiteral(
                                    "You already collected today's reward. The next one unlocks at the server save.")),
                                openRewardWallMessage(State)});
            return true;
        }
        TWireCursor Cursor(Message);
        Cursor.u8();
        const bool InstantAccess = Cursor.u8() != 0;
        const uint8_t Count = Cursor.u8();
        QStringList Objects;
        std::vector<std::pair<uint16_t, uint8_t>> Picked;
        uint64_t PickedWeight = 0;
        for (uint8_t Index = 0; Index < Count; ++Index)
        {
            const uint16_t Id = Cursor.u16();
            const uint8_t Amount = Cursor.u8();
            Objects.append(localWorldCountedName(Id, Amount));
            Picked.emplace_back(Id, Amount);
            PickedWeight += uint64_t(localWorldObjectWeight(Id)) * Amount;
        }
        if (InstantAccess && State.instantRewardAccesses == 0)
        {
            sendRewardMessages(Server, Session, Log,
                               {dailyRewardDialogMessage(QStringLiteral(
                                   "You have no instant reward access left: collect the reward at a reward shrine."))});
            return true;
        }
        // The picked objects go into the backpack: they must fit the character's free capacity, and
        // the backpack must have room for them.
        if (!Picked.empty() &&
            (PickedWeight > Session.character->freeCapacityNow() || !TLocalWorldContainers::backpackHasRoom(Session)))
        {
            sendRewardMessages(Server, Session, Log,
                               {dailyRewardDialogMessage(QStringLiteral(
                                   "You cannot carry the reward: make room in your backpack and collect it again."))});
            return true;
        }
        const uint8_t Day = State.position;
        State.collectedOn = serverDay();
        const QString& RewardsFile = Server.getWorld().dailyRewardsFile;
        if (!RewardsFile.isEmpty() &&
            !TDailyRewardsFile(RewardsFile).recordCollection(Session.character->creature.name))
        {
            qWarning("the local world cannot write %s", qPrintable(RewardsFile));
        }
        State.position = static_cast<uint8_t>((Day + 1) % TLocalWorldDailyReward::DayCount);
        ++State.streakLength;
        const QString What = Objects.isEmpty() ? QStringLiteral("the bundle of day %1").arg(Day + 1)
                                               : Objects.join(QStringLiteral(", "));
        State.history.push_back({static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()), 0,
                                 QStringLiteral("Collected day %1: %2").arg(Day + 1).arg(What), State.streakLength});
        std::vector<TRewardMessage> Answer = {collectionStateMessage(false)};
        // The picked objects arrive in the backpack; a bundle's coins are carried gold, which the
        // world settles into coins.
        std::vector<QByteArray> Delivered;
        for (const auto& [Id, Amount] : Picked)
        {
            uint32_t Put = 0;
            bool TooHeavy = false;
            for (QByteArray& Message : TLocalWorldContainers::putCarried(Session, Id, 1, Amount, Put, TooHeavy, true))
            {
                Delivered.push_back(std::move(Message));
            }
            Log.write(
                QStringLiteral("delivered %1 of %2 into the backpack").arg(Put).arg(localWorldCountedName(Id, Amount)));
        }
        if (Picked.empty())
        {
            Session.character->inventoryGold += bundleCoins(Day);
            Log.write(QStringLiteral("delivered %1 gold coins as carried gold").arg(bundleCoins(Day)));
        }
        if (!Delivered.empty())
        {
            Server.sendMessages(Session, Delivered);
        }
        // A collection away from a shrine spends one of the character's instant reward accesses.
        if (InstantAccess)
        {
            --State.instantRewardAccesses;
            Answer.push_back(instantRewardAccessMessage(State.instantRewardAccesses));
        }
        Answer.push_back(openRewardWallMessage(State));
        Answer.push_back(historyMessage(State));
        Answer.push_back(
            collectedMessage(QStringLiteral("You collected the reward of day %1: %2.").arg(Day + 1).arg(What)));
        sendRewardMessages(Server, Session, Log, Answer);
        return true;
    }
    default:
        return false;
    }
}

} // namespace norva::test
