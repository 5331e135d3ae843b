// The loot and waste analysers: the object list's merge and roles, and the controller in both
// modes on its real QML over a real test session's gain and waste storage, with its premium
// gating, menus, gauge target and reset.
#include "../../cyclopedia/lootanalysertestfixture.h"
#include "../contextmenu/contextmenutestsupport.h"
#include "gaugetestsupport.h"
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "cyclopedia/analyserrecords.h"
#include "cyclopedia/gainwastestorage.h"
#include "game/premiumtimestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/analysers/analyserwidgetkinds.h"
#include "gamewindow/analysers/lootandwastewidgetcontroller.h"
#include "gamewindow/analysers/loottrackingwidgetcontroller.h"
#include "gamewindow/analysers/qmlgainwastemodel.h"
#include "gamewindow/sidebar/sidebarqmltypes.h"
#include "input/actions/gameactionopenstore.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/lenshelp/lenshelpqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "shared/imageproviders.h"
#include "shared/numerichelpers.h"
#include "support/clientprocess.h"
#include "support/graphicsresource.h"
#include "support/legibility.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>
#include <QVector2D>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{

using norva::gamewindow::TLootAndWasteWidgetController;
using norva::gamewindow::TQmlGainWasteModel;

QString firstRendering(const QString& MultiText)
{
    return MultiText.split(QChar(0x9C)).first();
}

TQmlGainWasteModel::TRow gainWasteRow(std::uint32_t Type, const char* Name, std::uint32_t Count,
                                      std::uint64_t UnitValue = 1)
{
    TQmlGainWasteModel::TRow Row;
    Row.objectType = Type;
    Row.name = QString::fromUtf8(Name);
    Row.count = Count;
    Row.unitValue = UnitValue;
    return Row;
}

std::vector<std::uint32_t> modelTypes(const TQmlGainWasteModel& Model)
{
    std::vector<std::uint32_t> Types;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
    {
        Types.push_back(Model.data(Model.index(Row), TQmlGainWasteModel::AppearanceIdRole).toUInt());
    }
    return Types;
}

