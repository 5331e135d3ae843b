// The reward wall on a real test session: the collect flow from the button to the client message
// with its instant-access flag and objects, the time texts and progress, the lists it rebuilds,
// how the server's actions open, refresh and close it, and its tooltips.
#include "rewardwalltestsupport.h"

#include "contracts/dialogs/messagedialogbutton.h"
#include "dailyreward/qmldailyreward.h"
#include "dailyreward/qmlobjecttopick.h"
#include "dailyreward/qmlrestingareabonus.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionshowmessagedialog.h"
#include "input/actions/gameactionsimple.h"
#include "store/storeopenparameters.h"
#include "support/legibility.h"

#include <QColor>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <string>

namespace rewardwalltest
{
namespace
{

using norva::contracts::EMessageDialogButtonIdentifier;
namespace ActionType = norva::input::GameActionType;

const QString LessThanAMinute = QStringLiteral("less than one minute\u009c<1m");

class RewardWall : public RewardWallFixture
{
protected:
    // Day 0: pick two of 101, 102, 103 (free); two wildcards and 3 of 201 (premium).
    void addCollectableDay()
    {
        nameObject(101, QStringLiteral("sword"), 3500);
        nameObject(102, QStringLiteral("torch"), 2300);
        nameObject(103, QStringLiteral("rope"), 180);
        nameObject(201, QStringLiteral("gold coin"));
        addDay(2, {101, 102, 103}, 2, 0, {{201, 3}});
    }

    // The open message boxes' captions, in the order the wall holds them.
    norva::contracts::TMessageDialogController* openBox() const
    {
        for (norva::contracts::TMessageDialogController* pBox :
             {m_Wall.getInfoBox(), m_Wall.getConfirmBox(), m_Wall.getCollectNoticeBox()})
        {
            if (pBox->getDialogItem())
            {
                return pBox;
            }
        }
        return nullptr;
    }
};

TEST_F(RewardWall, TheCollectFlowEndsInTheRightClientMessageOrInNone)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    struct TCase
    {
        const char* Name;
        bool Premium; // the premium reward is the bundle, the free one the pick
        bool AtShrine;
        std::uint32_t Accesses;
        int Notice;
        std::vector<norva::contracts::EMessageDialogButtonIdentifier> Answers;
        std::vector<const char*> Captions;
        int Action; // 240, 241 or 0 for none
        bool InstantAccess;
    };
    using Id = norva::contracts::EMessageDialogButtonIdentifier;
    const char* Confirm = "Use Instant Reward Access";
    const TCase Cases[] = {
        {"bundle away, two accesses", true, false, 2, 0, {Id::Ok}, {Confirm}, 240, true},
        {"bundle at a shrine", true, true, 0, 0, {}, {}, 240, false},
        {"bundle away, no access", true, false, 0, 0, {Id::Cancel}, {"No Instant Reward Access"}, 0, false},
        {"bundle, warning accepted", true, false, 1, 1, {Id::Ok, Id::Ok}, {"Warning", Confirm}, 240, true},
        {"bundle, warning declined", true, false, 1, 1, {Id::Cancel}, {"Warning"}, 0, false},
        {"bundle, not collectable", true, true, 1, 2, {Id::Ok}, {"Reward Not Collectable"}, 0, false},
        {"pick away, last access", false, false, 1, 0, {Id::Ok}, {Confirm}, 241, true},
        {"pick at a shrine", false, true, 0, 0, {}, {}, 241, false},
        {"pick away, declined", false, false, 1, 0, {Id::Cancel}, {Confirm}, 0, false},
        // A notice concerns a bundle only; the pick goes on to the confirmation.
        {"pick with a notice", false, false, 3, 1, {Id::Ok}, {Confirm}, 241, true},
    };
    addCollectableDay();
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        setPremium(Case.Premium);
        m_pStorage->setInstantRewardAccessAmount(Case.Accesses);
        openWall(Case.AtShrine, -10, Case.Notice);
        ASSERT_NE(m_Wall.getDialogItem(), nullptr);
        m_Published.clear();
        m_Collects.clear();

        m_Wall.collectRewardButtonClicked();
        TDialogTestWindow::settle();
        auto* pPick = m_Wall.getPickItemsDialog();
        EXPECT_EQ(pPick->getDialogItem() != nullptr, !Case.Premium);
        if (pPick->getDialogItem())
        {
            const auto Objects = pPick->getObjectToPickModel();
            ASSERT_EQ(Objects.size(), 3);
            qobject_cast<norva::dailyreward::TQmlObjectToPick*>(Objects[0])->setAmount(1);
            qobject_cast<norva::dailyreward::TQmlObjectToPick*>(Objects[2])->setAmount(1);
            pPick->okButtonClicked();
            TDialogTestWindow::settle();
        }
        std::vector<std::string> Captions;
        for (const Id Answer : Case.Answers)
        {
            norva::contracts::TMessageDialogController* pBox = openBox();
            ASSERT_NE(pBox, nullptr);
            Captions.push_back(captionOf(pBox).toStdString());
            click(pBox, Answer);
        }
        EXPECT_EQ(openBox(), nullptr);
        EXPECT_EQ(Captions, std::vector<std::string>(Case.Captions.begin(), Case.Captions.end()));
        EXPECT_TRUE(m_Wall.getPickedItems().empty());

