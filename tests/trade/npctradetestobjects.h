#pragma once

// Object types made here for the NPC trade tests, with the flags the trade reads.
#include "../appearances/appearancestestsupport.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/specialmeaningappearanceids.h"
#include "trade/npctrade/npctradablegood.h"

#include <memory>

namespace norva::test::npctrade
{

constexpr std::uint16_t Gold = 100;   // cumulative, the trade's money
constexpr std::uint16_t Arrow = 101;  // cumulative
constexpr std::uint16_t Sword = 200;  // can be picked up
constexpr std::uint16_t Shield = 201; // can be picked up
constexpr std::uint16_t Vial = 300;   // liquid container
constexpr std::uint16_t Statue = 400; // cannot be picked up
constexpr std::uint16_t Token = 500;  // cumulative, a special currency

inline std::shared_ptr<appearances::TAppearancesManager> makeManager()
{
    pb::Appearances Message;
    auto& GoldType = addAppearance(Message.mutable_object(), Gold);
    GoldType.mutable_flags()->set_cumulative(true);
    GoldType.set_name("gold coin");
    addAppearance(Message.mutable_object(), Arrow).mutable_flags()->set_cumulative(true);
    addAppearance(Message.mutable_object(), Sword).mutable_flags()->set_take(true);
    addAppearance(Message.mutable_object(), Shield).mutable_flags()->set_take(true);
    addAppearance(Message.mutable_object(), Vial).mutable_flags()->set_liquidcontainer(true);
    addAppearance(Message.mutable_object(), Statue);
    auto& TokenType = addAppearance(Message.mutable_object(), Token);
    TokenType.mutable_flags()->set_cumulative(true);
    TokenType.set_name("silver token");
    // The factory needs the effect that marks tutorial fields.
    addAppearance(Message.mutable_effect(), 13);
    auto pManager = makeAppearancesManager(Message);
    // Parsing takes the special ids from the appearances; these have none.
    appearances::TSpecialMeaningAppearanceIds::GoldCoinId = Gold;
    return pManager;
}

inline trade::TNPCTradableGood makeGood(appearances::TAppearanceInstanceFactory& Factory, std::uint16_t TypeId,
                                        const QString& Name, std::uint32_t BuyPrice, std::uint32_t SellPrice,
                                        std::uint32_t Weight = 0)
{
    trade::TNPCTradableGood Good;
    Good.appearanceInstance = Factory.createObject(TypeId, worldmap::TWorldMapCoordinate{0, 0, 0}, {});
    Good.name = Name;
    Good.buyPrice = BuyPrice;
    Good.sellPrice = SellPrice;
    Good.weight = Weight;
    return Good;
}

} // namespace norva::test::npctrade
