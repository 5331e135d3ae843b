// The real game client with a live session on the local world's server: the reward wall's days
// and readiness that the server sends on world entry land in the session's storage, and the
// wall's requests routed through the session reach the server, which reads them with its own
// wire code.
#include "../client/gameclient/localworldsessiontest.h"

#include "client/session/gameservergamesession.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "dailyreward/dailyrewardfixeditems.h"
#include "dailyreward/dailyrewardpickitems.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "input/actions/gameactioncollectpickitemsdailyreward.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworlddailyreward.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace
{

using norva::test::TLocalWorldDailyReward;
namespace GameActionType = norva::input::GameActionType;

using DailyRewardInTheLocalWorld = norva::test::TLocalWorldSessionTest;

TEST_F(DailyRewardInTheLocalWorld, TheWallsDaysArriveAndACollectionReachesTheServer)
{
    const auto pStorage = session->getDailyRewardStorage();
    ASSERT_NE(pStorage, nullptr);
    ASSERT_TRUE(waitFor([&] { return pStorage->isDailyRewardReadyToPickUp(); }));
    const auto Days = pStorage->getDailyRewards();
    ASSERT_EQ(Days.size(), std::size_t(TLocalWorldDailyReward::DayCount));
    const auto pPick = std::dynamic_pointer_cast<norva::dailyreward::TDailyRewardPickItems>(Days[0].freeReward);
    ASSERT_NE(pPick, nullptr);
    // The vial is a liquid container: the wall leaves it out.
    ASSERT_EQ(pPick->getItems().size(), 2u);
    EXPECT_EQ(pPick->getItems()[0].typeId, norva::test::assetgen::ids::Sword);
    // The candidates carry the names of the world's objects, as the pick dialog shows them.
    EXPECT_EQ(session->getObjectAppearanceInstanceInfoStorage()->getObjectName(pPick->getItems()[0]),
              QStringLiteral("short sword"));
    EXPECT_EQ(session->getObjectAppearanceInstanceInfoStorage()->getObjectName(pPick->getItems()[1]),
              QStringLiteral("torch"));
    ASSERT_TRUE(waitFor(
        [&] { return pStorage->getInstantRewardAccessAmount() == TLocalWorldDailyReward::InstantRewardAccesses; }));
    const auto pBundle = std::dynamic_pointer_cast<norva::dailyreward::TDailyRewardFixedItems>(Days[2].premiumReward);
    ASSERT_NE(pBundle, nullptr);
    EXPECT_EQ(pBundle->getXpBoost(), 30u);
    EXPECT_EQ(pBundle->getPreyWildcards(), 3u);

    const auto route = [this](std::shared_ptr<norva::input::IGameAction> pAction)
    { session->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(pAction); };
    const auto requestLines = [this]
    {
        QStringList Lines;
        for (const QByteArray& Message : localWorld.serverSession().clientMessages)
        {
            const QString Line = TLocalWorldDailyReward::describeClientMessage(Message);
            if (!Line.isEmpty())
                Lines.append(Line);
        }
        return Lines;
    };
    route(std::make_shared<norva::input::TGameActionSimple>(GameActionType::OpenRewardWall));
    ASSERT_TRUE(waitFor(
        [&] { return pStorage->getDailyRewardStreakState() == norva::qmlcomponents::TNorvaEnumsQmlType::Running; }));
    EXPECT_EQ(pStorage->getRewardStreakLength(), TLocalWorldDailyReward::StreakLength);
    // The streak ends later today, as the world counts from its own clock.
    const qint64 StreakLeft = qint64(pStorage->getRewardStreakEndTime()) - QDateTime::currentSecsSinceEpoch();
    EXPECT_GT(StreakLeft, 0);
    EXPECT_LE(StreakLeft, qint64(TLocalWorldDailyReward::StreakSecondsLeft));

    norva::dailyreward::TDailyRewardItemWithCountList Picked(1);
    Picked[0].item = pPick->getItems()[0];
    Picked[0].count = 2;
    route(std::make_shared<norva::input::TGameActionCollectPickItemsDailyReward>(Picked));
    ASSERT_TRUE(waitFor([&] { return !pStorage->isDailyRewardReadyToPickUp(); }));
    // The collection away from a shrine spent one instant reward access, and the storage holds
    // the server's new balance.
    ASSERT_TRUE(waitFor(
        [&] { return pStorage->getInstantRewardAccessAmount() == TLocalWorldDailyReward::InstantRewardAccesses - 1; }));
    EXPECT_EQ(requestLines(),
              (QStringList{
                  QStringLiteral("open reward wall"),
                  QStringLiteral("collect instant access 1 objects 1 [%1x2]").arg(norva::test::assetgen::ids::Sword)}));
}

} // namespace
