// The character trade dialog on its real QML over a started test session: what opening it asks
// of the server, how the server's bounds clamp the configuration, how choices travel in the check
// and the confirmation, how the check's summary becomes the confirmation list, and the list
// models and highlight proxies behind its columns.
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"
#include "testgamesession.h"

#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionopentradecharacterdialog.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "shared/imageproviders.h"
#include "shared/timeformatting.h"
#include "trade/charactertrade/charactertradeprotocolmessagehandler.h"
#include "trade/charactertrade/charactertradestorage.h"
#include "trade/ui/charactertrade/characterauctionconfiguration.h"
#include "trade/ui/charactertrade/charactertradedialogcontroller.h"
#include "trade/ui/charactertrade/charactertradelistmodels.h"
#include "trade/ui/charactertrade/qmlcharacterdata.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

namespace pb = norva::protobuf::protocol;
using norva::test::TDialogTestWindow;
using norva::trade::TCharacterTradeCharacterInfo;
using norva::trade::TCharacterTradeDialogController;
using norva::trade::TCharacterTradeNotification;
using norva::trade::THighlightItem;
using norva::trade::TItemHighlightsSortProxyModel;
using norva::trade::TTextualHighlight;
using norva::trade::TTextualHighlightsSortProxyModel;

template <class TProxy>
std::vector<uint> column(const TProxy& Proxy, int Role)
{
    std::vector<uint> Values;
    for (int Row = 0; Row < Proxy.rowCount(); ++Row)
        Values.push_back(Proxy.index(Row, 0).data(Role).toUInt());
    return Values;
}

class CharacterTradeDialog : public testing::Test
{
protected:
    CharacterTradeDialog()
    {
        m_Placeholder.setParentItem(m_Window.contentItem());
        // The highlights' category icons come from the program's image providers.
        ::shared::registerImageProviders(m_Window.engine());
        m_Placeholder.setSize(QSizeF(1400, 900));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        QObject::connect(handler().get(),
                         &norva::trade::TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction,
                         [this](const pb::GameclientMessageCharacterTradeConfigurationAction& Message)
                         { m_Sent.push_back(Message); });
        m_Dialog.setGameSession(m_pSession);
    }

    ~CharacterTradeDialog() override
    {
        m_Dialog.close();
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    std::shared_ptr<norva::trade::TCharacterTradeStorage> storage() const
    {
        return m_pSession->findPart<norva::trade::TCharacterTradeStorage>();
    }
    std::shared_ptr<norva::trade::TCharacterTradeProtocolMessageHandler> handler() const
    {
        return m_pSession->findPart<norva::trade::TCharacterTradeProtocolMessageHandler>();
    }

    void open()
    {
        m_Dialog.handleGameAction(std::make_shared<norva::input::TGameActionOpenTradeCharacterDialog>());
        TDialogTestWindow::settle();
    }

    static TCharacterTradeCharacterInfo character(std::vector<norva::trade::TCharacterTradeSellCondition> Conditions,
                                                  const QString& Name = QStringLiteral("Aldo Fen"))
    {
        TCharacterTradeCharacterInfo Info;
        Info.characterName = Name;
        Info.level = 120;
        Info.minimumAuctionEndTimestamp = 1000;
        Info.maximumAuctionEndTimestamp = 2000;
        Info.minimumAllowedMinimumBid = 57;
        Info.sellConditions = std::move(Conditions);
        return Info;
    }

    static std::vector<QString> texts(const norva::trade::TCharacterTradeNotificationsAbstractListModel& Model)
    {
        std::vector<QString> Texts;
        for (const TCharacterTradeNotification& Row : Model.getValues())
            Texts.push_back(Row.text);
        return Texts;
    }

    norva::trade::TCharacterAuctionConfiguration& configuration() const { return m_Dialog.getAuctionConfiguration(); }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    mutable TCharacterTradeDialogController m_Dialog{m_Window.engine(), &m_Placeholder};
    std::vector<pb::GameclientMessageCharacterTradeConfigurationAction> m_Sent;
};

TEST_F(CharacterTradeDialog, OpeningShowsTheQmlAsksForTheDataAndResetsTheConfiguration)
{
    configuration().setMinimumBid(500);
    m_Dialog.addHighlight(4);
    QSignalSpy Unfulfilled(&m_Dialog, &TCharacterTradeDialogController::hasUnfulfilledConditionsChanged);
    open();
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_TRUE(m_Dialog.getDialogItem()->isVisible());
    ASSERT_EQ(m_Sent.size(), 2U);
    EXPECT_EQ(m_Sent[0].action(), pb::REQUEST_BASE_DATA);
    EXPECT_EQ(m_Sent[1].action(), pb::REQUEST_HIGHLIGHTS);
    EXPECT_TRUE(m_Dialog.hasUnfulfilledConditions());
    EXPECT_TRUE(m_Dialog.hasConfirmationError());
    EXPECT_EQ(Unfulfilled.size(), 1);
    EXPECT_EQ(configuration().getMinimumBid(), 0);
    EXPECT_EQ(configuration().getSelectedHighlightCount(), 0);

    // Another action leaves the dialog alone.
    m_Dialog.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(1));
    EXPECT_EQ(m_Sent.size(), 2U);
}

