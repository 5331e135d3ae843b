// The balances object as QML sees it before any game session has reported.
#include "store/ui/storeandresourcebalancehelpercontroller.h"
#include "store/qmlstorebalance.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::store::TStoreAndResourceBalanceHelperController;

TEST(StoreAndResourceBalanceHelperController, QmlReadsTheStartingBalances)
{
    QQmlEngine Engine;
    auto* pHelper = new TStoreAndResourceBalanceHelperController(&Engine);
    Engine.rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), pHelper);
    QQmlComponent Component(&Engine);
    Component.setData("import QtQuick 2.5\n"
                      "QtObject {\n"
                      "    property bool storeValid: storeAndResourceBalanceHelper.storeBalance.isValid\n"
                      "    property bool storeUpdating: storeAndResourceBalanceHelper.storeBalance.isUpdating\n"
                      "    property int coins: storeAndResourceBalanceHelper.storeBalance.totalBalance\n"
                      "    property string gold: storeAndResourceBalanceHelper.totalGoldBalanceString\n"
                      "    property int dustMaximum: storeAndResourceBalanceHelper.exaltedDustMaximum\n"
                      "    property bool free: storeAndResourceBalanceHelper.canAffordWithTotalGoldBalance(0)\n"
                      "    property bool negative: storeAndResourceBalanceHelper.canAffordWithTotalGoldBalance(-5)\n"
                      "    property bool one: storeAndResourceBalanceHelper.canAffordWithTotalGoldBalance(1)\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> pObject(Component.create());
    ASSERT_TRUE(pObject) << Component.errorString().toStdString();
    EXPECT_FALSE(pObject->property("storeValid").toBool());
    EXPECT_TRUE(pObject->property("storeUpdating").toBool());
    EXPECT_EQ(pObject->property("coins").toInt(), 0);
    EXPECT_EQ(pObject->property("gold").toString(), QStringLiteral("0"));
    EXPECT_EQ(pObject->property("dustMaximum").toInt(), 100);
    EXPECT_TRUE(pObject->property("free").toBool());
    EXPECT_TRUE(pObject->property("negative").toBool());
    EXPECT_FALSE(pObject->property("one").toBool());
}

TEST(StoreAndResourceBalanceHelperController, RefreshesWithoutASessionFallBackAndNotifyPerGroup)
{
    TStoreAndResourceBalanceHelperController Helper;
    QPointer<QObject> pStoreBalance = Helper.getStoreBalance();
    const std::pair<const char*, const char*> SlotsAndSignals[] = {
        {"onGoldBalanceChanged", SIGNAL(goldBalanceChanged())},
        {"onTournamentTicketVouchersChanged", SIGNAL(tournamentTicketVouchersChanged())},
        {"onPreyWildcardsChanged", SIGNAL(preyWildcardsChanged())},
        {"onPreyHuntingTaskTokensChanged", SIGNAL(preyHuntingTaskTokensChanged())},
        {"onExaltedCurrencyBalanceChanged", SIGNAL(exaltedCurrencyBalanceChanged())},
    };
    for (const auto& [Slot, Signal] : SlotsAndSignals)
    {
        QSignalSpy Spy(&Helper, Signal);
        QSignalSpy StoreSpy(&Helper, SIGNAL(storeBalanceChanged()));
        ASSERT_TRUE(QMetaObject::invokeMethod(&Helper, Slot)) << Slot;
        EXPECT_EQ(Spy.count(), 1) << Slot;
        EXPECT_EQ(StoreSpy.count(), 0) << Slot;
    }
    EXPECT_EQ(Helper.getExaltedDustMaximum(), 100);
    EXPECT_EQ(Helper.getTotalGoldBalance(), 0u);

    // Without a session's store the coin balance stays the object it was.
    QSignalSpy StoreSpy(&Helper, SIGNAL(storeBalanceChanged()));
    ASSERT_TRUE(QMetaObject::invokeMethod(&Helper, "onStoreBalanceChanged"));
    EXPECT_EQ(StoreSpy.count(), 0);
    EXPECT_EQ(Helper.getStoreBalance(), pStoreBalance.data());
    EXPECT_FALSE(pStoreBalance.isNull());
}

} // namespace