        if (Case.Action == 0)
        {
            EXPECT_TRUE(m_Published.empty());
            EXPECT_TRUE(m_Collects.empty());
            continue;
        }
        EXPECT_EQ(m_Published, std::vector<int>{Case.Action});
        ASSERT_EQ(m_Collects.size(), 1u);
        ASSERT_TRUE(m_Collects[0].has_use_instant_reward_access());
        EXPECT_EQ(m_Collects[0].use_instant_reward_access(), Case.InstantAccess);
        if (Case.Action == 241)
        {
            ASSERT_EQ(m_Collects[0].objects_size(), 2);
            EXPECT_EQ(m_Collects[0].objects(0).appearance().appearance_type_id(), 101u);
            EXPECT_EQ(m_Collects[0].objects(0).amount(), 1u);
            EXPECT_EQ(m_Collects[0].objects(1).appearance().appearance_type_id(), 103u);
        }
        else
        {
            EXPECT_EQ(m_Collects[0].objects_size(), 0);
        }
    }
}

TEST_F(RewardWall, TheConfirmationCountsTheAccessesAndWithoutOneOnlyCancels)
{
    addCollectableDay();
    setPremium(true);
    const QString Lead = QStringLiteral("You can collect your daily reward for free at a reward shrine.\n\n");
    struct TCase
    {
        std::uint32_t Accesses;
        QString Message;
    };
    const TCase Cases[] = {
        {3, Lead + "Do you want to use one of your 3 instant reward accesses to collect the reward here?"},
        {1, Lead + "Do you want to use your last instant reward access to collect the reward here?"},
        {0, Lead + "You have no instant reward access left, so you cannot collect the reward here."},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Accesses);
        m_pStorage->setInstantRewardAccessAmount(Case.Accesses);
        openWall(false);
        m_Wall.collectRewardButtonClicked();
        TDialogTestWindow::settle();
        EXPECT_EQ(messageOf(m_Wall.getConfirmBox()), Case.Message);
        const auto& Buttons = m_Wall.getConfirmBox()->getButtons();
        if (Case.Accesses == 0)
        {
            // One button, labelled Ok, that discards and answers Return and Esc.
            ASSERT_EQ(Buttons.size(), 1u);
            EXPECT_EQ(Buttons[0]->getLabel(), "Ok");
            EXPECT_EQ(Buttons[0]->getIdentifier(), norva::contracts::EMessageDialogButtonIdentifier::Cancel);
            EXPECT_EQ(Buttons[0]->getShortcuts().size(), 3);
            m_Wall.getConfirmBox()->onDialogReturnKeyPressed();
            EXPECT_TRUE(m_Collects.empty());
        }
        else
        {
            EXPECT_EQ(Buttons.size(), 2u);
        }
        m_Wall.closeButtonClicked();
    }
}

