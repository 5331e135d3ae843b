#include "market/marketprotocolmessagehandler.h"

#include "market/marketstorage.h"
#include "protocol/enumpairtable.h"

#include <QDebug>

namespace pb = norva::protobuf::protocol;

namespace norva::market
{

namespace
{

enum EMarketBrowseKind : int
{
    MarketBrowseHistory = 1,
    MarketBrowseOwnOffers = 2,
    MarketBrowseObject = 3,
};

// The amounts of an offer and of an accept travel in 16 bits; a larger one would arrive cut.
constexpr std::uint32_t MaximumWireAmount = 0xFFFF;

const norva::protocol::TEnumPairTable& marketOfferStates()
{
    static const norva::protocol::TEnumPairTable Table{
        {pb::MARKET_OFFER_CANCELLED, MarketOfferCancelled},
        {pb::MARKET_OFFER_EXPIRED, MarketOfferExpired},
        {pb::MARKET_OFFER_EXECUTED, MarketOfferExecuted},
    };
    return Table;
}

void setUpgradeableType(pb::AppearanceTypeUpgradeable& Type, std::uint16_t ObjectTypeId,
                        std::optional<std::uint8_t> Tier)
{
    Type.set_type_id(ObjectTypeId);
    if (Tier)
    {
        Type.set_tier(*Tier);
    }
}

std::optional<std::uint8_t> tierOf(const pb::AppearanceTypeUpgradeable& Type)
{
    return Type.has_tier() ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(Type.tier())) : std::nullopt;
}

std::vector<TMarketOffer> toMarketOffers(const google::protobuf::RepeatedPtrField<pb::MarketOffer>& Offers,
                                         std::int32_t Kind)
{
    std::vector<TMarketOffer> Result;
    Result.reserve(static_cast<std::size_t>(Offers.size()));
    for (const pb::MarketOffer& Message : Offers)
    {
        TMarketOffer Offer;
        Offer.terminationTimestamp = Message.offer_id().termination_timestamp();
        Offer.terminationTimestampUniqueIdentifier =
            static_cast<std::uint16_t>(Message.offer_id().termination_timestamp_unique_identifier());
        Offer.offerKind = Kind;
        Offer.objectTypeId = static_cast<std::uint16_t>(Message.object().type_id());
        Offer.tier = tierOf(Message.object());
        Offer.amount = Message.amount();
        Offer.piecePrice = Message.piece_price();
        Offer.state = Message.has_state() ? marketOfferStates().toClient(Message.state()) : MarketOfferActive;
        Offer.bidder = Message.has_bidder() ? QString::fromStdString(Message.bidder()) : QString();
        Result.push_back(std::move(Offer));
    }
    return Result;
}

std::vector<TMarketDayStatistics>
toMarketDays(const google::protobuf::RepeatedPtrField<pb::MarketTransactionStatisticsForOneDay>& Days)
{
    std::vector<TMarketDayStatistics> Result;
    Result.reserve(static_cast<std::size_t>(Days.size()));
    for (const pb::MarketTransactionStatisticsForOneDay& Day : Days)
    {
        TMarketDayStatistics Statistics;
        Statistics.numberOfTransactions = Day.number_of_transactions();
        Statistics.totalPrice = Day.total_price();
        Statistics.lowestPrice = Day.lowest_price();
        Statistics.highestPrice = Day.highest_price();
        Result.push_back(Statistics);
    }
    return Result;
}

} // namespace

TMarketProtocolMessageHandler::TMarketProtocolMessageHandler(std::shared_ptr<TMarketStorage> pMarketStorage)
    : m_pMarketStorage(std::move(pMarketStorage))
{
    registerMarketMetaTypes();
}

TMarketProtocolMessageHandler::~TMarketProtocolMessageHandler() = default;

void TMarketProtocolMessageHandler::browseObject(std::uint16_t ObjectTypeId, std::optional<std::uint8_t> Tier)
{
    if (ObjectTypeId == 0)
    {
        return;
    }
    pb::GameclientMessageMarketBrowse Message;
    Message.set_browse_type(pb::SINGLE_OBJECT);
    setUpgradeableType(*Message.mutable_object_type(), ObjectTypeId, Tier);
    emit sendMarketBrowse(Message);
}

void TMarketProtocolMessageHandler::browseOwnOffers()
{
    pb::GameclientMessageMarketBrowse Message;
    Message.set_browse_type(pb::ACTIVE_OFFER);
    emit sendMarketBrowse(Message);
}

void TMarketProtocolMessageHandler::browseHistory()
{
    pb::GameclientMessageMarketBrowse Message;
    Message.set_browse_type(pb::EXPIRED_OFFER);
    emit sendMarketBrowse(Message);
}

void TMarketProtocolMessageHandler::leaveMarket()
{
    emit sendMarketLeave(pb::GameclientMessageMarketLeave());
}

void TMarketProtocolMessageHandler::cancelOffer(std::uint32_t TerminationTimestamp, std::uint16_t Counter)
{
    pb::GameclientMessageMarketCancel Message;
    Message.mutable_offer_id()->set_termination_timestamp(TerminationTimestamp);
    Message.mutable_offer_id()->set_termination_timestamp_unique_identifier(Counter);
    emit sendMarketCancel(Message);
}

