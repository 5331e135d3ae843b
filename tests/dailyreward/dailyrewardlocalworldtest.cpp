// The real game client with a live session on the local world's server: the reward wall's days
// and readiness that the server sends on world entry land in the session's storage, and the
// wall's requests routed through the session reach the server, which reads them with its own
// wire code.
#include "../client/gameclient/localworldsessiontest.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelstorage.h"
#include "client/session/gameservergamesession.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "dailyreward/dailyrewardfixeditems.h"
#include "dailyreward/dailyrewardpickitems.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "input/actions/gameactioncollectpickitemsdailyreward.h"
#include "input/actions/gameactionshowmessagedialog.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "shared/timeformatting.h"
#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworlddailyreward.h"
#include "support/gameserver/localworld/localworldnpctrade.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localtimezone.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QDateTime>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{

using norva::test::TLocalWorldDailyReward;
namespace GameActionType = norva::input::GameActionType;

using DailyRewardInTheLocalWorld = norva::test::TLocalWorldSessionTest;

// The world's day is the game's, which begins at the server save in the server's zone: the
// computer's own zone, here twelve hours behind UTC and later fourteen ahead, moves no boundary.
TEST_F(DailyRewardInTheLocalWorld, TheWallsDaysArriveAndACollectionReachesTheServer)
{
    norva::test::TLocalTimeZone LocalZone("<-12>12");
    const auto pStorage = session->getDailyRewardStorage();
    ASSERT_NE(pStorage, nullptr);
    ASSERT_TRUE(waitFor([&] { return pStorage->isDailyRewardReadyToPickUp(); }));
    const auto Days = pStorage->getDailyRewards();
    ASSERT_EQ(Days.size(), std::size_t(TLocalWorldDailyReward::DayCount));
    const auto pPick = std::dynamic_pointer_cast<norva::dailyreward::TDailyRewardPickItems>(Days[0].freeReward);
    ASSERT_NE(pPick, nullptr);
    // Every object the world offers is one the wall shows.
    ASSERT_EQ(pPick->getItems().size(), 3u);
    EXPECT_EQ(pPick->getItems()[0].typeId, norva::test::assetgen::ids::Sword);
    // The candidates carry the names of the world's objects, as the pick dialog shows them.
    EXPECT_EQ(session->getObjectAppearanceInstanceInfoStorage()->getObjectName(pPick->getItems()[0]),
              QStringLiteral("short sword"));
    EXPECT_EQ(session->getObjectAppearanceInstanceInfoStorage()->getObjectName(pPick->getItems()[1]),
              QStringLiteral("torch"));
    EXPECT_EQ(session->getObjectAppearanceInstanceInfoStorage()->getObjectName(pPick->getItems()[2]),
              QStringLiteral("war axe"));
    // Each weighs what the trader's list says it weighs.
    for (const auto& Item : pPick->getItems())
    {
        const auto& Goods = norva::test::TLocalWorldNpcTrade::getGoods();
        const auto Good = std::find_if(Goods.cbegin(), Goods.cend(),
                                       [&](const auto& Candidate) { return Candidate.typeId == Item.typeId; });
        ASSERT_NE(Good, Goods.cend()) << Item.typeId;
        EXPECT_EQ(session->getObjectAppearanceInstanceInfoStorage()->getObjectValue(Item), Good->weight)
            << Good->name.toStdString();
    }
    ASSERT_TRUE(waitFor(
        [&] { return pStorage->getInstantRewardAccessAmount() == TLocalWorldDailyReward::InstantRewardAccesses; }));
    ASSERT_TRUE(waitFor([&] { return pStorage->getDailyRewardJokerAmount() == TLocalWorldDailyReward::Jokers; }));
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
    // The world's texts for the reward wall, as the wall's message box would show them.
    QStringList dailyRewardTexts;
    QObject::connect(session->findPart<norva::dailyreward::TDailyRewardProtocolMessageHandler>().get(),
                     &norva::dailyreward::TDailyRewardProtocolMessageHandler::publishGameAction,
                     [&dailyRewardTexts](std::shared_ptr<norva::input::IGameAction> pAction)
                     {
                         if (auto pText =
                                 std::dynamic_pointer_cast<norva::input::TGameActionShowMessageDialog>(pAction))
                         {
                             dailyRewardTexts << pText->getText();
                         }
                     });
    route(std::make_shared<norva::input::TGameActionSimple>(GameActionType::OpenRewardWall));
    ASSERT_TRUE(waitFor(
        [&] { return pStorage->getDailyRewardStreakState() == norva::qmlcomponents::TNorvaEnumsQmlType::Running; }));
    EXPECT_EQ(pStorage->getRewardStreakLength(), TLocalWorldDailyReward::StreakLength);
    // The streak ends later today, as the world counts from its own clock.
    const qint64 StreakLeft = qint64(pStorage->getRewardStreakEndTime()) - QDateTime::currentSecsSinceEpoch();
    EXPECT_GT(StreakLeft, 0);
    EXPECT_LE(StreakLeft, qint64(TLocalWorldDailyReward::StreakSecondsLeft));

    const auto swordsCarried = [this]
    {
        return norva::test::TLocalWorldContainers::carriedCounts(
            localWorld.serverSession())[norva::test::assetgen::ids::Sword];
    };
    const uint32_t SwordsBefore = swordsCarried();
    const uint32_t WeightBefore = localWorld.serverSession().character->carriedWeight();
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
    // The world says what was collected in the server log, not in the message box whose caption
    // names a refusal, puts it into the history and locks the next day until the server save.
    const auto serverLogHas = [this](const QString& Text)
    {
        const auto pChannel = session->getChatChannelStorage()->getServerLogChannel();
        for (auto Id = pChannel->getFirstEntryId(); Id < pChannel->getAfterLastEntryId(); ++Id)
        {
            if (pChannel->getEntry(Id).text == Text)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(
        waitFor([&] { return serverLogHas(QStringLiteral("You collected the reward of day 1: 2 short swords.")); }));
    EXPECT_TRUE(dailyRewardTexts.isEmpty());
    // The two swords arrived in the backpack: the character carries them, with their weight, and
    // the client is told how many it carries.
    EXPECT_EQ(swordsCarried(), SwordsBefore + 2);
    EXPECT_EQ(localWorld.serverSession().character->carriedWeight(),
              WeightBefore + 2 * norva::test::localWorldObjectWeight(norva::test::assetgen::ids::Sword));
    const auto pObjects = session->getObjectAppearanceInstanceInfoStorage();
    ASSERT_TRUE(waitFor([&] { return pObjects->getObjectCount(pPick->getItems()[0]) == int(SwordsBefore + 2); }));
    ASSERT_TRUE(waitFor([&] { return pStorage->getDailyRewardHistory().size() == 3u; }));
    EXPECT_EQ(pStorage->getDailyRewardHistory().back().description, QStringLiteral("Collected day 1: 2 short swords"));
    EXPECT_EQ(pStorage->getDailyRewardHistory().back().newRewardStreakLength, TLocalWorldDailyReward::StreakLength + 1);
    ASSERT_TRUE(waitFor([&] { return pStorage->getNextDailyRewardPosition() == 1; }));
    EXPECT_EQ(pStorage->getDailyRewardStreakState(), norva::qmlcomponents::TNorvaEnumsQmlType::AlreadyCollected);
    // The next reward unlocks when the client's character list marks it ready again.
    const qint64 NextServerSave = shared::lastDailyResetTime().addDays(1).toSecsSinceEpoch();
    EXPECT_EQ(qint64(pStorage->getDailyRewardUnlockTime()), NextServerSave);

    // A second collection the same server day is refused and spends nothing, though the local
    // date has moved on since the collection.
    norva::test::TLocalTimeZone::set("<+14>-14");
    pStorage->setDailyRewardUnlockTime(0);
    route(std::make_shared<norva::input::TGameActionSimple>(GameActionType::CollectFixedItemsDailyReward));
    ASSERT_TRUE(waitFor([&] { return dailyRewardTexts.size() == 1; }));
    EXPECT_EQ(dailyRewardTexts[0],
              QStringLiteral("You already collected today's reward. The next one unlocks at the server save."));
    ASSERT_TRUE(waitFor([&] { return pStorage->getDailyRewardUnlockTime() != 0; }));
    EXPECT_EQ(qint64(pStorage->getDailyRewardUnlockTime()), NextServerSave);
    EXPECT_EQ(pStorage->getDailyRewardStreakState(), norva::qmlcomponents::TNorvaEnumsQmlType::AlreadyCollected);
    EXPECT_EQ(pStorage->getInstantRewardAccessAmount(), TLocalWorldDailyReward::InstantRewardAccesses - 1);
    EXPECT_EQ(pStorage->getDailyRewardHistory().size(), 3u);
}

} // namespace
