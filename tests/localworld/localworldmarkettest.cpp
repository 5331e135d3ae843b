// The local world's market through the live session's network pipeline into the client's own
// market handler and storage: entering at the market board, browsing an object, the own offers
// and the history, and offers created, cancelled and accepted, each request in the world's output
// with its fields.
#include "support/gameserver/localworld/localworldmarket.h"
#include "support/gameserver/localworld/localworlddepot.h"
#include "support/gameserver/localworld/localworldhunting.h"
#include "support/clientprocess.h"

#include "game/player/playerdata.h"
#include "localworld/localworldmiraandbren.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"
#include "protobuf/protocol/gameclient_container.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

namespace
{

using norva::test::TLocalWorldMarket;
namespace ids = norva::test::assetgen::ids;
namespace pb = norva::protobuf::protocol;

class LocalWorldMarket : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    // Signs in with the client's market handler on the pipeline's queue, as a session wires it,
    // and uses the market board.
    void enterMarket(norva::test::TLocalWorldDescription description = {})
    {
        description.worldName = norva::test::LocalWorldName;
        pServer = std::make_unique<norva::test::TListeningLocalWorldServer>(description);
        QObject::connect(pServer.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldLines.append(Line); });
        buildPipeline();
        wireMarket(*this, *handler);
        using Handler = norva::market::TMarketProtocolMessageHandler;
        Handler* pHandler = handler.get();
        QObject::connect(pHandler, &Handler::requestOpenMarketDialog, [this] { ++openRequests; });
        QObject::connect(pHandler, &Handler::requestMarketMessageDialog,
                         [this](const QString& Text) { marketTexts.append(Text); });
        ASSERT_TRUE(signIn(*pServer, QStringLiteral("Mira Stonehand")));
        ASSERT_TRUE(
            wait([this] { return worldLines.contains(QStringLiteral("market: sent market board at 97,101,7")); }))
            << output();

        useMarketBoard(*queue);
        ASSERT_TRUE(wait([this] { return openRequests == 1; })) << output();
    }

    // The client's market handler on the link's queue, both ways, as a session wires it.
    static void wireMarket(norva::test::TLocalWorldClientLink& Link, norva::market::TMarketProtocolMessageHandler& Handler)
    {
        using Queue = norva::protocol::TProtocolMessageQueue;
        using THandler = norva::market::TMarketProtocolMessageHandler;
        Queue* pQueue = Link.queue.get();
        QObject::connect(pQueue, &Queue::receivedMarketEnterMessage, &Handler, &THandler::handleMarketEnterMessage);
        QObject::connect(pQueue, &Queue::receivedMarketDetailMessage, &Handler, &THandler::handleMarketDetailMessage);
        QObject::connect(pQueue, &Queue::receivedMarketBrowseMessage, &Handler, &THandler::handleMarketBrowseMessage);
        QObject::connect(pQueue, &Queue::receivedMessageMessage, &Handler, &THandler::handleMessageMessage);
        QObject::connect(&Handler, &THandler::sendMarketBrowse, pQueue, &Queue::sendMarketBrowse);
        QObject::connect(&Handler, &THandler::sendMarketLeave, pQueue, &Queue::sendMarketLeave);
        QObject::connect(&Handler, &THandler::sendMarketCreate, pQueue, &Queue::sendMarketCreate);
        QObject::connect(&Handler, &THandler::sendMarketCancel, pQueue, &Queue::sendMarketCancel);
        QObject::connect(&Handler, &THandler::sendMarketAccept, pQueue, &Queue::sendMarketAccept);
    }
    // A second client of the world with the client's market handler.
    struct TSecondMarketClient
    {
        norva::test::TLocalWorldClientLink link;
        std::shared_ptr<norva::market::TMarketStorage> storage =
            std::make_shared<norva::market::TMarketStorage>(nullptr, std::make_shared<norva::game::TPlayerData>());
        norva::market::TMarketProtocolMessageHandler handler{storage};
        int opened = 0;
    };
    // Signs the character of the name in on Client and uses the market board.
    void enterMarketBeside(TSecondMarketClient& Client, const QString& Name)
    {
        QObject::connect(&Client.handler, &norva::market::TMarketProtocolMessageHandler::requestOpenMarketDialog,
                         [&Client] { ++Client.opened; });
        Client.link.buildPipeline();
        wireMarket(Client.link, Client.handler);
        ASSERT_TRUE(Client.link.signIn(*pServer, Name));
        useMarketBoard(*Client.link.queue);
        ASSERT_TRUE(wait([&Client] { return Client.opened == 1; })) << output();
    }
    // Uses the market board, which enters the market.
    static void useMarketBoard(norva::protocol::TProtocolMessageQueue& Queue)
    {
        pb::GameclientMessageUseObject use;
        auto* pAt = use.mutable_object_position()->mutable_worldmap_position();
        pAt->mutable_coordinate()->set_x(TLocalWorldMarket::MarketX);
        pAt->mutable_coordinate()->set_y(TLocalWorldMarket::MarketY);
        pAt->mutable_coordinate()->set_z(TLocalWorldMarket::MarketZ);
        pAt->set_stack_position(1);
        use.mutable_object_identifier()->set_type_id(ids::Market);
        Queue.sendUseObject(use);
    }

    // Keeps every message the world sends from now on in received.
    void recordMessages()
    {
        QObject::connect(queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                         [this](const std::shared_ptr<pb::GameserverMessage>& Message) { received.push_back(*Message); });
    }
    // The bank balances the world sent since recordMessages, in their order.
    std::vector<std::uint64_t> bankBalances() const
    {
        std::vector<std::uint64_t> balances;
        for (const auto& message : received)
        {
            if (message.message_type() == pb::GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE)
            {
                const auto& balance = message.GetExtension(pb::GameserverMessageResourceBalance::extension);
                if (balance.resource_type() == pb::RESOURCE_BANK_GOLD_BALANCE)
                {
                    balances.push_back(balance.balance());
                }
            }
        }
        return balances;
    }

    bool wait(const std::function<bool()>& Condition) { return norva::test::waitWithEvents(Condition); }
    std::string output() const { return worldLines.join('\n').toStdString(); }
    static QString offers(const std::vector<norva::market::TMarketOffer>& Offers)
    {
        QStringList Words;
        for (const auto& Offer : Offers)
        {
            Words.append(QStringLiteral("%1@%2 %3")
                             .arg(Offer.amount)
                             .arg(Offer.piecePrice)
                             .arg(Offer.bidder.isEmpty() ? QString::number(Offer.state) : Offer.bidder));
        }
        return Words.join(QStringLiteral(", "));
    }
    // The offer of the browsed object whose bidder and price are these.
    norva::market::TMarketOffer offerOf(const QString& Bidder, std::uint64_t Price) const
    {
        for (const auto* pList : {&storage->getOffers().sellOffers, &storage->getOffers().buyOffers})
        {
            for (const auto& Offer : *pList)
            {
                if (Offer.bidder == Bidder && Offer.piecePrice == Price)
                {
                    return Offer;
                }
            }
        }
        ADD_FAILURE() << "no offer of " << Bidder.toStdString() << " at " << Price;
        return {};
    }

    std::shared_ptr<norva::market::TMarketStorage> storage =
        std::make_shared<norva::market::TMarketStorage>(nullptr, std::make_shared<norva::game::TPlayerData>());
    std::shared_ptr<norva::market::TMarketProtocolMessageHandler> handler =
        std::make_shared<norva::market::TMarketProtocolMessageHandler>(storage);
    std::unique_ptr<norva::test::TListeningLocalWorldServer> pServer;
    QStringList worldLines;
    QStringList marketTexts;
    std::vector<pb::GameserverMessage> received;
    int openRequests = 0;
};