TEST(QmlGainWasteModel, MergingInsertsRemovesAndUpdatesRowByRowInTypeOrder)
{
    TQmlGainWasteModel Model;
    Model.merge({gainWasteRow(5, "a", 1), gainWasteRow(9, "b", 1), gainWasteRow(12, "c", 1)});
    ASSERT_EQ(modelTypes(Model), (std::vector<std::uint32_t>{5, 9, 12}));

    QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    QSignalSpy Count(&Model, &TQmlGainWasteModel::rowCountChanged);
    // 7 comes in before 9, 5 goes, 9 changes its count, 12 its name alone, 20 and 30 are appended.
    Model.merge({gainWasteRow(7, "x", 1), gainWasteRow(9, "b", 4), gainWasteRow(12, "c2", 1), gainWasteRow(20, "d", 1),
                 gainWasteRow(30, "e", 1)});
    EXPECT_EQ(modelTypes(Model), (std::vector<std::uint32_t>{7, 9, 12, 20, 30}));
    ASSERT_EQ(Inserted.count(), 2);
    EXPECT_EQ(Inserted[1][1].toInt(), 3) << "the trailing rows come in one insertion";
    EXPECT_EQ(Inserted[1][2].toInt(), 4);
    EXPECT_EQ(Removed.count(), 1);
    ASSERT_EQ(Changed.count(), 2);
    EXPECT_EQ(Changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(Changed[0][2].value<QVector<int>>().size(), 6) << "a count change announces six roles";
    EXPECT_EQ(Changed[1][0].toModelIndex().row(), 2);
    EXPECT_EQ(Changed[1][2].value<QVector<int>>(), QVector<int>{TQmlGainWasteModel::ItemNameRole});
    EXPECT_EQ(Count.count(), 1);

    // The remaining rows go in one removal.
    Removed.clear();
    Model.merge({gainWasteRow(7, "x", 1)});
    ASSERT_EQ(Removed.count(), 1);
    EXPECT_EQ(Removed[0][1].toInt(), 1);
    EXPECT_EQ(Removed[0][2].toInt(), 4);
    EXPECT_EQ(Model.rowCount(), 1);
}

TEST(QmlGainWasteModel, RolesCapTheSlotCountAndNeverWrapTheValueOfTheCount)
{
    const norva::test::TEnglishTexts Texts;
    TQmlGainWasteModel Model;
    const std::uint64_t Huge = std::numeric_limits<std::uint64_t>::max() / 2;
    Model.merge({gainWasteRow(4, "pebble", 300, 1250), gainWasteRow(6, "heap", 3, Huge)});
    const auto role = [&Model](int Row, int Role) { return Model.data(Model.index(Row), Role); };
    EXPECT_EQ(role(0, TQmlGainWasteModel::ItemCountRole).toInt(), 255);
    EXPECT_EQ(firstRendering(role(0, TQmlGainWasteModel::ItemCountStringRole).toString()), QStringLiteral("300"));
    EXPECT_EQ(role(0, TQmlGainWasteModel::ItemValueStringRole).toString(), QStringLiteral("1,250"));
    EXPECT_EQ(role(0, TQmlGainWasteModel::ItemValueForCountStringRole).toString(), QStringLiteral("375,000"));
    EXPECT_EQ(role(0, TQmlGainWasteModel::ItemNameRole).toString(), QStringLiteral("pebble"));
    EXPECT_EQ(role(1, TQmlGainWasteModel::ItemValueForCountStringRole).toString(),
              QLocale(QLocale::English, QLocale::AnyCountry).toString(std::numeric_limits<qulonglong>::max()))
        << "a product past 64 bits shows the largest value, not a wrapped one";
    EXPECT_FALSE(role(0, TQmlGainWasteModel::ItemHookDirectionRole + 1).isValid());
    EXPECT_FALSE(Model.data(Model.index(2), TQmlGainWasteModel::ItemNameRole).isValid());
    EXPECT_FALSE(Model.data(QModelIndex(), TQmlGainWasteModel::ItemNameRole).isValid());
    EXPECT_EQ(Model.roleNames().value(TQmlGainWasteModel::ItemNameRole), QByteArray("itemName"));
    EXPECT_EQ(int(TQmlGainWasteModel::ItemNameRole), 257);
}

constexpr quint32 LootCharacterId = 5120;

class LootAndWasteWidgetTest : public testing::Test
{
protected:
    LootAndWasteWidgetTest()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        // The tooltips of the widget's icon buttons.
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        norva::qmlcomponents::registerLenshelpQmlTypes();
        norva::gamewindow::registerSidebarQmlTypes();
        ::shared::registerImageProviders(m_Menu.window.engine());
        // The session values objects with the loot world's appearances and prices.
        m_Services.pAppearancesManager = m_World.pAppearances;
        m_Services.pInstanceFactory = m_World.pFactory;
        m_Services.pItemPrices = m_World.pPrices;
        m_pSession = m_Services.makeSession();
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(LootCharacterId);
        m_pStorage = m_pSession->findPart<norva::cyclopedia::TGainWasteStorage>();
    }

    std::unique_ptr<TLootAndWasteWidgetController> openWidget(int Mode)
    {
        auto pWidget =
            std::make_unique<TLootAndWasteWidgetController>(Mode, m_Menu.window.contentItem(), m_Menu.window.engine());
        pWidget->connectToGameSession(m_pSession);
        pWidget->setPremiumTimeStorage(m_pPremium);
        return pWidget;
    }

    void setPremium(bool Premium) { m_pPremium->setPremiumTime(Premium, Premium ? 4000000000u : 0u); }

    norva::cyclopedia::TGainWasteItemRecord record(std::uint16_t Type, std::uint8_t Count = 0) const
    {
        return norva::cyclopedia::TGainWasteItemRecord(QStringLiteral("loot"), m_World.object(Type, Count));
    }

    // The menu's entries as "text|hint|checked", "-" for a separator.
    std::vector<std::string> menuRows() const
    {
        std::vector<std::string> Rows;
        for (QObject* pObject : m_Menu.menu->getEntries())
        {
            auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            if (pEntry->isSeparator())
            {
                Rows.push_back("-");
                continue;
            }
            std::string Row = pEntry->getText().toStdString() + "|" + pEntry->getShortcutString().toStdString();
            if (pEntry->isCheckable())
            {
                Row += pEntry->isChecked() ? "|on" : "|off";
            }
            Rows.push_back(Row);
        }
        return Rows;
    }

    norva::contracts::TContextMenuEntryItem* entry(const char* TextId) const
    {
        for (QObject* pObject : m_Menu.menu->getEntries())
        {
            auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            if (!pEntry->isSeparator() && pEntry->getText() == qtTrId(TextId))
            {
                return pEntry;
            }
        }
        ADD_FAILURE() << "no entry " << TextId;
        return nullptr;
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TContextMenuFixture m_Menu;
    norva::test::TTempInstallation m_Installation;
    norva::test::TLootWorld m_World;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession;
    std::shared_ptr<norva::cyclopedia::TGainWasteStorage> m_pStorage;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<norva::game::TPremiumTimeStorage>(m_World.pClock);
};

TEST_F(LootAndWasteWidgetTest, TheLootWidgetShowsTheLootedObjectsAndFiguresOnItsQml)
{
    ASSERT_TRUE(m_pStorage);
    const auto pLoot = openWidget(TLootAndWasteWidgetController::LootMode);
    ASSERT_NE(pLoot->getWidgetItem(), nullptr);
    EXPECT_EQ(pLoot->getWidgetItem()->property("widgetController").value<QObject*>(), pLoot.get());

    QSignalSpy Values(pLoot.get(), &TLootAndWasteWidgetController::gainWasteValueChanged);
    m_pStorage->addLootedItem(record(norva::test::LootSword));
    m_pStorage->addLootedItem(record(norva::test::LootPotion, 3));
    m_pStorage->addLootedItem(record(norva::test::LootSword));
    m_pStorage->addWastedItem(record(norva::test::LootGem));
    EXPECT_GE(Values.count(), 3);
    // Item signals within one pass of the event loop lead to one refresh.
    EXPECT_TRUE(pLoot->isRefreshPending());
    EXPECT_EQ(pLoot->getModel().rowCount(), 0);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pLoot->getModel().rowCount() == 2; }));
    EXPECT_EQ(modelTypes(pLoot->getModel()),
              (std::vector<std::uint32_t>{norva::test::LootSword, norva::test::LootPotion}));

    // Two swords worth 100 and three draughts worth 50 (their market-free trader price).
    const auto Total = m_pStorage->getLootedMetrics().totalValue;
    EXPECT_EQ(firstRendering(pLoot->getGainWasteValueString()),
              QLocale(QLocale::English, QLocale::AnyCountry).toString(qulonglong(Total)));
    EXPECT_GT(Total, 0u);
    EXPECT_GT(pLoot->getGainWastePerHour(), 0.0);

    // The graph: 60 points from 60 minutes before now to the last minute.
    const QVariantList& Graph = pLoot->getGainWasteHistory();
    ASSERT_EQ(Graph.size(), 60);
    EXPECT_FLOAT_EQ(Graph.front().value<QVector2D>().x(), -60.0f);
    EXPECT_FLOAT_EQ(Graph.back().value<QVector2D>().x(), -1.0f);
    EXPECT_GT(Graph.back().value<QVector2D>().y(), 0.0f);
    EXPECT_GE(pLoot->getGainWasteGraphMaxY(), Graph.back().value<QVector2D>().y());

    // The QML shows one slot per object.
    QQuickItem* pRepeater = nullptr;
    for (QQuickItem* pItem : norva::test::findItems(pLoot->getWidgetItem(), QStringLiteral("objectRepeater")))
    {
        pRepeater = pItem;
    }
    ASSERT_NE(pRepeater, nullptr);
    EXPECT_EQ(pRepeater->property("count").toInt(), 2);
    EXPECT_EQ(norva::test::findItems(pLoot->getWidgetItem(), QStringLiteral("objectSlot")).size(), 2);

    // The waste analyser over the same storage shows only what was used up.
    const auto pWaste = openWidget(TLootAndWasteWidgetController::WasteMode);
    EXPECT_EQ(modelTypes(pWaste->getModel()), (std::vector<std::uint32_t>{norva::test::LootGem}));
    EXPECT_EQ(pWaste->getTranslationPrefix(), QStringLiteral("waste_"));
    EXPECT_TRUE(pWaste->isGaugeMirrored());
    EXPECT_FALSE(pLoot->isGaugeMirrored());
    EXPECT_EQ(pLoot->getModel().rowCount(), 2);

    // Lens help explains each widget in its own mode's words.
    for (const auto& [pWidget, Prefix] : {std::pair<TLootAndWasteWidgetController*, QString>{pLoot.get(), "loot_"},
                                          std::pair<TLootAndWasteWidgetController*, QString>{pWaste.get(), "waste_"}})
    {
        QQuickItem* pLenshelp = norva::test::findItem(pWidget->getWidgetItem(), QStringLiteral("lootAndWasteLenshelp"));
        ASSERT_NE(pLenshelp, nullptr) << Prefix.toStdString();
        EXPECT_EQ(pLenshelp->property("caption").toString(), qtTrId(qPrintable(Prefix + "lenshelp_caption")));
        EXPECT_EQ(pLenshelp->property("content").toString(), qtTrId(qPrintable(Prefix + "lenshelp")));
        EXPECT_NE(pLenshelp->property("content").toString(), Prefix + "lenshelp") << "the text has an English text";
    }
}

