#include "support/gameserver/localworld/localworldmarket.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacterstatus.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworlddepot.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace norva::test
{

namespace ids = assetgen::ids;

namespace
{

constexpr uint8_t MarketBuy = 0;
constexpr uint8_t MarketSell = 1;
constexpr uint8_t MarketBrowseHistory = 1;
constexpr uint8_t MarketBrowseOwnOffers = 2;
constexpr uint8_t MarketBrowseObject = 3;
constexpr uint8_t MarketOfferCancelled = 1;
constexpr uint8_t MarketOfferExpired = 2;
constexpr uint8_t MarketOfferExecuted = 3;
constexpr uint32_t MarketDaySeconds = 86400;

// The market's objects: the generated types with market flags.
bool isMarketTradable(uint16_t TypeId)
{
    return TypeId == ids::Sword || TypeId == ids::Backpack || TypeId == ids::Axe;
}

bool isMarketUpgradeable(uint16_t TypeId)
{
    return TypeId == ids::Axe;
}

// An object kind as the market names it: a type, with its tier when the type has one.
struct TMarketKind
{
    uint16_t typeId = 0;
    uint8_t tier = 0;

    bool operator==(const TMarketKind& Other) const { return typeId == Other.typeId && tier == Other.tier; }
    bool operator<(const TMarketKind& Other) const
    {
        return std::make_pair(typeId, tier) < std::make_pair(Other.typeId, Other.tier);
    }
    QString describe() const
    {
        return isMarketUpgradeable(typeId) ? QStringLiteral("type %1 tier %2").arg(typeId).arg(tier)
                                           : QStringLiteral("type %1").arg(typeId);
    }
};

TMarketKind readMarketKind(TWireCursor& Cursor)
{
    TMarketKind Kind;
    Kind.typeId = Cursor.u16();
    Kind.tier = isMarketUpgradeable(Kind.typeId) ? Cursor.u8() : 0;
    return Kind;
}

void appendMarketKind(TWireBuilder& Wire, const TMarketKind& Kind)
{
    Wire.u16(Kind.typeId);
    if (isMarketUpgradeable(Kind.typeId))
    {
        Wire.u8(Kind.tier);
    }
}

struct TMarketWorldOffer
{
    uint32_t timestamp = 0;
    uint16_t counter = 0;
    uint8_t side = MarketSell;
    TMarketKind kind;
    uint32_t amount = 0;
    uint64_t price = 0;
    QString bidder;
    bool own = false;
    // The history's end of the offer.
    uint8_t state = 0;
};

} // namespace

struct TLocalWorldMarketState
{
    bool seeded = false;
    std::vector<TMarketWorldOffer> offers;
    std::vector<TMarketWorldOffer> history;
    // The upgraded objects the character bought or took back, which its depot, inbox and stash
    // (counts by type alone) do not hold.
    std::map<TMarketKind, uint32_t> upgraded;
    // What other characters' trades with its offers and the ends of its offers brought the
    // character, held until it comes to the character: at once while it plays, else as it enters
    // the world again.
    uint64_t dueGold = 0;
    std::map<TMarketKind, uint32_t> dueObjects;
};

namespace
{

using TMarkets = std::map<QString, std::shared_ptr<TLocalWorldMarketState>>;

uint64_t marketFee(uint64_t Amount, uint64_t Price)
{
    const uint64_t Fee = (Amount * Price + 99) / 100;
    return std::clamp<uint64_t>(Fee, 20, 100000);
}

// The counter of an offer that ends at Timestamp: one above the highest of the offers (standing or
// in the history, of every character's market) that end in the same second, 0 for the first, so
// that the two tell every offer in the world apart even after one of them was taken away.
uint16_t marketCounterFor(const TMarkets& Markets, uint32_t Timestamp)
{
    int Highest = -1;
    for (const auto& [Name, pState] : Markets)
    {
        for (const auto* pList : {&pState->offers, &pState->history})
        {
            for (const TMarketWorldOffer& Offer : *pList)
            {
                if (Offer.timestamp == Timestamp)
                {
                    Highest = std::max<int>(Highest, Offer.counter);
                }
            }
        }
    }
    return static_cast<uint16_t>(Highest + 1);
}

uint32_t marketNow()
{
    return static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
}

// The market of the session's character, which outlasts the session: its own offers hold the
// objects and the gold they took from it until they are accepted, cancelled or end. The offers it
// starts with were made a few hours before the world started, so that they end at the same times
// for every character and every session of the world's run.
TLocalWorldMarketState& marketState(TMarkets& Markets, uint32_t WorldStarted, TLocalWorldServer& Server,
                                    TLocalWorldSession& Session)
{
    std::shared_ptr<TLocalWorldMarketState>& pState = Markets[Session.character->creature.name];
    if (!pState)
    {
        pState = std::make_shared<TLocalWorldMarketState>();
    }
    TLocalWorldMarketState& State = *pState;
    if (State.seeded)
    {
        return State;
    }
    State.seeded = true;
    const QString Own = Session.character->creature.name;
    const TMarketKind Sword{static_cast<uint16_t>(ids::Sword), 0};
    const TMarketKind Backpack{static_cast<uint16_t>(ids::Backpack), 0};
    const TMarketKind Axe{static_cast<uint16_t>(ids::Axe), 1};
    const uint32_t Now = WorldStarted;
    constexpr uint32_t Hour = 3600;
    // Each standing offer ends its duration after it was made, this many hours before the world
    // started; each offer of the history ended this many hours before then.
    struct TSeed
    {
        uint32_t madeHoursAgo;
        TMarketWorldOffer offer;
    };
    const TSeed Standing[] = {
        {30, {0, 0, MarketSell, Sword, 2, 450, QStringLiteral("Oren Vale"), false, 0}},
        {7, {0, 0, MarketSell, Sword, 1, 420, QStringLiteral("Tamsin Reed"), false, 0}},
        {52, {0, 0, MarketBuy, Sword, 4, 300, QStringLiteral("Vesna Holt"), false, 0}},
        {3, {0, 0, MarketSell, Axe, 1, 9000, QStringLiteral("Oren Vale"), false, 0}},
        {75, {0, 0, MarketBuy, Backpack, 10, 15, QStringLiteral("Tamsin Reed"), false, 0}},
        {20, {0, 0, MarketSell, Backpack, 1, 30, Own, true, 0}},
    };
    for (TSeed Seed : Standing)
    {
        Seed.offer.timestamp = Now - Seed.madeHoursAgo * Hour + Server.getWorld().marketOfferDurationSeconds;
        Seed.offer.counter = marketCounterFor(Markets, Seed.offer.timestamp);
        State.offers.push_back(Seed.offer);
    }
    const TSeed Ended[] = {
        {60 * 24, {0, 0, MarketSell, Sword, 1, 500, Own, true, MarketOfferExpired}},
        {40 * 24, {0, 0, MarketBuy, Backpack, 2, 12, Own, true, MarketOfferExecuted}},
    };
    for (TSeed Seed : Ended)
    {
        Seed.offer.timestamp = Now - Seed.madeHoursAgo * Hour;
        Seed.offer.counter = marketCounterFor(Markets, Seed.offer.timestamp);
        State.history.push_back(Seed.offer);
    }
    return State;
}

// The tradable objects of the character's depot, inbox and stash, as the market counts them.
std::map<TMarketKind, uint32_t> marketDepot(const TLocalWorldMarketState& State, const TLocalWorldCharacter& Character)
{
    std::map<TMarketKind, uint32_t> Depot = State.upgraded;
    for (const auto* pObjects : {&Character.depot, &Character.inbox, &Character.stash})
    {
        for (const auto& [TypeId, Count] : *pObjects)
        {
            if (isMarketTradable(TypeId))
            {
                Depot[TMarketKind{TypeId, 0}] += Count;
            }
        }
    }
    return Depot;
}

// Takes Amount objects of the kind for the market: from the depot, then the inbox, then the
// stash, so that the locker, the depot search and the stash no longer show them. The caller
// checked that there are as many (marketDepot).
void takeFromDepot(TLocalWorldMarketState& State, TLocalWorldCharacter& Character, const TMarketKind& Kind,
                   uint32_t Amount)
{
    if (Kind.tier != 0)
    {
        State.upgraded[Kind] -= Amount;
        return;
    }
    for (auto* pObjects : {&Character.depot, &Character.inbox, &Character.stash})
    {
        const auto Found = pObjects->find(Kind.typeId);
        if (Found == pObjects->end())
        {
            continue;
        }
        const uint32_t Taken = std::min(Amount, Found->second);
        Found->second -= Taken;
        Amount -= Taken;
        if (Found->second == 0)
        {
            pObjects->erase(Found);
        }
    }
}

// Objects the market hands over (bought, or a sell offer's taken back) go into the inbox.
void giveToInbox(TLocalWorldMarketState& State, TLocalWorldCharacter& Character, const TMarketKind& Kind,
                 uint32_t Amount)
{
    if (Kind.tier != 0)
    {
        State.upgraded[Kind] += Amount;
        return;
    }
    Character.inbox[Kind.typeId] += Amount;
}

// The locker and the depot search's details anew after the market took objects of the kind from
// the depot or brought some to the inbox; upgraded objects lie apart from both.
void followInDepot(std::vector<QByteArray>& Answers, TLocalWorldSession& Session, const TMarketKind& Kind)
{
    if (Kind.tier != 0)
    {
        return;
    }
    for (QByteArray& Message : TLocalWorldDepot::depotChanged(Session, Kind.typeId))
    {
        Answers.push_back(std::move(Message));
    }
}

// Takes Gold from the character, from the bank first, then from the carried coins. The caller
// checked that the two hold as much.
void takeGold(TLocalWorldCharacter& Character, uint64_t Gold)
{
    const uint64_t FromBank = std::min(Gold, Character.bankGold);
    Character.bankGold -= FromBank;
    Character.inventoryGold -= Gold - FromBank;
}

// The gold a buy offer holds back for its pieces until it is accepted or ends; a sell offer holds none.
uint64_t heldGold(const TMarketWorldOffer& Offer)
{
    return Offer.side == MarketBuy ? static_cast<uint64_t>(Offer.amount) * Offer.price : 0;
}

// The gold balances anew after the market changed them, with the carried coins settled to them.
std::vector<QByteArray> marketBalanceMessages(TLocalWorldSession& Session)
{
    std::vector<QByteArray> Messages = TLocalWorldContainers::settleCarriedGold(Session);
    Messages.push_back(TLocalWorldCharacterStatus::resourceBalanceMessage(TLocalWorldCharacterStatus::BankGoldResource,
                                                                          Session.character->bankGold));
    Messages.push_back(TLocalWorldCharacterStatus::resourceBalanceMessage(
        TLocalWorldCharacterStatus::InventoryGoldResource, Session.character->inventoryGold));
    return Messages;
}

QByteArray marketText(const QString& Text)
{
    return TWireBuilder().u8(serveropcodes::Message).u8(TLocalWorldMarket::MarketTextMode).str16(Text).data();
}

QByteArray marketEnterMessage(const TLocalWorldMarketState& State, const std::map<TMarketKind, uint32_t>& Depot)
{
    const auto Active = std::count_if(State.offers.begin(), State.offers.end(),
                                      [](const TMarketWorldOffer& Offer) { return Offer.own; });
    TWireBuilder Wire;
    Wire.u8(serveropcodes::MarketEnter).u8(static_cast<uint32_t>(Active)).u16(static_cast<uint32_t>(Depot.size()));
    for (const auto& [Kind, Count] : Depot)
    {
        appendMarketKind(Wire, Kind);
        Wire.u16(std::min<uint32_t>(Count, 0xFFFF));
    }
    return Wire.data();
}

void appendMarketDays(TWireBuilder& Wire, const std::vector<TLocalWorldMarketDay>& Days)
{
    Wire.u8(static_cast<uint32_t>(Days.size()));
    for (const TLocalWorldMarketDay& Entry : Days)
    {
        Wire.u32(Entry.transactions).u64(Entry.total).u64(Entry.highest).u64(Entry.lowest);
    }
}

QByteArray marketDetailMessage(const TMarketKind& Kind)
{
    // Armor, attack, capacity, defence, description, expires after, protection, minimum level,
    // minimum magic level, vocations, spell, skill boost, charges, weapon type, weight, imbuement
    // slots, magic shield capacity, cleave, damage reflection, maximum range bonus,
    // classification, tier.
    std::array<QString, 22> Texts;
    const TLocalWorldObjectFigures Figures = localWorldObjectFigures(Kind.typeId);
    Texts[1] = Figures.attack;
    Texts[2] = Figures.capacity;
    Texts[14] = Figures.weight;
    if (Kind.typeId == ids::Sword)
    {
        Texts[3] = QStringLiteral("10");
        Texts[4] = QStringLiteral("A short blade for close combat");
        Texts[7] = QStringLiteral("20");
        Texts[9] = QStringLiteral("knights and paladins");
        Texts[13] = QStringLiteral("sword");
    }
    else if (Kind.typeId == ids::Axe)
    {
        Texts[7] = QStringLiteral("50");
        Texts[9] = QStringLiteral("knights");
        Texts[13] = QStringLiteral("axe");
        Texts[20] = QStringLiteral("2");
        Texts[21] = Kind.tier != 0 ? QString::number(Kind.tier) : QString();
    }
    else if (Kind.typeId == ids::Backpack)
    {
        Texts[4] = QStringLiteral("A sturdy bag with straps");
    }
    TWireBuilder Wire;
    Wire.u8(serveropcodes::MarketDetail);
    appendMarketKind(Wire, Kind);
    for (const QString& Text : Texts)
    {
        Wire.str16(Text);
    }
    const TLocalWorldMarketDays Days = localWorldMarketDays(Kind.typeId, Kind.tier);
    appendMarketDays(Wire, Days.buyDays);
    appendMarketDays(Wire, Days.sellDays);
    return Wire.data();
}

// A browse reply of Offers, buy offers first; Removed are sent with amount 0, so a client that
// merges the reply into what it holds drops them.
QByteArray marketBrowseMessage(uint8_t BrowseKind, const std::optional<TMarketKind>& Kind,
                               std::vector<TMarketWorldOffer> Offers,
                               const std::vector<TMarketWorldOffer>& Removed = {})
{
    for (TMarketWorldOffer Gone : Removed)
    {
        Gone.amount = 0;
        Offers.push_back(Gone);
    }
    TWireBuilder Wire;
    Wire.u8(serveropcodes::MarketBrowse).u8(BrowseKind);
    if (Kind)
    {
        appendMarketKind(Wire, *Kind);
    }
    for (const uint8_t Side : {MarketBuy, MarketSell})
    {
        const auto Count = std::count_if(Offers.begin(), Offers.end(),
                                         [Side](const TMarketWorldOffer& Offer) { return Offer.side == Side; });
        Wire.u32(static_cast<uint32_t>(Count));
        for (const TMarketWorldOffer& Offer : Offers)
        {
            if (Offer.side != Side)
            {
                continue;
            }
            Wire.u32(Offer.timestamp).u16(Offer.counter);
            if (BrowseKind != MarketBrowseObject)
            {
                appendMarketKind(Wire, Offer.kind);
            }
            Wire.u16(std::min<uint32_t>(Offer.amount, 0xFFFF)).u64(Offer.price);
            if (BrowseKind == MarketBrowseHistory)
            {
                Wire.u8(Offer.state);
            }
            else if (BrowseKind == MarketBrowseObject)
            {
                Wire.str16(Offer.bidder);
            }
        }
    }
    return Wire.data();
}

// The offers of the kind that the character named Viewer sees: those of its own market (the other
// traders' and its own) and every other character's own offers.
std::vector<TMarketWorldOffer> marketOffersOf(const TMarkets& Markets, const QString& Viewer, const TMarketKind& Kind)
{
    std::vector<TMarketWorldOffer> Result;
    for (const auto& [Name, pState] : Markets)
    {
        for (TMarketWorldOffer Offer : pState->offers)
        {
            if (Offer.kind == Kind && (Name == Viewer || Offer.own))
            {
                Offer.own = Name == Viewer && Offer.own;
                Result.push_back(Offer);
            }
        }
    }
    return Result;
}

std::vector<TMarketWorldOffer> marketOwnOffers(const TLocalWorldMarketState& State)
{
    std::vector<TMarketWorldOffer> Result;
    std::copy_if(State.offers.begin(), State.offers.end(), std::back_inserter(Result),
                 [](const TMarketWorldOffer& Offer) { return Offer.own; });
    return Result;
}

QString describeMarketOffers(const std::vector<TMarketWorldOffer>& Offers)
{
    const auto Count = [&Offers](uint8_t Side)
    {
        return std::count_if(Offers.begin(), Offers.end(),
                             [Side](const TMarketWorldOffer& Offer) { return Offer.side == Side; });
    };
    return QStringLiteral("%1 buy, %2 sell").arg(Count(MarketBuy)).arg(Count(MarketSell));
}

std::vector<TMarketWorldOffer>::iterator findMarketOffer(TLocalWorldMarketState& State, uint32_t Timestamp,
                                                         uint16_t Counter)
{
    return std::find_if(State.offers.begin(), State.offers.end(),
                        [Timestamp, Counter](const TMarketWorldOffer& Offer)
                        { return Offer.timestamp == Timestamp && Offer.counter == Counter; });
}

// Whether a use is the use of the market board, which enters the market.
bool isMarketBoardUse(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    const uint16_t X = Cursor.u16();
    const uint16_t Y = Cursor.u16();
    const uint8_t Z = Cursor.u8();
    return Cursor.u16() == ids::Market && X == TLocalWorldMarket::MarketX && Y == TLocalWorldMarket::MarketY &&
           Z == TLocalWorldMarket::MarketZ;
}

// Every offer whose end has come leaves the market: a character's own offer goes into its history
// as expired, with its pieces (a sell offer) or the gold it held (a buy offer) due back to it;
// another trader's offer is simply gone.
void expireMarketOffers(TMarkets& Markets, uint32_t Now, const TLocalWorldLog& Log)
{
    for (auto& [Name, pState] : Markets)
    {
        auto& Offers = pState->offers;
        for (auto It = Offers.begin(); It != Offers.end();)
        {
            if (It->timestamp > Now)
            {
                ++It;
                continue;
            }
            Log.write(QStringLiteral("the offer %1/%2 of %3 ended with %4 of %5 left")
                          .arg(It->timestamp)
                          .arg(It->counter)
                          .arg(It->own ? Name : It->bidder)
                          .arg(It->amount)
                          .arg(It->kind.describe()));
            if (It->own)
            {
                if (It->side == MarketSell)
                {
                    pState->dueObjects[It->kind] += It->amount;
                }
                pState->dueGold += heldGold(*It);
                TMarketWorldOffer Ended = *It;
                Ended.state = MarketOfferExpired;
                pState->history.push_back(Ended);
            }
            It = Offers.erase(It);
        }
    }
}

// What is due to the session's character comes to it: the gold into its bank, the objects into
// its inbox; the messages show its balances (and the depot search's details of those objects) anew.
std::vector<QByteArray> handOverMarketDuesTo(TLocalWorldMarketState& State, TLocalWorldSession& Session,
                                             const TLocalWorldLog& Log)
{
    Session.character->bankGold += State.dueGold;
    Log.write(QStringLiteral("handed %1 gold and %2 kinds of objects to %3")
                  .arg(State.dueGold)
                  .arg(State.dueObjects.size())
                  .arg(Session.character->creature.name));
    State.dueGold = 0;
    std::vector<QByteArray> Messages = marketBalanceMessages(Session);
    for (const auto& [Kind, Count] : State.dueObjects)
    {
        giveToInbox(State, *Session.character, Kind, Count);
        followInDepot(Messages, Session, Kind);
    }
    State.dueObjects.clear();
    return Messages;
}

bool hasMarketDues(const TLocalWorldMarketState& State)
{
    return State.dueGold != 0 || !State.dueObjects.empty();
}

// What is due to each character that plays comes to it at once.
void handOverMarketDues(TMarkets& Markets, TLocalWorldServer& Server, const TLocalWorldLog& Log)
{
    for (auto& [Name, pState] : Markets)
    {
        if (!hasMarketDues(*pState))
        {
            continue;
        }
        const auto& Sessions = Server.getSessions();
        const auto Playing =
            std::find_if(Sessions.begin(), Sessions.end(),
                         [&Name = Name](const auto& pSession)
                         { return pSession->isInWorld() && pSession->character->creature.name == Name; });
        if (Playing != Sessions.end())
        {
            Server.sendMessages(**Playing, handOverMarketDuesTo(*pState, **Playing, Log));
        }
    }
}

} // namespace

QString TLocalWorldMarket::describeClientMessage(const QByteArray& Message)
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
        case clientopcodes::MarketLeave:
            return QStringLiteral("leave");
        case clientopcodes::MarketBrowse:
        {
            const uint8_t Kind = Cursor.u8();
            if (Kind == MarketBrowseObject)
            {
                return QStringLiteral("browse ") + readMarketKind(Cursor).describe();
            }
            if (Kind == MarketBrowseOwnOffers)
            {
                return QStringLiteral("browse own offers");
            }
            if (Kind == MarketBrowseHistory)
            {
                return QStringLiteral("browse history");
            }
            return QStringLiteral("browse kind %1").arg(Kind);
        }
        case clientopcodes::MarketCreate:
        {
            const uint8_t Side = Cursor.u8();
            const TMarketKind Kind = readMarketKind(Cursor);
            const uint16_t Amount = Cursor.u16();
            const uint32_t PriceLow = Cursor.u32();
            const uint64_t Price = (static_cast<uint64_t>(Cursor.u32()) << 32) | PriceLow;
            const uint8_t Anonymous = Cursor.u8();
            return QStringLiteral("create %1 %2 amount %3 price %4 anonymous %5")
                .arg(Side == MarketBuy    ? QStringLiteral("buy")
                     : Side == MarketSell ? QStringLiteral("sell")
                                          : QStringLiteral("kind %1").arg(Side),
                     Kind.describe())
                .arg(Amount)
                .arg(QString::number(Price))
                .arg(Anonymous);
        }
        case clientopcodes::MarketCancel:
        {
            const uint32_t Timestamp = Cursor.u32();
            return QStringLiteral("cancel %1/%2").arg(Timestamp).arg(Cursor.u16());
        }
        case clientopcodes::MarketAccept:
        {
            const uint32_t Timestamp = Cursor.u32();
            const uint16_t Counter = Cursor.u16();
            return QStringLiteral("accept %1/%2 amount %3").arg(Timestamp).arg(Counter).arg(Cursor.u16());
        }
        default:
            return QString();
        }
    }
    catch (const std::runtime_error&)
    {
        return QStringLiteral("unreadable market request");
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldMarket::getClientOpcodes() const
{
    namespace op = clientopcodes;
    return {{op::UseObject, UseTurn}, {op::MarketLeave},  {op::MarketBrowse},
            {op::MarketCreate},       {op::MarketCancel}, {op::MarketAccept}};
}

std::vector<QByteArray> TLocalWorldMarket::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    if (!Server.getWorld().map.playerCarriesThings || !Session.game)
    {
        return {};
    }
    // The board belongs to the map, which sends it again with its field.
    std::vector<QByteArray> Board =
        Session.game->placeItem({{MarketX, MarketY, MarketZ}, static_cast<uint16_t>(ids::Market), 1});
    if (!Board.empty())
    {
        log(Server).write(QStringLiteral("sent market board at %1,%2,%3").arg(MarketX).arg(MarketY).arg(MarketZ));
    }
    // What came to the character while it did not play reaches it as it enters.
    expireMarketOffers(m_Markets, marketNow(), log(Server));
    const auto Market = Session.character ? m_Markets.find(Session.character->creature.name) : m_Markets.end();
    if (Market != m_Markets.end() && hasMarketDues(*Market->second))
    {
        for (QByteArray& Message : handOverMarketDuesTo(*Market->second, Session, log(Server)))
        {
            Board.push_back(std::move(Message));
        }
    }
    return Board;
}