TEST_F(LocalWorldMarket, EnteringBringsTheDepotAndBrowsingTheOffersDetailsAndLists)
{
    ASSERT_NO_FATAL_FAILURE(enterMarket());
    // The depot, the inbox and the stash together, only what the market trades.
    const norva::container::TObjectCountStorage::TCounts Depot{
        {{ids::Backpack, 0}, 1}, {{ids::Sword, 0}, 6}, {{ids::Axe, 0}, 12}};
    EXPECT_EQ(storage->getObjectCounts(), Depot);
    EXPECT_EQ(storage->getActiveOfferCount(), 1);

    handler->browseObject(ids::Sword, std::nullopt);
    ASSERT_TRUE(wait([this] { return storage->getOffers().sellOffers.size() == 2; })) << output();
    EXPECT_EQ(offers(storage->getOffers().sellOffers), "1@420 Tamsin Reed, 2@450 Oren Vale");
    EXPECT_EQ(offers(storage->getOffers().buyOffers), "4@300 Vesna Holt");
    const norva::market::TMarketItemDetails& Details = storage->getItemDetails();
    EXPECT_EQ(Details.objectTypeId, ids::Sword);
    EXPECT_EQ(Details.descriptions[norva::market::MarketDescriptionAttack], "14");
    EXPECT_EQ(Details.descriptions[norva::market::MarketDescriptionVocations], "knights and paladins");
    EXPECT_EQ(Details.sellStatistics.totalTransactions, 4u);
    EXPECT_EQ(Details.sellStatistics.lowestPrice, 400u);

    // The war axe is browsed by its tier.
    handler->browseObject(ids::Axe, 1);
    ASSERT_TRUE(wait([this] { return storage->getBrowseKey().objectTypeId == ids::Axe; })) << output();
    EXPECT_EQ(storage->getBrowseKey(),
              (norva::market::TMarketBrowseKey{static_cast<std::uint16_t>(ids::Axe), true, 1}));
    EXPECT_EQ(offers(storage->getOffers().sellOffers), "1@9000 Oren Vale");
    EXPECT_EQ(storage->getItemDetails().descriptions[norva::market::MarketDescriptionTier], "1");

    handler->browseOwnOffers();
    ASSERT_TRUE(wait([this] { return storage->getOwnOffers().sellOffers.size() == 1; })) << output();
    EXPECT_EQ(storage->getOwnOffers().sellOffers[0].objectTypeId, ids::Backpack);
    handler->browseHistory();
    ASSERT_TRUE(wait([this] { return storage->getHistory().buyOffers.size() == 1; })) << output();
    EXPECT_EQ(offers(storage->getHistory().sellOffers), "1@500 2");
    EXPECT_EQ(offers(storage->getHistory().buyOffers), "2@12 3");

    for (const char* Line : {"market: received enter market at 97,101,7", "market: received browse type 107",
                             "market: received browse type 109 tier 1", "market: received browse own offers",
                             "market: received browse history"})
    {
        EXPECT_TRUE(worldLines.contains(QString::fromLatin1(Line))) << Line << "\n" << output();
    }
}

