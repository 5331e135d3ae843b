#pragma once

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "cyclopedia/itempricestorage.h"
#include "protobuf/assets/appearances.pb.h"
#include "shared/clockservice.h"

#include <QDateTime>

#include <cstdint>
#include <memory>
#include <string>

namespace norva::test
{

// Object types of the loot analysers' tests.
enum ELootObject : std::uint16_t
{
    LootGold = 1,
    LootPlatinum = 2,
    LootCrystal = 3,
    // Traders pay 100 for it, ask 300.
    LootSword = 10,
    // A pile; traders ask 50.
    LootPotion = 13,
    // Neither name nor market entry.
    LootNameless = 20,
    // Traders pay 5000.
    LootGem = 30,
    // LootFiller + 0 to 59: plain named objects worth 1 each.
    LootFiller = 100,
    LootUnknown = 9999,
};

// A session clock the test moves: milliseconds since the session began and a fixed date.
class TLootTestClock : public ::shared::IClockService
{
public:
    std::int64_t elapsedNanoseconds() const override { return Now * 1000000; }
    QDateTime currentDateTime() const override { return QDateTime::fromSecsSinceEpoch(1800000000 + Now / 1000); }

    ::shared::TMilliseconds Now = 0;
};

// Appearances holding the objects above (no sprites); parsing sets the coin ids.
inline std::shared_ptr<norva::appearances::TAppearancesManager> makeLootAppearances()
{
    norva::protobuf::appearances::Appearances Message;
    auto* pSpecial = Message.mutable_special_meaning_appearance_ids();
    pSpecial->set_gold_coin_id(LootGold);
    pSpecial->set_platinum_coin_id(LootPlatinum);
    pSpecial->set_crystal_coin_id(LootCrystal);
    const auto add = [&Message](std::uint32_t Id, const std::string& Name, bool Cumulative, std::uint32_t Buy,
                                std::uint32_t Sale, bool Market)
    {
        auto* pObject = Message.add_object();
        pObject->set_id(Id);
        if (!Name.empty())
        {
            pObject->set_name(Name);
        }
        auto* pFlags = pObject->mutable_flags();
        pFlags->set_cumulative(Cumulative);
        if (Market)
        {
            pFlags->mutable_market()->set_trade_as_object_id(Id);
        }
        if (Buy != 0 || Sale != 0)
        {
            auto* pNpc = pFlags->add_npcsaledata();
            pNpc->set_name("Trader");
            pNpc->set_location("Town");
            pNpc->set_buy_price(Buy);
            pNpc->set_sale_price(Sale);
        }
    };
    add(LootGold, "", true, 0, 0, false);
    add(LootPlatinum, "", true, 0, 0, false);
    add(LootCrystal, "", true, 0, 0, false);
    add(LootSword, "iron sword", false, 100, 300, false);
    add(LootPotion, "mana draught", true, 0, 50, true);
    add(LootNameless, "", false, 0, 0, false);
    add(LootGem, "fire gem", false, 5000, 0, false);
    for (std::uint32_t Index = 0; Index < 60; ++Index)
    {
        add(LootFiller + Index, "pebble " + std::to_string(Index), false, 1, 0, false);
    }
    const std::string Bytes = Message.SerializeAsString();
    auto pManager = std::make_shared<norva::appearances::TAppearancesManager>();
    pManager->parseAppearances(QByteArray(Bytes.data(), int(Bytes.size())), nullptr);
    return pManager;
}

// The appearances, a factory on them and the item prices of a session without premium.
struct TLootWorld
{
    std::shared_ptr<norva::appearances::TAppearancesManager> pAppearances = makeLootAppearances();
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory =
        std::make_shared<norva::appearances::TAppearanceInstanceFactory>(pAppearances);
    std::shared_ptr<norva::cyclopedia::TItemPriceStorage> pPrices =
        std::make_shared<norva::cyclopedia::TItemPriceStorage>(pAppearances, nullptr);
    std::shared_ptr<TLootTestClock> pClock = std::make_shared<TLootTestClock>();

    std::shared_ptr<norva::appearances::TAppearanceInstance> object(std::uint16_t Id, std::uint8_t Count = 0) const
    {
        return Count != 0 ? pFactory->createCumulativeObject(Id, Count, {})
                          : pFactory->createObject(Id, norva::worldmap::TWorldMapCoordinate(0, 0, 0), {});
    }
};

} // namespace norva::test
