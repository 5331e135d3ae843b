#include "support/gameserver/localworld/localworldtournament.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldthing.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace norva::test
{

namespace
{

constexpr uint8_t TournamentSectionPurchase = 0;
constexpr uint8_t TournamentSectionPhase = 1;
constexpr uint8_t TournamentSectionConfiguration = 2;
constexpr uint8_t TournamentSectionTicketConfiguration = 3;
constexpr uint8_t TournamentSectionCharacters = 4;
constexpr uint8_t TournamentSectionPlaytime = 5;
// The playtime a character has left: daily and entire limits, four hours today of sixty in all.
constexpr uint8_t PlaytimeDailyAndEntire = 2;
constexpr uint32_t DailyPlaytimeLeftSeconds = 4 * 3600;
constexpr uint32_t EntirePlaytimeLeftSeconds = 60 * 3600;
constexpr uint8_t TournamentLeaderboardDialog = 0;
constexpr uint8_t TournamentLeaderboardWidget = 1;
constexpr uint8_t TournamentLeaderboardNoError = 0;
constexpr uint8_t TournamentLeaderboardNameNotFound = 2;
constexpr uint8_t TournamentRequestRegular = 0;
constexpr uint8_t TournamentRequestNameSearch = 1;
constexpr uint8_t TournamentSubscriptionOwnRank = 1;
constexpr uint8_t TournamentSubscriptionTop10 = 2;
constexpr uint8_t TournamentResourceTicketVouchers = 40;
constexpr uint8_t TournamentChatModeTournamentDialog = 45;
constexpr uint8_t TournamentPerPage = 20;
constexpr uint8_t TournamentUnclaimedRewardItem = 7;
// The rewards are objects of the world's asset set, so the client can name them.
constexpr uint16_t TournamentUnclaimedRewardType = assetgen::ids::Sword;
constexpr uint16_t TournamentClaimedRewardType = assetgen::ids::Torch;

// The phases of a tournament.
constexpr uint8_t TournamentPhaseRegistration = 0;
constexpr uint8_t TournamentPhaseRunning = 1;
constexpr uint8_t TournamentPhaseFinished = 2;

// An account's tournament, which every session of its characters tells alike: the phase and ticket
// its character list names (the accounts file), the ticket's configuration and whether the reward
// is still unclaimed. The world keeps one per account, so each session is told what the account's
// last ticket action left.
struct TLocalWorldTournamentState
{
    bool known = false;
    uint8_t phase = TournamentPhaseRunning;
    uint8_t ticketState = 0;
    uint32_t vouchers = 0;
    bool rewardUnclaimed = true;
    QString region;
    uint8_t vocation = 0;
    QString startingLocation;
};

// The tournament of the session's account, taken from its character list's values on first use; an
// account that names no phase sees the tournament running.
TLocalWorldTournamentState& accountTournament(TLocalWorldServer& Server, const TLocalWorldSession& Session)
{
    auto& State = Server.accountStates(*Session.character).get<TLocalWorldTournamentState>();
    if (!State.known)
    {
        State.known = true;
        State.ticketState = Session.character->tournamentTicketState;
        State.vouchers = Session.character->ticketVouchers;
        if (Session.character->tournamentPhase >= 0)
        {
            State.phase = static_cast<uint8_t>(Session.character->tournamentPhase);
        }
    }
    return State;
}

QString phaseName(uint8_t Phase)
{
    return Phase == TournamentPhaseRegistration ? QStringLiteral("sign-up")
           : Phase == TournamentPhaseFinished   ? QStringLiteral("finished")
                                                : QStringLiteral("running");
}

QString tournamentRankedName(int Rank, const TLocalWorldSession& Session)
{
    return Rank == TLocalWorldTournament::OwnRank ? Session.character->creature.name
                                                  : QStringLiteral("Contender %1").arg(Rank);
}

QString tournamentQuoted(const QString& Text)
{
    return QLatin1Char('"') + Text + QLatin1Char('"');
}

QByteArray tournamentPurchaseSection(const TLocalWorldTournamentState& State)
{
    // Tickets can be bought until one is configured; then only configured.
    const uint8_t Action = State.ticketState == 0 ? 1 : 2;
    TWireBuilder Wire;
    Wire.u8(serveropcodes::TournamentInformation).u8(TournamentSectionPurchase).u8(State.ticketState).u32(25000);
    Wire.boolean(true).u32(750).u8(Action);
    Wire.boolean(true).boolean(true).u16(8);
    return Wire.data();
}

QByteArray tournamentPhaseSection(uint8_t Phase)
{
    constexpr uint32_t Day = 86400;
    const auto Now = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    // A week of sign-up, then two weeks of tournament: in the sign-up phase four days before the
    // start, while running eleven days before the end, once finished a day after it.
    const uint32_t Start = Phase == TournamentPhaseRegistration ? Now + 4 * Day
                           : Phase == TournamentPhaseFinished   ? Now - 15 * Day
                                                                : Now - 3 * Day;
    const uint32_t End = Start + 14 * Day;
    const uint32_t PhaseLength = Phase == TournamentPhaseRegistration ? 7 * Day : 14 * Day;
    const uint32_t PhaseLeft = Phase == TournamentPhaseRegistration ? Start - Now
                               : Phase == TournamentPhaseFinished   ? 0
                                                                    : End - Now;
    TWireBuilder Wire;
    Wire.u8(serveropcodes::TournamentInformation).u8(TournamentSectionPhase);
    Wire.u32(Start - 7 * Day).u32(Start).u32(End);
    Wire.u8(Phase).u32(PhaseLength).u32(PhaseLeft);
    return Wire.data();
}

QByteArray tournamentConfigurationSection()
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::TournamentInformation).u8(TournamentSectionConfiguration);
    // Open PvP, playtime runs down only in battle, daily and entire limits.
    Wire.u8(0).boolean(true).u8(PlaytimeDailyAndEntire).u32(DailyPlaytimeLeftSeconds).u32(EntirePlaytimeLeftSeconds);
    Wire.u16(50).u16(150).u16(200).u16(100).u16(125).u8(20).u8(3);
    Wire.str16(QStringLiteral(R"({"kill": {"title": "Creature killed", "score": 5},)"
                              R"( "boss": {"title": "Boss killed", "score": 100}})"));
    Wire.str16(QStringLiteral(R"({"voucherwinprobability": 10, "reward_set": [)"
                              R"({"level_range_start": 11, "level_range_end": 45, "norva_coins": 25,)"
                              R"( "tournament_coins": 100, "voucher": 0},)"
                              R"( {"level_range_start": 1, "level_range_end": 10, "norva_coins": 250,)"
                              R"( "tournament_coins": 1000, "voucher": 1, "trophy": %1}]})")
                   .arg(TournamentClaimedRewardType));
    Wire.str16(QStringLiteral("Glory"));
    return Wire.data();
}

