#include "support/gameserver/localworld/localworldstore.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacterstatus.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldpremium.h"
#include "support/gameserver/localworld/localworldprey.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldsessionstates.h"
#include "support/gameserver/localworld/localworldtexts.h"
#include "support/gameserver/localworld/localworldthing.h"
#include "support/gameserver/localworld/localworldwire.h"
#include "support/httpserver/httptestserver.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QStringList>

#include <algorithm>

namespace norva::test
{

namespace
{

// The store inbox with what the store delivered into it, from one session to the next.
struct TKeptStoreInbox
{
    std::shared_ptr<TLocalWorldThing> inbox;
};

// The store's open kinds and offer states on the wire.
constexpr uint8_t StoreOpenCategoryDeeplink = 1;
constexpr uint8_t StoreOpenCategoryByName = 2;
constexpr uint8_t StoreOpenOfferDeeplink = 3;
// The fixed category of premium time, and the world's category that offers it.
constexpr uint8_t StoreCategoryDeeplinkPremiumTime = 0;
const QString PremiumTimeCategory = QStringLiteral("Premium Time");
constexpr uint8_t StoreOpenOfferById = 4;
constexpr uint8_t StoreOpenSearch = 5;
constexpr uint8_t StoreStateNone = 0;
constexpr uint8_t StoreStateNew = 1;
constexpr uint8_t StoreStateSale = 2;
// The picture kind of an object as the game draws it.
constexpr uint8_t StoreVisualisationObject = 3;
// How an offer is tried on in the outfit dialog: on the character itself or on a hireling.
constexpr uint8_t StoreTryOnPlayerOutfit = 1;
constexpr uint8_t StoreTryOnHirelingOutfit = 2;
// The sale of the world's mana potion ends this long after the world started.
constexpr uint32_t StoreSaleSeconds = 3 * 86400 + 3600;

struct TWorldStoreCategory
{
    QString name;
    uint8_t state;
    QString image;
    QString parent;
};

// One part of a bundle offer, pictured as the object the game draws.
struct TWorldStoreProduct
{
    QString name;
    uint16_t objectTypeId;
};

struct TWorldStoreOffer
{
    QString name;
    QString category;
    uint32_t offerId;
    uint16_t quantity;
    uint32_t price;
    // Above the price: on sale.
    uint32_t basePrice;
    uint8_t state;
    QString image;
    QString filterTag;
    uint16_t popularity;
    uint32_t newness;
    // Empty: it can be bought.
    QString disabledReason;
    QString description;
    // The days of premium time it gives the account; 0 for an offer of anything else.
    uint32_t premiumDays = 0;
    // Non-zero: pictured as an outfit of both genders (these looks, the one of sexToShow first)
    // instead of by the image.
    uint16_t maleOutfit = 0;
    uint16_t femaleOutfit = 0;
    uint8_t sexToShow = 1;
    // The parts of a bundle; empty for a single item.
    std::vector<TWorldStoreProduct> products = {};
    // The blessing bit a purchase grants the character; 0 for an offer of anything else.
    uint16_t blessing = 0;
    // How the offer can be tried on: 0 not at all, 1 on the character, 2 on a hireling.
    uint8_t tryOn = 0;
};

// The store's blessings: the offer deep link that opens each, its bit and its name.
struct TWorldStoreBlessing
{
    uint8_t deeplink;
    uint16_t bit;
    const char* name;
};
constexpr TWorldStoreBlessing StoreBlessings[] = {
    {12, 2, "Turn of Fortune"},    {4, 4, "Calm of the Hermit"}, {5, 8, "Spark of Renewal"},
    {6, 16, "Ember of Dawn"},      {7, 32, "Soul Ward"},         {8, 64, "Embrace of Norva"},
    {9, 128, "Core of the Peak"},  {10, 256, "Vein of the Peak"},
};
// Why the world sells no second charge of a blessing, in the offer list and in answer to a purchase.
const QString BlessingHeldText = QStringLiteral("You already have this blessing.");
// The blessings' offers are numbered from here on by their place above.
constexpr uint32_t FirstBlessingOfferId = 6001;
constexpr uint32_t BlessingPrice = 130;
const QString BlessingsCategory = QStringLiteral("Blessings");
// The fixed category of the blessings.
constexpr uint8_t StoreCategoryDeeplinkBlessings = 2;

// The colours the world's outfit offers are shown in: head, torso, legs, detail.
constexpr uint8_t StoreOutfitColours[] = {78, 69, 58, 76};

const std::vector<TWorldStoreCategory>& storeCategories()
{
    static const std::vector<TWorldStoreCategory> Categories = {
        {QStringLiteral("Premium Time"), StoreStateNone, QStringLiteral("category_premium.png"), QString()},
        {QStringLiteral("Consumables"), StoreStateSale, QStringLiteral("category_consumables.png"), QString()},
        {QStringLiteral("Potions"), StoreStateSale, QStringLiteral("category_potions.png"),
         QStringLiteral("Consumables")},
        {QStringLiteral("Outfits"), StoreStateNew, QStringLiteral("category_outfits.png"), QString()},
        {QStringLiteral("Extras"), StoreStateNone, QStringLiteral("category_extras.png"), QString()},
        {BlessingsCategory, StoreStateNone, QStringLiteral("category_blessings.png"), QString()},
    };
    return Categories;
}

const std::vector<TWorldStoreOffer>& storeOffers()
{
    static const std::vector<TWorldStoreOffer> Offers = {
        {QStringLiteral("30 Days of Premium Time"), QStringLiteral("Premium Time"),
         TLocalWorldStore::PremiumTimeOfferId, 1, 250, 250, StoreStateNone, QStringLiteral("offer_premium.png"),
         QString(), 90, 1, QString(), QStringLiteral("Premium time for {coins|250}.\nIt starts at once."),
         TLocalWorldStore::PremiumTimeOfferDays},
        {QStringLiteral("Health Potion 10"), QStringLiteral("Potions"), 2010, 10, 60, 60, StoreStateNone,
         QStringLiteral("offer_health_potion.png"), QStringLiteral("Health"), 40, 2, QString(),
         QStringLiteral("Ten potions that heal.")},
        {QStringLiteral("Health Potion 2"), QStringLiteral("Potions"), 2002, 2, 15, 15, StoreStateNone,
         QStringLiteral("offer_health_potion.png"), QStringLiteral("Health"), 40, 3, QString(),
         QStringLiteral("Two potions that heal.")},
        {QStringLiteral("Mana Potion 5"), QStringLiteral("Potions"), 3005, 5, 30, 40, StoreStateSale,
         QStringLiteral("offer_mana_potion.png"), QStringLiteral("Mana"), 70, 4, QString(),
         QStringLiteral("Five potions that restore mana.")},
        {QStringLiteral("Traveller's Cape"), QStringLiteral("Outfits"), 4001, 1, 750, 750, StoreStateNew,
         QStringLiteral("offer_cape.png"), QString(), 20, 9, QStringLiteral("You already own this outfit."),
         QStringLiteral("A cape for long journeys.")},
        {QStringLiteral("Townsfolk Outfit"),
         QStringLiteral("Outfits"),
         4002,
         1,
         500,
         500,
         StoreStateNone,
         QString(),
         QString(),
         25,
         3,
         QString(),
         QStringLiteral("The citizen's clothes for him, the hunter's for her."),
         0,
         static_cast<uint16_t>(assetgen::ids::Outfit),
         static_cast<uint16_t>(assetgen::ids::SmallOutfit),
         2,
         {},
         0,
         StoreTryOnPlayerOutfit},
        // No character of the world has a hireling to dress.
        {QStringLiteral("Hireling Townsfolk Outfit"),
         QStringLiteral("Outfits"),
         4003,
         1,
         400,
         400,
         StoreStateNone,
         QString(),
         QString(),
         15,
         2,
         QStringLiteral("You have no hireling to dress."),
         QStringLiteral("Clothes for a hireling, not for your character: the citizen's for a hireling man, the "
                        "hunter's for a hireling woman."),
         0,
         static_cast<uint16_t>(assetgen::ids::Outfit),
         static_cast<uint16_t>(assetgen::ids::SmallOutfit),
         1,
         {},
         0,
         StoreTryOnHirelingOutfit},
        {QStringLiteral("5 Prey Wildcards"), QStringLiteral("Extras"), TLocalWorldStore::PreyWildcardsOfferId, 5, 50,
         50, StoreStateNone, QStringLiteral("offer_prey_wildcards.png"), QString(), 60, 0, QString(),
         QStringLiteral("Five prey wildcards for rerolling a prey bonus or choosing a prey from the bestiary.")},
        {QStringLiteral("Instant Reward Access"), QStringLiteral("Extras"), 5002, 1, 20, 20, StoreStateNone,
         QStringLiteral("offer_instant_reward_access.png"), QString(), 50, 0, QString(),
         QStringLiteral("Collect a daily reward away from a reward shrine.")},
        {QStringLiteral("Permanent Prey Slot"), QStringLiteral("Extras"), 5003, 1, 900, 900, StoreStateNone,
         QStringLiteral("offer_prey_slot.png"), QString(), 30, 0, QString(),
         QStringLiteral("A third prey slot, for good.")},
        {QStringLiteral("Permanent Hunting Task Slot"), QStringLiteral("Extras"), 5004, 1, 700, 700, StoreStateNone,
         QStringLiteral("offer_hunting_task_slot.png"), QString(), 30, 0, QString(),
         QStringLiteral("A third hunting task slot, for good.")},
        {QStringLiteral("Adventurer's Kit"), QStringLiteral("Extras"), 5005, 1, 120, 120, StoreStateNone,
         QStringLiteral("offer_adventurers_kit.png"), QString(), 35, 1, QString(),
         QStringLiteral("What a new adventurer needs: a sword, a backpack and a torch."), 0, 0, 0, 1,
         {{QStringLiteral("Sword"), static_cast<uint16_t>(assetgen::ids::Sword)},
          {QStringLiteral("Backpack"), static_cast<uint16_t>(assetgen::ids::Backpack)},
          {QStringLiteral("Torch"), static_cast<uint16_t>(assetgen::ids::Torch)}}},
    };
    static const std::vector<TWorldStoreOffer> WithBlessings = []
    {
        std::vector<TWorldStoreOffer> All = Offers;
        uint32_t OfferId = FirstBlessingOfferId;
        for (const TWorldStoreBlessing& Blessing : StoreBlessings)
        {
            const QString Name = QString::fromLatin1(Blessing.name);
            TWorldStoreOffer Offer{Name, BlessingsCategory, OfferId++, 1, BlessingPrice, BlessingPrice,
                                   StoreStateNone, QStringLiteral("offer_blessing.png"), QString(), 45, 0, QString(),
                                   QStringLiteral("The blessing %1 for your character, until it dies.").arg(Name)};
            Offer.blessing = Blessing.bit;
            All.push_back(Offer);
        }
        return All;
    }();
    return WithBlessings;
}

// The objects a purchase of the offer delivers into the store inbox: one of each part of a bundle,
// or the offer's quantity of the potion it names; none for an offer of anything else.
std::vector<std::shared_ptr<TLocalWorldThing>> deliveredObjects(const TWorldStoreOffer& Offer)
{
    std::vector<std::shared_ptr<TLocalWorldThing>> Objects;
    for (const TWorldStoreProduct& Product : Offer.products)
    {
        Objects.push_back(TLocalWorldThing::make(Product.objectTypeId));
    }
    const uint32_t Potion = Offer.filterTag == QLatin1String("Health") ? assetgen::ids::HealthPotion
                            : Offer.filterTag == QLatin1String("Mana") ? assetgen::ids::ManaPotion
                                                                        : 0;
    for (uint16_t Piece = 0; Potion != 0 && Piece < Offer.quantity; ++Piece)
    {
        Objects.push_back(TLocalWorldThing::make(Potion));
    }
    return Objects;
}

// The offers the fixed offer links open: the deep link and the offer's id.
uint32_t offerOfDeeplink(uint8_t Deeplink)
{
    switch (Deeplink)
    {
    case 0:
        return 5003;
    case 1:
        return TLocalWorldStore::PreyWildcardsOfferId;
    case 2:
        return 5002;
    case 14:
        return 5004;
    default:
        break;
    }
    uint32_t OfferId = FirstBlessingOfferId;
    for (const TWorldStoreBlessing& Blessing : StoreBlessings)
    {
        if (Blessing.deeplink == Deeplink)
        {
            return OfferId;
        }
        ++OfferId;
    }
    return 0;
}

const QString StoreBannerImage = QStringLiteral("banner_potions.png");

// What the store keeps of an account, which all its characters share: the coins and the coin
// history, newest first.
struct TWorldStoreHistoryEntry
{
    uint32_t id;
    uint32_t time;
    // 0 purchase or change, 1 gift, 2 refund.
    uint8_t type;
    int32_t amount;
    QString description;
};

struct TWorldStoreAccount
{
    uint32_t total = TLocalWorldStore::TotalCoins;
    uint32_t confirmed = TLocalWorldStore::ConfirmedCoins;
    std::vector<TWorldStoreHistoryEntry> history;
    uint8_t entriesPerPage = 26;
    uint32_t nextId = 1;
};

// The line of a store event: what the player did and its value; throws for a message of another
// layout.
QString describeStoreEvent(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    const uint8_t Event = Cursor.u8();
    QString Value;
    if (Event == 0 || Event == 3)
    {
        Value = QString::number(Cursor.u32());
    }
    else if (Event == 1)
    {
        Value = QLatin1Char('\'') + Cursor.str16() + QLatin1Char('\'');
    }
    else if (Event == 2)
    {
        Value = QString::number(Cursor.u8());
    }
    noMoreBytes(Cursor, "the store event");
    return Value.isEmpty() ? QStringLiteral("store event %1").arg(Event)
                           : QStringLiteral("store event %1 value %2").arg(Event).arg(Value);
}

// The coins of the session's account; a session before its character's login keeps its own.
TWorldStoreAccount& storeAccount(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    return Session.character ? Server.accountStates(*Session.character).get<TWorldStoreAccount>()
                             : Session.state<TWorldStoreAccount>();
}

// The other characters of the session's account in the world: they share its coins and its
// premium time.
std::vector<TLocalWorldSession*> othersOfTheAccount(TLocalWorldServer& Server, const TLocalWorldSession& Session)
{
    std::vector<TLocalWorldSession*> Others;
    if (!Session.character || Session.character->account.isEmpty())
    {
        return Others;
    }
    for (const auto& pOther : Server.getSessions())
    {
        if (pOther.get() != &Session && pOther->isInWorld() && pOther->character->account == Session.character->account)
        {
            Others.push_back(pOther.get());
        }
    }
    return Others;
}

// Adds Days of premium time to the account of the session's character (a session before its
// character's login keeps its own) and sends the new premium state, in the player's basic data, to
// every character of the account in the world, the buyer's first.
void addPremiumTime(TLocalWorldServer& Server, TLocalWorldSession& Session, uint32_t Days, const TLocalWorldLog& Log)
{
    TLocalWorldPremium& Premium = Session.character ? Server.accountStates(*Session.character).get<TLocalWorldPremium>()
                                                    : Session.state<TLocalWorldPremium>();
    Premium.addDays(Days, static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()));
    Log.write(QStringLiteral("sent premium for %1 days, until %2").arg(Days).arg(Premium.premiumEnd));
    if (!Session.character)
    {
        return;
    }
    std::vector<TLocalWorldSession*> Receivers{&Session};
    for (TLocalWorldSession* pOther : othersOfTheAccount(Server, Session))
    {
        Receivers.push_back(pOther);
    }
    for (TLocalWorldSession* pReceiver : Receivers)
    {
        Server.sendMessages(*pReceiver, {playerDataBasicMessage(*pReceiver->character, Premium,
                                                                pReceiver->state<TLocalWorldKnownSpells>().spells)});
    }
}

// The store's error and success kinds.
constexpr uint8_t StorePurchaseFailed = 0;
constexpr uint8_t StoreTransferError = 3;
constexpr uint8_t StoreSuccessPurchase = 0;
constexpr uint8_t StoreSuccessTransfer = 1;

struct TWorldStorePurchase
{
    uint32_t offerId = 0;
    uint8_t kind = 0;
    QStringList texts;
    int option = -1;
};

TWorldStorePurchase readStorePurchase(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    TWorldStorePurchase Purchase;
    Purchase.offerId = Cursor.u32();
    Purchase.kind = Cursor.u8();
    switch (Purchase.kind)
    {
    case 1:
    case 2:
    case 4:
        Purchase.texts << Cursor.str16();
        break;
    case 3:
        Purchase.texts << Cursor.str16();
        Purchase.option = Cursor.u8();
        break;
    case 5:
        Purchase.texts << Cursor.str16();
        Purchase.option = Cursor.u8();
        Purchase.texts << Cursor.str16();
        break;
    default:
        break;
    }
    noMoreBytes(Cursor, "the store purchase");
    return Purchase;
}

QByteArray storeOutcomeMessage(uint8_t Opcode, uint8_t Kind, const QString& Text)
{
    return TWireBuilder().u8(Opcode).u8(Kind).str16(Text).data();
}

// An offer as the character sees it: one it cannot buy, a blessing it holds among them, says why.
void writeStoreOffer(TWireBuilder& Wire, const TWorldStoreOffer& Offer, uint16_t HeldBlessings, uint32_t SaleEnd)
{
    Wire.str16(Offer.name).u8(1);
    Wire.u32(Offer.offerId).u16(Offer.quantity).u32(Offer.price).u8(0);
    const QString DisabledReason =
        Offer.blessing != 0 && (HeldBlessings & Offer.blessing) != 0 ? BlessingHeldText : Offer.disabledReason;
    const bool Disabled = !DisabledReason.isEmpty();
    Wire.boolean(Disabled);
    if (Disabled)
    {
        Wire.u8(1).str16(DisabledReason);
    }
    Wire.u8(Offer.state);
    if (Offer.state == StoreStateSale)
    {
        Wire.u32(SaleEnd).u32(Offer.basePrice);
    }
    // Pictured by a store image or as an outfit of both genders.
    if (Offer.maleOutfit != 0)
    {
        Wire.u8(4).u8(Offer.sexToShow).u16(Offer.maleOutfit).u16(Offer.femaleOutfit);
        for (const uint8_t Colour : StoreOutfitColours)
        {
            Wire.u8(Colour);
        }
    }
    else
    {
        Wire.u8(0).str16(Offer.image);
    }
    Wire.u8(Offer.tryOn).str16(Offer.filterTag).u16(Offer.popularity).u32(Offer.newness).boolean(false);
    Wire.u16(static_cast<uint16_t>(Offer.products.size()));
    for (const TWorldStoreProduct& Product : Offer.products)
    {
        Wire.str16(Product.name).u8(StoreVisualisationObject).u16(Product.objectTypeId);
    }
}

// The blessing bits the session's character holds; none without a character.
uint16_t heldBlessings(const TLocalWorldSession& Session)
{
    return Session.character ? Session.character->blessings : 0;
}

QByteArray storeOffersMessage(const QString& PageName, const std::vector<const TWorldStoreOffer*>& Offers,
                              uint32_t PreselectedOfferId, const QString& ActiveFilter, uint16_t HeldBlessings,
                              uint32_t SaleEnd)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::StoreOffers).str16(PageName).u32(PreselectedOfferId).u8(0);
    QStringList Tags;
    for (const auto* pOffer : Offers)
    {
        if (!pOffer->filterTag.isEmpty() && !Tags.contains(pOffer->filterTag))
        {
            Tags << pOffer->filterTag;
        }
    }
    Wire.u8(static_cast<uint32_t>(Tags.size()));
    for (const QString& Tag : Tags)
    {
        Wire.str16(Tag);
    }
    Wire.str16(ActiveFilter);
    Wire.u16(static_cast<uint32_t>(Offers.size()));
    for (const auto* pOffer : Offers)
    {
        writeStoreOffer(Wire, *pOffer, HeldBlessings, SaleEnd);
    }
    if (PageName == QLatin1String("Home"))
    {
        // One banner that opens the potions, shown 8 seconds.
        Wire.u8(1).str16(StoreBannerImage);
        Wire.u8(StoreOpenCategoryByName).str16(QStringLiteral("Potions")).str16(QString()).u8(0).u8(2);
        Wire.u8(8);
    }
    else if (PageName == QLatin1String("Search"))
    {
        Wire.boolean(false);
    }
    return Wire.data();
}