void TMarketProtocolMessageHandler::acceptOffer(std::uint32_t TerminationTimestamp, std::uint16_t Counter,
                                                std::uint32_t Amount)
{
    if (Amount > MaximumWireAmount)
    {
        qWarning() << "A market accept of" << Amount << "pieces was not sent: the amount is beyond its field";
        return;
    }
    pb::GameclientMessageMarketAccept Message;
    Message.mutable_offer_id()->set_termination_timestamp(TerminationTimestamp);
    Message.mutable_offer_id()->set_termination_timestamp_unique_identifier(Counter);
    Message.set_amount(Amount);
    emit sendMarketAccept(Message);
}

void TMarketProtocolMessageHandler::createOffer(std::int32_t OfferKind, std::uint16_t ObjectTypeId,
                                                std::optional<std::uint8_t> Tier, std::uint32_t Amount,
                                                std::uint64_t PiecePrice, bool Anonymous)
{
    if (Amount > MaximumWireAmount)
    {
        qWarning() << "A market offer of" << Amount << "pieces was not sent: the amount is beyond its field";
        return;
    }
    pb::GameclientMessageMarketCreate Message;
    Message.set_offer_type(OfferKind != MarketBuyOffer ? pb::OFFER_TYPE_SELL : pb::OFFER_TYPE_BUY);
    setUpgradeableType(*Message.mutable_object_type(), ObjectTypeId, Tier);
    Message.set_amount(Amount);
    Message.set_piece_price(PiecePrice);
    Message.set_anonymous(Anonymous);
    emit sendMarketCreate(Message);
}

void TMarketProtocolMessageHandler::handleMarketEnterMessage(const pb::GameserverMessageMarketEnter& Message)
{
    norva::container::TObjectCountStorage::TCounts Counts;
    for (const pb::UpgradeableAppearanceTypeAndCount& Entry : Message.depot_objects())
    {
        const auto TypeId = static_cast<std::uint16_t>(Entry.object().type_id());
        const auto Tier = static_cast<std::uint8_t>(Entry.object().has_tier() ? Entry.object().tier() : 0);
        Counts[{TypeId, Tier}] = static_cast<std::int32_t>(Entry.count());
    }
    m_pMarketStorage->setActiveOfferCount(static_cast<TActiveOfferCount>(Message.active_offer_count()));
    m_pMarketStorage->setObjectCounts(Counts);
    emit requestOpenMarketDialog();
}

void TMarketProtocolMessageHandler::handleMarketDetailMessage(const pb::GameserverMessageMarketDetail& Message)
{
    TMarketItemDetails Details;
    Details.objectTypeId = static_cast<std::uint16_t>(Message.object_type().type_id());
    Details.hasTier = Message.object_type().has_tier();
    Details.tier = static_cast<std::uint8_t>(Message.object_type().tier());
    const pb::MarketAssetInfo& Info = Message.asset_info();
    const std::string* const Texts[MarketDescriptionCount] = {
        &Info.armor(),
        &Info.attack(),
        &Info.capacity(),
        &Info.defence(),
        &Info.description(),
        &Info.expires_after(),
        &Info.protection(),
        &Info.minimum_level(),
        &Info.minimum_magic_level(),
        &Info.vocations(),
        &Info.spell(),
        &Info.skill_boost(),
        &Info.charges(),
        &Info.weapon_type(),
        &Info.weight(),
        &Info.imbuement_slots(),
        &Info.magic_shield_capacity(),
        &Info.cleave(),
        &Info.damage_reflection(),
        &Info.maximum_range_bonus(),
        &Info.classification(),
        &Info.tier(),
    };
    for (int Index = 0; Index < MarketDescriptionCount; ++Index)
    {
        Details.descriptions[static_cast<std::size_t>(Index)] = QString::fromStdString(*Texts[Index]);
    }
    Details.buyStatistics = TMarketItemStatistics::fromDays(toMarketDays(Message.buy_statistics()));
    Details.sellStatistics = TMarketItemStatistics::fromDays(toMarketDays(Message.sell_statistics()));
    m_pMarketStorage->setItemDetails(Details);
}

void TMarketProtocolMessageHandler::handleMarketLeaveMessage(const pb::GameserverMessageMarketLeave&)
{
    emit requestCloseMarketDialog();
}

void TMarketProtocolMessageHandler::handleMarketBrowseMessage(const pb::GameserverMessageMarketBrowse& Message)
{
    // Converted in full first, so a reply with an unknown state stores nothing.
    TMarketOfferList Offers;
    Offers.buyOffers = toMarketOffers(Message.buy_offers(), MarketBuyOffer);
    Offers.sellOffers = toMarketOffers(Message.sell_offers(), MarketSellOffer);
    switch (static_cast<int>(Message.browse_type()))
    {
    case MarketBrowseObject:
    {
        const TMarketBrowseKey Key{static_cast<std::uint16_t>(Message.object_type().type_id()),
                                   Message.object_type().has_tier(),
                                   static_cast<std::uint8_t>(Message.object_type().tier())};
        m_pMarketStorage->setOffers(Key, Offers);
        return;
    }
    case MarketBrowseOwnOffers:
        m_pMarketStorage->setOwnOffers(Offers);
        return;
    case MarketBrowseHistory:
        m_pMarketStorage->setHistory(Offers);
        return;
    default:
        return;
    }
}

void TMarketProtocolMessageHandler::handleMessageMessage(const pb::GameserverMessageMessage& Message)
{
    if (static_cast<int>(Message.mode()) != MarketMessageMode)
    {
        return;
    }
    emit requestMarketMessageDialog(QString::fromStdString(Message.text()));
}

} // namespace norva::market

#include "moc_marketprotocolmessagehandler.cpp"
