// The NPC trade's goods, the open trade's lists and sort orders, and the handler that turns the
// trade's server messages into the storage and builds the player's requests.
#include "npctradetestobjects.h"

#include "config/sidebaroptions.h"
#include "container/inventorycontainer.h"
#include "game/player/playerdata.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protocol/protocolmetatypes.h"
#include "support/clientprocess.h"
#include "trade/npctrade/npctradeobjectidentifier.h"
#include "trade/npctrade/npctradeprotocolmessagehandler.h"
#include "trade/npctrade/npctradestorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

namespace pp = norva::protobuf::protocol;
using norva::trade::TNPCTradableGood;
using norva::trade::TNPCTradeStorage;
using namespace norva::test::npctrade;

struct TTrade
{
    TTrade()
        : Registered((norva::protocol::registerProtocolMetaTypes(), true))
        , pManager(makeManager())
        , pFactory(std::make_shared<norva::appearances::TAppearanceInstanceFactory>(pManager))
        , pPlayerData(std::make_shared<norva::game::TPlayerData>())
        , pInventory(std::make_shared<norva::container::TInventoryContainer>())
        , pOptions(std::make_shared<norva::config::TSidebarOptions>())
        , pStorage(std::make_shared<TNPCTradeStorage>(pPlayerData, pInventory, pOptions))
        , Handler(pStorage, pFactory, nullptr)
    {
    }

    TNPCTradableGood good(std::uint16_t TypeId, const QString& Name, std::uint32_t Buy, std::uint32_t Sell,
                          std::uint32_t Weight = 0)
    {
        return makeGood(*pFactory, TypeId, Name, Buy, Sell, Weight);
    }

    void setSortFields(qint32 Buying, qint32 Selling, bool AllowEquipped = false)
    {
        auto Options = pOptions->getNpcTradeOptions();
        Options.sortFieldWhenBuying = Buying;
        Options.sortFieldWhenSelling = Selling;
        Options.allowSellingEquippedItems = AllowEquipped;
        pOptions->setNpcTradeOptions(Options);
    }

    QStringList names() const
    {
        QStringList Names;
        for (const auto& Good : pStorage->getTraderGoods())
        {
            Names << Good.name;
        }
        return Names;
    }

    bool Registered;
    std::shared_ptr<norva::appearances::TAppearancesManager> pManager;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory;
    std::shared_ptr<norva::game::TPlayerData> pPlayerData;
    std::shared_ptr<norva::container::TInventoryContainer> pInventory;
    std::shared_ptr<norva::config::TSidebarOptions> pOptions;
    std::shared_ptr<TNPCTradeStorage> pStorage;
    norva::trade::TNPCTradeProtocolMessageHandler Handler;
};

pp::NPCOffer* addOffer(pp::GameserverMessageNPCOffer& Message, std::uint32_t TypeId, const std::string& Name,
                       std::uint32_t Buy, std::uint32_t Sell, std::uint32_t Weight = 0)
{
    pp::NPCOffer* pOffer = Message.add_offers();
    pOffer->mutable_object()->set_appearance_type_id(TypeId);
    pOffer->set_name(Name);
    pOffer->set_buy_price(Buy);
    pOffer->set_sell_price(Sell);
    pOffer->set_weight(Weight);
    return pOffer;
}

