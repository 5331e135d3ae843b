// The market dialog with its real QML on a real test game session: the server's market entry
// opens it, the offers and details reach the view, requests reach the server's messages, a
// server leave closes it quietly and the player's close tells the server.
#include "appearances/appearancestestsupport.h"
#include "dialogtestwindow.h"
#include "markettestsupport.h"
#include "support/englishtexts.h"
#include "support/legibility.h"
#include "testgamesession.h"

#include "contracts/listmodels/appearancetypelistmodel.h"
#include "contracts/listmodels/appearancetypelistmodelsortfilterproxy.h"
#include "exaltation/exaltationstorage.h"
#include "game/player/playerdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactiontype.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"
#include "market/ui/displaymarketoffer.h"
#include "market/ui/marketcontroller.h"
#include "protobuf/assets/appearances.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "store/storeopenparameters.h"
#include "support/tempinstallation.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace marketcontrollertest
{
namespace
{

namespace pb = norva::protobuf::protocol;
using norva::market::TMarketController;
constexpr int TypeIdRole = norva::contracts::TAppearanceTypeListModel::TypeIDRole;
constexpr int TierRole = norva::contracts::TAppearanceTypeListModel::TierRole;
using norva::market::TMarketProtocolMessageHandler;
using norva::market::TMarketStorage;
using norva::test::TDialogTestWindow;
using norva::test::market::offer;

// Two upgradeable axes and a club the market trades.
constexpr std::uint16_t Axe = 7000;
constexpr std::uint16_t Hatchet = 7001;
constexpr std::uint16_t Club = 7002;
constexpr int AxesCategory = 17;

void addMarketObject(norva::protobuf::appearances::Appearances& Message, std::uint16_t Id, const char* Name,
                     int Category, std::optional<std::uint32_t> Classification)
{
    auto& Type = norva::test::addAppearance(Message.mutable_object(), Id);
    Type.set_name(Name);
    auto* pMarket = Type.mutable_flags()->mutable_market();
    pMarket->set_category(static_cast<norva::protobuf::shared::ITEM_CATEGORY>(Category));
    pMarket->set_trade_as_object_id(Id);
    pMarket->set_show_as_object_id(Id);
    if (Classification)
    {
        Type.mutable_flags()->mutable_upgradeclassification()->set_upgrade_classification(*Classification);
    }
}

class MarketDialog : public testing::Test
{
protected:
    MarketDialog()
    {
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        norva::protobuf::appearances::Appearances Types;
        addMarketObject(Types, Axe, "axe", AxesCategory, 1);
        addMarketObject(Types, Hatchet, "hatchet", AxesCategory, 1);
        addMarketObject(Types, Club, "club", 18, std::nullopt);
        norva::test::addAppearance(Types.mutable_effect(), 13);
        const auto pMetadata = norva::test::makeMetadata();
        m_Services.pAppearancesManager->parseAppearances(norva::test::serialize(Types), pMetadata);
        m_Services.pAppearancesManager->finalizeAppearances(pMetadata.get());
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(1200, 800));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pHandler = m_pSession->getParts().find<TMarketProtocolMessageHandler>();
        m_pStorage = m_pSession->getParts().find<TMarketStorage>();
        if (m_pHandler)
        {
            using Handler = TMarketProtocolMessageHandler;
            QObject::connect(m_pHandler.get(), &Handler::sendMarketLeave,
                             [this](const pb::GameclientMessageMarketLeave&) { m_Sent << QStringLiteral("leave"); });
            QObject::connect(
                m_pHandler.get(), &Handler::sendMarketBrowse,
                [this](const pb::GameclientMessageMarketBrowse& Message)
                {
                    const auto& Type = Message.object_type();
                    m_Sent << (Type.has_tier()
                                   ? QStringLiteral("browse %1 tier %2").arg(Type.type_id()).arg(Type.tier())
                                   : QStringLiteral("browse %1").arg(Type.type_id()));
                });
            QObject::connect(m_pHandler.get(), &Handler::sendMarketCreate,
                             [this](const pb::GameclientMessageMarketCreate& Message)
                             {
                                 m_Sent << QStringLiteral("create %1 type %2 amount %3 price %4 anonymous %5")
                                               .arg(int(Message.offer_type()))
                                               .arg(Message.object_type().type_id())
                                               .arg(Message.amount())
                                               .arg(Message.piece_price())
                                               .arg(Message.anonymous());
                             });
        }
        QObject::connect(&m_Dialog, &TMarketController::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Published.push_back(pAction); });
        // Classification 1 has tiers 0 to 2.
        norva::exaltation::TBaseData Data;
        Data.goldCosts = {{10, 0, 1}, {20, 1, 1}, {30, 2, 1}};
        if (const auto pUpgrades = m_pSession->findPart<norva::exaltation::TExaltationStorage>())
        {
            pUpgrades->setBaseData(Data);
        }
        m_Dialog.setGameSession(m_pSession);
    }

    ~MarketDialog() override
    {
        m_Dialog.setGameSession(nullptr);
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    void enterMarket(std::uint32_t ActiveOffers)
    {
        ASSERT_TRUE(m_pHandler);
        pb::GameserverMessageMarketEnter Enter;
        Enter.set_active_offer_count(ActiveOffers);
        auto* pEntry = Enter.add_depot_objects();
        pEntry->mutable_object()->set_type_id(3031);
        pEntry->set_count(40);
        m_pHandler->handleMarketEnterMessage(Enter);
        TDialogTestWindow::settle();
    }
    // The object list's rows as "type/tier" words.
    QStringList listedRows() const
    {
        QStringList Rows;
        const auto* pList = m_Dialog.getAppearanceTypeListModel();
        for (int Row = 0; Row < pList->rowCount(); ++Row)
        {
            const QModelIndex Index = pList->index(Row, 0);
            Rows << QStringLiteral("%1/%2")
                        .arg(pList->data(Index, TypeIdRole).toInt())
                        .arg(pList->data(Index, TierRole).toInt());
        }
        return Rows;
    }
    QVariant view(const char* Name) const
    {
        return m_Dialog.getDialogItem() ? m_Dialog.getDialogItem()->property(Name) : QVariant();
    }
    // Types Name into the dialog's name field key by key, as the player does.
    void typeName(const QString& Name)
    {
        QQuickItem* pName = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("nameFilter"));
        ASSERT_NE(pName, nullptr);
        QMetaObject::invokeMethod(pName, "forceActiveFocus");
        norva::test::typeText(m_Window.window(), Name);
        TDialogTestWindow::settle();
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<TMarketProtocolMessageHandler> m_pHandler;
    std::shared_ptr<TMarketStorage> m_pStorage;
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    TMarketController m_Dialog{m_Window.engine(), &m_Placeholder, m_Services.pClientOptions};
    QStringList m_Sent;
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
};

TEST_F(MarketDialog, aTierChangeKeepsThePickedObjectWhileItIsListedAndDropsItOtherwise)
{
    enterMarket(0);
    QSignalSpy RowRequests(&m_Dialog, &TMarketController::itemListSelectionRequest);
    m_Dialog.onMarketCategorySelected(AxesCategory, false, false, false, false, false);
    EXPECT_TRUE(m_Dialog.getEnableTierAndClassificationSelection());
    EXPECT_TRUE(m_Dialog.getEnableTierSelection());
    EXPECT_EQ(m_Dialog.getIndexOfSelectedClassification(), 0);
    EXPECT_EQ(m_Dialog.getIndexOfSelectedTier(), 0);
    EXPECT_EQ(m_Dialog.getSelectedCategoryName(), QStringLiteral("Axes"));
    const QStringList TierZero = listedRows();
    ASSERT_TRUE(TierZero.contains(QStringLiteral("7000/0"))) << TierZero.join(' ').toStdString();

    m_Dialog.onMarketCategoryItemSelected(Axe, 0);
    EXPECT_EQ(m_Sent, QStringList{QStringLiteral("browse 7000 tier 0")});

    // The same tier again: the axe is still listed, its row is asked for again, nothing is sent.
    RowRequests.clear();
    m_Dialog.onTierFilterWasSelected(0, QString(), false, false, false, false, false);
    ASSERT_EQ(RowRequests.size(), 1);
    EXPECT_EQ(RowRequests.last().at(0).toInt(), TierZero.indexOf(QStringLiteral("7000/0")));
    EXPECT_EQ(m_Dialog.getSelectedObjectTypeId(), Axe);

    // Tier 1 lists the axe of tier 1 only: the picked axe of tier 0 is gone from the list.
    RowRequests.clear();
    m_Dialog.onTierFilterWasSelected(1, QString(), false, false, false, false, false);
    EXPECT_FALSE(listedRows().contains(QStringLiteral("7000/0"))) << listedRows().join(' ').toStdString();
    ASSERT_GE(RowRequests.size(), 1);
    EXPECT_EQ(RowRequests.last().at(0).toInt(), -1);
    EXPECT_EQ(m_Dialog.getSelectedObjectTypeId(), 0);

    // Picking a classification resets the tier selector to its first entry, announced once.
    QSignalSpy TierChanges(&m_Dialog, &TMarketController::indexOfSelectedTierChanged);
    QSignalSpy ClassificationChanges(&m_Dialog, &TMarketController::indexOfSelectedClassificationChanged);
    m_Dialog.onClassificationFilterWasSelected(0, QString(), false, false, false, false, false);
    EXPECT_EQ(ClassificationChanges.size(), 1);
    EXPECT_EQ(TierChanges.size(), 1);
    EXPECT_EQ(m_Dialog.getIndexOfSelectedTier(), 0);
    EXPECT_TRUE(listedRows().contains(QStringLiteral("7000/0"))) << listedRows().join(' ').toStdString();

    // A category without classified objects turns both selectors off.
    m_Dialog.onMarketCategorySelected(18, false, false, false, false, false);
    EXPECT_FALSE(m_Dialog.getEnableTierAndClassificationSelection());
    EXPECT_FALSE(m_Dialog.getEnableTierSelection());
    EXPECT_EQ(m_Dialog.getIndexOfSelectedClassification(), -1);
    EXPECT_EQ(m_Dialog.getIndexOfSelectedTier(), -1);
    EXPECT_EQ(listedRows(), QStringList{QStringLiteral("7002/0")});
}

// The category box reads the controller's choice: the picked category, and stays empty before one
// is picked and while the list filters by a typed name, whatever object the player then picks.
TEST_F(MarketDialog, theCategoryBoxNamesNoCategoryWhileTheListFiltersByName)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    enterMarket(0);
    QQuickItem* pRoot = m_Dialog.getDialogItem();
    ASSERT_NE(pRoot, nullptr);
    QQuickItem* pBox = norva::test::findItem(pRoot, QStringLiteral("categoryBox"));
    QQuickItem* pName = norva::test::findItem(pRoot, QStringLiteral("nameFilter"));
    ASSERT_TRUE(pBox && pName);
    const auto rowOfCategory = [this](int Category)
    {
        const QList<QObject*> Categories = m_Dialog.getCategories();
        for (int Row = 0; Row < Categories.size(); ++Row)
        {
            if (Categories[Row]->property("categoryIdentifier").toInt() == Category)
            {
                return Row;
            }
        }
        return -1;
    };
    // A pick in the box's list, as the list's menu makes it.
    const auto pickCategory = [pBox](int Row)
    {
        pBox->setProperty("currentIndex", Row);
        QMetaObject::invokeMethod(pBox, "activated", Q_ARG(int, Row));
        TDialogTestWindow::settle();
    };
    const auto shown = [pBox] { return norva::test::drawnText(pBox); };
    const int AxesRow = rowOfCategory(AxesCategory);
    ASSERT_GE(AxesRow, 0);
    EXPECT_EQ(shown(), QString());

    pickCategory(AxesRow);
    EXPECT_EQ(shown(), QStringLiteral("Axes"));
    ASSERT_TRUE(listedRows().contains(QStringLiteral("7000/0"))) << listedRows().join(' ').toStdString();

    ASSERT_NO_FATAL_FAILURE(typeName(QStringLiteral("club")));
    ASSERT_EQ(listedRows(), QStringList{QStringLiteral("7002/0")});
    EXPECT_EQ(shown(), QString());
    EXPECT_EQ(pBox->property("currentIndex").toInt(), -1);
    // Picking the found club keeps the box on no category rather than the club's own.
    QVariant Picked;
    QMetaObject::invokeMethod(pRoot, "selectObjectRow", Q_RETURN_ARG(QVariant, Picked), Q_ARG(QVariant, 0));
    TDialogTestWindow::settle();
    EXPECT_TRUE(Picked.toBool());
    EXPECT_EQ(m_Dialog.getSelectedObjectTypeId(), Club);
    EXPECT_EQ(shown(), QString());

    // Picking the axes again lists them and names them, and empties the name field.
    pickCategory(AxesRow);
    EXPECT_EQ(shown(), QStringLiteral("Axes"));
    EXPECT_EQ(pBox->property("currentIndex").toInt(), AxesRow);
    EXPECT_EQ(pName->property("text").toString(), QString());
    EXPECT_TRUE(listedRows().contains(QStringLiteral("7000/0"))) << listedRows().join(' ').toStdString();
}

