#include "support/gameserver/localworld/localworldstore.h"

#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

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

// The store's open kinds and offer states on the wire.
constexpr uint8_t StoreOpenCategoryByName = 2;
constexpr uint8_t StoreOpenOfferById = 4;
constexpr uint8_t StoreOpenSearch = 5;
constexpr uint8_t StoreStateNone = 0;
constexpr uint8_t StoreStateNew = 1;
constexpr uint8_t StoreStateSale = 2;
// The sale of the world's mana potion ends this long after it is sent.
constexpr uint32_t StoreSaleSeconds = 3 * 86400 + 3600;

struct TWorldStoreCategory
{
    QString name;
    uint8_t state;
    QString image;
    QString parent;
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
};

const std::vector<TWorldStoreCategory>& storeCategories()
{
    static const std::vector<TWorldStoreCategory> Categories = {
        {QStringLiteral("Premium Time"), StoreStateNone, QStringLiteral("category_premium.png"), QString()},
        {QStringLiteral("Consumables"), StoreStateSale, QStringLiteral("category_consumables.png"), QString()},
        {QStringLiteral("Potions"), StoreStateSale, QStringLiteral("category_potions.png"),
         QStringLiteral("Consumables")},
        {QStringLiteral("Outfits"), StoreStateNew, QStringLiteral("category_outfits.png"), QString()},
    };
    return Categories;
}

const std::vector<TWorldStoreOffer>& storeOffers()
{
    static const std::vector<TWorldStoreOffer> Offers = {
        {QStringLiteral("30 Days of Premium Time"), QStringLiteral("Premium Time"), 1001, 1, 250, 250, StoreStateNone,
         QStringLiteral("offer_premium.png"), QString(), 90, 1, QString(),
         QStringLiteral("Premium time for {coins|250}.\nIt starts at once.")},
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
    };
    return Offers;
}

const QString StoreBannerImage = QStringLiteral("banner_potions.png");

void writeStoreOffer(TWireBuilder& Wire, const TWorldStoreOffer& Offer, uint32_t Now)
{
    Wire.str16(Offer.name).u8(1);
    Wire.u32(Offer.offerId).u16(Offer.quantity).u32(Offer.price).u8(0);
    const bool Disabled = !Offer.disabledReason.isEmpty();
    Wire.boolean(Disabled);
    if (Disabled)
    {
        Wire.u8(1).str16(Offer.disabledReason);
    }
    Wire.u8(Offer.state);
    if (Offer.state == StoreStateSale)
    {
        Wire.u32(Now + StoreSaleSeconds).u32(Offer.basePrice);
    }
    // Pictured by a store image, no try-on.
    Wire.u8(0).str16(Offer.image);
    Wire.u8(0).str16(Offer.filterTag).u16(Offer.popularity).u32(Offer.newness).boolean(false);
    Wire.u16(0);
}

QByteArray storeOffersMessage(const QString& PageName, const std::vector<const TWorldStoreOffer*>& Offers,
                              uint32_t PreselectedOfferId, const QString& ActiveFilter, uint32_t Now)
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
        writeStoreOffer(Wire, *pOffer, Now);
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
    case 1:
    case 3:
        Cursor.u8();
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

