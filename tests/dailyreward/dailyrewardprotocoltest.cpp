// The daily reward protocol handler between the server's messages and the storage, the wall's
// client messages, and the game actions that become requests.
#include "../appearances/appearancestestsupport.h"
#include "appearances/appearanceinstancefactory.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "dailyreward/dailyrewardfixeditems.h"
#include "dailyreward/dailyrewardgameactionhandler.h"
#include "dailyreward/dailyrewardpickitems.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/player/playerdata.h"
#include "input/actions/gameactioncollectpickitemsdailyreward.h"
#include "input/actions/gameactionshowmessagedialog.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace
{

namespace wire = norva::protobuf::protocol;
namespace GameActionType = norva::input::GameActionType;
using namespace norva::dailyreward;
using Enums = norva::qmlcomponents::TNorvaEnumsQmlType;

constexpr std::uint16_t Potion = 100; // plain
constexpr std::uint16_t Coin = 101;   // cumulative
constexpr std::uint16_t Flask = 102;  // liquid container
constexpr std::uint16_t Puddle = 103; // liquid pool

std::shared_ptr<norva::appearances::TAppearancesManager> makeRewardObjects()
{
    norva::test::pb::Appearances Message;
    norva::test::addAppearance(Message.mutable_object(), Potion);
    norva::test::addAppearance(Message.mutable_object(), Coin).mutable_flags()->set_cumulative(true);
    norva::test::addAppearance(Message.mutable_object(), Flask).mutable_flags()->set_liquidcontainer(true);
    norva::test::addAppearance(Message.mutable_object(), Puddle).mutable_flags()->set_liquidpool(true);
    norva::test::addAppearance(Message.mutable_effect(), 13);
    return norva::test::makeAppearancesManager(Message);
}

void addObject(wire::DailyReward& Reward, std::uint16_t Id, const char* Name, std::uint32_t Weight, std::uint32_t Count)
{
    wire::DailyRewardObjectInfo* pObject = Reward.add_objects();
    pObject->mutable_appearance()->set_appearance_type_id(Id);
    pObject->set_name(Name);
    pObject->set_weight(Weight);
    pObject->set_amount(Count);
}

class DailyRewardProtocol : public ::testing::Test
{
protected:
    DailyRewardProtocol()
        : pStorage(std::make_shared<TDailyRewardStorage>())
        , pFactory(std::make_shared<norva::appearances::TAppearanceInstanceFactory>(makeRewardObjects()))
        , pInfos(std::make_shared<norva::container::TObjectAppearanceInstanceInfoStorage>())
        , pHandler(std::make_shared<TDailyRewardProtocolMessageHandler>(pStorage, pFactory, pInfos))
        , pPlayerData(std::make_shared<norva::game::TPlayerData>())
        , pActionHandler(std::make_shared<TDailyRewardGameActionHandler>(pHandler, pPlayerData, pStorage))
    {
        const auto record = [this](std::shared_ptr<norva::input::IGameAction> pAction)
        {
            QString Entry = QString::number(pAction->getType());
            if (auto pDialog = std::dynamic_pointer_cast<norva::input::TGameActionShowMessageDialog>(pAction))
                Entry += QLatin1Char(':') + pDialog->getText();
            Published.append(Entry);
        };
        QObject::connect(pHandler.get(), &TDailyRewardProtocolMessageHandler::publishGameAction, record);
        QObject::connect(pActionHandler.get(), &TDailyRewardGameActionHandler::publishGameAction, record);
        QObject::connect(pHandler.get(), &TDailyRewardProtocolMessageHandler::sendCollectDailyReward,
                         [this](const wire::GameclientMessageCollectDailyReward& Message)
                         { Collects.push_back(Message); });
    }

    std::shared_ptr<TDailyRewardStorage> pStorage;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory;
    std::shared_ptr<norva::container::TObjectAppearanceInstanceInfoStorage> pInfos;
    std::shared_ptr<TDailyRewardProtocolMessageHandler> pHandler;
    std::shared_ptr<norva::game::TPlayerData> pPlayerData;
    std::shared_ptr<TDailyRewardGameActionHandler> pActionHandler;
    QStringList Published;
    std::vector<wire::GameclientMessageCollectDailyReward> Collects;
};

TEST_F(DailyRewardProtocol, StreakStatesSetTheirEndTimeAndJokers)
{
    struct TCase
    {
        int wireState; // -1: absent
        Enums::EDailyRewardStreakState state;
        std::uint32_t endTime;
        std::uint16_t jokers;
    };
    const TCase Cases[] = {
        {-1, Enums::AlreadyCollected, 0, 0}, {0, Enums::AlreadyCollected, 0, 0}, {1, Enums::Expired, 0, 6},
        {2, Enums::Running, 5000, 6},        {3, Enums::Frozen, 0, 0},           {4, Enums::NeverCollected, 0, 0},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.wireState);
        wire::GameserverMessageOpenRewardWall Message;
        if (Case.wireState >= 0)
            Message.set_streak_state(static_cast<wire::DAILY_REWARD_STREAK>(Case.wireState));
        Message.set_streak_expiry_time(5000);
        Message.set_jokers_needed(65536 + 6);
        Message.set_streak_length(70000);
        Message.set_next_reward_index(300);
        Message.set_next_reward_unlock_time(1234);
        Message.set_opened_at_shrine(true);
        Message.set_collectable_state(wire::DAILY_REWARD_NOT_COLLECTABLE);
        Message.set_collectable_message("too soon");
        Published.clear();
        pHandler->handleOpenRewardWallMessage(Message);
        EXPECT_EQ(pStorage->getDailyRewardStreakState(), Case.state);
        EXPECT_EQ(pStorage->getRewardStreakEndTime(), Case.endTime);
        EXPECT_EQ(pStorage->getJokersNeededForCollecting(), Case.jokers);
        EXPECT_EQ(pStorage->getRewardStreakLength(), 70000 % 65536);
        EXPECT_EQ(pStorage->getNextDailyRewardPosition(), 44);
        EXPECT_EQ(pStorage->getDailyRewardUnlockTime(), 1234u);
        EXPECT_TRUE(pStorage->isUsingRewardShrine());
        EXPECT_EQ(pStorage->getCollectNoticeKind(), 2);
        EXPECT_EQ(pStorage->getCollectNoticeText(), QStringLiteral("too soon"));
        EXPECT_EQ(Published, QStringList{QString::number(GameActionType::RewardWallUpdated)});
    }
}

