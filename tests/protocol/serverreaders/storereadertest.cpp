// Store messages and the two store structures.
#include "serverreaderharness.h"

#include "protobuf/protocol/gameserver_combat.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/storerecords.pb.h"

#include <gtest/gtest.h>

#include <functional>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

// One offer "Pot" with two configurations: the first can be bought and is on sale, the second is
// disabled for one reason and timed; an object picture; one product with a mount picture.
const char* const OfferHex = "0300 506F74 02 "
                             "0A000000 0100 64000000 00 00 02 11000000 C8000000 "
                             "0B000000 0500 F4010000 01 01 01 0100 78 03 "
                             "03 E803 01 0400 46696C74 0700 05000000 00 0100 0100 4D 01 0A00";

pb::StoreOffer expectedOffer()
{
    pb::StoreOffer offer;
    offer.set_name("Pot");
    pb::StoreOfferQuantityConfiguration* pFirst = offer.add_quantity_configurations();
    pFirst->set_offer_id(10);
    pFirst->set_quantity(1);
    pFirst->set_price(100);
    pFirst->set_currency(static_cast<pb::STORE_CURRENCY>(0));
    pFirst->set_can_be_bought(true);
    pFirst->set_highlight_state(static_cast<pb::STORE_OFFER_STATE>(2));
    pFirst->set_sale_end_time(17);
    pFirst->set_base_price(200);
    pb::StoreOfferQuantityConfiguration* pSecond = offer.add_quantity_configurations();
    pSecond->set_offer_id(11);
    pSecond->set_quantity(5);
    pSecond->set_price(500);
    pSecond->set_currency(static_cast<pb::STORE_CURRENCY>(1));
    pSecond->set_can_be_bought(false);
    pSecond->add_disabled_reasons("x");
    pSecond->set_highlight_state(static_cast<pb::STORE_OFFER_STATE>(3));
    offer.mutable_visualisation()->set_type(static_cast<pb::STORE_VISUALISATION>(3));
    offer.mutable_visualisation()->set_object_type(1000);
    offer.set_try_on(static_cast<pb::STORE_TRY_ON>(1));
    offer.set_filter_tag("Filt");
    offer.set_popularity(7);
    offer.set_newness(5);
    offer.set_needs_user_configuration(false);
    pb::StoreProduct* pProduct = offer.add_products();
    pProduct->set_name("M");
    pProduct->mutable_visualisation()->set_type(static_cast<pb::STORE_VISUALISATION>(1));
    pProduct->mutable_visualisation()->set_mount_type(10);
    return offer;
}

pb::GameserverMessageStoreOffers offersHeader(const std::string& Category)
{
    pb::GameserverMessageStoreOffers offers;
    offers.set_category_name(Category);
    offers.set_sort_order(static_cast<pb::STORE_SORT_ORDER>(1));
    offers.add_filter_tags("a");
    offers.set_active_filter_tag("");
    *offers.add_offers() = expectedOffer();
    return offers;
}

TEST(StoreReaders, offersOfACategoryTheHomePageAndASearch)
{
    // The preselected id 0 leaves the field absent.
    expectReads((std::string("FC 0300 506F74 00000000 01 01 0100 61 0000 0100 ") + OfferHex).c_str(), 252,
                offersHeader("Pot"));

    pb::GameserverMessageStoreOffers home = offersHeader("Home");
    home.set_preselected_offer_id(10);
    pb::StoreFeaturedOffer* pFeatured = home.add_featured_offers();
    pFeatured->set_image_identifier("i");
    pFeatured->mutable_open_parameters()->set_open_type(pb::StoreOpenParameters::STORE_OFFERID_DEEPLINK);
    pFeatured->mutable_open_parameters()->set_offer_id(11);
    pFeatured->mutable_open_parameters()->set_sort_order(static_cast<pb::STORE_SORT_ORDER>(0));
    pFeatured->mutable_open_parameters()->set_deeplink_source(static_cast<pb::STORE_DEEPLINK_SOURCE>(2));
    home.set_featured_offer_display_time(9);
    expectReads((std::string("FC 0400 486F6D65 0A000000 01 01 0100 61 0000 0100 ") + OfferHex +
                 " 01 0100 69 04 0B000000 00 02 09")
                    .c_str(),
                252, home);

    pb::GameserverMessageStoreOffers search = offersHeader("Search");
    search.set_more_search_results(true);
    expectReads((std::string("FC 0600 536561726368 00000000 01 01 0100 61 0000 0100 ") + OfferHex + " 01").c_str(), 252,
                search);

    // The name comparison is exact: "home" reads nothing more.
    expectReads((std::string("FC 0400 686F6D65 00000000 01 01 0100 61 0000 0100 ") + OfferHex).c_str(), 252,
                offersHeader("home"));
}

