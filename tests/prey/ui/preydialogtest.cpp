// The prey dialog on its real QML: whether it may open, the resource balances it asks for each
// time it opens, its tabs, the wildcards and tokens it shows and the server's prey messages.
#include "preydialogtestsupport.h"

#include "input/actions/gameactionopenpreydialog.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionrequestresourcebalance.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "prey/ui/preyhuntingtaskspagecontroller.h"
#include "prey/ui/preypreypagecontroller.h"

#include <QSignalSpy>

namespace preydialogtest
{
namespace
{

namespace GameActionType = norva::input::GameActionType;

std::vector<int> requestedBalances(const std::vector<std::shared_ptr<IGameAction>>& Published)
{
    std::vector<int> Types;
    for (const auto& pAction : Published)
    {
        if (pAction->getType() == GameActionType::RequestResourceBalance)
        {
            Types.push_back(
                static_cast<const norva::input::TGameActionRequestResourceBalance&>(*pAction).getResourceType());
        }
    }
    return Types;
}

using PreyDialog = PreyDialogFixture;

TEST_F(PreyDialog, OffTheMainLandOnlyTheAccessBoxShows)
{
    m_Dialog.setGameSession(m_pSession);
    for (norva::prey::TPreyId Slot = 0; Slot < 3; ++Slot)
    {
        preyStorage()->setInactive(Slot);
    }
    m_Dialog.showDialog(TPreyDialogController::PreyCreatures);

    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.getActiveTab(), TPreyDialogController::NoTabInitialState);
    const TShownBox Box = shownBox(*m_Dialog.getAccessMessageBox());
    EXPECT_EQ(Box.caption, QStringLiteral("Prey Not Available"));
    EXPECT_EQ(Box.text, QStringLiteral("The prey system opens once your character has reached the main land."));
    EXPECT_EQ(Box.buttons, std::vector<int>{norva::contracts::Ok});
    EXPECT_TRUE(m_Published.empty()) << "no balances are asked for a dialog that did not open";

    clickButton(*m_Dialog.getAccessMessageBox(), norva::contracts::Ok);
    EXPECT_FALSE(isShown(*m_Dialog.getAccessMessageBox()));
}

TEST_F(PreyDialog, BeforeAllSlotsArrivedTheStatusLineExplains)
{
    m_Dialog.setGameSession(m_pSession);
    playerData().setBasicDataFlag4(true);
    preyStorage()->setInactive(0);
    preyStorage()->setInactive(2);
    m_Dialog.showDialog(TPreyDialogController::HuntingTasks);

    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    EXPECT_FALSE(isShown(*m_Dialog.getAccessMessageBox()));
    ASSERT_EQ(publishedTypes(), std::vector<int>{GameActionType::SetStatusLine});
    const auto& Status = static_cast<const norva::input::TGameActionSetStatusLine&>(*m_Published[0]);
    EXPECT_EQ(Status.getText(),
              QStringLiteral("The prey information has not arrived yet. Please try again in a moment."));
    EXPECT_EQ(Status.getColor(), QColor(240, 240, 240, 255));
}

TEST_F(PreyDialog, EachOpeningAsksForTheFourBalancesAndShowsItsTab)
{
    m_Dialog.setGameSession(m_pSession);
    makePreyReachable();

    m_Dialog.showDialog(TPreyDialogController::HuntingTasks);
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_TRUE(m_Dialog.getDialogItem()->isVisible());
    EXPECT_EQ(m_Dialog.getActiveTab(), TPreyDialogController::HuntingTasks);
    EXPECT_TRUE(m_Dialog.getHuntingTasksPage()->isCountdownRunning());
    EXPECT_EQ(requestedBalances(m_Published), (std::vector<int>{0, 1, 10, 50}));
    EXPECT_EQ(m_Published.size(), 4u);

    // Reopening on the other tab passes through the closed state: the hunting tasks are hidden,
    // the QML is made anew and the balances are asked once more.
    QSignalSpy Closed(&m_Dialog, &TPreyDialogController::dialogClosed);
    const QQuickItem* pFirstItem = m_Dialog.getDialogItem();
    QPointer<const QQuickItem> FirstItem(pFirstItem);
    m_Dialog.showDialog(TPreyDialogController::PreyCreatures);
    TDialogTestWindow::settle();
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_TRUE(FirstItem.isNull());
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.getActiveTab(), TPreyDialogController::PreyCreatures);
    EXPECT_FALSE(m_Dialog.getHuntingTasksPage()->isCountdownRunning());
    EXPECT_TRUE(m_Dialog.getPreyPage()->isCountdownRunning());
    EXPECT_EQ(requestedBalances(m_Published), (std::vector<int>{0, 1, 10, 50, 0, 1, 10, 50}));
}