// Every offer ends its duration after it was made: the world's standing offers were made at
// different times before the market was entered, the history's ended before it, and an offer made
// now ends a duration from now; the end and its counter tell every offer apart.
TEST_F(LocalWorldMarket, EachOfferEndsItsDurationAfterItWasMade)
{
    const auto now = [] { return static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch()); };
    constexpr std::uint32_t Duration = TLocalWorldMarket::OfferDurationSeconds;
    const std::uint32_t Entered = now();
    ASSERT_NO_FATAL_FAILURE(enterMarket());
    std::vector<norva::market::TMarketOffer> Standing;
    for (const auto& [Type, Tier] : {std::pair<std::uint16_t, std::optional<std::uint8_t>>{ids::Sword, std::nullopt},
                                     {ids::Backpack, std::nullopt},
                                     {ids::Axe, 1}})
    {
        handler->browseObject(Type, Tier);
        ASSERT_TRUE(wait([this, Type = Type] { return storage->getBrowseKey().objectTypeId == Type; })) << output();
        for (const auto* pList : {&storage->getOffers().sellOffers, &storage->getOffers().buyOffers})
        {
            Standing.insert(Standing.end(), pList->begin(), pList->end());
        }
    }
    ASSERT_EQ(Standing.size(), 6u);
    const std::uint32_t Browsed = now();
    std::set<std::uint32_t> Ends;
    for (const auto& Offer : Standing)
    {
        SCOPED_TRACE(testing::Message() << Offer.bidder.toStdString() << " " << Offer.piecePrice);
        // Made within the last few days, before the market was first used.
        EXPECT_LE(Offer.terminationTimestamp, Browsed + Duration);
        EXPECT_GE(Offer.terminationTimestamp, Entered + Duration - 4 * 86400);
        Ends.insert(Offer.terminationTimestamp);
    }
    EXPECT_EQ(Ends.size(), Standing.size()) << "offers made at different times end at different times";

    handler->browseHistory();
    ASSERT_TRUE(wait([this] { return storage->getHistory().buyOffers.size() == 1; })) << output();
    for (const auto* pList : {&storage->getHistory().sellOffers, &storage->getHistory().buyOffers})
    {
        ASSERT_EQ(pList->size(), 1u);
        EXPECT_LT(pList->front().terminationTimestamp, Entered);
    }

    const std::uint32_t Before = now();
    handler->createOffer(norva::market::MarketSellOffer, ids::Sword, std::nullopt, 1, 440, false);
    handler->createOffer(norva::market::MarketSellOffer, ids::Sword, std::nullopt, 1, 445, false);
    handler->browseOwnOffers();
    ASSERT_TRUE(wait([this] { return storage->getOwnOffers().sellOffers.size() == 3; })) << output();
    const std::uint32_t After = now();
    std::set<std::pair<std::uint32_t, std::uint32_t>> Ids;
    for (const auto& Offer : storage->getOwnOffers().sellOffers)
    {
        Ids.insert({Offer.terminationTimestamp, Offer.terminationTimestampUniqueIdentifier});
        if (Offer.objectTypeId == ids::Sword)
        {
            EXPECT_GE(Offer.terminationTimestamp, Before + Duration);
            EXPECT_LE(Offer.terminationTimestamp, After + Duration);
        }
    }
    EXPECT_EQ(Ids.size(), 3u);
}

// The offers the world starts with end at the same times for every character, however much later
// it first uses the market.
TEST_F(LocalWorldMarket, TheWorldsOwnOffersEndAtTheSameTimesForEveryCharacter)
{
    const auto now = [] { return static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch()); };
    ASSERT_NO_FATAL_FAILURE(enterMarket(norva::test::worldOfMiraAndBren()));
    // Bidder, price and end of every offer of the sword and the backpack.
    using TEnds = std::set<std::tuple<QString, std::uint64_t, std::uint32_t>>;
    const auto ends = [this](norva::market::TMarketProtocolMessageHandler& Handler,
                             const std::shared_ptr<norva::market::TMarketStorage>& pStorage)
    {
        TEnds Ends;
        for (const std::uint16_t Type : {std::uint16_t(ids::Sword), std::uint16_t(ids::Backpack)})
        {
            Handler.browseObject(Type, std::nullopt);
            EXPECT_TRUE(wait([&] { return pStorage->getBrowseKey().objectTypeId == Type; })) << output();
            for (const auto* pList : {&pStorage->getOffers().sellOffers, &pStorage->getOffers().buyOffers})
            {
                for (const auto& Offer : *pList)
                {
                    Ends.insert({Offer.bidder, Offer.piecePrice, Offer.terminationTimestamp});
                }
            }
        }
        return Ends;
    };
    const TEnds Miras = ends(*handler, storage);
    ASSERT_EQ(Miras.size(), 5u) << output();
    // Bren first uses the market in a later second than Mira did.
    const std::uint32_t MiraBrowsed = now();
    ASSERT_TRUE(wait([&] { return now() > MiraBrowsed; }));
    TSecondMarketClient Bren;
    ASSERT_NO_FATAL_FAILURE(enterMarketBeside(Bren, QStringLiteral("Bren Ashford")));
    // The other traders' offers, without the characters' own.
    const auto traders = [](const TEnds& Ends)
    {
        TEnds Traders;
        std::copy_if(Ends.begin(), Ends.end(), std::inserter(Traders, Traders.end()),
                     [](const auto& Offer)
                     {
                         const QString& Bidder = std::get<0>(Offer);
                         return Bidder != QStringLiteral("Mira Stonehand") && Bidder != QStringLiteral("Bren Ashford");
                     });
        return Traders;
    };
    const TEnds Brens = traders(ends(Bren.handler, Bren.storage));
    ASSERT_EQ(traders(Miras).size(), 4u) << output();
    EXPECT_EQ(Brens, traders(Miras));
}

// The price the analysers count an object at is the average the market's details show for it,
// read by the client's own market storage.
TEST_F(LocalWorldMarket, TheDetailsShowTheAveragePriceTheAnalysersCountWith)
{
    ASSERT_NO_FATAL_FAILURE(enterMarket());
    for (const norva::test::TLocalWorldHunting::TMarketPrice& Price : norva::test::TLocalWorldHunting::marketPrices())
    {
        SCOPED_TRACE(testing::Message() << "type " << Price.typeId << " tier " << int(Price.tier));
        ASSERT_NE(Price.averagePrice, 0u);
        handler->browseObject(Price.typeId, Price.upgradeable ? std::optional<std::uint8_t>(Price.tier) : std::nullopt);
        EXPECT_TRUE(wait(
            [this, &Price]
            {
                const norva::market::TMarketItemDetails& Details = storage->getItemDetails();
                return Details.objectTypeId == Price.typeId &&
                       Details.sellStatistics.getAveragePrice() == Price.averagePrice;
            }))
            << "the market shows " << storage->getItemDetails().sellStatistics.getAveragePrice() << "\n" << output();
    }
}

