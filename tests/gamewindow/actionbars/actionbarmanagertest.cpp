// The side managers on real QML side items: which bars exist for the options, and the toggle
// actions each side acts on.
#include "dialogtestwindow.h"

#include "gamewindow/actionbars/actionbarcontroller.h"
#include "gamewindow/actionbars/actionbarmanager.h"
#include "gamewindow/actionbars/actionbars.h"
#include "gamewindow/actionbars/actionbuttoncontroller.h"

#include "config/clientoptions.h"
#include "input/actions/gameactiontoggleactionbar.h"
#include "input/actions/gameactiontoggleactionbars.h"
#include "input/globalshortcutactions.h"

#include "qmlcomponents/appearancerendererqmltypes.h"

#include <QEventLoop>
#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using norva::config::EClientOption;
using norva::gamewindow::TActionBarManager;
using norva::test::TDialogTestWindow;

// The options' grouped change signals come on the next event-loop turn.
void finishEventLoopTurn()
{
    QEventLoop Loop;
    QTimer::singleShot(0, &Loop, &QEventLoop::quit);
    Loop.exec();
}

class ActionBarManagerTest : public testing::Test
{
protected:
    ActionBarManagerTest()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        for (const char* Name : {"bottom", "left", "right"})
        {
            m_Sides.push_back(makeSideItem(QString::fromLatin1(Name)));
        }
        // The defaults show bottom bar 1; start from nothing shown.
        for (int Option = int(EClientOption::actionBarShowBottom1); Option <= int(EClientOption::actionBarsShowRight);
             ++Option)
        {
            m_pOptions->setBoolOption(static_cast<EClientOption>(Option), false);
        }
        finishEventLoopTurn();
    }

    QQuickItem* makeSideItem(const QString& Name)
    {
        QQmlComponent Component(m_Window.engine());
        Component.setData(QByteArrayLiteral("import QtQuick 2.15\n"
                                            "Item { property var controller: null; width: 400; height: 300\n"
                                            "  Row { objectName: \"actionBarContainer\"; height: parent.height } }"),
                          QUrl());
        auto* pItem = qobject_cast<QQuickItem*>(Component.create());
        EXPECT_NE(pItem, nullptr) << Component.errorString().toStdString();
        pItem->setObjectName(Name);
        pItem->setParentItem(m_Window.contentItem());
        return pItem;
    }

    std::unique_ptr<TActionBarManager> makeManager(norva::gamewindow::EActionBarPosition Position,
                                                   QQuickItem* pGameWindowItem = nullptr)
    {
        auto pManager = std::make_unique<TActionBarManager>(m_Sides.at(Position), m_Window.engine(), m_pOptions,
                                                            nullptr, Position, pGameWindowItem);
        pManager->restoreLastAktionBarConfiguration();
        return pManager;
    }

    void setOption(EClientOption Option, bool Value)
    {
        m_pOptions->setBoolOption(Option, Value);
        finishEventLoopTurn();
    }

    TDialogTestWindow m_Window;
    std::vector<QQuickItem*> m_Sides;
    std::shared_ptr<norva::config::TClientOptions> m_pOptions = std::make_shared<norva::config::TClientOptions>();
};

TEST_F(ActionBarManagerTest, BarsExistWhenTheirOwnAndTheSideOptionAreOn)
{
    auto pLeft = makeManager(norva::gamewindow::ACTION_BAR_POSITION_LEFT);
    EXPECT_EQ(m_Sides[1]->property("controller").value<QObject*>(), pLeft.get());
    QSignalSpy Count(pLeft.get(), &TActionBarManager::numberOfActionBarsChanged);

    setOption(EClientOption::actionBarShowLeft2, true);
    EXPECT_EQ(pLeft->getActionBarCount(), 0u) << "the side is hidden";
    EXPECT_FALSE(pLeft->findActionBar(5));

    setOption(EClientOption::actionBarsShowLeft, true);
    ASSERT_TRUE(pLeft->findActionBar(5));
    EXPECT_EQ(Count.count(), 1);
    // The bar's real QML item sits in the side's container, with its 50 buttons.
    QQuickItem* pBarItem = pLeft->findActionBar(5)->getQmlItem();
    ASSERT_NE(pBarItem, nullptr);
    EXPECT_EQ(pBarItem->parentItem()->objectName(), "actionBarContainer");
    EXPECT_EQ(pBarItem->property("controller").value<QObject*>(), pLeft->findActionBar(5).get());
    EXPECT_EQ(pLeft->findActionBar(5)->getActionButtonModel().size(), 50);
    EXPECT_TRUE(pLeft->findActionBar(5)->isVertical());

    setOption(EClientOption::actionBarShowLeft1, true);
    setOption(EClientOption::actionBarShowLeft2, false);
    EXPECT_EQ(Count.count(), 3);
    ASSERT_EQ(pLeft->getActionBarCount(), 1u);
    EXPECT_EQ(pLeft->getActionBars().front()->getActionBarId(), 4);

    // Hiding the side removes the rest; other sides' options do nothing here.
    setOption(EClientOption::actionBarShowBottom2, true);
    setOption(EClientOption::actionBarsShowBottom, true);
    EXPECT_EQ(pLeft->getActionBarCount(), 1u);
    setOption(EClientOption::actionBarsShowLeft, false);
    EXPECT_EQ(pLeft->getActionBarCount(), 0u);
}