TEST_F(PreyDialog, TheOpenActionPicksTheTabByItsValue)
{
    m_Dialog.setGameSession(m_pSession);
    makePreyReachable();
    struct TCase
    {
        std::shared_ptr<IGameAction> action;
        TPreyDialogController::EDialogTab tab;
    };
    const std::vector<TCase> Cases = {
        {std::make_shared<norva::input::TGameActionOpenPreyDialog>(0), TPreyDialogController::PreyCreatures},
        {std::make_shared<norva::input::TGameActionOpenPreyDialog>(1), TPreyDialogController::HuntingTasks},
        {std::make_shared<norva::input::TGameActionOpenPreyDialog>(2), TPreyDialogController::NoTabInitialState},
        {std::make_shared<norva::input::TGameActionOpenPreyDialog>(-1), TPreyDialogController::NoTabInitialState},
        {std::make_shared<norva::input::TGameActionSimple>(GameActionType::OpenStore),
         TPreyDialogController::NoTabInitialState},
    };
    for (const TCase& Case : Cases)
    {
        m_Dialog.close();
        m_Dialog.handleGameAction(Case.action);
        EXPECT_EQ(m_Dialog.getActiveTab(), Case.tab) << "type " << Case.action->getType();
        EXPECT_EQ(m_Dialog.getDialogItem() != nullptr, Case.tab != TPreyDialogController::NoTabInitialState)
            << "type " << Case.action->getType();
    }
}

TEST_F(PreyDialog, TabsSwitchOnlyToAnotherTabAndTheCloseButtonClosesTwice)
{
    m_Dialog.setGameSession(m_pSession);
    makePreyReachable();
    m_Dialog.showDialog(TPreyDialogController::PreyCreatures);
    TDialogTestWindow::settle();

    QSignalSpy TabChanged(&m_Dialog, &TPreyDialogController::activeTabChanged);
    m_Dialog.requestTabSwitch(TPreyDialogController::PreyCreatures);
    EXPECT_EQ(TabChanged.count(), 0);

    // The tab button of the dialog's QML switches to the hunting tasks.
    QQuickItem* pTasksTab = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("huntingTasksTabButton"));
    ASSERT_NE(pTasksTab, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pTasksTab, "clicked"));
    EXPECT_EQ(TabChanged.count(), 1);
    EXPECT_EQ(m_Dialog.getActiveTab(), TPreyDialogController::HuntingTasks);
    EXPECT_FALSE(m_Dialog.getPreyPage()->isCountdownRunning());
    EXPECT_TRUE(m_Dialog.getHuntingTasksPage()->isCountdownRunning());
    TDialogTestWindow::settle();
    QQuickItem* pTasksPage = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("huntingTasksPage"));
    QQuickItem* pPreyPage = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("preyPage"));
    ASSERT_NE(pTasksPage, nullptr);
    ASSERT_NE(pPreyPage, nullptr);
    EXPECT_TRUE(pTasksPage->isVisible());
    EXPECT_FALSE(pPreyPage->isVisible());

    QSignalSpy Closed(&m_Dialog, &TPreyDialogController::dialogClosed);
    m_Dialog.closeButtonClicked();
    EXPECT_EQ(Closed.count(), 2);
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.getActiveTab(), TPreyDialogController::NoTabInitialState);
    EXPECT_FALSE(m_Dialog.getHuntingTasksPage()->isCountdownRunning());

    m_Dialog.showDialog(TPreyDialogController::PreyCreatures);
    Closed.clear();
    m_Dialog.closeDialog();
    EXPECT_EQ(Closed.count(), 1);
}