QByteArray tournamentTicketConfigurationSection(const TLocalWorldTournamentState& State)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::TournamentInformation).u8(TournamentSectionTicketConfiguration);
    Wire.u8(2).str16(TLocalWorldTournament::Region).str16(QStringLiteral("Southern Plains"));
    Wire.u8(1).str16(TLocalWorldTournament::Region);
    Wire.u8(4).u8(1).u8(2).u8(3).u8(4);
    Wire.u8(2).str16(TLocalWorldTournament::StartingLocation).str16(QStringLiteral("Desert Outpost"));
    // A bought ticket is configured once its region is chosen.
    const bool Configured = State.ticketState != 0 && !State.region.isEmpty();
    Wire.boolean(Configured);
    if (Configured)
    {
        Wire.str16(State.region).u8(State.vocation).str16(State.startingLocation);
    }
    return Wire.data();
}

// Where a character's won reward item stands: it has none, has it still to claim, or claimed it.
enum class ERewardItem
{
    None,
    Unclaimed,
    Claimed,
};

void tournamentWriteCharacter(TWireBuilder& Wire, uint32_t Id, const QString& Name, ERewardItem Reward)
{
    Wire.u32(Id).str16(Name).u16(3).u32(5).u32(1700000000).str16(QStringLiteral("Glory"));
    Wire.u32(1500).u32(300).u16(1);
    Wire.u8(Reward == ERewardItem::Unclaimed ? 1 : 0);
    if (Reward == ERewardItem::Unclaimed)
    {
        Wire.u8(TournamentUnclaimedRewardItem).u16(TournamentUnclaimedRewardType);
    }
    // The claimed ones: the trophy of an earlier tournament, then the reward item once claimed.
    Wire.u8(Reward == ERewardItem::Claimed ? 2 : 1).u16(TournamentClaimedRewardType).u8(1);
    if (Reward == ERewardItem::Claimed)
    {
        Wire.u16(TournamentUnclaimedRewardType).u8(1);
    }
    // Outfit 128 with colours and both add-ons.
    Wire.u16(128).u8(78).u8(69).u8(58).u8(76).u8(3);
    Wire.u32(40 * 3600).u32(2);
}

