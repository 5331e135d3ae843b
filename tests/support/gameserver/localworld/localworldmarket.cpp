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
#include <iterator>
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
    // The history's end of the offer.
    uint8_t state = 0;
};

// One list a client holds: what the last browse reply of its kind sent it.
struct TMarketShownList
{
    // The browsed object, for an object's offers.
    TMarketKind object;
    std::vector<TMarketWorldOffer> offers;
};

// What a client holds of the market: whether it stands in the market, and the lists it was sent
// since it entered, by browse kind (the offers of the object it browsed last, its own offers, its
// history), each of which its market dialog shows again without asking.
struct TMarketView
{
    bool open = false;
    std::map<uint8_t, TMarketShownList> lists;
};

} // namespace

// The market of one character, which outlasts its sessions.
struct TLocalWorldMarketState
{
    bool seeded = false;
    // The character's own standing offers: they hold the objects and the gold they took from it
    // until they are accepted, cancelled or end.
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

// The world's one market.
struct TLocalWorldMarketBoard
{
    // The offers of the world's own traders, made on the market's first use for the world's run.
    bool seeded = false;
    std::vector<TMarketWorldOffer> traderOffers;
    // The market of every character that used it, by the character's name.
    std::map<QString, TLocalWorldMarketState> characters;
};

namespace
{

uint64_t marketFee(uint64_t Amount, uint64_t Price)
{
    const uint64_t Fee = (Amount * Price + 99) / 100;
    return std::clamp<uint64_t>(Fee, 20, 100000);
}

// The counter of an offer that ends at Timestamp: one above the highest of the offers (the
// traders' standing ones, every character's standing or in its history) that end in the same
// second, 0 for the first, so that the two tell every offer in the world apart even after one of
// them was taken away.
uint16_t marketCounterFor(const TLocalWorldMarketBoard& Board, uint32_t Timestamp)
{
    int Highest = -1;
    const auto count = [&Highest, Timestamp](const std::vector<TMarketWorldOffer>& Offers)
    {
        for (const TMarketWorldOffer& Offer : Offers)
        {
            if (Offer.timestamp == Timestamp)
            {
                Highest = std::max<int>(Highest, Offer.counter);
            }
        }
    };
    count(Board.traderOffers);
    for (const auto& [Name, State] : Board.characters)
    {
        count(State.offers);
        count(State.history);
    }
    return static_cast<uint16_t>(Highest + 1);
}

uint32_t marketNow()
{
    return static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
}

// An offer made a number of hours before the world started.
struct TMarketSeed
{
    uint32_t madeHoursAgo;
    TMarketWorldOffer offer;
};

constexpr uint32_t MarketHour = 3600;

// Adds the standing offers of Seeds to Offers: each ends its duration after it was made, so that
// it ends at the same time for every character and every session of the world's run.
void seedStandingOffers(TLocalWorldMarketBoard& Board, std::vector<TMarketWorldOffer>& Offers, uint32_t WorldStarted,
                        uint32_t Duration, const std::vector<TMarketSeed>& Seeds)
{
    for (TMarketSeed Seed : Seeds)
    {
        Seed.offer.timestamp = WorldStarted - Seed.madeHoursAgo * MarketHour + Duration;
        Seed.offer.counter = marketCounterFor(Board, Seed.offer.timestamp);
        Offers.push_back(Seed.offer);
    }
}

const TMarketKind SwordKind{static_cast<uint16_t>(ids::Sword), 0};
const TMarketKind BackpackKind{static_cast<uint16_t>(ids::Backpack), 0};
const TMarketKind AxeKind{static_cast<uint16_t>(ids::Axe), 1};

// The market of the session's character, with the world's traders' offers made on the market's
// first use. A character that first uses the market starts with an own offer and a history.
TLocalWorldMarketState& marketState(TLocalWorldMarketBoard& Board, uint32_t WorldStarted, TLocalWorldServer& Server,
                                    TLocalWorldSession& Session)
{
    const uint32_t Duration = Server.getWorld().marketOfferDurationSeconds;
    if (!Board.seeded)
    {
        Board.seeded = true;
        seedStandingOffers(Board, Board.traderOffers, WorldStarted, Duration,
                           {
                               {30, {0, 0, MarketSell, SwordKind, 2, 450, QStringLiteral("Oren Vale"), 0}},
                               {7, {0, 0, MarketSell, SwordKind, 1, 420, QStringLiteral("Tamsin Reed"), 0}},
                               {52, {0, 0, MarketBuy, SwordKind, 4, 300, QStringLiteral("Vesna Holt"), 0}},
                               {3, {0, 0, MarketSell, AxeKind, 1, 9000, QStringLiteral("Oren Vale"), 0}},
                               {75, {0, 0, MarketBuy, BackpackKind, 10, 15, QStringLiteral("Tamsin Reed"), 0}},
                           });
    }
    const QString Own = Session.character->creature.name;
    TLocalWorldMarketState& State = Board.characters[Own];
    if (State.seeded)
    {
        return State;
    }
    State.seeded = true;
    seedStandingOffers(Board, State.offers, WorldStarted, Duration,
                       {{20, {0, 0, MarketSell, BackpackKind, 1, 30, Own, 0}}});
    // Each offer of the history ended this many hours before the world started.
    const TMarketSeed Ended[] = {
        {60 * 24, {0, 0, MarketSell, SwordKind, 1, 500, Own, MarketOfferExpired}},
        {40 * 24, {0, 0, MarketBuy, BackpackKind, 2, 12, Own, MarketOfferExecuted}},
    };
    for (TMarketSeed Seed : Ended)
    {
        Seed.offer.timestamp = WorldStarted - Seed.madeHoursAgo * MarketHour;
        Seed.offer.counter = marketCounterFor(Board, Seed.offer.timestamp);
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
    TWireBuilder Wire;
    Wire.u8(serveropcodes::MarketEnter)
        .u8(static_cast<uint32_t>(State.offers.size()))
        .u16(static_cast<uint32_t>(Depot.size()));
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

// The offers of the kind that every character sees: the world's traders' and every character's
// own.
std::vector<TMarketWorldOffer> marketOffersOf(const TLocalWorldMarketBoard& Board, const TMarketKind& Kind)
{
    std::vector<TMarketWorldOffer> Result;
    const auto add = [&Result, &Kind](const std::vector<TMarketWorldOffer>& Offers)
    {
        std::copy_if(Offers.begin(), Offers.end(), std::back_inserter(Result),
                     [&Kind](const TMarketWorldOffer& Offer) { return Offer.kind == Kind; });
    };
    add(Board.traderOffers);
    for (const auto& [Name, State] : Board.characters)
    {
        add(State.offers);
    }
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

std::vector<TMarketWorldOffer>::iterator findMarketOffer(std::vector<TMarketWorldOffer>& Offers, uint32_t Timestamp,
                                                         uint16_t Counter)
{
    return std::find_if(Offers.begin(), Offers.end(),
                        [Timestamp, Counter](const TMarketWorldOffer& Offer)
                        { return Offer.timestamp == Timestamp && Offer.counter == Counter; });
}

// A list as the world's output names it: "offers of type 107: 1 buy, 2 sell", "own offers: ...",
// "history: ...".
QString describeMarketList(uint8_t BrowseKind, const TMarketKind& Object, const std::vector<TMarketWorldOffer>& Offers)
{
    const QString List = BrowseKind == MarketBrowseObject      ? QStringLiteral("offers of ") + Object.describe()
                         : BrowseKind == MarketBrowseOwnOffers ? QStringLiteral("own offers")
                                                               : QStringLiteral("history");
    return QStringLiteral("%1: %2").arg(List, describeMarketOffers(Offers));
}

// The browse reply of a list to a session's client, which then holds that list of its kind; Removed
// are sent with amount 0 (see marketBrowseMessage).
QByteArray showMarketList(TMarketView& View, uint8_t BrowseKind, const TMarketKind& Object,
                          const std::vector<TMarketWorldOffer>& Offers,
                          const std::vector<TMarketWorldOffer>& Removed = {})
{
    View.lists[BrowseKind] = TMarketShownList{Object, Offers};
    return marketBrowseMessage(BrowseKind, BrowseKind == MarketBrowseObject ? std::optional(Object) : std::nullopt,
                               Offers, Removed);
}

// A list of the browse kind as the market stands now.
std::vector<TMarketWorldOffer> currentMarketList(const TLocalWorldMarketBoard& Board, const QString& Viewer,
                                                 uint8_t BrowseKind, const TMarketKind& Object)
{
    if (BrowseKind == MarketBrowseObject)
    {
        return marketOffersOf(Board, Object);
    }
    const auto Found = Board.characters.find(Viewer);
    if (Found == Board.characters.end())
    {
        return {};
    }
    return BrowseKind == MarketBrowseOwnOffers ? Found->second.offers : Found->second.history;
}

bool isSameMarketOffer(const TMarketWorldOffer& One, const TMarketWorldOffer& Other)
{
    return One.timestamp == Other.timestamp && One.counter == Other.counter;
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
void expireMarketOffers(TLocalWorldMarketBoard& Board, uint32_t Now, const TLocalWorldLog& Log)
{
    const auto expire =
        [Now, &Log](std::vector<TMarketWorldOffer>& Offers, const QString& Trader, TLocalWorldMarketState* pOwner)
    {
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
                          .arg(Trader.isEmpty() ? It->bidder : Trader)
                          .arg(It->amount)
                          .arg(It->kind.describe()));
            if (pOwner)
            {
                if (It->side == MarketSell)
                {
                    pOwner->dueObjects[It->kind] += It->amount;
                }
                pOwner->dueGold += heldGold(*It);
                TMarketWorldOffer Ended = *It;
                Ended.state = MarketOfferExpired;
                pOwner->history.push_back(Ended);
            }
            It = Offers.erase(It);
        }
    };
    expire(Board.traderOffers, QString(), nullptr);
    for (auto& [Name, State] : Board.characters)
    {
        expire(State.offers, Name, &State);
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
void handOverMarketDues(TLocalWorldMarketBoard& Board, TLocalWorldServer& Server, const TLocalWorldLog& Log)
{
    for (auto& [Name, State] : Board.characters)
    {
        if (!hasMarketDues(State))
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
            Server.sendMessages(**Playing, handOverMarketDuesTo(State, **Playing, Log));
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

TLocalWorldMarket::TLocalWorldMarket()
    : m_pBoard(std::make_unique<TLocalWorldMarketBoard>())
{
}

TLocalWorldMarket::~TLocalWorldMarket() = default;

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
    // A client enters the world outside the market.
    Session.state<TMarketView>() = TMarketView();
    // The board belongs to the map, which sends it again with its field.
    std::vector<QByteArray> Board =
        Session.game->placeItem({{MarketX, MarketY, MarketZ}, static_cast<uint16_t>(ids::Market), 1});
    if (!Board.empty())
    {
        log(Server).write(QStringLiteral("sent market board at %1,%2,%3").arg(MarketX).arg(MarketY).arg(MarketZ));
    }
    // What came to the character while it did not play reaches it as it enters.
    expireMarketOffers(*m_pBoard, marketNow(), log(Server));
    const auto Market =
        Session.character ? m_pBoard->characters.find(Session.character->creature.name) : m_pBoard->characters.end();
    if (Market != m_pBoard->characters.end() && hasMarketDues(Market->second))
    {
        for (QByteArray& Message : handOverMarketDuesTo(Market->second, Session, log(Server)))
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
    TMarketView& View = Session.state<TMarketView>();
    // A browse reply that the client's view then shows, named in the output after the list.
    const auto show = [&answer, &View](uint8_t BrowseKind, const TMarketKind& Object,
                                       const std::vector<TMarketWorldOffer>& Offers,
                                       const std::vector<TMarketWorldOffer>& Removed, const QString& Also)
    {
        answer(showMarketList(View, BrowseKind, Object, Offers, Removed),
               describeMarketList(BrowseKind, Object, Offers) + Also);
    };
    const bool AtTheBoard = Opcode != clientopcodes::UseObject || isMarketBoardUse(Message);
    if (!AtTheBoard)
    {
        return false;
    }
    // The market as it stands now: the offers whose end came are gone, and what they or other
    // characters' trades brought reaches the characters that play.
    TLocalWorldMarketBoard& Board = *m_pBoard;
    TLocalWorldMarketState& State = marketState(Board, m_Started, Server, Session);
    expireMarketOffers(Board, marketNow(), Log);
    handOverMarketDues(Board, Server, Log);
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
        View = TMarketView();
        View.open = true;
        const std::map<TMarketKind, uint32_t> Depot = marketDepot(State, *Session.character);
        QStringList Objects;
        for (const auto& [Kind, Count] : Depot)
        {
            Objects.append(QStringLiteral("%1 x%2").arg(Kind.describe()).arg(Count));
        }
        answer(marketEnterMessage(State, Depot), QStringLiteral("enter with %1 active offers, depot %2")
                                                     .arg(State.offers.size())
                                                     .arg(Objects.join(QStringLiteral(", "))));
        break;
    }
    case clientopcodes::MarketLeave:
        noMoreBytes(Cursor, "a market leave");
        View = TMarketView();
        break;
    case clientopcodes::MarketBrowse:
    {
        const uint8_t Kind = Cursor.u8();
        if (Kind == MarketBrowseObject)
        {
            const TMarketKind Object = readMarketKind(Cursor);
            noMoreBytes(Cursor, "a market browse");
            answer(marketDetailMessage(Object), QStringLiteral("details of ") + Object.describe());
            show(MarketBrowseObject, Object, marketOffersOf(Board, Object), {}, QString());
        }
        else if (Kind == MarketBrowseOwnOffers || Kind == MarketBrowseHistory)
        {
            noMoreBytes(Cursor, "a market browse");
            show(Kind, TMarketKind(), Kind == MarketBrowseOwnOffers ? State.offers : State.history, {}, QString());
        }
        else
        {
            throw std::runtime_error("unknown market browse kind");
        }
        break;
    }
    case clientopcodes::MarketCreate:
    {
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
            Offer.counter = marketCounterFor(Board, Offer.timestamp);
            Offer.side = Side;
            Offer.kind = Object;
            Offer.amount = Amount;
            Offer.price = Price;
            Offer.bidder = Anonymous ? QStringLiteral("anonymous") : Character.creature.name;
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
            show(MarketBrowseObject, Object, marketOffersOf(Board, Object), {}, QString());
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
        const uint32_t Timestamp = Cursor.u32();
        const uint16_t Counter = Cursor.u16();
        noMoreBytes(Cursor, "a market cancel");
        const auto Found = findMarketOffer(State.offers, Timestamp, Counter);
        if (Found == State.offers.end())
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
        Ended.counter = marketCounterFor(Board, Ended.timestamp);
        State.history.push_back(Ended);
        show(MarketBrowseOwnOffers, TMarketKind(), State.offers, {Cancelled},
             QStringLiteral(", %1/%2 removed").arg(Timestamp).arg(Counter));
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
        const uint32_t Timestamp = Cursor.u32();
        const uint16_t Counter = Cursor.u16();
        const uint16_t Amount = Cursor.u16();
        noMoreBytes(Cursor, "a market accept");
        // A trader's offer of the world, or a character's own offer (null for the world's traders).
        std::vector<TMarketWorldOffer>* pOffers = &Board.traderOffers;
        TLocalWorldMarketState* pHolder = nullptr;
        QString Holder;
        auto Found = findMarketOffer(Board.traderOffers, Timestamp, Counter);
        for (auto Market = Board.characters.begin(); Found == pOffers->end() && Market != Board.characters.end();
             ++Market)
        {
            const auto Other = findMarketOffer(Market->second.offers, Timestamp, Counter);
            if (Other != Market->second.offers.end())
            {
                pOffers = &Market->second.offers;
                pHolder = &Market->second;
                Holder = Market->first;
                Found = Other;
            }
        }
        if (Found == pOffers->end())
        {
            refuse(QStringLiteral("This offer does not exist anymore."));
            break;
        }
        if (pHolder == &State)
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
        if (pHolder)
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
            Executed.counter = marketCounterFor(Board, Executed.timestamp);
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
            pOffers->erase(Found);
        }
        handOverMarketDues(Board, Server, Log);
        show(MarketBrowseObject, Object, marketOffersOf(Board, Object), Removed, QString());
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

void TLocalWorldMarket::clientMessageAnswered(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    TMarketView* pView = Session.states.find<TMarketView>();
    if (!pView || !pView->open)
    {
        return;
    }
    // Another character's request changed a list the client holds: the client is sent it anew.
    const QString Viewer = Session.character->creature.name;
    std::vector<QByteArray> Messages;
    for (auto& [BrowseKind, Shown] : pView->lists)
    {
        const std::vector<TMarketWorldOffer> Offers = currentMarketList(*m_pBoard, Viewer, BrowseKind, Shown.object);
        if (std::equal(Shown.offers.begin(), Shown.offers.end(), Offers.begin(), Offers.end(),
                       [](const TMarketWorldOffer& One, const TMarketWorldOffer& Other)
                       { return isSameMarketOffer(One, Other) && One.amount == Other.amount; }))
        {
            continue;
        }
        std::vector<TMarketWorldOffer> Removed;
        std::copy_if(Shown.offers.begin(), Shown.offers.end(), std::back_inserter(Removed),
                     [&Offers](const TMarketWorldOffer& Old)
                     {
                         return std::none_of(Offers.begin(), Offers.end(),
                                             [&Old](const TMarketWorldOffer& Now)
                                             { return isSameMarketOffer(Old, Now); });
                     });
        const TMarketKind Object = Shown.object;
        log(Server).write(
            QStringLiteral("sent %1 the changed %2").arg(Viewer, describeMarketList(BrowseKind, Object, Offers)));
        Messages.push_back(showMarketList(*pView, BrowseKind, Object, Offers, Removed));
    }
    if (!Messages.empty())
    {
        Server.sendMessages(Session, Messages);
    }
}

} // namespace norva::test
