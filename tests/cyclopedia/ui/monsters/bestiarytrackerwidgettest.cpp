// The bestiary tracker widget on its real QML and a test session's tracker storage: its rows follow
// the storage in place, its order follows the menu and the character's options, its race menu stops
// tracking through the server, and its shortcuts open the bestiary.
#include "gamewindow/analysers/analyserwidgettestsupport.h"

#include "config/sidebaroptions.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/ui/monsters/bestiarytrackermodel.h"
#include "cyclopedia/ui/monsters/bestiarytrackersortproxymodel.h"
#include "cyclopedia/ui/monsters/bestiarytrackerwidgetcontroller.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"

#include <QSignalSpy>

namespace norva::test::bestiarytrackerwidget
{

using norva::cyclopedia::TBestiaryTrackerEntry;
using norva::cyclopedia::TBestiaryTrackerModel;
using norva::cyclopedia::TBestiaryTrackerSortProxyModel;
using norva::cyclopedia::TBestiaryTrackerWidgetController;

TBestiaryTrackerEntry trackedRace(std::uint16_t RaceId, const QString& Name, std::uint32_t Kills, std::uint16_t Needed)
{
    TBestiaryTrackerEntry Entry;
    Entry.raceId = RaceId;
    Entry.name = Name;
    Entry.currentKills = Kills;
    Entry.killsForDetails1 = 1;
    Entry.killsForDetails2 = 2;
    Entry.killsForDetails3 = Needed;
    Entry.isFullyUnlocked = Kills >= Needed;
    return Entry;
}

class BestiaryTrackerWidgetTest : public TAnalyserWidgetFixture
{
protected:
    std::unique_ptr<TBestiaryTrackerWidgetController> openWidget(bool WithSession = true)
    {
        auto pWidget =
            std::make_unique<TBestiaryTrackerWidgetController>(m_Menu.window.contentItem(), m_Menu.window.engine());
        if (WithSession)
        {
            pWidget->connectToGameSession(m_pSession);
        }
        return pWidget;
    }

    // The names in the widget's shown order.
    static QStringList shownNames(const TBestiaryTrackerWidgetController& Widget)
    {
        const auto& Proxy = Widget.getSortProxy();
        QStringList Names;
        for (int Row = 0; Row < Proxy.rowCount(); ++Row)
        {
            Names.append(Proxy.index(Row, 0).data(TBestiaryTrackerModel::NameRole).toString());
        }
        return Names;
    }

    std::shared_ptr<norva::cyclopedia::TBestiaryTrackerStorage> m_pStorage =
        m_pSession->findPart<norva::cyclopedia::TBestiaryTrackerStorage>();
};

TEST_F(BestiaryTrackerWidgetTest, RolesAndCompletionOfOddCounts)
{
    TBestiaryTrackerModel Model;
    Model.setEntries({trackedRace(4, QStringLiteral("Bat"), 5, 0), trackedRace(3, QStringLiteral("Rat"), 10, 40)});
    ASSERT_EQ(Model.rowCount(), 2);
    const QHash<int, QByteArray> Names = Model.roleNames();
    EXPECT_EQ(Names.value(257), QByteArray("raceID"));
    EXPECT_EQ(Names.value(263), QByteArray("completionPercent"));
    EXPECT_EQ(Names.value(265), QByteArray("isFullyUnlocked"));
    // Rows by race id; a third stage of 0 divides by 1 and nothing remains.
    const QModelIndex Bat = Model.index(1, 0);
    EXPECT_EQ(Bat.data(257).toInt(), 4);
    EXPECT_FLOAT_EQ(Bat.data(263).toFloat(), 5.0f);
    EXPECT_EQ(Bat.data(264).toInt(), 0);
    const QModelIndex Rat = Model.index(0, 0);
    EXPECT_FLOAT_EQ(Rat.data(263).toFloat(), 0.25f);
    EXPECT_EQ(Rat.data(264).toInt(), 30);
    EXPECT_FALSE(Rat.data(266).isValid());
}

TEST_F(BestiaryTrackerWidgetTest, RowsFollowTheStorageInPlace)
{
    ASSERT_NE(m_pStorage, nullptr);
    m_pStorage->setTrackedMonsters(
        {trackedRace(3, QStringLiteral("Rat"), 10, 40), trackedRace(8, QStringLiteral("Wolf"), 1, 100)});
    const auto pWidget = openWidget();
    auto& Model = pWidget->getSortProxy().getTrackerModel();
    ASSERT_EQ(Model.rowCount(), 2);

    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    m_pStorage->setTrackedMonsters(
        {trackedRace(3, QStringLiteral("Rat"), 11, 40), trackedRace(8, QStringLiteral("Wolf"), 1, 100)});
    EXPECT_EQ(Removed.count(), 0);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Model.index(0, 0).data(TBestiaryTrackerModel::CurrentKillsRole).toUInt(), 11u);