QByteArray storeCategoriesMessage()
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::StoreCategories).u16(static_cast<uint32_t>(storeCategories().size()));
    for (const auto& Category : storeCategories())
    {
        Wire.str16(Category.name).u8(Category.state).u8(1).str16(Category.image).str16(Category.parent);
    }
    return Wire.data();
}

QByteArray creditBalanceMessage(const TWorldStoreAccount& Account)
{
    return TWireBuilder()
        .u8(serveropcodes::CreditBalance)
        .boolean(true)
        .u32(Account.total)
        .u32(Account.confirmed)
        .u32(TLocalWorldStore::ReservedCoins)
        .u32(TLocalWorldStore::TournamentCoins)
        .data();
}

// The account's new coin balance reaches every other character of it in the world.
void showBalanceToTheAccountsOthers(TLocalWorldServer& Server, const TLocalWorldSession& Session,
                                    const TWorldStoreAccount& Account, const TLocalWorldLog& Log)
{
    for (TLocalWorldSession* pOther : othersOfTheAccount(Server, Session))
    {
        Log.write(
            QStringLiteral("sent balance total %1 to %2").arg(Account.total).arg(pOther->character->creature.name));
        Server.sendMessages(*pOther, {creditBalanceMessage(Account)});
    }
}

// Whether the balance the client shows is provisional: the byte says whether it is final.
QByteArray balanceUpdatingMessage(bool Updating)
{
    return TWireBuilder().u8(serveropcodes::UpdatingShopBalance).boolean(!Updating).data();
}

