// The damage input analyser on its real QML and a test session's damage input storage: its lists
// for the session and the recent window, the chosen source's types, the graph, the copied summary
// and its context menu.
#include "analyserwidgettestsupport.h"

#include "cyclopedia/damageinputstorage.h"
#include "gamewindow/analysers/damageinputwidgetcontroller.h"
#include "input/actions/gameactioncopytrustedtexttoclipboard.h"
#include "shared/textformatting.h"

#include <QSignalSpy>

#include <cmath>

namespace
{

using norva::gamewindow::TDamageInputWidgetController;
using norva::gamewindow::TDamageSourceModel;
using norva::gamewindow::TDamageTypedModel;

constexpr ::shared::TMilliseconds DamageNow = 1000000;

// "name|amount|percent" per row of a damage list, in its sorted order.
std::vector<std::string> damageRows(const QAbstractItemModel& Model, int NameRole, int ValueRole, int PercentRole)
{
    std::vector<std::string> Rows;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
    {
        const QModelIndex Index = Model.index(Row, 0);
        Rows.push_back((Index.data(NameRole).toString() + "|" + Index.data(ValueRole).toString() + "|" +
                        Index.data(PercentRole).toString())
                           .toStdString());
    }
    return Rows;
}

std::vector<std::string> damageTypeRows(const QAbstractItemModel& Model)
{
    return damageRows(Model, TDamageTypedModel::TypeNameRole, TDamageTypedModel::DamageValueStringRole,
                      TDamageTypedModel::PercentageFromTotalStringRole);
}

std::vector<std::string> damageSourceRows(const QAbstractItemModel& Model)
{
    return damageRows(Model, TDamageSourceModel::SourceNameRole, TDamageSourceModel::DamageValueStringRole,
                      TDamageSourceModel::PercentageFromTotalStringRole);
}

std::string damageTypeName(unsigned Type)
{
    return ::shared::damageTypeText(Type).toStdString();
}

class DamageInputWidgetTest : public norva::test::TAnalyserWidgetFixture
{
protected:
    std::unique_ptr<TDamageInputWidgetController> openWidget()
    {
        auto pWidget =
            std::make_unique<TDamageInputWidgetController>(m_Menu.window.contentItem(), m_Menu.window.engine());
        pWidget->connectToGameSession(m_pSession);
        return pWidget;
    }

    // A rat long ago (outside the recent window), then an unnamed source, a wolf and a bear, which
    // hits with two types: 140 in the session, 90 recently, every source but the rat tied at 30.
    void takeHits()
    {
        m_pStorage->addDamageTaken(50, 0, QStringLiteral("rat"), DamageNow - 400000);
        m_pStorage->addDamageTaken(30, 1, QString(), DamageNow - 1000);
        m_pStorage->addDamageTaken(30, 2, QStringLiteral("wolf"), DamageNow - 900);
        m_pStorage->addDamageTaken(20, 0, QStringLiteral("bear"), DamageNow - 800);
        m_pStorage->addDamageTaken(10, 1, QStringLiteral("bear"), DamageNow - 700);
        m_pStorage->prepareNextFrame(DamageNow);
    }

    // The widget's item shown in the window as a sidebar would show it.
    QQuickItem* showInWindow(TDamageInputWidgetController& Widget)
    {
        QQuickItem* pItem = Widget.getWidgetItem();
        if (pItem)
        {
            pItem->setParentItem(m_Menu.window.contentItem());
            pItem->setVisible(true);
            pItem->setHeight(500);
        }
        return pItem;
    }

    void trigger(const char* Id)
    {
        auto* pEntry = menuEntry(qtTrId(Id));
        ASSERT_NE(pEntry, nullptr) << Id;
        emit pEntry->triggered();
    }