TEST_F(LocalWorldMarket, OffersAreCreatedCancelledAndAcceptedWithTheirFields)
{
    ASSERT_NO_FATAL_FAILURE(enterMarket());
    handler->browseObject(ids::Sword, std::nullopt);
    ASSERT_TRUE(wait([this] { return storage->getOffers().sellOffers.size() == 2; })) << output();

    // Two of the six swords, named; the reply merges into the browsed offers.
    handler->createOffer(norva::market::MarketSellOffer, ids::Sword, std::nullopt, 2, 430, false);
    ASSERT_TRUE(wait([this] { return storage->getOffers().sellOffers.size() == 3; })) << output();
    EXPECT_EQ(offers(storage->getOffers().sellOffers),
              "1@420 Tamsin Reed, 2@430 Mira Stonehand, 2@450 Oren Vale");

    // Five more than are left is refused with a market text.
    handler->createOffer(norva::market::MarketSellOffer, ids::Sword, std::nullopt, 5, 430, true);
    ASSERT_TRUE(wait([this] { return !marketTexts.isEmpty(); })) << output();
    EXPECT_EQ(marketTexts, QStringList{"You do not have enough of this object in your depot."});

    // Cancelling the new offer takes it out of the merged own offers.
    handler->browseOwnOffers();
    ASSERT_TRUE(wait([this] { return storage->getOwnOffers().sellOffers.size() == 2; })) << output();
    const norva::market::TMarketOffer Created = storage->getOwnOffers().sellOffers[1];
    handler->cancelOffer(Created.terminationTimestamp, Created.terminationTimestampUniqueIdentifier);
    ASSERT_TRUE(wait([this] { return storage->getOwnOffers().sellOffers.size() == 1; })) << output();
    EXPECT_EQ(storage->getOwnOffers().sellOffers[0].objectTypeId, ids::Backpack);

    // Taking one of Oren's two swords leaves one; taking the other removes the offer.
    handler->browseObject(ids::Sword, std::nullopt);
    ASSERT_TRUE(wait([this] { return storage->getOffers().sellOffers.size() == 2; })) << output();
    const norva::market::TMarketOffer Oren = offerOf(QStringLiteral("Oren Vale"), 450);
    handler->acceptOffer(Oren.terminationTimestamp, Oren.terminationTimestampUniqueIdentifier, 1);
    ASSERT_TRUE(wait([this] { return offers(storage->getOffers().sellOffers).contains("1@450"); })) << output();
    handler->acceptOffer(Oren.terminationTimestamp, Oren.terminationTimestampUniqueIdentifier, 1);
    ASSERT_TRUE(wait([this] { return storage->getOffers().sellOffers.size() == 1; })) << output();

    handler->leaveMarket();
    ASSERT_TRUE(wait([this] { return worldLines.contains(QStringLiteral("market: received leave")); })) << output();
    const QString Cancelled = QStringLiteral("market: received cancel %1/%2")
                                  .arg(Created.terminationTimestamp)
                                  .arg(Created.terminationTimestampUniqueIdentifier);
    for (const QString& Line :
         {QStringLiteral("market: received create sell type 107 amount 2 price 430 anonymous 0"),
          QStringLiteral("market: received create sell type 107 amount 5 price 430 anonymous 1"), Cancelled,
          QStringLiteral("market: received accept %1/%2 amount 1")
              .arg(Oren.terminationTimestamp)
              .arg(Oren.terminationTimestampUniqueIdentifier),
          QStringLiteral("market: bought 1 of type 107 for 450 gold")})
    {
        EXPECT_TRUE(worldLines.contains(Line)) << Line.toStdString() << "\n" << output();
    }
}

// A buy offer holds back the gold of its pieces with the fee, refuses in words what the character
// cannot pay, and gives the held gold back when it is cancelled; the fee stays paid.
TEST_F(LocalWorldMarket, ABuyOfferHoldsItsGoldUntilItIsCancelled)
{
    ASSERT_NO_FATAL_FAILURE(enterMarket());
    recordMessages();
    handler->browseObject(ids::Sword, std::nullopt);
    ASSERT_TRUE(wait([this] { return storage->getOffers().buyOffers.size() == 1; })) << output();

    handler->createOffer(norva::market::MarketBuyOffer, ids::Sword, std::nullopt, 2, 310, false);
    ASSERT_TRUE(wait([this] { return storage->getOffers().buyOffers.size() == 2; })) << output();
    ASSERT_TRUE(wait([this] { return !bankBalances().empty(); })) << output();
    EXPECT_EQ(bankBalances().back(), 1000u - 2 * 310 - 20);

    handler->createOffer(norva::market::MarketBuyOffer, ids::Sword, std::nullopt, 10, 1000, false);
    ASSERT_TRUE(wait([this] { return !marketTexts.isEmpty(); })) << output();
    EXPECT_EQ(marketTexts, QStringList{"You do not have enough gold for this offer."});

    handler->browseOwnOffers();
    ASSERT_TRUE(wait([this] { return storage->getOwnOffers().buyOffers.size() == 1; })) << output();
    const norva::market::TMarketOffer Created = storage->getOwnOffers().buyOffers[0];
    EXPECT_EQ(Created.piecePrice, 310u);
    handler->cancelOffer(Created.terminationTimestamp, Created.terminationTimestampUniqueIdentifier);
    ASSERT_TRUE(wait([this] { return storage->getOwnOffers().buyOffers.empty(); })) << output();
    ASSERT_TRUE(wait([this] { return bankBalances().size() >= 2; })) << output();
    EXPECT_EQ(bankBalances().back(), 1000u - 20);
}