// The objects shown are those of the last hour, each with the count looted in it, while the total
// value keeps the whole session.
TEST_F(LootAndWasteWidgetTest, TheObjectsAreThoseOfTheLastHourWhileTheTotalKeepsTheSession)
{
    const auto pLoot = openWidget(TLootAndWasteWidgetController::LootMode);
    const auto count = [&]
    { return pLoot->getModel().data(pLoot->getModel().index(0), TQmlGainWasteModel::ItemCountRole); };
    const auto slotsShown = [&]
    { return norva::test::findItems(pLoot->getWidgetItem(), QStringLiteral("objectSlot")).size(); };
    ::shared::TMilliseconds Now(1000);
    m_pStorage->updateForNextFrame(Now);
    m_pStorage->addLootedItem(record(norva::test::LootSword));
    m_pStorage->addLootedItem(record(norva::test::LootSword));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pLoot->getModel().rowCount() == 1; }));
    EXPECT_EQ(count().toInt(), 2);
    const auto Total = m_pStorage->getLootedMetrics().totalValue;
    ASSERT_GT(Total, 0u);

    const auto passMinutes = [&](int Minutes)
    {
        for (int Minute = 0; Minute < Minutes; ++Minute)
        {
            Now += ::shared::TMilliseconds(60000);
            m_pStorage->updateForNextFrame(Now);
        }
        QCoreApplication::processEvents();
    };
    passMinutes(58);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !pLoot->isRefreshPending(); }));
    EXPECT_EQ(pLoot->getModel().rowCount(), 1) << "looted within the hour";
    passMinutes(3);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pLoot->getModel().rowCount() == 0; }));
    EXPECT_EQ(slotsShown(), 0);
    EXPECT_EQ(m_pStorage->getLootedMetrics().totalValue, Total);
    EXPECT_EQ(firstRendering(pLoot->getGainWasteValueString()),
              QLocale(QLocale::English, QLocale::AnyCountry).toString(qulonglong(Total)));

    // A new sword counts from one again.
    m_pStorage->addLootedItem(record(norva::test::LootSword));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pLoot->getModel().rowCount() == 1; }));
    EXPECT_EQ(count().toInt(), 1);
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return slotsShown() == 1; }));
}