QByteArray transactionHistoryMessage(const TWorldStoreAccount& Account, uint32_t Page)
{
    const uint32_t PerPage = std::max<uint32_t>(Account.entriesPerPage, 1);
    const uint32_t Pages = static_cast<uint32_t>((Account.history.size() + PerPage - 1) / PerPage);
    TWireBuilder Wire;
    Wire.u8(serveropcodes::TransactionHistory).u32(Page).u32(Pages);
    const size_t First = size_t(Page) * PerPage;
    const size_t Count = First < Account.history.size() ? std::min<size_t>(PerPage, Account.history.size() - First) : 0;
    Wire.u8(static_cast<uint32_t>(Count));
    for (size_t Index = First; Index < First + Count; ++Index)
    {
        const auto& Entry = Account.history[Index];
        Wire.u32(Entry.id).u32(Entry.time).u8(Entry.type).u32(static_cast<uint32_t>(Entry.amount)).u8(0);
        Wire.str16(Entry.description).boolean(false);
    }
    return Wire.data();
}

void addHistoryEntry(TWorldStoreAccount& Account, int32_t Amount, const QString& Description)
{
    const uint32_t Now = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    Account.history.insert(Account.history.begin(), {Account.nextId++, Now, 0, Amount, Description});
}

QString describeOfferNames(const std::vector<const TWorldStoreOffer*>& Offers)
{
    QStringList Names;
    for (const auto* pOffer : Offers)
    {
        Names << pOffer->name;
    }
    return Names.join(QLatin1String(", "));
}

