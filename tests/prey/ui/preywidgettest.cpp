// The prey sidebar widget on its real QML and a test session's prey storages: its slot rows
// follow the storages, the wildcard flags follow the prices and wildcards, the session's end
// empties both lists before their views go, and its buttons open the prey dialog on either tab
// while a slot's reroll inside the widget asks for nothing.
#include "gamewindow/analysers/analyserwidgettestsupport.h"
#include "gamewindow/sidebartestsupport.h"

#include "config/sidebaroptions.h"
#include "input/actions/gameactionopenpreydialog.h"
#include "prey/preydata.h"
#include "prey/preyhuntingtaskdata.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preystorage.h"
#include "prey/ui/preyrenderinfo.h"
#include "prey/ui/preywidgetcontroller.h"
#include "prey/ui/preywidgetkinds.h"
#include "prey/ui/singlepreyhuntingtaskcontroller.h"
#include "support/clientprocess.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace norva::test::preywidget
{

using norva::prey::TPreyRenderInfo;
using norva::prey::TPreyWidgetController;
using norva::prey::TSinglePreyHuntingTaskController;

class PreyWidgetTest : public TAnalyserWidgetFixture
{
protected:
    std::unique_ptr<TPreyWidgetController> openWidget()
    {
        auto pWidget = std::make_unique<TPreyWidgetController>(m_Menu.window.contentItem(), m_Menu.window.engine());
        pWidget->connectToGameSession(m_pSession);
        return pWidget;
    }

    // The slot view objects' slot data, in list order.
    template <typename TView, typename TData>
    static std::vector<TData*> viewedSlots(const QList<QObject*>& Views)
    {
        std::vector<TData*> Slots;
        for (QObject* pObject : Views)
        {
            auto* pView = qobject_cast<TView*>(pObject);
            Slots.push_back(pView ? pView->getPreyData().get() : nullptr);
        }
        return Slots;
    }

    // The widgets manager of a right sidebar column in Placeholder, as the game window has it,
    // on the fixture's session.
    struct TWidgetsInAColumn
    {
        TWidgetsInAColumn(PreyWidgetTest& Test, QQuickItem& Placeholder)
            : sidebars(std::make_shared<norva::gamewindow::TSidebarManager>(Test.m_Menu.window.engine(), &Placeholder,
                                                                            nullptr, nullptr, nullptr))
            , widgets(
                  sidebars,
                  {Test.m_Menu.window.contentItem(), Test.m_Menu.window.engine(), nullptr, nullptr, nullptr, nullptr},
                  preyWidgetKinds())
        {
            widgets.connectToGameSession(Test.m_pSession);
        }
        ~TWidgetsInAColumn() { widgets.connectToGameSession(nullptr); }

        static std::map<norva::contracts::EWidgetType, norva::contracts::TSidebarWidgetKind> preyWidgetKinds()
        {
            std::map<norva::contracts::EWidgetType, norva::contracts::TSidebarWidgetKind> Kinds;
            norva::prey::addPreyWidgetKinds(Kinds);
            return Kinds;
        }

        TPreyWidgetController* openPreyWidget()
        {
            widgets.onTogglePreyWidget(0);
            return dynamic_cast<TPreyWidgetController*>(widgets.getWidget(norva::contracts::PREY_WIDGET));
        }

        std::shared_ptr<norva::gamewindow::TSidebarManager> sidebars;
        norva::gamewindow::TSidebarWidgetsManager widgets;
    };

    std::shared_ptr<norva::prey::TPreyStorage> m_pPreyStorage = m_pSession->findPart<norva::prey::TPreyStorage>();
    std::shared_ptr<norva::prey::TPreyHuntingTaskStorage> m_pTaskStorage =
        m_pSession->findPart<norva::prey::TPreyHuntingTaskStorage>();
};

TEST_F(PreyWidgetTest, RowsFollowTheStoragesAndTheSessionEndEmptiesThemBeforeTheirViewsGo)
{
    ASSERT_NE(m_pPreyStorage, nullptr);
    ASSERT_NE(m_pTaskStorage, nullptr);
    const auto pWidget = openWidget();

    // One view per slot, in the storages' order, on the storages' own slot objects.
    std::vector<norva::prey::TPreyData*> PreySlots;
    for (const auto& pData : m_pPreyStorage->getPreyData())
    {
        PreySlots.push_back(pData.get());
    }
    EXPECT_EQ((viewedSlots<TPreyRenderInfo, norva::prey::TPreyData>(pWidget->getPreyList())), PreySlots);
    ASSERT_EQ(pWidget->getPreyHuntingTaskList().size(), 3);
    for (int Slot = 0; Slot < 3; ++Slot)
    {
        auto* pTask = qobject_cast<TSinglePreyHuntingTaskController*>(pWidget->getPreyHuntingTaskList().at(Slot));
        ASSERT_NE(pTask, nullptr);
        EXPECT_EQ(pTask->getHuntingTaskData(), m_pTaskStorage->getHuntingTaskData().at(std::size_t(Slot)));
    }

    // The views follow their slots without the lists being rebuilt; QML shows them.
    QSignalSpy PreyListChanged(pWidget.get(), &TPreyWidgetController::preyListChanged);
    m_pPreyStorage->setActive(2, norva::prey::PREY_BONUS_IMPROVED_LOOT, 30, 4, {QStringLiteral("Cave Rat"), nullptr});
    m_pPreyStorage->setLocked(0, norva::prey::PREY_ONLOCK_OPTION_STORE);
    m_pTaskStorage->setRunning(1, {}, false, 50, 20, 2, false);
    // More time than the longest prey duration fills the bar and no more.
    m_pPreyStorage->setTimeLeft(2, 9000);
    TDialogTestWindow::settle();
    EXPECT_EQ(PreyListChanged.count(), 0);
    auto* pActive = qobject_cast<TPreyRenderInfo*>(pWidget->getPreyList().at(2));
    EXPECT_TRUE(pActive->isActive());
    const auto SlotTexts = findItems(pWidget->getWidgetItem(), QStringLiteral("preySlotText"));
    ASSERT_EQ(SlotTexts.size(), 3);
    EXPECT_EQ(SlotTexts[0]->property("text").toString(), qtTrId("prey_widget_slot_locked"));
    EXPECT_EQ(SlotTexts[1]->property("text").toString(), qtTrId("prey_widget_slot_inactive"));
    EXPECT_EQ(SlotTexts[2]->property("text").toString(), QStringLiteral("Cave Rat"));
    const auto Grades = findItems(pWidget->getWidgetItem(), QStringLiteral("preySlotGrade"));
    ASSERT_EQ(Grades.size(), 3);
    EXPECT_EQ(Grades[2]->property("text").toString(), QString(4, QChar(0x2605)) + QString(6, QChar(0x2606)));
    // The bonus's value shows beside its grade, and the bonus icon names the type and the value.
    const auto Values = findItems(pWidget->getWidgetItem(), QStringLiteral("preySlotBonusValue"));
    ASSERT_EQ(Values.size(), 3);
    EXPECT_TRUE(Values[2]->isVisible());
    EXPECT_EQ(Values[2]->property("text").toString(), QStringLiteral("+30%"));
    EXPECT_GT(Values[2]->width(), 0);
    EXPECT_LE(Values[2]->mapToItem(pWidget->getWidgetItem(), QPointF(Values[2]->width(), 0)).x(),
              pWidget->getWidgetItem()->width());
    const auto IconTips = findItems(pWidget->getWidgetItem(), QStringLiteral("preySlotBonusIconTooltip"));
    ASSERT_EQ(IconTips.size(), 3);
    EXPECT_EQ(IconTips[2]->property("tooltipText").toString(),
              qtTrId("prey_bonus_type_improved_loot") + QStringLiteral(" +30%\n") +
                  qtTrId("prey_bonus_description_improved_loot").arg(30));
    EXPECT_EQ(IconTips[0]->property("tooltipText").toString(), QString()) << "a locked slot shows no bonus";
    const auto TimeLeft = findItems(pWidget->getWidgetItem(), QStringLiteral("preySlotTimeLeft"));
    ASSERT_EQ(TimeLeft.size(), 3);
    EXPECT_DOUBLE_EQ(TimeLeft[2]->property("progressbarPercent").toDouble(), 100.0);
    // The time left says what it is: a clock reads as hours and minutes, less than a minute in words.
    const auto TimeLeftTexts = findItems(pWidget->getWidgetItem(), QStringLiteral("preySlotTimeLeftText"));
    ASSERT_EQ(TimeLeftTexts.size(), 3);
    EXPECT_EQ(TimeLeftTexts[2]->property("text").toString(), QStringLiteral("02:30 h"));
    EXPECT_EQ(TimeLeftTexts[2]->property("tooltipText").toString(),
              QStringLiteral("Time left of the prey bonus: 02:30 (hours:minutes)"));
    m_pPreyStorage->setTimeLeft(2, 59);
    TDialogTestWindow::settle();
    EXPECT_EQ(TimeLeftTexts[2]->property("text").toString(), qtTrId("time_less_than_one_minute"));
    EXPECT_EQ(TimeLeftTexts[2]->property("tooltipText").toString(),
              QStringLiteral("Time left of the prey bonus: ") + qtTrId("time_less_than_one_minute"));
    m_pPreyStorage->setTimeLeft(2, 9000);
    // The hunting task's kills say what they count.
    const auto Kills = findItems(pWidget->getWidgetItem(), QStringLiteral("huntingTaskKills"));
    ASSERT_EQ(Kills.size(), 3);
    EXPECT_TRUE(Kills[1]->isVisible());
    EXPECT_EQ(Kills[1]->property("text").toString(), QStringLiteral("20 of 50 killed"));
    EXPECT_FALSE(Kills[0]->isVisible());
    const auto Progress = findItems(pWidget->getWidgetItem(), QStringLiteral("huntingTaskProgress"));
    ASSERT_EQ(Progress.size(), 3);
    EXPECT_TRUE(Progress[1]->isVisible());
    EXPECT_DOUBLE_EQ(Progress[1]->property("progressbarPercent").toDouble(), 40.0);
    EXPECT_FALSE(Progress[0]->isVisible());

    // The end of the session: each list is announced empty while its views still live, then the
    // views go.
    std::vector<QPointer<QObject>> OldViews;
    for (QObject* pView : pWidget->getPreyList() + pWidget->getPreyHuntingTaskList())
    {
        OldViews.emplace_back(pView);
    }
    const auto Alive = [&OldViews]
    { return int(std::count_if(OldViews.begin(), OldViews.end(), [](const auto& pView) { return !pView.isNull(); })); };
    std::vector<std::string> Announcements;
    QObject Receiver;
    QObject::connect(pWidget.get(), &TPreyWidgetController::preyListChanged, &Receiver,
                     [&]
                     {
                         Announcements.push_back("prey " + std::to_string(pWidget->getPreyList().size()) + " alive " +
                                                 std::to_string(Alive()));
                     });
    QObject::connect(pWidget.get(), &TPreyWidgetController::preyHuntingTaskListChanged, &Receiver,
                     [&]
                     {
                         Announcements.push_back("tasks " + std::to_string(pWidget->getPreyHuntingTaskList().size()) +
                                                 " alive " + std::to_string(Alive()));
                     });
    pWidget->connectToGameSession(nullptr);
    EXPECT_EQ(Announcements, (std::vector<std::string>{"prey 0 alive 6", "tasks 0 alive 3"}));
    EXPECT_EQ(Alive(), 0);
    EXPECT_FALSE(pWidget->isBonusRerollPossible());
    EXPECT_FALSE(pWidget->isLockPreyPossible());
    TDialogTestWindow::settle();
    EXPECT_TRUE(findItems(pWidget->getWidgetItem(), QStringLiteral("preySlot")).isEmpty());

    // A new session gives new views.
    pWidget->connectToGameSession(m_pSession);
    EXPECT_EQ(pWidget->getPreyList().size(), 3);
    EXPECT_TRUE(m_Menu.window.qmlWarnings().isEmpty()) << m_Menu.window.qmlWarnings().join('\n').toStdString();
}

TEST_F(PreyWidgetTest, WildcardFlagsFollowPricesAndWildcards)
{
    const auto pWidget = openWidget();
    m_pPreyStorage->setBonusRerollPrice(5);
    m_pPreyStorage->setChoosePreyPrice(6);
    m_pPreyStorage->setPreyWildcardAmount(5);
    EXPECT_TRUE(pWidget->property("bonusRerollpossible").toBool());
    EXPECT_FALSE(pWidget->property("lockPreyPossible").toBool());

    QSignalSpy Reroll(pWidget.get(), &TPreyWidgetController::bonusRerollPossibleChanged);
    QSignalSpy Lock(pWidget.get(), &TPreyWidgetController::lockPreyPossibleChanged);
    m_pPreyStorage->setPreyWildcardAmount(6);
    EXPECT_EQ(Reroll.count(), 1);
    EXPECT_EQ(Lock.count(), 1);
    EXPECT_TRUE(pWidget->isBonusRerollPossible());
    EXPECT_TRUE(pWidget->isLockPreyPossible());
    TDialogTestWindow::settle();
    const QQuickItem* pMark = findItem(pWidget->getWidgetItem(), QStringLiteral("lockPreyPossibleMark"));
    ASSERT_NE(pMark, nullptr);
    EXPECT_EQ(pMark->property("color").value<QColor>(), QColor("#80e080"));
    // Each mark says in words what the wildcards pay for, not a dot alone.
    EXPECT_TRUE(pMark->property("text").toString().endsWith(QStringLiteral("Prey lock")));
    EXPECT_TRUE(findItem(pWidget->getWidgetItem(), QStringLiteral("bonusRerollPossibleMark"))
                    ->property("text")
                    .toString()
                    .endsWith(QStringLiteral("Bonus reroll")));
}

TEST_F(PreyWidgetTest, TheManagerOpensTheWidgetWhoseButtonsOpenTheDialogAndWhoseRerollAsksForNothing)
{
    QQuickItem Placeholder(m_Menu.window.contentItem());
    Placeholder.setHeight(800);
    TWidgetsInAColumn Column(*this, Placeholder);
    norva::gamewindow::TSidebarWidgetsManager& Widgets = Column.widgets;
    // Recorded by a connection: a signal spy reads each argument's type id as a QMetaType::Type,
    // which the id of a type registered late in a large program is not.
    std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
    QObject Recorder;
    QObject::connect(&Widgets, &norva::gamewindow::TSidebarWidgetsManager::publishGameAction, &Recorder,
                     [&Published](std::shared_ptr<norva::input::IGameAction> pAction)
                     { Published.push_back(std::move(pAction)); });

    auto* pWidget = Column.openPreyWidget();
    ASSERT_NE(pWidget, nullptr);
    m_pPreyStorage->setActive(0, norva::prey::PREY_BONUS_DAMAGE_BOOST, 10, 1, {QStringLiteral("Wolf"), nullptr});
    TDialogTestWindow::settle();

    const auto Click = [this](QQuickItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        ASSERT_TRUE(pItem->isVisible());
        const QPointF Centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        QTest::mouseClick(m_Menu.window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
        TDialogTestWindow::settle();
    };

    // The slot's reroll inside the widget reaches its view, whose request nothing of the widget
    // takes: no game action, no change.
    auto* pSlot = qobject_cast<TPreyRenderInfo*>(pWidget->getPreyList().at(0));
    QSignalSpy BonusChanged(pSlot, &TPreyRenderInfo::bonusChanged);
    bool Requested = false;
    QObject Receiver;
    QObject::connect(pSlot, &TPreyRenderInfo::requestBonusReroll, &Receiver, [&Requested] { Requested = true; });
    Click(findItem(pWidget->getWidgetItem(), QStringLiteral("preySlotBonusRerollButton")));
    EXPECT_TRUE(Requested);
    EXPECT_TRUE(Published.empty());
    EXPECT_EQ(BonusChanged.count(), 0);

    Click(findItem(pWidget->getWidgetItem(), QStringLiteral("openHuntingTasksDialogButton")));
    Click(findItem(pWidget->getWidgetItem(), QStringLiteral("openPreyDialogButton")));
    std::vector<std::pair<int, int>> Opened;
    for (const auto& pPublished : Published)
    {
        const auto pAction = std::dynamic_pointer_cast<norva::input::TGameActionOpenPreyDialog>(pPublished);
        ASSERT_NE(pAction, nullptr);
        Opened.emplace_back(pAction->getType(), pAction->getTab());
    }
    EXPECT_EQ(Opened, (std::vector<std::pair<int, int>>{{80, 1}, {80, 0}}));

    EXPECT_TRUE(m_Menu.window.qmlWarnings().isEmpty()) << m_Menu.window.qmlWarnings().join('\n').toStdString();
}

TEST_F(PreyWidgetTest, TheWidgetsSizeIsKeptWithTheCharacter)
{
    const auto pOptions = m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    const auto pWidget = openWidget();
    pWidget->minimize();
    pWidget->saveWidgetOptions();
    EXPECT_FALSE(pOptions->getPreyWidgetOptions().contentMaximized);
    EXPECT_EQ(pOptions->getPreyWidgetOptions().contentHeight, pWidget->getMaximizedContentHeight());

    // Stored options reach the widget item.
    norva::config::TWidgetOptions Stored;
    Stored.contentHeight = 90;
    Stored.contentMaximized = true;
    pOptions->setPreyWidgetOptions(Stored);
    EXPECT_TRUE(pWidget->isMaximized());

    // Without a session nothing is saved.
    pWidget->connectToGameSession(nullptr);
    pWidget->minimize();
    pWidget->saveWidgetOptions();
    EXPECT_TRUE(pOptions->getPreyWidgetOptions().contentMaximized);
}

// A column no higher than the widget's least height squeezes it to part of its first slot: what
// lies below is reached with the wheel over the widget, beside which a scroll bar shows.
TEST_F(PreyWidgetTest, ASqueezedWidgetBringsEverySlotIntoViewWithTheWheel)
{
    QQuickItem Placeholder(m_Menu.window.contentItem());
    Placeholder.setHeight(2000);
    TWidgetsInAColumn Column(*this, Placeholder);
    TPreyWidgetController* pWidget = Column.openPreyWidget();
    ASSERT_NE(pWidget, nullptr);
    for (int Slot = 0; Slot < 3; ++Slot)
    {
        m_pPreyStorage->setActive(Slot, norva::prey::PREY_BONUS_DAMAGE_BOOST, 10, 1, {QStringLiteral("Wolf"), nullptr});
    }
    QQuickItem* pItem = pWidget->getWidgetItem();
    ASSERT_NE(pItem, nullptr);
    Placeholder.setHeight(pItem->property("minHeight").toInt());
    Column.widgets.triggerUpdate();
    TDialogTestWindow::settle();

    QQuickItem* pContent = findItem(pItem, QStringLiteral("sidebarWidgetContent"));
    ASSERT_NE(pContent, nullptr);
    const auto inView = [pContent](QQuickItem* pPart)
    {
        const QRectF Shown = pPart->mapRectToItem(pContent, QRectF(0, 0, pPart->width(), pPart->height()));
        return pPart->isVisible() && Shown.top() >= 0 && Shown.bottom() <= pContent->height();
    };
    const auto Slots = findItems(pItem, QStringLiteral("preySlot"));
    ASSERT_EQ(Slots.size(), 3);
    QQuickItem* pLastButton = findItem(pItem, QStringLiteral("openHuntingTasksDialogButton"));
    ASSERT_NE(pLastButton, nullptr);
    ASSERT_FALSE(inView(Slots[2])) << "the column squeezes the widget to " << pItem->height();
    QQuickItem* pView = findItem(pItem, QStringLiteral("preyScrollView"));
    ASSERT_NE(pView, nullptr) << "nothing scrolls the slots";
    const auto* pBar = pView->property("__verticalScrollBar").value<QQuickItem*>();
    ASSERT_NE(pBar, nullptr);
    EXPECT_TRUE(pBar->isVisible());

    // The scene is drawn before the wheel turns, as on screen; the turns reach the widget's end.
    m_Menu.window.window()->grabWindow();
    const QPointF Over = pContent->mapToScene(QPointF(pContent->width() / 2, pContent->height() / 2));
    for (int Turn = 0; Turn < 20; ++Turn)
    {
        QWheelEvent Wheel(Over, QPointF(m_Menu.window.window()->mapToGlobal(Over.toPoint())), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_Menu.window.window(), &Wheel);
    }
    const auto middleInView = [pContent](QQuickItem* pPart)
    {
        const QPointF Middle = pPart->mapToItem(pContent, QPointF(pPart->width() / 2, pPart->height() / 2));
        return Middle.y() >= 0 && Middle.y() <= pContent->height();
    };
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return middleInView(pLastButton); }))
        << "the hunting tasks button stays out of view";
    EXPECT_FALSE(middleInView(Slots[0]));
    EXPECT_TRUE(m_Menu.window.qmlWarnings().isEmpty()) << m_Menu.window.qmlWarnings().join('\n').toStdString();
}

} // namespace norva::test::preywidget