// A list found by name mixes categories: each row's tooltip names its category, and
// a row shows the depot's count beside the name only for an object the depot holds.
TEST_F(MarketDialog, aListedObjectShowsTheDepotsCountOnlyWhenHeldAndNamesItsCategory)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    ASSERT_TRUE(m_pHandler);
    pb::GameserverMessageMarketEnter Enter;
    auto* pEntry = Enter.add_depot_objects();
    pEntry->mutable_object()->set_type_id(Club);
    pEntry->set_count(3);
    m_pHandler->handleMarketEnterMessage(Enter);
    TDialogTestWindow::settle();
    // "c" finds the hatchet (an axe) and the club.
    ASSERT_NO_FATAL_FAILURE(typeName(QStringLiteral("c")));
    ASSERT_TRUE(listedRows().contains(QStringLiteral("7002/0"))) << listedRows().join(' ').toStdString();
    ASSERT_TRUE(listedRows().contains(QStringLiteral("7001/0"))) << listedRows().join(' ').toStdString();
    QQuickItem* pList = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("objectList"));
    ASSERT_NE(pList, nullptr);
    QMetaObject::invokeMethod(pList, "forceLayout");

    std::map<QString, QQuickItem*> Rows;
    for (QQuickItem* pRow : norva::test::findItems(pList, QStringLiteral("objectRow")))
    {
        Rows[norva::test::visibleText(pRow, QStringLiteral("objectRowName"))] = pRow;
    }
    ASSERT_EQ(Rows.count(QStringLiteral("club")), 1u);
    ASSERT_EQ(Rows.count(QStringLiteral("hatchet")), 1u);
    QQuickItem* pClub = Rows.at(QStringLiteral("club"));
    QQuickItem* pHatchet = Rows.at(QStringLiteral("hatchet"));
    EXPECT_EQ(norva::test::visibleText(pClub, QStringLiteral("objectRowCount")), QStringLiteral("3"));
    EXPECT_EQ(norva::test::visibleText(pHatchet, QStringLiteral("objectRowCount")), QString());
    // The count stands beside the name, not over it.
    QQuickItem* pClubName = norva::test::findItem(pClub, QStringLiteral("objectRowName"));
    QQuickItem* pClubCount = norva::test::findItem(pClub, QStringLiteral("objectRowCount"));
    EXPECT_LE(norva::test::sceneRect(pClubName).right(), norva::test::sceneRect(pClubCount).left());
    EXPECT_LE(norva::test::sceneRect(pClubCount).right(), norva::test::sceneRect(pClub).right());

    const auto tooltipOf = [](QQuickItem* pRow)
    {
        QQuickItem* pTooltip = norva::test::findItem(pRow, QStringLiteral("objectRowTooltip"));
        return pTooltip != nullptr ? pTooltip->property("text").toString() : QStringLiteral("(no tooltip)");
    };
    EXPECT_EQ(tooltipOf(pClub), QStringLiteral("3x club\nClubs"));
    EXPECT_EQ(tooltipOf(pHatchet), QStringLiteral("hatchet\nAxes"));
}