// The bar's QML reads the game window's item from its controller, to open what it shows above it.
TEST_F(ActionBarManagerTest, TheBarsQmlSeesTheGameWindowItem)
{
    auto pBottom = makeManager(norva::gamewindow::ACTION_BAR_POSITION_BOTTOM, m_Window.contentItem());
    setOption(EClientOption::actionBarShowBottom1, true);
    setOption(EClientOption::actionBarsShowBottom, true);
    ASSERT_TRUE(pBottom->findActionBar(1));
    QQuickItem* pBarItem = pBottom->findActionBar(1)->getQmlItem();
    ASSERT_NE(pBarItem, nullptr);
    QQmlExpression Read(qmlContext(pBarItem), pBarItem, QStringLiteral("controller.gameWindowQuickItem"));
    const QVariant Value = Read.evaluate();
    EXPECT_FALSE(Read.hasError()) << Read.error().toString().toStdString();
    EXPECT_EQ(Value.value<QQuickItem*>(), m_Window.contentItem());
}

TEST_F(ActionBarManagerTest, TheButtonsShowWhatTheDisplayOptionsAsk)
{
    setOption(EClientOption::actionBarShowBottom1, true);
    setOption(EClientOption::actionBarsShowBottom, true);
    auto pBottom = makeManager(norva::gamewindow::ACTION_BAR_POSITION_BOTTOM);
    ASSERT_TRUE(pBottom->findActionBar(1));
    const auto pBar = pBottom->findActionBar(1);
    QSignalSpy DisplayChanged(pBar.get(), &norva::gamewindow::TActionBarController::buttonsDisplayOptionsChanged);
    TDialogTestWindow::settle();
    QQuickItem* pButton = norva::test::findItem(pBar->getQmlItem(), QStringLiteral("actionButton1_1"));
    ASSERT_NE(pButton, nullptr);
    const auto shown = [pButton](const char* Name)
    {
        QQuickItem* pItem = norva::test::findItem(pButton, QString::fromLatin1(Name));
        EXPECT_NE(pItem, nullptr) << Name;
        return pItem != nullptr && pItem->isVisible();
    };
    EXPECT_TRUE(shown("actionButtonHotkey"));
    EXPECT_TRUE(shown("actionButtonCooldown"));

    // Each switch of the options reaches the bar's buttons, without a new bar.
    for (const auto Option : {EClientOption::actionButtonShowHotkey, EClientOption::actionButtonShowGraphicalCooldown})
    {
        setOption(Option, false);
    }
    TDialogTestWindow::settle();
    EXPECT_GE(DisplayChanged.count(), 1);
    EXPECT_EQ(pBottom->findActionBar(1), pBar);
    EXPECT_FALSE(shown("actionButtonHotkey"));
    EXPECT_FALSE(shown("actionButtonCooldown"));
    const QObject* pDisplay = pBar->getButtonsDisplayOptions();
    EXPECT_FALSE(pDisplay->property("showHotkey").toBool());
    EXPECT_TRUE(pDisplay->property("showAmount").toBool());
    EXPECT_TRUE(pDisplay->property("allowTooltip").toBool());

    setOption(EClientOption::actionButtonShowHotkey, true);
    TDialogTestWindow::settle();
    EXPECT_TRUE(shown("actionButtonHotkey"));
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

// A text on a button breaks between its words: each line is whole words, so the widest line is
// no wider than the widest word, where a break inside a word would fill the first line further.
TEST_F(ActionBarManagerTest, AButtonsTextBreaksBetweenItsWords)
{
    setOption(EClientOption::actionBarShowBottom1, true);
    setOption(EClientOption::actionBarsShowBottom, true);
    auto pBottom = makeManager(norva::gamewindow::ACTION_BAR_POSITION_BOTTOM);
    ASSERT_TRUE(pBottom->findActionBar(1));
    const auto pBar = pBottom->findActionBar(1);
    auto* pButton = qobject_cast<norva::gamewindow::TActionButtonController*>(pBar->getActionButtonModel().front());
    ASSERT_NE(pButton, nullptr);
    QQuickItem* pText = norva::test::findItem(
        norva::test::findItem(pBar->getQmlItem(), QStringLiteral("actionButton1_1")), QStringLiteral("actionButtonText"));
    ASSERT_NE(pText, nullptr);

    for (const QStringList& Words : {QStringList{"hello", "there"}, QStringList{"heal", "friend"}})
    {
        const QString Text = Words.join(' ');
        SCOPED_TRACE(Text.toStdString());
        pButton->setText(Text, false);
        TDialogTestWindow::settle();
        ASSERT_TRUE(pText->isVisible());
        ASSERT_EQ(pText->property("text").toString(), Text);
        const QFontMetricsF Metrics(pText->property("font").value<QFont>());
        qreal WidestWord = 0;
        for (const QString& Word : Words)
        {
            WidestWord = std::max(WidestWord, Metrics.horizontalAdvance(Word));
        }
        // The whole text is wider than the slot, so it takes more than one line.
        ASSERT_GT(Metrics.horizontalAdvance(Text), pText->width());
        EXPECT_GE(pText->property("lineCount").toInt(), 2);
        EXPECT_LE(pText->property("contentWidth").toReal(), WidestWord + 0.5)
            << "a line holds part of a word: the widest line is " << pText->property("contentWidth").toReal()
            << " wide, the widest word " << WidestWord;
    }
}

TEST_F(ActionBarManagerTest, ToggleActionsChangeOnlyTheirOwnSide)
{
    norva::gamewindow::TActionBars Bars(m_Sides[0], m_Sides[1], m_Sides[2], m_Window.engine(), m_pOptions, nullptr);
    setOption(EClientOption::actionBarsShowRight, true);

    // Bar 8 belongs to the right side: only its option changes, and the right manager creates it.
    Bars.handleGameAction(std::make_shared<norva::input::TGameActionToggleActionBar>(8));
    finishEventLoopTurn();
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::actionBarShowRight2));
    EXPECT_TRUE(Bars.manager(norva::gamewindow::ACTION_BAR_POSITION_RIGHT).findActionBar(8));
    EXPECT_EQ(Bars.manager(norva::gamewindow::ACTION_BAR_POSITION_BOTTOM).getActionBarCount(), 0u);
    EXPECT_EQ(Bars.manager(norva::gamewindow::ACTION_BAR_POSITION_LEFT).getActionBarCount(), 0u);

    Bars.handleGameAction(std::make_shared<norva::input::TGameActionToggleActionBar>(8));
    finishEventLoopTurn();
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::actionBarShowRight2));
    EXPECT_FALSE(Bars.manager(norva::gamewindow::ACTION_BAR_POSITION_RIGHT).findActionBar(8));

    // The hotkey of the left side's third bar toggles bar 6.
    Bars.handleGameAction(norva::input::getGlobalShortcutActions().at(QStringLiteral("ToggleLeftActionBar3")));
    finishEventLoopTurn();
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::actionBarShowLeft3));
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::actionBarShowRight2));

    // The side toggle with position 1 is the left manager's alone.
    Bars.handleGameAction(std::make_shared<norva::input::TGameActionToggleActionBars>(1));
    finishEventLoopTurn();
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::actionBarsShowLeft));
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::actionBarsShowBottom));
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::actionBarsShowRight));

    // The lock button flips its side's lock and the managers announce it.
    auto& Bottom = Bars.manager(norva::gamewindow::ACTION_BAR_POSITION_BOTTOM);
    QSignalSpy Locked(&Bottom, &TActionBarManager::lockedChanged);
    Bottom.onLockButtonClicked();
    finishEventLoopTurn();
    EXPECT_TRUE(Bottom.isLocked());
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::actionBarBottomLocked));
    EXPECT_FALSE(Bars.manager(norva::gamewindow::ACTION_BAR_POSITION_LEFT).isLocked());
    EXPECT_GE(Locked.count(), 1);
}