// The account's own tournament characters as the accounts file holds them: its regular one and its
// restricted-store one, each left out where the account has none.
QByteArray tournamentCharactersSection(const TLocalWorldServer& Server, const TLocalWorldSession& Session,
                                       const TLocalWorldTournamentState& State)
{
    using ETournamentCharacter = TLocalWorldCharacterDefinition::ETournamentCharacter;
    const auto accountCharacter = [&Server, &Session](ETournamentCharacter Kind)
    {
        const auto& Characters = Server.getWorld().characters;
        const auto Found = std::find_if(Characters.begin(), Characters.end(),
                                        [&Session, Kind](const TLocalWorldCharacterDefinition& Definition)
                                        {
                                            return !Session.character->account.isEmpty() &&
                                                   Definition.account == Session.character->account &&
                                                   Definition.tournamentCharacter == Kind;
                                        });
        return Found == Characters.end() ? nullptr : &*Found;
    };
    TWireBuilder Wire;
    Wire.u8(serveropcodes::TournamentInformation).u8(TournamentSectionCharacters);
    const TLocalWorldCharacterDefinition* pRegular = accountCharacter(ETournamentCharacter::Regular);
    Wire.boolean(pRegular != nullptr);
    if (pRegular)
    {
        tournamentWriteCharacter(Wire, pRegular->id, pRegular->name,
                                 State.rewardUnclaimed ? ERewardItem::Unclaimed : ERewardItem::Claimed);
    }
    const TLocalWorldCharacterDefinition* pRestricted = accountCharacter(ETournamentCharacter::RestrictedStore);
    Wire.boolean(pRestricted != nullptr);
    if (pRestricted)
    {
        tournamentWriteCharacter(Wire, pRestricted->id, pRestricted->name, ERewardItem::None);
    }
    return Wire.data();
}

QByteArray tournamentVoucherBalance(uint32_t Vouchers)
{
    return TWireBuilder().u8(serveropcodes::ResourceBalance).u8(TournamentResourceTicketVouchers).u64(Vouchers).data();
}

void tournamentWriteEntry(TWireBuilder& Wire, int Rank, const TLocalWorldSession& Session)
{
    Wire.u32(static_cast<uint32_t>(Rank)).u32(static_cast<uint32_t>(Rank + (Rank % 3 == 0 ? 1 : 0)));
    Wire.str16(tournamentRankedName(Rank, Session)).u8(static_cast<uint32_t>(Rank % 4 + 1));
    Wire.u64(uint64_t(100000 - Rank * 1000)).u8(Rank % 3 == 0 ? 1 : 0).boolean(Rank < 5).boolean(Rank % 2 == 0);
}

} // namespace

std::vector<TLocalWorldOpcodeClaim> TLocalWorldTournament::getClientOpcodes() const
{
    return {{clientopcodes::ClaimTournamentReward},
            {clientopcodes::TournamentInformation},
            {clientopcodes::SubscribeToUpdates},
            {clientopcodes::TournamentLeaderboard},
            {clientopcodes::TournamentTicketAction},
            // The ticket vouchers' balance, after the bestiary's bonus points and before the gold.
            {clientopcodes::RequestResourceBalance, 2}};
}