// A name typed before any category turns both selectors on at their first entries, and the tier
// box reads its first tier as the classification box reads its first class.
TEST_F(MarketDialog, aNameTypedFirstShowsTheFirstClassAndTier)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    enterMarket(0);
    QQuickItem* pRoot = m_Dialog.getDialogItem();
    ASSERT_NE(pRoot, nullptr);
    QQuickItem* pClasses = norva::test::findItem(pRoot, QStringLiteral("classificationBox"));
    QQuickItem* pTiers = norva::test::findItem(pRoot, QStringLiteral("tierBox"));
    ASSERT_TRUE(pClasses && pTiers);
    ASSERT_NO_FATAL_FAILURE(typeName(QStringLiteral("axe")));
    ASSERT_TRUE(listedRows().contains(QStringLiteral("7000/0"))) << listedRows().join(' ').toStdString();
    EXPECT_TRUE(pClasses->isVisible());
    EXPECT_EQ(norva::test::drawnText(pClasses), QStringLiteral("All Classes"));
    EXPECT_TRUE(pTiers->isEnabled());
    EXPECT_EQ(m_Dialog.getAvailableTiers().value(0), QStringLiteral("Tier 0"));
    EXPECT_EQ(norva::test::drawnText(pTiers), QStringLiteral("Tier 0"));
}