    std::shared_ptr<norva::cyclopedia::TDamageInputStorage> m_pStorage =
        m_pSession->findPart<norva::cyclopedia::TDamageInputStorage>();
};

// Types that took equal damage list by their type number, after a type that took more.
TEST_F(DamageInputWidgetTest, TypesOfEqualDamageListByTheirTypeNumber)
{
    ASSERT_NE(m_pStorage, nullptr);
    m_pStorage->addDamageTaken(25, 3, QStringLiteral("wolf"), DamageNow - 900);
    m_pStorage->addDamageTaken(40, 2, QStringLiteral("wolf"), DamageNow - 800);
    m_pStorage->addDamageTaken(25, 1, QStringLiteral("wolf"), DamageNow - 700);
    m_pStorage->prepareNextFrame(DamageNow);
    const auto pWidget = openWidget();
    EXPECT_EQ(damageTypeRows(pWidget->getSortedDamageTypes()),
              (std::vector<std::string>{damageTypeName(2) + "|40|44.4", damageTypeName(1) + "|25|27.8",
                                        damageTypeName(3) + "|25|27.8"}));
}

TEST_F(DamageInputWidgetTest, ListsAndTotalsFollowTheChosenWindow)
{
    ASSERT_NE(m_pStorage, nullptr);
    takeHits();
    const auto pWidget = openWidget();
    const std::string Other = qtTrId("damageinput_other_damage_source").toStdString();

    // Recent values: the rat's old hit is outside the window; the tied sources go by name, the
    // unnamed one under its shared name (upper case sorts first).
    EXPECT_FALSE(pWidget->getShowSessionValues());
    EXPECT_EQ(pWidget->getTotalDamageString(), QStringLiteral("90"));
    EXPECT_EQ(pWidget->getMaxDpsTakenString(), QStringLiteral("140"));
    EXPECT_EQ(damageTypeRows(pWidget->getSortedDamageTypes()),
              (std::vector<std::string>{damageTypeName(1) + "|40|44.4", damageTypeName(2) + "|30|33.3",
                                        damageTypeName(0) + "|20|22.2"}));
    EXPECT_EQ(damageSourceRows(pWidget->getSortedDamageSources()),
              (std::vector<std::string>{Other + "|30|33.3", "bear|30|33.3", "wolf|30|33.3"}));

    // The menu switches to the session: totals and both lists change with it.
    QSignalSpy Values(pWidget.get(), &TDamageInputWidgetController::damageTakenValuesChanged);
    pWidget->onShowContextMenu();
    trigger("damageinput_show_session_values");
    EXPECT_TRUE(pWidget->getShowSessionValues());
    EXPECT_TRUE(m_pStorage->getShowSessionValues());
    EXPECT_GE(Values.count(), 1);
    EXPECT_EQ(pWidget->getTotalDamageString(), QStringLiteral("140"));
    EXPECT_EQ(damageTypeRows(pWidget->getSortedDamageTypes()),
              (std::vector<std::string>{damageTypeName(0) + "|70|50.0", damageTypeName(1) + "|40|28.6",
                                        damageTypeName(2) + "|30|21.4"}));
    EXPECT_EQ(damageSourceRows(pWidget->getSortedDamageSources()),
              (std::vector<std::string>{"rat|50|35.7", Other + "|30|21.4", "bear|30|21.4", "wolf|30|21.4"}));

    // And back.
    pWidget->onShowContextMenu();
    trigger("damageinput_show_recent_values");
    EXPECT_FALSE(m_pStorage->getShowSessionValues());
    EXPECT_EQ(pWidget->getTotalDamageString(), QStringLiteral("90"));
}

TEST_F(DamageInputWidgetTest, AChosenSourceShowsItsTypesUntilChosenAgainOrGone)
{
    takeHits();
    const auto pWidget = openWidget();
    QSignalSpy Detail(pWidget.get(), &TDamageInputWidgetController::detailedDamageSourceChanged);

    // The unnamed source is chosen by the name the list shows.
    pWidget->onDamageSourceDetailsRequested(qtTrId("damageinput_other_damage_source"));
    EXPECT_EQ(pWidget->getDetailedDamageSource(), qtTrId("damageinput_other_damage_source"));
    EXPECT_EQ(damageTypeRows(pWidget->getSortedDamageTypesFromSource()),
              (std::vector<std::string>{damageTypeName(1) + "|30|100.0"}));

    // Shares within the source, larger first.
    pWidget->onDamageSourceDetailsRequested(QStringLiteral("bear"));
    EXPECT_EQ(damageTypeRows(pWidget->getSortedDamageTypesFromSource()),
              (std::vector<std::string>{damageTypeName(0) + "|20|66.7", damageTypeName(1) + "|10|33.3"}));

    // The same name again clears the choice.
    pWidget->onDamageSourceDetailsRequested(QStringLiteral("bear"));
    EXPECT_TRUE(pWidget->getDetailedDamageSource().isEmpty());
    EXPECT_EQ(pWidget->getSortedDamageTypesFromSource().rowCount(), 0);

    // A chosen source that leaves the list is cleared at the next refresh.
    pWidget->onDamageSourceDetailsRequested(QStringLiteral("wolf"));
    Detail.clear();
    pWidget->onShowContextMenu();
    trigger("damageinput_reset");
    EXPECT_TRUE(pWidget->getDetailedDamageSource().isEmpty());
    EXPECT_EQ(Detail.count(), 1);
    EXPECT_EQ(pWidget->getSortedDamageTypesFromSource().rowCount(), 0);
    EXPECT_EQ(pWidget->getSortedDamageSources().rowCount(), 0);
    EXPECT_EQ(pWidget->getTotalDamageString(), QStringLiteral("0"));
}

TEST_F(DamageInputWidgetTest, TheCopiedSummaryListsTypesSourcesAndTheChosenSource)
{
    const auto pWidget = openWidget();
    std::shared_ptr<norva::input::IGameAction> pPublished;
    QObject::connect(pWidget.get(), &TDamageInputWidgetController::publishGameAction,
                     [&pPublished](std::shared_ptr<norva::input::IGameAction> pAction) { pPublished = pAction; });

    // Nothing taken yet: each list says so and there is no detail section.
    const QString NoData = qtTrId("damageinput_nodata");
    const QString Empty = QStringList{qtTrId("damageinput_summary_caption"),
                                      qtTrId("damageinput_total") + " 0",
                                      qtTrId("damageinput_maximum") + " 0",
                                      qtTrId("damageinput_damagetype_caption"),
                                      NoData,
                                      qtTrId("damageinput_damagesource_caption"),
                                      NoData}
                              .join('\n');
    EXPECT_EQ(pWidget->getCopyText(), Empty);

    takeHits();
    m_pStorage->setShowSessionValues(true);
    pWidget->onDamageSourceDetailsRequested(QStringLiteral("bear"));
    const QString Other = qtTrId("damageinput_other_damage_source");
    const auto Type = [](unsigned Number) { return ::shared::damageTypeText(Number); };
    const QString Expected = QStringList{qtTrId("damageinput_summary_caption"),
                                         qtTrId("damageinput_total") + " 140",
                                         qtTrId("damageinput_maximum") + " 140",
                                         qtTrId("damageinput_damagetype_caption"),
                                         "  " + Type(0) + " 70 (50.0%)",
                                         "  " + Type(1) + " 40 (28.6%)",
                                         "  " + Type(2) + " 30 (21.4%)",
                                         qtTrId("damageinput_damagesource_caption"),
                                         "  rat 50 (35.7%)",
                                         "  " + Other + " 30 (21.4%)",
                                         "  bear 30 (21.4%)",
                                         "  wolf 30 (21.4%)",
                                         "bear",
                                         "  " + Type(0) + " 20 (66.7%)",
                                         "  " + Type(1) + " 10 (33.3%)"}
                                 .join('\n');
    pWidget->onShowContextMenu();
    trigger("damageinput_copy_data");
    const auto pCopy = std::dynamic_pointer_cast<norva::input::TGameActionCopyTrustedTextToClipboard>(pPublished);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->getText(), Expected);
}