    m_pStorage->setTrackedMonsters({trackedRace(8, QStringLiteral("Wolf"), 1, 100)});
    EXPECT_EQ(shownNames(*pWidget), QStringList{QStringLiteral("Wolf")});
}

// Each row says in words the kills a race still needs, or that it is complete, and its tooltip
// the kills made of those full knowledge needs.
TEST_F(BestiaryTrackerWidgetTest, RowsSayTheKillsLeftOrCompleteInWords)
{
    ASSERT_NE(m_pStorage, nullptr);
    m_pStorage->setTrackedMonsters(
        {trackedRace(3, QStringLiteral("Slime"), 3, 100), trackedRace(8, QStringLiteral("Wolf"), 120, 100)});
    const auto pWidget = openWidget();
    ASSERT_NE(pWidget->getWidgetItem(), nullptr);
    TDialogTestWindow::settle();
    QStringList Rows;
    QStringList Tooltips;
    for (QQuickItem* pRow : findItems(pWidget->getWidgetItem(), QStringLiteral("trackedRaceRow")))
    {
        const QQuickItem* pName = findItem(pRow, QStringLiteral("raceName"));
        const QQuickItem* pKills = findItem(pRow, QStringLiteral("remainingKills"));
        ASSERT_TRUE(pName != nullptr && pKills != nullptr);
        Rows.append(pName->property("text").toString() + " " + pKills->property("text").toString());
        Tooltips.append(pKills->property("tooltipText").toString());
    }
    Rows.sort();
    Tooltips.sort();
    EXPECT_EQ(Rows, (QStringList{QStringLiteral("Slime 97 kills left"), QStringLiteral("Wolf Complete")}));
    EXPECT_EQ(Tooltips, (QStringList{QStringLiteral("120 of 100 kills for full knowledge (stages at 1 and 2 kills)"),
                                     QStringLiteral("3 of 100 kills for full knowledge (stages at 1 and 2 kills)")}));
    // The bar marks where the first two stages are reached, in proportion to the kills needed.
    QQuickItem* pRow = findItems(pWidget->getWidgetItem(), QStringLiteral("trackedRaceRow")).front();
    const QList<QQuickItem*> Marks = findItems(pRow, QStringLiteral("stageMark"));
    ASSERT_EQ(Marks.size(), 2);
    const qreal Inner = Marks.front()->parentItem()->width() - 2;
    EXPECT_EQ(Marks[0]->x(), 1 + qRound(0.01 * Inner));
    EXPECT_EQ(Marks[1]->x(), 1 + qRound(0.02 * Inner));
    EXPECT_EQ(m_Menu.window.qmlWarnings(), QStringList());
}

TEST_F(BestiaryTrackerWidgetTest, OrderFollowsCriterionAndDirectionWithTiesByNameAscending)
{
    const auto pWidget = openWidget();
    // Ant and bee both at 50 %, cat at 10 %; remaining kills 50, 5, 90.
    m_pStorage->setTrackedMonsters({trackedRace(1, QStringLiteral("cat"), 10, 100),
                                    trackedRace(2, QStringLiteral("Bee"), 5, 10),
                                    trackedRace(3, QStringLiteral("ant"), 50, 100)});
    auto& Proxy = pWidget->getSortProxy();
    struct Case
    {
        int criterion;
        int direction;
        QStringList order;
    };
    const std::vector<Case> Cases = {
        {0, 0, {"ant", "Bee", "cat"}}, {0, 1, {"cat", "Bee", "ant"}}, {1, 0, {"cat", "ant", "Bee"}},
        {1, 1, {"ant", "Bee", "cat"}}, {2, 0, {"Bee", "ant", "cat"}}, {2, 1, {"cat", "ant", "Bee"}},
    };
    for (const Case& Entry : Cases)
    {
        SCOPED_TRACE(testing::Message() << Entry.criterion << "/" << Entry.direction);
        Proxy.setSortCriterion(Entry.criterion);
        Proxy.setSortDirection(Entry.direction);
        EXPECT_EQ(shownNames(*pWidget), Entry.order);
    }
}