TEST(NPCTradableGood, MaximumBuyAmountIsLimitedByMoneyCapacityAndOneHundred)
{
    TTrade Trade;
    struct TCase
    {
        const char* name;
        std::uint16_t type;
        std::uint32_t price;
        std::uint32_t weight;
        std::uint64_t balance;
        std::uint32_t capacity;
        bool ignoreCapacity;
        bool backpacks;
        int expected;
    };
    const TCase Cases[] = {
        {"capacity limits: 25.00 oz free for 10.00 oz each", Sword, 5, 1000, 1000, 2500, false, false, 2},
        {"ignored capacity stops at the cap, not 200", Sword, 5, 1000, 1000, 2500, true, false, 100},
        {"money limits", Sword, 300, 100, 1000, 100000, false, false, 3},
        {"no money", Sword, 5, 100, 0, 100000, false, false, 0},
        {"a weightless good is not limited by capacity", Sword, 5, 0, 50, 0, false, false, 10},
        {"a balance beyond 32 bits still stops at the cap", Sword, 1, 0, 0x1'0000'0000ull, 0, true, false, 100},
        // A price of 0 divides by nothing: money sets no limit, even without any.
        {"unlimited by money", Sword, 0, 0, 0, 0, false, false, 100},
        {"unlimited by money, limited by capacity", Sword, 0, 1000, 0, 2500, false, false, 2},
        // One bag of 20 costs 20 + 20 x 3 = 80 and weighs 18.00 oz + 20 x 1.00 oz: 1000 money buys
        // 12 full bags (960) and nothing more, since a 13th bag costs 20 alone.
        {"shopping bags of twenty", Shield, 3, 100, 1000, 1000000, false, true, 100},
        // Three full bags cost 240; the next bag's 20 leaves nothing of 260.
        {"shopping bags by money", Shield, 3, 100, 260, 1000000, false, true, 60},
        // One bag of 20 at 50 costs 1020; the next bag's 20 uses up the remaining 20.
        {"shopping bags with nothing left for a second bag", Shield, 50, 0, 1040, 0, true, true, 20},
        // Of 300, 60 are left after three bags, less 20 for the next bag: 40 buys 13 more.
        {"shopping bags with money left over", Shield, 3, 100, 300, 1000000, false, true, 73},
        // Capacity 5000: one bag weighs 3800, the next bag's 1800 leaves nothing.
        {"shopping bags by capacity", Shield, 3, 100, 100000, 5000, false, true, 20},
    };
    for (const TCase& Case : Cases)
    {
        const TNPCTradableGood Good = Trade.good(Case.type, "good", Case.price, 0, Case.weight);
        EXPECT_EQ(int(Good.maximumBuyAmount(Case.balance, Case.capacity, Case.ignoreCapacity, Case.backpacks)),
                  Case.expected)
            << Case.name;
    }
}

TEST(NPCTradableGood, EqualGoodsShareTypeInstanceDataNamePricesAndWeight)
{
    TTrade Trade;
    const TNPCTradableGood Good = Trade.good(Sword, "sword", 10, 5, 300);
    EXPECT_TRUE(Good == Trade.good(Sword, "sword", 10, 5, 300));
    EXPECT_FALSE(Good == Trade.good(Shield, "sword", 10, 5, 300));
    EXPECT_FALSE(Good == Trade.good(Sword, "Sword", 10, 5, 300));
    EXPECT_FALSE(Good == Trade.good(Sword, "sword", 11, 5, 300));
    EXPECT_FALSE(Good == Trade.good(Sword, "sword", 10, 6, 300));
    EXPECT_FALSE(Good == Trade.good(Sword, "sword", 10, 5, 301));
    TNPCTradableGood WithoutInstance = Good;
    WithoutInstance.appearanceInstance.reset();
    EXPECT_FALSE(WithoutInstance == WithoutInstance);
    TNPCTradableGood Five = Good;
    TNPCTradableGood Seven = Good;
    Five.appearanceInstance = Trade.pFactory->createCumulativeObject(Arrow, 5, {});
    Seven.appearanceInstance = Trade.pFactory->createCumulativeObject(Arrow, 7, {});
    EXPECT_FALSE(Five == Seven);
}

TEST(NPCTradeStorage, EachModeListsTheGoodsWithAPriceInItsDirection)
{
    TTrade Trade;
    Trade.setSortFields(norva::config::NAME, norva::config::NAME);
    Trade.pStorage->setTraderInventory({"Trader",
                                        {Trade.good(Sword, "only sold", 10, 0), Trade.good(Shield, "only bought", 0, 4),
                                         Trade.good(Vial, "both", 3, 1), Trade.good(Statue, "neither", 0, 0)}});
    EXPECT_EQ(Trade.names(), (QStringList{"both", "only sold"}));
    QSignalSpy Changed(Trade.pStorage.get(), &TNPCTradeStorage::traderInventoryChanged);
    Trade.pStorage->setTradeMode(norva::trade::SELL);
    Trade.pStorage->setTradeMode(norva::trade::SELL);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Trade.names(), (QStringList{"both", "only bought"}));
    // A new offer returns to buying.
    Trade.pStorage->setTraderInventory({"Trader", {Trade.good(Sword, "only sold", 10, 0)}});
    EXPECT_EQ(Trade.pStorage->getTradeMode(), norva::trade::BUY);
}