TEST_F(DamageInputWidgetTest, TheGraphHasSixtyPointsSpacedByTheChosenWindow)
{
    const auto pWidget = openWidget();
    EXPECT_DOUBLE_EQ(pWidget->getDamageTakenGraphMaxY(), 1.0);
    // Damage in each of the last twenty seconds.
    for (int Second = 0; Second < 20; ++Second)
    {
        const ::shared::TMilliseconds Now = DamageNow + Second * 1000;
        m_pStorage->addDamageTaken(500, 0, QStringLiteral("troll"), Now);
        m_pStorage->prepareNextFrame(Now + 500);
    }
    m_pStorage->prepareNextFrame(DamageNow + 30000);

    struct TCase
    {
        bool Session;
        float LastX;
    };
    for (const TCase& Case : {TCase{false, -1.0f / 15.0f}, TCase{true, -1.0f}})
    {
        m_pStorage->setShowSessionValues(Case.Session);
        m_pStorage->prepareNextFrame(DamageNow + 31000);
        const auto Points = norva::test::graphPoints(pWidget->getDamageGraphModel());
        ASSERT_EQ(Points.size(), 60u) << Case.Session;
        EXPECT_FLOAT_EQ(Points.back().x(), Case.LastX) << Case.Session;
        EXPECT_FLOAT_EQ(Points.front().x(), 60.0f * (Case.Session ? -1.0f : -1.0f / 15.0f)) << Case.Session;
        float Largest = 0.0f;
        for (const QVector2D& Point : Points)
        {
            EXPECT_TRUE(std::isfinite(Point.y()));
            Largest = std::max(Largest, Point.y());
        }
        EXPECT_GE(pWidget->getDamageTakenGraphMaxY(), double(Largest)) << Case.Session;
    }
    // The recent graph drew the troll's damage.
    m_pStorage->setShowSessionValues(false);
    m_pStorage->prepareNextFrame(DamageNow + 32000);
    EXPECT_GT(pWidget->getDamageTakenGraphMaxY(), 1.0);
}