// The market trades the depot's objects: a backpack sold to a buy offer leaves the depot and a
// bought sword arrives in the inbox, so the depot search counts what the market counts; the bank
// balance follows each trade.
TEST_F(LocalWorldMarket, TradesTakeFromTheDepotAndBringToTheInboxThatTheDepotSearchShows)
{
    ASSERT_NO_FATAL_FAILURE(enterMarket());
    recordMessages();

    handler->browseObject(ids::Backpack, std::nullopt);
    ASSERT_TRUE(wait([this] { return storage->getOffers().buyOffers.size() == 1; })) << output();
    const norva::market::TMarketOffer Tamsin = offerOf(QStringLiteral("Tamsin Reed"), 15);
    handler->acceptOffer(Tamsin.terminationTimestamp, Tamsin.terminationTimestampUniqueIdentifier, 1);
    ASSERT_TRUE(wait([this] { return worldLines.contains(QStringLiteral("market: sold 1 of type 105 for 15 gold")); }))
        << output();
    handler->browseObject(ids::Sword, std::nullopt);
    ASSERT_TRUE(wait([this] { return storage->getOffers().sellOffers.size() == 2; })) << output();
    const norva::market::TMarketOffer Cheapest = offerOf(QStringLiteral("Tamsin Reed"), 420);
    handler->acceptOffer(Cheapest.terminationTimestamp, Cheapest.terminationTimestampUniqueIdentifier, 1);
    ASSERT_TRUE(
        wait([this] { return worldLines.contains(QStringLiteral("market: bought 1 of type 107 for 420 gold")); }))
        << output();
    EXPECT_EQ(bankBalances(), (std::vector<std::uint64_t>{1015, 595}));

    queue->sendOpenDepotSearch(pb::GameclientMessageOpenDepotSearch());
    ASSERT_TRUE(wait(
        [this]
        {
            return std::any_of(received.begin(), received.end(),
                               [](const pb::GameserverMessage& Message)
                               { return Message.message_type() == pb::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHRESULT; });
        }))
        << output();
    std::map<std::uint32_t, std::uint32_t> found;
    for (const auto& message : received)
    {
        if (message.message_type() == pb::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHRESULT)
        {
            for (const auto& entry :
                 message.GetExtension(pb::GameserverMessageDepotSearchResult::extension).found_objects())
            {
                found[entry.object().type_id()] = entry.count();
            }
        }
    }
    EXPECT_EQ(found.count(ids::Backpack), 0u);
    EXPECT_EQ(found[ids::Sword], 7u);
}

// While the depot search shows the sword's details, the market's changes to the depot reach them:
// a sell offer takes the swords of the depot, then of the inbox; a cancelled sell offer brings them
// back to the inbox; a trade of another object leaves the sword's details alone. The open locker
// shows the depot without the swords the offer took.
TEST_F(LocalWorldMarket, TheDepotSearchsDetailsFollowWhatTheMarketTakesAndBrings)
{
    ASSERT_NO_FATAL_FAILURE(enterMarket());
    recordMessages();
    const auto detailLists = [this]
    {
        std::vector<pb::GameserverMessageDepotSearchDetailList> Lists;
        for (const auto& Message : received)
        {
            if (Message.message_type() == pb::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST)
            {
                Lists.push_back(Message.GetExtension(pb::GameserverMessageDepotSearchDetailList::extension));
            }
        }
        return Lists;
    };
    // Depot, inbox and stash counts of a detail list, as "depot/inbox/stash".
    const auto counts = [](const pb::GameserverMessageDepotSearchDetailList& List)
    {
        std::uint32_t Stowed = 0;
        for (const auto& Entry : List.stash_counts())
        {
            Stowed += Entry.count();
        }
        return QStringLiteral("%1/%2/%3")
            .arg(List.depot_total_count())
            .arg(List.inbox_total_count())
            .arg(Stowed)
            .toStdString();
    };
    // The types the locker's window 3 shows, one entry a slot, in the newest of its windows.
    const auto lockerShows = [this]
    {
        std::multiset<std::uint32_t> Shown;
        for (const auto& Message : received)
        {
            if (Message.message_type() == pb::GAMESERVER_MESSAGE_TYPE_CONTAINER &&
                Message.GetExtension(pb::GameserverMessageContainer::extension).container_id() == 3)
            {
                Shown.clear();
                for (const auto& Object : Message.GetExtension(pb::GameserverMessageContainer::extension).objects())
                {
                    Shown.insert(Object.appearance_type_id());
                }
            }
        }
        return Shown;
    };
    pb::GameclientMessageUseObject Locker;
    auto* pAt = Locker.mutable_object_position()->mutable_worldmap_position();
    pAt->mutable_coordinate()->set_x(norva::test::TLocalWorldDepot::LockerX);
    pAt->mutable_coordinate()->set_y(norva::test::TLocalWorldDepot::LockerY);
    pAt->mutable_coordinate()->set_z(norva::test::TLocalWorldDepot::LockerZ);
    pAt->set_stack_position(1);
    Locker.mutable_object_identifier()->set_type_id(ids::Locker);
    Locker.set_container_id(3);
    queue->sendUseObject(Locker);
    const std::multiset<std::uint32_t> Full{ids::Backpack, ids::Sword, ids::Sword};
    ASSERT_TRUE(wait([&] { return lockerShows() == Full; })) << output();

    queue->sendOpenDepotSearch(pb::GameclientMessageOpenDepotSearch());
    pb::GameclientMessageDepotSearchType Search;
    Search.mutable_object_type()->set_type_id(ids::Sword);
    queue->sendDepotSearchType(Search);
    ASSERT_TRUE(wait([&] { return detailLists().size() == 1; })) << output();
    EXPECT_EQ(counts(detailLists().back()), "2/1/3");

    handler->createOffer(norva::market::MarketSellOffer, ids::Sword, std::nullopt, 3, 430, false);
    ASSERT_TRUE(wait([&] { return detailLists().size() == 2; })) << output();
    EXPECT_EQ(detailLists().back().object_type().type_id(), ids::Sword);
    EXPECT_EQ(counts(detailLists().back()), "0/0/3");
    EXPECT_EQ(detailLists().back().depot_objects_size(), 0);
    EXPECT_EQ(lockerShows(), std::multiset<std::uint32_t>{ids::Backpack});

    handler->browseOwnOffers();
    ASSERT_TRUE(wait([this] { return storage->getOwnOffers().sellOffers.size() == 2; })) << output();
    const norva::market::TMarketOffer Made = storage->getOwnOffers().sellOffers.back();
    ASSERT_EQ(Made.amount, 3u) << offers(storage->getOwnOffers().sellOffers).toStdString();
    handler->cancelOffer(Made.terminationTimestamp, Made.terminationTimestampUniqueIdentifier);
    ASSERT_TRUE(wait([&] { return detailLists().size() == 3; })) << output();
    EXPECT_EQ(counts(detailLists().back()), "0/3/3");
    EXPECT_EQ(detailLists().back().inbox_objects_size(), 3);

    // Selling the backpack to a buy offer changes the depot, but not the sword's details.
    handler->browseObject(ids::Backpack, std::nullopt);
    ASSERT_TRUE(wait(
        [this]
        {
            const auto& Buy = storage->getOffers().buyOffers;
            return Buy.size() == 1 && Buy.front().piecePrice == 15;
        }))
        << output();
    const norva::market::TMarketOffer Tamsin = offerOf(QStringLiteral("Tamsin Reed"), 15);
    handler->acceptOffer(Tamsin.terminationTimestamp, Tamsin.terminationTimestampUniqueIdentifier, 1);
    ASSERT_TRUE(wait([this] { return worldLines.contains(QStringLiteral("market: sold 1 of type 105 for 15 gold")); }))
        << output();
    // The world answers in order: once the history that was asked after the trade is here, any
    // details the trade sent would be too.
    handler->browseHistory();
    ASSERT_TRUE(wait([this] { return !storage->getHistory().sellOffers.empty(); })) << output();
    EXPECT_EQ(detailLists().size(), 3u);
}