QString TLocalWorldTournament::describe(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    const uint8_t Opcode = Cursor.u8();
    QString Line;
    switch (Opcode)
    {
    case clientopcodes::ClaimTournamentReward:
        Line = QStringLiteral("claim reward item %1").arg(Cursor.u8());
        break;
    case clientopcodes::TournamentInformation:
        // The opcode alone: everything is asked for.
        Line = QStringLiteral("information request");
        break;
    case clientopcodes::SubscribeToUpdates:
    {
        const bool Subscribe = Cursor.u8() != 0;
        Line = QStringLiteral("subscription %1 kind %2").arg(Subscribe ? "on" : "off").arg(Cursor.u8());
        break;
    }
    case clientopcodes::TournamentLeaderboard:
    {
        const uint8_t Type = Cursor.u8();
        Line = QStringLiteral("leaderboard request type %1").arg(Type);
        if (Type == TournamentRequestRegular)
        {
            const QString World = Cursor.str16();
            Line += QStringLiteral(" world %1 page %2").arg(tournamentQuoted(World)).arg(Cursor.u16());
        }
        else if (Type == TournamentRequestNameSearch)
        {
            const QString Name = Cursor.str16();
            Line += QStringLiteral(" name %1 world %2").arg(tournamentQuoted(Name), tournamentQuoted(Cursor.str16()));
        }
        Line += QStringLiteral(" entries per page %1").arg(Cursor.u8());
        break;
    }
    case clientopcodes::TournamentTicketAction:
    {
        const uint8_t Action = Cursor.u8();
        const QString Region = Cursor.str16();
        const uint8_t Vocation = Cursor.u8();
        Line = QStringLiteral("ticket action %1 region %2 vocation %3 starting location %4")
                   .arg(QString::number(Action), tournamentQuoted(Region), QString::number(Vocation),
                        tournamentQuoted(Cursor.str16()));
        break;
    }
    default:
        throw std::runtime_error("not a tournament message");
    }
    noMoreBytes(Cursor, "a tournament message");
    return Line;
}

std::vector<QByteArray> TLocalWorldTournament::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    if (Server.getWorld().tournamentType == 0 || !Session.character)
    {
        return {};
    }
    const auto& State = accountTournament(Server, Session);
    log(Server).write(QStringLiteral("sent information: ticket state %1, %2 phase, rules of cycle \"Glory\", "
                                     "ticket choices, the account's tournament characters, %3 vouchers, playtime only in battle, "
                                     "playtime left daily %4 s entire %5 s")
                          .arg(State.ticketState)
                          .arg(phaseName(State.phase))
                          .arg(State.vouchers)
                          .arg(DailyPlaytimeLeftSeconds)
                          .arg(EntirePlaytimeLeftSeconds));
    return {
        tournamentPurchaseSection(State),
        tournamentPhaseSection(State.phase),
        tournamentConfigurationSection(),
        tournamentTicketConfigurationSection(State),
        tournamentCharactersSection(Server, Session, State),
        TWireBuilder().u8(serveropcodes::TournamentInformation).u8(TournamentSectionPlaytime).boolean(true).data(),
        TWireBuilder()
            .u8(serveropcodes::PlayerDataTournament)
            .u8(PlaytimeDailyAndEntire)
            .u32(DailyPlaytimeLeftSeconds)
            .u32(EntirePlaytimeLeftSeconds)
            .data(),
        tournamentVoucherBalance(State.vouchers)};
}

