// The in-game store: categories, offers, descriptions, balances, purchase data, results and the
// transaction history; and the two store structures other messages embed.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/storerecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

enum EStoreOpenKind : uint8_t
{
    OpenMainPage = 0,
    OpenCategory = 1,
    OpenCategoryByName = 2,
    OpenOffer = 3,
    OpenOfferById = 4,
    OpenOfferNameSearch = 5,
};

enum EVisualisationKind : uint8_t
{
    VisualisationGraphic = 0,
    VisualisationMount = 1,
    VisualisationOutfit = 2,
    VisualisationObject = 3,
    VisualisationBothGenderOutfit = 4,
};

enum EPurchaseServiceKind : uint8_t
{
    ServiceCharacterWorldChange = 2,
    ServiceMainCharacterChange = 4,
    ServiceTournamentTicket = 5,
    ServiceConfirmationNeeded = 6,
};

constexpr uint8_t OfferStateSale = 2;
constexpr uint8_t SingleTransaction = 0;
constexpr uint8_t MultiTransaction = 1;
// Category names after which the offers message carries more.
const char* const HomeCategory = "Home";
const char* const SearchCategory = "Search";

} // namespace

void TProtobufServerMessageTranslator::readStoreOpenParameters(pb::StoreOpenParameters& Parameters)
{
    const uint8_t kind = m_pStreamReader->readUInt8();
    Parameters.set_open_type(static_cast<pb::StoreOpenParameters::OPEN_TYPE>(kind));
    switch (kind)
    {
    case OpenCategory:
        Parameters.set_category_deeplink(static_cast<pb::STORE_CATEGORY_DEEPLINK>(m_pStreamReader->readUInt8()));
        break;
    case OpenCategoryByName:
    {
        pb::StoreCategoryAndFilter* pCategory = Parameters.mutable_category_and_filter();
        pCategory->set_category_name(readString());
        pCategory->set_filter_tag(readString());
        break;
    }
    case OpenOffer:
        Parameters.set_offer_deeplink(static_cast<pb::STORE_OFFER_DEEPLINK>(m_pStreamReader->readUInt8()));
        break;
    case OpenOfferById:
        Parameters.set_offer_id(m_pStreamReader->readUInt32());
        break;
    case OpenOfferNameSearch:
        Parameters.set_offer_name(readString());
        break;
    default:
        break;
    }
    Parameters.set_sort_order(static_cast<pb::STORE_SORT_ORDER>(m_pStreamReader->readUInt8()));
    Parameters.set_deeplink_source(static_cast<pb::STORE_DEEPLINK_SOURCE>(m_pStreamReader->readUInt8()));
}

