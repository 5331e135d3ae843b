// The NPC trade widget's controller on a real test game session with the real widget QML: the
// list with the most the player can trade, prices, the selection across re-sorts, the currencies,
// the requests it sends, its context menu, and the widgets manager that opens and closes it.
#include "../../npctradetestobjects.h"
#include "contextmenufixture.h"
#include "gamewindow/sidebartestsupport.h"
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "game/player/playerdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protocol/protocolmetatypes.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "shared/imageproviders.h"
#include "support/tempinstallation.h"
#include "trade/npctrade/npctradeprotocolmessagehandler.h"
#include "trade/npctrade/npctradeqmltradablegood.h"
#include "trade/npctrade/npctradestorage.h"
#include "trade/ui/npctrade/npctradecontroller.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace
{

namespace pp = norva::protobuf::protocol;
using norva::test::TDialogTestWindow;
using norva::trade::TNPCTradeController;
using norva::trade::TQmlTradableGood;
using namespace norva::test::npctrade;

constexpr quint32 NpcTradeCharacterId = 4712;

class NPCTradeControllerTest : public testing::Test
{
protected:
    NPCTradeControllerTest()
    {
        norva::protocol::registerProtocolMetaTypes();
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        norva::gamewindow::registerSidebarQmlTypes();
        ::shared::registerImageProviders(engine());
        m_Services.pAppearancesManager = makeManager();
        m_Services.pInstanceFactory =
            std::make_shared<norva::appearances::TAppearanceInstanceFactory>(m_Services.pAppearancesManager);
        m_pSession = m_Services.makeSession();
        m_GameWindowItem.setParentItem(m_Menu.window.contentItem());
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(NpcTradeCharacterId);
        m_pController = std::make_unique<TNPCTradeController>(&m_GameWindowItem, engine());
        m_pController->connectToGameSession(m_pSession);
        TDialogTestWindow::settle();
    }

    ~NPCTradeControllerTest() override
    {
        m_pController.reset();
        TDialogTestWindow::settle();
        EXPECT_TRUE(m_Menu.window.qmlWarnings().isEmpty()) << m_Menu.window.qmlWarnings().join('\n').toStdString();
    }

    QQmlEngine* engine() { return m_Menu.window.engine(); }
    norva::trade::TNPCTradeStorage& storage() { return *m_pSession->getNPCTradeStorage(); }
    norva::trade::TNPCTradeProtocolMessageHandler& handler()
    {
        return *m_pSession->getNPCTradeProtocolMessageHandler();
    }
    norva::game::TPlayerData& player() { return *m_pSession->getPlayerData(); }
    std::shared_ptr<norva::config::TSidebarOptions> options()
    {
        return m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    }

    void changeOptions(const std::function<void(norva::config::TNpcTradeOptions&)>& Change)
    {
        auto Options = options()->getNpcTradeOptions();
        Change(Options);
        options()->setNpcTradeOptions(Options);
        TDialogTestWindow::settle();
    }

    // An offer through the session's handler; Currency 0 is gold.
    void
    offer(const std::vector<std::tuple<std::uint32_t, std::string, std::uint32_t, std::uint32_t, std::uint32_t>>& Goods,
          std::uint32_t CurrencyTypeId = 0, const std::string& CurrencyName = std::string())
    {
        pp::GameserverMessageNPCOffer Message;
        Message.set_npc_name("Ilka");
        for (const auto& [Type, Name, Buy, Sell, Weight] : Goods)
        {
            pp::NPCOffer* pOffer = Message.add_offers();
            pOffer->mutable_object()->set_appearance_type_id(Type);
            if (Type == Arrow)
            {
                pOffer->mutable_object()->MutableExtension(pp::cumulative_object)->set_count(1);
            }
            pOffer->set_name(Name);
            pOffer->set_buy_price(Buy);
            pOffer->set_sell_price(Sell);
            pOffer->set_weight(Weight);
        }
        if (CurrencyTypeId != 0)
        {
            Message.set_currency_object_type_id(CurrencyTypeId);
        }
        if (!CurrencyName.empty())
        {
            Message.set_currency_name(CurrencyName);
        }
        handler().handleNPCOfferMessage(Message);
        TDialogTestWindow::settle();
    }

    void setGold(std::int64_t Bank, std::int64_t Carried, std::uint32_t FreeCapacity)
    {
        player().setBankGoldBalance(Bank);
        player().setInventoryGoldBalance(Carried);
        player().setFreeCapacity(FreeCapacity);
        TDialogTestWindow::settle();
    }

    const TQmlTradableGood& row(int Index) const
    {
        return *qobject_cast<const TQmlTradableGood*>(m_pController->getTraderInventory().at(Index));
    }

    QStringList rowNames() const
    {
        QStringList Names;
        for (QObject* pRow : m_pController->getTraderInventory())
        {
            Names << qobject_cast<TQmlTradableGood*>(pRow)->getName();
        }
        return Names;
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TContextMenuContractFixture m_Menu;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    // The widget's balance line as it shows at full width.
    QString balanceLine() const
    {
        TDialogTestWindow::settle();
        const QQuickItem* pLine = norva::test::findItem(m_pController->getWidgetItem(), QStringLiteral("balanceText"));
        return pLine ? pLine->property("text").toString().split(QChar(0x9C)).front() : QStringLiteral("no line");
    }

    std::shared_ptr<norva::test::TTestGameSession> m_pSession;
    QQuickItem m_GameWindowItem;
    std::unique_ptr<TNPCTradeController> m_pController;
};

TEST_F(NPCTradeControllerTest, TheListOffersWhatMoneyCapacityAndOwnedObjectsAllow)
{
    setGold(600, 400, 2500);
    offer({{Sword, "sword", 5, 3, 1000}, {Shield, "shield", 0, 7, 0}});
    ASSERT_EQ(m_pController->getTraderInventory().size(), 1);
    EXPECT_TRUE(m_pController->isNpcBuying());
    EXPECT_TRUE(m_pController->isCurrencyGold());
    EXPECT_EQ(m_pController->getCurrencyTypeId(), Gold);
    EXPECT_EQ(m_pController->getCurrencyName(), QStringLiteral("Gold Coin"));
    EXPECT_EQ(m_pController->getBankBalance(), QStringLiteral("600"));
    EXPECT_EQ(m_pController->getTotalBalance().split(QChar(0x9C)).front(), QStringLiteral("1,000"));
    // The available gold's line tells the bank's coins from the carried ones.
    const QQuickItem* pBalances =
        norva::test::findItem(m_pController->getWidgetItem(), QStringLiteral("balanceTooltip"));
    ASSERT_NE(pBalances, nullptr);
    EXPECT_EQ(pBalances->property("text").toString(), QStringLiteral("In the bank: 600\nCarried: 400"));
    setGold(1234567, 2, 2500);
    EXPECT_EQ(pBalances->property("text").toString(), QStringLiteral("In the bank: 1,234,567\nCarried: 2"));
    // The line counts the coins: one gold coin, any other number of gold coins.
    for (const auto& [Bank, Line] : {std::pair<std::int64_t, const char*>{862, "Available: 862 Gold Coins"},
                                     {1, "Available: 1 Gold Coin"},
                                     {0, "Available: 0 Gold Coins"}})
    {
        setGold(Bank, 0, 2500);
        EXPECT_EQ(balanceLine(), QString(Line));
    }
    setGold(600, 400, 2500);
    // 1,000 gold and 25.00 oz free for a good of 5 gold and 10.00 oz: two.
    EXPECT_EQ(row(0).getMaximumTradeAmount(), 2);
    EXPECT_EQ(row(0).getPrice(), 5);
    EXPECT_TRUE(row(0).canBeTraded());
    changeOptions([](auto& Options) { Options.ignoreCapacityWhenBuying = true; });
    EXPECT_EQ(row(0).getMaximumTradeAmount(), 100);

    // Selling: 130 owned shields show 100.
    storage().setPlayerGoods({{Shield, 130}});
    m_pController->switchToSellItems();
    TDialogTestWindow::settle();
    EXPECT_FALSE(m_pController->isNpcBuying());
    ASSERT_EQ(rowNames(), (QStringList{"shield", "sword"}));
    EXPECT_EQ(row(0).getMaximumTradeAmount(), 100);
    EXPECT_EQ(row(0).getPrice(), 7);
    EXPECT_EQ(row(1).getMaximumTradeAmount(), 0);
    EXPECT_FALSE(row(1).canBeTraded());

    // The QML shows the rows, each number with the word that says what it is.
    TDialogTestWindow::settle();
    EXPECT_TRUE(norva::test::findItem(m_pController->getWidgetItem(), QStringLiteral("good_1")));
    EXPECT_EQ(row(0).priceAndWeightText().toStdString(), "Price 7");
    EXPECT_EQ(row(1).priceAndWeightText().toStdString(), "Price 3, 10.00 oz");
}

TEST_F(NPCTradeControllerTest, PricesOfAnAmountWithAndWithoutShoppingBags)
{
    setGold(100000, 0, 1000000);
    offer({{Shield, "shield", 3, 2, 100}, {Arrow, "arrow", 2, 1, 10}});
    EXPECT_EQ(m_pController->buyOrSellPrice(5), QStringLiteral("0")) << "no selection";
    ASSERT_EQ(rowNames(), (QStringList{"arrow", "shield"}));
    m_pController->traderGoodsSelected(1);
    struct TCase
    {
        int amount;
        const char* price;
    };
    for (const TCase& Case : {TCase{0, "0"}, TCase{101, "0"}, TCase{25, "75"}, TCase{100, "300"}})
    {
        EXPECT_EQ(m_pController->buyOrSellPrice(Case.amount), QString::fromLatin1(Case.price)) << Case.amount;
    }
    changeOptions([](auto& Options) { Options.purchaseShoppingBagWhenBuying = true; });
    // 25 objects that do not stack need two bags.
    EXPECT_EQ(m_pController->buyOrSellPrice(25), QStringLiteral("115"));
    // 100 arrows are one stack in one bag.
    m_pController->traderGoodsSelected(0);
    EXPECT_EQ(m_pController->buyOrSellPrice(100), QStringLiteral("220"));
    // Shopping bags are for gold only.
    offer({{Shield, "shield", 3, 2, 100}}, Token);
    m_pController->traderGoodsSelected(0);
    EXPECT_EQ(m_pController->buyOrSellPrice(25), QStringLiteral("75"));
    m_pController->switchToSellItems();
    TDialogTestWindow::settle();
    m_pController->traderGoodsSelected(0);
    EXPECT_EQ(m_pController->buyOrSellPrice(25), QStringLiteral("50"));
}

TEST_F(NPCTradeControllerTest, TheSelectionFollowsItsGoodThroughAReSort)
{
    setGold(1000, 0, 100000);
    offer({{Sword, "cheap sword", 5, 0, 0}, {Shield, "armour", 50, 0, 0}, {Vial, "vial", 1, 0, 0}});
    ASSERT_EQ(rowNames(), (QStringList{"armour", "cheap sword", "vial"}));
    m_pController->setAmountPreselected(7);
    m_pController->traderGoodsSelected(1);
    EXPECT_EQ(m_pController->getAmountPreselected(), 1);
    QSignalSpy Selection(m_pController.get(), &TNPCTradeController::selectedGoodChanged);
    changeOptions([](auto& Options) { Options.sortFieldWhenBuying = norva::config::PRICE; });
    EXPECT_EQ(rowNames(), (QStringList{"vial", "cheap sword", "armour"}));
    EXPECT_EQ(m_pController->getSelectedGoodIndex(), 1);
    changeOptions([](auto& Options) { Options.sortFieldWhenBuying = norva::config::WEIGHT; });
    EXPECT_EQ(rowNames(), (QStringList{"armour", "cheap sword", "vial"}));
    m_pController->traderGoodsSelected(2);
    changeOptions([](auto& Options) { Options.sortFieldWhenBuying = norva::config::PRICE; });
    EXPECT_EQ(m_pController->getSelectedGoodIndex(), 0);
    EXPECT_GE(Selection.count(), 1);
    // A new offer without the good drops the selection.
    offer({{Shield, "armour", 50, 0, 0}});
    EXPECT_EQ(m_pController->getSelectedGoodIndex(), -1);
}

TEST_F(NPCTradeControllerTest, SpecialCurrenciesCountObjectsOrTheQuestFlagBalance)
{
    setGold(1000, 0, 100000);
    offer({{Sword, "sword", 2, 0, 0}}, 0, "Fort tokens");
    EXPECT_FALSE(m_pController->isCurrencyGold());
    EXPECT_EQ(m_pController->getCurrencyTypeId(), 0);
    EXPECT_EQ(m_pController->getCurrencyName(), QStringLiteral("Fort tokens"));
    EXPECT_EQ(balanceLine(), QStringLiteral("Available: 0 Fort tokens")) << "a quest flag's name is kept";
    // Bank and carried gold mean nothing for another currency: the line has no tooltip then.
    const QQuickItem* pBalances =
        norva::test::findItem(m_pController->getWidgetItem(), QStringLiteral("balanceTooltip"));
    ASSERT_NE(pBalances, nullptr);
    EXPECT_EQ(pBalances->property("text").toString(), QString());
    pp::GameserverMessageResourceBalance Balance;
    Balance.set_resource_type(pp::RESROUCE_NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT);
    Balance.set_signed_balance(-20);
    handler().handleResourceBalanceMessage(Balance);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_pController->getAvailableBalance(), 0u);
    EXPECT_EQ(row(0).getMaximumTradeAmount(), 0);
    EXPECT_FALSE(row(0).canBeTraded());
    Balance.set_signed_balance(9);
    handler().handleResourceBalanceMessage(Balance);
    TDialogTestWindow::settle();
    EXPECT_EQ(row(0).getMaximumTradeAmount(), 4);

    // An object type as money: what the player owns of it.
    offer({{Sword, "sword", 2, 0, 0}}, Token);
    EXPECT_EQ(m_pController->getCurrencyTypeId(), Token);
    EXPECT_EQ(m_pController->getCurrencyName(), QStringLiteral("Silver Token"));
    norva::appearances::TObjectAppearanceInstanceTypeID Kind;
    Kind.typeId = Token;
    m_pSession->getObjectAppearanceInstanceInfoStorage()->setObjectCount(Kind, 7);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_pController->getAvailableBalance(), 7u);
    EXPECT_EQ(balanceLine(), QStringLiteral("Available: 7 Silver Tokens"));
    EXPECT_EQ(row(0).getMaximumTradeAmount(), 3);
}

