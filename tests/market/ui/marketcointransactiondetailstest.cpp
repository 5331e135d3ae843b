// The coin transaction details dialog: what its properties report of the record, the child rows
// it builds, and that a close leaves nothing stale for the next opening.
#include "dialogtestwindow.h"

#include "market/ui/marketcointransactiondetailsdialogcontroller.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace marketcointransactiondetailstest
{
namespace
{

using norva::market::TMarketCoinTransactionDetailsDialogController;
using norva::market::TQmlChildTransaction;
using norva::store::TStoreTransactionDetails;

class CoinTransactionDetails : public testing::Test
{
protected:
    CoinTransactionDetails() { m_Placeholder.setParentItem(m_Window.contentItem()); }
    ~CoinTransactionDetails() override
    {
        m_Dialog.close();
        norva::test::TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    void fill(const TStoreTransactionDetails& Details)
    {
        m_Dialog.setTransactionDetails(Details);
        m_Dialog.buildChildTransactions();
        m_Dialog.setTransactionLoaded(true);
    }

    norva::test::TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    TMarketCoinTransactionDetailsDialogController m_Dialog{m_Window.engine(), &m_Placeholder};
};

TEST_F(CoinTransactionDetails, onlyKindOneIsAMultiTransactionAndOnlyCurrencyOneIsGold)
{
    for (const auto& [Kind, Expected] :
         std::vector<std::pair<int, int>>{{0, TMarketCoinTransactionDetailsDialogController::SingleTransaction},
                                          {1, TMarketCoinTransactionDetailsDialogController::MultiTransaction},
                                          {2, TMarketCoinTransactionDetailsDialogController::SingleTransaction}})
    {
        TStoreTransactionDetails Details;
        Details.kind = Kind;
        m_Dialog.setTransactionDetails(Details);
        EXPECT_EQ(m_Dialog.getTransactionType(), Expected) << Kind;
    }

    TStoreTransactionDetails Details;
    Details.kind = TStoreTransactionDetails::MultipleTransactions;
    Details.multiple.childTransactions = {{1700000000, QStringLiteral("sold 25"), 1, 50000},
                                          {1700000100, QStringLiteral("sold 10"), 0, -10},
                                          {1700000200, QStringLiteral("other"), 2, 7}};
    fill(Details);
    const QList<QObject*> Children = m_Dialog.getChildTransactions();
    ASSERT_EQ(Children.size(), 3);
    const std::vector<TQmlChildTransaction::EMarketTransactionCurrency> Currencies = {
        TQmlChildTransaction::Gold, TQmlChildTransaction::NorvaCoins, TQmlChildTransaction::NorvaCoins};
    for (int Index = 0; Index < 3; ++Index)
    {
        const auto* pChild = qobject_cast<TQmlChildTransaction*>(Children.at(Index));
        ASSERT_NE(pChild, nullptr);
        EXPECT_EQ(pChild->getCurrency(), Currencies[Index]) << Index;
        EXPECT_EQ(pChild->getDescription(), Details.multiple.childTransactions[Index].description);
        EXPECT_EQ(pChild->getBalanceChange(), Details.multiple.childTransactions[Index].balanceChange);
    }
    EXPECT_EQ(
        qobject_cast<TQmlChildTransaction*>(Children.at(0))->getDateString(),
        QDateTime::fromSecsSinceEpoch(1700000000, Qt::LocalTime).toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss")));
}

TEST_F(CoinTransactionDetails, theSingleCoinChangeReportsItsLowThirtyTwoBits)
{
    TStoreTransactionDetails Details;
    Details.single.coinBalanceChange = (std::int64_t(5) << 32) + 250;
    Details.single.piecePrice = std::int64_t(1) << 40;
    m_Dialog.setTransactionDetails(Details);
    EXPECT_EQ(m_Dialog.getSingleTransactionCoinBalanceChange(), 250);
    EXPECT_EQ(m_Dialog.getSingleTransactionPiecePrice(), std::int64_t(1) << 40);
    Details.single.coinBalanceChange = -3;
    m_Dialog.setTransactionDetails(Details);
    EXPECT_EQ(m_Dialog.getSingleTransactionCoinBalanceChange(), -3);
}

TEST_F(CoinTransactionDetails, aCloseEmptiesTheChildrenAndForgetsTheLoadSoAReopeningShowsNothingStale)
{
    m_Dialog.showDialog();
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_FALSE(m_Dialog.getDialogItem()->property("loaded").toBool());

    TStoreTransactionDetails Details;
    Details.kind = TStoreTransactionDetails::MultipleTransactions;
    Details.multiple.characterName = QStringLiteral("<b>Seller</b>");
    Details.multiple.childTransactions = {{1700000000, QStringLiteral("part"), 1, 5}};
    fill(Details);
    norva::test::TDialogTestWindow::settle();
    EXPECT_TRUE(m_Dialog.getDialogItem()->property("loaded").toBool());
    QQuickItem* pRows = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("childTransactions"));
    ASSERT_NE(pRows, nullptr);
    EXPECT_EQ(pRows->property("count").toInt(), 1);

    QSignalSpy Closed(&m_Dialog, &TMarketCoinTransactionDetailsDialogController::dialogClosed);
    QSignalSpy DataChanged(&m_Dialog, &TMarketCoinTransactionDetailsDialogController::dataChanged);
    m_Dialog.requestClose();
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_GE(DataChanged.count(), 1);
    EXPECT_TRUE(m_Dialog.getChildTransactions().isEmpty());
    EXPECT_FALSE(m_Dialog.isTransactionLoaded());

    m_Dialog.showDialog();
    norva::test::TDialogTestWindow::settle();
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_FALSE(m_Dialog.getDialogItem()->property("loaded").toBool());
    pRows = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("childTransactions"));
    ASSERT_NE(pRows, nullptr);
    EXPECT_EQ(pRows->property("count").toInt(), 0);
}

} // namespace
} // namespace marketcointransactiondetailstest