void TProtobufServerMessageTranslator::readStoreVisualisation(pb::StoreVisualisation& Visualisation)
{
    const uint8_t kind = m_pStreamReader->readUInt8();
    Visualisation.set_type(static_cast<pb::STORE_VISUALISATION>(kind));
    switch (kind)
    {
    case VisualisationGraphic:
        Visualisation.set_image_identifier(readString());
        break;
    case VisualisationMount:
        Visualisation.set_mount_type(m_pStreamReader->readUInt16());
        break;
    case VisualisationOutfit:
    {
        // No add-on byte here, so not the shared outfit reader.
        pb::Outfit* pOutfit = Visualisation.mutable_outfit();
        pOutfit->set_outfit_type_id(m_pStreamReader->readUInt16());
        readOutfitColor(*pOutfit->mutable_colors());
        break;
    }
    case VisualisationObject:
        Visualisation.set_object_type(m_pStreamReader->readUInt16());
        break;
    case VisualisationBothGenderOutfit:
    {
        pb::BothGenderOutfits* pOutfits = Visualisation.mutable_both_gender_outfit();
        pOutfits->set_sex_to_show(static_cast<pb::CREATURE_SEX>(m_pStreamReader->readUInt8()));
        pOutfits->set_male_outfit_type(m_pStreamReader->readUInt16());
        pOutfits->set_female_outfit_type(m_pStreamReader->readUInt16());
        readOutfitColor(*pOutfits->mutable_colors());
        break;
    }
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::readSetStoreButtonDeeplink(pb::GameserverMessageSetStoreButtonDeeplink& Message)
{
    readStoreOpenParameters(*Message.mutable_parameters());
}

void TProtobufServerMessageTranslator::readStoreCategories(pb::GameserverMessageStoreCategories& Message)
{
    const uint16_t count = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < count; ++index)
    {
        pb::StoreCategory* pCategory = Message.add_categories();
        pCategory->set_name(readString());
        pCategory->set_highlight_state(static_cast<pb::STORE_OFFER_STATE>(m_pStreamReader->readUInt8()));
        const uint8_t imageCount = m_pStreamReader->readUInt8();
        for (uint8_t image = 0; image < imageCount; ++image)
        {
            pCategory->add_image_identifiers(readString());
        }
        pCategory->set_parent_name(readString());
    }
}

void TProtobufServerMessageTranslator::readStoreOffer(pb::StoreOffer& Offer)
{
    Offer.set_name(readString());
    const uint8_t configurationCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < configurationCount; ++index)
    {
        pb::StoreOfferQuantityConfiguration* pConfiguration = Offer.add_quantity_configurations();
        pConfiguration->set_offer_id(m_pStreamReader->readUInt32());
        pConfiguration->set_quantity(m_pStreamReader->readUInt16());
        pConfiguration->set_price(m_pStreamReader->readUInt32());
        pConfiguration->set_currency(static_cast<pb::STORE_CURRENCY>(m_pStreamReader->readUInt8()));
        const bool disabled = m_pStreamReader->readBool();
        pConfiguration->set_can_be_bought(!disabled);
        if (disabled)
        {
            const uint8_t reasonCount = m_pStreamReader->readUInt8();
            for (uint8_t reason = 0; reason < reasonCount; ++reason)
            {
                pConfiguration->add_disabled_reasons(readString());
            }
        }
        const uint8_t state = m_pStreamReader->readUInt8();
        pConfiguration->set_highlight_state(static_cast<pb::STORE_OFFER_STATE>(state));
        if (state == OfferStateSale)
        {
            pConfiguration->set_sale_end_time(m_pStreamReader->readUInt32());
            pConfiguration->set_base_price(m_pStreamReader->readUInt32());
        }
    }
    readStoreVisualisation(*Offer.mutable_visualisation());
    Offer.set_try_on(static_cast<pb::STORE_TRY_ON>(m_pStreamReader->readUInt8()));
    Offer.set_filter_tag(readString());
    Offer.set_popularity(m_pStreamReader->readUInt16());
    Offer.set_newness(m_pStreamReader->readUInt32());
    Offer.set_needs_user_configuration(m_pStreamReader->readBool());
    const uint16_t productCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < productCount; ++index)
    {
        pb::StoreProduct* pProduct = Offer.add_products();
        pProduct->set_name(readString());
        readStoreVisualisation(*pProduct->mutable_visualisation());
    }
}

void TProtobufServerMessageTranslator::readStoreOffers(pb::GameserverMessageStoreOffers& Message)
{
    Message.set_category_name(readString());
    const uint32_t preselectedOfferId = m_pStreamReader->readUInt32();
    if (preselectedOfferId != 0)
    {
        Message.set_preselected_offer_id(preselectedOfferId);
    }
    Message.set_sort_order(static_cast<pb::STORE_SORT_ORDER>(m_pStreamReader->readUInt8()));
    const uint8_t filterCount = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < filterCount; ++index)
    {
        Message.add_filter_tags(readString());
    }
    Message.set_active_filter_tag(readString());
    const uint16_t offerCount = m_pStreamReader->readUInt16();
    for (uint16_t index = 0; index < offerCount; ++index)
    {
        readStoreOffer(*Message.add_offers());
    }
    if (Message.category_name() == HomeCategory)
    {
        const uint8_t featuredCount = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < featuredCount; ++index)
        {
            pb::StoreFeaturedOffer* pFeatured = Message.add_featured_offers();
            pFeatured->set_image_identifier(readString());
            readStoreOpenParameters(*pFeatured->mutable_open_parameters());
        }
        Message.set_featured_offer_display_time(m_pStreamReader->readUInt8());
    }
    else if (Message.category_name() == SearchCategory)
    {
        Message.set_more_search_results(m_pStreamReader->readBool());
    }
}

