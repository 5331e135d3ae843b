// The market protocol handler: server messages into the market storage and dialog requests, the
// player's requests out as client messages, and the market-browse game action.
#include "markettestsupport.h"

#include "game/player/playerdata.h"
#include "input/actions/gameactionmarketbrowse.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "market/marketgameactionhandler.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace
{

using namespace norva::market;
namespace pb = norva::protobuf::protocol;

void addDepotEntry(pb::GameserverMessageMarketEnter& Message, std::uint32_t TypeId, std::optional<std::uint32_t> Tier,
                   std::uint32_t Count)
{
    auto* pEntry = Message.add_depot_objects();
    pEntry->mutable_object()->set_type_id(TypeId);
    if (Tier)
    {
        pEntry->mutable_object()->set_tier(*Tier);
    }
    pEntry->set_count(Count);
}

pb::MarketOffer& addOffer(google::protobuf::RepeatedPtrField<pb::MarketOffer>* pOffers, std::uint32_t Timestamp,
                          std::uint32_t Counter, std::uint32_t Amount, std::uint64_t Price)
{
    pb::MarketOffer* pOffer = pOffers->Add();
    pOffer->mutable_offer_id()->set_termination_timestamp(Timestamp);
    pOffer->mutable_offer_id()->set_termination_timestamp_unique_identifier(Counter);
    pOffer->mutable_object()->set_type_id(3031);
    pOffer->set_amount(Amount);
    pOffer->set_piece_price(Price);
    return *pOffer;
}

class MarketProtocolTest : public ::testing::Test
{
protected:
    MarketProtocolTest()
    {
        QObject::connect(&m_Handler, &TMarketProtocolMessageHandler::sendMarketBrowse,
                         [this](const pb::GameclientMessageMarketBrowse& Message)
                         {
                             QString Line = QStringLiteral("browse %1").arg(int(Message.browse_type()));
                             if (Message.has_object_type())
                             {
                                 Line += QStringLiteral(" type %1").arg(Message.object_type().type_id());
                             }
                             if (Message.object_type().has_tier())
                             {
                                 Line += QStringLiteral(" tier %1").arg(Message.object_type().tier());
                             }
                             m_Sent.append(Line);
                         });
        QObject::connect(&m_Handler, &TMarketProtocolMessageHandler::sendMarketLeave,
                         [this](const pb::GameclientMessageMarketLeave&) { m_Sent.append(QStringLiteral("leave")); });
        QObject::connect(
            &m_Handler, &TMarketProtocolMessageHandler::sendMarketCancel,
            [this](const pb::GameclientMessageMarketCancel& Message)
            {
                m_Sent.append(QStringLiteral("cancel %1/%2")
                                  .arg(QString::number(Message.offer_id().termination_timestamp()),
                                       QString::number(Message.offer_id().termination_timestamp_unique_identifier())));
            });
        QObject::connect(&m_Handler, &TMarketProtocolMessageHandler::sendMarketAccept,
                         [this](const pb::GameclientMessageMarketAccept& Message)
                         {
                             m_Sent.append(QStringLiteral("accept %1/%2 amount %3")
                                               .arg(Message.offer_id().termination_timestamp())
                                               .arg(Message.offer_id().termination_timestamp_unique_identifier())
                                               .arg(Message.amount()));
                         });
        QObject::connect(&m_Handler, &TMarketProtocolMessageHandler::sendMarketCreate,
                         [this](const pb::GameclientMessageMarketCreate& Message)
                         {
                             QString Line = QStringLiteral("create kind %1 type %2")
                                                .arg(int(Message.offer_type()))
                                                .arg(Message.object_type().type_id());
                             if (Message.object_type().has_tier())
                             {
                                 Line += QStringLiteral(" tier %1").arg(Message.object_type().tier());
                             }
                             Line += QStringLiteral(" amount %1 price %2 anonymous %3")
                                         .arg(Message.amount())
                                         .arg(QString::number(Message.piece_price()))
                                         .arg(Message.anonymous());
                             m_Sent.append(Line);
                         });
    }

    std::shared_ptr<TMarketStorage> m_pStorage =
        std::make_shared<TMarketStorage>(nullptr, std::make_shared<norva::game::TPlayerData>());
    TMarketProtocolMessageHandler m_Handler{m_pStorage};
    QStringList m_Sent;
};

TEST_F(MarketProtocolTest, EnteringStoresTheDepotAndTheOfferCountThenOpensTheDialog)
{
    QStringList Order;
    QObject::connect(m_pStorage.get(), &TMarketStorage::objectCountsChanged, [&Order] { Order.append("counts"); });
    QObject::connect(&m_Handler, &TMarketProtocolMessageHandler::requestOpenMarketDialog,
                     [&Order] { Order.append("open"); });
    pb::GameserverMessageMarketEnter Message;
    Message.set_active_offer_count(3);
    addDepotEntry(Message, 3031, {}, 100);
    addDepotEntry(Message, 3264, 2, 1);
    addDepotEntry(Message, 3031, {}, 40);
    addDepotEntry(Message, 3264, 0, 5);
    m_Handler.handleMarketEnterMessage(Message);

    EXPECT_EQ(Order, (QStringList{"counts", "open"}));
    EXPECT_EQ(m_pStorage->getActiveOfferCount(), 3);
    // The later entry of a key wins; an entry without tier is tier 0.
    const norva::container::TObjectCountStorage::TCounts Expected{{{3031, 0}, 40}, {{3264, 2}, 1}, {{3264, 0}, 5}};
    EXPECT_EQ(m_pStorage->getObjectCounts(), Expected);
    EXPECT_TRUE(m_Sent.isEmpty());
}

TEST_F(MarketProtocolTest, TheServersLeaveClosesTheDialogWithoutALeaveMessage)
{
    QSignalSpy Close(&m_Handler, &TMarketProtocolMessageHandler::requestCloseMarketDialog);
    m_Handler.handleMarketLeaveMessage(pb::GameserverMessageMarketLeave());
    EXPECT_EQ(Close.count(), 1);
    EXPECT_TRUE(m_Sent.isEmpty());
}

TEST_F(MarketProtocolTest, DetailsKeepTheTextsInOrderAndAggregateTheStatistics)
{
    pb::GameserverMessageMarketDetail Message;
    Message.mutable_object_type()->set_type_id(3264);
    Message.mutable_object_type()->set_tier(4);
    Message.mutable_asset_info()->set_armor("12");
    Message.mutable_asset_info()->set_description(u8"forged in the north \u2013 old");
    Message.mutable_asset_info()->set_tier("4");
    auto addDay =
        [&Message](std::uint32_t Transactions, std::uint64_t Total, std::uint64_t Highest, std::uint64_t Lowest)
    {
        auto* pDay = Message.add_sell_statistics();
        pDay->set_number_of_transactions(Transactions);
        pDay->set_total_price(Total);
        pDay->set_highest_price(Highest);
        pDay->set_lowest_price(Lowest);
    };
    addDay(2, 500, 300, 200);
    addDay(1, 90, 90, 90);
    QSignalSpy Changed(m_pStorage.get(), &TMarketStorage::marketItemDetailsChanged);
    m_Handler.handleMarketDetailMessage(Message);

    ASSERT_EQ(Changed.count(), 1);
    const TMarketItemDetails& Details = m_pStorage->getItemDetails();
    EXPECT_EQ(Details.objectTypeId, 3264);
    EXPECT_TRUE(Details.hasTier);
    EXPECT_EQ(Details.tier, 4);
    EXPECT_EQ(Details.descriptions[MarketDescriptionArmor], "12");
    EXPECT_EQ(Details.descriptions[MarketDescriptionDescription],
              QString::fromUtf8(u8"forged in the north \u2013 old"));
    EXPECT_EQ(Details.descriptions[MarketDescriptionTier], "4");
    EXPECT_TRUE(Details.descriptions[MarketDescriptionAttack].isEmpty());
    EXPECT_EQ(Details.sellStatistics.days.size(), 2u);
    EXPECT_EQ(Details.sellStatistics.totalTransactions, 3u);
    EXPECT_EQ(Details.sellStatistics.totalPrice, 590u);
    EXPECT_EQ(Details.sellStatistics.highestPrice, 300u);
    EXPECT_EQ(Details.sellStatistics.lowestPrice, 90u);
    // No buy days: every aggregate is 0, the lowest price too.
    EXPECT_EQ(Details.buyStatistics, TMarketItemStatistics());
}

TEST_F(MarketProtocolTest, BrowseRepliesFillTheListTheirKindNames)
{
    pb::GameserverMessageMarketBrowse Object;
    Object.set_browse_type(pb::SINGLE_OBJECT);
    Object.mutable_object_type()->set_type_id(3264);
    Object.mutable_object_type()->set_tier(1);
    addOffer(Object.mutable_sell_offers(), 100, 1, 2, 500).set_bidder(u8"S\u00f8ren");
    addOffer(Object.mutable_buy_offers(), 100, 2, 1, 400);
    m_Handler.handleMarketBrowseMessage(Object);
    EXPECT_EQ(m_pStorage->getBrowseKey(), (TMarketBrowseKey{3264, true, 1}));
    ASSERT_EQ(m_pStorage->getOffers().sellOffers.size(), 1u);
    ASSERT_EQ(m_pStorage->getOffers().buyOffers.size(), 1u);
    const TMarketOffer& Sell = m_pStorage->getOffers().sellOffers[0];
    EXPECT_EQ(Sell.offerKind, MarketSellOffer);
    EXPECT_EQ(Sell.bidder, QString::fromUtf8(u8"S\u00f8ren"));
    EXPECT_EQ(Sell.state, MarketOfferActive);
    EXPECT_EQ(m_pStorage->getOffers().buyOffers[0].offerKind, MarketBuyOffer);

    pb::GameserverMessageMarketBrowse History;
    History.set_browse_type(pb::EXPIRED_OFFER);
    addOffer(History.mutable_sell_offers(), 50, 1, 1, 10).set_state(pb::MARKET_OFFER_CANCELLED);
    addOffer(History.mutable_sell_offers(), 50, 2, 1, 10).set_state(pb::MARKET_OFFER_EXPIRED);
    addOffer(History.mutable_buy_offers(), 50, 3, 1, 10).set_state(pb::MARKET_OFFER_EXECUTED);
    auto& Tiered = addOffer(History.mutable_buy_offers(), 50, 4, 1, 10);
    Tiered.set_state(pb::MARKET_OFFER_EXECUTED);
    Tiered.mutable_object()->set_tier(3);
    m_Handler.handleMarketBrowseMessage(History);
    const TMarketOfferList& Ended = m_pStorage->getHistory();
    ASSERT_EQ(Ended.sellOffers.size(), 2u);
    ASSERT_EQ(Ended.buyOffers.size(), 2u);
    EXPECT_EQ(Ended.sellOffers[0].state, MarketOfferCancelled);
    EXPECT_EQ(Ended.sellOffers[1].state, MarketOfferExpired);
    EXPECT_EQ(Ended.buyOffers[0].state, MarketOfferExecuted);
    EXPECT_EQ(Ended.buyOffers[0].tier, std::nullopt);
    EXPECT_EQ(Ended.buyOffers[1].tier, std::optional<std::uint8_t>(3));

    pb::GameserverMessageMarketBrowse Own;
    Own.set_browse_type(pb::ACTIVE_OFFER);
    addOffer(Own.mutable_buy_offers(), 70, 1, 9, 5);
    m_Handler.handleMarketBrowseMessage(Own);
    EXPECT_EQ(norva::test::market::describeOffers(m_pStorage->getOwnOffers().buyOffers), "70/1:9@5");

    // A kind the market does not know changes nothing.
    pb::GameserverMessageMarketBrowse Unknown;
    Unknown.set_browse_type(static_cast<pb::MARKET_BROWSE_TYPE>(9));
    addOffer(Unknown.mutable_buy_offers(), 80, 1, 9, 5);
    QSignalSpy Offers(m_pStorage.get(), &TMarketStorage::marketOffersChanged);
    QSignalSpy OwnOffers(m_pStorage.get(), &TMarketStorage::marketOwnOffersChanged);
    QSignalSpy HistoryOffers(m_pStorage.get(), &TMarketStorage::marketHistoryChanged);
    m_Handler.handleMarketBrowseMessage(Unknown);
    EXPECT_EQ(Offers.count() + OwnOffers.count() + HistoryOffers.count(), 0);
}

TEST_F(MarketProtocolTest, AnUnknownOfferStateThrowsAndStoresNothing)
{
    pb::GameserverMessageMarketBrowse History;
    History.set_browse_type(pb::EXPIRED_OFFER);
    addOffer(History.mutable_sell_offers(), 50, 1, 1, 10).set_state(pb::MARKET_OFFER_EXPIRED);
    addOffer(History.mutable_sell_offers(), 50, 2, 1, 10).set_state(static_cast<pb::MARKET_OFFER>(4));
    QSignalSpy Changed(m_pStorage.get(), &TMarketStorage::marketHistoryChanged);
    try
    {
        m_Handler.handleMarketBrowseMessage(History);
        FAIL() << "an offer state of 4 was accepted";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "unhandled enum value");
    }
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_TRUE(m_pStorage->getHistory().sellOffers.empty());
}