TEST(NPCTradeStorage, SortsByTheModesFieldWithNameThenTypeAsTieBreak)
{
    TTrade Trade;
    Trade.setSortFields(norva::config::WEIGHT, norva::config::PRICE);
    Trade.pStorage->setTraderInventory({"Trader",
                                        {Trade.good(Statue, "beta", 1, 7, 50), Trade.good(Vial, "Alpha", 9, 7, 10),
                                         Trade.good(Shield, "alpha", 5, 2, 30), Trade.good(Sword, "gamma", 2, 9, 30)}});
    // Buying by weight: equal weights fall back to the name.
    EXPECT_EQ(Trade.names(), (QStringList{"Alpha", "alpha", "gamma", "beta"}));
    Trade.pStorage->setTradeMode(norva::trade::SELL);
    // Selling by the sell price; "Alpha" and "beta" cost 7 each: the name decides, case-insensitively.
    EXPECT_EQ(Trade.names(), (QStringList{"alpha", "Alpha", "beta", "gamma"}));
    // Same price and same name apart from case: the type id decides.
    const auto Goods = Trade.pStorage->getTraderGoods();
    EXPECT_EQ(Goods[0].getTypeId(), Shield);
    Trade.setSortFields(norva::config::PRICE, norva::config::NAME);
    EXPECT_EQ(Trade.names(), (QStringList{"alpha", "Alpha", "beta", "gamma"}));
    const auto ByName = Trade.pStorage->getTraderGoods();
    EXPECT_EQ(ByName[0].getTypeId(), Shield);
    EXPECT_EQ(ByName[1].getTypeId(), Vial);
}

TEST(NPCTradeStorage, AmountCountsCarriedObjectsLessWornOnesUnlessEquippedMaySell)
{
    TTrade Trade;
    Trade.setSortFields(norva::config::NAME, norva::config::AMOUNT);
    Trade.pStorage->setTraderInventory(
        {"Trader",
         {Trade.good(Sword, "sword", 0, 10), Trade.good(Shield, "shield", 0, 10), Trade.good(Vial, "vial", 0, 1)}});
    Trade.pStorage->setPlayerGoods({{Sword, 5}, {Shield, 4}});
    Trade.pStorage->setTradeMode(norva::trade::SELL);
    EXPECT_EQ(Trade.names(), (QStringList{"sword", "shield", "vial"}));
    // Two swords worn: three of the five are for sale.
    Trade.pInventory->setObject(5, Trade.pFactory->createObject(Sword, {0, 0, 0}, {}));
    Trade.pInventory->setObject(6, Trade.pFactory->createObject(Sword, {0, 0, 0}, {}));
    EXPECT_EQ(int(Trade.pStorage->getOwnedAmount(Sword)), 3);
    EXPECT_EQ(Trade.names(), (QStringList{"shield", "sword", "vial"}));
    EXPECT_EQ(int(Trade.pStorage->getOwnedAmount(Vial)), 0);
    Trade.setSortFields(norva::config::NAME, norva::config::AMOUNT, true);
    EXPECT_EQ(int(Trade.pStorage->getOwnedAmount(Sword)), 5);
    EXPECT_EQ(Trade.names(), (QStringList{"sword", "shield", "vial"}));
    // Without sidebar options nothing is owned.
    TNPCTradeStorage Bare(nullptr, nullptr, nullptr);
    Bare.setPlayerGoods({{Sword, 5}});
    EXPECT_EQ(int(Bare.getOwnedAmount(Sword)), 0);
}