// The graph's axes in the widget's real size, for the recent window (X from -4 to -1/15 minutes)
// and the session (-60 to -1): every label reads differently from the others, lies within its
// axis, and stands clear of its neighbour by a label's height (Y) or a few letters' width (X).
TEST_F(DamageInputWidgetTest, TheGraphsAxisLabelsReadApartInBothWindows)
{
    takeHits();
    const auto pWidget = openWidget();
    QQuickItem* pItem = showInWindow(*pWidget);
    ASSERT_NE(pItem, nullptr);
    QQuickItem* pGraph = norva::test::findItem(pItem, QStringLiteral("damageGraph"));
    ASSERT_NE(pGraph, nullptr);
    // The axes say what their figures count: minutes back, damage per second.
    EXPECT_EQ(pGraph->property("xLabel").toString(), QStringLiteral("minutes"));
    EXPECT_EQ(pGraph->property("yLabel").toString(), QStringLiteral("damage/s"));

    const auto checkAxis = [pGraph](const char* Labels, const char* Minimum, const char* Maximum, double Length,
                                    double LeastGap, bool Session)
    {
        const QVariantList List = pGraph->property(Labels).toList();
        ASSERT_GE(List.size(), 2) << Labels << " session " << Session << " over " << Length << " from "
                                  << pGraph->property(Minimum).toDouble() << " to "
                                  << pGraph->property(Maximum).toDouble();
        QStringList Texts;
        double Previous = -1e9;
        for (const QVariant& Label : List)
        {
            const QVariantMap Entry = Label.toMap();
            const QString Text = Entry.value(QStringLiteral("text")).toString();
            const double Value = Text.toDouble();
            const double Position = Entry.value(QStringLiteral("position")).toDouble();
            EXPECT_FALSE(Texts.contains(Text)) << Labels << " repeats " << Text.toStdString();
            Texts << Text;
            EXPECT_GE(Value, pGraph->property(Minimum).toDouble() - 1e-6) << Text.toStdString();
            EXPECT_LE(Value, pGraph->property(Maximum).toDouble() + 1e-6) << Text.toStdString();
            EXPECT_GE(Position, 0.0) << Text.toStdString();
            EXPECT_LE(Position, Length) << Text.toStdString();
            EXPECT_GE(Position - Previous, LeastGap) << Labels << " " << Texts.join(' ').toStdString();
            Previous = Position;
        }
    };
    for (const bool Session : {false, true})
    {
        m_pStorage->setShowSessionValues(Session);
        m_pStorage->prepareNextFrame(DamageNow + 31000);
        norva::test::TDialogTestWindow::settle();
        const double Margin = 30;
        checkAxis("xAxisLabels", "xMin", "xMax", pGraph->width() - 2 * Margin, 30, Session);
        checkAxis("yAxisLabels", "yMin", "yMax", pGraph->height() - 2 * Margin, 12, Session);
    }
}

