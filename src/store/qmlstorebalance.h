#pragma once

#include "store/storebalance.h"

#include <QObject>
#include <QString>

namespace norva::store
{

// One coin balance for QML, fixed at construction: a new object is made for every new balance.
// The numbers are cut to 32 bits for QML's int; the texts show the full 64-bit amounts with
// English group separators.
class TQmlStoreBalance : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(int totalBalance READ getTotalBalance CONSTANT)
    Q_PROPERTY(QString totalBalanceString READ getTotalBalanceString CONSTANT)
    Q_PROPERTY(int confirmedBalance READ getConfirmedBalance CONSTANT)
    Q_PROPERTY(QString confirmedBalanceString READ getConfirmedBalanceString CONSTANT)
    Q_PROPERTY(int tournamentCoinBalance READ getTournamentCoinBalance CONSTANT)
    Q_PROPERTY(QString tournamentCoinBalanceString READ getTournamentCoinBalanceString CONSTANT)
    Q_PROPERTY(int reservedNorvaCoins READ getReservedNorvaCoins CONSTANT)
    Q_PROPERTY(QString reservedNorvaCoinsString READ getReservedNorvaCoinsString CONSTANT)
    Q_PROPERTY(bool isUpdating READ isUpdating CONSTANT)

public:
    TQmlStoreBalance(const TStoreBalance& Balance, bool Updating, QObject* pParent = nullptr);

    bool isValid() const { return m_Balance.Valid; }
    int getTotalBalance() const { return int(m_Balance.Total); }
    QString getTotalBalanceString() const;
    int getConfirmedBalance() const { return int(m_Balance.Confirmed); }
    QString getConfirmedBalanceString() const;
    int getTournamentCoinBalance() const { return int(m_Balance.TournamentCoins); }
    QString getTournamentCoinBalanceString() const;
    int getReservedNorvaCoins() const { return int(m_Balance.Reserved); }
    QString getReservedNorvaCoinsString() const;
    bool isUpdating() const { return m_Updating; }

    // An amount as the store shows it: "5,000,000,000".
    static QString formatAmount(int64_t Amount);

private:
    TStoreBalance m_Balance;
    bool m_Updating;
};

} // namespace norva::store