TEST(NPCTradeStorage, AnnouncesOnlyChanges)
{
    TTrade Trade;
    QSignalSpy Goods(Trade.pStorage.get(), &TNPCTradeStorage::playerInventoryChanged);
    QSignalSpy Currency(Trade.pStorage.get(), &TNPCTradeStorage::tradeCurrencyChanged);
    QSignalSpy Balance(Trade.pStorage.get(), &TNPCTradeStorage::questFlagCurrencyBalanceChanged);
    QSignalSpy Trader(Trade.pStorage.get(), &TNPCTradeStorage::traderInventoryChanged);
    Trade.pStorage->setPlayerGoods({{Sword, 1}});
    Trade.pStorage->setPlayerGoods({{Sword, 1}});
    Trade.pStorage->setTradeCurrency(norva::trade::TQuestFlagCurrency{"tokens"});
    Trade.pStorage->setTradeCurrency(norva::trade::TQuestFlagCurrency{"tokens"});
    Trade.pStorage->setTradeCurrency(norva::trade::TQuestFlagCurrency{"Tokens"});
    Trade.pStorage->setQuestFlagCurrencyBalance(4);
    Trade.pStorage->setQuestFlagCurrencyBalance(4);
    EXPECT_EQ(Goods.count(), 1);
    EXPECT_EQ(Currency.count(), 2);
    EXPECT_EQ(Balance.count(), 1);
    // Free capacity matters while buying only.
    Trade.pPlayerData->setFreeCapacity(500);
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return Trade.pStorage->getFreeCapacity() == 500u; }));
    EXPECT_EQ(Trader.count(), 1);
    Trade.pStorage->setTradeMode(norva::trade::SELL);
    Trade.pPlayerData->setFreeCapacity(700);
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return Trade.pStorage->getFreeCapacity() == 700u; }));
    EXPECT_EQ(Trader.count(), 2);
}

TEST(NPCTradeProtocol, AnOfferFillsTheStorageAndAsksForTheWidget)
{
    TTrade Trade;
    QSignalSpy Open(&Trade.Handler, &norva::trade::TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget);
    pp::GameserverMessageNPCOffer Message;
    Message.set_npc_name("Ilka");
    pp::NPCOffer* pArrows = addOffer(Message, Arrow, "arrow", 3, 1, 70);
    pArrows->mutable_object()->MutableExtension(pp::cumulative_object)->set_count(1);
    addOffer(Message, Sword, "sword", 400, 120, 3500);
    Trade.Handler.handleNPCOfferMessage(Message);
    EXPECT_EQ(Open.count(), 1);
    EXPECT_EQ(Trade.pStorage->getTraderName(), QStringLiteral("Ilka"));
    const auto Goods = Trade.pStorage->getTraderGoods();
    ASSERT_EQ(Goods.size(), 2u);
    EXPECT_EQ(Goods[1].getTypeId(), Sword);
    EXPECT_EQ(Goods[1].name, QStringLiteral("sword"));
    EXPECT_EQ(Goods[1].buyPrice, 400u);
    EXPECT_EQ(Goods[1].sellPrice, 120u);
    EXPECT_EQ(Goods[1].weight, 3500u);
    EXPECT_TRUE(Goods[0].isCumulative());
}

TEST(NPCTradeProtocol, TheOfferNamesTheCurrency)
{
    struct TCase
    {
        const char* name;
        bool hasTypeId;
        std::uint32_t typeId;
        const char* flagName;
        int expected; // 0 gold, 1 object type, 2 quest flag
    };
    const TCase Cases[] = {
        {"nothing named: gold", false, 0, nullptr, 0},
        {"the gold coin wins over a flag name", true, Gold, "tokens", 0},
        {"an object type", true, Token, nullptr, 1},
        {"only the low 16 bits count", true, 0x10000u + Token, nullptr, 1},
        {"type 0 lets the flag name count", true, 0, "tokens", 2},
        {"an empty flag name is gold", false, 0, "", 0},
    };
    for (const TCase& Case : Cases)
    {
        TTrade Trade;
        pp::GameserverMessageNPCOffer Message;
        if (Case.hasTypeId)
        {
            Message.set_currency_object_type_id(Case.typeId);
        }
        if (Case.flagName)
        {
            Message.set_currency_name(Case.flagName);
        }
        Trade.Handler.handleNPCOfferMessage(Message);
        const auto Currency = Trade.pStorage->getTradeCurrency();
        const int Kind = !Currency ? 0 : Trade.pStorage->isObjectTypeCurrency() ? 1 : 2;
        EXPECT_EQ(Kind, Case.expected) << Case.name;
        if (Kind == 1)
        {
            EXPECT_EQ(std::get<norva::trade::TObjectTypeCurrency>(*Currency).ObjectTypeID, Token) << Case.name;
        }
        if (Kind == 2)
        {
            EXPECT_EQ(std::get<norva::trade::TQuestFlagCurrency>(*Currency).DisplayName, QStringLiteral("tokens"));
        }
    }
}

