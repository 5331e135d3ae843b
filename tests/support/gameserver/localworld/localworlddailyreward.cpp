#include "support/gameserver/localworld/localworlddailyreward.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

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

// Whether the session's character took today's reward, and the instant reward accesses it holds.
struct TDailyRewardState
{
    bool collected = false;
    uint32_t instantRewardAccesses = TLocalWorldDailyReward::InstantRewardAccesses;
};

using TRewardMessage = std::pair<QByteArray, QString>;

// A free reward: pick two of a sword, a torch and a vial (the vial is a liquid container, which
// the client leaves out), weights in hundredths.
void appendPickItems(TWireBuilder& Wire, QStringList& Line)
{
    const std::vector<std::pair<uint32_t, uint32_t>> Objects = {
        {ids::Sword, 3500}, {ids::Torch, 2300}, {ids::Vial, 180}};
    Wire.u8(RewardPickItems).u8(2).u8(static_cast<uint32_t>(Objects.size()));
    QStringList Parts;
    for (const auto& [Id, Weight] : Objects)
    {
        Wire.u16(Id).str16(assetgen::objectName(Id)).u32(Weight);
        Parts.append(QStringLiteral("%1 weight %2").arg(Id).arg(Weight));
    }
    Line.append(QStringLiteral("pick 2 of ") + Parts.join(QStringLiteral(", ")));
}

// A premium bundle: gold coins by the day, prey wildcards and, on the last day, an XP boost.
void appendFixedItems(TWireBuilder& Wire, QStringList& Line, uint8_t Day)
{
    const bool Boost = Day + 1 == TLocalWorldDailyReward::DayCount;
    Wire.u8(RewardFixedItems).u8(Boost ? 3 : 2);
    Wire.u8(BundleObject).u16(ids::GoldCoin).str16(assetgen::objectName(ids::GoldCoin)).u8(10u * (Day + 1u));
    Wire.u8(BundlePreyWildcards).u8(Day + 1u);
    QString Text = QStringLiteral("bundle %1x%2, wildcards %3").arg(ids::GoldCoin).arg(10 * (Day + 1)).arg(Day + 1);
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
    TWireBuilder Wire;
    Wire.u8(serveropcodes::OpenRewardWall)
        .boolean(false)
        .u32(TLocalWorldDailyReward::UnlockTime)
        .u8(State.collected ? 1 : 0);
    if (State.collected)
    {
        Wire.u8(2).str16(QStringLiteral("You already collected today's reward."));
        Wire.u8(StreakAlreadyCollected);
    }
    else
    {
        Wire.u8(0);
        Wire.u8(StreakRunning).u32(StreakEndTime).u16(1);
    }
    Wire.u16(TLocalWorldDailyReward::StreakLength);
    return {Wire.data(), State.collected
                             ? QStringLiteral("open reward wall position 1 notice 2 streak collected length %1")
                                   .arg(TLocalWorldDailyReward::StreakLength)
                             : QStringLiteral("open reward wall position 0 notice 0 streak running until %1 "
                                              "jokers 1 length %2")
                                   .arg(StreakEndTime)
                                   .arg(TLocalWorldDailyReward::StreakLength)};
}

// The resource balance of instant reward accesses, which collecting away from a shrine spends.
TRewardMessage instantRewardAccessMessage(uint32_t Accesses)
{
    constexpr uint8_t InstantRewardAccessResource = 20;
    return {TWireBuilder().u8(serveropcodes::ResourceBalance).u8(InstantRewardAccessResource).u64(Accesses).data(),
            QStringLiteral("instant reward accesses %1").arg(Accesses)};
}

TRewardMessage historyMessage()
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::DailyRewardHistory).u8(2);
    Wire.u32(1700000000).u8(0).str16(QStringLiteral("Collected the reward of day 1")).u16(1);
    Wire.u32(1700090000).u8(1).str16(QStringLiteral("Streak restored by customer support")).u16(3);
    return {Wire.data(), QStringLiteral("history 2 entries")};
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
    std::vector<QByteArray> Messages;
    for (const auto& [Message, Line] :
         {dailyRewardBasicMessage(), collectionStateMessage(true),
          instantRewardAccessMessage(Session.state<TDailyRewardState>().instantRewardAccesses)})
    {
        Log.write(QStringLiteral("sent ") + Line);
        Messages.push_back(Message);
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
    TDailyRewardState& State = Session.state<TDailyRewardState>();
    const TLocalWorldLog Log = log(Server);
    switch (Opcode)
    {
    case clientopcodes::OpenRewardWall:
        sendRewardMessages(Server, Session, Log, {openRewardWallMessage(State)});
        return true;
    case clientopcodes::DailyRewardHistory:
        sendRewardMessages(Server, Session, Log, {historyMessage()});
        return true;
    case clientopcodes::CollectDailyReward:
        if (State.collected)
        {
            sendRewardMessages(Server, Session, Log, {openRewardWallMessage(State)});
            return true;
        }
        {
            State.collected = true;
            std::vector<TRewardMessage> Answer = {collectionStateMessage(false), openRewardWallMessage(State)};
            // A collection away from a shrine spends one of the character's instant reward accesses.
            const bool InstantAccess = Message.size() > 1 && Message.at(1) != 0;
            if (InstantAccess && State.instantRewardAccesses > 0)
            {
                --State.instantRewardAccesses;
                Answer.push_back(instantRewardAccessMessage(State.instantRewardAccesses));
            }
            sendRewardMessages(Server, Session, Log, Answer);
            return true;
        }
    default:
        return false;
    }
}

} // namespace norva::test