TEST_F(RewardWall, TimeTextsAndProgressFollowTheClock)
{
    addCollectableDay();
    struct TCase
    {
        std::int64_t UnlockIn;
        bool Locked;
        QString TimeToUnlock;
        double Progress;
    };
    const TCase Cases[] = {
        {30, true, LessThanAMinute, 30.0 / 86400}, {3725, true, "01:02", 3725.0 / 86400},
        {60, true, "00:01", 60.0 / 86400},         {200000, true, "55:33", 1.0},
        {0, false, LessThanAMinute, 0.0},          {-10, false, QString(), 0.0},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.UnlockIn);
        openWall(true, Case.UnlockIn);
        EXPECT_EQ(m_Wall.isDailyRewardLocked(), Case.Locked);
        EXPECT_EQ(m_Wall.getDailyRewardTimeToUnlock(), Case.TimeToUnlock);
        EXPECT_DOUBLE_EQ(m_Wall.getDailyRewardTimeToUnlockProgress(), Case.Progress);
        // The next day's bar shows the wait left while the reward is locked.
        TDialogTestWindow::settle();
        QList<QQuickItem*> Bars;
        for (QQuickItem* pBar : norva::test::findItems(m_Wall.getDialogItem(), QStringLiteral("dayUnlockBar")))
        {
            if (pBar->isVisible())
            {
                Bars.append(pBar);
            }
        }
        ASSERT_EQ(Bars.size(), Case.Locked ? 1 : 0);
        if (Case.Locked)
        {
            ASSERT_EQ(Bars.front()->childItems().size(), 1);
            EXPECT_NEAR(Bars.front()->childItems().first()->width(), Bars.front()->width() * Case.Progress, 0.5);
        }
        // A locked reward is not collected.
        m_Collects.clear();
        m_Wall.collectRewardButtonClicked();
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Wall.getPickItemsDialog()->getDialogItem() != nullptr, !Case.Locked);
        m_Wall.getPickItemsDialog()->closeDialog();
    }

    // The streak's time left while it runs, and the other states.
    openWall(true);
    const struct
    {
        Streak::EDailyRewardStreakState State;
        std::int64_t Left;
        QString Text;
        double Progress;
    } Streaks[] = {
        {Streak::Running, 43200, "12:00", 0.5},          {Streak::Running, 100000, "27:46", 1.0},
        {Streak::Running, 60, "00:01", 60.0 / 86400},    {Streak::Running, -5, LessThanAMinute, 0.0},
        {Streak::Expired, 500, "expired", 0.0},          {Streak::Frozen, 500, QString(), 1.0},
        {Streak::AlreadyCollected, 500, QString(), 1.0},
    };
    for (const auto& Case : Streaks)
    {
        SCOPED_TRACE(Case.Left);
        m_pStorage->setDailyRewardStreakState(Case.State);
        m_pStorage->setRewardStreakEndTime(static_cast<std::uint32_t>(m_pClock->seconds + Case.Left));
        EXPECT_EQ(m_Wall.getRewardStreakTimeLeft(), Case.Text);
        EXPECT_DOUBLE_EQ(m_Wall.getRewardStreakTimeLeftProgress(), Case.Progress);
        // The wall labels the time it shows. A rendered frame lays the row out, as the player's
        // screen would.
        emit m_Wall.timeChanged();
        TDialogTestWindow::settle();
        m_Window.window()->grabWindow();
        const QQuickItem* pCaption =
            norva::test::findItem(m_Wall.getDialogItem(), QStringLiteral("rewardStreakTimeLeftCaption"));
        ASSERT_NE(pCaption, nullptr);
        EXPECT_EQ(pCaption->isVisible(), !Case.Text.isEmpty());
        EXPECT_EQ(pCaption->property("text").toString(), "Streak time left (h:min):");
        // A time on the clock is shown whole beside its caption (a text with a short variant may
        // show that one).
        const QQuickItem* pTime = norva::test::findItem(m_Wall.getDialogItem(), QStringLiteral("rewardStreakTimeLeft"));
        ASSERT_NE(pTime, nullptr);
        if (!Case.Text.contains(QChar(0x9c)))
        {
            EXPECT_FALSE(pTime->property("truncated").toBool()) << Case.Text.toStdString();
        }
        // The bar beside it is drawn and filled to the day's share left; it shows with the time,
        // next to it rather than next to the jokers' count.
        QQuickItem* pBar = norva::test::findItem(m_Wall.getDialogItem(), QStringLiteral("rewardStreakTimeLeftBar"));
        ASSERT_NE(pBar, nullptr);
        EXPECT_EQ(pBar->isVisible(), !Case.Text.isEmpty());
        if (pBar->isVisible())
        {
            const qreal TimeEnd = pTime->mapToScene(QPointF(pTime->property("contentWidth").toReal(), 0)).x();
            EXPECT_LT(pBar->mapToScene(QPointF(0, 0)).x() - TimeEnd, 20.0);
        }
        EXPECT_TRUE(pBar->property("color").value<QColor>().isValid()) << "a bar with a background of its own";
        ASSERT_EQ(pBar->childItems().size(), 1);
        EXPECT_NEAR(pBar->childItems().first()->width(), pBar->width() * Case.Progress, 0.5);
    }

    // The open wall tells QML to reread the times every second.
    QSignalSpy Ticks(&m_Wall, &TRewardWallDialogController::timeChanged);
    EXPECT_TRUE(Ticks.wait(20000));
}

TEST_F(RewardWall, WithoutASessionTheValuesAreTheDefaults)
{
    m_Wall.connectToGameSession(nullptr);
    EXPECT_EQ(m_Wall.getDailyRewardStreakState(), Streak::Expired);
    EXPECT_EQ(m_Wall.getRewardStreakTimeLeft(), QString());
    EXPECT_DOUBLE_EQ(m_Wall.getRewardStreakTimeLeftProgress(), 1.0);
    EXPECT_FALSE(m_Wall.isDailyRewardLocked());
    EXPECT_EQ(m_Wall.getDailyRewardTimeToUnlock(), LessThanAMinute);
    EXPECT_EQ(m_Wall.getInstantRewardAccessAmount(), 0u);
    EXPECT_FALSE(m_Wall.isUsingRewardShrine());
    EXPECT_EQ(m_Wall.getMaxDailyRewardJokerAmount(), 3u);
    m_Wall.collectRewardButtonClicked();
    EXPECT_TRUE(m_Published.empty());
    for (int Index : {-1, 0, 5})
    {
        EXPECT_EQ(m_Wall.restingBonusHoverText(Index), QString());
        EXPECT_EQ(m_Wall.dailyRewardHoverText(Index), QString());
        EXPECT_EQ(m_Wall.dailyRewardStateHoverText(Index), QString());
    }
}