QString TLocalWorldStore::describe(const TOffersRequest& Request)
{
    return QStringLiteral("offers type %1 category '%2' filter '%3' offer %4 search '%5' sort %6 source %7")
        .arg(Request.openType)
        .arg(Request.categoryName, Request.filterName)
        .arg(Request.offerId)
        .arg(Request.searchText)
        .arg(Request.sortOrder)
        .arg(Request.source);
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
    for (const auto& Category : storeCategories())
    {
        add(Category.image);
    }
    for (const auto& Offer : storeOffers())
    {
        add(Offer.image);
    }
    add(StoreBannerImage);
    return Images;
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldStore::getClientOpcodes() const
{
    return {{clientopcodes::RequestStoreCategories}, {clientopcodes::RequestStoreOffers},
            {clientopcodes::GetOfferDescription},    {clientopcodes::BuyStoreOffer},
            {clientopcodes::TransferCurrency},       {clientopcodes::OpenTransactionHistory},
            {clientopcodes::GetTransactionHistory}};
}

QByteArray TLocalWorldStore::balanceMessage() const
{
    return TWireBuilder()
        .u8(serveropcodes::CreditBalance)
        .boolean(true)
        .u32(m_TotalCoins)
        .u32(m_ConfirmedCoins)
        .u32(ReservedCoins)
        .u32(TournamentCoins)
        .data();
}

QByteArray TLocalWorldStore::historyPage(uint32_t Page, uint32_t EntriesPerPage) const
{
    // The session's own entries, then the older ones: a coin purchase every day before.
    std::vector<THistoryEntry> Entries = m_History;
    const uint32_t Now = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    for (uint32_t Index = 0; Index < HistoryEntries; ++Index)
    {
        Entries.push_back({Now - (Index + 1) * 86400, 250, QStringLiteral("250 Coins <bought> %1").arg(Index + 1)});
    }
    const uint32_t PerPage = std::max<uint32_t>(EntriesPerPage, 1);
    const uint32_t Pages = static_cast<uint32_t>((Entries.size() + PerPage - 1) / PerPage);
    TWireBuilder Wire;
    Wire.u8(serveropcodes::TransactionHistory).u32(Page).u32(Pages);
    const size_t First = std::min<size_t>(static_cast<size_t>(Page) * PerPage, Entries.size());
    const size_t Last = std::min<size_t>(First + PerPage, Entries.size());
    Wire.u8(static_cast<uint32_t>(Last - First));
    for (size_t Index = First; Index < Last; ++Index)
    {
        const auto& Entry = Entries[Index];
        Wire.u32(static_cast<uint32_t>(Index + 1)).u32(Entry.time).u8(0).u32(static_cast<uint32_t>(Entry.amount));
        Wire.u8(0).str16(Entry.description).boolean(false);
    }
    return Wire.data();
}

void TLocalWorldStore::buyOffer(TLocalWorldServer& Server, TLocalWorldSession& Session, const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    const uint32_t OfferId = Cursor.u32();
    const uint8_t Kind = Cursor.u8();
    QString Name;
    QString World;
    uint8_t Sex = 0;
    QString MainCharacter;
    switch (Kind)
    {
    case 1:
        Name = Cursor.str16();
        break;
    case 2:
        World = Cursor.str16();
        break;
    case 3:
        Name = Cursor.str16();
        Sex = Cursor.u8();
        break;
    case 4:
        MainCharacter = Cursor.str16();
        break;
    case 5:
        Cursor.str16();
        Cursor.u8();
        Cursor.str16();
        break;
    default:
        break;
    }
    noMoreBytes(Cursor, "the store purchase");
    log(Server).write(QStringLiteral("received buy offer %1 kind %2 name '%3' world '%4' sex %5 main '%6'")
                          .arg(OfferId)
                          .arg(Kind)
                          .arg(Name, World)
                          .arg(Sex)
                          .arg(MainCharacter));
    const auto It = std::find_if(storeOffers().begin(), storeOffers().end(),
                                 [OfferId](const auto& Offer) { return Offer.offerId == OfferId; });
    if (It == storeOffers().end() || !It->disabledReason.isEmpty() || It->price > m_ConfirmedCoins)
    {
        const QString Error = QStringLiteral("This offer cannot be bought.");
        log(Server).write(QStringLiteral("sent purchase error '%1'").arg(Error));
        Server.sendMessages(Session, {TWireBuilder().u8(serveropcodes::StoreError).u8(0).str16(Error).data()});
        return;
    }
    m_ConfirmedCoins -= It->price;
    m_TotalCoins -= It->price;
    m_History.insert(m_History.begin(), {static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()),
                                         -static_cast<int32_t>(It->price), It->name});
    const QString Success = QStringLiteral("You have purchased %1.").arg(It->name);
    log(Server).write(QStringLiteral("sent purchase success '%1' confirmed %2").arg(Success).arg(m_ConfirmedCoins));
    Server.sendMessages(Session,
                        {balanceMessage(), TWireBuilder().u8(serveropcodes::StoreSuccess).u8(0).str16(Success).data()});
}

