// The pick-items dialog as the reward wall opens it: the candidates of the next day's pick
// reward, the picks left, the weight against the free capacity, what OK reports and that closing
// starts the next opening afresh.
#include "rewardwalltestsupport.h"

#include "dailyreward/qmlobjecttopick.h"

#include <QSignalSpy>

namespace rewardwalltest
{
namespace
{

using norva::dailyreward::TDailyRewardItemWithCountList;
using norva::dailyreward::TQmlObjectToPick;

class PickItemsDialog : public RewardWallFixture
{
protected:
    PickItemsDialog()
    {
        nameObject(11, QStringLiteral("arrow"), 150);
        nameObject(12, QStringLiteral("shield"), 2000);
        nameObject(13, QStringLiteral("apple"), 50);
        addDay(5, {11, 12, 13});
        openWall(true);
        pick().showDialog();
        TDialogTestWindow::settle();
    }

    TDailyRewardPickItemsDialogController& pick() { return *m_Wall.getPickItemsDialog(); }

    void setAmounts(std::vector<uint> Amounts)
    {
        const auto Objects = pick().getObjectToPickModel();
        for (std::size_t Index = 0; Index < Amounts.size(); ++Index)
        {
            qobject_cast<TQmlObjectToPick*>(Objects[int(Index)])->setAmount(Amounts[Index]);
        }
        TDialogTestWindow::settle();
    }
};

TEST_F(PickItemsDialog, OpensOnTheNextDaysPickRewardWithNamesAndWeights)
{
    ASSERT_NE(pick().getDialogItem(), nullptr);
    EXPECT_TRUE(pick().getDialogItem()->isVisible());
    EXPECT_EQ(pick().getTotalPickCount(), 5u);
    const auto Objects = pick().getObjectToPickModel();
    ASSERT_EQ(Objects.size(), 3);
    const auto* pShield = qobject_cast<TQmlObjectToPick*>(Objects[1]);
    EXPECT_EQ(pShield->name(), "shield");
    EXPECT_EQ(pShield->singleWeight(), "20.00");
    EXPECT_EQ(pShield->objectID(), 12u);
    EXPECT_EQ(pShield->amount(), 0u);
    // The row names the object and labels its weight.
    const QQuickItem* pName = norva::test::findItem(pick().getDialogItem(), QStringLiteral("candidateName_1"));
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->property("text").toString(), "shield (20.00 oz. each)");
    const QQuickItem* pTotal = norva::test::findItem(pick().getDialogItem(), QStringLiteral("totalWeight_1"));
    ASSERT_NE(pTotal, nullptr);
    EXPECT_EQ(pTotal->property("text").toString(), "0.00 oz.");
}

TEST_F(PickItemsDialog, PicksLeftAndWeightAgainstCapacityNeverWrap)
{
    struct TCase
    {
        std::vector<uint> Amounts;
        std::uint32_t Capacity;
        uint Current;
        uint Left;
        const char* Weight;
        bool TooHeavy;
    };
    const TCase Cases[] = {
        {{2, 1, 0}, 2299, 3, 2, "23.00", true},
        {{2, 1, 0}, 2300, 3, 2, "23.00", false},
        {{4, 3, 0}, 100000, 7, 0, "66.00", false},
        // 255 of each: 765 picks, not 765 modulo 256.
        {{255, 255, 255}, 0xFFFFFFFFu, 765, 0, "5610.00", false},
        {{0, 0, 0}, 0, 0, 5, "0.00", false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Current);
        m_pPlayerData->setFreeCapacity(Case.Capacity);
        setAmounts(Case.Amounts);
        EXPECT_EQ(pick().getCurrentPickCount(), Case.Current);
        EXPECT_EQ(pick().getPickCountLeft(), Case.Left);
        EXPECT_EQ(pick().getCurrentTotalWeight(), Case.Weight);
        EXPECT_EQ(pick().isTooHeavy(), Case.TooHeavy);
        // The dialog says how many are picked, of how many, and how many are left.
        const QQuickItem* pCount = norva::test::findItem(pick().getDialogItem(), QStringLiteral("pickCount"));
        ASSERT_NE(pCount, nullptr);
        EXPECT_EQ(pCount->property("text").toString(),
                  QStringLiteral("Items picked: %1 of 5 (%2 left to pick)").arg(Case.Current).arg(Case.Left));
        EXPECT_EQ(pick().getCapacity(),
                  QStringLiteral("%1.%2").arg(Case.Capacity / 100).arg(Case.Capacity % 100, 2, 10, QLatin1Char('0')));
    }
}

// The amount and weight of a row have rooms of their own: as "0.00 oz." grows to "5100.00 oz."
// and 0 to 255, the row's buttons stay where they were and the texts show whole.
TEST_F(PickItemsDialog, TheAmountButtonsStayPutWhileTheWeightGrows)
{
    const auto sceneX = [this](const QString& Name)
    {
        const QQuickItem* pItem = norva::test::findItem(pick().getDialogItem(), Name);
        return pItem ? pItem->mapToScene(QPointF(0, 0)).x() : -1.0;
    };
    // A frame is drawn after each change so the row's layout has placed its items.
    m_pPlayerData->setFreeCapacity(0xFFFFFFFFu);
    setAmounts({0, 0, 0});
    m_Window.window()->grabWindow();
    const double Less = sceneX(QStringLiteral("less_1"));
    const double More = sceneX(QStringLiteral("more_1"));
    ASSERT_GE(Less, 0.0);
    ASSERT_GT(More, Less);
    setAmounts({255, 255, 255});
    m_Window.window()->grabWindow();
    EXPECT_EQ(sceneX(QStringLiteral("less_1")), Less);
    EXPECT_EQ(sceneX(QStringLiteral("more_1")), More);
    for (const char* Name : {"totalWeight_1", "amount_1"})
    {
        SCOPED_TRACE(Name);
        const QQuickItem* pText = norva::test::findItem(pick().getDialogItem(), QString::fromLatin1(Name));
        ASSERT_NE(pText, nullptr);
        EXPECT_LE(pText->property("implicitWidth").toDouble(), pText->width());
    }
    EXPECT_EQ(norva::test::findItem(pick().getDialogItem(), QStringLiteral("totalWeight_1"))->property("text"),
              "5100.00 oz.");
}

TEST_F(PickItemsDialog, OkReportsThePickedCandidatesInOrderAndClosesOnce)
{
    std::vector<TDailyRewardItemWithCountList> Picked;
    QObject::connect(&pick(), &TDailyRewardPickItemsDialogController::itemsPicked,
                     [&Picked](const TDailyRewardItemWithCountList& Items) { Picked.push_back(Items); });
    QSignalSpy Closed(&pick(), &TDailyRewardPickItemsDialogController::dialogClosed);
    // Kept from reaching the wall's confirmation: the wall's slot is tested with the flow.
    QObject::disconnect(&pick(), &TDailyRewardPickItemsDialogController::itemsPicked, &m_Wall, nullptr);

    setAmounts({2, 0, 1});
    pick().okButtonClicked();
    ASSERT_EQ(Picked.size(), 1u);
    const auto Items = Picked[0];
    ASSERT_EQ(Items.size(), 2u);
    EXPECT_EQ(Items[0].item.typeId, 11);
    EXPECT_EQ(Items[0].count, 2);
    EXPECT_EQ(Items[1].item.typeId, 13);
    EXPECT_EQ(Items[1].count, 1);
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_EQ(pick().getDialogItem(), nullptr);
    EXPECT_EQ(pick().getCurrentPickCount(), 0u);
    EXPECT_TRUE(pick().getObjectToPickModel().isEmpty());

    // Reopened, everything starts at 0; OK without a pick reports an empty list.
    pick().showDialog();
    TDialogTestWindow::settle();
    for (QObject* pObject : pick().getObjectToPickModel())
    {
        EXPECT_EQ(qobject_cast<TQmlObjectToPick*>(pObject)->amount(), 0u);
    }
    pick().okButtonClicked();
    ASSERT_EQ(Picked.size(), 2u);
    EXPECT_TRUE(Picked[1].empty());
    EXPECT_EQ(Closed.count(), 2);
}

TEST_F(PickItemsDialog, NothingOpensWithoutAPickRewardOrPremiumStorage)
{
    pick().closeDialog();
    // The premium player's reward of the day is a bundle.
    setPremium(true);
    pick().showDialog();
    EXPECT_EQ(pick().getDialogItem(), nullptr);
    setPremium(false);
    pick().setPremiumTimeStorage(nullptr);
    pick().showDialog();
    EXPECT_EQ(pick().getDialogItem(), nullptr);
    EXPECT_FALSE(pick().isTooHeavy());
}

} // namespace
} // namespace rewardwalltest