TEST_F(CharacterTradeDialog, TheCharacterFillsTheConditionsAndTheBoundsClampTheChoices)
{
    struct TCase
    {
        const char* name;
        int chosenEnd;
        int chosenBid;
        int expectedEnd;
        int expectedBid;
    };
    const TCase Cases[] = {
        {"no end chosen yet", 0, 0, 2000, 57},
        {"within the bounds", 1500, 58, 1500, 58},
        {"beyond the maximum", 2500, 900, 2000, 900},
    };
    open();
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        configuration().setAuctionEndTimestamp(Case.chosenEnd);
        configuration().setMinimumBid(Case.chosenBid);
        storage()->setCharacterInfo(
            character({{QStringLiteral("No house"), true}, {QStringLiteral("No guild"), false}}));
        EXPECT_EQ(configuration().getAuctionEndTimestamp(), Case.expectedEnd);
        EXPECT_EQ(configuration().getMinimumBid(), Case.expectedBid);
        EXPECT_EQ(configuration().getMinimumAuctionEndTimestamp(), 1000);
        EXPECT_EQ(configuration().getMaximumAuctionEndTimestamp(), 2000);
        EXPECT_EQ(configuration().getMinimumMinimumBid(), 57);
    }
    EXPECT_EQ(m_Dialog.getCharacterData().getCharacterName(), QStringLiteral("Aldo Fen"));
    EXPECT_EQ(texts(m_Dialog.getConditionsModel()), (std::vector<QString>{"No house", "No guild"}));
    EXPECT_EQ(m_Dialog.getConditionsModel()
                  .index(1)
                  .data(258)
                  .value<norva::qmlcomponents::TNorvaEnumsQmlType::EYesNoWarning>(),
              norva::qmlcomponents::TNorvaEnumsQmlType::No);
    EXPECT_TRUE(m_Dialog.hasUnfulfilledConditions());
    TDialogTestWindow::settle();
    const QList<QQuickItem*> Rows = norva::test::findItems(m_Dialog.getDialogItem(), "conditionRow");
    ASSERT_EQ(Rows.size(), 2);
    EXPECT_TRUE(Rows[1]->property("text").toString().endsWith("No guild"));

    storage()->setCharacterInfo(character({}));
    EXPECT_FALSE(m_Dialog.hasUnfulfilledConditions()) << "no conditions means none unfulfilled";
}

TEST_F(CharacterTradeDialog, AskingAgainFromTheDialogSendsTheConditionsRequest)
{
    open();
    storage()->setCharacterInfo(character({{QStringLiteral("No house"), true}}));
    ASSERT_FALSE(m_Dialog.hasUnfulfilledConditions());
    QQuickItem* pButton = norva::test::findItem(m_Dialog.getDialogItem(), "conditionsRefreshButton");
    ASSERT_NE(pButton, nullptr);
    ASSERT_TRUE(pButton->isVisible());
    const QPointF Centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2));
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
    TDialogTestWindow::settle();
    ASSERT_EQ(m_Sent.size(), 3U);
    EXPECT_EQ(m_Sent[2].action(), pb::REQUEST_BASE_DATA);
    EXPECT_FALSE(m_Sent[2].has_configuration());
    EXPECT_TRUE(m_Dialog.hasUnfulfilledConditions()) << "until the server answers";
}