TEST_F(NPCTradeControllerTest, RequestsGoThroughTheHandlerOnlyForAValidSelectionAndAmount)
{
    setGold(1000, 0, 100000);
    offer({{Sword, "sword", 5, 2, 0}});
    using Handler = norva::trade::TNPCTradeProtocolMessageHandler;
    QSignalSpy Buy(&handler(), &Handler::sendBuyObject);
    QSignalSpy Sell(&handler(), &Handler::sendSellObject);
    QSignalSpy Look(&handler(), &Handler::sendLookNPCTrade);
    QSignalSpy Close(&handler(), &Handler::sendCloseNPCTrade);
    m_pController->buyOrSellSelectedGoods(3);
    m_pController->lookSelectedGoods();
    EXPECT_EQ(Buy.count() + Look.count(), 0) << "nothing selected";
    m_pController->traderGoodsSelected(0);
    m_pController->buyOrSellSelectedGoods(0);
    m_pController->buyOrSellSelectedGoods(101);
    EXPECT_EQ(Buy.count(), 0);
    changeOptions(
        [](auto& Options)
        {
            Options.ignoreCapacityWhenBuying = true;
            Options.purchaseShoppingBagWhenBuying = true;
        });
    m_pController->buyOrSellSelectedGoods(100);
    ASSERT_EQ(Buy.count(), 1);
    const auto Message = Buy.at(0).at(0).value<pp::GameclientMessageBuyObject>();
    EXPECT_EQ(Message.object_identifier().type_id(), Sword);
    EXPECT_EQ(Message.amount(), 100u);
    EXPECT_TRUE(Message.ignore_capacity());
    EXPECT_TRUE(Message.buy_with_backpacks());
    EXPECT_EQ(m_pController->getAmountPreselected(), 100);
    m_pController->lookSelectedGoods();
    EXPECT_EQ(Look.count(), 1);

    storage().setPlayerGoods({{Sword, 2}});
    m_pController->switchToSellItems();
    TDialogTestWindow::settle();
    m_pController->traderGoodsSelected(0);
    m_pController->buyOrSellSelectedGoods(2);
    ASSERT_EQ(Sell.count(), 1);
    EXPECT_TRUE(Sell.at(0).at(0).value<pp::GameclientMessageSellObject>().ignore_equipped());

    QSignalSpy Closed(m_pController.get(), &TNPCTradeController::widgetClosed);
    m_pController->onRequestClose();
    EXPECT_EQ(Close.count(), 1);
    EXPECT_EQ(Closed.count(), 1);
}