TEST_F(MarketDialog, detailsForAnObjectTheListDoesNotShowRestrictTheListToItAndPickItsRow)
{
    enterMarket(0);
    ASSERT_TRUE(listedRows().isEmpty());
    QSignalSpy RowRequests(&m_Dialog, &TMarketController::itemListSelectionRequest);
    norva::market::TMarketItemDetails Details;
    Details.objectTypeId = Axe;
    Details.hasTier = true;
    Details.tier = 1;
    m_pStorage->setItemDetails(Details);
    TDialogTestWindow::settle();
    const QStringList Rows = listedRows();
    // Only the axe's rows, one per tier, are listed; the hatchet and the club are not.
    ASSERT_GE(Rows.size(), 2) << Rows.join(' ').toStdString();
    for (const QString& Row : Rows)
    {
        EXPECT_TRUE(Row.startsWith(QStringLiteral("7000/"))) << Row.toStdString();
    }
    ASSERT_TRUE(Rows.contains(QStringLiteral("7000/1")));
    ASSERT_EQ(RowRequests.size(), 1);
    EXPECT_EQ(RowRequests.first().at(0).toInt(), 0);
    QQuickItem* pList = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("objectList"));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->property("currentIndex").toInt(), Rows.indexOf(QStringLiteral("7000/1")));
    EXPECT_EQ(m_Dialog.getSelectedObjectTypeId(), Axe);
    EXPECT_EQ(m_Dialog.getSelectedTier(), 1);
}

