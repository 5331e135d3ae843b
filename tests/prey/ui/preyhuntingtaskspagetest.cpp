// The hunting-tasks page of the prey dialog: its confirmations send the hunting-task action of the
// request they asked about through the session's prey handler, once, and only when accepted.
#include "preydialogtestsupport.h"

#include "input/actions/gameactionopenstore.h"
#include "prey/ui/preyhuntingtaskspagecontroller.h"
#include "prey/ui/singlepreyhuntingtaskcontroller.h"

#include <QSignalSpy>

namespace preydialogtest
{
namespace
{

using norva::prey::TPreyHuntingTasksPageController;
using norva::prey::TSinglePreyHuntingTaskController;

class HuntingTasksPage : public PreyDialogFixture
{
protected:
    HuntingTasksPage()
    {
        m_Dialog.setGameSession(m_pSession);
        QObject::connect(&page(), &TPreyHuntingTasksPageController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction)
                         { m_PagePublished.push_back(std::move(pAction)); });
    }

    TPreyHuntingTasksPageController& page() { return *m_Dialog.getHuntingTasksPage(); }

    void showPage()
    {
        page().showDialogTab();
        ASSERT_EQ(page().getSlots().size(), 3);
    }

    TSinglePreyHuntingTaskController& taskView(int Slot)
    {
        return *qobject_cast<TSinglePreyHuntingTaskController*>(page().getSlots().at(Slot));
    }

    norva::contracts::TMessageDialogController& box() { return *page().getConfirmationBox(); }

    // Each sent action as "slot:action[:race:big]".
    QStringList sent() const
    {
        QStringList Texts;
        for (const auto& Message : m_SentTaskActions)
        {
            QString Text = QStringLiteral("%1:%2").arg(Message.slot_id()).arg(static_cast<int>(Message.action()));
            if (Message.has_race_id())
            {
                Text += QStringLiteral(":%1:%2").arg(Message.race_id()).arg(Message.big_hunt_amount() ? 1 : 0);
            }
            Texts << Text;
        }
        return Texts;
    }