bool TLocalWorldMarket::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const QString Line = describeClientMessage(Message);
    if (Line.isEmpty())
    {
        // Uses are named by the feature that takes them.
        return false;
    }
    log(Server).write(QStringLiteral("received ") + Line);
    return true;
}

bool TLocalWorldMarket::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                          const QByteArray& Message)
{
    if (!Session.character || !Server.getWorld().map.playerCarriesThings)
    {
        return Opcode != clientopcodes::UseObject;
    }
    const TLocalWorldLog Log = log(Server);
    TWireCursor Cursor(Message);
    Cursor.u8();
    std::vector<QByteArray> Answers;
    const auto answer = [&Answers, &Log](const QByteArray& Wire, const QString& Line)
    {
        Answers.push_back(Wire);
        Log.write(QStringLiteral("sent ") + Line);
    };
    const auto refuse = [&answer](const QString& Text)
    { answer(marketText(Text), QStringLiteral("text \"%1\"").arg(Text)); };
    const bool AtTheBoard = Opcode != clientopcodes::UseObject || isMarketBoardUse(Message);
    if (!AtTheBoard)
    {
        return false;
    }
    // The market as it stands now: the offers whose end came are gone, and what they or other
    // characters' trades brought reaches the characters that play.
    marketState(m_Markets, m_Started, Server, Session);
    expireMarketOffers(m_Markets, marketNow(), Log);
    handOverMarketDues(m_Markets, Server, Log);
    const QString Own = Session.character->creature.name;
    switch (Opcode)
    {
    case clientopcodes::UseObject:
    {
        const uint16_t X = Cursor.u16();
        const uint16_t Y = Cursor.u16();
        const uint8_t Z = Cursor.u8();
        if (Cursor.u16() != ids::Market || X != MarketX || Y != MarketY || Z != MarketZ)
        {
            return false;
        }
        Log.write(QStringLiteral("received enter market at %1,%2,%3").arg(X).arg(Y).arg(Z));
        const TLocalWorldMarketState& State = marketState(m_Markets, m_Started, Server, Session);
        const std::map<TMarketKind, uint32_t> Depot = marketDepot(State, *Session.character);
        QStringList Objects;
        for (const auto& [Kind, Count] : Depot)
        {
            Objects.append(QStringLiteral("%1 x%2").arg(Kind.describe()).arg(Count));
        }
        answer(marketEnterMessage(State, Depot), QStringLiteral("enter with %1 active offers, depot %2")
                                                     .arg(marketOwnOffers(State).size())
                                                     .arg(Objects.join(QStringLiteral(", "))));
        break;
    }
    case clientopcodes::MarketLeave:
        noMoreBytes(Cursor, "a market leave");
        break;
    case clientopcodes::MarketBrowse:
    {
        TLocalWorldMarketState& State = marketState(m_Markets, m_Started, Server, Session);
        const uint8_t Kind = Cursor.u8();
        if (Kind == MarketBrowseObject)
        {
            const TMarketKind Object = readMarketKind(Cursor);
            noMoreBytes(Cursor, "a market browse");
            answer(marketDetailMessage(Object), QStringLiteral("details of ") + Object.describe());
            const std::vector<TMarketWorldOffer> Offers = marketOffersOf(m_Markets, Own, Object);
            answer(marketBrowseMessage(MarketBrowseObject, Object, Offers),
                   QStringLiteral("offers of %1: %2").arg(Object.describe(), describeMarketOffers(Offers)));
        }
        else if (Kind == MarketBrowseOwnOffers)
        {
            noMoreBytes(Cursor, "a market browse");
            const std::vector<TMarketWorldOffer> Offers = marketOwnOffers(State);
            answer(marketBrowseMessage(MarketBrowseOwnOffers, std::nullopt, Offers),
                   QStringLiteral("own offers: ") + describeMarketOffers(Offers));
        }
        else if (Kind == MarketBrowseHistory)
        {
            noMoreBytes(Cursor, "a market browse");
            answer(marketBrowseMessage(MarketBrowseHistory, std::nullopt, State.history),
                   QStringLiteral("history: ") + describeMarketOffers(State.history));
        }
        else
        {
            throw std::runtime_error("unknown market browse kind");
        }
        break;
    }
    case clientopcodes::MarketCreate:
    {
        TLocalWorldMarketState& State = marketState(m_Markets, m_Started, Server, Session);
        const uint8_t Side = Cursor.u8();
        const TMarketKind Object = readMarketKind(Cursor);
        const uint16_t Amount = Cursor.u16();
        const uint32_t PriceLow = Cursor.u32();
        const uint64_t Price = (static_cast<uint64_t>(Cursor.u32()) << 32) | PriceLow;
        const bool Anonymous = Cursor.u8() != 0;
        noMoreBytes(Cursor, "a market offer");
        TLocalWorldCharacter& Character = *Session.character;
        const uint64_t Gold = Character.bankGold + Character.inventoryGold;
        const uint64_t Fee = marketFee(Amount, Price);
        if (Side != MarketBuy && Side != MarketSell)
        {
            refuse(QStringLiteral("The market knows no such offer."));
        }
        else if (!isMarketTradable(Object.typeId))
        {
            refuse(QStringLiteral("This object cannot be traded on the market."));
        }
        else if (Amount == 0 || Price == 0)
        {
            refuse(QStringLiteral("An offer needs an amount and a price."));
        }
        else if (Side == MarketSell && marketDepot(State, Character)[Object] < Amount)
        {
            refuse(QStringLiteral("You do not have enough of this object in your depot."));
        }
        else if (Fee > Gold || (Side == MarketBuy && static_cast<uint64_t>(Amount) * Price > Gold - Fee))
        {
            refuse(QStringLiteral("You do not have enough gold for this offer."));
        }
        else
        {
            TMarketWorldOffer Offer;
            Offer.timestamp = marketNow() + Server.getWorld().marketOfferDurationSeconds;
            Offer.counter = marketCounterFor(m_Markets, Offer.timestamp);
            Offer.side = Side;
            Offer.kind = Object;
            Offer.amount = Amount;
            Offer.price = Price;
            Offer.bidder = Anonymous ? QStringLiteral("anonymous") : Character.creature.name;
            Offer.own = true;
            State.offers.push_back(Offer);
            if (Side == MarketSell)
            {
                takeFromDepot(State, Character, Object, Amount);
            }
            // A buy offer holds back the gold of its pieces with the fee.
            takeGold(Character, Fee + heldGold(Offer));
            Log.write(QStringLiteral("created %1/%2 for a fee of %3, holding %4 gold")
                          .arg(Offer.timestamp)
                          .arg(Offer.counter)
                          .arg(Fee)
                          .arg(heldGold(Offer)));
            const std::vector<TMarketWorldOffer> Offers = marketOffersOf(m_Markets, Own, Object);
            answer(marketBrowseMessage(MarketBrowseObject, Object, Offers),
                   QStringLiteral("offers of %1: %2").arg(Object.describe(), describeMarketOffers(Offers)));
            for (QByteArray& Message : marketBalanceMessages(Session))
            {
                Answers.push_back(std::move(Message));
            }
            if (Side == MarketSell)
            {
                followInDepot(Answers, Session, Object);
            }
        }
        break;
    }
    case clientopcodes::MarketCancel:
    {
        TLocalWorldMarketState& State = marketState(m_Markets, m_Started, Server, Session);
        const uint32_t Timestamp = Cursor.u32();
        const uint16_t Counter = Cursor.u16();
        noMoreBytes(Cursor, "a market cancel");
        const auto Found = findMarketOffer(State, Timestamp, Counter);
        if (Found == State.offers.end() || !Found->own)
        {
            refuse(QStringLiteral("This offer does not exist anymore."));
            break;
        }
        TMarketWorldOffer Cancelled = *Found;
        State.offers.erase(Found);
        if (Cancelled.side == MarketSell)
        {
            giveToInbox(State, *Session.character, Cancelled.kind, Cancelled.amount);
        }
        // The gold a buy offer held goes back to the bank; the fee stays paid.
        Session.character->bankGold += heldGold(Cancelled);
        // The history tells when the offer ended: now.
        TMarketWorldOffer Ended = Cancelled;
        Ended.state = MarketOfferCancelled;
        Ended.timestamp = marketNow();
        Ended.counter = marketCounterFor(m_Markets, Ended.timestamp);
        State.history.push_back(Ended);
        const std::vector<TMarketWorldOffer> Offers = marketOwnOffers(State);
        answer(marketBrowseMessage(MarketBrowseOwnOffers, std::nullopt, Offers, {Cancelled}),
               QStringLiteral("own offers: %1, %2/%3 removed")
                   .arg(describeMarketOffers(Offers))
                   .arg(Timestamp)
                   .arg(Counter));
        for (QByteArray& Message : marketBalanceMessages(Session))
        {
            Answers.push_back(std::move(Message));
        }
        if (Cancelled.side == MarketSell)
        {
            followInDepot(Answers, Session, Cancelled.kind);
        }
        break;
    }
    case clientopcodes::MarketAccept:
    {
        TLocalWorldMarketState& State = marketState(m_Markets, m_Started, Server, Session);
        const uint32_t Timestamp = Cursor.u32();
        const uint16_t Counter = Cursor.u16();
        const uint16_t Amount = Cursor.u16();
        noMoreBytes(Cursor, "a market accept");
        // The offer in the character's own market, or another character's own offer.
        TLocalWorldMarketState* pHolder = &State;
        QString Holder = Own;
        auto Found = findMarketOffer(State, Timestamp, Counter);
        for (auto Market = m_Markets.begin(); Found == State.offers.end() && Market != m_Markets.end(); ++Market)
        {
            const auto Other = findMarketOffer(*Market->second, Timestamp, Counter);
            if (Market->first != Own && Other != Market->second->offers.end() && Other->own)
            {
                pHolder = Market->second.get();
                Holder = Market->first;
                Found = Other;
                break;
            }
        }
        if (Found == pHolder->offers.end())
        {
            refuse(QStringLiteral("This offer does not exist anymore."));
            break;
        }
        if (pHolder == &State && Found->own)
        {
            refuse(QStringLiteral("You cannot accept your own offer."));
            break;
        }
        if (Amount == 0 || Amount > Found->amount)
        {
            refuse(QStringLiteral("The offer holds fewer pieces."));
            break;
        }
        // Taking a sell offer buys from it, taking a buy offer sells to it from the depot.
        TLocalWorldCharacter& Character = *Session.character;
        const uint64_t Total = static_cast<uint64_t>(Amount) * Found->price;
        if (Found->side == MarketSell && Total > Character.bankGold + Character.inventoryGold)
        {
            refuse(QStringLiteral("You do not have enough gold."));
            break;
        }
        if (Found->side == MarketBuy && marketDepot(State, Character)[Found->kind] < Amount)
        {
            refuse(QStringLiteral("You do not have enough of this object in your depot."));
            break;
        }
        if (Found->side == MarketSell)
        {
            takeGold(Character, Total);
            giveToInbox(State, Character, Found->kind, Amount);
        }
        else
        {
            Character.bankGold += Total;
            takeFromDepot(State, Character, Found->kind, Amount);
        }
        Log.write(QStringLiteral("%1 %2 of %3 for %4 gold")
                      .arg(Found->side == MarketSell ? QStringLiteral("bought") : QStringLiteral("sold"))
                      .arg(Amount)
                      .arg(Found->kind.describe())
                      .arg(Total));
        const TMarketKind Object = Found->kind;
        if (pHolder != &State)
        {
            // Another character's offer: the gold of a sale or the pieces of a purchase are due to
            // it, and its history tells of the trade.
            if (Found->side == MarketSell)
            {
                pHolder->dueGold += Total;
            }
            else
            {
                pHolder->dueObjects[Object] += Amount;
            }
            TMarketWorldOffer Executed = *Found;
            Executed.amount = Amount;
            Executed.state = MarketOfferExecuted;
            Executed.timestamp = marketNow();
            Executed.counter = marketCounterFor(m_Markets, Executed.timestamp);
            pHolder->history.push_back(Executed);
            Log.write(QStringLiteral("%1 took %2 of the offer %3/%4 of %5")
                          .arg(Own)
                          .arg(Amount)
                          .arg(Timestamp)
                          .arg(Counter)
                          .arg(Holder));
        }
        Found->amount -= Amount;
        std::vector<TMarketWorldOffer> Removed;
        if (Found->amount == 0)
        {
            Removed.push_back(*Found);
            pHolder->offers.erase(Found);
        }
        handOverMarketDues(m_Markets, Server, Log);
        const std::vector<TMarketWorldOffer> Offers = marketOffersOf(m_Markets, Own, Object);
        answer(marketBrowseMessage(MarketBrowseObject, Object, Offers, Removed),
               QStringLiteral("offers of %1: %2").arg(Object.describe(), describeMarketOffers(Offers)));
        for (QByteArray& Message : marketBalanceMessages(Session))
        {
            Answers.push_back(std::move(Message));
        }
        followInDepot(Answers, Session, Object);
        break;
    }
    default:
        return false;
    }
    if (!Answers.empty())
    {
        Server.sendMessages(Session, Answers);
    }
    return true;
}

} // namespace norva::test