TEST_F(MarketDialog, theEntryOpensItAndAHundredActiveOffersForbidANewOne)
{
    enterMarket(100);
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_TRUE(m_Dialog.getDialogItem()->isVisible());
    EXPECT_FALSE(view("canCreateNewOffer").toBool());
    m_pStorage->setActiveOfferCount(99);
    EXPECT_TRUE(view("canCreateNewOffer").toBool());
    m_pStorage->setActiveOfferCount(100);
    EXPECT_FALSE(view("canCreateNewOffer").toBool());
}

TEST_F(MarketDialog, aServerLeaveClosesItQuietlyWhileTheCloseButtonTellsTheServer)
{
    enterMarket(0);
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    m_pHandler->handleMarketLeaveMessage(pb::GameserverMessageMarketLeave());
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Sent, QStringList());

    enterMarket(3);
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    m_pStorage->setOffers({3031, false, 0}, {{offer(1, 1, 0, 2, 10)}, {}});
    m_Dialog.onCloseButtonPressed();
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Sent, QStringList{QStringLiteral("leave")});
    // Every teardown starts the next opening from the next entry's data.
    EXPECT_EQ(m_pStorage->getActiveOfferCount(), 0);
    EXPECT_TRUE(m_pStorage->getOffers().buyOffers.empty());
    EXPECT_EQ(m_Dialog.getIndexOfSelectedClassification(), -1);
    EXPECT_EQ(m_Dialog.getIndexOfSelectedTier(), -1);
    EXPECT_FALSE(m_Dialog.getEnableTierSelection());
}

TEST_F(MarketDialog, offersAndDetailsReachTheViewAndAnOfferForThePickedObjectReachesTheServer)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    m_pSession->getPlayerData()->setBankGoldBalance(500);
    enterMarket(0);
    m_Dialog.onMarketCategoryItemSelected(3031, 0);
    EXPECT_EQ(view("selectedAppearanceTypeID").toInt(), 3031);
    EXPECT_EQ(view("tradePacketSize").toInt(), 1);

    m_pStorage->setOffers({3031, false, 0}, {{offer(1, 1, 0, 50, 10)}, {offer(2, 1, 1, 9, 100), offer(3, 1, 1, 1, 2)}});
    const QVariantList Buy = view("buyOffersModel").toList();
    const QVariantList Sell = view("sellOffersModel").toList();
    ASSERT_EQ(Buy.size(), 1);
    ASSERT_EQ(Sell.size(), 2);
    const auto* pCheapest = qobject_cast<norva::market::TDisplayMarketOffer*>(Sell.at(0).value<QObject*>());
    ASSERT_NE(pCheapest, nullptr);
    EXPECT_EQ(pCheapest->getTerminationTimestamp(), 3);
    // The depot holds 40 to sell into the buy offer; 500 gold buy 5 at 100.
    EXPECT_EQ(qobject_cast<norva::market::TDisplayMarketOffer*>(Buy.at(0).value<QObject*>())->getMaximumAcceptAmount(),
              40);
    EXPECT_EQ(qobject_cast<norva::market::TDisplayMarketOffer*>(Sell.at(1).value<QObject*>())->getMaximumAcceptAmount(),
              5);

    norva::market::TMarketItemDetails Details;
    Details.objectTypeId = 3031;
    Details.descriptions[norva::market::MarketDescriptionWeight] = QStringLiteral("0.10 oz");
    m_pStorage->setItemDetails(Details);
    EXPECT_EQ(view("itemDetailsModel").toString(), QStringLiteral("<b>Weight:</b> 0.10 oz"));
    EXPECT_TRUE(view("itemStatisticsModel").toString().startsWith(QStringLiteral("Buy Offers\n  Number")));

    m_Dialog.onMarketOfferCreate(QStringLiteral("sell"), 5, 120, true);
    m_Dialog.onMarketOfferCreate(QStringLiteral("buy"), 0, 120, false);
    EXPECT_EQ(m_Sent, (QStringList{QStringLiteral("browse 3031"),
                                   QStringLiteral("create 1 type 3031 amount 5 price 120 anonymous 1")}));
    EXPECT_THROW(m_Dialog.onMarketOfferCreate(QStringLiteral("swap"), 5, 120, true), std::invalid_argument);
}