    std::vector<std::shared_ptr<IGameAction>> m_PagePublished;
};

TEST_F(HuntingTasksPage, ARaceListRerollAsksFreeOrByGoldAndSendsOnlyWhenAccepted)
{
    struct TCase
    {
        const char* name;
        qint64 secondsToFreeReroll;
        int64_t gold;
        QString text;
        std::vector<int> buttons;
    };
    const std::vector<TCase> Cases = {
        {"free reroll without gold",
         0,
         0,
         QStringLiteral("Your free list reroll is available. Do you want to reroll the list now?"),
         {YesButton, NoButton}},
        {"too little gold",
         3600,
         500,
         QStringLiteral("You own 500 gold, but a list reroll costs 1,000 gold."),
         {CancelButton}},
        {"enough gold",
         3600,
         1000,
         QStringLiteral("A list reroll costs 1,000 gold. You own 1,000 gold. Do you want to reroll the list?"),
         {YesButton, NoButton}},
    };
    ASSERT_NE(handler(), nullptr);
    taskStorage()->setPrices(1000, 5, 2000, 3);
    showPage();
    for (const TCase& Case : Cases)
    {
        m_SentTaskActions.clear();
        taskStorage()->setTimeUntilFreeListReroll(1, Case.secondsToFreeReroll);
        playerData().setBankGoldBalance(Case.gold);
        taskView(1).rerollRaces();
        const TShownBox Box = shownBox(box());
        EXPECT_EQ(Box.caption, QStringLiteral("Reroll List")) << Case.name;
        EXPECT_EQ(Box.text, Case.text) << Case.name;
        ASSERT_EQ(Box.buttons, Case.buttons) << Case.name;
        clickButton(box(), static_cast<norva::contracts::EMessageDialogButtonIdentifier>(Box.buttons.front()));
        EXPECT_EQ(sent(), Case.buttons.front() == YesButton ? QStringList{"1:0"} : QStringList{}) << Case.name;
        EXPECT_FALSE(isShown(box())) << Case.name;
    }
}

TEST_F(HuntingTasksPage, TheLatestRequestIsTheOneAnswered)
{
    ASSERT_NE(handler(), nullptr);
    taskStorage()->setPrices(1000, 5, 2000, 3);
    playerData().setBankGoldBalance(7000);
    showPage();

    taskView(0).rerollRaces();
    taskView(1).cancelHuntingTask();
    const TShownBox Box = shownBox(box());
    EXPECT_EQ(Box.caption, QStringLiteral("Cancel Hunting Task"));
    EXPECT_EQ(Box.text, QStringLiteral("Cancelling the task costs 2,000 gold. You own 7,000 gold. Do you want to "
                                       "cancel it?"));
    clickButton(box(), norva::contracts::Yes);
    EXPECT_EQ(sent(), QStringList{"1:4"});

    // An answer is used once: a second accept of the same box sends nothing more.
    box().onDialogButtonClicked(QVariant::fromValue(static_cast<int>(norva::contracts::Yes)));
    EXPECT_EQ(sent(), QStringList{"1:4"});

    // Starting names the race and the amount; claiming goes without a box.
    taskView(2).startPreyHuntTask(35, true);
    EXPECT_EQ(shownBox(box()).text, QStringLiteral("Do you want to start this hunting task?"));
    clickButton(box(), norva::contracts::Yes);
    taskView(0).claimReward();
    EXPECT_FALSE(isShown(box()));
    EXPECT_EQ(sent(), (QStringList{"1:4", "2:3:35:1", "0:5"}));
}

TEST_F(HuntingTasksPage, WildcardPaymentsAskEvenWithoutEnoughWildcards)
{
    ASSERT_NE(handler(), nullptr);
    preyStorage()->setPreyWildcardAmount(5);
    taskStorage()->setPrices(1000, 5, 2000, 8);
    showPage();

    taskView(0).selectAllRaces();
    TShownBox Box = shownBox(box());
    EXPECT_EQ(Box.caption, QStringLiteral("Use Prey Wildcards"));
    EXPECT_EQ(Box.text, QStringLiteral("This costs 5 Prey Wildcards, all you own. Do you want to continue?"));
    clickButton(box(), norva::contracts::Yes);

    taskView(2).rerollReward();
    Box = shownBox(box());
    EXPECT_EQ(Box.text, QStringLiteral("This costs 8 Prey Wildcards. You own 5. Do you want to continue?"));
    EXPECT_EQ(Box.buttons, (std::vector<int>{YesButton, NoButton}));
    clickButton(box(), norva::contracts::No);
    EXPECT_EQ(sent(), QStringList{"0:2"});
}

TEST_F(HuntingTasksPage, ASessionChangeDropsTheWaitingConfirmation)
{
    ASSERT_NE(handler(), nullptr);
    playerData().setBankGoldBalance(7000);
    showPage();
    taskView(1).cancelHuntingTask();
    ASSERT_TRUE(isShown(box()));

    m_Dialog.setGameSession(m_Services.makeSession());
    EXPECT_FALSE(isShown(box()));
    box().onDialogButtonClicked(QVariant::fromValue(static_cast<int>(norva::contracts::Yes)));
    EXPECT_TRUE(m_SentTaskActions.empty());

    // Without a session nothing asks, nothing is sent and the prices are unknown.
    m_Dialog.setGameSession(nullptr);
    EXPECT_TRUE(
        QMetaObject::invokeMethod(&page(), "onConfirmRequestClaimReward", Q_ARG(norva::prey::TPreyHuntingTaskID, 0)));
    EXPECT_TRUE(m_SentTaskActions.empty());
    EXPECT_EQ(page().getGoldRerollPrice(), -1);
    EXPECT_EQ(page().getRaceSelectionPrice(), -1);
    EXPECT_EQ(page().getCancelHuntingTaskPrice(), -1);
    EXPECT_EQ(page().getRerollRewardPrice(), -1);
    page().showDialogTab();
    EXPECT_TRUE(page().getSlots().isEmpty());
}

TEST_F(HuntingTasksPage, PricesFollowTheStorageAndUnlockingOpensTheStore)
{
    showPage();
    QSignalSpy Prices(&page(), &TPreyHuntingTasksPageController::pricesChanged);
    taskStorage()->setPrices(1000, 5, 2000, 3);
    EXPECT_EQ(Prices.count(), 1);
    EXPECT_EQ(page().getGoldRerollPrice(), 1000);
    EXPECT_EQ(page().getRaceSelectionPrice(), 5);
    EXPECT_EQ(page().getCancelHuntingTaskPrice(), 2000);
    EXPECT_EQ(page().getRerollRewardPrice(), 3);

    taskView(0).unlockSlotPermanently();
    taskView(0).unlockSlotWithPremium();
    ASSERT_EQ(m_PagePublished.size(), 2u);
    const auto& Offer = static_cast<const norva::input::TGameActionOpenStore&>(*m_PagePublished[0]).getParameters();
    EXPECT_EQ(Offer.openType, norva::store::TStoreOpenParameters::OpenOfferDeeplink);
    EXPECT_EQ(Offer.categoryDeeplink, -1);
    EXPECT_EQ(Offer.offerDeeplink, 14);
    const auto& Premium = static_cast<const norva::input::TGameActionOpenStore&>(*m_PagePublished[1]).getParameters();
    EXPECT_EQ(Premium.openType, norva::store::TStoreOpenParameters::OpenCategoryDeeplink);
    EXPECT_EQ(Premium.categoryDeeplink, 0);
    EXPECT_EQ(Premium.offerDeeplink, -1);
    EXPECT_TRUE(m_SentTaskActions.empty());
}

} // namespace
} // namespace preydialogtest