void TLocalWorldStore::transferCoins(TLocalWorldServer& Server, TLocalWorldSession& Session, const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    const QString Receiver = Cursor.str16();
    const uint32_t Amount = Cursor.u32();
    noMoreBytes(Cursor, "the coin transfer");
    log(Server).write(QStringLiteral("received transfer %1 to '%2'").arg(Amount).arg(Receiver));
    if (Amount == 0 || Amount > m_ConfirmedCoins || Receiver.isEmpty())
    {
        const QString Error = QStringLiteral("The coins could not be transferred.");
        log(Server).write(QStringLiteral("sent transfer error '%1'").arg(Error));
        Server.sendMessages(Session, {TWireBuilder().u8(serveropcodes::StoreError).u8(3).str16(Error).data()});
        return;
    }
    m_ConfirmedCoins -= Amount;
    m_TotalCoins -= Amount;
    m_History.insert(m_History.begin(), {static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()),
                                         -static_cast<int32_t>(Amount), QStringLiteral("Gift to %1").arg(Receiver)});
    const QString Success = QStringLiteral("You have transferred %1 coins to %2.").arg(Amount).arg(Receiver);
    log(Server).write(QStringLiteral("sent transfer success '%1' confirmed %2").arg(Success).arg(m_ConfirmedCoins));
    Server.sendMessages(Session,
                        {balanceMessage(), TWireBuilder().u8(serveropcodes::StoreSuccess).u8(1).str16(Success).data()});
}

std::vector<QByteArray> TLocalWorldStore::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    (void)Session;
    log(Server).write(QStringLiteral("sent balance total %1 confirmed %2 reserved %3 tournament %4")
                          .arg(m_TotalCoins)
                          .arg(m_ConfirmedCoins)
                          .arg(ReservedCoins)
                          .arg(TournamentCoins));
    std::vector<QByteArray> Messages = {balanceMessage()};
    if (Server.getWorld().storeOpensOnEntry)
    {
        const uint32_t Now = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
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
        Messages.push_back(storeOffersMessage(QStringLiteral("Home"), Offers, 0, QString(), Now));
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
    const uint32_t Now = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    if (Opcode == clientopcodes::BuyStoreOffer)
    {
        buyOffer(Server, Session, Message);
        return true;
    }
    if (Opcode == clientopcodes::TransferCurrency)
    {
        transferCoins(Server, Session, Message);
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
        const uint32_t EntriesPerPage = Cursor.u8();
        noMoreBytes(Cursor, "the history request");
        log(Server).write(QStringLiteral("received history page %1 of %2 entries").arg(Page).arg(EntriesPerPage));
        log(Server).write(QStringLiteral("sent history page %1").arg(Page));
        Server.sendMessages(Session, {historyPage(Page, EntriesPerPage)});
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
    case StoreOpenCategoryByName:
        PageName = Request.categoryName;
        ActiveFilter = Request.filterName;
        select([&Request](const TWorldStoreOffer& Offer) { return Offer.category == Request.categoryName; });
        break;
    case StoreOpenOfferById:
    {
        const auto It = std::find_if(storeOffers().begin(), storeOffers().end(),
                                     [&Request](const auto& Offer) { return Offer.offerId == Request.offerId; });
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
    Server.sendMessages(Session, {storeOffersMessage(PageName, Offers, Preselected, ActiveFilter, Now)});
    return true;
}

} // namespace norva::test
