#pragma once

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QString>

#include <cstdint>

namespace norva::test
{

// An object of the generated asset set as the wire carries it: its type, then what its appearance
// flags ask for (the count of coins and vials, the backpack's two container flags, the axe's tier).
inline void appendLocalWorldObject(TWireBuilder& Wire, uint16_t TypeId, uint8_t Count)
{
    namespace ids = assetgen::ids;
    Wire.u16(TypeId);
    switch (TypeId)
    {
    case ids::GoldCoin:
    case ids::PlatinumCoin:
    case ids::CrystalCoin:
    case ids::Vial:
        Wire.u8(Count);
        break;
    case ids::Backpack:
        Wire.boolean(false).boolean(false);
        break;
    case ids::Axe:
        Wire.u8(0);
        break;
    default:
        break;
    }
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
    return Count > 1 && Coins ? QStringLiteral("%1 %2s").arg(Count).arg(Name) : QStringLiteral("a ") + Name;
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
        return {QStringLiteral("12"), QString(), QStringLiteral("40.00 oz")};
    case ids::Sword:
        return {QStringLiteral("14"), QString(), QStringLiteral("35.00 oz")};
    case ids::Backpack:
        return {QString(), QStringLiteral("8"), QStringLiteral("18.00 oz")};
    default:
        return {};
    }
}

} // namespace norva::test
