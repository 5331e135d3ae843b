// The balances helper on a real test game session's store storage: one new balance object per
// changed balance record, and gold sums that do not wrap.
#include "testgamesession.h"

#include "game/sessiondumpgamesessionmetainfo.h"
#include "store/qmlstorebalance.h"
#include "store/storestorage.h"
#include "store/ui/storeandresourcebalancehelpercontroller.h"
#include "support/tempinstallation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::store::TStoreAndResourceBalanceHelperController;
using norva::store::TStoreBalance;
using norva::store::TStoreStorage;

class StoreBalanceSession : public ::testing::Test
{
protected:
    StoreBalanceSession() { m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>()); }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
};

TEST_F(StoreBalanceSession, EachChangedBalanceRecordGivesQmlOneNewObject)
{
    TStoreAndResourceBalanceHelperController Helper;
    Helper.setGameSession(m_pSession);
    const auto pStorage = m_pSession->findPart<TStoreStorage>();
    ASSERT_TRUE(pStorage);
    QSignalSpy Changed(&Helper, &TStoreAndResourceBalanceHelperController::storeBalanceChanged);
    QPointer<QObject> pFirst = Helper.getStoreBalance();

    TStoreBalance Balance;
    Balance.Total = 5000000000LL;
    Balance.Confirmed = 1200;
    Balance.Valid = true;
    pStorage->setBalance(Balance);
    pStorage->setBalance(Balance);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Helper.getStoreBalance()->property("totalBalanceString").toString(), QString("5,000,000,000"));
    EXPECT_EQ(Helper.getStoreBalance()->property("confirmedBalance").toInt(), 1200);
    EXPECT_TRUE(Helper.getStoreBalance()->property("isValid").toBool());

    // The updating flag alone gives a new object too, with the same amounts, so the store can show
    // the balance as provisional and as final again.
    pStorage->setBalanceUpdating(true);
    ASSERT_EQ(Changed.count(), 2);
    EXPECT_TRUE(Helper.getStoreBalance()->property("isUpdating").toBool());
    EXPECT_EQ(Helper.getStoreBalance()->property("confirmedBalance").toInt(), 1200);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pFirst.isNull()) << "the replaced object is deleted";

    // A session's values stay when the session goes.
    Helper.setGameSession(nullptr);
    EXPECT_EQ(Helper.getStoreBalance()->property("confirmedBalance").toInt(), 1200);
    pStorage->setBalance(TStoreBalance());
    EXPECT_EQ(Changed.count(), 2) << "the old session's storage no longer reaches it";
}

} // namespace