// A total too long for a narrow column shows in the first of its renderings that fits (the
// thousands as "k"), never as a number cut short.
TEST_F(LootAndWasteWidgetTest, ALongTotalShowsItsFirstRenderingThatFitsANarrowWidget)
{
    ASSERT_TRUE(m_pStorage);
    const auto pLoot = openWidget(TLootAndWasteWidgetController::LootMode);
    QQuickItem* pItem = pLoot->getWidgetItem();
    ASSERT_NE(pItem, nullptr);
    pItem->setParentItem(m_Menu.window.contentItem());
    pItem->setVisible(true);
    pItem->setWidth(90);
    pItem->setHeight(300);
    for (int Loot = 0; Loot < 2000; ++Loot)
    {
        m_pStorage->addLootedItem(record(norva::test::LootSword, 255));
    }
    const QString Full = firstRendering(pLoot->getGainWasteValueString());
    norva::test::TDialogTestWindow::settle();

    QQuickItem* pRow = norva::test::findItem(pItem, QStringLiteral("totalValueRow"));
    ASSERT_NE(pRow, nullptr);
    QQuickItem* pValue = nullptr;
    for (QQuickItem* pChild : pRow->childItems())
    {
        if (pChild->property("text").toString().startsWith(Full.left(2)))
        {
            pValue = pChild;
        }
    }
    ASSERT_NE(pValue, nullptr);
    ASSERT_GT(pValue->property("implicitWidth").toReal(), pValue->width()) << Full.toStdString() << " fits whole";
    EXPECT_FALSE(norva::test::isTextCut(pValue)) << pValue->property("text").toString().toStdString();

    // The count in the object's slot likewise.
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pLoot->getModel().rowCount() == 1; }));
    norva::test::TDialogTestWindow::settle();
    const auto Slots = norva::test::findItems(pItem, QStringLiteral("objectSlot"));
    ASSERT_EQ(Slots.size(), 1);
    int Counts = 0;
    for (QQuickItem* pChild : Slots.front()->childItems())
    {
        if (pChild->inherits("QQuickText"))
        {
            ++Counts;
            EXPECT_FALSE(norva::test::isTextCut(pChild)) << pChild->property("text").toString().toStdString();
        }
    }
    EXPECT_EQ(Counts, 1);
}

