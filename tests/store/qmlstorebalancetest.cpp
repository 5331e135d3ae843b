// The coin balance as QML reads it: 32-bit numbers, full 64-bit texts with English separators.
#include "store/qmlstorebalance.h"
#include "store/storebalance.h"

#include <QLocale>
#include <QVariant>

#include <gtest/gtest.h>

namespace
{

using norva::store::TQmlStoreBalance;
using norva::store::TStoreBalance;

TEST(QmlStoreBalance, PropertiesCarryTheBalanceThroughTheMetaObject)
{
    TStoreBalance Balance;
    Balance.Total = 5000000000LL;
    Balance.Confirmed = 1234;
    Balance.Reserved = -250;
    Balance.TournamentCoins = 0;
    Balance.Valid = true;
    const TQmlStoreBalance Qml(Balance, false);

    EXPECT_TRUE(Qml.property("isValid").toBool());
    EXPECT_FALSE(Qml.property("isUpdating").toBool());
    EXPECT_EQ(Qml.property("totalBalance").toInt(), int(5000000000LL - 4294967296LL)) << "cut to 32 bits";
    EXPECT_EQ(Qml.property("totalBalanceString").toString(), QStringLiteral("5,000,000,000"));
    EXPECT_EQ(Qml.property("confirmedBalance").toInt(), 1234);
    EXPECT_EQ(Qml.property("confirmedBalanceString").toString(), QStringLiteral("1,234"));
    EXPECT_EQ(Qml.property("reservedNorvaCoins").toInt(), -250);
    EXPECT_EQ(Qml.property("reservedNorvaCoinsString").toString(), QStringLiteral("-250"));
    EXPECT_EQ(Qml.property("tournamentCoinBalanceString").toString(), QStringLiteral("0"));
}

TEST(QmlStoreBalance, AmountsAreEnglishWhateverTheDefaultLocale)
{
    const QLocale Previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString Text = TQmlStoreBalance::formatAmount(9876543210LL);
    QLocale::setDefault(Previous);
    EXPECT_EQ(Text, QStringLiteral("9,876,543,210"));
}

TEST(StoreBalance, EveryFieldTakesPartInTheComparison)
{
    const TStoreBalance Base{10, 9, 1, 3, true};
    EXPECT_EQ(Base, (TStoreBalance{10, 9, 1, 3, true}));
    for (const TStoreBalance& Other :
         {TStoreBalance{11, 9, 1, 3, true}, TStoreBalance{10, 8, 1, 3, true}, TStoreBalance{10, 9, 2, 3, true},
          TStoreBalance{10, 9, 1, 4, true}, TStoreBalance{10, 9, 1, 3, false}})
    {
        EXPECT_NE(Base, Other);
    }
}

} // namespace
