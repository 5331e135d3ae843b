#include "store/handlers/storeprotocolmessagehandler.h"

#include "market/marketstorage.h"
#include "protocol/enumconverters.h"
#include "protocol/enumpairtable.h"
#include "protocol/storeconverters.h"
#include "store/storestorage.h"

#include "protobuf/protocol/storerecords.pb.h"

#include <stdexcept>

namespace pb = norva::protobuf::protocol;

namespace norva::store
{

namespace
{

using norva::protocol::TEnumPairTable;

QString storeText(const std::string& Text)
{
    return QString::fromStdString(Text);
}

uint8_t storeHighlightState(int Value)
{
    if (Value < HighlightNone || Value > HighlightTimed)
    {
        throw std::invalid_argument("Invalid enum value");
    }
    return static_cast<uint8_t>(Value);
}

uint8_t storeHistoryType(int Value)
{
    if (Value < TStoreTransactionHistoryEntry::PurchaseOrChange || Value > TStoreTransactionHistoryEntry::Refund)
    {
        throw std::invalid_argument("Invalid enum value");
    }
    return static_cast<uint8_t>(Value);
}

const TEnumPairTable& storeTryOnTable()
{
    static const TEnumPairTable Table({{pb::STORE_TRY_ON_DISABLED, TStoreOffer::TryOnNone},
                                       {pb::STORE_TRY_ON_PLAYER_OUTFIT, TStoreOffer::TryOnPlayerOutfit},
                                       {pb::STORE_TRY_ON_HIRELING_OUTFIT, TStoreOffer::TryOnHirelingOutfit}});
    return Table;
}

const TEnumPairTable& storeTransactionKindTable()
{
    static const TEnumPairTable Table({{pb::SINGLE_TRANSACTION, TStoreTransactionDetails::SingleTransaction},
                                       {pb::MULTI_TRANSACTION, TStoreTransactionDetails::MultipleTransactions}});
    return Table;
}

const TEnumPairTable& storeChildCurrencyTable()
{
    static const TEnumPairTable Table({{pb::NORVA_COINS, TStoreTransactionDetails::ChildCurrencyCoins},
                                       {pb::GOLD, TStoreTransactionDetails::ChildCurrencyGold}});
    return Table;
}

const TEnumPairTable& storeHirelingSexTable()
{
    static const TEnumPairTable Table(
        {{pb::CREATURE_SEX_MALE, static_cast<int>(norva::creatures::ECreatureSex::Male)},
         {pb::CREATURE_SEX_FEMALE, static_cast<int>(norva::creatures::ECreatureSex::Female)}});
    return Table;
}

// The ticket's vocations: none, knight, paladin, sorcerer, druid.
const TEnumPairTable& storeTicketVocationTable()
{
    static const TEnumPairTable Table({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    return Table;
}

EStoreCurrency storeCurrency(int Value)
{
    return static_cast<EStoreCurrency>(norva::protocol::convertStoreCurrency(Value));
}

TStoreOffer convertStoreOffer(const pb::StoreOffer& Message)
{
    TStoreOffer Offer;
    for (const auto& QuantityMessage : Message.quantity_configurations())
    {
        TStoreOfferQuantityConfiguration Quantity;
        Quantity.offerId = static_cast<TOfferID>(QuantityMessage.offer_id());
        Quantity.quantity = static_cast<int32_t>(QuantityMessage.quantity());
        Quantity.price = static_cast<int32_t>(QuantityMessage.price());
        Quantity.basePrice = static_cast<int32_t>(QuantityMessage.base_price());
        Quantity.highlightState = storeHighlightState(QuantityMessage.highlight_state());
        Quantity.canBeBought = QuantityMessage.can_be_bought();
        if (!Quantity.canBeBought)
        {
            Quantity.disabledReasons = norva::protocol::convertStringList(QuantityMessage.disabled_reasons());
        }
        Quantity.saleEndTime = static_cast<int32_t>(QuantityMessage.sale_end_time());
        Quantity.currency = storeCurrency(QuantityMessage.currency());
        Offer.quantities.push_back(std::move(Quantity));
    }
    for (const auto& ProductMessage : Message.products())
    {
        TStoreProduct Product;
        Product.name = storeText(ProductMessage.name());
        Product.visualisation = norva::protocol::convertStoreVisualisation(ProductMessage.visualisation());
        Offer.products.push_back(std::move(Product));
    }
    Offer.name = storeText(Message.name());
    Offer.visualisation = norva::protocol::convertStoreVisualisation(Message.visualisation());
    Offer.tryOnType = storeTryOnTable().toClient(Message.try_on());
    Offer.filterTag = storeText(Message.filter_tag());
    Offer.popularity = Message.popularity();
    Offer.newness = Message.newness();
    Offer.needsUserConfiguration = Message.needs_user_configuration();
    return Offer;
}

TWorldTransferInformation convertWorldTransfer(const pb::StoreServiceTypeCharacterWorldTransfer& Message)
{
    TWorldTransferInformation Information;
    Information.expressTransfer = Message.is_express_transfer();
    Information.hasRedSkull = Message.conditions().has_red_skull();
    Information.hasBlackSkull = Message.conditions().has_black_skull();
    Information.isGuildLeader = Message.conditions().is_guild_leader();
    Information.isHouseOwner = Message.conditions().is_house_owner();
    Information.hasCoinOffers = Message.conditions().has_coin_offers();
    for (const auto& World : Message.target_worlds())
    {
        TWorldTransferTargetWorld Target;
        Target.worldName = storeText(World.name());
        Target.premiumOnly = World.is_premium_world();
        Target.lockedForTransfer = World.is_locked();
        Target.pvpType = norva::protocol::convertWorldType(World.world_type());
        Information.targetWorlds.push_back(std::move(Target));
    }
    return Information;
}

norva::tournament::TTournamentInfoTicketConfigurationData
convertTicketConfiguration(const pb::StoreServiceTypeRestrictedTournamentTicket& Message)
{
    norva::tournament::TTournamentInfoTicketConfigurationData Configuration;
    for (const auto& Region : Message.regions())
    {
        Configuration.regions.insert(storeText(Region));
    }
    for (const int Vocation : Message.vocations())
    {
        Configuration.vocations.insert(static_cast<uint8_t>(storeTicketVocationTable().toClient(Vocation)));
    }
    for (const auto& Location : Message.starting_locations())
    {
        Configuration.startingLocations.insert(storeText(Location));
    }
    return Configuration;
}

} // namespace

TStoreProtocolMessageHandler::TStoreProtocolMessageHandler(
    std::shared_ptr<TStoreStorage> pStoreStorage, std::shared_ptr<norva::market::TMarketStorage> pMarketStorage)
    : m_pStoreStorage(std::move(pStoreStorage))
    , m_pMarketStorage(std::move(pMarketStorage))
{
    static const bool Registered = []
    {
        qRegisterMetaType<TOfferID>("norva::store::TOfferID");
        qRegisterMetaType<TStoreOfferDescription>("norva::store::TStoreOfferDescription");
        qRegisterMetaType<TWorldTransferInformation>("norva::store::TWorldTransferInformation");
        qRegisterMetaType<norva::tournament::TTournamentInfoTicketConfigurationData>(
            "norva::tournament::TTournamentInfoTicketConfigurationData");
        return true;
    }();
    Q_UNUSED(Registered);
}

TStoreProtocolMessageHandler::~TStoreProtocolMessageHandler() = default;

void TStoreProtocolMessageHandler::requestStoreOffers(const TStoreOpenParameters& Parameters)
{
    if (!m_pStoreStorage->areCategoriesLoaded())
    {
        m_pStoreStorage->clearCategories();
        emit sendRequestStoreCategories(pb::GameclientMessageRequestStoreCategories());
    }
    pb::GameclientMessageRequestStoreOffers Message;
    *Message.mutable_open_parameters() = norva::protocol::convertStoreOpenParametersToProtobuf(Parameters);
    emit sendRequestStoreOffers(Message);
    if (Parameters.openType == TStoreOpenParameters::OpenOfferNameSearch)
    {
        m_pStoreStorage->setSearchText(Parameters.text);
        m_SearchReload = false;
    }
}

void TStoreProtocolMessageHandler::buyOffer(TOfferID OfferId)
{
    pb::GameclientMessageBuyStoreOffer Message;
    Message.set_offer_id(static_cast<uint32_t>(OfferId));
    Message.set_purchase_type(pb::REGULAR_OFFER);
    emit sendBuyStoreOffer(Message);
}

void TStoreProtocolMessageHandler::buyOfferWithCharacterName(TOfferID OfferId, const QString& CharacterName)
{
    pb::GameclientMessageBuyStoreOffer Message;
    Message.set_offer_id(static_cast<uint32_t>(OfferId));
    Message.set_purchase_type(pb::CHARACTER_NAME_CHANGE);
    Message.set_name(CharacterName.toStdString());
    emit sendBuyStoreOffer(Message);
}

void TStoreProtocolMessageHandler::buyOfferWithWorldName(TOfferID OfferId, const QString& WorldName)
{
    pb::GameclientMessageBuyStoreOffer Message;
    Message.set_offer_id(static_cast<uint32_t>(OfferId));
    Message.set_purchase_type(pb::CHARACTER_WORLD_CHANGE);
    Message.set_target_world(WorldName.toStdString());
    emit sendBuyStoreOffer(Message);
}

void TStoreProtocolMessageHandler::buyOfferWithMainCharacterName(TOfferID OfferId, const QString& CharacterName)
{
    pb::GameclientMessageBuyStoreOffer Message;
    Message.set_offer_id(static_cast<uint32_t>(OfferId));
    Message.set_purchase_type(pb::MAIN_CHARACTER_CHANGE);
    Message.set_main_character_name(CharacterName.toStdString());
    emit sendBuyStoreOffer(Message);
}

void TStoreProtocolMessageHandler::buyConfirmedOffer(TOfferID OfferId)
{
    pb::GameclientMessageBuyStoreOffer Message;
    Message.set_offer_id(static_cast<uint32_t>(OfferId));
    Message.set_purchase_type(pb::CONFIRMATION_NEEDED);
    emit sendBuyStoreOffer(Message);
}

void TStoreProtocolMessageHandler::buyHirelingOffer(TOfferID OfferId, const QString& Name,
                                                    norva::creatures::ECreatureSex Sex)
{
    const int WireSex = storeHirelingSexTable().toProtocol(static_cast<int>(Sex));
    pb::GameclientMessageBuyStoreOffer Message;
    Message.set_offer_id(static_cast<uint32_t>(OfferId));
    Message.set_purchase_type(pb::HIRELING);
    Message.set_name(Name.toStdString());
    Message.set_sex(static_cast<pb::CREATURE_SEX>(WireSex));
    emit sendBuyStoreOffer(Message);
}

void TStoreProtocolMessageHandler::buyTournamentTicketOffer(TOfferID OfferId, const QString& RegionName, uint8_t Option,
                                                            const QString& StartingLocationName)
{
    const int Vocation = storeTicketVocationTable().toProtocol(Option);
    pb::GameclientMessageBuyStoreOffer Message;
    Message.set_offer_id(static_cast<uint32_t>(OfferId));
    Message.set_purchase_type(pb::TOURNAMENT_TICKET);
    Message.set_region_name(RegionName.toStdString());
    Message.set_vocation(static_cast<pb::VOCATION>(Vocation));
    Message.set_starting_location_name(StartingLocationName.toStdString());
    emit sendBuyStoreOffer(Message);
}

void TStoreProtocolMessageHandler::openTransactionHistory(uint32_t EntriesPerPage)
{
    pb::GameclientMessageOpenTransactionHistory Message;
    Message.set_entries_per_page(EntriesPerPage);
    emit sendOpenTransactionHistory(Message);
    m_pStoreStorage->setTransactionHistory(TStoreTransactionHistory());
}

void TStoreProtocolMessageHandler::requestTransactionHistoryPage(uint32_t EntriesPerPage, uint32_t Page)
{
    pb::GameclientMessageGetTransactionHistory Message;
    Message.set_entries_per_page(EntriesPerPage);
    Message.set_page(Page);
    emit sendGetTransactionHistory(Message);
}

void TStoreProtocolMessageHandler::transferCurrency(const QString& Receiver, uint32_t Amount)
{
    pb::GameclientMessageTransferCurrency Message;
    Message.set_recipient(Receiver.toStdString());
    Message.set_amount(Amount);
    emit sendTransferCurrency(Message);
}

void TStoreProtocolMessageHandler::requestOfferDescription(TOfferID OfferId)
{
    pb::GameclientMessageGetOfferDescription Message;
    Message.set_offer_id(static_cast<uint32_t>(OfferId));
    emit sendGetOfferDescription(Message);
}

void TStoreProtocolMessageHandler::sendViewOfferEvent(TOfferID OfferId)
{
    pb::GameclientMessageStoreEvent Message;
    Message.set_event_type(pb::STORE_EVENT_TYPE_VIEWOFFER);
    Message.set_offer_id(static_cast<uint32_t>(OfferId));
    emit sendStoreEvent(Message);
}

void TStoreProtocolMessageHandler::sendFilterUsedEvent(const QString& Filter)
{
    pb::GameclientMessageStoreEvent Message;
    Message.set_event_type(pb::STORE_EVENT_TYPE_FILTER_USED);
    Message.set_filter(Filter.toStdString());
    emit sendStoreEvent(Message);
}

void TStoreProtocolMessageHandler::sendSortUsedEvent(int SortOrder)
{
    const int WireOrder = norva::protocol::convertStoreSortOrderToProtobuf(SortOrder);
    pb::GameclientMessageStoreEvent Message;
    Message.set_event_type(pb::STORE_EVENT_TYPE_SORT_USED);
    Message.set_sort_order(static_cast<pb::STORE_SORT_ORDER>(WireOrder));
    emit sendStoreEvent(Message);
}

void TStoreProtocolMessageHandler::sendStoreClosedEvent(uint32_t OpenSeconds)
{
    pb::GameclientMessageStoreEvent Message;
    Message.set_event_type(pb::STORE_EVENT_TYPE_STORECLOSED);
    Message.set_open_duration_seconds(OpenSeconds);
    emit sendStoreEvent(Message);
}

bool TStoreProtocolMessageHandler::isSearchReload() const
{
    return m_SearchReload;
}

void TStoreProtocolMessageHandler::setReloadOffersAfterPurchase(bool Reload)
{
    m_ReloadOffersAfterPurchase = Reload;
}

void TStoreProtocolMessageHandler::requestTransactionDetails(uint32_t TransactionId)
{
    pb::GameclientMessageGetTransactionDetails Message;
    Message.set_transaction_id(TransactionId);
    emit sendRequestTransactionDetails(Message);
}

void TStoreProtocolMessageHandler::handleLoginSuccessMessage(const pb::GameserverMessageLoginSuccess& Message)
{
    m_pStoreStorage->setCreditPacketSize(static_cast<qint64>(Message.store_value()));
    m_StoreImageBaseUrl = QUrl(storeText(Message.store_image_base_url()), QUrl::TolerantMode);
    emit storeImageBaseUrlChanged(m_StoreImageBaseUrl);
}

void TStoreProtocolMessageHandler::handleStoreCategoriesMessage(const pb::GameserverMessageStoreCategories& Message)
{
    for (const auto& CategoryMessage : Message.categories())
    {
        TStoreCategory Category;
        Category.name = storeText(CategoryMessage.name());
        Category.highlightState = storeHighlightState(CategoryMessage.highlight_state());
        Category.imageIdentifiers = norva::protocol::convertStringList(CategoryMessage.image_identifiers());
        Category.parentName = storeText(CategoryMessage.parent_name());
        m_pStoreStorage->addCategory(Category, Category.parentName);
    }
    if (Message.categories_size() > 0)
    {
        m_pStoreStorage->setCategoriesLoaded(true);
    }
}

void TStoreProtocolMessageHandler::handleStoreOffersMessage(const pb::GameserverMessageStoreOffers& Message)
{
    m_pStoreStorage->setFilterTags(norva::protocol::convertStringList(Message.filter_tags()));
    std::vector<TStoreOffer> Offers;
    Offers.reserve(static_cast<size_t>(Message.offers_size()));
    for (const auto& OfferMessage : Message.offers())
    {
        Offers.push_back(convertStoreOffer(OfferMessage));
    }
    const QString CategoryName = storeText(Message.category_name());
    if (CategoryName == QLatin1String("Home"))
    {
        std::vector<TStoreFeaturedOffer> FeaturedOffers;
        for (const auto& FeaturedMessage : Message.featured_offers())
        {
            TStoreFeaturedOffer Featured;
            Featured.imageIdentifier = storeText(FeaturedMessage.image_identifier());
            Featured.openParameters = norva::protocol::convertStoreOpenParameters(FeaturedMessage.open_parameters());
            FeaturedOffers.push_back(std::move(Featured));
        }
        m_pStoreStorage->setHomePage(FeaturedOffers, static_cast<qint64>(Message.featured_offer_display_time()), Offers,
                                     norva::protocol::convertStoreSortOrder(Message.sort_order()));
    }
    else if (CategoryName == QLatin1String("Search"))
    {
        m_pStoreStorage->setSearchResults(Offers, norva::protocol::convertStoreSortOrder(Message.sort_order()),
                                          Message.more_search_results());
    }
    else
    {
        m_pStoreStorage->setCategoryOffers(CategoryName, Offers, static_cast<TOfferID>(Message.preselected_offer_id()),
                                           norva::protocol::convertStoreSortOrder(Message.sort_order()));
    }
    emit requestOpenStoreDialog();
    if (!Message.active_filter_tag().empty())
    {
        m_pStoreStorage->setActiveFilterTag(storeText(Message.active_filter_tag()));
    }
}

void TStoreProtocolMessageHandler::handleRequestPurchaseDataMessage(
    const pb::GameserverMessageRequestPurchaseData& Message)
{
    const auto OfferId = static_cast<TOfferID>(Message.offer_id());
    switch (Message.purchase_data_type())
    {
    case pb::CHARACTER_NAME_CHANGE:
        emit requestCharacterNameChangeInputDialog(OfferId);
        return;
    case pb::CHARACTER_WORLD_CHANGE:
        emit requestCharacterWorldChangeInputDialog(OfferId, convertWorldTransfer(Message.world_transfer()));
        return;
    case pb::HIRELING:
        emit requestHirelingInputDialog(OfferId);
        return;
    case pb::MAIN_CHARACTER_CHANGE:
    {
        std::vector<TPossibleMainCharacterInformation> Characters;
        for (const auto& Character : Message.possible_main_characters())
        {
            TPossibleMainCharacterInformation Information;
            Information.characterName = storeText(Character.character_name());
            Information.worldName = storeText(Character.world_name());
            Information.vocation = storeText(Character.vocation());
            Information.level = static_cast<int32_t>(Character.level());
            Characters.push_back(std::move(Information));
        }
        emit requestMainCharacterChangeInputDialog(OfferId, Characters);
        return;
    }
    case pb::TOURNAMENT_TICKET:
    {
        const auto& Ticket = Message.restricted_tournament_ticket();
        emit requestTournamentTicketConfigurationDialog(OfferId, storeText(Ticket.character_name()),
                                                        convertTicketConfiguration(Ticket),
                                                        Ticket.is_late_registration());
        return;
    }
    case pb::CONFIRMATION_NEEDED:
        emit requestConfirmationDialog(OfferId, storeText(Message.confirmation_text()));
        return;
    default:
        return;
    }
}

void TStoreProtocolMessageHandler::handleCreditBalanceMessage(const pb::GameserverMessageCreditBalance& Message)
{
    // The flag says whether the server knows the balance; without it the amounts mean nothing.
    TStoreBalance Balance;
    if (Message.balance_available())
    {
        Balance.Total = Message.balance().total_balance();
        Balance.Confirmed = Message.balance().confirmed_balance();
        Balance.Reserved = Message.balance().reserved_norva_coins();
        Balance.TournamentCoins = Message.balance().tournament_coin_balance();
        Balance.Valid = true;
    }
    m_pStoreStorage->setBalance(Balance);
    if (m_pMarketStorage)
    {
        m_pMarketStorage->setCoinBalance(Balance.Confirmed);
    }
}

void TStoreProtocolMessageHandler::handleUpdatingShopBalanceMessage(
    const pb::GameserverMessageUpdatingShopBalance& Message)
{
    m_pStoreStorage->setBalanceUpdating(Message.balance_updating());
}

void TStoreProtocolMessageHandler::handleTransactionHistoryMessage(
    const pb::GameserverMessageTransactionHistory& Message)
{
    TStoreTransactionHistory History;
    History.currentPage = Message.current_page();
    History.numberOfPages = Message.page_count();
    for (const auto& EntryMessage : Message.entries())
    {
        TStoreTransactionHistoryEntry Entry;
        Entry.transactionId = EntryMessage.transaction_id();
        Entry.time = EntryMessage.time();
        Entry.historyType = storeHistoryType(EntryMessage.history_type());
        Entry.amount = EntryMessage.amount();
        Entry.description = storeText(EntryMessage.description());
        Entry.currency = storeCurrency(EntryMessage.currency());
        Entry.detailsAvailable = EntryMessage.details_available();
        History.entries.push_back(std::move(Entry));
    }
    m_pStoreStorage->setTransactionHistory(History);
}

void TStoreProtocolMessageHandler::handleStoreSuccessMessage(const pb::GameserverMessageStoreSuccess& Message)
{
    switch (Message.success_type())
    {
    case pb::STORE_SUCCESS_PURCHASE:
        emit requestPurchaseSuccessNotification(storeText(Message.message()));
        reloadAfterPurchase();
        return;
    case pb::STORE_SUCCESS_TRANSFER:
        emit requestTransferSuccessNotification(storeText(Message.message()));
        return;
    default:
        return;
    }
}

void TStoreProtocolMessageHandler::handleStoreErrorMessage(const pb::GameserverMessageStoreError& Message)
{
    const QString Text = storeText(Message.message());
    switch (Message.error_type())
    {
    case pb::STORE_ERROR_PURCHASE_FAILED:
    case pb::STORE_ERROR_PURCHASE_ERROR:
        emit requestPurchaseErrorNotification(Text);
        reloadAfterPurchase();
        return;
    case pb::STORE_ERROR_TRANSACTION_HISTORY_ERROR:
        emit requestTransactionHistoryErrorNotification(Text);
        return;
    case pb::STORE_ERROR_TRANSFER_ERROR:
        emit requestTransferErrorNotification(Text);
        return;
    case pb::STORE_ERROR_INFORMATION_ONLY:
        emit requestInformationNotification(Text);
        return;
    default:
        return;
    }
}

void TStoreProtocolMessageHandler::handleSetStoreButtonDeeplinkMessage(
    const pb::GameserverMessageSetStoreButtonDeeplink& Message)
{
    const TStoreOpenParameters Parameters = Message.has_parameters()
                                                ? norva::protocol::convertStoreOpenParameters(Message.parameters())
                                                : TStoreOpenParameters();
    emit storeButtonDeeplinkChanged(Parameters);
}

void TStoreProtocolMessageHandler::handleStoreButtonIndicatorsMessage(
    const pb::GameserverMessageStoreButtonIndicators& Message)
{
    emit storeButtonIndicatorsChanged(Message.sale_indicator(), Message.new_offer_indicator());
}

void TStoreProtocolMessageHandler::handleOfferDescriptionMessage(const pb::GameserverMessageOfferDescription& Message)
{
    emit storeOfferDescriptionReceived(static_cast<TOfferID>(Message.offer_id()), storeText(Message.description()));
}

void TStoreProtocolMessageHandler::handleTransactionDetailsMessage(
    const pb::GameserverMessageTransactionDetails& Message)
{
    TStoreTransactionDetails Details;
    Details.kind = storeTransactionKindTable().toClient(Message.transaction_type());
    Details.transactionId = Message.transaction_id();
    if (Details.kind == TStoreTransactionDetails::SingleTransaction)
    {
        const auto& Single = Message.single_transaction();
        Details.single.time = Single.timestamp();
        Details.single.description = storeText(Single.description());
        Details.single.characterName = storeText(Single.character_name());
        Details.single.coinBalanceChange = Single.coin_balance_change();
        Details.single.piecePrice = static_cast<int64_t>(Single.piece_price());
        Details.single.goldBalanceChange = Single.gold_balance_change();
    }
    else
    {
        const auto& Multiple = Message.multi_transaction();
        Details.multiple.characterName = storeText(Multiple.character_name());
        Details.multiple.totalCoins = Multiple.total_coins();
        Details.multiple.soldCoins = Multiple.sold_coins();
        Details.multiple.coinsRemainingInMarket = Multiple.coins_remaining_in_market();
        Details.multiple.piecePrice = static_cast<int64_t>(Multiple.piece_price());
        Details.multiple.receivedGold = static_cast<int64_t>(Multiple.received_gold());
        for (const auto& ChildMessage : Multiple.child_transactions())
        {
            TStoreTransactionDetails::TChild Child;
            Child.time = ChildMessage.timestamp();
            Child.description = storeText(ChildMessage.description());
            Child.currency = storeChildCurrencyTable().toClient(ChildMessage.currency());
            Child.balanceChange = ChildMessage.balance_change();
            Details.multiple.childTransactions.push_back(std::move(Child));
        }
    }
    m_pStoreStorage->setTransactionDetails(Details);
}

void TStoreProtocolMessageHandler::reloadAfterPurchase()
{
    if (!m_ReloadOffersAfterPurchase)
    {
        return;
    }
    if (const auto* pCategory = m_pStoreStorage->getCurrentCategory())
    {
        requestStoreOffers(TStoreOpenParameters(TStoreOpenParameters::SourceStore, pCategory->name, QString()));
    }
    else if (!m_pStoreStorage->getSearchText().isEmpty())
    {
        requestStoreOffers(TStoreOpenParameters(m_pStoreStorage->getSearchText(), TStoreOpenParameters::SourceStore));
        m_SearchReload = true;
    }
}

} // namespace norva::store

#include "moc_storeprotocolmessagehandler.cpp"
