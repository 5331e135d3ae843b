#pragma once

#include "store/qml/qmlstoreofferquantityconfiguration.h"
#include "store/storerecords.h"

#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

namespace norva::store
{

// One entry of the coin history for QML.
class TQmlTransactionHistoryEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dateString READ getDateString CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(QString changeText READ getChangeText CONSTANT)
    Q_PROPERTY(EQmlTransactionType transactionType READ getTransactionType CONSTANT)
    Q_PROPERTY(
        norva::store::TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency currencyType READ getCurrencyType CONSTANT)
    Q_PROPERTY(bool detailsAvailable READ areDetailsAvailable CONSTANT)
    Q_PROPERTY(int transactionID READ getTransactionID CONSTANT)

public:
    enum EQmlTransactionType
    {
        TRANSACTION_TYPE_POSITIVE = 0,
        TRANSACTION_TYPE_NEGATIVE = 1,
        TRANSACTION_TYPE_GIFT_OR_REFUND = 2,
    };
    Q_ENUM(EQmlTransactionType)

    // An empty entry, for QML that creates one itself.
    TQmlTransactionHistoryEntry();
    explicit TQmlTransactionHistoryEntry(const TStoreTransactionHistoryEntry& Entry, QObject* pParent = nullptr);

    QString getDateString() const;
    // The server's description, HTML-escaped.
    QString getDescription() const;
    // "Gift" or "Refund", else the amount with its sign ("+0", "+1,500", "-250").
    QString getChangeText() const;
    EQmlTransactionType getTransactionType() const;
    TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency getCurrencyType() const;
    bool areDetailsAvailable() const { return m_Entry.detailsAvailable; }
    int getTransactionID() const { return int(m_Entry.transactionId); }

private:
    TStoreTransactionHistoryEntry m_Entry;
};

// One page of the coin history for QML, with its entries, which it owns.
class TQmlStoreTransactionHistoryPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canLoadNextPage READ canLoadNextPage CONSTANT)
    Q_PROPERTY(bool canLoadPreviousPage READ canLoadPreviousPage CONSTANT)
    Q_PROPERTY(int currentPage READ getCurrentPage CONSTANT)
    Q_PROPERTY(int numberOfPages READ getNumberOfPages CONSTANT)
    Q_PROPERTY(QList<QObject*> transactionEntries READ getTransactionEntries CONSTANT)

public:
    explicit TQmlStoreTransactionHistoryPage(const TStoreTransactionHistory& History, QObject* pParent = nullptr);

    bool canLoadNextPage() const;
    bool canLoadPreviousPage() const { return m_CurrentPage != 0; }
    int getCurrentPage() const { return int(m_CurrentPage); }
    int getNumberOfPages() const { return int(m_NumberOfPages); }
    QList<QObject*> getTransactionEntries() const { return m_Entries; }

private:
    uint32_t m_CurrentPage;
    uint32_t m_NumberOfPages;
    QList<QObject*> m_Entries;
};

} // namespace norva::store