TEST_F(BestiaryTrackerWidgetTest, MenuChoicesSaveTheOrderAndInvalidateOnlyOnChange)
{
    const auto pWidget = openWidget();
    m_pStorage->setTrackedMonsters(
        {trackedRace(1, QStringLiteral("Cat"), 10, 100), trackedRace(2, QStringLiteral("Bee"), 90, 100)});
    pWidget->requestWidgetConfigurationMenu();
    EXPECT_EQ(menuRows(), (std::vector<std::string>{
                              qtTrId("bestiary_tracker_sort_name").toStdString() + "|on",
                              qtTrId("bestiary_tracker_sort_percentage").toStdString() + "|off",
                              qtTrId("bestiary_tracker_sort_remaining").toStdString() + "|off",
                              "-",
                              qtTrId("bestiary_tracker_sort_ascending").toStdString() + "|on",
                              qtTrId("bestiary_tracker_sort_descending").toStdString() + "|off",
                          }));

    auto pOptions = m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    QSignalSpy Reordered(&pWidget->getSortProxy(), SIGNAL(layoutChanged()));
    emit menuEntry(qtTrId("bestiary_tracker_sort_percentage"))->triggered();
    EXPECT_EQ(pOptions->getBestiaryTrackerWidgetOptions().sortKey, 1);
    EXPECT_EQ(shownNames(*pWidget), (QStringList{QStringLiteral("Cat"), QStringLiteral("Bee")}));
    EXPECT_GE(Reordered.count(), 1);

    Reordered.clear();
    pWidget->requestWidgetConfigurationMenu();
    emit menuEntry(qtTrId("bestiary_tracker_sort_descending"))->triggered();
    EXPECT_EQ(pOptions->getBestiaryTrackerWidgetOptions().sortOrder, 1);
    EXPECT_EQ(shownNames(*pWidget), (QStringList{QStringLiteral("Bee"), QStringLiteral("Cat")}));

    // The checked entry again: the order is not invalidated.
    Reordered.clear();
    pWidget->requestWidgetConfigurationMenu();
    emit menuEntry(qtTrId("bestiary_tracker_sort_descending"))->triggered();
    EXPECT_EQ(Reordered.count(), 0);
    EXPECT_EQ(pOptions->getBestiaryTrackerWidgetOptions().sortOrder, 1);

    // Another widget on the same character takes the stored order.
    const auto pSecond = openWidget();
    EXPECT_EQ(pSecond->getSortProxy().getSortCriterion(), 1);
    EXPECT_EQ(pSecond->getSortProxy().getSortDirection(), 1);
}

TEST_F(BestiaryTrackerWidgetTest, RaceMenuStopsTrackingThroughTheServer)
{
    const auto pWidget = openWidget();
    const auto pHandler = m_pSession->findPart<norva::cyclopedia::TBestiaryTrackerProtocolMessageHandler>();
    ASSERT_NE(pHandler, nullptr);
    std::vector<std::pair<std::uint32_t, bool>> Sent;
    QObject::connect(pHandler.get(), &norva::cyclopedia::TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace,
                     [&Sent](const norva::protobuf::protocol::GameclientMessageTrackBestiaryRace& Message)
                     { Sent.emplace_back(Message.race_id(), Message.track()); });

    const QString Name = QStringLiteral("Dragon <b>Lord</b>");
    pWidget->requestContextMenu(41, Name);
    const QString Text = qtTrId("bestiary_tracker_stop_tracking").arg(Name);
    ASSERT_NE(menuEntry(Text), nullptr);
    emit menuEntry(Text)->triggered();
    EXPECT_EQ(Sent, (std::vector<std::pair<std::uint32_t, bool>>{{41u, false}}));
}

TEST_F(BestiaryTrackerWidgetTest, WithoutASessionNoMenuOpensAndShortcutsStillPublish)
{
    const auto pWidget = openWidget(false);
    m_Menu.menu->clearEntries();
    m_Menu.menu->addEntry(QStringLiteral("left over"));
    pWidget->requestWidgetConfigurationMenu();
    pWidget->requestContextMenu(3, QStringLiteral("Rat"));
    EXPECT_EQ(menuRows(), std::vector<std::string>{"left over"});
    EXPECT_EQ(pWidget->getSortProxy().rowCount(), 0);

    std::vector<std::pair<int, int>> Opened;
    QObject::connect(pWidget.get(), &TBestiaryTrackerWidgetController::publishGameAction,
                     [&Opened](const std::shared_ptr<norva::input::IGameAction>& pAction)
                     {
                         const auto pOpen = std::dynamic_pointer_cast<norva::input::TGameActionOpenCyclopedia>(pAction);
                         ASSERT_NE(pOpen, nullptr);
                         Opened.emplace_back(pOpen->getTab(), pOpen->getMonsterRaceID());
                     });
    pWidget->requestOpenBestiary();
    pWidget->requestOpenBestiaryEntry(57);
    EXPECT_EQ(Opened, (std::vector<std::pair<int, int>>{{1, 0}, {1, 57}}));
}

} // namespace norva::test::bestiarytrackerwidget
