#pragma once

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace norva::test
{

// Whether the generated asset set's type is a container: the backpack, the small bag, the store
// inbox, the locker and the slime's corpse, which holds its loot.
inline bool isLocalWorldContainerType(uint32_t TypeId)
{
    namespace ids = assetgen::ids;
    return TypeId == ids::Backpack || TypeId == ids::SmallBag || TypeId == ids::StoreInbox || TypeId == ids::Locker ||
           TypeId == ids::SlimeCorpse;
}

// The types of the generated asset set with an upgrade classification: the wire carries a tier
// byte after each of them, and the forge upgrades them.
inline bool isLocalWorldUpgradeable(uint16_t TypeId)
{
    namespace ids = assetgen::ids;
    return TypeId == ids::Axe || TypeId == ids::WarHammer;
}

// An object of the generated asset set as the wire carries it: its type, then what its appearance
// flags ask for (the count of coins and vials, a container's two flags, the tier of an
// upgradeable weapon).
inline void appendLocalWorldObject(TWireBuilder& Wire, uint16_t TypeId, uint8_t Count, uint8_t Tier = 0)
{
    namespace ids = assetgen::ids;
    Wire.u16(TypeId);
    if (isLocalWorldContainerType(TypeId))
    {
        Wire.boolean(false).boolean(false);
        return;
    }
    if (isLocalWorldUpgradeable(TypeId))
    {
        Wire.u8(Tier);
        return;
    }
    switch (TypeId)
    {
    case ids::GoldCoin:
    case ids::PlatinumCoin:
    case ids::CrystalCoin:
    case ids::Vial:
        Wire.u8(Count);
        break;
    default:
        break;
    }
}

// The plural of an object name of the generated asset set, by the world's own rule for its last
// word: one that ends in a hiss (s, x, z, ch, sh) takes "es", any other "s" ("torches", "short
// swords", "gold coins"); grass, a mass noun, has none.
inline QString localWorldPlural(const QString& Name)
{
    if (Name.isEmpty() || Name == QLatin1String("grass"))
    {
        return Name;
    }
    for (const char* Hiss : {"s", "x", "z", "ch", "sh"})
    {
        if (Name.endsWith(QLatin1String(Hiss)))
        {
            return Name + QStringLiteral("es");
        }
    }
    return Name + QStringLiteral("s");
}

// A count of objects of the type with its name, in the plural for any count but one ("1 torch",
// "2 torches"); an empty text for a type the world does not know.
inline QString localWorldCountedName(uint16_t TypeId, uint32_t Count)
{
    const QString Name = assetgen::objectName(TypeId);
    return Name.isEmpty() ? Name : QStringLiteral("%1 %2").arg(Count).arg(Count == 1 ? Name : localWorldPlural(Name));
}

// How the world's texts name an object of the generated asset set: with its article, or as a count
// and the plural for more than one of a cumulative type ("a short sword", "12 gold coins"); an
// empty text for a type the world does not know.
inline QString localWorldObjectName(uint16_t TypeId, uint8_t Count = 1)
{
    namespace ids = assetgen::ids;
    const QString Name = assetgen::objectName(TypeId);
    if (Name.isEmpty() || TypeId == ids::Ground)
    {
        // Grass is a mass noun: no article, no plural.
        return Name;
    }
    const bool Coins = TypeId == ids::GoldCoin || TypeId == ids::PlatinumCoin || TypeId == ids::CrystalCoin;
    return Count > 1 && Coins ? localWorldCountedName(TypeId, Count) : QStringLiteral("a ") + Name;
}

// The weight of one object of the generated asset set in hundredths of an ounce (of one coin of a
// pile), the same in every message that tells it (the trader's goods, the reward wall's objects to
// pick, the inspection) and in the free capacity the character is told; 0 for a type the world
// gives no weight.
inline uint32_t localWorldObjectWeight(uint16_t TypeId)
{
    namespace ids = assetgen::ids;
    switch (TypeId)
    {
    case ids::Axe:
        return 4000;
    case ids::Sword:
        return 3500;
    case ids::WarHammer:
        return 4500;
    case ids::Backpack:
    case ids::SmallBag:
        return 1800;
    case ids::Torch:
    case ids::BurningTorch:
        return 500;
    case ids::Vial:
    case ids::HealthPotion:
    case ids::ManaPotion:
        return 180;
    case ids::Letter:
        return 50;
    case ids::GoldCoin:
    case ids::PlatinumCoin:
    case ids::CrystalCoin:
        return 10;
    default:
        return 0;
    }
}

// A weight in hundredths of an ounce as the inspection writes it: 4000 gives "40.00 oz".
inline QString localWorldWeightText(uint32_t Hundredths)
{
    return QStringLiteral("%1.%2 oz").arg(Hundredths / 100).arg(Hundredths % 100, 2, 10, QLatin1Char('0'));
}

// The figures the world tells of an object of the generated asset set, the same on every screen
// that shows them (the inspection and the market's details); empty where the object has none.
struct TLocalWorldObjectFigures
{
    QString attack;
    QString capacity;
    QString weight;
};

inline TLocalWorldObjectFigures localWorldObjectFigures(uint16_t TypeId)
{
    namespace ids = assetgen::ids;
    switch (TypeId)
    {
    case ids::Axe:
        return {QStringLiteral("12"), QString(), localWorldWeightText(localWorldObjectWeight(TypeId))};
    case ids::Sword:
        return {QStringLiteral("14"), QString(), localWorldWeightText(localWorldObjectWeight(TypeId))};
    case ids::WarHammer:
        return {QStringLiteral("15"), QString(), localWorldWeightText(localWorldObjectWeight(TypeId))};
    case ids::Backpack:
        return {QString(), QStringLiteral("8"), localWorldWeightText(localWorldObjectWeight(TypeId))};
    case ids::SmallBag:
        return {QString(), QStringLiteral("4"), localWorldWeightText(localWorldObjectWeight(TypeId))};
    default:
        return {};
    }
}

// One day of the market's trades of an object: how many, their summed price, the highest and the
// lowest price.
struct TLocalWorldMarketDay
{
    uint32_t transactions = 0;
    uint64_t total = 0;
    uint64_t highest = 0;
    uint64_t lowest = 0;
};

// The market's trade days of an object (and tier), those of buy offers and those of sell offers.
// The market's details show them and the average price every analyser counts with is taken from
// them, so the world names one price for an object wherever it names one.
struct TLocalWorldMarketDays
{
    std::vector<TLocalWorldMarketDay> buyDays;
    std::vector<TLocalWorldMarketDay> sellDays;
};

inline TLocalWorldMarketDays localWorldMarketDays(uint16_t TypeId, uint8_t Tier = 0)
{
    namespace ids = assetgen::ids;
    switch (TypeId)
    {
    case ids::Sword:
        return {{{2, 600, 310, 290}}, {{3, 1350, 500, 400}, {1, 420, 420, 420}}};
    case ids::Axe:
        return Tier == 0 ? TLocalWorldMarketDays{{}, {{2, 1900, 1000, 900}}}
                         : TLocalWorldMarketDays{{}, {{1, 2400, 2400, 2400}}};
    case ids::Backpack:
        return {{}, {{5, 150, 35, 25}}};
    case ids::Vial:
        return {{}, {{10, 500, 60, 40}}};
    default:
        return {};
    }
}

// The average price of an object: the summed price of its sold pieces over their number, rounded
// down, as the market's details compute it; 0 when none were sold.
inline uint64_t localWorldMarketAverage(uint16_t TypeId, uint8_t Tier = 0)
{
    uint64_t Transactions = 0;
    uint64_t Total = 0;
    for (const TLocalWorldMarketDay& Day : localWorldMarketDays(TypeId, Tier).sellDays)
    {
        Transactions += Day.transactions;
        Total += Day.total;
    }
    return Transactions == 0 ? 0 : Total / Transactions;
}

} // namespace norva::test