// The look click on a row of the widget picks the good and looks at it; a plain click only picks.
TEST_F(NPCTradeControllerTest, AShiftClickOnAGoodPicksAndLooksAtIt)
{
    setGold(1000, 0, 100000);
    offer({{Sword, "sword", 5, 2, 0}, {Statue, "statue", 9, 0, 0}});
    using Handler = norva::trade::TNPCTradeProtocolMessageHandler;
    QSignalSpy Look(&handler(), &Handler::sendLookNPCTrade);
    // The widget stands in the window as a sidebar holds it.
    m_pController->getWidgetItem()->setParentItem(m_Menu.window.contentItem());
    TDialogTestWindow::settle();
    const auto clickRow = [&](int Index, Qt::KeyboardModifiers Modifiers)
    {
        QQuickItem* pRow = norva::test::findItem(m_pController->getWidgetItem(), QStringLiteral("good_%1").arg(Index));
        ASSERT_NE(pRow, nullptr);
        QTest::mouseClick(m_Menu.window.window(), Qt::LeftButton, Modifiers,
                          pRow->mapToScene(QPointF(pRow->width() / 2, pRow->height() / 2)).toPoint());
        TDialogTestWindow::settle();
    };
    // Sorted by name: the statue, then the sword.
    clickRow(1, Qt::NoModifier);
    EXPECT_EQ(m_pController->getSelectedGoodIndex(), 1);
    EXPECT_EQ(Look.count(), 0);
    clickRow(0, Qt::ShiftModifier);
    EXPECT_EQ(m_pController->getSelectedGoodIndex(), 0);
    ASSERT_EQ(Look.count(), 1);
    EXPECT_EQ(Look.at(0).at(0).value<pp::GameclientMessageLookNPCTrade>().object_identifier().type_id(), Statue);
}