TEST_F(MarketDialog, theOfferListsNameTheirColumnsAndTheOfferFormItsFields)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    enterMarket(0);
    m_Dialog.onMarketCategoryItemSelected(3031, 0);
    TDialogTestWindow::settle();
    const auto shownTexts = [this](const char* Name)
    {
        QStringList Texts;
        QQuickItem* pRow = norva::test::findItem(m_Dialog.getDialogItem(), QString::fromLatin1(Name));
        if (pRow)
        {
            for (QQuickItem* pChild : pRow->childItems())
            {
                if (pChild->isVisible() && !pChild->property("text").toString().isEmpty())
                    Texts.append(pChild->property("text").toString());
            }
        }
        return Texts;
    };
    EXPECT_EQ(shownTexts("sellOffersHeadings"),
              (QStringList{"Object", "Trader", "Amount", "Piece price", "Total price", "Ends at"}));
    EXPECT_EQ(shownTexts("buyOffersHeadings"),
              (QStringList{"Object", "Trader", "Amount", "Piece price", "Total price", "Ends at"}));
    m_Dialog.getDialogItem()->setProperty("page", 2);
    TDialogTestWindow::settle();
    EXPECT_EQ(shownTexts("historicSellOffersHeadings"),
              (QStringList{"Object", "Amount", "Piece price", "Total price", "State"}));
    m_Dialog.getDialogItem()->setProperty("page", 0);
    TDialogTestWindow::settle();

    // The offer form says what its fields hold and what the total means for the offer's kind.
    QQuickItem* pCaption = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("totalCaption"));
    ASSERT_NE(pCaption, nullptr);
    EXPECT_EQ(pCaption->property("text").toString(), QStringLiteral("You pay:"));
    QStringList FormTexts;
    for (QQuickItem* pRow : pCaption->parentItem()->parentItem()->childItems())
    {
        for (QQuickItem* pChild : pRow->childItems())
        {
            FormTexts.append(pChild->property("text").toString());
        }
    }
    // The form's rows fit into the page beside the object list.
    QQuickItem* pPage = pCaption->parentItem()->parentItem();
    for (QQuickItem* pRow : pPage->childItems())
    {
        EXPECT_LE(pRow->implicitWidth(), pPage->width()) << pRow->metaObject()->className();
    }
    EXPECT_TRUE(FormTexts.contains(QStringLiteral("Amount:"))) << FormTexts.join('|').toStdString();
    EXPECT_TRUE(FormTexts.contains(QStringLiteral("Piece price:"))) << FormTexts.join('|').toStdString();
    QQuickItem* pSell = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("sellRadio"));
    ASSERT_NE(pSell, nullptr);
    pSell->setProperty("checked", true);
    EXPECT_EQ(pCaption->property("text").toString(), QStringLiteral("You receive:"));
}