TEST_F(PreyDialog, WildcardsAndTokensFollowTheSessionsStorages)
{
    EXPECT_EQ(m_Dialog.getPreyWildcards(), 0);
    EXPECT_EQ(m_Dialog.getPreyHuntingTaskTokens(), 0);
    preyStorage()->setPreyWildcardAmount(7);
    EXPECT_EQ(m_Dialog.getPreyWildcards(), 0) << "no session handed over yet";

    m_Dialog.setGameSession(m_pSession);
    EXPECT_EQ(m_Dialog.getPreyWildcards(), 7);
    QSignalSpy Wildcards(&m_Dialog, &TPreyDialogController::preyWildcardAmountChanged);
    QSignalSpy Tokens(&m_Dialog, &TPreyDialogController::preyHuntingTaskTokensAmountChanged);
    preyStorage()->setPreyWildcardAmount(12);
    taskStorage()->setTokensAmount(340);
    EXPECT_EQ(Wildcards.count(), 1);
    EXPECT_EQ(Tokens.count(), 1);
    EXPECT_EQ(m_Dialog.getPreyWildcards(), 12);
    EXPECT_EQ(m_Dialog.getPreyHuntingTaskTokens(), 340);

    // The dialog shows them.
    makePreyReachable();
    m_Dialog.showDialog(TPreyDialogController::PreyCreatures);
    TDialogTestWindow::settle();
    QQuickItem* pTokens = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("preyHuntingTaskTokensText"));
    ASSERT_NE(pTokens, nullptr);
    EXPECT_EQ(pTokens->property("text").toString(), QStringLiteral("Hunting Task Points: 340"));
    // The wildcards with their group separators, on both tabs, following the storage.
    QQuickItem* pWildcards = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("preyWildcardsText"));
    ASSERT_NE(pWildcards, nullptr);
    preyStorage()->setPreyWildcardAmount(12345);
    EXPECT_EQ(pWildcards->property("text").toString(), QStringLiteral("Prey Wildcards: 12,345"));
    m_Dialog.requestTabSwitch(TPreyDialogController::HuntingTasks);
    TDialogTestWindow::settle();
    preyStorage()->setPreyWildcardAmount(1000);
    EXPECT_EQ(pWildcards->property("text").toString(), QStringLiteral("Prey Wildcards: 1,000"));
    m_Dialog.requestTabSwitch(TPreyDialogController::PreyCreatures);
    TDialogTestWindow::settle();
    EXPECT_EQ(pWildcards->property("text").toString(), QStringLiteral("Prey Wildcards: 1,000"));

    // At logout the dialog closes and the amounts read 0; the old storage no longer reaches it.
    m_Dialog.setGameSession(nullptr);
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.getPreyWildcards(), 0);
    EXPECT_EQ(m_Dialog.getPreyHuntingTaskTokens(), 0);
    Wildcards.clear();
    preyStorage()->setPreyWildcardAmount(13);
    EXPECT_EQ(Wildcards.count(), 0);
}

TEST_F(PreyDialog, TheServersPreyMessagesShowAsPlainTextAlsoWhileClosed)
{
    m_Dialog.setGameSession(m_pSession);
    ASSERT_NE(handler(), nullptr);
    emit handler()->requestShowMessageDialog(QStringLiteral("<b>Not enough</b> <img src=\"x\"> wildcards"));
    TDialogTestWindow::settle();

    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    const TShownBox Box = shownBox(*m_Dialog.getServerMessageBox());
    EXPECT_EQ(Box.caption, QStringLiteral("Info"));
    EXPECT_EQ(Box.text, QStringLiteral("<b>Not enough</b> <img src=\"x\"> wildcards"));
    EXPECT_EQ(Box.buttons, std::vector<int>{norva::contracts::Ok});
    EXPECT_FALSE(m_Dialog.getServerMessageBox()->getDialogItem()->property("useStyledText").toBool());
    QQuickItem* pText = norva::test::findItem(m_Dialog.getServerMessageBox()->getDialogItem(), "messageText");
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->property("textFormat").toInt(), static_cast<int>(Qt::PlainText));

    // A new session closes the box and the old session's handler no longer reaches the dialog.
    const auto pOldHandler = handler();
    m_Dialog.setGameSession(m_Services.makeSession());
    EXPECT_FALSE(isShown(*m_Dialog.getServerMessageBox()));
    emit pOldHandler->requestShowMessageDialog(QStringLiteral("late"));
    EXPECT_FALSE(isShown(*m_Dialog.getServerMessageBox()));
}