QByteArray pngOfColour(int Size, const QColor& Colour)
{
    QImage Image(Size, Size, QImage::Format_ARGB32);
    Image.fill(Colour);
    QByteArray Data;
    QBuffer Buffer(&Data);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    return Data;
}

} // namespace

TLocalWorldStore::TOffersRequest TLocalWorldStore::readOffersRequest(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    TOffersRequest Request;
    Request.openType = Cursor.u8();
    switch (Request.openType)
    {
    case StoreOpenCategoryDeeplink:
    case StoreOpenOfferDeeplink:
        Request.deeplink = Cursor.u8();
        break;
    case StoreOpenCategoryByName:
        Request.categoryName = Cursor.str16();
        Request.filterName = Cursor.str16();
        break;
    case StoreOpenOfferById:
        Request.offerId = Cursor.u32();
        break;
    case StoreOpenSearch:
        Request.searchText = Cursor.str16();
        break;
    default:
        break;
    }
    Request.sortOrder = Cursor.u8();
    Request.source = Cursor.u8();
    noMoreBytes(Cursor, "the store offers request");
    return Request;
}

QString TLocalWorldStore::describePurchase(const QByteArray& Message)
{
    const TWorldStorePurchase Purchase = readStorePurchase(Message);
    return QStringLiteral("purchase %1 kind %2 texts [%3] option %4")
        .arg(Purchase.offerId)
        .arg(Purchase.kind)
        .arg(Purchase.texts.join(QLatin1Char(',')))
        .arg(Purchase.option < 0 ? QStringLiteral("-") : QString::number(Purchase.option));
}