// Each row shows the good's picture, as the trader offers it, beside its name and price.
TEST_F(NPCTradeControllerTest, TheRowsShowTheGoodsPictures)
{
    setGold(1000, 0, 100000);
    offer({{Sword, "sword", 5, 2, 0}, {Statue, "statue", 9, 0, 0}});
    QQuickItem* pWidget = m_pController->getWidgetItem();
    pWidget->setParentItem(m_Menu.window.contentItem());
    TDialogTestWindow::settle();
    // Sorted by name: the statue, then the sword.
    for (const auto& [Index, Type] : {std::pair<int, std::uint32_t>{0, Statue}, {1, Sword}})
    {
        QQuickItem* pPicture = norva::test::findItem(pWidget, QStringLiteral("goodPicture_%1").arg(Index));
        ASSERT_NE(pPicture, nullptr) << "row " << Index << " has no picture";
        EXPECT_EQ(pPicture->property("typeid").toUInt(), Type);
        EXPECT_TRUE(pPicture->isVisible());
        QQuickItem* pName = norva::test::findItem(pWidget, QStringLiteral("goodName_%1").arg(Index));
        ASSERT_NE(pName, nullptr);
        const QRectF Picture = pPicture->mapRectToScene(QRectF(0, 0, pPicture->width(), pPicture->height()));
        const QRectF Name = pName->mapRectToScene(QRectF(0, 0, pName->width(), pName->height()));
        EXPECT_FALSE(Picture.intersects(Name)) << "the name stands over the picture";
    }
}