TEST_F(RewardWall, BonusesAndDaysFollowThePremiumStatus)
{
    m_pStorage->setMaxFreeRewardStreakLength(3);
    m_pStorage->addRestingAreaBonus(7, QStringLiteral("Mana"));
    m_pStorage->addRestingAreaBonus(2, QStringLiteral("Health"));
    m_pStorage->setRewardStreakLength(4);
    addDay(1, {101});
    addDay(1, {101}, 0, 30, {{201, 1}});
    openWall(true);
    const auto bonus = [this](int Index)
    {
        const auto* pBonus =
            qobject_cast<norva::dailyreward::TQmlRestingAreaBonus*>(m_Wall.getRestingAreaBonuses()[Index]);
        return std::vector<bool>{pBonus->needsPremium(), pBonus->isLockedByPremium(),
                                 pBonus->isLockedByRewardStreakLength()};
    };
    ASSERT_EQ(m_Wall.getRestingAreaBonuses().size(), 2);
    EXPECT_EQ(bonus(0), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(bonus(1), (std::vector<bool>{true, true, true}));
    const auto day = [this](int Index)
    {
        const auto* pDay = qobject_cast<norva::dailyreward::TQmlDailyReward*>(m_Wall.getDailyRewards()[Index]);
        return std::vector<bool>{pDay->isPickItemsReward(), pDay->isFixedItemsReward(), pDay->containsXPBoost()};
    };
    ASSERT_EQ(m_Wall.getDailyRewards().size(), 2);
    EXPECT_EQ(day(1), (std::vector<bool>{true, false, false}));

    QSignalSpy Premium(&m_Wall, &TRewardWallDialogController::premiumStatusChanged);
    QSignalSpy Days(&m_Wall, &TRewardWallDialogController::dailyRewardsChanged);
    setPremium(true);
    EXPECT_EQ(Premium.count(), 1);
    EXPECT_GE(Days.count(), 1);
    EXPECT_TRUE(m_Wall.isPremium());
    EXPECT_EQ(day(0), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(day(1), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(bonus(1), (std::vector<bool>{true, false, true}));
}

TEST_F(RewardWall, TheServerOpensRefreshesAndClosesTheWallWhichClosesOnce)
{
    addDay(1, {101});
    QSignalSpy Closed(&m_Wall, &TRewardWallDialogController::dialogClosed);
    openWall(false);
    ASSERT_NE(m_Wall.getDialogItem(), nullptr);
    EXPECT_TRUE(m_Wall.getDialogItem()->isVisible());
    EXPECT_EQ(Closed.count(), 0);

    // Opened again while open: the lists are rebuilt from the storage, the dialog stays.
    addDay(1, {102});
    QQuickItem* pItem = m_Wall.getDialogItem();
    openWall(false);
    EXPECT_EQ(m_Wall.getDialogItem(), pItem);
    EXPECT_EQ(m_Wall.getDailyRewards().size(), 2);
    EXPECT_EQ(Closed.count(), 0);

    m_pProtocol->handleCloseRewardWallMessage(wire::GameserverMessageCloseRewardWall());
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Wall.getDialogItem(), nullptr);
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_TRUE(m_Wall.getDailyRewards().isEmpty());

    // Notices of the server and of the game-action handler show in the info box.
    m_Wall.handleGameAction(std::make_shared<norva::input::TGameActionShowMessageDialog>(
        ActionType::ShowRewardWallMessageDialog, QStringLiteral("Come back tomorrow.")));
    TDialogTestWindow::settle();
    EXPECT_EQ(captionOf(m_Wall.getInfoBox()), "No Daily Reward Available");
    EXPECT_EQ(messageOf(m_Wall.getInfoBox()), "Come back tomorrow.");
    click(m_Wall.getInfoBox(), norva::contracts::EMessageDialogButtonIdentifier::Ok);
    m_Wall.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType::RewardWallLocked));
    TDialogTestWindow::settle();
    EXPECT_EQ(messageOf(m_Wall.getInfoBox()), "You need to reach the main land before you can collect daily rewards.");
    EXPECT_EQ(m_Wall.getDialogItem(), nullptr);
}