// An offer list without offers says why: no object chosen yet, or none offered; and each of the
// object's properties stands on a line of its own.
TEST_F(MarketDialog, emptyListsSayWhyAndEveryPropertyHasItsOwnLine)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    enterMarket(0);
    TDialogTestWindow::settle();
    // Before a category or a name the object list asks for one; a name that finds nothing says so.
    QQuickItem* pObjectsEmpty = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("objectListEmpty"));
    ASSERT_NE(pObjectsEmpty, nullptr);
    ASSERT_TRUE(listedRows().isEmpty()) << listedRows().join(' ').toStdString();
    EXPECT_TRUE(pObjectsEmpty->isVisible());
    EXPECT_EQ(pObjectsEmpty->property("text").toString(), qtTrId("market_objects_choose_category_or_name"));
    ASSERT_NO_FATAL_FAILURE(typeName(QStringLiteral("qqq")));
    ASSERT_TRUE(listedRows().isEmpty()) << listedRows().join(' ').toStdString();
    EXPECT_EQ(pObjectsEmpty->property("text").toString(), QStringLiteral("No object of this kind is traded here."));
    QQuickItem* pSellEmpty = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("sellOffersEmpty"));
    QQuickItem* pBuyEmpty = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("buyOffersEmpty"));
    ASSERT_TRUE(pSellEmpty && pBuyEmpty);
    for (QQuickItem* pEmpty : {pSellEmpty, pBuyEmpty})
    {
        EXPECT_TRUE(pEmpty->isVisible());
        EXPECT_EQ(pEmpty->property("text").toString(), qtTrId("market_offers_choose_object"));
    }
    m_Dialog.onMarketCategoryItemSelected(3031, 0);
    m_pStorage->setOffers({3031, false, 0}, {{}, {offer(2, 1, 1, 9, 100)}});
    TDialogTestWindow::settle();
    for (QQuickItem* pList : norva::test::findItems(m_Dialog.getDialogItem(), QStringLiteral("buyOffersRows")))
    {
        QMetaObject::invokeMethod(pList, "forceLayout");
    }
    for (QQuickItem* pList : norva::test::findItems(m_Dialog.getDialogItem(), QStringLiteral("sellOffersRows")))
    {
        QMetaObject::invokeMethod(pList, "forceLayout");
    }
    EXPECT_TRUE(pBuyEmpty->isVisible());
    EXPECT_EQ(pBuyEmpty->property("text").toString(), QStringLiteral("No offers."));
    EXPECT_FALSE(pSellEmpty->isVisible()) << "a list with an offer shows it";
    // Beside the trader's column the offer's end time shows whole.
    norva::test::layOutAsTheNextFrame(m_Dialog.getDialogItem());
    const auto EndTimes = norva::test::findItems(m_Dialog.getDialogItem(), QStringLiteral("endsAtOrState"));
    ASSERT_FALSE(EndTimes.isEmpty());
    for (QQuickItem* pEnd : EndTimes)
    {
        EXPECT_FALSE(pEnd->property("text").toString().isEmpty());
        EXPECT_FALSE(norva::test::isTextCut(pEnd)) << pEnd->property("text").toString().toStdString() << " in "
                                                    << pEnd->width();
    }

    norva::market::TMarketItemDetails Details;
    Details.objectTypeId = 3031;
    Details.descriptions[norva::market::MarketDescriptionArmor] = QStringLiteral("4");
    Details.descriptions[norva::market::MarketDescriptionWeight] = QStringLiteral("0.10 oz");
    m_pStorage->setItemDetails(Details);
    TDialogTestWindow::settle();
    QQuickItem* pDetails = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("itemDetails"));
    ASSERT_NE(pDetails, nullptr);
    EXPECT_EQ(pDetails->property("lineCount").toInt(), 2) << pDetails->property("text").toString().toStdString();
}

TEST_F(MarketDialog, theOfferFormAsksForTheLargestAmountAndCreatesNoOfferBeyondIt)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    m_pSession->getPlayerData()->setBankGoldBalance(500);
    enterMarket(0);
    m_Dialog.onMarketCategoryItemSelected(3031, 0);
    TDialogTestWindow::settle();
    QQuickItem* pRoot = m_Dialog.getDialogItem();
    ASSERT_NE(pRoot, nullptr);
    QQuickItem* pAmount = norva::test::findItem(pRoot, QStringLiteral("amountField"));
    QQuickItem* pPrice = norva::test::findItem(pRoot, QStringLiteral("priceField"));
    QQuickItem* pSell = norva::test::findItem(pRoot, QStringLiteral("sellRadio"));
    QQuickItem* pCreate = norva::test::findItem(pRoot, QStringLiteral("createOfferButton"));
    ASSERT_TRUE(pAmount && pPrice && pSell && pCreate);

    // 500 gold buy four pieces at 100 with the fee of at least 20; the depot holds 40 to sell.
    struct TCase
    {
        bool sell;
        const char* price;
        int maximum;
    };
    for (const TCase& Case : {TCase{false, "100", 4}, TCase{true, "100", 40}, TCase{false, "1000", 0}})
    {
        pSell->setProperty("checked", Case.sell);
        pPrice->setProperty("text", QString::fromLatin1(Case.price));
        TDialogTestWindow::settle();
        EXPECT_EQ(view("maximumOfferCreationAmount").toInt(), Case.maximum) << Case.sell << " " << Case.price;
    }

    pSell->setProperty("checked", true);
    pPrice->setProperty("text", QStringLiteral("100"));
    pAmount->setProperty("text", QStringLiteral("41"));
    TDialogTestWindow::settle();
    EXPECT_FALSE(pCreate->property("enabled").toBool());
    QMetaObject::invokeMethod(pRoot, "createOffer");
    pAmount->setProperty("text", QStringLiteral("40"));
    TDialogTestWindow::settle();
    EXPECT_TRUE(pCreate->property("enabled").toBool());
    QMetaObject::invokeMethod(pRoot, "createOffer");
    EXPECT_EQ(m_Sent, (QStringList{QStringLiteral("browse 3031"),
                                   QStringLiteral("create 1 type 3031 amount 40 price 100 anonymous 0")}));
}