// A side item as the game window builds it: the side's lock button above its bars, loaded while
// the side has a bar and bound to the side's manager.
QQuickItem* makeSideWithLockButton(TDialogTestWindow& Window)
{
    QQmlComponent Component(Window.engine());
    Component.setData(
        QByteArrayLiteral(
            "import QtQuick 2.15\n"
            "Item { id: side; property var controller: null; x: 450; width: 60; height: 300\n"
            "  Loader { id: lock; active: side.controller !== null && side.controller.actionBarCount > 0\n"
            "    source: \"qrc:/qml/ActionBarLockButton.qml\"\n"
            "    onLoaded: item.manager = Qt.binding(function() { return side.controller }) }\n"
            "  Row { objectName: \"actionBarContainer\"; anchors.top: lock.bottom;"
            " height: parent.height - y } }"),
        QUrl());
    auto* pItem = qobject_cast<QQuickItem*>(Component.create());
    EXPECT_NE(pItem, nullptr) << Component.errorString().toStdString();
    if (pItem)
    {
        pItem->setParentItem(Window.contentItem());
    }
    return pItem;
}

TEST_F(ActionBarManagerTest, TheLockButtonShowsAndFlipsOnlyItsOwnSidesLock)
{
    QQuickItem* pSide = makeSideWithLockButton(m_Window);
    ASSERT_NE(pSide, nullptr);
    TActionBarManager Left(pSide, m_Window.engine(), m_pOptions, nullptr, norva::gamewindow::ACTION_BAR_POSITION_LEFT);
    Left.restoreLastAktionBarConfiguration();
    m_pOptions->setBoolOption(EClientOption::actionBarLeftLocked, false);
    m_pOptions->setBoolOption(EClientOption::actionBarRightLocked, false);
    m_pOptions->setBoolOption(EClientOption::actionBarBottomLocked, false);
    finishEventLoopTurn();
    EXPECT_EQ(norva::test::findItem(pSide, "actionBarLockButton"), nullptr) << "a side without bars has no lock";

    setOption(EClientOption::actionBarShowLeft1, true);
    setOption(EClientOption::actionBarsShowLeft, true);
    TDialogTestWindow::settle();
    QQuickItem* pLock = norva::test::findItem(pSide, "actionBarLockButton");
    ASSERT_NE(pLock, nullptr);
    ASSERT_TRUE(Left.findActionBar(4));

    // Each click on the padlock flips the left lock; the picture and the bar follow the option.
    for (const bool Expected : {true, false})
    {
        SCOPED_TRACE(Expected ? "locking" : "unlocking");
        const QPointF Centre = pLock->mapToScene(QPointF(pLock->width() / 2, pLock->height() / 2));
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
        finishEventLoopTurn();
        TDialogTestWindow::settle();
        EXPECT_EQ(m_pOptions->getBoolOption(EClientOption::actionBarLeftLocked), Expected);
        EXPECT_EQ(pLock->property("locked").toBool(), Expected);
        EXPECT_EQ(Left.findActionBar(4)->isLocked(), Expected);
        EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::actionBarRightLocked));
        EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::actionBarBottomLocked));
    }

    setOption(EClientOption::actionBarsShowLeft, false);
    TDialogTestWindow::settle();
    EXPECT_EQ(norva::test::findItem(pSide, "actionBarLockButton"), nullptr) << "the last bar took the lock with it";
}

TEST(ActionBarTables, LookupsAndTheirErrors)
{
    EXPECT_EQ(norva::gamewindow::getActionBarBoolOption(EClientOption::actionBarShowRight3), 9);
    EXPECT_TRUE(norva::gamewindow::isActionBarInTable(5, norva::gamewindow::leftActionBarTable()));
    EXPECT_FALSE(norva::gamewindow::isActionBarInTable(5, norva::gamewindow::rightActionBarTable()));
    EXPECT_THROW(norva::gamewindow::getActionBarBoolOption(EClientOption::actionBarsShowLeft), std::invalid_argument);
    try
    {
        norva::gamewindow::bottomActionBarTable().right.at(4);
        ADD_FAILURE() << "bar 4 is no bottom bar";
    }
    catch (const std::out_of_range& Error)
    {
        EXPECT_STREQ(Error.what(), "bimap<>: invalid key");
    }
    EXPECT_THROW(
        TActionBarManager(nullptr, nullptr, nullptr, nullptr, static_cast<norva::gamewindow::EActionBarPosition>(3)),
        std::invalid_argument);
}

} // namespace