TEST_F(RewardWall, ButtonsPublishTheHistoryRequestAndTheStoreOffers)
{
    openWall(false);
    QSignalSpy Published(&m_Wall, &TRewardWallDialogController::publishGameAction);
    const auto store = [&Published]
    {
        const auto pAction = std::dynamic_pointer_cast<norva::input::TGameActionOpenStore>(
            Published.last().at(0).value<std::shared_ptr<norva::input::IGameAction>>());
        return pAction ? pAction->getParameters() : norva::store::TStoreOpenParameters();
    };
    m_Wall.getMoreInstantRewardAccessClicked();
    EXPECT_EQ(store().openType, norva::store::TStoreOpenParameters::OpenOfferDeeplink);
    EXPECT_EQ(store().offerDeeplink, 2);
    EXPECT_EQ(store().categoryDeeplink, -1);
    m_Wall.getPremiumClicked();
    EXPECT_EQ(store().openType, norva::store::TStoreOpenParameters::OpenCategoryDeeplink);
    EXPECT_EQ(store().categoryDeeplink, 0);
    EXPECT_EQ(store().offerDeeplink, -1);
    m_Published.clear();
    m_Wall.historyButtonClicked();
    EXPECT_EQ(m_Published, std::vector<int>{ActionType::RequestDailyRewardHistory});
}

TEST_F(RewardWall, TheHistoryAndTheJokersSayWhatTheirNumbersCount)
{
    norva::dailyreward::TDailyRewardHistoryEntry Entry;
    Entry.timestamp = 1700000000;
    Entry.kind = 1;
    Entry.description = QStringLiteral("Streak restored");
    Entry.newRewardStreakLength = 3;
    norva::dailyreward::TDailyRewardHistoryEntry Collected = Entry;
    Collected.kind = 0;
    Collected.description = QStringLiteral("Reward collected");
    Collected.newRewardStreakLength = 4;
    m_pStorage->setDailyRewardHistory({Entry, Collected});
    m_pStorage->setDailyRewardJokerAmount(1);
    openWall(false);
    const QQuickItem* pEntry = norva::test::findItem(m_Wall.getDialogItem(), QStringLiteral("historyEntry_0"));
    ASSERT_NE(pEntry, nullptr);
    // Customer support's change says so; the player's own does not.
    EXPECT_TRUE(pEntry->property("text").toString().endsWith(
        QStringLiteral("  Streak restored (new streak length: 3) (changed by customer support)")))
        << pEntry->property("text").toString().toStdString();
    EXPECT_FALSE(pEntry->property("truncated").toBool()) << "the whole entry can be read";
    const QQuickItem* pCollected = norva::test::findItem(m_Wall.getDialogItem(), QStringLiteral("historyEntry_1"));
    ASSERT_NE(pCollected, nullptr);
    EXPECT_TRUE(
        pCollected->property("text").toString().endsWith(QStringLiteral("  Reward collected (new streak length: 4)")))
        << pCollected->property("text").toString().toStdString();
    const QQuickItem* pJokers = norva::test::findItem(m_Wall.getDialogItem(), QStringLiteral("jokers"));
    ASSERT_NE(pJokers, nullptr);
    EXPECT_EQ(pJokers->property("text").toString(), QStringLiteral("Daily reward jokers: 1 of 3"));
}