bool TLocalWorldTournament::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    try
    {
        log(Server).write(QStringLiteral("received ") + describe(Message));
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

bool TLocalWorldTournament::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                              const QByteArray& Message)
{
    // Every world answers the tournament dialog, as tickets for a tournament world are bought and
    // configured from a regular one.
    if (!Session.character)
    {
        return false;
    }
    const TLocalWorldLog Log = log(Server);
    TWireCursor Cursor(Message);
    Cursor.u8();
    if (Opcode == clientopcodes::RequestResourceBalance)
    {
        const uint8_t Kind = Cursor.u8();
        noMoreBytes(Cursor, "a balance request");
        if (Kind != TournamentResourceTicketVouchers)
        {
            return false;
        }
        const uint32_t Vouchers = accountTournament(Server, Session).vouchers;
        Log.write(QStringLiteral("sent ticket vouchers: %1").arg(Vouchers));
        Server.sendMessages(Session, {tournamentVoucherBalance(Vouchers)});
        return true;
    }
    auto& State = accountTournament(Server, Session);
    switch (Opcode)
    {
    case clientopcodes::TournamentInformation:
        Log.write(QStringLiteral("sent information: ticket state %1, %2 phase")
                      .arg(State.ticketState)
                      .arg(phaseName(State.phase)));
        Server.sendMessages(Session, {tournamentPurchaseSection(State), tournamentPhaseSection(State.phase),
                                      tournamentConfigurationSection(), tournamentTicketConfigurationSection(State),
                                      tournamentCharactersSection(Server, Session, State)});
        return true;
    case clientopcodes::ClaimTournamentReward:
    {
        const uint8_t Item = Cursor.u8();
        // A claimed reward item arrives in the character's store inbox.
        std::vector<QByteArray> Messages;
        if (Item == TournamentUnclaimedRewardItem && State.rewardUnclaimed &&
            TLocalWorldContainers::putIntoStoreInbox(Session, {TLocalWorldThing::make(TournamentUnclaimedRewardType)},
                                                     Messages))
        {
            State.rewardUnclaimed = false;
            Log.write(QStringLiteral("sent characters: reward item %1 claimed into the store inbox").arg(Item));
        }
        else
        {
            Log.write(QStringLiteral("sent characters: reward item %1 not claimable").arg(Item));
        }
        Messages.push_back(tournamentCharactersSection(Server, Session, State));
        Server.sendMessages(Session, Messages);
        return true;
    }
    case clientopcodes::TournamentTicketAction:
    {
        const uint8_t Action = Cursor.u8();
        State.region = Cursor.str16();
        State.vocation = Cursor.u8();
        State.startingLocation = Cursor.str16();
        // Buying or redeeming for the regular world gives a regular ticket, the restricted store's
        // voucher a restricted one; a configuration keeps the kind.
        if (Action == 2)
        {
            State.ticketState = 3;
        }
        else if (Action != 3 || State.ticketState == 0)
        {
            State.ticketState = 2;
        }
        const QString Text = QStringLiteral("Your tournament ticket is configured.");
        Log.write(QStringLiteral("sent ticket state %1 region %2 vocation %3 starting location %4, message %5")
                      .arg(QString::number(State.ticketState), tournamentQuoted(State.region),
                           QString::number(State.vocation), tournamentQuoted(State.startingLocation),
                           tournamentQuoted(Text)));
        Server.sendMessages(
            Session,
            {tournamentPurchaseSection(State), tournamentTicketConfigurationSection(State),
             TWireBuilder().u8(serveropcodes::Message).u8(TournamentChatModeTournamentDialog).str16(Text).data()});
        return true;
    }
    case clientopcodes::SubscribeToUpdates:
    {
        const bool Subscribe = Cursor.u8() != 0;
        const uint8_t Kind = Cursor.u8();
        if (!Subscribe || (Kind != TournamentSubscriptionOwnRank && Kind != TournamentSubscriptionTop10))
        {
            Log.write(QStringLiteral("sent nothing for subscription kind %1").arg(Kind));
            return true;
        }
        const int First = Kind == TournamentSubscriptionTop10 ? 1 : OwnRank - 2;
        const int Last = Kind == TournamentSubscriptionTop10 ? 10 : OwnRank + 2;
        TWireBuilder Wire;
        Wire.u8(serveropcodes::TournamentLeaderboard).u8(TournamentLeaderboardWidget).u8(TournamentLeaderboardNoError);
        Wire.u8(static_cast<uint32_t>(Last - First + 1));
        QStringList Names;
        for (int Rank = First; Rank <= Last; ++Rank)
        {
            tournamentWriteEntry(Wire, Rank, Session);
            Names << QStringLiteral("%1 %2").arg(Rank).arg(tournamentQuoted(tournamentRankedName(Rank, Session)));
        }
        Wire.u8(0).str16(QString());
        Log.write(QStringLiteral("sent widget %1: %2")
                      .arg(Kind == TournamentSubscriptionTop10 ? QStringLiteral("top 10") : QStringLiteral("own rank"),
                           Names.join(QStringLiteral(", "))));
        Server.sendMessages(Session, {Wire.data()});
        return true;
    }
    case clientopcodes::TournamentLeaderboard:
    {
        const uint8_t Type = Cursor.u8();
        uint16_t Page = 0;
        QString Name;
        if (Type == TournamentRequestRegular)
        {
            Cursor.str16();
            Page = Cursor.u16();
        }
        else if (Type == TournamentRequestNameSearch)
        {
            Name = Cursor.str16();
            Cursor.str16();
        }
        const int TotalPages = (LeaderboardSize + TournamentPerPage - 1) / TournamentPerPage;
        if (Type == TournamentRequestNameSearch)
        {
            int Found = 0;
            for (int Rank = 1; Rank <= LeaderboardSize; ++Rank)
            {
                Found = tournamentRankedName(Rank, Session).compare(Name, Qt::CaseInsensitive) == 0 ? Rank : Found;
            }
            if (Found == 0)
            {
                Log.write(QStringLiteral("sent error %1 for name %2")
                              .arg(TournamentLeaderboardNameNotFound)
                              .arg(tournamentQuoted(Name)));
                Server.sendMessages(Session, {TWireBuilder()
                                                  .u8(serveropcodes::TournamentLeaderboard)
                                                  .u8(TournamentLeaderboardDialog)
                                                  .u8(TournamentLeaderboardNameNotFound)
                                                  .data()});
                return true;
            }
            Page = static_cast<uint16_t>((Found - 1) / TournamentPerPage + 1);
        }
        else if (Type != TournamentRequestRegular)
        {
            Page = static_cast<uint16_t>((OwnRank - 1) / TournamentPerPage + 1);
        }
        Page = static_cast<uint16_t>(std::clamp<int>(Page, 1, TotalPages));
        // A regular world is no tournament world: its players see the board of one of its own.
        const QString World = Server.getWorld().tournamentType != 0
                                  ? Server.getWorld().worldName
                                  : Server.getWorld().worldName + QStringLiteral(" Cup");
        TWireBuilder Wire;
        Wire.u8(serveropcodes::TournamentLeaderboard).u8(TournamentLeaderboardDialog).u8(TournamentLeaderboardNoError);
        Wire.u8(1).str16(World).str16(QStringLiteral("Tournament world"));
        Wire.str16(World).u16(600).u16(Page).u16(static_cast<uint32_t>(TotalPages));
        const int First = (Page - 1) * TournamentPerPage + 1;
        const int Last = std::min(First + TournamentPerPage - 1, LeaderboardSize);
        Wire.u8(static_cast<uint32_t>(Last - First + 1));
        int Selected = -1;
        for (int Rank = First; Rank <= Last; ++Rank)
        {
            tournamentWriteEntry(Wire, Rank, Session);
            Selected = Rank == OwnRank ? Rank - First : Selected;
        }
        Wire.u8(static_cast<uint8_t>(static_cast<int8_t>(Selected)));
        // The same rewards as the information's, so both pages name the same trophy.
        Wire.str16(QStringLiteral(R"({"reward_set": [{"level_range_start": 1, "level_range_end": 10,)"
                                  R"( "norva_coins": 250, "tournament_coins": 1000, "voucher": 1, "trophy": %1},)"
                                  R"( {"level_range_start": 11, "level_range_end": 45, "norva_coins": 25,)"
                                  R"( "tournament_coins": 100, "voucher": 0}]})")
                       .arg(TournamentClaimedRewardType));
        Log.write(QStringLiteral("sent leaderboard world %1 page %2 of %3, ranks %4 to %5")
                      .arg(tournamentQuoted(World))
                      .arg(Page)
                      .arg(TotalPages)
                      .arg(First)
                      .arg(Last));
        Server.sendMessages(Session, {Wire.data()});
        return true;
    }
    default:
        return false;
    }
}

} // namespace norva::test