TEST(NPCTradeProtocol, PlayerGoodsBalancesCloseAndDeath)
{
    TTrade Trade;
    Trade.Handler.handleNPCOfferMessage(
        [&]
        {
            pp::GameserverMessageNPCOffer Message;
            addOffer(Message, Sword, "sword", 0, 10);
            return Message;
        }());
    Trade.pStorage->setTradeMode(norva::trade::SELL);

    pp::GameserverMessagePlayerGoods Goods;
    const auto add = [&](std::uint32_t Type, std::uint32_t Count)
    {
        auto* pEntry = Goods.add_goods();
        pEntry->set_type_id(Type);
        pEntry->set_count(Count);
    };
    add(Sword, 3);
    add(0x10000u + Shield, 300); // truncated to Shield and 44
    add(Sword, 4);               // the later entry counts
    Trade.Handler.handlePlayerGoodsMessage(Goods);
    EXPECT_EQ(Trade.pStorage->getPlayerGoods(),
              (TNPCTradeStorage::TPlayerGoods{{Sword, 4}, {Shield, std::uint8_t(300 % 256)}}));
    QSignalSpy GoodsChanged(Trade.pStorage.get(), &TNPCTradeStorage::playerInventoryChanged);
    Trade.Handler.handlePlayerGoodsMessage(Goods);
    EXPECT_EQ(GoodsChanged.count(), 0);

    QSignalSpy Balance(Trade.pStorage.get(), &TNPCTradeStorage::questFlagCurrencyBalanceChanged);
    pp::GameserverMessageResourceBalance Resource;
    Resource.set_resource_type(pp::RESROUCE_NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT);
    Resource.set_signed_balance(-5);
    Trade.Handler.handleResourceBalanceMessage(Resource);
    Trade.Handler.handleResourceBalanceMessage(Resource);
    Resource.set_resource_type(pp::RESOURCE_BANK_GOLD_BALANCE);
    Resource.set_signed_balance(9);
    Trade.Handler.handleResourceBalanceMessage(Resource);
    EXPECT_EQ(Trade.pStorage->getQuestFlagCurrencyBalance(), -5);
    EXPECT_EQ(Balance.count(), 1);

    QSignalSpy Close(&Trade.Handler, &norva::trade::TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget);
    Trade.Handler.handleDeadMessage(pp::GameserverMessageDead());
    EXPECT_EQ(Close.count(), 1);
    EXPECT_EQ(Trade.pStorage->getTraderGoods().size(), 1u);

    Trade.Handler.handleCloseNPCTradeMessage(pp::GameserverMessageCloseNPCTrade());
    EXPECT_EQ(Close.count(), 2);
    EXPECT_EQ(Trade.pStorage->getTradeMode(), norva::trade::BUY);
    EXPECT_TRUE(Trade.pStorage->getTraderGoods().empty());
    EXPECT_EQ(Trade.pStorage->getPlayerGoods().size(), 2u);
    EXPECT_EQ(Trade.pStorage->getQuestFlagCurrencyBalance(), -5);
}