QString TLocalWorldStore::describe(const TOffersRequest& Request)
{
    QString Line = QStringLiteral("offers type %1 category '%2' filter '%3' offer %4 search '%5' sort %6 source %7")
                       .arg(Request.openType)
                       .arg(Request.categoryName, Request.filterName)
                       .arg(Request.offerId)
                       .arg(Request.searchText)
                       .arg(Request.sortOrder)
                       .arg(Request.source);
    if (Request.openType == StoreOpenCategoryDeeplink || Request.openType == StoreOpenOfferDeeplink)
    {
        Line += QStringLiteral(" deeplink %1").arg(Request.deeplink);
    }
    return Line;
}

QString TLocalWorldStore::serveImages(THttpTestServer& Server)
{
    for (const int Size : {13, 32, 64})
    {
        const auto Pictures = images(Size);
        for (auto It = Pictures.begin(); It != Pictures.end(); ++It)
        {
            THttpResponse Picture;
            Picture.body = It.value();
            Picture.contentType = "image/png";
            Server.setRoute(QStringLiteral("/store/%1/%2").arg(Size).arg(It.key()), Picture);
        }
    }
    // A featured offer's banner is asked for by its identifier alone, with no size.
    THttpResponse Banner;
    Banner.body = images(64).value(StoreBannerImage);
    Banner.contentType = "image/png";
    Server.setRoute(QStringLiteral("/store/") + StoreBannerImage, Banner);
    return Server.url(QStringLiteral("/store/")).toString();
}

QMap<QString, QByteArray> TLocalWorldStore::images(int Size)
{
    QMap<QString, QByteArray> Images;
    int Hue = 0;
    const auto add = [&Images, &Hue, Size](const QString& Identifier)
    {
        if (!Images.contains(Identifier))
        {
            Images.insert(Identifier, pngOfColour(Size, QColor::fromHsv(Hue, 160, 220)));
            Hue = (Hue + 47) % 360;
        }
    };
    // The blessings' pictures follow all others, whose colours stand apart from the map's grounds.
    for (const bool Blessings : {false, true})
    {
        for (const auto& Category : storeCategories())
        {
            if ((Category.name == BlessingsCategory) == Blessings)
            {
                add(Category.image);
            }
        }
        for (const auto& Offer : storeOffers())
        {
            if (!Offer.image.isEmpty() && (Offer.category == BlessingsCategory) == Blessings)
            {
                add(Offer.image);
            }
        }
        if (!Blessings)
        {
            add(StoreBannerImage);
        }
    }
    return Images;
}