TEST_F(MarketDialog, priceTextsAddOrTakeTheFeeOfAtLeastOnePiece)
{
    EXPECT_TRUE(m_Dialog.getMarketFeeMultistring(0, 100000).startsWith(QStringLiteral("1,000")));
    EXPECT_TRUE(m_Dialog.getMarketFeeMultistring(0, 1).startsWith(QStringLiteral("20")));
    EXPECT_TRUE(m_Dialog.getMarketFeeMultistring(5, 0).startsWith(QStringLiteral("0")));
    EXPECT_TRUE(m_Dialog.getPriceOrProfitMultistring(100, 1000).startsWith(QStringLiteral("100,000")));
    EXPECT_TRUE(m_Dialog.getTotalPriceOrProfitMultistring(QStringLiteral("sell"), 100, 1000)
                    .startsWith(QStringLiteral("99,000")));
    EXPECT_TRUE(m_Dialog.getTotalPriceOrProfitMultistring(QStringLiteral("buy"), 100, 1000)
                    .startsWith(QStringLiteral("101,000")));
    EXPECT_THROW(m_Dialog.getTotalPriceOrProfitMultistring(QStringLiteral("Sell"), 1, 1), std::invalid_argument);
}

// The offer form shows what the pieces cost together and the fee the market takes for them.
TEST_F(MarketDialog, theOfferFormShowsThePriceAndTheFee)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    enterMarket(0);
    m_Dialog.onMarketCategoryItemSelected(3031, 0);
    TDialogTestWindow::settle();
    QQuickItem* pRoot = m_Dialog.getDialogItem();
    ASSERT_NE(pRoot, nullptr);
    QQuickItem* pAmount = norva::test::findItem(pRoot, QStringLiteral("amountField"));
    QQuickItem* pPrice = norva::test::findItem(pRoot, QStringLiteral("priceField"));
    QQuickItem* pPriceText = norva::test::findItem(pRoot, QStringLiteral("priceText"));
    QQuickItem* pFeeText = norva::test::findItem(pRoot, QStringLiteral("feeText"));
    ASSERT_TRUE(pAmount && pPrice);
    ASSERT_NE(pPriceText, nullptr);
    ASSERT_NE(pFeeText, nullptr);
    pAmount->setProperty("text", QStringLiteral("3"));
    pPrice->setProperty("text", QStringLiteral("25000"));
    TDialogTestWindow::settle();
    EXPECT_TRUE(pPriceText->isVisible());
    EXPECT_TRUE(pPriceText->property("text").toString().startsWith(QStringLiteral("75,000")));
    EXPECT_EQ(pFeeText->property("text").toString(), m_Dialog.getMarketFeeMultistring(3, 25000));
    EXPECT_FALSE(pFeeText->property("text").toString().isEmpty());
}

TEST_F(MarketDialog, potionsAndRunesLinkIntoTheStoreAndOtherCategoriesDoNot)
{
    struct TCase
    {
        int category;
        bool linked;
        int deeplink;
    };
    for (const TCase& Case : {TCase{10, true, 3}, TCase{12, true, 4}, TCase{7, false, 0}})
    {
        SCOPED_TRACE(Case.category);
        enterMarket(0);
        m_Sent.clear();
        m_Published.clear();
        m_Dialog.onMarketCategorySelected(Case.category, false, false, false, false, false);
        EXPECT_EQ(m_Dialog.getShowStoreDeeplink(), Case.linked);
        EXPECT_FALSE(m_Dialog.getEnableTierAndClassificationSelection());
        EXPECT_EQ(m_Dialog.getIndexOfSelectedTier(), -1);
        m_Dialog.onStoreDeeplinkClicked();
        if (!Case.linked)
        {
            EXPECT_TRUE(m_Published.empty());
            EXPECT_NE(m_Dialog.getDialogItem(), nullptr);
            continue;
        }
        EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
        EXPECT_EQ(m_Sent, QStringList{QStringLiteral("leave")});
        ASSERT_EQ(m_Published.size(), 1u);
        const auto* pOpen = dynamic_cast<norva::input::TGameActionOpenStore*>(m_Published.front().get());
        ASSERT_NE(pOpen, nullptr);
        EXPECT_EQ(pOpen->getParameters().openType, norva::store::TStoreOpenParameters::OpenCategoryDeeplink);
        EXPECT_EQ(pOpen->getParameters().categoryDeeplink, Case.deeplink);
        EXPECT_EQ(pOpen->getParameters().offerDeeplink, -1);
    }
    m_Published.clear();
    m_Dialog.onGetCoinsButtonClicked();
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published.front()->getType(), norva::input::GameActionType::OpenNorvaStoreGetCoinsUrl);
}

} // namespace
} // namespace marketcontrollertest