TEST_F(LootAndWasteWidgetTest, EachModeShowsItsOwnCaptionIconAndTheGoldCoin)
{
    // The pictures are loaded when the widget is made: the resource comes first.
    const norva::test::TGraphicsResource Graphics;
    ASSERT_TRUE(Graphics.isRegistered());
    const auto status = [](QQuickItem* pImage)
    {
        // QQuickImageBase::Status: 1 is Ready, 3 is Error.
        EXPECT_TRUE(norva::test::waitWithEvents([pImage] { return pImage->property("status").toInt() != 2; }));
        return pImage->property("status").toInt();
    };
    for (const auto& [Mode, Prefix] : {std::pair(int(TLootAndWasteWidgetController::LootMode), "loot"),
                                       std::pair(int(TLootAndWasteWidgetController::WasteMode), "waste")})
    {
        const auto pWidget = openWidget(Mode);
        ASSERT_NE(pWidget->getWidgetItem(), nullptr);
        QQuickItem* pPicture = norva::test::findItem(pWidget->getWidgetItem(), QStringLiteral("captionPicture"));
        ASSERT_NE(pPicture, nullptr);
        EXPECT_EQ(pPicture->property("source").toUrl().path(),
                  QStringLiteral("/images/skin/classic/icon-%1analyser-widget.png").arg(QLatin1String(Prefix)));
        EXPECT_EQ(status(pPicture), 1) << Prefix;
        QQuickItem* pCoin = norva::test::findItem(pWidget->getWidgetItem(), QStringLiteral("goldCoin"));
        ASSERT_NE(pCoin, nullptr);
        EXPECT_EQ(status(pCoin), 1) << Prefix;
    }
}

TEST_F(LootAndWasteWidgetTest, WithoutPremiumNeitherGaugeNorGraphShowsAndTheMenuOpensTheStore)
{
    const auto pLoot = openWidget(TLootAndWasteWidgetController::LootMode);
    ASSERT_TRUE(m_pStorage->isGainGaugeVisible() && m_pStorage->isGainGraphVisible());
    EXPECT_FALSE(pLoot->isGaugeVisible());
    EXPECT_FALSE(pLoot->isGraphVisible());

    QSignalSpy Actions(pLoot.get(), &TLootAndWasteWidgetController::publishGameAction);
    pLoot->requestConfigurationContextMenu();
    const std::string Premium = qtTrId("context_premium_feature").toStdString();
    EXPECT_EQ(menuRows(), (std::vector<std::string>{qtTrId("loot_reset").toStdString() + "|", "-",
                                                    qtTrId("loot_show_gauge").toStdString() + "|" + Premium + "|on",
                                                    qtTrId("loot_show_graph").toStdString() + "|" + Premium + "|on"}));
    emit entry("loot_show_gauge")->toggled(false);
    EXPECT_TRUE(m_pStorage->isGainGaugeVisible()) << "the wish stays as it was";
    ASSERT_EQ(Actions.count(), 1);
    const auto pStore = std::dynamic_pointer_cast<norva::input::TGameActionOpenStore>(
        Actions[0][0].value<std::shared_ptr<norva::input::IGameAction>>());
    ASSERT_TRUE(pStore);

    // With premium the wishes show, the target entry is offered and toggling stores the wish.
    QSignalSpy Options(pLoot.get(), &TLootAndWasteWidgetController::characterBasedWidgetOptionsChanged);
    setPremium(true);
    EXPECT_GE(Options.count(), 1);
    EXPECT_TRUE(pLoot->isGaugeVisible());
    EXPECT_TRUE(pLoot->isGraphVisible());
    pLoot->requestConfigurationContextMenu();
    EXPECT_EQ(menuRows(), (std::vector<std::string>{qtTrId("loot_reset").toStdString() + "|", "-",
                                                    qtTrId("loot_set_gauge_target").toStdString() + "|",
                                                    qtTrId("loot_show_gauge").toStdString() + "||on",
                                                    qtTrId("loot_show_graph").toStdString() + "||on"}));
    emit entry("loot_show_graph")->toggled(false);
    EXPECT_FALSE(m_pStorage->isGainGraphVisible());
    EXPECT_FALSE(pLoot->isGraphVisible());
    EXPECT_TRUE(m_pStorage->isWasteGraphVisible()) << "the waste analyser's wish is its own";
    EXPECT_EQ(Actions.count(), 1);
}