TEST_F(MarketProtocolTest, OnlyMarketTextsReachTheMarketsMessageBox)
{
    QSignalSpy Shown(&m_Handler, &TMarketProtocolMessageHandler::requestMarketMessageDialog);
    for (const int Mode : {41, 43, 17, 42})
    {
        pb::GameserverMessageMessage Message;
        Message.set_mode(static_cast<pb::CHATMESSAGE_MODE>(Mode));
        Message.set_text(u8"Your offer was accepted \u2713 (mode " + std::to_string(Mode) + ")");
        m_Handler.handleMessageMessage(Message);
    }
    ASSERT_EQ(Shown.count(), 1);
    EXPECT_EQ(Shown.at(0).at(0).toString(), QString::fromUtf8(u8"Your offer was accepted \u2713 (mode 42)"));
}

TEST_F(MarketProtocolTest, RequestsBecomeClientMessages)
{
    m_Handler.browseObject(0, 2);
    m_Handler.browseObject(3031, std::nullopt);
    m_Handler.browseObject(3264, 0);
    m_Handler.browseOwnOffers();
    m_Handler.browseHistory();
    m_Handler.leaveMarket();
    m_Handler.cancelOffer(4000000000u, 65535);
    m_Handler.acceptOffer(1700000000, 7, 64000);
    m_Handler.createOffer(5, 3264, 2, 3, 9999999999ull, true);
    m_Handler.createOffer(0, 3031, std::nullopt, 100, 25, false);
    // Amounts the 16-bit fields cannot carry are not sent cut short.
    m_Handler.createOffer(1, 3031, std::nullopt, 65536, 25, false);
    m_Handler.acceptOffer(1700000000, 7, 70000);
    m_Handler.createOffer(1, 3031, std::nullopt, 65535, 1, false);
    EXPECT_EQ(m_Sent, (QStringList{
                          "browse 3 type 3031",
                          "browse 3 type 3264 tier 0",
                          "browse 2",
                          "browse 1",
                          "leave",
                          "cancel 4000000000/65535",
                          "accept 1700000000/7 amount 64000",
                          "create kind 1 type 3264 tier 2 amount 3 price 9999999999 anonymous 1",
                          "create kind 0 type 3031 amount 100 price 25 anonymous 0",
                          "create kind 1 type 3031 amount 65535 price 1 anonymous 0",
                      }));
}

TEST_F(MarketProtocolTest, TheMarketBrowseActionBrowsesItsObject)
{
    TMarketGameActionHandler Actions(
        std::shared_ptr<TMarketProtocolMessageHandler>(std::shared_ptr<TMarketProtocolMessageHandler>(), &m_Handler));
    Actions.handleGameAction(std::make_shared<norva::input::TGameActionMarketBrowse>(3264, 3));
    Actions.handleGameAction(std::make_shared<norva::input::TGameActionMarketBrowse>(3031, std::nullopt));
    // Another type, a plain action of the browse type and no action at all are ignored.
    Actions.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::Look));
    Actions.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::MarketBrowse));
    Actions.handleGameAction(nullptr);
    EXPECT_EQ(m_Sent, (QStringList{"browse 3 type 3264 tier 3", "browse 3 type 3031"}));
}

} // namespace