TEST_F(DamageInputWidgetTest, TheMenuSwitchesTheDisplayFlags)
{
    const auto pWidget = openWidget();
    pWidget->onShowContextMenu();
    const std::string Graph = qtTrId("damageinput_show_graph").toStdString();
    const std::string Types = qtTrId("damageinput_show_types_list").toStdString();
    const std::string Sources = qtTrId("damageinput_show_sources_list").toStdString();
    EXPECT_EQ(menuRows(), (std::vector<std::string>{qtTrId("damageinput_reset").toStdString(),
                                                    qtTrId("damageinput_show_session_values").toStdString(), "-",
                                                    Graph + "|on", Types + "|on", Sources + "|on", "-",
                                                    qtTrId("damageinput_copy_data").toStdString()}));

    QSignalSpy Configuration(pWidget.get(), &TDamageInputWidgetController::widgetConfigurationChanged);
    emit menuEntry(qtTrId("damageinput_show_types_list"))->toggled(false);
    EXPECT_FALSE(pWidget->getShowDamageTypeList());
    EXPECT_FALSE(m_pStorage->getShowDamageTypes());
    EXPECT_EQ(Configuration.count(), 1);
    EXPECT_TRUE(pWidget->getShowDamageGraph());
    EXPECT_TRUE(pWidget->getShowDamageSourceList());

    pWidget->onShowContextMenu();
    EXPECT_EQ(menuRows()[4], Types + "|off");
}