// The graph's value axis in the widget's real size ends on its maximum, before any loot and once
// loot has widened it, as the other analysers' graphs do.
TEST_F(LootAndWasteWidgetTest, TheGraphsTopLabelReadsItsMaximum)
{
    setPremium(true);
    const auto pLoot = openWidget(TLootAndWasteWidgetController::LootMode);
    QQuickItem* pItem = pLoot->getWidgetItem();
    ASSERT_NE(pItem, nullptr);
    pItem->setParentItem(m_Menu.window.contentItem());
    pItem->setVisible(true);
    pItem->setWidth(180);
    pItem->setHeight(400);
    norva::test::TDialogTestWindow::settle();
    QQuickItem* pGraph = norva::test::findItem(pItem, QStringLiteral("gainWasteGraph"));
    ASSERT_NE(pGraph, nullptr);
    ASSERT_TRUE(pGraph->isVisible());
    const auto labels = [pGraph]
    {
        QStringList Texts;
        for (const QVariant& Label : pGraph->property("yAxisLabels").toList())
        {
            Texts << Label.toMap().value(QStringLiteral("text")).toString();
        }
        return Texts;
    };
    EXPECT_DOUBLE_EQ(pGraph->property("yMax").toDouble(), 1.0);
    EXPECT_EQ(labels(), (QStringList{"0.0", "0.5", "1.0"}));

    // The axes that loot of 10 and of 100 per hour widen it to (12 and 120) end on their maximum too.
    for (const double Largest : {10.0, 100.0})
    {
        const double Maximum = ::shared::adjustChartAxisMaximum(1.0, Largest);
        pGraph->setProperty("yMax", Maximum);
        SCOPED_TRACE(Maximum);
        const QStringList Texts = labels();
        ASSERT_GE(Texts.size(), 2);
        EXPECT_DOUBLE_EQ(Texts.last().toDouble(), Maximum) << Texts.join(' ').toStdString();
        EXPECT_EQ(Texts.first(), "0");
    }
    pItem->setParentItem(nullptr);
}

// The entries of both analysers' menus read with a capital to every word, as the other
// analysers' menus do.
TEST_F(LootAndWasteWidgetTest, TheMenusEntriesAreCapitalisedAsTheOtherAnalysersMenus)
{
    setPremium(true);
    const auto pLoot = openWidget(TLootAndWasteWidgetController::LootMode);
    const auto pWaste = openWidget(TLootAndWasteWidgetController::WasteMode);
    const struct
    {
        TLootAndWasteWidgetController* pWidget;
        void (TLootAndWasteWidgetController::*Request)();
        std::vector<std::string> Rows;
    } Cases[] = {
        {pLoot.get(), &TLootAndWasteWidgetController::requestGaugeContextMenu, {"Set Loot Target|", "Show Loot Gauge||on"}},
        {pLoot.get(), &TLootAndWasteWidgetController::requestGraphContextMenu, {"Show Loot Graph||on"}},
        {pLoot.get(),
         &TLootAndWasteWidgetController::requestConfigurationContextMenu,
         {"Reset Loot Analyser|", "-", "Set Loot Target|", "Show Loot Gauge||on", "Show Loot Graph||on"}},
        {pWaste.get(),
         &TLootAndWasteWidgetController::requestGaugeContextMenu,
         {"Set Supply Limit|", "Show Supply Gauge||on"}},
        {pWaste.get(),
         &TLootAndWasteWidgetController::requestConfigurationContextMenu,
         {"Reset Supply Analyser|", "-", "Set Supply Limit|", "Show Supply Gauge||on", "Show Supply Graph||on"}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Rows.front());
        (Case.pWidget->*Case.Request)();
        EXPECT_EQ(menuRows(), Case.Rows);
    }
}

TEST_F(LootAndWasteWidgetTest, TheGaugeTargetIsStoredAsGivenAndReopensWithItsIntegerPart)
{
    const auto pWaste = openWidget(TLootAndWasteWidgetController::WasteMode);
    auto& Dialog = pWaste->getGaugeTargetDialog();
    EXPECT_EQ(Dialog.getCaption(), qtTrId("waste_gaugetarget_caption"));
    EXPECT_EQ(Dialog.getMaxInputLength(), 9u);
    EXPECT_FALSE(Dialog.isIntOnly());

    const struct
    {
        const char* Text;
        double Stored;
    } Cases[] = {{"12.5", 12.5}, {"1e5", 100000.0}, {"garbage", 100000.0}, {"", 100000.0}, {"7", 7.0}};
    for (const auto& Case : Cases)
    {
        emit Dialog.textEntered(QString::fromLatin1(Case.Text));
        EXPECT_DOUBLE_EQ(m_pStorage->getWasteGaugeTarget(), Case.Stored) << Case.Text;
        EXPECT_DOUBLE_EQ(pWaste->getGaugeTargetValue(), Case.Stored) << Case.Text;
    }
    EXPECT_DOUBLE_EQ(m_pStorage->getGainGaugeTarget(), 0.0);

    emit Dialog.textEntered(QStringLiteral("12.5"));
    pWaste->requestGaugeContextMenu();
    emit entry("waste_set_gauge_target")->triggered();
    EXPECT_EQ(Dialog.getEnteredText(), QStringLiteral("12"));
}