void TLocalWorldStore::keepCharacter(const TLocalWorldCharacter& Character, TLocalWorldSessionStates& Kept)
{
    const auto Inbox = Character.inventory.find(TLocalWorldCharacter::StoreInboxSlot);
    Kept.get<TKeptStoreInbox>().inbox = Inbox != Character.inventory.end() ? Inbox->second : nullptr;
}

void TLocalWorldStore::restoreCharacter(TLocalWorldCharacter& Character, const TLocalWorldSessionStates& Kept)
{
    if (const TKeptStoreInbox* pKept = Kept.find<TKeptStoreInbox>(); pKept && pKept->inbox)
    {
        Character.inventory[TLocalWorldCharacter::StoreInboxSlot] = pKept->inbox;
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldStore::getClientOpcodes() const
{
    return {{clientopcodes::RequestStoreCategories},
            {clientopcodes::RequestStoreOffers},
            {clientopcodes::GetOfferDescription},
            {clientopcodes::BuyStoreOffer},
            {clientopcodes::TransferCurrency},
            {clientopcodes::OpenTransactionHistory},
            {clientopcodes::GetTransactionHistory},
            {clientopcodes::GetTransactionDetails},
            {clientopcodes::StoreEvent}};
}

TLocalWorldStore::TLocalWorldStore()
    : m_SaleEnd(static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()) + StoreSaleSeconds)
{
}

std::vector<QByteArray> TLocalWorldStore::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    const TWorldStoreAccount& Account = storeAccount(Server, Session);
    log(Server).write(QStringLiteral("sent balance total %1 confirmed %2 reserved %3 tournament %4")
                          .arg(Account.total)
                          .arg(Account.confirmed)
                          .arg(ReservedCoins)
                          .arg(TournamentCoins));
    std::vector<QByteArray> Messages = {creditBalanceMessage(Account)};
    if (Server.getWorld().storeOpensOnEntry)
    {
        // The categories and the home page, as the answer to a request of the main page.
        std::vector<const TWorldStoreOffer*> Offers;
        for (const auto& Offer : storeOffers())
        {
            if (Offer.newness >= 4)
            {
                Offers.push_back(&Offer);
            }
        }
        log(Server).write(QStringLiteral("sent categories %1").arg(storeCategories().size()));
        log(Server).write(QStringLiteral("sent offers 'Home' [%1]").arg(describeOfferNames(Offers)));
        Messages.push_back(storeCategoriesMessage());
        Messages.push_back(storeOffersMessage(QStringLiteral("Home"), Offers, 0, QString(), heldBlessings(Session), m_SaleEnd));
    }
    return Messages;
}

bool TLocalWorldStore::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    if (Message.isEmpty())
    {
        return false;
    }
    switch (static_cast<uint8_t>(Message.at(0)))
    {
    case clientopcodes::RequestStoreCategories:
        log(Server).write(QStringLiteral("received categories request"));
        return true;
    case clientopcodes::StoreEvent:
        try
        {
            log(Server).write(QStringLiteral("received ") + describeStoreEvent(Message));
        }
        catch (const std::runtime_error&)
        {
            log(Server).write(QStringLiteral("received store event (unreadable)"));
        }
        return true;
    case clientopcodes::RequestStoreOffers:
        try
        {
            log(Server).write(QStringLiteral("received ") + describe(readOffersRequest(Message)));
        }
        catch (const std::runtime_error&)
        {
            log(Server).write(QStringLiteral("received offers (unreadable)"));
        }
        return true;
    case clientopcodes::BuyStoreOffer:
        try
        {
            log(Server).write(QStringLiteral("received ") + describePurchase(Message));
        }
        catch (const std::runtime_error&)
        {
            log(Server).write(QStringLiteral("received purchase (unreadable)"));
        }
        return true;
    case clientopcodes::TransferCurrency:
    case clientopcodes::OpenTransactionHistory:
    case clientopcodes::GetTransactionHistory:
    {
        TWireCursor Cursor(Message);
        Cursor.u8();
        try
        {
            const uint8_t Opcode = static_cast<uint8_t>(Message.at(0));
            if (Opcode == clientopcodes::TransferCurrency)
            {
                const QString Receiver = Cursor.str16();
                log(Server).write(QStringLiteral("received transfer %1 to %2").arg(Cursor.u32()).arg(Receiver));
            }
            else if (Opcode == clientopcodes::OpenTransactionHistory)
            {
                log(Server).write(QStringLiteral("received history open, %1 per page").arg(Cursor.u8()));
            }
            else
            {
                const uint32_t Page = Cursor.u32();
                log(Server).write(QStringLiteral("received history page %1, %2 per page").arg(Page).arg(Cursor.u8()));
            }
        }
        catch (const std::runtime_error&)
        {
            log(Server).write(QStringLiteral("received store request (unreadable)"));
        }
        return true;
    }
    case clientopcodes::GetOfferDescription:
    {
        TWireCursor Cursor(Message);
        Cursor.u8();
        try
        {
            log(Server).write(QStringLiteral("received description request %1").arg(Cursor.u32()));
        }
        catch (const std::runtime_error&)
        {
            log(Server).write(QStringLiteral("received description request (unreadable)"));
        }
        return true;
    }
    default:
        return false;
    }
}