// The character's offers stay its own from one session to its next: after a takeover the two
// swords of its new offer are still in the offer, and gone from the depot.
TEST_F(LocalWorldMarket, TheOwnOffersStayTheCharactersWithTheirObjectsThroughATakeover)
{
    ASSERT_NO_FATAL_FAILURE(enterMarket());
    handler->createOffer(norva::market::MarketSellOffer, ids::Sword, std::nullopt, 2, 430, false);
    ASSERT_TRUE(wait([this] { return worldLines.contains(QStringLiteral("market: received create sell type 107 amount 2 price 430 anonymous 0")); }))
        << output();
    TSecondMarketClient Second;
    ASSERT_NO_FATAL_FAILURE(enterMarketBeside(Second, QStringLiteral("Mira Stonehand")));
    const auto& pStorage = Second.storage;
    const norva::container::TObjectCountStorage::TCounts Depot{
        {{ids::Backpack, 0}, 1}, {{ids::Sword, 0}, 4}, {{ids::Axe, 0}, 12}};
    EXPECT_EQ(pStorage->getObjectCounts(), Depot);
    EXPECT_EQ(pStorage->getActiveOfferCount(), 2);
    Second.handler.browseOwnOffers();
    ASSERT_TRUE(wait([&pStorage] { return !pStorage->getOwnOffers().sellOffers.empty(); })) << output();
    EXPECT_EQ(offers(pStorage->getOwnOffers().sellOffers).toStdString(), "1@30 0, 2@430 0");
}

// An offer whose end has come is no longer listed: the own offers the world started with and those
// made in a world whose offers end as they are made go into the history as expired, a sell offer's
// pieces come back to the depot and a buy offer's held gold to the bank; the fees stay paid.
TEST_F(LocalWorldMarket, AnOfferWhoseEndHasComeLeavesTheMarketAndGivesBackWhatItHeld)
{
    norva::test::TLocalWorldDescription World;
    World.marketOfferDurationSeconds = 0;
    ASSERT_NO_FATAL_FAILURE(enterMarket(World));
    recordMessages();
    // The backpack of the own offer the world started with is back.
    const norva::container::TObjectCountStorage::TCounts Depot{
        {{ids::Backpack, 0}, 2}, {{ids::Sword, 0}, 6}, {{ids::Axe, 0}, 12}};
    EXPECT_EQ(storage->getObjectCounts(), Depot);
    EXPECT_EQ(storage->getActiveOfferCount(), 0);

    handler->createOffer(norva::market::MarketSellOffer, ids::Sword, std::nullopt, 2, 430, false);
    handler->createOffer(norva::market::MarketBuyOffer, ids::Sword, std::nullopt, 1, 310, false);
    // The buy offer holds its gold with the fee, until its end gives the gold back.
    ASSERT_TRUE(wait(
        [this]
        {
            const auto Balances = bankBalances();
            return std::find(Balances.begin(), Balances.end(), 1000u - 20 - 310 - 20) != Balances.end();
        }))
        << output();
    handler->browseOwnOffers();
    handler->browseHistory();
    ASSERT_TRUE(wait([this] { return storage->getHistory().buyOffers.size() == 2; })) << output();
    EXPECT_TRUE(storage->getOwnOffers().sellOffers.empty() && storage->getOwnOffers().buyOffers.empty());
    EXPECT_EQ(offers(storage->getHistory().sellOffers), "1@500 2, 1@30 2, 2@430 2");
    EXPECT_EQ(offers(storage->getHistory().buyOffers), "2@12 3, 1@310 2");
    EXPECT_EQ(bankBalances().back(), 1000u - 20 - 20);

    // No other trader's offer stands either; the swords are back in the depot.
    handler->browseObject(ids::Sword, std::nullopt);
    ASSERT_TRUE(wait([this] { return storage->getItemDetails().objectTypeId == ids::Sword; })) << output();
    EXPECT_TRUE(storage->getOffers().sellOffers.empty() && storage->getOffers().buyOffers.empty());
    openRequests = 0;
    useMarketBoard(*queue);
    ASSERT_TRUE(wait([this] { return openRequests == 1; })) << output();
    EXPECT_EQ(storage->getObjectCounts(), Depot);
}