TEST(StoreReaders, visualisationKinds)
{
    struct Case
    {
        const char* hex;
        std::function<void(pb::StoreVisualisation&)> fill;
    };
    const Case cases[] = {
        {"00 0200 6964", [](pb::StoreVisualisation& v) { v.set_image_identifier("id"); }},
        {"02 8000 01020304",
         [](pb::StoreVisualisation& v)
         {
             v.mutable_outfit()->set_outfit_type_id(128);
             v.mutable_outfit()->mutable_colors()->set_head(1);
             v.mutable_outfit()->mutable_colors()->set_torso(2);
             v.mutable_outfit()->mutable_colors()->set_legs(3);
             v.mutable_outfit()->mutable_colors()->set_detail(4);
         }},
        {"04 01 8000 8800 00000000",
         [](pb::StoreVisualisation& v)
         {
             v.mutable_both_gender_outfit()->set_sex_to_show(static_cast<pb::CREATURE_SEX>(1));
             v.mutable_both_gender_outfit()->set_male_outfit_type(128);
             v.mutable_both_gender_outfit()->set_female_outfit_type(136);
             v.mutable_both_gender_outfit()->mutable_colors()->set_head(0);
             v.mutable_both_gender_outfit()->mutable_colors()->set_torso(0);
             v.mutable_both_gender_outfit()->mutable_colors()->set_legs(0);
             v.mutable_both_gender_outfit()->mutable_colors()->set_detail(0);
         }},
        {"09", [](pb::StoreVisualisation&) {}},
    };
    for (const Case& c : cases)
    {
        pb::GameserverMessageStoreOffers offers;
        offers.set_category_name("");
        offers.set_sort_order(static_cast<pb::STORE_SORT_ORDER>(0));
        offers.set_active_filter_tag("");
        pb::StoreOffer* pOffer = offers.add_offers();
        pOffer->set_name("");
        pOffer->mutable_visualisation()->set_type(static_cast<pb::STORE_VISUALISATION>(hexBytes(c.hex).at(0)));
        c.fill(*pOffer->mutable_visualisation());
        pOffer->set_try_on(static_cast<pb::STORE_TRY_ON>(0));
        pOffer->set_filter_tag("");
        pOffer->set_popularity(0);
        pOffer->set_newness(0);
        pOffer->set_needs_user_configuration(false);
        expectReads(
            (std::string("FC 0000 00000000 00 00 0000 0100 0000 00 ") + c.hex + " 00 0000 0000 00000000 00 0000")
                .c_str(),
            252, offers);
    }
}

TEST(StoreReaders, categoriesAndOpenParameters)
{
    expectReads("FB 0000", 251, pb::GameserverMessageStoreCategories());
    pb::GameserverMessageStoreCategories categories;
    pb::StoreCategory* pCategory = categories.add_categories();
    pCategory->set_name("C");
    pCategory->set_highlight_state(static_cast<pb::STORE_OFFER_STATE>(1));
    pCategory->add_image_identifiers("a");
    pCategory->add_image_identifiers("b");
    pCategory->set_parent_name("");
    expectReads("FB 0100 0100 43 01 02 0100 61 0100 62 0000", 251, categories);

    struct Case
    {
        const char* hex;
        std::function<void(pb::StoreOpenParameters&)> fill;
    };
    const Case cases[] = {
        {"00", [](pb::StoreOpenParameters&) {}},
        {"01 07",
         [](pb::StoreOpenParameters& p) { p.set_category_deeplink(static_cast<pb::STORE_CATEGORY_DEEPLINK>(7)); }},
        {"02 0100 43 0100 46",
         [](pb::StoreOpenParameters& p)
         {
             p.mutable_category_and_filter()->set_category_name("C");
             p.mutable_category_and_filter()->set_filter_tag("F");
         }},
        {"03 0F", [](pb::StoreOpenParameters& p) { p.set_offer_deeplink(static_cast<pb::STORE_OFFER_DEEPLINK>(15)); }},
        {"05 0200 6162", [](pb::StoreOpenParameters& p) { p.set_offer_name("ab"); }},
        {"06", [](pb::StoreOpenParameters&) {}},
    };
    for (const Case& c : cases)
    {
        pb::GameserverMessageSetStoreButtonDeeplink deeplink;
        pb::StoreOpenParameters* pParameters = deeplink.mutable_parameters();
        pParameters->set_open_type(static_cast<pb::StoreOpenParameters::OPEN_TYPE>(hexBytes(c.hex).at(0)));
        c.fill(*pParameters);
        pParameters->set_sort_order(static_cast<pb::STORE_SORT_ORDER>(1));
        pParameters->set_deeplink_source(static_cast<pb::STORE_DEEPLINK_SOURCE>(2));
        expectReads((std::string("A8 ") + c.hex + " 01 02").c_str(), 168, deeplink);
    }
}