bool TLocalWorldStore::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                         const QByteArray& Message)
{
    if (Opcode == clientopcodes::StoreEvent)
    {
        // What the player did in the store (viewed an offer, filtered, sorted, closed it) only
        // feeds the server's statistics: nothing goes back. Reading it checks its layout.
        (void)describeStoreEvent(Message);
        return true;
    }
    if (Opcode == clientopcodes::GetTransactionDetails)
    {
        TWireCursor Cursor(Message);
        Cursor.u8();
        const uint32_t Id = Cursor.u32();
        noMoreBytes(Cursor, "the transaction details request");
        const TWorldStoreAccount& Account = storeAccount(Server, Session);
        const auto Found = std::find_if(Account.history.begin(), Account.history.end(),
                                        [Id](const TWorldStoreHistoryEntry& Entry) { return Entry.id == Id; });
        if (Found == Account.history.end())
        {
            log(Server).write(QStringLiteral("sent no details of transaction %1").arg(Id));
            Server.sendMessages(Session, {notPossibleMessage()});
            return true;
        }
        // One coin trade of the character's own, without gold.
        log(Server).write(QStringLiteral("sent details of transaction %1").arg(Id));
        Server.sendMessages(Session, {TWireBuilder()
                                          .u8(serveropcodes::TransactionDetails)
                                          .u32(Id)
                                          .u8(0)
                                          .u32(Found->time)
                                          .str16(Found->description)
                                          .str16(Session.character ? Session.character->creature.name : QString())
                                          .u32(static_cast<uint32_t>(Found->amount))
                                          .u64(0)
                                          .u64(0)
                                          .data()});
        return true;
    }
    if (Opcode == clientopcodes::RequestStoreCategories)
    {
        log(Server).write(QStringLiteral("sent categories %1").arg(storeCategories().size()));
        Server.sendMessages(Session, {storeCategoriesMessage()});
        return true;
    }
    if (Opcode == clientopcodes::GetOfferDescription)
    {
        TWireCursor Cursor(Message);
        Cursor.u8();
        const uint32_t OfferId = Cursor.u32();
        noMoreBytes(Cursor, "the offer description request");
        const auto It = std::find_if(storeOffers().begin(), storeOffers().end(),
                                     [OfferId](const auto& Offer) { return Offer.offerId == OfferId; });
        const QString Description = It != storeOffers().end() ? It->description : QStringLiteral("Not on offer.");
        log(Server).write(QStringLiteral("sent description %1").arg(OfferId));
        Server.sendMessages(
            Session, {TWireBuilder().u8(serveropcodes::OfferDescription).u32(OfferId).str16(Description).data()});
        return true;
    }
    TWorldStoreAccount& Account = storeAccount(Server, Session);
    if (Opcode == clientopcodes::BuyStoreOffer)
    {
        const TWorldStorePurchase Purchase = readStorePurchase(Message);
        const auto It = std::find_if(storeOffers().begin(), storeOffers().end(),
                                     [&Purchase](const auto& Offer) { return Offer.offerId == Purchase.offerId; });
        const std::vector<std::shared_ptr<TLocalWorldThing>> Objects =
            It != storeOffers().end() ? deliveredObjects(*It) : std::vector<std::shared_ptr<TLocalWorldThing>>();
        std::vector<QByteArray> Delivered;
        if (It != storeOffers().end() && It->blessing != 0 &&
            (!Session.character || (Session.character->blessings & It->blessing) != 0))
        {
            // A character holds each blessing once: a second is not sold.
            log(Server).write(QStringLiteral("sent purchase error %1, the blessing is held").arg(Purchase.offerId));
            Server.sendMessages(Session, {storeOutcomeMessage(serveropcodes::StoreError, StorePurchaseFailed,
                                                              BlessingHeldText)});
            return true;
        }
        if (It == storeOffers().end() || !It->disabledReason.isEmpty() || It->price > Account.total ||
            (!Objects.empty() && !TLocalWorldContainers::putIntoStoreInbox(Session, Objects, Delivered)))
        {
            log(Server).write(QStringLiteral("sent purchase error %1").arg(Purchase.offerId));
            Server.sendMessages(Session, {storeOutcomeMessage(serveropcodes::StoreError, StorePurchaseFailed,
                                                              QStringLiteral("This offer cannot be bought."))});
            return true;
        }
        Account.total -= It->price;
        Account.confirmed -= std::min(Account.confirmed, It->price);
        addHistoryEntry(Account, -static_cast<int32_t>(It->price), It->name);
        if (It->offerId == PreyWildcardsOfferId)
        {
            TLocalWorldPrey::grantWildcards(Server, Session, It->quantity);
        }
        if (It->blessing != 0)
        {
            Session.character->blessings |= It->blessing;
            Session.character->storeBlessings |= It->blessing;
            log(Server).write(QStringLiteral("granted the blessing %1, blessings 0x%2")
                                  .arg(It->blessing)
                                  .arg(QString::number(Session.character->blessings, 16)));
            Server.sendMessages(Session, {TLocalWorldCharacterStatus::blessingsMessage(*Session.character)});
        }
        if (!Objects.empty())
        {
            QStringList Names;
            for (const auto& pObject : Objects)
            {
                Names << QString::number(pObject->typeId);
            }
            log(Server).write(QStringLiteral("delivered %1 into the store inbox: types %2")
                                  .arg(It->name, Names.join(QLatin1Char(','))));
            if (!Delivered.empty())
            {
                Server.sendMessages(Session, Delivered);
            }
        }
        // The balance is announced as updating while the purchase is booked, and as final after
        // the new balance.
        log(Server).write(QStringLiteral("sent purchase success %1, balance total %2 confirmed %3, "
                                         "between balance updating and balance final")
                              .arg(Purchase.offerId)
                              .arg(Account.total)
                              .arg(Account.confirmed));
        Server.sendMessages(Session, {balanceUpdatingMessage(true),
                                      storeOutcomeMessage(serveropcodes::StoreSuccess, StoreSuccessPurchase,
                                                          QStringLiteral("You have bought %1.").arg(It->name)),
                                      creditBalanceMessage(Account), balanceUpdatingMessage(false)});
        showBalanceToTheAccountsOthers(Server, Session, Account, log(Server));
        if (It->premiumDays > 0)
        {
            addPremiumTime(Server, Session, It->premiumDays, log(Server));
        }
        return true;
    }
    if (Opcode == clientopcodes::TransferCurrency)
    {
        TWireCursor Cursor(Message);
        Cursor.u8();
        const QString Receiver = Cursor.str16();
        const uint32_t Amount = Cursor.u32();
        noMoreBytes(Cursor, "the coin transfer");
        if (Receiver.trimmed().isEmpty() || Amount == 0 || Amount > Account.confirmed)
        {
            log(Server).write(QStringLiteral("sent transfer error %1 to %2").arg(Amount).arg(Receiver));
            Server.sendMessages(Session, {storeOutcomeMessage(serveropcodes::StoreError, StoreTransferError,
                                                              QStringLiteral("The coins could not be transferred."))});
            return true;
        }
        Account.total -= Amount;
        Account.confirmed -= Amount;
        addHistoryEntry(Account, -static_cast<int32_t>(Amount), QStringLiteral("Gift to %1").arg(Receiver));
        log(Server).write(QStringLiteral("sent transfer success %1 to %2").arg(Amount).arg(Receiver));
        Server.sendMessages(
            Session,
            {storeOutcomeMessage(serveropcodes::StoreSuccess, StoreSuccessTransfer,
                                 QStringLiteral("You have transferred %1 coins to %2.").arg(Amount).arg(Receiver)),
             creditBalanceMessage(Account)});
        showBalanceToTheAccountsOthers(Server, Session, Account, log(Server));
        return true;
    }
    if (Opcode == clientopcodes::OpenTransactionHistory || Opcode == clientopcodes::GetTransactionHistory)
    {
        TWireCursor Cursor(Message);
        Cursor.u8();
        uint32_t Page = 0;
        if (Opcode == clientopcodes::GetTransactionHistory)
        {
            Page = Cursor.u32();
        }
        Account.entriesPerPage = Cursor.u8();
        noMoreBytes(Cursor, "the history request");
        log(Server).write(QStringLiteral("sent history page %1 of %2 entries").arg(Page).arg(Account.history.size()));
        Server.sendMessages(Session, {transactionHistoryMessage(Account, Page)});
        return true;
    }
    if (Opcode != clientopcodes::RequestStoreOffers)
    {
        return false;
    }
    const TOffersRequest Request = readOffersRequest(Message);
    std::vector<const TWorldStoreOffer*> Offers;
    QString PageName = QStringLiteral("Home");
    QString ActiveFilter;
    uint32_t Preselected = 0;
    const auto select = [&Offers](const auto& Keep)
    {
        for (const auto& Offer : storeOffers())
        {
            if (Keep(Offer))
            {
                Offers.push_back(&Offer);
            }
        }
    };
    switch (Request.openType)
    {
    case StoreOpenCategoryDeeplink:
        // The world links premium time and the blessings; any other fixed category opens the home page.
        if (Request.deeplink == StoreCategoryDeeplinkPremiumTime ||
            Request.deeplink == StoreCategoryDeeplinkBlessings)
        {
            PageName =
                Request.deeplink == StoreCategoryDeeplinkPremiumTime ? PremiumTimeCategory : BlessingsCategory;
            select([&PageName](const TWorldStoreOffer& Offer) { return Offer.category == PageName; });
        }
        break;
    case StoreOpenCategoryByName:
        PageName = Request.categoryName;
        ActiveFilter = Request.filterName;
        select([&Request](const TWorldStoreOffer& Offer) { return Offer.category == Request.categoryName; });
        break;
    case StoreOpenOfferDeeplink:
    case StoreOpenOfferById:
    {
        const uint32_t OfferId =
            Request.openType == StoreOpenOfferDeeplink ? offerOfDeeplink(Request.deeplink) : Request.offerId;
        const auto It = std::find_if(storeOffers().begin(), storeOffers().end(),
                                     [OfferId](const auto& Offer) { return Offer.offerId == OfferId; });
        if (It != storeOffers().end())
        {
            PageName = It->category;
            Preselected = It->offerId;
            select([It](const TWorldStoreOffer& Offer) { return Offer.category == It->category; });
        }
        break;
    }
    case StoreOpenSearch:
        PageName = QStringLiteral("Search");
        select(
            [&Request](const TWorldStoreOffer& Offer)
            { return !Request.searchText.isEmpty() && Offer.name.contains(Request.searchText, Qt::CaseInsensitive); });
        break;
    default:
        break;
    }
    if (PageName == QLatin1String("Home"))
    {
        // The home page shows the newest of every category.
        select([](const TWorldStoreOffer& Offer) { return Offer.newness >= 4; });
    }
    log(Server).write(QStringLiteral("sent offers '%1' [%2]").arg(PageName, describeOfferNames(Offers)));
    Server.sendMessages(Session, {storeOffersMessage(PageName, Offers, Preselected, ActiveFilter,
                                                     heldBlessings(Session), m_SaleEnd)});
    return true;
}

} // namespace norva::test