void TProtobufServerMessageTranslator::readOfferDescription(pb::GameserverMessageOfferDescription& Message)
{
    Message.set_offer_id(m_pStreamReader->readUInt32());
    Message.set_description(readString());
}

void TProtobufServerMessageTranslator::readCreditBalance(pb::GameserverMessageCreditBalance& Message)
{
    const bool available = m_pStreamReader->readBool();
    Message.set_balance_available(available);
    if (available)
    {
        pb::ShopCreditBalance* pBalance = Message.mutable_balance();
        pBalance->set_total_balance(static_cast<int32_t>(m_pStreamReader->readUInt32()));
        pBalance->set_confirmed_balance(static_cast<int32_t>(m_pStreamReader->readUInt32()));
        pBalance->set_reserved_norva_coins(static_cast<int32_t>(m_pStreamReader->readUInt32()));
        pBalance->set_tournament_coin_balance(static_cast<int32_t>(m_pStreamReader->readUInt32()));
    }
}

void TProtobufServerMessageTranslator::readUpdatingShopBalance(pb::GameserverMessageUpdatingShopBalance& Message)
{
    // The byte says whether the balance is final; the message says whether it is still updating.
    Message.set_balance_updating(!m_pStreamReader->readBool());
}

void TProtobufServerMessageTranslator::readStoreError(pb::GameserverMessageStoreError& Message)
{
    Message.set_error_type(static_cast<pb::STORE_ERROR>(m_pStreamReader->readUInt8()));
    Message.set_message(readString());
}

void TProtobufServerMessageTranslator::readStoreSuccess(pb::GameserverMessageStoreSuccess& Message)
{
    Message.set_success_type(static_cast<pb::STORE_SUCCESS>(m_pStreamReader->readUInt8()));
    Message.set_message(readString());
}

