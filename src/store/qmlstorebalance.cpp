#include "store/qmlstorebalance.h"

#include <QLocale>

namespace norva::store
{

TQmlStoreBalance::TQmlStoreBalance(const TStoreBalance& Balance, bool Updating, QObject* pParent)
    : QObject(pParent)
    , m_Balance(Balance)
    , m_Updating(Updating)
{
}

QString TQmlStoreBalance::getTotalBalanceString() const
{
    return formatAmount(m_Balance.Total);
}

QString TQmlStoreBalance::getConfirmedBalanceString() const
{
    return formatAmount(m_Balance.Confirmed);
}

QString TQmlStoreBalance::getTournamentCoinBalanceString() const
{
    return formatAmount(m_Balance.TournamentCoins);
}

QString TQmlStoreBalance::getReservedNorvaCoinsString() const
{
    return formatAmount(m_Balance.Reserved);
}

QString TQmlStoreBalance::formatAmount(int64_t Amount)
{
    // Fixed to English whatever the system's language, like every other amount of the client.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(qlonglong(Amount));
}

} // namespace norva::store

#include "moc_qmlstorebalance.cpp"
