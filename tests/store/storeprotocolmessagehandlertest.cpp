// The store protocol handler between the server's store messages and the store storage, the
// client messages of every store request, and the store game actions that become requests.
#include "store/handlers/storeprotocolmessagehandler.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionrequesttransactiondetailsfromserver.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "market/marketstorage.h"
#include "store/handlers/storegameactionhandler.h"
#include "store/storestorage.h"

#include "protobuf/protocol/storerecords.pb.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace
{

namespace pb = norva::protobuf::protocol;
using namespace norva::store;

// Every client message the handler emits, as one line each.
class TStoreSentMessages
{
public:
    explicit TStoreSentMessages(TStoreProtocolMessageHandler& Handler)
    {
        using H = TStoreProtocolMessageHandler;
        QObject::connect(&Handler, &H::sendRequestStoreCategories,
                         [this](const auto&) { m_Lines << QStringLiteral("categories"); });
        QObject::connect(&Handler, &H::sendRequestStoreOffers,
                         [this](const pb::GameclientMessageRequestStoreOffers& M)
                         {
                             const auto& P = M.open_parameters();
                             QString Target;
                             if (P.has_category_and_filter())
                             {
                                 Target = QString::fromStdString(P.category_and_filter().category_name());
                             }
                             else if (P.has_offer_name())
                             {
                                 Target = QString::fromStdString(P.offer_name());
                             }
                             m_Lines << QStringLiteral("offers type %1 '%2' source %3")
                                            .arg(int(P.open_type()))
                                            .arg(Target)
                                            .arg(int(P.deeplink_source()));
                         });
        QObject::connect(
            &Handler, &H::sendBuyStoreOffer,
            [this](const pb::GameclientMessageBuyStoreOffer& M)
            {
                m_Lines << QStringLiteral(
                               "buy %1 type %2 name '%3' world '%4' sex %5 region '%6' vocation %7 start '%8' "
                               "main '%9'")
                               .arg(M.offer_id())
                               .arg(int(M.purchase_type()))
                               .arg(QString::fromStdString(M.name()), QString::fromStdString(M.target_world()))
                               .arg(M.has_sex() ? QString::number(M.sex()) : QStringLiteral("-"))
                               .arg(QString::fromStdString(M.region_name()))
                               .arg(M.has_vocation() ? QString::number(M.vocation()) : QStringLiteral("-"))
                               .arg(QString::fromStdString(M.starting_location_name()),
                                    QString::fromStdString(M.main_character_name()));
            });
        QObject::connect(&Handler, &H::sendOpenTransactionHistory,
                         [this](const auto& M)
                         { m_Lines << QStringLiteral("open history %1").arg(M.entries_per_page()); });
        QObject::connect(&Handler, &H::sendGetTransactionHistory,
                         [this](const auto& M) {
                             m_Lines << QStringLiteral("history page %1 of %2").arg(M.page()).arg(M.entries_per_page());
                         });
        QObject::connect(
            &Handler, &H::sendTransferCurrency,
            [this](const auto& M) {
                m_Lines
                    << QStringLiteral("transfer %1 to %2").arg(M.amount()).arg(QString::fromStdString(M.recipient()));
            });
        QObject::connect(
            &Handler, &H::sendStoreEvent,
            [this](const pb::GameclientMessageStoreEvent& M)
            { m_Lines << QStringLiteral("event %1 case %2").arg(int(M.event_type())).arg(int(M.event_data_case())); });
        QObject::connect(&Handler, &H::sendGetOfferDescription,
                         [this](const auto& M) { m_Lines << QStringLiteral("description %1").arg(M.offer_id()); });
        QObject::connect(&Handler, &H::sendRequestTransactionDetails,
                         [this](const auto& M) { m_Lines << QStringLiteral("details %1").arg(M.transaction_id()); });
    }

    QStringList take() { return std::exchange(m_Lines, {}); }

private:
    QStringList m_Lines;
};

class StoreProtocolMessageHandler : public ::testing::Test
{
protected:
    std::shared_ptr<TStoreStorage> m_pStorage = std::make_shared<TStoreStorage>();
    std::shared_ptr<norva::market::TMarketStorage> m_pMarket =
        std::make_shared<norva::market::TMarketStorage>(nullptr, nullptr);
    std::shared_ptr<TStoreProtocolMessageHandler> m_pHandler =
        std::make_shared<TStoreProtocolMessageHandler>(m_pStorage, m_pMarket);
    TStoreSentMessages m_Sent{*m_pHandler};

    void receiveCategories(std::initializer_list<std::pair<const char*, const char*>> NamesAndParents)
    {
        pb::GameserverMessageStoreCategories Message;
        for (const auto& [Name, Parent] : NamesAndParents)
        {
            auto* pCategory = Message.add_categories();
            pCategory->set_name(Name);
            pCategory->set_parent_name(Parent);
            pCategory->add_image_identifiers(std::string(Name) + ".png");
        }
        m_pHandler->handleStoreCategoriesMessage(Message);
        QCoreApplication::processEvents();
    }

    static pb::GameserverMessageStoreOffers offers(const char* CategoryName,
                                                   std::initializer_list<const char*> OfferNames)
    {
        pb::GameserverMessageStoreOffers Message;
        Message.set_category_name(CategoryName);
        uint32_t OfferId = 100;
        for (const char* Name : OfferNames)
        {
            auto* pOffer = Message.add_offers();
            pOffer->set_name(Name);
            auto* pQuantity = pOffer->add_quantity_configurations();
            pQuantity->set_offer_id(++OfferId);
            pQuantity->set_price(250);
            pQuantity->set_can_be_bought(true);
        }
        return Message;
    }
};

TEST_F(StoreProtocolMessageHandler, CategoriesAreAskedForUntilTheServerHasSentSome)
{
    m_pHandler->requestStoreOffers(TStoreOpenParameters());
    receiveCategories({});
    m_pHandler->requestStoreOffers(TStoreOpenParameters(TStoreOpenParameters::SourceStore, "Potions", "Mana"));
    EXPECT_EQ(m_Sent.take(), QStringList({"categories", "offers type 0 '' source 0", "categories",
                                          "offers type 2 'Potions' source 1"}));

    receiveCategories({{"Potions", ""}, {"Mana Potions", "Potions"}});
    ASSERT_NE(m_pStorage->findCategory("Mana Potions"), nullptr);
    EXPECT_EQ(m_pStorage->findCategory("Mana Potions")->imageIdentifiers, std::vector<QString>{"Mana Potions.png"});
    m_pHandler->requestStoreOffers(TStoreOpenParameters("cape", TStoreOpenParameters::SourceStore));
    EXPECT_EQ(m_Sent.take(), QStringList({"offers type 5 'cape' source 1"}));
    EXPECT_EQ(m_pStorage->getSearchText(), QString("cape"));
}

TEST_F(StoreProtocolMessageHandler, AnInvalidHighlightStateEndsTheMessageAndKeepsWhatCameBefore)
{
    pb::GameserverMessageStoreCategories Message;
    Message.add_categories()->set_name("Kept");
    auto* pBad = Message.add_categories();
    pBad->set_name("Bad");
    pBad->set_highlight_state(static_cast<pb::STORE_OFFER_STATE>(4));
    EXPECT_THROW(
        {
            try
            {
                m_pHandler->handleStoreCategoriesMessage(Message);
            }
            catch (const std::invalid_argument& Error)
            {
                EXPECT_STREQ(Error.what(), "Invalid enum value");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_NE(m_pStorage->findCategory("Kept"), nullptr);
    EXPECT_EQ(m_pStorage->findCategory("Bad"), nullptr);
    EXPECT_FALSE(m_pStorage->areCategoriesLoaded());
}

TEST_F(StoreProtocolMessageHandler, OffersFillTheHomePageACategoryOrASearchAndOpenTheDialog)
{
    receiveCategories({{"Potions", ""}});
    QSignalSpy Open(m_pHandler.get(), &TStoreProtocolMessageHandler::requestOpenStoreDialog);
    QSignalSpy Home(m_pStorage.get(), &TStoreStorage::homePageChanged);
    QSignalSpy Empty(m_pStorage.get(), &TStoreStorage::emptySearchResultReceived);

    auto HomeMessage = offers("Home", {"Cape", "Boots"});
    HomeMessage.set_featured_offer_display_time(4000);
    auto* pBanner = HomeMessage.add_featured_offers();
    pBanner->set_image_identifier("banner.png");
    pBanner->mutable_open_parameters()->set_open_type(pb::StoreOpenParameters::STORE_OFFERID_DEEPLINK);
    pBanner->mutable_open_parameters()->set_offer_id(101);
    m_pHandler->handleStoreOffersMessage(HomeMessage);
    EXPECT_EQ(Home.count(), 1);
    ASSERT_EQ(m_pStorage->getFeaturedOffers().size(), 1u);
    EXPECT_EQ(m_pStorage->getFeaturedOffers()[0].openParameters.offerId, 101);
    EXPECT_EQ(m_pStorage->getFeatureDisplayTime(), 4000);

    auto Potions = offers("Potions", {"Mana", "Health"});
    Potions.add_filter_tags("Strong");
    Potions.set_active_filter_tag("Strong");
    Potions.mutable_offers(0)->set_filter_tag("Strong");
    m_pHandler->handleStoreOffersMessage(Potions);
    EXPECT_EQ(m_pStorage->getCurrentCategory(), m_pStorage->findCategory("Potions"));
    EXPECT_EQ(m_pStorage->getActiveFilterTag(), QString("Strong")) << "set after the offers";
    ASSERT_EQ(m_pStorage->getFilteredOffers().size(), 1u);
    EXPECT_EQ(m_pStorage->getFilteredOffers()[0].name, QString("Mana"));

    m_pHandler->handleStoreOffersMessage(offers("Search", {}));
    EXPECT_EQ(Empty.count(), 1);
    EXPECT_EQ(m_pStorage->getCurrentCategory(), m_pStorage->findCategory("Potions")) << "the shown offers stay";
    EXPECT_EQ(Open.count(), 3);
}

TEST_F(StoreProtocolMessageHandler, PurchaseOutcomesReloadTheShownOffersOnlyWhenAsked)
{
    receiveCategories({{"Potions", ""}});
    m_pHandler->handleStoreOffersMessage(offers("Potions", {"Mana"}));
    m_Sent.take();
    QSignalSpy Error(m_pHandler.get(), &TStoreProtocolMessageHandler::requestPurchaseErrorNotification);

    pb::GameserverMessageStoreError Failed;
    Failed.set_error_type(pb::STORE_ERROR_PURCHASE_FAILED);
    Failed.set_message("Not enough coins");
    m_pHandler->handleStoreErrorMessage(Failed);
    ASSERT_EQ(Error.count(), 1);
    EXPECT_EQ(Error.at(0).at(0).toString(), QString("Not enough coins"));
    EXPECT_TRUE(m_Sent.take().isEmpty()) << "no reload without the flag";

    m_pHandler->setReloadOffersAfterPurchase(true);
    pb::GameserverMessageStoreSuccess Bought;
    Bought.set_success_type(pb::STORE_SUCCESS_PURCHASE);
    m_pHandler->handleStoreSuccessMessage(Bought);
    EXPECT_EQ(m_Sent.take(), QStringList({"offers type 2 'Potions' source 1"}));

    // A search shown: the same search again, marked as a reload until the next requested search.
    m_pHandler->requestStoreOffers(TStoreOpenParameters("mana", TStoreOpenParameters::SourceStore));
    m_pHandler->handleStoreOffersMessage(offers("Search", {"Mana"}));
    m_Sent.take();
    EXPECT_FALSE(m_pHandler->isSearchReload());
    m_pHandler->handleStoreSuccessMessage(Bought);
    EXPECT_EQ(m_Sent.take(), QStringList({"offers type 5 'mana' source 1"}));
    EXPECT_TRUE(m_pHandler->isSearchReload());
    m_pHandler->requestStoreOffers(TStoreOpenParameters("cape", TStoreOpenParameters::SourceStore));
    EXPECT_FALSE(m_pHandler->isSearchReload());

    // A transfer's success reloads nothing.
    m_Sent.take();
    Bought.set_success_type(pb::STORE_SUCCESS_TRANSFER);
    m_pHandler->handleStoreSuccessMessage(Bought);
    EXPECT_TRUE(m_Sent.take().isEmpty());
}

TEST_F(StoreProtocolMessageHandler, EachStoreErrorTypeReachesItsNotification)
{
    using H = TStoreProtocolMessageHandler;
    QSignalSpy Purchase(m_pHandler.get(), &H::requestPurchaseErrorNotification);
    QSignalSpy History(m_pHandler.get(), &H::requestTransactionHistoryErrorNotification);
    QSignalSpy Transfer(m_pHandler.get(), &H::requestTransferErrorNotification);
    QSignalSpy Information(m_pHandler.get(), &H::requestInformationNotification);
    for (int Type : {0, 1, 2, 3, 4, 7})
    {
        pb::GameserverMessageStoreError Message;
        Message.set_error_type(static_cast<pb::STORE_ERROR>(Type));
        m_pHandler->handleStoreErrorMessage(Message);
    }
    EXPECT_EQ(Purchase.count(), 2);
    EXPECT_EQ(History.count(), 1);
    EXPECT_EQ(Transfer.count(), 1);
    EXPECT_EQ(Information.count(), 1) << "type 7 does nothing";
}

TEST_F(StoreProtocolMessageHandler, CreditBalanceAndLoginSuccess)
{
    pb::GameserverMessageCreditBalance Message;
    Message.set_balance_available(true);
    Message.mutable_balance()->set_total_balance(-5);
    Message.mutable_balance()->set_confirmed_balance(90);
    Message.mutable_balance()->set_reserved_norva_coins(3);
    Message.mutable_balance()->set_tournament_coin_balance(7);
    m_pHandler->handleCreditBalanceMessage(Message);
    auto Balance = m_pStorage->getBalance();
    EXPECT_TRUE(Balance.Valid);
    EXPECT_EQ(Balance.Total, -5) << "sign-extended";
    EXPECT_EQ(Balance.Confirmed, 90);
    EXPECT_EQ(Balance.Reserved, 3);
    EXPECT_EQ(Balance.TournamentCoins, 7);
    EXPECT_EQ(m_pMarket->getCoinBalance(), 90) << "the market trades the confirmed coins";

    m_pHandler->handleCreditBalanceMessage(pb::GameserverMessageCreditBalance());
    EXPECT_EQ(m_pStorage->getBalance(), TStoreBalance()) << "no balance part: zero and not valid";
    EXPECT_EQ(m_pMarket->getCoinBalance(), 0);

    // The flag decides, not the presence of the amounts: amounts the server calls unknown are
    // no balance, and a known balance without amounts is a valid zero.
    Message.set_balance_available(false);
    m_pHandler->handleCreditBalanceMessage(Message);
    EXPECT_EQ(m_pStorage->getBalance(), TStoreBalance()) << "amounts of an unknown balance";
    EXPECT_EQ(m_pMarket->getCoinBalance(), 0);
    pb::GameserverMessageCreditBalance Known;
    Known.set_balance_available(true);
    m_pHandler->handleCreditBalanceMessage(Known);
    EXPECT_TRUE(m_pStorage->getBalance().Valid);
    EXPECT_EQ(m_pStorage->getBalance().Confirmed, 0);

    QSignalSpy BaseUrl(m_pHandler.get(), &TStoreProtocolMessageHandler::storeImageBaseUrlChanged);
    pb::GameserverMessageLoginSuccess Login;
    Login.set_store_image_base_url("http://127.0.0.1:8080/store images/");
    Login.set_store_value(4000000000u);
    m_pHandler->handleLoginSuccessMessage(Login);
    EXPECT_EQ(m_pStorage->getCreditPacketSize(), 4000000000LL) << "zero-extended";
    ASSERT_EQ(BaseUrl.count(), 1);
    EXPECT_EQ(BaseUrl.at(0).at(0).toUrl(), QUrl("http://127.0.0.1:8080/store%20images/"));
}

TEST_F(StoreProtocolMessageHandler, EveryRequestBuildsItsClientMessage)
{
    using Sex = norva::creatures::ECreatureSex;
    const std::vector<std::pair<std::function<void(TStoreProtocolMessageHandler&)>, QString>> Cases = {
        {[](auto& H) { H.buyOffer(7); }, "buy 7 type 0 name '' world '' sex - region '' vocation - start '' main ''"},
        {[](auto& H) { H.buyOfferWithCharacterName(7, "Neo"); },
         "buy 7 type 1 name 'Neo' world '' sex - region '' vocation - start '' main ''"},
        {[](auto& H) { H.buyOfferWithWorldName(7, "Alpha"); },
         "buy 7 type 2 name '' world 'Alpha' sex - region '' vocation - start '' main ''"},
        {[](auto& H) { H.buyOfferWithMainCharacterName(7, "Main"); },
         "buy 7 type 4 name '' world '' sex - region '' vocation - start '' main 'Main'"},
        {[](auto& H) { H.buyConfirmedOffer(7); },
         "buy 7 type 6 name '' world '' sex - region '' vocation - start '' main ''"},
        {[](auto& H) { H.buyHirelingOffer(7, "Hilda", Sex::Female); },
         "buy 7 type 3 name 'Hilda' world '' sex 2 region '' vocation - start '' main ''"},
        {[](auto& H) { H.buyTournamentTicketOffer(7, "North", 4, "Harbour"); },
         "buy 7 type 5 name '' world '' sex - region 'North' vocation 4 start 'Harbour' main ''"},
        {[](auto& H) { H.openTransactionHistory(26); }, "open history 26"},
        {[](auto& H) { H.requestTransactionHistoryPage(26, 1000); }, "history page 1000 of 26"},
        {[](auto& H) { H.transferCurrency("Friend", 250); }, "transfer 250 to Friend"},
        {[](auto& H) { H.requestOfferDescription(9); }, "description 9"},
        {[](auto& H) { H.sendViewOfferEvent(9); }, "event 0 case 2"},
        {[](auto& H) { H.sendFilterUsedEvent("Mana"); }, "event 1 case 3"},
        {[](auto& H) { H.sendSortUsedEvent(3); }, "event 2 case 4"},
        {[](auto& H) { H.sendStoreClosedEvent(42); }, "event 3 case 6"},
        {[](auto& H) { H.requestTransactionDetails(77); }, "details 77"},
    };
    for (const auto& [Request, Expected] : Cases)
    {
        Request(*m_pHandler);
        EXPECT_EQ(m_Sent.take(), QStringList{Expected});
    }

    // Values without wire form throw and send nothing.
    for (const auto& Request :
         std::vector<std::function<void()>>{[this] { m_pHandler->buyHirelingOffer(7, "Hilda", Sex::Undefined); },
                                            [this] { m_pHandler->buyTournamentTicketOffer(7, "North", 5, "Harbour"); }})
    {
        try
        {
            Request();
            ADD_FAILURE() << "no exception";
        }
        catch (const std::runtime_error& Error)
        {
            EXPECT_STREQ(Error.what(), "unhandled enum value");
        }
    }
    EXPECT_TRUE(m_Sent.take().isEmpty());
}

TEST_F(StoreProtocolMessageHandler, OpeningTheHistoryEmptiesTheStoredOne)
{
    pb::GameserverMessageTransactionHistory Message;
    Message.set_current_page(1);
    Message.set_page_count(3);
    auto* pEntry = Message.add_entries();
    pEntry->set_amount(-250);
    pEntry->set_history_type(pb::HISTORY_TYPE_REFUND);
    pEntry->set_currency(pb::STORE_CURRENCY_TOURNAMENT_COINS);
    m_pHandler->handleTransactionHistoryMessage(Message);
    ASSERT_EQ(m_pStorage->getTransactionHistory().entries.size(), 1u);
    const auto& Entry = m_pStorage->getTransactionHistory().entries[0];
    EXPECT_EQ(Entry.amount, -250);
    EXPECT_EQ(Entry.historyType, TStoreTransactionHistoryEntry::Refund);
    EXPECT_EQ(Entry.currency, EStoreCurrency::TournamentCoins);

    m_pHandler->openTransactionHistory(26);
    EXPECT_EQ(m_pStorage->getTransactionHistory().numberOfPages, 0u);
    EXPECT_TRUE(m_pStorage->getTransactionHistory().entries.empty());
}

TEST_F(StoreProtocolMessageHandler, PurchaseDataAsksForWhatTheOfferNeeds)
{
    using H = TStoreProtocolMessageHandler;
    QSignalSpy Ticket(m_pHandler.get(), &H::requestTournamentTicketConfigurationDialog);
    QSignalSpy World(m_pHandler.get(), &H::requestCharacterWorldChangeInputDialog);
    QSignalSpy Confirm(m_pHandler.get(), &H::requestConfirmationDialog);

    pb::GameserverMessageRequestPurchaseData Message;
    Message.set_offer_id(12);
    Message.set_purchase_data_type(pb::TOURNAMENT_TICKET);
    auto* pTicket = Message.mutable_restricted_tournament_ticket();
    pTicket->set_character_name("Knight");
    pTicket->add_regions("North");
    pTicket->add_regions("North");
    pTicket->add_vocations(pb::VOCATION_DRUID);
    pTicket->add_starting_locations("Harbour");
    pTicket->set_is_late_registration(true);
    m_pHandler->handleRequestPurchaseDataMessage(Message);
    ASSERT_EQ(Ticket.count(), 1);
    const auto Configuration = Ticket.at(0).at(2).value<norva::tournament::TTournamentInfoTicketConfigurationData>();
    EXPECT_EQ(Configuration.regions, std::set<QString>{"North"});
    EXPECT_EQ(Configuration.vocations, std::set<uint8_t>{4});
    EXPECT_EQ(Configuration.startingLocations, std::set<QString>{"Harbour"});
    EXPECT_TRUE(Ticket.at(0).at(3).toBool());

    Message.Clear();
    Message.set_offer_id(13);
    Message.set_purchase_data_type(pb::CHARACTER_WORLD_CHANGE);
    Message.mutable_world_transfer()->mutable_conditions()->set_is_house_owner(true);
    auto* pWorld = Message.mutable_world_transfer()->add_target_worlds();
    pWorld->set_name("Alpha");
    pWorld->set_is_locked(true);
    pWorld->set_world_type(pb::WORLD_TYPE(2));
    m_pHandler->handleRequestPurchaseDataMessage(Message);
    ASSERT_EQ(World.count(), 1);
    const auto Transfer = World.at(0).at(1).value<TWorldTransferInformation>();
    EXPECT_TRUE(Transfer.isHouseOwner);
    ASSERT_EQ(Transfer.targetWorlds.size(), 1u);
    EXPECT_EQ(Transfer.targetWorlds[0].worldName, QString("Alpha"));
    EXPECT_TRUE(Transfer.targetWorlds[0].lockedForTransfer);
    EXPECT_EQ(Transfer.targetWorlds[0].pvpType, 2);

    Message.Clear();
    Message.set_offer_id(14);
    Message.set_purchase_data_type(pb::CONFIRMATION_NEEDED);
    Message.set_confirmation_text("Sure?");
    m_pHandler->handleRequestPurchaseDataMessage(Message);
    ASSERT_EQ(Confirm.count(), 1);
    EXPECT_EQ(Confirm.at(0).at(1).toString(), QString("Sure?"));
}

TEST_F(StoreProtocolMessageHandler, TransactionDetailsOfBothKinds)
{
    pb::GameserverMessageTransactionDetails Message;
    Message.set_transaction_id(5);
    Message.set_transaction_type(pb::MULTI_TRANSACTION);
    auto* pMulti = Message.mutable_multi_transaction();
    pMulti->set_total_coins(100);
    pMulti->set_received_gold(9000000000ULL);
    auto* pChild = pMulti->add_child_transactions();
    pChild->set_currency(pb::GOLD);
    pChild->set_balance_change(-12);
    m_pHandler->handleTransactionDetailsMessage(Message);
    auto Details = m_pStorage->getTransactionDetails();
    EXPECT_EQ(Details.kind, TStoreTransactionDetails::MultipleTransactions);
    EXPECT_EQ(Details.multiple.totalCoins, 100u);
    EXPECT_EQ(Details.multiple.receivedGold, 9000000000LL);
    ASSERT_EQ(Details.multiple.childTransactions.size(), 1u);
    EXPECT_EQ(Details.multiple.childTransactions[0].currency, TStoreTransactionDetails::ChildCurrencyGold);

    Message.Clear();
    Message.set_transaction_type(pb::SINGLE_TRANSACTION);
    Message.mutable_single_transaction()->set_coin_balance_change(-40);
    Message.mutable_single_transaction()->set_character_name("Seller");
    m_pHandler->handleTransactionDetailsMessage(Message);
    Details = m_pStorage->getTransactionDetails();
    EXPECT_EQ(Details.kind, TStoreTransactionDetails::SingleTransaction);
    EXPECT_EQ(Details.single.coinBalanceChange, -40);
    EXPECT_EQ(Details.single.characterName, QString("Seller"));
}

TEST_F(StoreProtocolMessageHandler, StoreGameActionsBecomeRequests)
{
    TStoreGameActionHandler ActionHandler(m_pHandler);
    ActionHandler.handleGameAction(std::make_shared<norva::input::TGameActionOpenStore>(
        TStoreOpenParameters(TStoreOpenParameters::SourceStoreButton, 55)));
    EXPECT_EQ(m_Sent.take(), QStringList({"categories", "offers type 4 '' source 3"}));

    ActionHandler.handleGameAction(std::make_shared<norva::input::TGameActionRequestTransactionDetailsFromServer>(31));
    EXPECT_EQ(m_Sent.take(), QStringList({"details 31"}));

    // Another type, or a class that does not match its type id, sends nothing.
    ActionHandler.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::OpenStore));
    ActionHandler.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(
        norva::input::GameActionType::TournamentTicketConfigurationOpened));
    ActionHandler.handleGameAction(nullptr);
    EXPECT_TRUE(m_Sent.take().isEmpty());
}

} // namespace