TEST_F(CharacterTradeDialog, ChoicesTravelInTheirOwnListsAndAStoreItemGoesWithTierZero)
{
    open();
    storage()->setItems({{3031, 2, 5}, {2400, 0, 1}});
    storage()->setStoreItems({{3031, 0, 2}});
    storage()->setTextualCategories(
        {{norva::trade::ECharacterTradeHighlightCategory::Skills, "Skills", {{7, "Magic 90"}}}});
    EXPECT_EQ(m_Dialog.getHighlightsModel().rowCount(), 2);
    configuration().setMinimumBid(900);
    configuration().setAuctionEndTimestamp(1500);

    m_Dialog.addHighlight(3031 + 65535);
    m_Dialog.addHighlight(7);
    m_Dialog.addItem(3031, 256 + 2); // only the low 8 bits of the tier count
    EXPECT_EQ(configuration().getSelectedHighlights()->count(68566), 1U);
    EXPECT_EQ(configuration().getSelectedItemCount(), 1);
    EXPECT_EQ(m_Dialog.getHighlightsModel().rowCount(), 0);
    EXPECT_EQ(m_Dialog.getOverviewHighlightsModel().rowCount(), 2);
    EXPECT_EQ(column(m_Dialog.getItemsModel(), 257), std::vector<uint>{2400});
    EXPECT_EQ(column(m_Dialog.getOverviewItemsModel(), 257), std::vector<uint>{3031});
    // Under the featured list the dialog counts the choice; the store item is one of the highlights.
    const QQuickItem* pCounts = norva::test::findItem(m_Dialog.getDialogItem(), "featuredCountsText");
    ASSERT_NE(pCounts, nullptr);
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(pCounts->property("text").toString(), QStringLiteral("Featured items: 1, highlights: 2"));
    // The featured highlights start with their categories' icons: the skill's, then the store's.
    QStringList Icons;
    for (QQuickItem* pRow : norva::test::findItems(norva::test::findItem(m_Dialog.getDialogItem(), "overviewList"),
                                                   QStringLiteral("highlightRow")))
    {
        const QQuickItem* pIcon = norva::test::findItem(pRow, QStringLiteral("highlightIcon"));
        ASSERT_NE(pIcon, nullptr);
        EXPECT_EQ(pIcon->property("status").toInt(), 1) << "the icon loads";
        Icons.append(pIcon->property("source").toString());
    }
    EXPECT_EQ(Icons.size(), 2);
    EXPECT_TRUE(Icons.contains(::shared::characterTradeCategoryImageSource(
        int(norva::trade::ECharacterTradeHighlightCategory::Skills))));
    EXPECT_TRUE(Icons.contains(::shared::characterTradeCategoryImageSource(
        int(norva::trade::ECharacterTradeHighlightCategory::StoreItems))));

    m_Dialog.requestCheckConfiguration();
    m_Dialog.requestConfirmConfiguration();
    ASSERT_EQ(m_Sent.size(), 4U);
    for (const auto& Message : {m_Sent[2], m_Sent[3]})
    {
        const pb::CharacterTradeConfigurationRequest& Request = Message.configuration();
        EXPECT_EQ(Request.minimum_bid(), 900U);
        EXPECT_EQ(Request.auction_end(), 1500U);
        ASSERT_EQ(Request.highlighted_items_size(), 1);
        EXPECT_EQ(Request.highlighted_items(0).type_id(), 3031U);
        EXPECT_EQ(Request.highlighted_items(0).upgrade_tier(), 2U);
        ASSERT_EQ(Request.highlighted_store_items_size(), 1);
        EXPECT_EQ(Request.highlighted_store_items(0).type_id(), 3031U);
        EXPECT_EQ(Request.highlighted_store_items(0).upgrade_tier(), 0U);
        ASSERT_EQ(Request.highlight_ids_size(), 1);
        EXPECT_EQ(Request.highlight_ids(0), 7U);
    }
    EXPECT_EQ(m_Sent[2].action(), pb::CHECK_CONFIGURATION);
    EXPECT_EQ(m_Sent[3].action(), pb::CONFIRM_CONFIGURATION);

    // New items from the server drop the item choice and offer every item again.
    storage()->setItems({{3031, 2, 5}, {2400, 0, 1}});
    EXPECT_EQ(configuration().getSelectedItemCount(), 0);
    EXPECT_EQ(column(m_Dialog.getItemsModel(), 257), (std::vector<uint>{2400, 3031}));
    EXPECT_EQ(m_Dialog.getOverviewItemsModel().rowCount(), 0);
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(pCounts->property("text").toString(), QStringLiteral("Featured items: 0, highlights: 2"));
}

