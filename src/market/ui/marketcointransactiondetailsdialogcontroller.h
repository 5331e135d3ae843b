#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "store/storerecords.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

namespace norva::market
{

// One part of a coin sale spread over several market transactions, as QML shows it.
class TQmlChildTransaction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dateString READ getDateString CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(EMarketTransactionCurrency currency READ getCurrency CONSTANT)
    Q_PROPERTY(qlonglong balanceChange READ getBalanceChange CONSTANT)

public:
    enum EMarketTransactionCurrency
    {
        NorvaCoins = 0,
        Gold = 1,
    };
    Q_ENUM(EMarketTransactionCurrency)

    TQmlChildTransaction(QString DateString, QString Description, EMarketTransactionCurrency Currency,
                         qlonglong BalanceChange);
    ~TQmlChildTransaction() override;

    QString getDateString() const { return m_DateString; }
    QString getDescription() const { return m_Description; }
    EMarketTransactionCurrency getCurrency() const { return m_Currency; }
    qlonglong getBalanceChange() const { return m_BalanceChange; }

private:
    QString m_DateString;
    QString m_Description;
    EMarketTransactionCurrency m_Currency;
    qlonglong m_BalanceChange;
};

// The details of a store history entry that records coins traded on the market. The store
// dialog requests them, fills the record, rebuilds the child list and marks the transaction as
// loaded; this dialog only shows them.
class TMarketCoinTransactionDetailsDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EMarketTransactionType transactionType READ getTransactionType NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionDate READ getSingleTransactionDate NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionDescription READ getSingleTransactionDescription NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionCharacterName READ getSingleTransactionCharacterName NOTIFY dataChanged)
    Q_PROPERTY(int singleTransactionCoinBalanceChange READ getSingleTransactionCoinBalanceChange NOTIFY dataChanged)
    Q_PROPERTY(qlonglong singleTransactionPiecePrice READ getSingleTransactionPiecePrice NOTIFY dataChanged)
    Q_PROPERTY(
        qlonglong singleTransactionGoldBalanceChange READ getSingleTransactionGoldBalanceChange NOTIFY dataChanged)
    Q_PROPERTY(QString multiTransactionCharacterName READ getMultiTransactionCharacterName NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionTotalCoins READ getMultiTransactionTotalCoins NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionSoldCoins READ getMultiTransactionSoldCoins NOTIFY dataChanged)
    Q_PROPERTY(
        int multiTransactionCoinsReainingInMarket READ getMultiTransactionCoinsRemainingInMarket NOTIFY dataChanged)
    Q_PROPERTY(qlonglong multiTransactionPiecePrice READ getMultiTransactionPiecePrice NOTIFY dataChanged)
    Q_PROPERTY(qlonglong multiTransactionReceivedGold READ getMultiTransactionReceivedGold NOTIFY dataChanged)
    Q_PROPERTY(QList<QObject*> multiTransactionChildTransactionList READ getChildTransactions NOTIFY dataChanged)
    Q_PROPERTY(bool transactionLoaded READ isTransactionLoaded NOTIFY transactionLoadedChanged)

public:
    enum EMarketTransactionType
    {
        SingleTransaction = 0,
        MultiTransaction = 1,
    };
    Q_ENUM(EMarketTransactionType)

    static constexpr const char* QmlUrl = "qrc:/qml/MarketCoinTransactionDetails.qml";

    TMarketCoinTransactionDetailsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                  QObject* pParent = nullptr);
    ~TMarketCoinTransactionDetailsDialogController() override;

    void createQml() override;
    // Empties the child list (QML hears dataChanged), tears the QML down, reports the close and
    // forgets that a transaction was loaded.
    void close() override;

    // The store dialog's operations: the record, the child list rebuilt from it, the loaded flag.
    void setTransactionDetails(const norva::store::TStoreTransactionDetails& Details);
    const norva::store::TStoreTransactionDetails& getTransactionDetails() const { return m_Details; }
    void buildChildTransactions();
    void setTransactionLoaded(bool Loaded);

    EMarketTransactionType getTransactionType() const;
    QString getSingleTransactionDate() const;
    QString getSingleTransactionDescription() const { return m_Details.single.description; }
    QString getSingleTransactionCharacterName() const { return m_Details.single.characterName; }
    // The low 32 bits of the stored change.
    int getSingleTransactionCoinBalanceChange() const
    {
        return static_cast<int>(static_cast<std::uint32_t>(m_Details.single.coinBalanceChange));
    }
    qlonglong getSingleTransactionPiecePrice() const { return m_Details.single.piecePrice; }
    qlonglong getSingleTransactionGoldBalanceChange() const { return m_Details.single.goldBalanceChange; }
    QString getMultiTransactionCharacterName() const { return m_Details.multiple.characterName; }
    int getMultiTransactionTotalCoins() const { return static_cast<int>(m_Details.multiple.totalCoins); }
    int getMultiTransactionSoldCoins() const { return static_cast<int>(m_Details.multiple.soldCoins); }
    int getMultiTransactionCoinsRemainingInMarket() const
    {
        return static_cast<int>(m_Details.multiple.coinsRemainingInMarket);
    }
    qlonglong getMultiTransactionPiecePrice() const { return m_Details.multiple.piecePrice; }
    qlonglong getMultiTransactionReceivedGold() const { return m_Details.multiple.receivedGold; }
    QList<QObject*> getChildTransactions() const { return m_ChildTransactions; }
    bool isTransactionLoaded() const { return m_TransactionLoaded; }

    Q_INVOKABLE void requestClose();

signals:
    void dataChanged();
    void transactionLoadedChanged();

public slots:
    void showDialog();
    void closeDialog();

private:
    norva::store::TStoreTransactionDetails m_Details;
    QList<QObject*> m_ChildTransactions;
    bool m_TransactionLoaded = false;
};

} // namespace norva::market