void TProtobufServerMessageTranslator::readRequestPurchaseData(pb::GameserverMessageRequestPurchaseData& Message)
{
    Message.set_offer_id(m_pStreamReader->readUInt32());
    const uint8_t kind = m_pStreamReader->readUInt8();
    Message.set_purchase_data_type(static_cast<pb::STORE_OFFER_PURCHASE_TYPE>(kind));
    switch (kind)
    {
    case ServiceCharacterWorldChange:
    {
        pb::StoreServiceTypeCharacterWorldTransfer* pTransfer = Message.mutable_world_transfer();
        pTransfer->set_is_express_transfer(m_pStreamReader->readBool());
        const uint8_t worldCount = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < worldCount; ++index)
        {
            pb::WorldTransferTargetWorld* pWorld = pTransfer->add_target_worlds();
            pWorld->set_name(readString());
            pWorld->set_is_premium_world(m_pStreamReader->readBool());
            pWorld->set_is_locked(m_pStreamReader->readBool());
            pWorld->set_world_type(static_cast<pb::WORLD_TYPE>(m_pStreamReader->readUInt8()));
        }
        pb::WorldTransferConditions* pConditions = pTransfer->mutable_conditions();
        pConditions->set_has_red_skull(m_pStreamReader->readBool());
        pConditions->set_has_black_skull(m_pStreamReader->readBool());
        pConditions->set_is_guild_leader(m_pStreamReader->readBool());
        pConditions->set_is_house_owner(m_pStreamReader->readBool());
        pConditions->set_has_coin_offers(m_pStreamReader->readBool());
        break;
    }
    case ServiceMainCharacterChange:
    {
        const uint8_t count = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < count; ++index)
        {
            pb::PossibleMainCharData* pCharacter = Message.add_possible_main_characters();
            pCharacter->set_character_name(readString());
            pCharacter->set_world_name(readString());
            pCharacter->set_vocation(readString());
            pCharacter->set_level(m_pStreamReader->readUInt16());
        }
        break;
    }
    case ServiceTournamentTicket:
    {
        pb::StoreServiceTypeRestrictedTournamentTicket* pTicket = Message.mutable_restricted_tournament_ticket();
        pTicket->set_character_name(readString());
        const uint8_t regionCount = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < regionCount; ++index)
        {
            pTicket->add_regions(readString());
        }
        const uint8_t vocationCount = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < vocationCount; ++index)
        {
            pTicket->add_vocations(static_cast<pb::VOCATION>(m_pStreamReader->readUInt8()));
        }
        const uint8_t locationCount = m_pStreamReader->readUInt8();
        for (uint8_t index = 0; index < locationCount; ++index)
        {
            pTicket->add_starting_locations(readString());
        }
        pTicket->set_is_late_registration(m_pStreamReader->readBool());
        break;
    }
    case ServiceConfirmationNeeded:
        Message.set_confirmation_text(readString());
        break;
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::readTransactionHistory(pb::GameserverMessageTransactionHistory& Message)
{
    Message.set_current_page(m_pStreamReader->readUInt32());
    Message.set_page_count(m_pStreamReader->readUInt32());
    const uint8_t count = m_pStreamReader->readUInt8();
    for (uint8_t index = 0; index < count; ++index)
    {
        pb::StoreTransactionHistory* pEntry = Message.add_entries();
        pEntry->set_transaction_id(m_pStreamReader->readUInt32());
        pEntry->set_time(m_pStreamReader->readUInt32());
        pEntry->set_history_type(static_cast<pb::HISTORY_TYPE>(m_pStreamReader->readUInt8()));
        pEntry->set_amount(static_cast<int32_t>(m_pStreamReader->readUInt32()));
        pEntry->set_currency(static_cast<pb::STORE_CURRENCY>(m_pStreamReader->readUInt8()));
        pEntry->set_description(readString());
        pEntry->set_details_available(m_pStreamReader->readBool());
    }
}

void TProtobufServerMessageTranslator::readTransactionDetails(pb::GameserverMessageTransactionDetails& Message)
{
    Message.set_transaction_id(m_pStreamReader->readUInt32());
    const uint8_t kind = m_pStreamReader->readUInt8();
    Message.set_transaction_type(static_cast<pb::TRANSACTION_TYPE>(kind));
    if (kind == SingleTransaction)
    {
        pb::SingleTransactionDetails* pDetails = Message.mutable_single_transaction();
        pDetails->set_timestamp(m_pStreamReader->readUInt32());
        pDetails->set_description(readString());
        pDetails->set_character_name(readString());
        pDetails->set_coin_balance_change(m_pStreamReader->readInt32());
        pDetails->set_piece_price(m_pStreamReader->readUInt64());
        pDetails->set_gold_balance_change(m_pStreamReader->readInt64());
    }
    else if (kind == MultiTransaction)
    {
        pb::MultiTransactionDetails* pDetails = Message.mutable_multi_transaction();
        pDetails->set_character_name(readString());
        pDetails->set_total_coins(m_pStreamReader->readUInt32());
        pDetails->set_sold_coins(m_pStreamReader->readUInt32());
        pDetails->set_coins_remaining_in_market(m_pStreamReader->readUInt32());
        pDetails->set_piece_price(m_pStreamReader->readUInt64());
        pDetails->set_received_gold(m_pStreamReader->readUInt64());
        const uint16_t partCount = m_pStreamReader->readUInt16();
        for (uint16_t index = 0; index < partCount; ++index)
        {
            pb::ChildTransactionDetails* pPart = pDetails->add_child_transactions();
            pPart->set_timestamp(m_pStreamReader->readUInt32());
            pPart->set_description(readString());
            pPart->set_currency(static_cast<pb::TRANSACTION_CURRENCY>(m_pStreamReader->readUInt8()));
            pPart->set_balance_change(m_pStreamReader->readInt64());
        }
    }
}

} // namespace norva::protocol