// The own offers of one character are listed for every other: taking the pieces of a sell offer
// pays its character into the bank at once, taking from a buy offer brings the pieces to its
// inbox, and its history tells of each trade.
TEST_F(LocalWorldMarket, AnotherCharactersOfferIsListedAndTakingItPaysThatCharacter)
{
    ASSERT_NO_FATAL_FAILURE(enterMarket(norva::test::worldOfMiraAndBren()));
    recordMessages();
    handler->createOffer(norva::market::MarketSellOffer, ids::Sword, std::nullopt, 2, 430, false);
    handler->createOffer(norva::market::MarketBuyOffer, ids::Backpack, std::nullopt, 1, 40, false);
    ASSERT_TRUE(wait([this] { return bankBalances().size() >= 2; })) << output();
    const std::uint64_t MirasBank = bankBalances().back();
    EXPECT_EQ(MirasBank, 1000u - 20 - 40 - 20);

    TSecondMarketClient Bren;
    ASSERT_NO_FATAL_FAILURE(enterMarketBeside(Bren, QStringLiteral("Bren Ashford")));
    const auto& pStorage = Bren.storage;
    auto& Handler = Bren.handler;
    const auto Brens = [this]() -> norva::test::TLocalWorldCharacter&
    { return *pServer->getSessions().back()->character; };
    const std::uint64_t BrensBank = Brens().bankGold;

    Handler.browseObject(ids::Sword, std::nullopt);
    ASSERT_TRUE(wait([&] { return offers(pStorage->getOffers().sellOffers).contains("2@430 Mira Stonehand"); }))
        << output();
    norva::market::TMarketOffer Miras;
    for (const auto& Offer : pStorage->getOffers().sellOffers)
    {
        if (Offer.bidder == QStringLiteral("Mira Stonehand"))
        {
            Miras = Offer;
        }
    }
    Handler.acceptOffer(Miras.terminationTimestamp, Miras.terminationTimestampUniqueIdentifier, 1);
    ASSERT_TRUE(wait([&] { return bankBalances().back() == MirasBank + 430; })) << output();
    Handler.acceptOffer(Miras.terminationTimestamp, Miras.terminationTimestampUniqueIdentifier, 1);
    ASSERT_TRUE(wait([&] { return bankBalances().back() == MirasBank + 2 * 430; })) << output();
    EXPECT_FALSE(offers(pStorage->getOffers().sellOffers).contains("Mira Stonehand"));
    EXPECT_EQ(Brens().bankGold, BrensBank - 2 * 430);

    Handler.browseObject(ids::Backpack, std::nullopt);
    ASSERT_TRUE(wait([&] { return offers(pStorage->getOffers().buyOffers).contains("1@40 Mira Stonehand"); }))
        << output();
    for (const auto& Offer : pStorage->getOffers().buyOffers)
    {
        if (Offer.bidder == QStringLiteral("Mira Stonehand"))
        {
            Handler.acceptOffer(Offer.terminationTimestamp, Offer.terminationTimestampUniqueIdentifier, 1);
        }
    }
    ASSERT_TRUE(wait([&] { return Brens().bankGold == BrensBank - 2 * 430 + 40; })) << output();

    // Mira's offers are gone from its own and its history tells of the three trades; the bought
    // swords are Bren's and the backpack Mira's.
    handler->browseOwnOffers();
    handler->browseHistory();
    ASSERT_TRUE(wait([this] { return storage->getHistory().buyOffers.size() == 2; })) << output();
    EXPECT_EQ(offers(storage->getOwnOffers().sellOffers), "1@30 0");
    EXPECT_TRUE(storage->getOwnOffers().buyOffers.empty());
    EXPECT_EQ(offers(storage->getHistory().sellOffers), "1@500 2, 1@430 3, 1@430 3");
    EXPECT_EQ(offers(storage->getHistory().buyOffers), "2@12 3, 1@40 3");
    Bren.opened = 0;
    useMarketBoard(*Bren.link.queue);
    ASSERT_TRUE(wait([&Bren] { return Bren.opened == 1; })) << output();
    EXPECT_EQ(pStorage->getObjectCount(ids::Sword), 8u);
    EXPECT_EQ(pStorage->getObjectCount(ids::Backpack), 0u);
    openRequests = 0;
    useMarketBoard(*queue);
    ASSERT_TRUE(wait([this] { return openRequests == 1; })) << output();
    EXPECT_EQ(storage->getObjectCount(ids::Backpack), 2u);
    EXPECT_EQ(storage->getObjectCount(ids::Sword), 4u);
}