TEST_F(DailyRewardProtocol, BasicMessageBuildsDaysWithoutLiquidsAndDefaultsAMissingReward)
{
    wire::GameserverMessageDailyRewardBasic Message;
    wire::DailyRewardSet* pDay = Message.add_reward_sets();
    wire::DailyReward* pFree = pDay->mutable_free_reward();
    pFree->set_type(wire::DAILY_REWARD_PICK_ITEMS);
    pFree->set_pick_count(256 + 5);
    addObject(*pFree, Potion, "potion", 1050, 0);
    addObject(*pFree, Puddle, "puddle", 1, 0);
    addObject(*pFree, Coin, "coin", 10, 0);
    wire::DailyReward* pPremium = pDay->mutable_premium_reward();
    pPremium->set_type(wire::DAILY_REWARD_FIXED_ITEMS);
    pPremium->set_prey_wildcards(2);
    pPremium->set_xp_boost(30);
    addObject(*pPremium, Coin, "coin", 0, 256 + 3);
    addObject(*pPremium, Flask, "flask", 0, 9);
    addObject(*pPremium, Potion, "potion", 0, 4);
    // The second day has no premium reward on the wire.
    Message.add_reward_sets()->mutable_free_reward()->set_pick_count(1);
    wire::RestingAreaBonusEntry* pBonus = Message.add_resting_area_bonuses();
    pBonus->set_name("later");
    pBonus->set_required_streak_length(65536 + 7);
    pBonus = Message.add_resting_area_bonuses();
    pBonus->set_name("first");
    pBonus->set_required_streak_length(2);
    Message.set_max_free_streak_length(3);

    pStorage->resetPendingReward();
    pHandler->handleDailyRewardBasicMessage(Message);

    const auto Days = pStorage->getDailyRewards();
    ASSERT_EQ(Days.size(), 2u);
    const auto pPick = std::dynamic_pointer_cast<TDailyRewardPickItems>(Days[0].freeReward);
    ASSERT_TRUE(pPick);
    EXPECT_EQ(pPick->getPickCount(), 5);
    ASSERT_EQ(pPick->getItems().size(), 2u);
    EXPECT_EQ(pPick->getItems()[0].typeId, Potion);
    EXPECT_EQ(pPick->getItems()[0].kind, norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_PLAIN);
    EXPECT_EQ(pPick->getItems()[1].typeId, Coin);
    EXPECT_EQ(pPick->getItems()[1].kind, norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE);
    EXPECT_EQ(pPick->getItems()[1].count, 1);
    EXPECT_EQ(pInfos->getObjectName(pPick->getItems()[0]), QStringLiteral("potion"));
    EXPECT_EQ(pInfos->getObjectValue(pPick->getItems()[0]), 1050);

    const auto pFixed = std::dynamic_pointer_cast<TDailyRewardFixedItems>(Days[0].premiumReward);
    ASSERT_TRUE(pFixed);
    EXPECT_EQ(pFixed->getPreyWildcards(), 2u);
    EXPECT_EQ(pFixed->getXpBoost(), 30u);
    ASSERT_EQ(pFixed->getItems().size(), 2u);
    EXPECT_EQ(pFixed->getItems()[0].item.typeId, Coin);
    EXPECT_EQ(pFixed->getItems()[0].count, 3);
    EXPECT_EQ(pFixed->getItems()[1].item.typeId, Potion);
    EXPECT_EQ(pFixed->getItems()[1].count, 4);

    const auto pDefault = std::dynamic_pointer_cast<TDailyRewardPickItems>(Days[1].premiumReward);
    ASSERT_TRUE(pDefault);
    EXPECT_EQ(pDefault->getPickCount(), 0);
    EXPECT_TRUE(pDefault->getItems().empty());

    const auto Bonuses = pStorage->getRestingAreaBonuses();
    ASSERT_EQ(Bonuses.size(), 2u);
    EXPECT_EQ(Bonuses[0].text, QStringLiteral("first"));
    EXPECT_EQ(Bonuses[1].level, 7);
    EXPECT_EQ(pStorage->getMaxFreeRewardStreakLength(), 3);

    // A second message replaces the days and bonuses.
    pHandler->handleDailyRewardBasicMessage(wire::GameserverMessageDailyRewardBasic());
    EXPECT_TRUE(pStorage->getDailyRewards().empty());
    EXPECT_TRUE(pStorage->getRestingAreaBonuses().empty());
}

