#include "market/ui/marketcointransactiondetailsdialogcontroller.h"

#include "shared/timeformatting.h"

#include <QQmlEngine>
#include <QUrl>

namespace norva::market
{

TQmlChildTransaction::TQmlChildTransaction(QString DateString, QString Description, EMarketTransactionCurrency Currency,
                                           qlonglong BalanceChange)
    : m_DateString(std::move(DateString))
    , m_Description(std::move(Description))
    , m_Currency(Currency)
    , m_BalanceChange(BalanceChange)
{
}

TQmlChildTransaction::~TQmlChildTransaction() = default;

TMarketCoinTransactionDetailsDialogController::TMarketCoinTransactionDetailsDialogController(QQmlEngine* pQmlEngine,
                                                                                             QQuickItem* pParentItem,
                                                                                             QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TMarketCoinTransactionDetailsDialogController::~TMarketCoinTransactionDetailsDialogController()
{
    TMarketCoinTransactionDetailsDialogController::close();
}

void TMarketCoinTransactionDetailsDialogController::createQml()
{
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void TMarketCoinTransactionDetailsDialogController::close()
{
    // QML lets go of the old objects before they are deleted.
    QList<QObject*> Old;
    Old.swap(m_ChildTransactions);
    emit dataChanged();
    destroyQml();
    emit dialogClosed();
    m_TransactionLoaded = false;
    qDeleteAll(Old);
}

void TMarketCoinTransactionDetailsDialogController::setTransactionDetails(
    const norva::store::TStoreTransactionDetails& Details)
{
    m_Details = Details;
}

void TMarketCoinTransactionDetailsDialogController::buildChildTransactions()
{
    QList<QObject*> Old;
    Old.swap(m_ChildTransactions);
    for (const auto& Child : m_Details.multiple.childTransactions)
    {
        const auto Currency = Child.currency == norva::store::TStoreTransactionDetails::ChildCurrencyGold
                                  ? TQmlChildTransaction::Gold
                                  : TQmlChildTransaction::NorvaCoins;
        auto* pChild = new TQmlChildTransaction(::shared::formatTimestamp(Child.time, true), Child.description,
                                                Currency, Child.balanceChange);
        QQmlEngine::setObjectOwnership(pChild, QQmlEngine::CppOwnership);
        m_ChildTransactions.append(pChild);
    }
    emit dataChanged();
    qDeleteAll(Old);
}

void TMarketCoinTransactionDetailsDialogController::setTransactionLoaded(bool Loaded)
{
    m_TransactionLoaded = Loaded;
    emit transactionLoadedChanged();
}

TMarketCoinTransactionDetailsDialogController::EMarketTransactionType
TMarketCoinTransactionDetailsDialogController::getTransactionType() const
{
    return m_Details.kind == norva::store::TStoreTransactionDetails::MultipleTransactions ? MultiTransaction
                                                                                          : SingleTransaction;
}

QString TMarketCoinTransactionDetailsDialogController::getSingleTransactionDate() const
{
    return ::shared::formatTimestamp(m_Details.single.time, true);
}

void TMarketCoinTransactionDetailsDialogController::requestClose()
{
    close();
}

void TMarketCoinTransactionDetailsDialogController::showDialog()
{
    if (getDialogItem())
    {
        return;
    }
    createQml();
    show();
}

void TMarketCoinTransactionDetailsDialogController::closeDialog()
{
    close();
}

} // namespace norva::market

#include "moc_marketcointransactiondetailsdialogcontroller.cpp"
