#include "store/qml/qmltransactionhistoryentry.h"

#include "contracts/formatting/amountformatters.h"
#include "store/qml/storeqmltexts.h"

namespace norva::store
{

TQmlTransactionHistoryEntry::TQmlTransactionHistoryEntry()
    : TQmlTransactionHistoryEntry(TStoreTransactionHistoryEntry())
{
}

TQmlTransactionHistoryEntry::TQmlTransactionHistoryEntry(const TStoreTransactionHistoryEntry& Entry, QObject* pParent)
    : QObject(pParent)
    , m_Entry(Entry)
{
}

QString TQmlTransactionHistoryEntry::getDateString() const
{
    return storeDateText(m_Entry.time);
}

QString TQmlTransactionHistoryEntry::getDescription() const
{
    return m_Entry.description.toHtmlEscaped();
}

QString TQmlTransactionHistoryEntry::getChangeText() const
{
    if (m_Entry.historyType == TStoreTransactionHistoryEntry::Gift)
    {
        return qtTrId("store_transaction_gift");
    }
    if (m_Entry.historyType == TStoreTransactionHistoryEntry::Refund)
    {
        return qtTrId("store_transaction_refund");
    }
    const QString Number = norva::contracts::formatNumberWithThousandSeparators(std::int64_t(m_Entry.amount));
    return m_Entry.amount >= 0 ? QLatin1Char('+') + Number : Number;
}

TQmlTransactionHistoryEntry::EQmlTransactionType TQmlTransactionHistoryEntry::getTransactionType() const
{
    if (m_Entry.historyType == TStoreTransactionHistoryEntry::Gift ||
        m_Entry.historyType == TStoreTransactionHistoryEntry::Refund)
    {
        return TRANSACTION_TYPE_GIFT_OR_REFUND;
    }
    return m_Entry.amount < 0 ? TRANSACTION_TYPE_NEGATIVE : TRANSACTION_TYPE_POSITIVE;
}

TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency TQmlTransactionHistoryEntry::getCurrencyType() const
{
    return TQmlStoreOfferQuantityConfiguration::toQmlCurrency(m_Entry.currency);
}

TQmlStoreTransactionHistoryPage::TQmlStoreTransactionHistoryPage(const TStoreTransactionHistory& History,
                                                                 QObject* pParent)
    : QObject(pParent)
    , m_CurrentPage(History.currentPage)
    , m_NumberOfPages(History.numberOfPages)
{
    for (const auto& Entry : History.entries)
    {
        m_Entries << new TQmlTransactionHistoryEntry(Entry, this);
    }
}

bool TQmlStoreTransactionHistoryPage::canLoadNextPage() const
{
    // Compared as signed numbers, so that a history of no pages has no next page.
    return qint64(m_CurrentPage) < qint64(m_NumberOfPages) - 1;
}

} // namespace norva::store

#include "moc_qmltransactionhistoryentry.cpp"