TEST(StoreReaders, balancesResultsAndDescriptions)
{
    pb::GameserverMessageCreditBalance unknown;
    unknown.set_balance_available(false);
    expectReads("DF 00", 223, unknown);
    pb::GameserverMessageCreditBalance known;
    known.set_balance_available(true);
    known.mutable_balance()->set_total_balance(250);
    known.mutable_balance()->set_confirmed_balance(200);
    known.mutable_balance()->set_reserved_norva_coins(0);
    known.mutable_balance()->set_tournament_coin_balance(-1);
    expectReads("DF 01 FA000000 C8000000 00000000 FFFFFFFF", 223, known);

    pb::GameserverMessageUpdatingShopBalance updating;
    updating.set_balance_updating(true);
    expectReads("F2 00", 242, updating);
    updating.set_balance_updating(false);
    expectReads("F2 01", 242, updating);

    pb::GameserverMessageStoreError error;
    error.set_error_type(static_cast<pb::STORE_ERROR>(4));
    error.set_message("no");
    expectReads("E0 04 0200 6E6F", 224, error);
    pb::GameserverMessageStoreSuccess success;
    success.set_success_type(static_cast<pb::STORE_SUCCESS>(1));
    success.set_message("");
    expectReads("FE 01 0000", 254, success);
    pb::GameserverMessageOfferDescription description;
    description.set_offer_id(10);
    description.set_description("d");
    expectReads("EA 0A000000 0100 64", 234, description);
}

TEST(StoreReaders, purchaseDataByServiceKind)
{
    for (int kind : {0, 1, 3, 7})
    {
        pb::GameserverMessageRequestPurchaseData plain;
        plain.set_offer_id(1);
        plain.set_purchase_data_type(static_cast<pb::STORE_OFFER_PURCHASE_TYPE>(kind));
        expectReads(("E1 01000000 0" + std::to_string(kind)).c_str(), 225, plain);
    }

    pb::GameserverMessageRequestPurchaseData transfer;
    transfer.set_offer_id(1);
    transfer.set_purchase_data_type(static_cast<pb::STORE_OFFER_PURCHASE_TYPE>(2));
    pb::StoreServiceTypeCharacterWorldTransfer* pTransfer = transfer.mutable_world_transfer();
    pTransfer->set_is_express_transfer(true);
    pb::WorldTransferTargetWorld* pWorld = pTransfer->add_target_worlds();
    pWorld->set_name("W");
    pWorld->set_is_premium_world(false);
    pWorld->set_is_locked(true);
    pWorld->set_world_type(static_cast<pb::WORLD_TYPE>(2));
    pTransfer->mutable_conditions()->set_has_red_skull(true);
    pTransfer->mutable_conditions()->set_has_black_skull(false);
    pTransfer->mutable_conditions()->set_is_guild_leader(false);
    pTransfer->mutable_conditions()->set_is_house_owner(true);
    pTransfer->mutable_conditions()->set_has_coin_offers(false);
    expectReads("E1 01000000 02 01 01 0100 57 00 01 02 01 00 00 01 00", 225, transfer);

    pb::GameserverMessageRequestPurchaseData mainCharacter;
    mainCharacter.set_offer_id(1);
    mainCharacter.set_purchase_data_type(static_cast<pb::STORE_OFFER_PURCHASE_TYPE>(4));
    pb::PossibleMainCharData* pCharacter = mainCharacter.add_possible_main_characters();
    pCharacter->set_character_name("a");
    pCharacter->set_world_name("b");
    pCharacter->set_vocation("c");
    pCharacter->set_level(300);
    expectReads("E1 01000000 04 01 0100 61 0100 62 0100 63 2C01", 225, mainCharacter);

    pb::GameserverMessageRequestPurchaseData ticket;
    ticket.set_offer_id(1);
    ticket.set_purchase_data_type(static_cast<pb::STORE_OFFER_PURCHASE_TYPE>(5));
    pb::StoreServiceTypeRestrictedTournamentTicket* pTicket = ticket.mutable_restricted_tournament_ticket();
    pTicket->set_character_name("n");
    pTicket->add_regions("r");
    pTicket->add_vocations(static_cast<pb::VOCATION>(1));
    pTicket->add_vocations(static_cast<pb::VOCATION>(4));
    pTicket->set_is_late_registration(true);
    expectReads("E1 01000000 05 0100 6E 01 0100 72 02 01 04 00 01", 225, ticket);

    pb::GameserverMessageRequestPurchaseData confirmation;
    confirmation.set_offer_id(1);
    confirmation.set_purchase_data_type(static_cast<pb::STORE_OFFER_PURCHASE_TYPE>(6));
    confirmation.set_confirmation_text("ok");
    expectReads("E1 01000000 06 0200 6F6B", 225, confirmation);
}