TEST_F(CharacterTradeDialog, TheSummaryBecomesTheConfirmationListOnlyWithAFee)
{
    open();
    storage()->setCharacterInfo(character({}));
    configuration().setMinimumBid(900);
    configuration().setAuctionEndTimestamp(1500);
    m_Dialog.requestCheckConfiguration();
    EXPECT_TRUE(m_Dialog.hasConfirmationError());
    EXPECT_EQ(storage()->getAuctionFee(), 0);

    storage()->setSummary({QStringLiteral("Too {#ff0000|new}")}, 0);
    EXPECT_TRUE(texts(m_Dialog.getConfirmationsModel()).empty());
    EXPECT_TRUE(m_Dialog.hasConfirmationError()) << "a summary without a fee keeps the flag";

    storage()->setSummary({QStringLiteral("Too {#ff0000|new}")}, 450);
    std::vector<QString> Rows = texts(m_Dialog.getConfirmationsModel());
    ASSERT_EQ(Rows.size(), 7U);
    EXPECT_EQ(Rows[0], QStringLiteral("Too {#ff0000|new}")) << "server texts are not converted";
    EXPECT_TRUE(Rows[1].contains("Aldo Fen") && Rows[1].contains("900") && Rows[1].contains("<font color="))
        << Rows[1].toStdString();
    EXPECT_FALSE(Rows[1].contains("{#"));
    EXPECT_TRUE(Rows[2].contains(::shared::formatTimestamp(1500, true))) << Rows[2].toStdString();
    EXPECT_TRUE(Rows[3].contains("450"));
    const auto Status = [&](int Row) { return m_Dialog.getConfirmationsModel().getValues()[std::size_t(Row)].status; };
    EXPECT_EQ(Status(0), 1);
    EXPECT_EQ(Status(3), 0);
    EXPECT_EQ(Status(6), 2);
    EXPECT_TRUE(m_Dialog.hasConfirmationError());

    storage()->setSummary({}, 450);
    EXPECT_FALSE(m_Dialog.hasConfirmationError());
    EXPECT_EQ(texts(m_Dialog.getConfirmationsModel()).size(), 6U);
    TDialogTestWindow::settle();
    EXPECT_EQ(norva::test::findItems(m_Dialog.getDialogItem(), "confirmationRow").size(), 6);
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
        m_Window.window()->grabWindow().save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") +
                                             "/character-trade-confirmations.png");
}

TEST_F(CharacterTradeDialog, TheCharacterNameShowsAsItIsWritten)
{
    open();
    // Markup, colour braces and a place marker in the server's name.
    storage()->setCharacterInfo(character({}, QStringLiteral("<b>{#00ff00|%2}</b>")));
    configuration().setMinimumBid(900);
    m_Dialog.requestCheckConfiguration();
    storage()->setSummary({}, 450);
    const std::vector<QString> Rows = texts(m_Dialog.getConfirmationsModel());
    ASSERT_FALSE(Rows.empty());
    EXPECT_TRUE(Rows[0].contains(QStringLiteral(">&lt;b&gt;{#00ff00|%2}&lt;/b&gt;</font>")) &&
                Rows[0].contains(QStringLiteral(">900</font>")))
        << Rows[0].toStdString();
}

TEST_F(CharacterTradeDialog, ANewSessionClosesTheDialogAndWithoutOneNothingIsSent)
{
    open();
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    m_Dialog.setGameSession(nullptr);
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    const std::size_t Sent = m_Sent.size();
    m_Dialog.requestConditions();
    m_Dialog.requestCheckConfiguration();
    storage()->setItems({{3031, 0, 1}});
    EXPECT_EQ(m_Sent.size(), Sent);
    EXPECT_EQ(m_Dialog.getItemsModel().rowCount(), 0) << "the old session's storage is no longer followed";
}

