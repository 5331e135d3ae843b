#pragma once

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldwire.h"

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

} // namespace norva::test