TEST_F(RewardWall, StreakTooltipsNameTheLevelsTheStateAndTheJokers)
{
    struct TLevels
    {
        std::uint16_t MaxFree;
        std::vector<std::uint16_t> Levels;
        const char* Expected;
    };
    const TLevels LevelCases[] = {
        {4,
         {7, 2, 5, 3},
         "from a streak of 2 to 3 days; premium accounts unlock further bonuses up to a streak of 7 days."},
        {1,
         {2, 3, 5, 7},
         "from a streak of 2 to 3 days; premium accounts unlock further bonuses up to a streak of 7 days."},
        {5,
         {1, 4, 5, 9, 12},
         "from a streak of 1 to 5 days; premium accounts unlock further bonuses up to a streak of 12 days."},
    };
    for (const TLevels& Case : LevelCases)
    {
        m_pStorage->clearRestingAreaBonuses();
        m_pStorage->setMaxFreeRewardStreakLength(Case.MaxFree);
        for (const std::uint16_t Level : Case.Levels)
        {
            m_pStorage->addRestingAreaBonus(Level, QStringLiteral("bonus"));
        }
        EXPECT_TRUE(m_Wall.rewardStreakLengthHoverText().endsWith(QString::fromLatin1(Case.Expected)))
            << m_Wall.rewardStreakLengthHoverText().toStdString();
    }

    EXPECT_EQ(m_Wall.jokersNeededCurrencyViewhHoverText(),
              "If you miss a day, daily reward jokers keep your reward streak: one daily reward joker is used per "
              "missed day. You can hold at most 3.");

    const QString Bonuses = QStringLiteral("<br>A longer reward streak unlocks more resting area bonuses.");
    struct TState
    {
        Streak::EDailyRewardStreakState State;
        std::int64_t Left;
        std::uint16_t Jokers;
        QString Expected;
    };
    const TState States[] = {
        {Streak::Running, 60, 0, "Collect your next reward within less than one minute to keep your reward streak."},
        {Streak::Running, 3725, 1,
         "Collect your next reward within 1h 2m to keep your reward streak.<br>Collecting uses 1 daily reward "
         "joker."},
        {Streak::Expired, 0, 1234,
         "Your reward streak has expired. Collecting now uses 1,234 daily reward jokers to keep it."},
        {Streak::AlreadyCollected, 0, 2, "You have already collected today's reward."},
        {Streak::Frozen, 0, 2, "Your reward streak is frozen."},
        {Streak::NeverCollected, 0, 2, "You have not collected a daily reward yet."},
    };
    for (const TState& Case : States)
    {
        SCOPED_TRACE(Case.Left);
        m_pStorage->setDailyRewardStreakState(Case.State);
        m_pStorage->setRewardStreakEndTime(static_cast<std::uint32_t>(m_pClock->seconds + Case.Left));
        m_pStorage->setJokersNeededForCollecting(Case.Jokers);
        EXPECT_EQ(m_Wall.rewardStreakStateHoverText(), Case.Expected + Bonuses);
    }
    // The property of the same 60 seconds already shows a minute.
    m_pStorage->setDailyRewardStreakState(Streak::Running);
    m_pStorage->setRewardStreakEndTime(static_cast<std::uint32_t>(m_pClock->seconds + 60));
    EXPECT_EQ(m_Wall.getRewardStreakTimeLeft(), "00:01");
}

TEST_F(RewardWall, BonusTooltipsShowTheirConditionsAndTheActiveBonuses)
{
    m_pStorage->setMaxFreeRewardStreakLength(3);
    m_pStorage->addRestingAreaBonus(2, QStringLiteral("Health"));
    m_pStorage->addRestingAreaBonus(3, QStringLiteral("Mana <b>&</b>"));
    m_pStorage->addRestingAreaBonus(7, QStringLiteral("Soul"));
    m_pStorage->setRewardStreakLength(3);
    openWall(true);
    EXPECT_EQ(m_Wall.restingBonusHoverText(0),
              "Health<br>Needs a <font color=\"#44AD25\">reward streak of 2</font>.<br><br>Active bonuses: Health, "
              "Mana &lt;b&gt;&amp;&lt;/b&gt;");
    EXPECT_EQ(m_Wall.restingBonusHoverText(2),
              "Soul <font color=\"#D33C3C\">(locked)</font><br>Needs <font color=\"#D33C3C\">premium</font> and a "
              "<font color=\"#D33C3C\">reward streak of 7</font>.<br><br>Active bonuses: Health, Mana "
              "&lt;b&gt;&amp;&lt;/b&gt;");
    EXPECT_EQ(m_Wall.restingBonusHoverText(3), QString());
    EXPECT_EQ(m_Wall.restingBonusHoverText(-1), QString());

    // A premium player with a streak of 2: one active bonus, and the premium condition is met.
    m_pStorage->setRewardStreakLength(2);
    setPremium(true);
    EXPECT_EQ(m_Wall.restingBonusHoverText(2),
              "Soul <font color=\"#D33C3C\">(locked)</font><br>Needs <font color=\"#44AD25\">premium</font> and a "
              "<font color=\"#D33C3C\">reward streak of 7</font>.<br><br>Active bonus: Health");
}