TEST_F(DailyRewardProtocol, BalancesHistoryReadinessAndDialogs)
{
    wire::GameserverMessageResourceBalance Balance;
    Balance.set_resource_type(wire::RESOURCE_DAILY_REWARD_JOKERS);
    Balance.set_balance(70000);
    pHandler->handleResourceBalanceMessage(Balance);
    EXPECT_EQ(pStorage->getDailyRewardJokerAmount(), 4464);
    Balance.set_resource_type(wire::RESOURCE_INSTANT_REWARD_ACCESS);
    Balance.set_balance(0x100000009ull);
    pHandler->handleResourceBalanceMessage(Balance);
    EXPECT_EQ(pStorage->getInstantRewardAccessAmount(), 9u);
    Balance.set_resource_type(wire::RESOURCE_BANK_GOLD_BALANCE);
    Balance.set_balance(1);
    pHandler->handleResourceBalanceMessage(Balance);
    EXPECT_EQ(pStorage->getInstantRewardAccessAmount(), 9u);
    EXPECT_EQ(pStorage->getDailyRewardJokerAmount(), 4464);

    wire::GameserverMessageDailyRewardHistory History;
    auto* pEntry = History.add_entries();
    pEntry->set_timestamp(77);
    pEntry->set_type(wire::DAILY_REWARD_HISTORY_SUPPORTTOOL);
    pEntry->set_description("granted");
    pEntry->set_new_streak_length(65536 + 1);
    pHandler->handleDailyRewardHistoryMessage(History);
    const auto Stored = pStorage->getDailyRewardHistory();
    ASSERT_EQ(Stored.size(), 1u);
    EXPECT_EQ(Stored[0], (TDailyRewardHistoryEntry{77, 1, QStringLiteral("granted"), 1}));

    // The button is highlighted before the ready flag changes.
    QObject::connect(pStorage.get(), &TDailyRewardStorage::dailyRewardReadyToPickUpChanged,
                     [this] { Published.append(QStringLiteral("ready")); });
    wire::GameserverMessageDailyRewardCollectionState Ready;
    Ready.set_ready_to_pick_up(true);
    pHandler->handleDailyRewardCollectionStateMessage(Ready);
    pHandler->handleDailyRewardCollectionStateMessage(wire::GameserverMessageDailyRewardCollectionState());

    wire::GameserverMessageShowMessageDialog Dialog;
    Dialog.set_dialog_type(wire::MESSAGE_CLEARING_SUCCESS);
    Dialog.set_message("not ours");
    pHandler->handleShowMessageDialogMessage(Dialog);
    Dialog.set_dialog_type(wire::MESSAGE_DAILY_REWARDS_DISABLED);
    Dialog.set_message("disabled");
    pHandler->handleShowMessageDialogMessage(Dialog);
    pHandler->handleCloseRewardWallMessage(wire::GameserverMessageCloseRewardWall());

    EXPECT_EQ(Published,
              (QStringList{QString::number(GameActionType::HighlightRewardWallButton), QStringLiteral("ready"),
                           QString::number(GameActionType::UnhighlightRewardWallButton), QStringLiteral("ready"),
                           QString::number(GameActionType::ShowRewardWallMessageDialog) + ":disabled",
                           QString::number(GameActionType::CloseRewardWall)}));

    QSignalSpy Resting(pHandler.get(), &TDailyRewardProtocolMessageHandler::restingAreaStateChanged);
    wire::GameserverMessageRestingAreaState State;
    State.set_in_resting_area(true);
    State.set_bonus_text("rest");
    pHandler->handleRestingAreaStateMessage(State);
    ASSERT_EQ(Resting.count(), 1);
    EXPECT_EQ(Resting[0], (QVariantList{true, false, QStringLiteral("rest")}));
}