TEST_F(PreyDialog, ThePagesShowEverySlotStateAndTheirButtonsAskTheirPages)
{
    m_Dialog.setGameSession(m_pSession);
    playerData().setBasicDataFlag4(true);
    playerData().setBankGoldBalance(100);
    preyStorage()->setListRerollPrice(1000);
    preyStorage()->setActive(0, norva::prey::PREY_BONUS_XP_BONUS, 40, 5, {QStringLiteral("Slime"), nullptr});
    preyStorage()->setGridSelection(1, {{QStringLiteral("Cave Troll"), nullptr},
                                        {QStringLiteral("Slime"), nullptr},
                                        {QStringLiteral("Bandit"), nullptr}});
    preyStorage()->setTimeUntilFreeListReroll(1, 3600);
    preyStorage()->setLocked(2, norva::prey::PREY_ONLOCK_OPTION_PREMIUM_OR_STORE);
    taskStorage()->setLocked(2, norva::prey::PREY_ONLOCK_OPTION_PREMIUM_OR_STORE);
    norva::prey::TPreyHuntingTaskRaceInfo Hunted;
    Hunted.raceId = 7;
    Hunted.name = QStringLiteral("Cave Troll");
    taskStorage()->setRunning(0, Hunted, false, 200, 35, 2, false);
    taskStorage()->setPrices(1500, 5, 12000, 1);
    // The second task slot offers a race whose big amount the player has unlocked.
    norva::prey::TPreyHuntingTaskRaceInfo Offered;
    Offered.raceId = 9;
    Offered.name = QStringLiteral("Wolf");
    Offered.bigHuntAmountUnlocked = true;
    Offered.rewardsByRating[1] = {norva::cyclopedia::MonsterDifficultyUnknown, 1, 25, 2, 100, 8};
    Offered.rewardsByRating[5] = {norva::cyclopedia::MonsterDifficultyUnknown, 5, 25, 6, 100, 20};
    // Beside it a race that is also one of the player's prey.
    norva::prey::TPreyHuntingTaskRaceInfo AlsoPrey;
    AlsoPrey.raceId = 12;
    AlsoPrey.name = QStringLiteral("Yeti");
    taskStorage()->setSelection(1, {Offered, AlsoPrey}, true);
    taskStorage()->markActivePreyRaces({12});
    taskStorage()->setTimeUntilFreeListReroll(1, 36000);
    m_Dialog.showDialog(TPreyDialogController::PreyCreatures);
    TDialogTestWindow::settle();

    // Every rendering of the list reroll price says it is gold.
    QQuickItem* pListPrice = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("listRerollPriceText"));
    ASSERT_NE(pListPrice, nullptr);
    const QStringList PriceRenderings = pListPrice->property("text").toString().split(QChar(0x9c));
    ASSERT_GE(PriceRenderings.size(), 2);
    EXPECT_EQ(PriceRenderings.first(), QStringLiteral("List reroll: 1,000 gold"));
    for (const QString& Rendering : PriceRenderings)
    {
        EXPECT_TRUE(Rendering.endsWith(QStringLiteral(" gold"))) << Rendering.toStdString();
    }

    QQuickItem* pGridSlot = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("preySlot_1"));
    ASSERT_NE(pGridSlot, nullptr);
    const QList<QQuickItem*> Monsters = norva::test::findItems(pGridSlot, QStringLiteral("gridMonsterButton_1"));
    ASSERT_EQ(Monsters.size(), 1);
    EXPECT_EQ(Monsters[0]->property("text").toString(), QStringLiteral("Slime"));
    QQuickItem* pActiveState = norva::test::findItem(
        norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("preySlot_0")), QStringLiteral("slotStateText"));
    ASSERT_NE(pActiveState, nullptr);
    EXPECT_EQ(pActiveState->property("text").toString(), QStringLiteral("Slime"));
    // The countdowns carry their labels.
    QQuickItem* pFreeReroll = norva::test::findItem(pGridSlot, QStringLiteral("freeListRerollText"));
    ASSERT_NE(pFreeReroll, nullptr);
    // The hour set counts down on the clock: a second gone between setting and showing reads 00:59.
    const QString FreeReroll = pFreeReroll->property("text").toString();
    EXPECT_TRUE(FreeReroll == QStringLiteral("Free list reroll in 01:00 h") ||
                FreeReroll == QStringLiteral("Free list reroll in 00:59 h"))
        << FreeReroll.toStdString();
    // Under it a bar holds the share of the 20 hours still to wait; a slot whose reroll is free
    // shows none.
    QQuickItem* pFreeRerollBar = norva::test::findItem(pGridSlot, QStringLiteral("freeListRerollBar"));
    ASSERT_NE(pFreeRerollBar, nullptr);
    EXPECT_TRUE(pFreeRerollBar->isVisible());
    EXPECT_GT(pFreeRerollBar->property("progressbarPercent").toDouble(), 4.9);
    EXPECT_LE(pFreeRerollBar->property("progressbarPercent").toDouble(), 5.0);
    QQuickItem* pFreeNowBar = norva::test::findItem(
        norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("preySlot_0")), QStringLiteral("freeListRerollBar"));
    ASSERT_NE(pFreeNowBar, nullptr);
    EXPECT_FALSE(pFreeNowBar->isVisible());
    QQuickItem* pBonus = norva::test::findItem(
        norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("preySlot_0")), QStringLiteral("slotBonusText"));
    ASSERT_NE(pBonus, nullptr);
    EXPECT_TRUE(pBonus->property("text").toString().section('\n', -1).startsWith(QStringLiteral("Time left: ")))
        << pBonus->property("text").toString().toStdString();

    // The grid slot's reroll button asks; too little gold leaves only "cancel".
    QQuickItem* pReroll = norva::test::findItem(pGridSlot, QStringLiteral("listRerollButton"));
    ASSERT_NE(pReroll, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pReroll, "clicked"));
    const TShownBox Box = shownBox(*m_Dialog.getPreyPage()->getListRerollBox());
    EXPECT_EQ(Box.text, QStringLiteral("You own 100 gold, but a list reroll costs 1,000 gold."));
    EXPECT_EQ(Box.buttons, std::vector<int>{CancelButton});
    m_Dialog.getPreyPage()->getListRerollBox()->close();

    // The digit key of a slot asks the same; a locked slot's key asks nothing.
    norva::test::sendKey(m_Dialog.getDialogItem(), Qt::Key_3);
    EXPECT_FALSE(isShown(*m_Dialog.getPreyPage()->getListRerollBox()));
    norva::test::sendKey(m_Dialog.getDialogItem(), Qt::Key_2);
    EXPECT_TRUE(isShown(*m_Dialog.getPreyPage()->getListRerollBox()));
    m_Dialog.getPreyPage()->getListRerollBox()->close();

    // The hunting tasks show their slots too.
    m_Dialog.requestTabSwitch(TPreyDialogController::HuntingTasks);
    TDialogTestWindow::settle();
    // A running task names the race it hunts beside its progress.
    QQuickItem* pRunningTask = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("huntingTaskSlot_0"));
    ASSERT_NE(pRunningTask, nullptr);
    EXPECT_EQ(norva::test::findItem(pRunningTask, QStringLiteral("taskStateText"))->property("text").toString(),
              QStringLiteral("Hunted 35 of 200"));
    QQuickItem* pRace = norva::test::findItem(pRunningTask, QStringLiteral("taskRaceName"));
    ASSERT_NE(pRace, nullptr);
    EXPECT_EQ(pRace->property("text").toString(), QStringLiteral("Hunting: Cave Troll"));
    // Its reward's rating, 2, as stars of five.
    EXPECT_EQ(norva::test::findItem(pRunningTask, QStringLiteral("taskRewardRatingText"))->property("text").toString(),
              QString::fromUtf8("Reward rating: \u2605\u2605\u2606\u2606\u2606"));
    // Its paid buttons name their prices: cancelling in gold, a reward reroll in wildcards.
    const auto buttonText = [pRunningTask](const char* Name)
    { return norva::test::findItem(pRunningTask, QLatin1String(Name))->property("text").toString(); };
    EXPECT_EQ(buttonText("cancelTaskButton"), QStringLiteral("Cancel Task (12,000 gold)"));
    EXPECT_EQ(buttonText("rerollRewardButton"), QStringLiteral("Reroll Reward (1 wildcard)"));
    // An offered race starts with the small amount, or with the big one it names, each with its
    // kills and reward range.
    QQuickItem* pSelectingTask = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("huntingTaskSlot_1"));
    ASSERT_NE(pSelectingTask, nullptr);
    // The race that is also one of the player's prey comes first and says so.
    QQuickItem* pAlsoPrey = norva::test::findItem(pSelectingTask, QStringLiteral("startTaskButton_0"));
    ASSERT_NE(pAlsoPrey, nullptr);
    EXPECT_EQ(pAlsoPrey->property("text").toString(), QStringLiteral("Yeti (your prey)"));
    QQuickItem* pSmall = norva::test::findItem(pSelectingTask, QStringLiteral("startTaskButton_1"));
    QQuickItem* pBig = norva::test::findItem(pSelectingTask, QStringLiteral("startBigTaskButton_1"));
    ASSERT_TRUE(pSmall && pBig);
    EXPECT_EQ(pSmall->property("text").toString(), QStringLiteral("Wolf"));
    EXPECT_EQ(pSmall->property("tooltipText").toString(), QStringLiteral("Hunt 25 kills for 2 to 6 points"));
    EXPECT_TRUE(pBig->isVisible());
    EXPECT_EQ(pBig->property("text").toString(), QStringLiteral("100 kills"));
    EXPECT_EQ(pBig->property("tooltipText").toString(), QStringLiteral("Hunt 100 kills for 8 to 20 points"));
    QObject* pSelectingView = m_Dialog.getHuntingTasksPage()->property("slots").value<QList<QObject*>>().at(1);
    QSignalSpy Started(pSelectingView, SIGNAL(requestStartHunt(norva::prey::TPreyHuntingTaskID,
                                                               norva::cyclopedia::TMonsterRaceID, bool)));
    ASSERT_TRUE(Started.isValid());
    ASSERT_TRUE(QMetaObject::invokeMethod(pBig, "clicked"));
    ASSERT_EQ(Started.count(), 1);
    EXPECT_TRUE(Started.front().at(2).toBool()) << "the big amount";
    // Half of the 20 hours' wait for its free list reroll is still to go.
    QQuickItem* pTaskRerollBar = norva::test::findItem(pSelectingTask, QStringLiteral("taskFreeListRerollBar"));
    ASSERT_NE(pTaskRerollBar, nullptr);
    EXPECT_TRUE(pTaskRerollBar->isVisible());
    EXPECT_GT(pTaskRerollBar->property("progressbarPercent").toDouble(), 49.9);
    EXPECT_LE(pTaskRerollBar->property("progressbarPercent").toDouble(), 50.0);
    EXPECT_FALSE(norva::test::findItem(pRunningTask, QStringLiteral("taskFreeListRerollBar"))->isVisible())
        << "a running task lists no races to reroll";
    QQuickItem* pLockedTask = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("huntingTaskSlot_2"));
    ASSERT_NE(pLockedTask, nullptr);
    QQuickItem* pUnlock = norva::test::findItem(pLockedTask, QStringLiteral("unlockTaskWithPremiumButton"));
    ASSERT_NE(pUnlock, nullptr);
    EXPECT_TRUE(pUnlock->isVisible());
    m_Published.clear();
    ASSERT_TRUE(QMetaObject::invokeMethod(pUnlock, "clicked"));
    EXPECT_EQ(publishedTypes(), std::vector<int>{GameActionType::OpenStore});
}

