#include "chat/chatchannelstorage.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "lootanalysertestfixture.h"
#include "protobuf/protocol/gameserver_tracking.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "support/englishtexts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

namespace lpb = norva::protobuf::protocol;
using norva::cyclopedia::TCyclopediaProtocolMessageHandler;
using norva::cyclopedia::TLootedItemRecord;

void addLootObject(lpb::AppearanceInstance& Object, std::uint16_t Type, std::uint32_t Count = 0)
{
    Object.set_appearance_type_id(Type);
    if (Count != 0)
    {
        Object.MutableExtension(lpb::cumulative_object)->set_count(Count);
    }
}

struct LootAnalyserMessages : ::testing::Test
{
    void SetUp() override
    {
        World.pClock->Now = 5000;
        // Only tracked types reach the drop signal.
        ASSERT_TRUE(pItemTracking->addTrackedItem(LootSword, false, false));
        ASSERT_TRUE(pItemTracking->addTrackedItem(LootPotion, false, false));
    }

    TEnglishTexts Texts;
    TLootWorld World;
    std::shared_ptr<norva::cyclopedia::TItemTrackingStorage> pItemTracking =
        std::make_shared<norva::cyclopedia::TItemTrackingStorage>(World.pFactory, nullptr, nullptr, nullptr,
                                                                  World.pPrices, World.pClock);
    std::shared_ptr<norva::cyclopedia::TGainWasteStorage> pGainWaste =
        std::make_shared<norva::cyclopedia::TGainWasteStorage>(
            World.pPrices, std::make_shared<norva::container::TObjectAppearanceInstanceInfoStorage>());
    TCyclopediaProtocolMessageHandler Handler{World.pFactory,
                                              World.pClock,
                                              World.pPrices,
                                              std::make_shared<norva::cyclopedia::TMonsterRaceStorage>(),
                                              std::make_shared<norva::cyclopedia::TMonsterBonusEffectStorage>(),
                                              std::make_shared<norva::cyclopedia::TCyclopediaMapStorage>(),
                                              std::make_shared<norva::cyclopedia::TCharacterInfoStorage>(),
                                              std::make_shared<norva::cyclopedia::THousesStorage>(World.pClock),
                                              World.pAppearances};
};

TEST_F(LootAnalyserMessages, WithoutStoragesTheLootMessagesChangeNothing)
{
    QSignalSpy Tracked(pItemTracking.get(), &norva::cyclopedia::TItemTrackingStorage::itemDropTracked);
    QSignalSpy Looted(pGainWaste.get(), &norva::cyclopedia::TGainWasteStorage::lootedItemsChanged);
    lpb::GameserverMessageKillTracking Kill;
    addLootObject(*Kill.add_loot(), LootSword);
    Handler.handleKillTrackingMessage(Kill);
    lpb::GameserverMessageItemLooted Loot;
    addLootObject(*Loot.mutable_object(), LootSword);
    Handler.handleItemLootedMessage(Loot);
    lpb::GameserverMessageItemWasted Waste;
    Waste.set_object_type_id(LootPotion);
    Handler.handleItemWastedMessage(Waste);
    EXPECT_EQ(Tracked.count(), 0);
    EXPECT_EQ(Looted.count(), 0);
}

TEST_F(LootAnalyserMessages, AKillsDropsShareOneKillIdAndExpireAMinuteAfterTheClock)
{
    Handler.setItemTrackingStorage(pItemTracking);
    QSignalSpy Tracked(pItemTracking.get(), &norva::cyclopedia::TItemTrackingStorage::itemDropTracked);
    lpb::GameserverMessageKillTracking Kill;
    Kill.mutable_killed_creature()->set_name("Cave Rat");
    addLootObject(*Kill.add_loot(), LootPotion, 4);
    addLootObject(*Kill.add_loot(), LootSword);
    Handler.handleKillTrackingMessage(Kill);
    World.pClock->Now = 9000;
    Handler.handleKillTrackingMessage(Kill);

    ASSERT_EQ(Tracked.count(), 4);
    std::vector<TLootedItemRecord> Drops;
    for (const auto& Arguments : Tracked)
    {
        Drops.push_back(Arguments.at(1).value<TLootedItemRecord>());
    }
    EXPECT_EQ(Drops[0].objectType, LootPotion);
    EXPECT_EQ(Drops[0].count, 4u);
    EXPECT_EQ(Drops[1].count, 1u);
    EXPECT_EQ(Drops[0].monsterName, QStringLiteral("Cave Rat"));
    EXPECT_EQ(Drops[0].expiryTime, 65000);
    EXPECT_EQ(Drops[2].expiryTime, 69000);
    EXPECT_EQ(Drops[0].dropTime, 1800000005);
    EXPECT_EQ(Drops[0].killId, Drops[1].killId);
    EXPECT_NE(Drops[0].killId, Drops[2].killId) << "each kill has its own id";
    EXPECT_FALSE(Drops[0].killId.isNull());
}

TEST_F(LootAnalyserMessages, LootedAndWastedObjectsReachTheGainAndWasteLists)
{
    Handler.setGainWasteStorage(pGainWaste);
    lpb::GameserverMessageItemLooted Loot;
    addLootObject(*Loot.mutable_object(), LootPotion, 6);
    Loot.set_text("mana draughts");
    Handler.handleItemLootedMessage(Loot);
    lpb::GameserverMessageItemWasted Waste;
    Waste.set_object_type_id(LootPotion);
    Handler.handleItemWastedMessage(Waste);
    Waste.set_object_type_id(LootSword);
    Handler.handleItemWastedMessage(Waste);
    Waste.set_object_type_id(0x10000 + LootSword);
    Handler.handleItemWastedMessage(Waste);

    const auto Looted = pGainWaste->getLootedItemsWithTotalCounts();
    ASSERT_EQ(Looted.size(), 1u);
    EXPECT_EQ(Looted[0].count, 6u);
    EXPECT_EQ(Looted[0].name, QStringLiteral("mana draughts"));
    const auto Wasted = pGainWaste->getItemsWithRecentCounts(false);
    ASSERT_EQ(Wasted.size(), 2u) << "an id beyond the object types is no object";
    EXPECT_EQ(Wasted[0].objectType, LootSword);
    EXPECT_EQ(norva::appearances::TObjectAppearanceInstanceTypeID::fromAppearanceInstance(Wasted[0].pInstance).kind,
              norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_PLAIN);
    EXPECT_EQ(Wasted[1].objectType, LootPotion);
    EXPECT_EQ(Wasted[1].count, 1u) << "a used-up pile counts one";
    EXPECT_EQ(norva::cyclopedia::countOfObject(Wasted[1].pInstance), 1u);
    EXPECT_EQ(norva::appearances::TObjectAppearanceInstanceTypeID::fromAppearanceInstance(Wasted[1].pInstance).kind,
              norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE);
}

} // namespace
} // namespace norva::test