TEST(NPCTradeProtocol, RequestsCarryTheGoodsIdentifierAndFlags)
{
    TTrade Trade;
    using Handler = norva::trade::TNPCTradeProtocolMessageHandler;
    QSignalSpy Buy(&Trade.Handler, &Handler::sendBuyObject);
    QSignalSpy Sell(&Trade.Handler, &Handler::sendSellObject);
    QSignalSpy Look(&Trade.Handler, &Handler::sendLookNPCTrade);
    std::vector<pp::GameclientMessageInspectObject> Inspect;
    QObject::connect(&Trade.Handler, &Handler::sendInspectObject,
                     [&](const pp::GameclientMessageInspectObject& Message) { Inspect.push_back(Message); });
    QSignalSpy Close(&Trade.Handler, &Handler::sendCloseNPCTrade);

    TNPCTradableGood Arrows = Trade.good(Arrow, "arrows", 2, 1);
    Arrows.appearanceInstance = Trade.pFactory->createCumulativeObject(Arrow, 7, {});
    TNPCTradableGood Water = Trade.good(Vial, "water", 2, 1);
    Water.appearanceInstance = Trade.pFactory->createLiquidObject(Vial, 1, {});

    Trade.Handler.buyObject(Arrows, 25, true, false);
    Trade.Handler.sellObject(Water, 3, true);
    Trade.Handler.lookNPCTrade(Trade.good(Sword, "sword", 1, 1));
    Trade.Handler.inspectGood(Water.appearanceInstance);
    Trade.Handler.closeNPCTrade();

    ASSERT_EQ(Buy.count(), 1);
    const auto BuyMessage = Buy.at(0).at(0).value<pp::GameclientMessageBuyObject>();
    EXPECT_EQ(BuyMessage.object_identifier().type_id(), Arrow);
    EXPECT_EQ(BuyMessage.object_identifier().data(), 7u);
    EXPECT_EQ(BuyMessage.amount(), 25u);
    EXPECT_TRUE(BuyMessage.has_ignore_capacity() && BuyMessage.ignore_capacity());
    EXPECT_TRUE(BuyMessage.has_buy_with_backpacks() && !BuyMessage.buy_with_backpacks());

    ASSERT_EQ(Sell.count(), 1);
    const auto SellMessage = Sell.at(0).at(0).value<pp::GameclientMessageSellObject>();
    EXPECT_EQ(SellMessage.object_identifier().type_id(), Vial);
    EXPECT_EQ(SellMessage.object_identifier().data(), 1u);
    EXPECT_EQ(SellMessage.amount(), 3u);
    EXPECT_TRUE(SellMessage.ignore_equipped());

    ASSERT_EQ(Look.count(), 1);
    const auto LookMessage = Look.at(0).at(0).value<pp::GameclientMessageLookNPCTrade>();
    EXPECT_EQ(LookMessage.object_identifier().type_id(), Sword);
    EXPECT_TRUE(LookMessage.object_identifier().has_data());
    EXPECT_EQ(LookMessage.object_identifier().data(), 0u);

    ASSERT_EQ(Inspect.size(), 1u);
    EXPECT_EQ(Inspect[0].location(), pp::LOCATION_IDENTIFIER_NPCTRADE);
    EXPECT_EQ(Inspect[0].object_identifier().type_id(), Vial);
    EXPECT_EQ(Inspect[0].object_identifier().data(), 1u);
    EXPECT_FALSE(Inspect[0].has_object_position());
    ASSERT_EQ(Close.count(), 1);
}

TEST(NPCTradeProtocol, TheIdentifiersDataComesFromTheInstanceOnlyWhereTheTypeHasIt)
{
    TTrade Trade;
    struct TCase
    {
        const char* name;
        std::shared_ptr<norva::appearances::TAppearanceInstance> instance;
        std::uint32_t type;
        std::uint32_t data;
    };
    const TCase Cases[] = {
        {"a pile gives its count", Trade.pFactory->createCumulativeObject(Arrow, 42, {}), Arrow, 42},
        {"a liquid gives its liquid", Trade.pFactory->createLiquidObject(Vial, 11, {}), Vial, 11},
        {"a plain object gives 0", Trade.pFactory->createObject(Sword, {0, 0, 0}, {}), Sword, 0},
        // A pile's count on a type that is not cumulative is not sent.
        {"a pile of a type that does not stack gives 0", Trade.pFactory->createCumulativeObject(Sword, 9, {}), Sword,
         0},
        {"no instance", nullptr, 0, 0},
    };
    for (const TCase& Case : Cases)
    {
        pp::ObjectIdentifier Identifier;
        norva::trade::fillTradeObjectIdentifier(Case.instance, Identifier);
        EXPECT_TRUE(Identifier.has_type_id() && Identifier.has_data()) << Case.name;
        EXPECT_EQ(Identifier.type_id(), Case.type) << Case.name;
        EXPECT_EQ(Identifier.data(), Case.data) << Case.name;
    }
}

} // namespace