// The world holds one market: a trade with one of its traders' offers changes that offer for every
// character, a character's new offer is listed for the others, and a client that stands in the
// market is sent the list it shows anew as another character changes it, until it leaves.
TEST_F(LocalWorldMarket, EveryCharacterSeesTheOneMarketAsTheOthersTradeOnIt)
{
    ASSERT_NO_FATAL_FAILURE(enterMarket(norva::test::worldOfMiraAndBren()));
    TSecondMarketClient Bren;
    ASSERT_NO_FATAL_FAILURE(enterMarketBeside(Bren, QStringLiteral("Bren Ashford")));
    const auto& pBrens = Bren.storage;
    const auto browse = [this](norva::market::TMarketProtocolMessageHandler& Handler,
                               const std::shared_ptr<norva::market::TMarketStorage>& pStorage, std::uint16_t Type)
    {
        Handler.browseObject(Type, std::nullopt);
        return wait([&] { return pStorage->getBrowseKey().objectTypeId == Type; });
    };
    ASSERT_TRUE(browse(*handler, storage, ids::Sword)) << output();
    ASSERT_TRUE(browse(Bren.handler, pBrens, ids::Sword)) << output();
    ASSERT_EQ(offers(pBrens->getOffers().buyOffers), "4@300 Vesna Holt");

    // Mira sells a sword into Vesna Holt's buy offer: Bren's open list follows, and so does its
    // next browse.
    const norva::market::TMarketOffer Vesna = offerOf(QStringLiteral("Vesna Holt"), 300);
    handler->acceptOffer(Vesna.terminationTimestamp, Vesna.terminationTimestampUniqueIdentifier, 1);
    ASSERT_TRUE(wait([&] { return offers(pBrens->getOffers().buyOffers) == "3@300 Vesna Holt"; })) << output();
    EXPECT_TRUE(worldLines.contains(QStringLiteral("market: sold 1 of type 107 for 300 gold"))) << output();
    EXPECT_TRUE(
        worldLines.contains(QStringLiteral("market: sent Bren Ashford the changed offers of type 107: 1 buy, 2 sell")))
        << output();
    ASSERT_TRUE(browse(Bren.handler, pBrens, ids::Backpack)) << output();
    ASSERT_TRUE(browse(Bren.handler, pBrens, ids::Sword)) << output();
    EXPECT_EQ(offers(pBrens->getOffers().buyOffers), "3@300 Vesna Holt");

    // Bren's new offer shows in Mira's open list and in Mira's next browse.
    Bren.handler.createOffer(norva::market::MarketSellOffer, ids::Sword, std::nullopt, 2, 435, false);
    ASSERT_TRUE(wait([this] { return offers(storage->getOffers().sellOffers).contains("2@435 Bren Ashford"); }))
        << output();
    ASSERT_TRUE(browse(*handler, storage, ids::Backpack)) << output();
    ASSERT_TRUE(browse(*handler, storage, ids::Sword)) << output();
    EXPECT_EQ(offers(storage->getOffers().sellOffers), "1@420 Tamsin Reed, 2@435 Bren Ashford, 2@450 Oren Vale");

    // Bren looks at its own offers while Mira buys them: the list loses a piece, then the offer.
    Bren.handler.browseOwnOffers();
    ASSERT_TRUE(wait([&] { return offers(pBrens->getOwnOffers().sellOffers) == "1@30 0, 2@435 0"; })) << output();
    const norva::market::TMarketOffer Brens = offerOf(QStringLiteral("Bren Ashford"), 435);
    handler->acceptOffer(Brens.terminationTimestamp, Brens.terminationTimestampUniqueIdentifier, 1);
    ASSERT_TRUE(wait([&] { return offers(pBrens->getOwnOffers().sellOffers) == "1@30 0, 1@435 0"; })) << output();
    handler->acceptOffer(Brens.terminationTimestamp, Brens.terminationTimestampUniqueIdentifier, 1);
    ASSERT_TRUE(wait([&] { return offers(pBrens->getOwnOffers().sellOffers) == "1@30 0"; })) << output();
    // The object's offers that the dialog shows again on its offers page followed too.
    EXPECT_TRUE(wait([&] { return offers(pBrens->getOffers().sellOffers) == "1@420 Tamsin Reed, 2@450 Oren Vale"; }))
        << offers(pBrens->getOffers().sellOffers).toStdString() << "\n"
        << output();

    // A client that left the market is sent nothing more.
    Bren.handler.leaveMarket();
    ASSERT_TRUE(wait([this] { return worldLines.count(QStringLiteral("market: received leave")) == 1; })) << output();
    const auto followed = [this]
    {
        return std::count_if(worldLines.begin(), worldLines.end(),
                             [](const QString& Line)
                             { return Line.startsWith(QStringLiteral("market: sent Bren Ashford the changed")); });
    };
    const auto Followed = followed();
    handler->acceptOffer(Vesna.terminationTimestamp, Vesna.terminationTimestampUniqueIdentifier, 1);
    ASSERT_TRUE(wait([this] { return offers(storage->getOffers().buyOffers) == "2@300 Vesna Holt"; })) << output();
    EXPECT_EQ(followed(), Followed) << output();
    EXPECT_EQ(offers(pBrens->getOffers().buyOffers), "3@300 Vesna Holt");
}

// What another character's trade with an offer brings while the offer's character does not play
// reaches it as it enters the world again.
TEST_F(LocalWorldMarket, TheGoldOfASaleMadeWhileTheSellerIsAwayReachesItAsItEnters)
{
    ASSERT_NO_FATAL_FAILURE(enterMarket(norva::test::worldOfMiraAndBren()));
    handler->createOffer(norva::market::MarketSellOffer, ids::Sword, std::nullopt, 1, 430, false);
    ASSERT_TRUE(wait([this] { return offers(storage->getOffers().sellOffers).contains("1@430 Mira Stonehand"); }))
        << output();
    const std::uint64_t MirasBank = pServer->getSessions().front()->character->bankGold;
    queue->sendQuitGame(pb::GameclientMessageQuitGame());
    ASSERT_TRUE(wait([this] { return pServer->countCharactersInWorld() == 0; })) << output();

    TSecondMarketClient Bren;
    ASSERT_NO_FATAL_FAILURE(enterMarketBeside(Bren, QStringLiteral("Bren Ashford")));
    Bren.handler.browseObject(ids::Sword, std::nullopt);
    ASSERT_TRUE(wait([&] { return offers(Bren.storage->getOffers().sellOffers).contains("1@430 Mira Stonehand"); }))
        << output();
    for (const auto& Offer : Bren.storage->getOffers().sellOffers)
    {
        if (Offer.bidder == QStringLiteral("Mira Stonehand"))
        {
            Bren.handler.acceptOffer(Offer.terminationTimestamp, Offer.terminationTimestampUniqueIdentifier, 1);
        }
    }
    ASSERT_TRUE(wait([&] { return !offers(Bren.storage->getOffers().sellOffers).contains("Mira Stonehand"); }))
        << output();

    // Mira enters and has not used the market yet.
    norva::test::TLocalWorldClientLink Mira;
    Mira.buildPipeline();
    ASSERT_TRUE(Mira.signIn(*pServer, QStringLiteral("Mira Stonehand")));
    ASSERT_TRUE(wait([this] { return pServer->countCharactersInWorld() == 2; })) << output();
    EXPECT_EQ(pServer->getSessions().back()->character->bankGold, MirasBank + 430);
    EXPECT_TRUE(worldLines.contains(QStringLiteral("market: handed 430 gold and 0 kinds of objects to Mira Stonehand")))
        << output();
}

} // namespace