// The dialog fits the smallest window (800x600) and keeps one size and place whatever its tabs
// and slots show: a slot offering nine monsters, a choice that makes it active, the other tab.
TEST_F(PreyDialog, KeepsOneSizeInsideTheSmallestWindowAcrossTabsAndChoices)
{
    m_Placeholder.setSize(QSizeF(800, 600));
    m_Dialog.setGameSession(m_pSession);
    makePreyReachable();
    norva::prey::TPreyMonsterList Nine;
    for (const char* Name : {"Cave Troll", "Slime", "Bandit", "Wolf", "Forest Spider", "Marsh Stalker", "Cave Rat",
                             "Wild Warrior", "Stone Golem"})
    {
        Nine.push_back({QString::fromLatin1(Name), nullptr});
    }
    preyStorage()->setGridSelection(1, Nine);
    preyStorage()->setLocked(2, norva::prey::PREY_ONLOCK_OPTION_PREMIUM_OR_STORE);
    taskStorage()->setLocked(2, norva::prey::PREY_ONLOCK_OPTION_PREMIUM_OR_STORE);
    m_Dialog.showDialog(TPreyDialogController::PreyCreatures);
    TDialogTestWindow::settle();
    QQuickItem* pDialog = m_Dialog.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    // The dialog's box in the window as "x,y wxh".
    const auto boxNow = [&]
    {
        TDialogTestWindow::settle();
        const QRectF Box = pDialog->mapRectToItem(&m_Placeholder, QRectF(0, 0, pDialog->width(), pDialog->height()));
        return QStringLiteral("%1,%2 %3x%4").arg(Box.x()).arg(Box.y()).arg(Box.width()).arg(Box.height()).toStdString();
    };
    const std::string Opened = boxNow();
    const QRectF OpenedBox = pDialog->mapRectToItem(&m_Placeholder, QRectF(0, 0, pDialog->width(), pDialog->height()));
    EXPECT_TRUE(QRectF(0, 0, 800, 600).contains(OpenedBox)) << Opened;

    // The player's choice of the second slot's monster makes the slot active.
    preyStorage()->setActive(1, norva::prey::PREY_BONUS_XP_BONUS, 40, 5, {QStringLiteral("Slime"), nullptr});
    EXPECT_EQ(boxNow(), Opened) << "after a choice";
    m_Dialog.requestTabSwitch(TPreyDialogController::HuntingTasks);
    EXPECT_EQ(boxNow(), Opened) << "on the hunting tasks";
    m_Dialog.requestTabSwitch(TPreyDialogController::PreyCreatures);
    EXPECT_EQ(boxNow(), Opened) << "back on the prey creatures";

    // The third slot and the close button stand inside the window.
    for (const QString& Name : {QStringLiteral("preySlot_2"), QStringLiteral("closeButton")})
    {
        QQuickItem* pItem = norva::test::findItem(pDialog, Name);
        ASSERT_NE(pItem, nullptr) << Name.toStdString();
        const QRectF Box = pItem->mapRectToItem(&m_Placeholder, QRectF(0, 0, pItem->width(), pItem->height()));
        EXPECT_TRUE(QRectF(0, 0, 800, 600).contains(Box)) << Name.toStdString();
    }
}

TEST_F(PreyDialog, MoreWildcardsOpenTheStoreAtTheWildcardOffer)
{
    m_Dialog.getMorePreyWildcardsClicked();
    ASSERT_EQ(publishedTypes(), std::vector<int>{GameActionType::OpenStore});
    const auto& Parameters = static_cast<const norva::input::TGameActionOpenStore&>(*m_Published[0]).getParameters();
    EXPECT_EQ(Parameters.openType, norva::store::TStoreOpenParameters::OpenOfferDeeplink);
    EXPECT_EQ(Parameters.categoryDeeplink, -1);
    EXPECT_EQ(Parameters.offerDeeplink, 1);
    EXPECT_TRUE(Parameters.text.isEmpty());
    EXPECT_TRUE(Parameters.filterName.isEmpty());
    EXPECT_EQ(Parameters.offerId, 0);
}

} // namespace
} // namespace preydialogtest