TEST_F(DamageInputWidgetTest, WithoutASessionNothingIsShownAndTheMenuDoesNothing)
{
    auto pWidget = std::make_unique<TDamageInputWidgetController>(m_Menu.window.contentItem(), m_Menu.window.engine());
    pWidget->connectToGameSession(nullptr);
    EXPECT_EQ(pWidget->getTotalDamageString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(pWidget->getMaxDpsTakenString(), qtTrId("dummy_unknown"));
    EXPECT_FALSE(pWidget->getShowDamageGraph());
    EXPECT_TRUE(pWidget->getCopyText().isEmpty());

    // A session that goes away takes its figures with it.
    takeHits();
    pWidget->connectToGameSession(m_pSession);
    EXPECT_EQ(pWidget->getTotalDamageString(), QStringLiteral("90"));
    pWidget->onDamageSourceDetailsRequested(QStringLiteral("bear"));
    pWidget->connectToGameSession(nullptr);
    EXPECT_EQ(pWidget->getTotalDamageString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(pWidget->getSortedDamageSources().rowCount(), 0);
    EXPECT_EQ(pWidget->getSortedDamageTypesFromSource().rowCount(), 0);
    EXPECT_TRUE(pWidget->getDamageGraphModel().isEmpty());
    pWidget->onShowContextMenu();
    trigger("damageinput_reset");
    pWidget->onDamageSourceDetailsRequested(QStringLiteral("bear"));
    EXPECT_TRUE(pWidget->getDetailedDamageSource().isEmpty());
    EXPECT_EQ(m_pStorage->getSessionTotal(), 140u);
}

TEST_F(DamageInputWidgetTest, TheWidgetShowsTheStoragesDataInItsWindow)
{
    takeHits();
    m_pStorage->setShowSessionValues(true);
    const auto pWidget = openWidget();
    pWidget->onDamageSourceDetailsRequested(QStringLiteral("bear"));
    norva::test::TDialogTestWindow::settle();

    QQuickItem* pItem = showInWindow(*pWidget);
    ASSERT_NE(pItem, nullptr);
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(norva::test::findItem(pItem, QStringLiteral("totalDamageText"))->property("text").toString(),
              QStringLiteral("140"));
    const auto SourceItems = norva::test::findItems(pItem, QStringLiteral("damageSourceRow"));
    ASSERT_EQ(SourceItems.size(), 4);
    EXPECT_EQ(SourceItems.front()->property("text").toString(), QStringLiteral("rat 50 (35.7%)"));
    EXPECT_EQ(norva::test::findItems(pItem, QStringLiteral("damageTypeRow")).size(), 3);
    // The chosen source's types are listed right below it.
    const auto DetailItems = norva::test::findItems(pItem, QStringLiteral("detailedTypeRow"));
    ASSERT_EQ(DetailItems.size(), 2);
    const auto top = [pItem](QQuickItem* pRow) { return pRow->mapToItem(pItem, QPointF(0, 0)).y(); };
    EXPECT_EQ(SourceItems[2]->property("text").toString(), QStringLiteral("bear 30 (21.4%)"));
    // The column places its rows when the window next renders.
    for (int Wait = 0; Wait < 100 && top(SourceItems[3]) <= top(SourceItems[2]); ++Wait)
    {
        QTest::qWait(10);
    }
    EXPECT_GT(top(DetailItems.front()), top(SourceItems[2]));
    EXPECT_LT(top(DetailItems.back()), top(SourceItems[3]));
    EXPECT_TRUE(norva::test::findItem(pItem, QStringLiteral("damageGraph"))->isVisible());

    m_pStorage->setShowDamageGraph(false);
    m_pStorage->setShowDamageSources(false);
    norva::test::TDialogTestWindow::settle();
    EXPECT_FALSE(norva::test::findItem(pItem, QStringLiteral("damageGraph"))->isVisible());
    EXPECT_FALSE(norva::test::findItem(pItem, QStringLiteral("damageSourceList"))->isVisible());
    EXPECT_TRUE(m_Menu.window.qmlWarnings().isEmpty()) << m_Menu.window.qmlWarnings().join('\n').toStdString();
}

// Every row draws a bar as long as its damage against the largest row of its list: type rows in
// their damage type's colour (a source's types in the colours of the list above), source rows in
// one colour. A hit that makes another row the largest redraws the others against it.
TEST_F(DamageInputWidgetTest, EachRowDrawsABarOfItsDamageAgainstTheLargestRow)
{
    takeHits();
    m_pStorage->setShowSessionValues(true);
    const auto pWidget = openWidget();
    pWidget->onDamageSourceDetailsRequested(QStringLiteral("bear"));
    QQuickItem* pItem = showInWindow(*pWidget);
    ASSERT_NE(pItem, nullptr);
    norva::test::TDialogTestWindow::settle();
    using norva::test::drawnBars;
    using norva::test::strongestChannel;

    // Physical 70, fire 40, earth 30.
    const auto Types = drawnBars(pItem, QStringLiteral("damageTypeBar"));
    ASSERT_EQ(Types.size(), 3u);
    EXPECT_DOUBLE_EQ(Types[0].share, 1.0);
    EXPECT_NEAR(Types[1].share, 40.0 / 70.0, 0.01);
    EXPECT_NEAR(Types[2].share, 30.0 / 70.0, 0.01);
    EXPECT_NE(Types[0].color, Types[1].color);
    EXPECT_NE(Types[1].color, Types[2].color);
    EXPECT_NE(Types[0].color, Types[2].color);
    EXPECT_EQ(strongestChannel(Types[1].color), 'r');
    EXPECT_EQ(strongestChannel(Types[2].color), 'g');

    // The bear's physical 20 and fire 10, against the bear's own largest type.
    const auto Detail = drawnBars(pItem, QStringLiteral("detailedTypeBar"));
    ASSERT_EQ(Detail.size(), 2u);
    EXPECT_DOUBLE_EQ(Detail[0].share, 1.0);
    EXPECT_NEAR(Detail[1].share, 0.5, 0.01);
    EXPECT_EQ(Detail[0].color, Types[0].color);
    EXPECT_EQ(Detail[1].color, Types[1].color);

    // The rat 50, then three sources of 30.
    const auto Sources = drawnBars(pItem, QStringLiteral("damageSourceBar"));
    ASSERT_EQ(Sources.size(), 4u);
    EXPECT_DOUBLE_EQ(Sources[0].share, 1.0);
    for (std::size_t Row = 1; Row < Sources.size(); ++Row)
    {
        EXPECT_NEAR(Sources[Row].share, 0.6, 0.01) << Row;
        EXPECT_EQ(Sources[Row].color, Sources[0].color) << Row;
    }

    // A troll's ice hit of 200 outdoes every type and source.
    m_pStorage->addDamageTaken(200, 4, QStringLiteral("troll"), DamageNow + 1500);
    m_pStorage->prepareNextFrame(DamageNow + 3000);
    norva::test::TDialogTestWindow::settle();
    const auto TypesAfter = drawnBars(pItem, QStringLiteral("damageTypeBar"));
    ASSERT_EQ(TypesAfter.size(), 4u);
    EXPECT_DOUBLE_EQ(TypesAfter[0].share, 1.0);
    EXPECT_EQ(strongestChannel(TypesAfter[0].color), 'b');
    EXPECT_NEAR(TypesAfter[1].share, 70.0 / 200.0, 0.01);
    EXPECT_EQ(TypesAfter[1].color, Types[0].color);
    const auto SourcesAfter = drawnBars(pItem, QStringLiteral("damageSourceBar"));
    ASSERT_EQ(SourcesAfter.size(), 5u);
    EXPECT_NEAR(SourcesAfter[1].share, 50.0 / 200.0, 0.01);
    // The bear's list keeps its own largest type, and its rows go when the bear is chosen again.
    EXPECT_DOUBLE_EQ(drawnBars(pItem, QStringLiteral("detailedTypeBar"))[0].share, 1.0);
    pWidget->onDamageSourceDetailsRequested(QStringLiteral("bear"));
    norva::test::TDialogTestWindow::settle();
    EXPECT_TRUE(drawnBars(pItem, QStringLiteral("detailedTypeBar")).empty());
    EXPECT_TRUE(m_Menu.window.qmlWarnings().isEmpty()) << m_Menu.window.qmlWarnings().join('\n').toStdString();
}

TEST_F(DamageInputWidgetTest, EmptyListsSayThereIsNoDataUntilTheFirstHit)
{
    m_pStorage->setShowSessionValues(true);
    const auto pWidget = openWidget();
    QQuickItem* pItem = showInWindow(*pWidget);
    ASSERT_NE(pItem, nullptr);
    norva::test::TDialogTestWindow::settle();
    const QString NoData = qtTrId("damageinput_nodata");
    for (const QString& Name : {QStringLiteral("damageTypeNoData"), QStringLiteral("damageSourceNoData")})
    {
        QQuickItem* pNoData = norva::test::findItem(pItem, Name);
        ASSERT_NE(pNoData, nullptr) << Name.toStdString();
        EXPECT_TRUE(pNoData->isVisible()) << Name.toStdString();
        EXPECT_EQ(pNoData->property("text").toString(), NoData);
    }

    takeHits();
    norva::test::TDialogTestWindow::settle();
    EXPECT_FALSE(norva::test::findItem(pItem, QStringLiteral("damageTypeNoData"))->isVisible());
    EXPECT_FALSE(norva::test::findItem(pItem, QStringLiteral("damageSourceNoData"))->isVisible());
    EXPECT_EQ(norva::test::findItems(pItem, QStringLiteral("damageSourceRow")).size(), 4);
    EXPECT_TRUE(m_Menu.window.qmlWarnings().isEmpty()) << m_Menu.window.qmlWarnings().join('\n').toStdString();
}

} // namespace
