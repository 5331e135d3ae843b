#include "cyclopedia/itemtrackingstorage.h"

#include "chat/chatchannelstorage.h"
#include "chat/text/textstorage.h"
#include "config/clientoptions.h"
#include "game/premiumtimestorage.h"
#include "input/actions/gameactiontakeautomaticscreenshot.h"
#include "lootanalysertestfixture.h"
#include "support/englishtexts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace norva::test
{
namespace
{

using norva::cyclopedia::TItemTrackingStorage;
using norva::cyclopedia::TLootedItemRecord;

// Keeps the loot lines the storage writes to the chat.
class TLootLines : public norva::chat::TChatChannelStorage
{
public:
    void addLootText(const QDateTime& Time, const QColor& Colour, const QString& Text) override
    {
        Lines.push_back({Time, Colour, Text});
    }

    struct TLine
    {
        QDateTime Time;
        QColor Colour;
        QString Text;
    };
    std::vector<TLine> Lines;
};

struct ItemTrackingStorage : ::testing::Test
{
    std::vector<std::uint16_t> activeTypes() const
    {
        std::vector<std::uint16_t> Types;
        for (const auto& Item : Storage.getActiveTrackedItems())
        {
            Types.push_back(Item.objectType);
        }
        return Types;
    }

    void setPremium(bool Premium)
    {
        pPremium->setPremiumTime(Premium, 0);
        Storage.setPremiumTimeStorage(pPremium);
    }

    void setMarketPrices(const norva::cyclopedia::TItemPriceStorage::TMarketPrices& Prices)
    {
        World.pPrices->setMarketPriceKey(QStringLiteral("world"));
        World.pPrices->setMarketPrices(Prices);
    }

    // One kill's drops, all with one kill id, at the clock's time.
    std::vector<TLootedItemRecord> kill(const QString& Monster,
                                        const std::vector<std::pair<std::uint16_t, std::uint8_t>>& Objects) const
    {
        const QUuid Kill = QUuid::createUuid();
        std::vector<TLootedItemRecord> Drops;
        for (const auto& [Type, Count] : Objects)
        {
            Drops.emplace_back(1800000000, Monster, Kill, World.object(Type, Count), World.pClock->Now, nullptr);
        }
        return Drops;
    }

    TEnglishTexts Texts;
    TLootWorld World;
    std::shared_ptr<TLootLines> pChat = std::make_shared<TLootLines>();
    std::shared_ptr<norva::chat::TTextStorage> pScreen = std::make_shared<norva::chat::TTextStorage>(World.pClock);
    // Plain names unless a test colours them.
    std::shared_ptr<norva::config::TClientOptions> pOptions = []
    {
        auto pPlain = std::make_shared<norva::config::TClientOptions>();
        pPlain->setColorizeLootStyle(0);
        return pPlain;
    }();
    std::shared_ptr<norva::game::TPremiumTimeStorage> pPremium =
        std::make_shared<norva::game::TPremiumTimeStorage>(World.pClock);
    TItemTrackingStorage Storage{World.pFactory, pChat, pScreen, pOptions, World.pPrices, World.pClock};
};

TEST_F(ItemTrackingStorage, TheListHoldsFiveWithoutPremiumAndFiftyWithIt)
{
    for (const bool Premium : {false, true})
    {
        setPremium(Premium);
        Storage.clearTrackedItems();
        std::size_t Added = 0;
        for (std::uint16_t Index = 0; Index < 60; ++Index)
        {
            Added += Storage.addTrackedItem(LootFiller + Index, false, true) ? 1 : 0;
        }
        EXPECT_EQ(Added, Premium ? 50u : 5u) << "premium " << Premium;
    }
    Storage.clearTrackedItems();
    EXPECT_FALSE(Storage.addTrackedItem(LootUnknown, false, true)) << "an unknown type is not tracked";
    EXPECT_TRUE(Storage.addTrackedItem(LootSword, false, true));
    EXPECT_FALSE(Storage.addTrackedItem(LootSword, false, true)) << "a type is tracked once";
    EXPECT_TRUE(Storage.isItemTypeTracked(LootSword));
}

TEST_F(ItemTrackingStorage, EntriesBeyondTheLimitStayButCountNoDropsWhenPremiumEnds)
{
    setPremium(true);
    for (std::uint16_t Index = 0; Index < 8; ++Index)
    {
        ASSERT_TRUE(Storage.addTrackedItem(LootFiller + Index, false, true));
    }
    setPremium(false);
    // The newest first: fillers 7 to 3 are active.
    EXPECT_EQ(activeTypes(), (std::vector<std::uint16_t>{LootFiller + 7, LootFiller + 6, LootFiller + 5, LootFiller + 4,
                                                         LootFiller + 3}));
    EXPECT_EQ(Storage.toJson().value("trackedItems").toArray().size(), 8);
    EXPECT_TRUE(Storage.isItemTypeTracked(LootFiller));

    QSignalSpy Tracked(&Storage, &TItemTrackingStorage::itemDropTracked);
    Storage.onItemsDropped(kill(QStringLiteral("Rat"), {{LootFiller, 0}}));
    EXPECT_EQ(Tracked.count(), 0);
    EXPECT_TRUE(pChat->Lines.empty());
}

TEST_F(ItemTrackingStorage, ATrackedDropCountsItsPileMovesToTheFrontAndIsAnnouncedOnce)
{
    ASSERT_TRUE(Storage.addTrackedItem(LootSword, false, true));
    ASSERT_TRUE(Storage.addTrackedItem(LootPotion, false, true));
    ASSERT_TRUE(Storage.addTrackedItem(LootGem, false, true));
    QSignalSpy Tracked(&Storage, &TItemTrackingStorage::itemDropTracked);

    World.pClock->Now = 7000;
    Storage.onItemsDropped(kill(QStringLiteral("Cave Rat"), {{LootPotion, 3}, {LootFiller, 0}, {LootSword, 0}}));

    EXPECT_EQ(Tracked.count(), 2);
    EXPECT_EQ(activeTypes(), (std::vector<std::uint16_t>{LootSword, LootGem, LootPotion}));
    const auto Items = Storage.getActiveTrackedItems();
    EXPECT_EQ(Items[0].dropCount, 1);
    EXPECT_EQ(Items[2].dropCount, 3);
    ASSERT_EQ(Storage.getRecentDropsOfType(LootPotion).size(), 1u);
    EXPECT_EQ(Storage.getRecentDropsOfType(LootPotion)[0].expiryTime, 67000);

    const QString Expected = QStringLiteral("Tracked loot: iron sword, mana draught dropped by Cave Rat.");
    ASSERT_EQ(pChat->Lines.size(), 1u);
    EXPECT_EQ(pChat->Lines[0].Text, Expected);
    EXPECT_EQ(pChat->Lines[0].Colour, QColor(240, 180, 0));
    EXPECT_EQ(pChat->Lines[0].Time, World.pClock->currentDateTime());
    EXPECT_EQ(pScreen->getCentreText(), Expected);
    EXPECT_EQ(pScreen->getCentreColour(), QColor(240, 180, 0));
}

TEST_F(ItemTrackingStorage, ColouredNamesAreJoinedByAColouredSeparatorAndTheMonsterNameIsEscaped)
{
    pOptions->setColorizeLootStyle(1);
    emit pOptions->itemTrackingStorageOptionsChanged();
    ASSERT_TRUE(Storage.addTrackedItem(LootSword, false, true));
    ASSERT_TRUE(Storage.addTrackedItem(LootGem, false, true));
    Storage.onItemsDropped(kill(QStringLiteral("<b>{#ff0000|Boss}</b>"), {{LootSword, 0}, {LootGem, 0}}));

    ASSERT_EQ(pChat->Lines.size(), 1u);
    const QString Line = pChat->Lines[0].Text;
    const QString Gem = World.pPrices->getLootValueColoredText(LootGem, QStringLiteral("fire gem"));
    const QString Sword = World.pPrices->getLootValueColoredText(LootSword, QStringLiteral("iron sword"));
    EXPECT_TRUE(Line.contains(Gem + QStringLiteral("{#f0f0f0|, }") + Sword)) << Line.toStdString();
    EXPECT_FALSE(Line.contains(QStringLiteral("<b>"))) << Line.toStdString();
    EXPECT_FALSE(Line.contains(QStringLiteral("{#ff0000"))) << Line.toStdString();
    EXPECT_FALSE(pScreen->getCentreText().contains(QStringLiteral("{#"))) << "the screen shows rich text";
}

TEST_F(ItemTrackingStorage, CoinsOtherThanCrystalAreNeverTrackedAutomatically)
{
    setPremium(true);
    setMarketPrices({{LootGem, 1}});
    Storage.setAutoTrackAboveValue(1);
    Storage.onItemsDropped(kill(QStringLiteral("Dragon"), {{LootGold, 100}, {LootPlatinum, 5}, {LootCrystal, 1}}));
    EXPECT_EQ(activeTypes(), std::vector<std::uint16_t>{LootCrystal});
    EXPECT_TRUE(Storage.getActiveTrackedItems()[0].automaticallyTracked);
    EXPECT_TRUE(Storage.toJson().value("trackedItems").toArray().isEmpty()) << "automatic entries are not saved";
}

TEST_F(ItemTrackingStorage, DropsExpireAfterAMinuteAndTakeTheirAutomaticEntryAlong)
{
    setPremium(true);
    setMarketPrices({{LootGem, 5000}});
    Storage.setAutoTrackAboveValue(1000);
    ASSERT_TRUE(Storage.addTrackedItem(LootSword, false, true));
    Storage.onItemsDropped(kill(QStringLiteral("Dragon"), {{LootGem, 0}, {LootSword, 0}, {LootFiller, 0}}));
    EXPECT_EQ(activeTypes(), (std::vector<std::uint16_t>{LootSword, LootGem}));

    Storage.updateForNextFrame(60000);
    EXPECT_EQ(Storage.getRecentDropsOfType(LootGem).size(), 1u) << "kept while not before now";
    Storage.updateForNextFrame(60001);
    EXPECT_TRUE(Storage.getRecentDropsOfType(LootGem).empty());
    EXPECT_TRUE(Storage.getRecentDropsOfType(LootSword).empty());
    EXPECT_EQ(activeTypes(), std::vector<std::uint16_t>{LootSword}) << "a manual entry stays";
}

TEST_F(ItemTrackingStorage, DropsWithinAHundredMillisecondsGiveOneSignalAndOneScreenshot)
{
    ASSERT_TRUE(Storage.addTrackedItem(LootSword, false, true));
    QSignalSpy Recent(&Storage, &TItemTrackingStorage::recentLootDropAddedOrRemoved);
    std::vector<std::shared_ptr<norva::input::IGameAction>> Actions;
    QObject::connect(&Storage, &TItemTrackingStorage::publishGameAction,
                     [&Actions](std::shared_ptr<norva::input::IGameAction> pAction) { Actions.push_back(pAction); });
    Storage.onItemsDropped(kill(QStringLiteral("Rat"), {{LootSword, 0}}));
    Storage.onItemsDropped(kill(QStringLiteral("Rat"), {{LootSword, 0}}));
    EXPECT_EQ(Recent.count(), 0) << "announced when the timer runs out";
    ASSERT_TRUE(QTest::qWaitFor([&Actions]() { return !Actions.empty(); }, 20000));
    QTest::qWait(250);
    EXPECT_EQ(Recent.count(), 1);
    ASSERT_EQ(Actions.size(), 1u);
    const auto pAction = std::dynamic_pointer_cast<norva::input::TGameActionTakeAutomaticScreenshot>(Actions[0]);
    ASSERT_TRUE(pAction);
    EXPECT_EQ(pAction->getEventType(), 52);
    EXPECT_EQ(pChat->Lines.size(), 2u) << "every kill is announced";
}

TEST_F(ItemTrackingStorage, AutomaticTrackingWaitsForPricesButTrackedTypesCountAtOnce)
{
    setPremium(true);
    World.pPrices->setMarketPriceKey(QStringLiteral("world"));
    Storage.setAutoTrackAboveValue(1000);
    ASSERT_TRUE(Storage.addTrackedItem(LootSword, false, true));
    QSignalSpy Requested(World.pPrices.get(), &norva::cyclopedia::TItemPriceStorage::requestMarketStatistics);
    QSignalSpy Tracked(&Storage, &TItemTrackingStorage::itemDropTracked);

    Storage.onItemsDropped(kill(QStringLiteral("Dragon"), {{LootGem, 0}, {LootSword, 0}}));
    EXPECT_EQ(Requested.count(), 1);
    ASSERT_EQ(Tracked.count(), 1);
    EXPECT_FALSE(Storage.isItemTypeTracked(LootGem));

    World.pPrices->setMarketPrices({{LootGem, 5000}});
    ASSERT_EQ(Tracked.count(), 2);
    EXPECT_EQ(Tracked.at(1).at(0).value<norva::cyclopedia::TTrackedItemRecord>().objectType, LootGem);
    EXPECT_EQ(Storage.getActiveTrackedItems()[1].dropCount, 1) << "the sword counted once";
}

TEST_F(ItemTrackingStorage, TheBlockKeepsTheFirstOfATypeAndSkipsWhatItCannotTrack)
{
    Storage.setAutoTrackAboveValue(700);
    const QJsonArray Items{
        QJsonObject{{"objectType", LootSword}, {"recordStartTimestamp", 1700000000}, {"dropCount", 4}},
        QJsonObject{{"objectType", LootSword}, {"recordStartTimestamp", 1}, {"dropCount", 99}},
        QJsonObject{{"objectType", LootUnknown}, {"recordStartTimestamp", 1}, {"dropCount", 1}},
        QJsonObject{{"objectType", 65536 + LootGem}, {"recordStartTimestamp", 1}, {"dropCount", 1}},
        QJsonObject{{"objectType", LootPotion}, {"dropCount", 1}},
        QJsonObject{{"objectType", LootGem}, {"recordStartTimestamp", 1700000001}, {"dropCount", 0}},
        QJsonValue(17),
    };
    Storage.fromJson(QJsonObject{{"trackedItems", Items}});
    EXPECT_EQ(Storage.getAutoTrackAboveValue(), 700) << "a missing threshold stays";
    EXPECT_EQ(activeTypes(), (std::vector<std::uint16_t>{LootSword, LootGem}));
    EXPECT_EQ(
        Storage.toJson(),
        (QJsonObject{
            {"trackedItems",
             QJsonArray{QJsonObject{{"objectType", LootSword}, {"recordStartTimestamp", 1700000000}, {"dropCount", 4}},
                        QJsonObject{{"objectType", LootGem}, {"recordStartTimestamp", 1700000001}, {"dropCount", 0}}}},
            {"autoTrackAboveValue", 700}}));
    EXPECT_EQ(Storage.getJsonKey(), QStringLiteral("itemtracking"));
}

TEST_F(ItemTrackingStorage, RemovingATypeForgetsItsDrops)
{
    ASSERT_TRUE(Storage.addTrackedItem(LootSword, false, true));
    Storage.onItemsDropped(kill(QStringLiteral("Rat"), {{LootSword, 0}}));
    QSignalSpy Changed(&Storage, &TItemTrackingStorage::configurationChangedFromUserInput);
    EXPECT_TRUE(Storage.removeTrackedItem(LootSword));
    EXPECT_FALSE(Storage.removeTrackedItem(LootSword));
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(Storage.getRecentDropsOfType(LootSword).empty());
    EXPECT_FALSE(Storage.isItemTypeTracked(LootSword));
}

} // namespace
} // namespace norva::test