TEST_F(DailyRewardProtocol, CollectingSendsInstantAccessExactlyAwayFromAShrine)
{
    norva::dailyreward::TDailyRewardItemWithCountList Picked(2);
    Picked[0].item.typeId = Potion;
    Picked[0].count = 2;
    Picked[1].item.typeId = Coin;
    Picked[1].item.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE;
    Picked[1].count = 1;
    for (const bool AtShrine : {false, true})
    {
        SCOPED_TRACE(AtShrine);
        wire::GameserverMessageOpenRewardWall Open;
        Open.set_opened_at_shrine(AtShrine);
        pHandler->handleOpenRewardWallMessage(Open);
        Collects.clear();
        pActionHandler->handleGameAction(
            std::make_shared<norva::input::TGameActionSimple>(GameActionType::CollectFixedItemsDailyReward));
        pActionHandler->handleGameAction(
            std::make_shared<norva::input::TGameActionCollectPickItemsDailyReward>(Picked));
        // A 241 of another class carries no items and is ignored.
        pActionHandler->handleGameAction(
            std::make_shared<norva::input::TGameActionSimple>(GameActionType::CollectPickItemsDailyReward));
        ASSERT_EQ(Collects.size(), 2u);
        for (auto& Collect : Collects)
        {
            // Parsed back from the bytes: the flag is on the wire even when false.
            wire::GameclientMessageCollectDailyReward OnWire;
            ASSERT_TRUE(OnWire.ParseFromString(Collect.SerializeAsString()));
            ASSERT_TRUE(OnWire.has_use_instant_reward_access());
            EXPECT_EQ(OnWire.use_instant_reward_access(), !AtShrine);
        }
        EXPECT_EQ(Collects[0].objects_size(), 0);
        ASSERT_EQ(Collects[1].objects_size(), 2);
        EXPECT_EQ(Collects[1].objects(0).appearance().appearance_type_id(), Potion);
        EXPECT_EQ(Collects[1].objects(0).amount(), 2u);
        EXPECT_EQ(Collects[1].objects(1).appearance().appearance_type_id(), Coin);
        EXPECT_EQ(Collects[1].objects(1).amount(), 1u);
        EXPECT_FALSE(Collects[1].objects(0).has_name());
        EXPECT_FALSE(Collects[1].objects(0).has_weight());
    }
}

TEST_F(DailyRewardProtocol, OpeningNeedsTheMainLandAndHistoryIsRequested)
{
    int Opens = 0;
    int Histories = 0;
    QObject::connect(pHandler.get(), &TDailyRewardProtocolMessageHandler::sendOpenRewardWall, [&Opens] { ++Opens; });
    QObject::connect(pHandler.get(), &TDailyRewardProtocolMessageHandler::sendDailyRewardHistory,
                     [&Histories] { ++Histories; });
    const auto open = std::make_shared<norva::input::TGameActionSimple>(GameActionType::OpenRewardWall);
    pActionHandler->handleGameAction(open);
    EXPECT_EQ(Opens, 0);
    EXPECT_EQ(Published, QStringList{QString::number(GameActionType::RewardWallLocked)});
    pPlayerData->setBasicDataFlag4(true);
    pActionHandler->handleGameAction(open);
    EXPECT_EQ(Opens, 1);
    pActionHandler->handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(GameActionType::RequestDailyRewardHistory));
    EXPECT_EQ(Histories, 1);
    pActionHandler->handleGameAction(nullptr);
    pActionHandler->handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(GameActionType::CloseRewardWall));
    EXPECT_EQ(Opens + Histories, 2);
    EXPECT_EQ(Published.size(), 1);
}

} // namespace