// The gauge says which target its centre stands for and how far the value per hour is from it;
// the waste gauge points more waste to the left and still reads left to right.
TEST_F(LootAndWasteWidgetTest, TheGaugeShowsItsTargetAndTheDeviationAndTheWasteGaugeMirrorsOnlyItsScale)
{
    setPremium(true);
    m_pStorage->addLootedItem(record(norva::test::LootSword));
    m_pStorage->addWastedItem(record(norva::test::LootPotion, 2));
    for (const auto& [Mode, Label] : {std::pair{TLootAndWasteWidgetController::LootMode, "Target per hour:"},
                                      std::pair{TLootAndWasteWidgetController::WasteMode, "Limit per hour:"}})
    {
        const auto pWidget = openWidget(Mode);
        emit pWidget->getGaugeTargetDialog().textEntered(QStringLiteral("10"));
        QQuickItem* pItem = pWidget->getWidgetItem();
        pItem->setParentItem(m_Menu.window.contentItem());
        pItem->setVisible(true);
        pItem->setHeight(400);
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return pWidget->getGainWastePerHour() > 10.0; })) << Label;
        norva::test::TDialogTestWindow::settle();

        QQuickItem* pGauge = norva::test::findItem(pItem, QStringLiteral("gauge"));
        ASSERT_NE(pGauge, nullptr) << Label;
        ASSERT_TRUE(pGauge->isVisible()) << Label;
        const auto Caption = norva::test::gaugeCaption(pGauge);
        EXPECT_EQ(Caption.target, QString::fromLatin1(Label) + QStringLiteral(" 10"));
        EXPECT_EQ(Caption.deviation, norva::test::deviationText(pWidget->getGainWastePerHour(), 10.0)) << Label;
        EXPECT_TRUE(Caption.deviation.startsWith(QLatin1Char('+'))) << Label;
        EXPECT_TRUE(norva::test::findOverlappingTexts(pGauge).isEmpty()) << Label;
        EXPECT_TRUE(norva::test::findTextsOutside(pGauge).isEmpty()) << Label;

        // Above the target: the arrow and the deviation stand right of the centre on the loot
        // gauge and left of it on the waste gauge, whose texts are not turned round.
        const bool Mirrored = Mode == TLootAndWasteWidgetController::WasteMode;
        const qreal Centre = pGauge->width() / 2;
        QQuickItem* pArrow = norva::test::findItem(pGauge, QStringLiteral("gaugeArrow"));
        QQuickItem* pDeviation = norva::test::findItem(pGauge, QStringLiteral("gaugeDeviationText"));
        ASSERT_NE(pArrow, nullptr);
        EXPECT_EQ(pArrow->mapToItem(pGauge, QPointF(pArrow->width() / 2, 0)).x() > Centre, !Mirrored) << Label;
        EXPECT_EQ(pDeviation->mapToItem(pGauge, QPointF(pDeviation->width() / 2, 0)).x() > Centre, !Mirrored) << Label;
        const QPointF Left = pGauge->mapToScene(QPointF(0, 0));
        const QPointF Right = pGauge->mapToScene(QPointF(pGauge->width(), 0));
        EXPECT_LT(Left.x(), Right.x()) << Label << ": the gauge is drawn turned round";
    }
    EXPECT_TRUE(m_Menu.window.qmlWarnings().isEmpty()) << m_Menu.window.qmlWarnings().join('\n').toStdString();
}

TEST_F(LootAndWasteWidgetTest, TheResetEntryEmptiesTheModesFiguresAndTheGraphMaximum)
{
    setPremium(true);
    const auto pLoot = openWidget(TLootAndWasteWidgetController::LootMode);
    m_pStorage->addLootedItem(record(norva::test::LootGem));
    m_pStorage->addWastedItem(record(norva::test::LootSword));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pLoot->getModel().rowCount() == 1; }));
    ASSERT_GT(pLoot->getGainWasteGraphMaxY(), 1.0);

    pLoot->requestConfigurationContextMenu();
    emit entry("loot_reset")->triggered();
    EXPECT_DOUBLE_EQ(pLoot->getGainWasteGraphMaxY(), 1.0);
    EXPECT_EQ(m_pStorage->getLootedMetrics().totalValue, 0u);
    EXPECT_FALSE(m_pStorage->getWastedItemsWithTotalCounts().empty()) << "the waste stays";
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pLoot->getModel().rowCount() == 0; }));
    EXPECT_EQ(firstRendering(pLoot->getGainWasteValueString()), QStringLiteral("0"));

    // The next loot widens the maximum again.
    m_pStorage->addLootedItem(record(norva::test::LootGem));
    EXPECT_GT(pLoot->getGainWasteGraphMaxY(), 1.0);
}