TEST_F(RewardWall, DayTooltipsDescribeBothRewardsAndTheDayState)
{
    for (const auto& [Id, Name] : {std::pair{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}, {9, "N<b>"}})
    {
        nameObject(static_cast<std::uint16_t>(Id), QString::fromLatin1(Name));
    }
    addDay(2, {1, 2, 3, 4, 5}, 2, 0, {{9, 3}});
    addDay(1, {1, 2}, 0, 30, {});
    addDay(3, {}, 0, 0, {});
    addDay(1, {1}, 1, 1, {{2, 1}});
    openWall(false, 3725);
    // The open wall's day tooltip follows the clock: once the unlock time has passed, the next tick
    // shows the day as ready.
    QQuickItem* pDayCaption = norva::test::findItem(m_Wall.getDialogItem(), QStringLiteral("dayCaption_0"));
    ASSERT_NE(pDayCaption, nullptr);
    EXPECT_EQ(pDayCaption->property("tooltipText").toString(), "This reward unlocks in 1h 2m.");
    m_pClock->seconds += 3800;
    QSignalSpy Tick(&m_Wall, &TRewardWallDialogController::timeChanged);
    ASSERT_TRUE(Tick.wait(20000));
    EXPECT_TRUE(pDayCaption->property("tooltipText").toString().startsWith("This reward is ready to collect."))
        << pDayCaption->property("tooltipText").toString().toStdString();
    m_pClock->seconds -= 3800;

    EXPECT_EQ(m_Wall.dailyRewardHoverText(0),
              "<font color=\"#C0C0C0\">Free:<br>Pick 2 of: A, C, E</font><br><font color=\"#707070\">Premium:<br>"
              "&bull; 2 prey wildcards<br>&bull; 3x N&lt;b&gt;<br></font>");
    setPremium(true);
    EXPECT_EQ(m_Wall.dailyRewardHoverText(1),
              "<font color=\"#707070\">Free:<br>Pick one of: A, B</font><br><font color=\"#C0C0C0\">Premium:<br>"
              "&bull; 30 minutes of XP boost<br></font>");
    EXPECT_EQ(m_Wall.dailyRewardHoverText(2),
              "<font color=\"#707070\">Free:<br>Pick 3 of: </font><br><font color=\"#C0C0C0\">Premium:<br></font>");
    // One of a kind reads in the singular.
    EXPECT_EQ(m_Wall.dailyRewardHoverText(3),
              "<font color=\"#707070\">Free:<br>Pick one of: A</font><br><font color=\"#C0C0C0\">Premium:<br>"
              "&bull; 1 minute of XP boost<br>&bull; 1 prey wildcard<br>&bull; 1x B<br></font>");
    EXPECT_EQ(m_Wall.dailyRewardHoverText(4), QString());

    m_pStorage->setNextDailyRewardPosition(1);
    EXPECT_EQ(m_Wall.dailyRewardStateHoverText(0), "You have collected this reward.");
    EXPECT_EQ(m_Wall.dailyRewardStateHoverText(2), "This reward is waiting for a later day.");
    EXPECT_EQ(m_Wall.dailyRewardStateHoverText(1), "This reward unlocks in 1h 2m.");
    // Index 257 is day 1 in the 8-bit day counter, but there is no such day object.
    EXPECT_EQ(m_Wall.dailyRewardStateHoverText(257), QString());

    m_pStorage->setDailyRewardUnlockTime(static_cast<std::uint32_t>(m_pClock->seconds - 1));
    m_pStorage->setRewardStreakEndTime(static_cast<std::uint32_t>(m_pClock->seconds + 7200));
    EXPECT_EQ(m_Wall.dailyRewardStateHoverText(1),
              "This reward is ready to collect.<br>Collecting is free at a reward shrine.<br>Collect your next reward "
              "within 2h 0m to keep your reward streak.");
    m_pStorage->setIsUsingRewardShrine(true);
    m_pStorage->setRewardStreakEndTime(static_cast<std::uint32_t>(m_pClock->seconds - 1));
    EXPECT_EQ(m_Wall.dailyRewardStateHoverText(1),
              "This reward is ready to collect.<br>You are at a reward shrine, so collecting is free.<br>Your reward "
              "streak has expired; daily reward jokers can keep it.");
}

// Every day's reward reads whole on its tile, and the pointer resting on it shows the tooltip with
// both rewards, for the bundle with an XP boost too.
TEST_F(RewardWall, EachDaysRewardReadsWholeAndShowsItsTooltipUnderThePointer)
{
    nameObject(101, QStringLiteral("sword"));
    nameObject(201, QStringLiteral("gold coin"));
    addDay(1, {101}, 0, 0, {{201, 3}});
    addDay(1, {101}, 2, 0, {{201, 5}});
    addDay(1, {101}, 0, 30, {{201, 9}});
    setPremium(true);
    openWall(false, 3725);
    QQuickItem* pWallItem = m_Wall.getDialogItem();
    ASSERT_NE(pWallItem, nullptr);
    for (int Day = 0; Day < 3; ++Day)
    {
        SCOPED_TRACE(Day);
        QQuickItem* pReward = norva::test::findItem(pWallItem, QStringLiteral("dayReward_%1").arg(Day));
        ASSERT_NE(pReward, nullptr);
        ASSERT_TRUE(pReward->isVisible());
        EXPECT_FALSE(norva::test::isTextCut(pReward)) << pReward->property("text").toString().toStdString();
        EXPECT_LE(pReward->property("contentWidth").toReal(), pReward->width());
        EXPECT_LE(pReward->property("contentHeight").toReal(), pReward->height());
        const QRectF Tile = norva::test::sceneRect(norva::test::findItem(pWallItem, QStringLiteral("day_%1").arg(Day)));
        EXPECT_TRUE(Tile.contains(norva::test::sceneRect(pReward))) << "the reward's text leaves its tile";

        QObject* pTooltip = norva::test::restPointerForTooltip(m_Window.window(), pReward);
        ASSERT_NE(pTooltip, nullptr) << "the reward shows no tooltip";
        const QString Text = pTooltip->property("text").toString();
        EXPECT_TRUE(Text.contains(QStringLiteral("Free:")) && Text.contains(QStringLiteral("Premium:")))
            << Text.toStdString();
        QTest::mouseMove(m_Window.window(), QPoint(1, 1));
        TDialogTestWindow::settle();
    }
}