// A trader with a few goods: the widget asks for the rows below its list and one row per good, no
// room that would stay empty below the last good; with no goods, for its least height.
TEST_F(NPCTradeControllerTest, AFewGoodsAskForNoRoomBelowTheLastGood)
{
    setGold(1000, 0, 100000);
    offer({{Sword, "sword", 5, 2, 0}, {Statue, "statue", 9, 0, 0}});
    QQuickItem* pWidget = m_pController->getWidgetItem();
    pWidget->setParentItem(m_Menu.window.contentItem());
    TDialogTestWindow::settle();
    const int Chrome = pWidget->property("_chromeHeight").toInt();
    const int Controls = pWidget->property("controlsHeight").toInt();
    const int Good = pWidget->property("goodHeight").toInt();
    ASSERT_GT(Good, 0);
    EXPECT_EQ(pWidget->property("targetHeight").toInt(), Chrome + Controls + 2 * Good);
    offer({});
    TDialogTestWindow::settle();
    EXPECT_EQ(pWidget->property("targetHeight").toInt(), pWidget->property("minHeight").toInt());
}

// The amount is typed into its field: a click selects its figure and takes the keyboard, digits
// replace the figure, and one above the most that can be traded becomes that most at once, so the
// field always shows the amount a trade takes. Return and a trade give the keyboard back.
TEST_F(NPCTradeControllerTest, TheAmountIsTypedWhileItsFieldHoldsTheKeyboard)
{
    setGold(1000, 0, 100000);
    offer({{Sword, "sword", 5, 2, 0}});
    using Handler = norva::trade::TNPCTradeProtocolMessageHandler;
    QSignalSpy Buy(&handler(), &Handler::sendBuyObject);
    QQuickItem* pWidget = m_pController->getWidgetItem();
    pWidget->setParentItem(m_Menu.window.contentItem());
    TDialogTestWindow::settle();
    QQuickWindow* pWindow = m_Menu.window.window();
    const auto clickOn = [&](const QString& Name)
    {
        QQuickItem* pItem = norva::test::findItem(pWidget, Name);
        ASSERT_NE(pItem, nullptr) << Name.toStdString();
        QTest::mouseClick(pWindow, Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
        TDialogTestWindow::settle();
    };
    const auto shown = [&](const char* Name)
    { return norva::test::findItem(pWidget, QString::fromLatin1(Name))->property("text").toString(); };
    clickOn(QStringLiteral("good_0"));
    EXPECT_FALSE(m_pController->amountHoldsKeyboard());
    clickOn(QStringLiteral("amountText"));
    EXPECT_TRUE(m_pController->amountHoldsKeyboard());
    QTest::keyClick(pWindow, '7');
    TDialogTestWindow::settle();
    EXPECT_EQ(shown("amountText"), QStringLiteral("7"));
    EXPECT_TRUE(shown("priceText").endsWith(QStringLiteral(" 35"))) << shown("priceText").toStdString();
    clickOn(QStringLiteral("tradeButton"));
    EXPECT_FALSE(m_pController->amountHoldsKeyboard()) << "a trade gives the keyboard back";
    ASSERT_EQ(Buy.count(), 1);
    EXPECT_EQ(Buy.at(0).at(0).value<pp::GameclientMessageBuyObject>().amount(), 7u);

    // 1,000 gold buy at most 100 swords (the most a trade takes).
    clickOn(QStringLiteral("amountText"));
    EXPECT_TRUE(m_pController->amountHoldsKeyboard());
    for (const char Digit : {'5', '0', '0'})
    {
        QTest::keyClick(pWindow, Digit);
    }
    TDialogTestWindow::settle();
    EXPECT_EQ(shown("amountText"), QStringLiteral("100"));
    EXPECT_TRUE(shown("priceText").endsWith(QStringLiteral(" 500"))) << shown("priceText").toStdString();
    QTest::keyClick(pWindow, Qt::Key_Return);
    TDialogTestWindow::settle();
    EXPECT_FALSE(m_pController->amountHoldsKeyboard()) << "Return gives the keyboard back";
    clickOn(QStringLiteral("tradeButton"));
    ASSERT_EQ(Buy.count(), 2);
    EXPECT_EQ(Buy.at(1).at(0).value<pp::GameclientMessageBuyObject>().amount(), 100u);
}

// More goods than the list has room for: the bar at the list's edge, dragged with the mouse, brings
// the last good into view, where a click picks it. With few goods there is no bar.
TEST_F(NPCTradeControllerTest, AScrollBarBringsTheGoodsBelowTheListIntoReach)
{
    setGold(100000, 0, 100000);
    std::vector<std::tuple<std::uint32_t, std::string, std::uint32_t, std::uint32_t, std::uint32_t>> Goods;
    for (int Index = 1; Index <= 14; ++Index)
    {
        Goods.emplace_back(Sword, QStringLiteral("sword %1").arg(Index, 2, 10, QChar('0')).toStdString(), 5, 2, 0);
    }
    offer(Goods);
    QQuickItem* pWidget = m_pController->getWidgetItem();
    pWidget->setParentItem(m_Menu.window.contentItem());
    TDialogTestWindow::settle();
    QQuickItem* pList = norva::test::findItem(pWidget, QStringLiteral("goodsList"));
    QQuickItem* pBar = norva::test::findItem(pWidget, QStringLiteral("goodsScrollBar"));
    ASSERT_NE(pList, nullptr);
    ASSERT_NE(pBar, nullptr) << "the list has no scroll bar";
    ASSERT_TRUE(pBar->isVisible());
    const QRectF List = pList->mapRectToScene(QRectF(0, 0, pList->width(), pList->height()));
    const QRectF Bar = pBar->mapRectToScene(QRectF(0, 0, pBar->width(), pBar->height()));
    EXPECT_TRUE(List.adjusted(-0.5, -0.5, 0.5, 0.5).contains(Bar));
    EXPECT_NEAR(Bar.right(), List.right(), 0.5);
    // The rows leave the bar its room.
    QQuickItem* pFirst = norva::test::findItem(pWidget, QStringLiteral("good_0"));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_LE(pFirst->mapRectToScene(QRectF(0, 0, pFirst->width(), pFirst->height())).right(), Bar.left() + 0.5);

    const auto lastRowShown = [&]
    {
        QQuickItem* pLast = norva::test::findItem(pWidget, QStringLiteral("good_13"));
        return pLast != nullptr && pLast->isVisible() &&
               List.adjusted(-0.5, -0.5, 0.5, 0.5)
                   .contains(pLast->mapRectToScene(QRectF(0, 0, pLast->width(), pLast->height())));
    };
    ASSERT_FALSE(lastRowShown());
    // The handle at the bar's top, dragged to the bar's bottom.
    QQuickWindow* pWindow = m_Menu.window.window();
    const QPoint From = QPointF(Bar.center().x(), Bar.top() + 6).toPoint();
    QTest::mousePress(pWindow, Qt::LeftButton, Qt::NoModifier, From);
    for (int Step = 1; Step <= 10; ++Step)
    {
        QTest::mouseMove(pWindow, From + QPoint(0, int(Bar.height() * Step / 10)));
    }
    QTest::mouseRelease(pWindow, Qt::LeftButton, Qt::NoModifier, QPointF(Bar.center().x(), Bar.bottom() - 1).toPoint());
    TDialogTestWindow::settle();
    ASSERT_TRUE(lastRowShown());
    QQuickItem* pLast = norva::test::findItem(pWidget, QStringLiteral("good_13"));
    QTest::mouseClick(pWindow, Qt::LeftButton, Qt::NoModifier,
                      pLast->mapToScene(QPointF(pLast->width() / 2, pLast->height() / 2)).toPoint());
    TDialogTestWindow::settle();
    EXPECT_EQ(m_pController->getSelectedGoodIndex(), 13);

    // Two goods fit: no bar, the rows as wide as the list.
    offer({{Sword, "sword", 5, 2, 0}, {Shield, "shield", 9, 0, 0}});
    EXPECT_FALSE(pBar->isVisible());
    pFirst = norva::test::findItem(pWidget, QStringLiteral("good_0"));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_NEAR(pFirst->width(), pList->width(), 0.5);
}

TEST_F(NPCTradeControllerTest, TheContextMenuOffersTheModesSortOrdersAndOptions)
{
    setGold(1000, 0, 100000);
    offer({{Sword, "sword", 5, 2, 0}, {Statue, "statue", 9, 0, 0}});
    using Rows = std::vector<std::string>;
    // Sorted by name: the statue, then the sword.
    m_pController->contextMenuRequested(1);
    EXPECT_EQ(m_Menu.entries(), (Rows{"Look|", "Inspect|", "-", "Sort by name|", "Sort by price|", "Sort by weight|",
                                      "-", "Buy in shopping bags|", "Ignore capacity|"}));
    const auto entry = [&](int Index)
    { return qobject_cast<norva::contracts::TContextMenuEntryItem*>(m_Menu.menu->getEntries().at(Index)); };
    EXPECT_TRUE(entry(3)->isChecked());
    // Triggering inverts an option and picks a sort order.
    emit entry(7)->triggered();
    EXPECT_TRUE(options()->getNpcTradeOptions().purchaseShoppingBagWhenBuying);
    m_pController->contextMenuRequested(-1);
    emit entry(1)->triggered();
    EXPECT_EQ(options()->getNpcTradeOptions().sortFieldWhenBuying, norva::config::PRICE);

    // A statue cannot be picked up: no inspection.
    m_pController->contextMenuRequested(0);
    EXPECT_EQ(m_Menu.entries().at(1), "-");

    // With a special currency there are no shopping bags; selling has its own entries.
    offer({{Sword, "sword", 5, 2, 0}}, Token);
    m_pController->contextMenuRequested(-1);
    EXPECT_EQ(m_Menu.entries(), (Rows{"Sort by name|", "Sort by price|", "Sort by weight|", "-", "Ignore capacity|"}));
    m_pController->switchToSellItems();
    TDialogTestWindow::settle();
    m_pController->contextMenuRequested(-1);
    EXPECT_EQ(m_Menu.entries(),
              (Rows{"Sort by name|", "Sort by price|", "Sort by amount|", "-", "Sell equipped objects|"}));
}

TEST_F(NPCTradeControllerTest, TheWidgetsManagerOpensOneWidgetPerTradeAndClosesItWithTheTrade)
{
    QQuickItem Right, Left, RightPlaceholder, LeftPlaceholder;
    for (QQuickItem* pItem : {&Right, &Left})
    {
        pItem->setParentItem(m_Menu.window.contentItem());
    }
    RightPlaceholder.setParentItem(&Right);
    LeftPlaceholder.setParentItem(&Left);
    RightPlaceholder.setHeight(600);
    auto pSidebars = std::make_shared<norva::gamewindow::TSidebarManager>(engine(), &RightPlaceholder, &Right,
                                                                          &LeftPlaceholder, &Left);
    norva::contracts::TSidebarWidgetCreationContext Creation;
    Creation.pGameWindowItem = &m_GameWindowItem;
    Creation.pQmlEngine = engine();
    norva::gamewindow::TSidebarWidgetsManager Widgets(pSidebars, Creation, {});
    norva::contracts::TSidebarWidgetKind Kind;
    int Made = 0;
    Kind.create = [&Made](const norva::contracts::TSidebarWidgetCreationContext& Context)
    {
        ++Made;
        return std::make_unique<TNPCTradeController>(Context.pGameWindowItem, Context.pQmlEngine);
    };
    Widgets.setNPCTradeWidgetKind(Kind);
    Widgets.connectToGameSession(m_pSession);

    offer({{Sword, "sword", 5, 2, 0}});
    offer({{Sword, "sword", 6, 2, 0}});
    ASSERT_NE(Widgets.getNPCTradeWidget(), nullptr);
    EXPECT_EQ(Made, 1);
    const auto* pWidget = static_cast<TNPCTradeController*>(Widgets.getNPCTradeWidget());
    TDialogTestWindow::settle();
    ASSERT_EQ(pWidget->getTraderInventory().size(), 1);
    EXPECT_EQ(qobject_cast<TQmlTradableGood*>(pWidget->getTraderInventory().front())->getPrice(), 6);

    handler().handleCloseNPCTradeMessage(pp::GameserverMessageCloseNPCTrade());
    EXPECT_EQ(Widgets.getNPCTradeWidget(), nullptr);

    // Closing the widget sends the close request and removes it on the next turn.
    offer({{Sword, "sword", 5, 2, 0}});
    ASSERT_NE(Widgets.getNPCTradeWidget(), nullptr);
    QSignalSpy Close(&handler(), &norva::trade::TNPCTradeProtocolMessageHandler::sendCloseNPCTrade);
    Widgets.getNPCTradeWidget()->onRequestClose();
    EXPECT_EQ(Close.count(), 1);
    TDialogTestWindow::settle();
    EXPECT_EQ(Widgets.getNPCTradeWidget(), nullptr);

    // The player's death closes it; so does a new session.
    offer({{Sword, "sword", 5, 2, 0}});
    handler().handleDeadMessage(pp::GameserverMessageDead());
    EXPECT_EQ(Widgets.getNPCTradeWidget(), nullptr);
    offer({{Sword, "sword", 5, 2, 0}});
    Widgets.connectToGameSession(nullptr);
    EXPECT_EQ(Widgets.getNPCTradeWidget(), nullptr);
}

} // namespace