TEST(CharacterTradeHighlightProxies, FilterAndOrderFollowTheRules)
{
    auto pSelected = std::make_shared<norva::trade::THighlightIdSet>();
    TTextualHighlightsSortProxyModel Textual(TItemHighlightsSortProxyModel::SelectionMode, pSelected);
    QSignalSpy FilterChanged(&Textual, &TTextualHighlightsSortProxyModel::filterStringChanged);
    Textual.setHighlightRows({{"", "Skills", 1, "Sword fighting 80"},
                              {"", "achievements", 2, "First steps"},
                              {"", "Outfits", 3, "Citizen"},
                              {"", "Skills", 4, "Axe fighting 20"},
                              {"", "Swordsmen", 5, "Honorary member"}});
    EXPECT_EQ(FilterChanged.size(), 1) << "replacing the rows announces the emptied filter";
    EXPECT_EQ(column(Textual, 258), (std::vector<uint>{2, 3, 1, 4, 5}));
    Textual.setFilterString("SWORD");
    EXPECT_EQ(column(Textual, 258), (std::vector<uint>{1, 5}));
    Textual.setFilterString("SWORD");
    EXPECT_EQ(FilterChanged.size(), 2);
    Textual.setHighlightRows({{"", "Skills", 1, "Sword fighting 80"}});
    EXPECT_EQ(Textual.getFilterString(), QString());
    EXPECT_EQ(FilterChanged.size(), 3);

    auto pItems = std::make_shared<norva::trade::THighlightedObjectSet>();
    TItemHighlightsSortProxyModel Items(TItemHighlightsSortProxyModel::SelectionMode, pItems);
    TItemHighlightsSortProxyModel Overview(TItemHighlightsSortProxyModel::OverviewMode, pItems);
    const std::vector<THighlightItem> Rows = {
        {3031, 1, "Magic Sword", "", 1}, {400, 0, "shield", "", 1}, {3031, 2, "Magic Sword", "", 1}};
    Items.setHighlightRows(Rows);
    Overview.setHighlightRows(Rows);
    Items.setFilterString("sword");
    EXPECT_EQ(column(Items, 261), (std::vector<uint>{1, 2}));
    pItems->insert({3031, 1});
    Items.invalidate();
    Overview.invalidate();
    EXPECT_EQ(column(Items, 261), std::vector<uint>{2}) << "the same id with another tier stays";
    EXPECT_EQ(column(Overview, 261), std::vector<uint>{1});
}

TEST(CharacterTradeNotifications, AGrowingListReportsTheNewRowsInsertedAndTheOldOnesChanged)
{
    norva::trade::TCharacterTradeNotificationsAbstractListModel Model;
    Model.setRows({{"a", 0}, {"b", 1}, {"c", 2}});
    QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    QSignalSpy Reset(&Model, &QAbstractItemModel::modelReset);
    QSignalSpy Count(&Model, &norva::trade::TCharacterTradeNotificationsAbstractListModel::rowCountChanged);
    Model.setRows({{"a", 0}, {"b", 1}, {"c", 2}, {"d", 0}, {"e", 1}});
    ASSERT_EQ(Inserted.size(), 1);
    EXPECT_EQ(Inserted[0][1].toInt(), 3);
    EXPECT_EQ(Inserted[0][2].toInt(), 4);
    ASSERT_EQ(Changed.size(), 1);
    EXPECT_EQ(Changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(Changed[0][1].toModelIndex().row(), 2);
    EXPECT_EQ(Reset.size(), 0);
    EXPECT_EQ(Count.size(), 1);
    EXPECT_EQ(Model.property("count").toInt(), 5);
    EXPECT_FALSE(Model.index(0).data(300).isValid());

    Model.setRows({{"x", 2}});
    EXPECT_EQ(Model.property("count").toInt(), 1);
    EXPECT_EQ(Model.index(0).data(257).toString(), QStringLiteral("x"));
}

} // namespace