// The day's tooltip writes the column that applies to the player in the light grey of a
// tooltip's face: for a free and for a premium player that column reads against what is drawn
// behind it, and stands out more than the other.
TEST_F(RewardWall, TheRewardColumnThatAppliesReadsAgainstWhatTheTooltipDrawsBehindIt)
{
    nameObject(101, QStringLiteral("sword"));
    nameObject(201, QStringLiteral("gold coin"));
    addDay(1, {101}, 0, 0, {{201, 3}});
    const QColor Applies(QStringLiteral("#C0C0C0"));
    const QColor DoesNotApply(QStringLiteral("#707070"));
    for (const bool Premium : {false, true})
    {
        SCOPED_TRACE(Premium ? "premium" : "free");
        setPremium(Premium);
        openWall(false, 3725);
        QQuickItem* pReward = norva::test::findItem(m_Wall.getDialogItem(), QStringLiteral("dayReward_0"));
        ASSERT_NE(pReward, nullptr);
        QObject* pArea = norva::test::restPointerForTooltip(m_Window.window(), pReward);
        ASSERT_NE(pArea, nullptr) << "the reward shows no tooltip";
        // The tooltip's box and the text in it, as the area made them.
        QQuickItem* pText = nullptr;
        for (QQuickItem* pTooltip : pArea->findChildren<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly))
        {
            const auto Texts = pTooltip->findChildren<QQuickItem*>();
            const auto Found = std::find_if(Texts.begin(), Texts.end(),
                                            [](QQuickItem* pItem) { return pItem->inherits("QQuickText"); });
            pText = Found == Texts.end() ? pText : *Found;
        }
        ASSERT_NE(pText, nullptr) << "the tooltip shows no text";
        ASSERT_TRUE(pText->property("text").toString().contains(Applies.name(QColor::HexRgb).toUpper()));
        TDialogTestWindow::settle();
        const QImage Picture = m_Window.window()->grabWindow();
        const QRectF Box = norva::test::sceneRect(pText);
        const qreal Scale = Picture.width() / qreal(m_Window.window()->width());
        const QColor Behind = norva::test::dominantColour(
            Picture, QRect((Box.topLeft() * Scale).toPoint(), (Box.size() * Scale).toSize()));
        ASSERT_TRUE(Behind.isValid());
        EXPECT_GE(norva::test::contrastRatio(Applies, Behind), norva::test::MinimumTextContrast)
            << "the applying column on " << Behind.name().toStdString();
        EXPECT_GT(norva::test::contrastRatio(Applies, Behind), norva::test::contrastRatio(DoesNotApply, Behind));
        QTest::mouseMove(m_Window.window(), QPoint(1, 1));
        m_Wall.closeDialog();
        TDialogTestWindow::settle();
    }
}

TEST_F(RewardWall, ASessionChangeClosesBothDialogsOnceAndFollowsTheNewStorage)
{
    addDay(1, {101});
    openWall(true);
    m_Wall.collectRewardButtonClicked();
    TDialogTestWindow::settle();
    ASSERT_NE(m_Wall.getPickItemsDialog()->getDialogItem(), nullptr);
    QSignalSpy WallClosed(&m_Wall, &TRewardWallDialogController::dialogClosed);
    QSignalSpy PickClosed(m_Wall.getPickItemsDialog(), &TDailyRewardPickItemsDialogController::dialogClosed);

    const auto pNext = m_Services.makeSession();
    pNext->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    m_Wall.connectToGameSession(pNext);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Wall.getDialogItem(), nullptr);
    EXPECT_EQ(m_Wall.getPickItemsDialog()->getDialogItem(), nullptr);
    EXPECT_EQ(WallClosed.count(), 1);
    EXPECT_EQ(PickClosed.count(), 1);

    QSignalSpy Accesses(&m_Wall, &TRewardWallDialogController::instantRewardAccessAmountChanged);
    m_pStorage->setInstantRewardAccessAmount(9);
    EXPECT_EQ(Accesses.count(), 0);
    pNext->getDailyRewardStorage()->setInstantRewardAccessAmount(5);
    EXPECT_EQ(Accesses.count(), 1);
    EXPECT_EQ(m_Wall.getInstantRewardAccessAmount(), 5u);
    m_Wall.connectToGameSession(nullptr);
}

} // namespace
} // namespace rewardwalltest