TEST_F(LootAndWasteWidgetTest, WithoutASessionTheWidgetShowsZeroAndOpensNoMenu)
{
    const auto pLoot = openWidget(TLootAndWasteWidgetController::LootMode);
    m_pStorage->addLootedItem(record(norva::test::LootGem));
    pLoot->connectToGameSession(nullptr);
    EXPECT_EQ(pLoot->getGainWasteValueString(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(pLoot->getGainWastePerHour(), 0.0);
    EXPECT_FALSE(pLoot->isGaugeVisible());
    EXPECT_DOUBLE_EQ(pLoot->getGaugeTargetValue(), 0.0);
    m_Menu.menu->addEntry(QStringLiteral("stale"));
    pLoot->requestConfigurationContextMenu();
    pLoot->requestGaugeContextMenu();
    pLoot->requestGraphContextMenu();
    EXPECT_EQ(menuRows(), std::vector<std::string>{"stale|"});
    emit pLoot->getGaugeTargetDialog().textEntered(QStringLiteral("99"));
    EXPECT_DOUBLE_EQ(m_pStorage->getGainGaugeTarget(), 0.0);
}

TEST_F(LootAndWasteWidgetTest, TheWidgetKindsMakeEachModeAndTheModesSaveTheirOwnSizes)
{
    std::map<norva::contracts::EWidgetType, norva::contracts::TSidebarWidgetKind> Kinds;
    norva::gamewindow::addAnalyserWidgetKinds(Kinds);
    norva::contracts::TSidebarWidgetCreationContext Creation;
    Creation.pGameWindowItem = m_Menu.window.contentItem();
    Creation.pQmlEngine = m_Menu.window.engine();
    const struct
    {
        norva::contracts::EWidgetType Type;
        int Mode;
    } Cases[] = {{norva::contracts::LOOT_ANALYSER_WIDGET, TLootAndWasteWidgetController::LootMode},
                 {norva::contracts::WASTE_ANALYSER_WIDGET, TLootAndWasteWidgetController::WasteMode}};
    const auto pOptions = m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    ASSERT_TRUE(pOptions);
    for (const auto& Case : Cases)
    {
        const auto& Kind = Kinds.at(Case.Type);
        ASSERT_TRUE(Kind.create && Kind.connectToManager && Kind.setPremiumTimeStorage) << Case.Type;
        auto pWidget = Kind.create(Creation);
        auto* pLootAndWaste = dynamic_cast<TLootAndWasteWidgetController*>(pWidget.get());
        ASSERT_NE(pLootAndWaste, nullptr) << Case.Type;
        EXPECT_EQ(pLootAndWaste->getMode(), Case.Mode);
        Kind.setPremiumTimeStorage(*pWidget, m_pPremium);
        setPremium(true);
        pWidget->connectToGameSession(m_pSession);
        EXPECT_TRUE(pLootAndWaste->isGaugeVisible()) << "the premium time storage reached the widget";
        setPremium(false);
    }
    const auto pTracker = Kinds.at(norva::contracts::LOOT_TRACKER_WIDGET).create(Creation);
    EXPECT_NE(dynamic_cast<norva::gamewindow::TLootTrackingWidgetController*>(pTracker.get()), nullptr);

    // Each mode keeps its size in its own entry of the sidebar options.
    const auto pLoot = openWidget(TLootAndWasteWidgetController::LootMode);
    const auto pWaste = openWidget(TLootAndWasteWidgetController::WasteMode);
    ASSERT_TRUE(pOptions->getLootAnalyserWidgetOptions().contentMaximized);
    ASSERT_TRUE(pOptions->getWasteAnalyserWidgetOptions().contentMaximized);
    pLoot->setMaximized(false);
    pLoot->saveWidgetOptions();
    EXPECT_FALSE(pOptions->getLootAnalyserWidgetOptions().contentMaximized);
    EXPECT_TRUE(pOptions->getWasteAnalyserWidgetOptions().contentMaximized);
    pWaste->setMaximized(false);
    pWaste->saveWidgetOptions();
    EXPECT_FALSE(pOptions->getWasteAnalyserWidgetOptions().contentMaximized);
}

} // namespace
