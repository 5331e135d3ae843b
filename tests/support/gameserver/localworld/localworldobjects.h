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
    struct TName
    {
        uint32_t typeId;
        const char* singular;
        const char* plural;
    };
    static const TName Names[] = {
        {ids::Ground, "grass", nullptr},
        {ids::Wall, "a stone wall", nullptr},
        {ids::GoldCoin, "a gold coin", "gold coins"},
        {ids::PlatinumCoin, "a platinum coin", "platinum coins"},
        {ids::CrystalCoin, "a crystal coin", "crystal coins"},
        {ids::Backpack, "a backpack", nullptr},
        {ids::Vial, "a vial", nullptr},
        {ids::Sword, "a short sword", nullptr},
        {ids::Pedestal, "a pedestal", nullptr},
        {ids::Axe, "a war axe", nullptr},
        {ids::Torch, "a torch", nullptr},
        {ids::BurningTorch, "a burning torch", nullptr},
        {ids::Letter, "a letter", nullptr},
        {ids::SupplyStash, "a supply stash", nullptr},
        {ids::Market, "a market", nullptr},
        {ids::SlimeCorpse, "a dead slime", nullptr},
    };
    for (const TName& Name : Names)
    {
        if (Name.typeId == TypeId)
        {
            return Count > 1 && Name.plural ? QStringLiteral("%1 %2").arg(Count).arg(QLatin1String(Name.plural))
                                            : QLatin1String(Name.singular);
        }
    }
    return QString();
}

} // namespace norva::test