TEST(StoreReaders, transactionHistoryAndDetails)
{
    pb::GameserverMessageTransactionHistory history;
    history.set_current_page(0);
    history.set_page_count(2);
    pb::StoreTransactionHistory* pEntry = history.add_entries();
    pEntry->set_transaction_id(5);
    pEntry->set_time(6);
    pEntry->set_history_type(static_cast<pb::HISTORY_TYPE>(1));
    pEntry->set_amount(-250);
    pEntry->set_currency(static_cast<pb::STORE_CURRENCY>(0));
    pEntry->set_description("d");
    pEntry->set_details_available(true);
    expectReads("FD 00000000 02000000 01 05000000 06000000 01 06FFFFFF 00 0100 64 01", 253, history);

    pb::GameserverMessageTransactionDetails other;
    other.set_transaction_id(5);
    other.set_transaction_type(static_cast<pb::TRANSACTION_TYPE>(2));
    expectReads("CB 05000000 02", 203, other);

    pb::GameserverMessageTransactionDetails single;
    single.set_transaction_id(5);
    single.set_transaction_type(static_cast<pb::TRANSACTION_TYPE>(0));
    pb::SingleTransactionDetails* pSingle = single.mutable_single_transaction();
    pSingle->set_timestamp(1);
    pSingle->set_description("");
    pSingle->set_character_name("c");
    pSingle->set_coin_balance_change(-2);
    pSingle->set_piece_price(3);
    pSingle->set_gold_balance_change(-4);
    expectReads("CB 05000000 00 01000000 0000 0100 63 FEFFFFFF 0300000000000000 FCFFFFFFFFFFFFFF", 203, single);

    pb::GameserverMessageTransactionDetails multi;
    multi.set_transaction_id(5);
    multi.set_transaction_type(static_cast<pb::TRANSACTION_TYPE>(1));
    pb::MultiTransactionDetails* pMulti = multi.mutable_multi_transaction();
    pMulti->set_character_name("");
    pMulti->set_total_coins(10);
    pMulti->set_sold_coins(5);
    pMulti->set_coins_remaining_in_market(5);
    pMulti->set_piece_price(100);
    pMulti->set_received_gold(500);
    pb::ChildTransactionDetails* pPart = pMulti->add_child_transactions();
    pPart->set_timestamp(9);
    pPart->set_description("p");
    pPart->set_currency(static_cast<pb::TRANSACTION_CURRENCY>(1));
    pPart->set_balance_change(-1);
    expectReads(
        "CB 05000000 01 0000 0A000000 05000000 05000000 6400000000000000 F401000000000000 0100 09000000 0100 70 "
        "01 FFFFFFFFFFFFFFFF",
        203, multi);
}

} // namespace
