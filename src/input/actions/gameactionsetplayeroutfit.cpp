#include "input/actions/gameactionsetplayeroutfit.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSetPlayerOutfit::TGameActionSetPlayerOutfit(uint16_t OutfitType, const std::array<uint8_t, 4>& OutfitColors,
                                                       uint8_t Addons, uint16_t MountType,
                                                       const std::array<uint8_t, 4>& MountColors,
                                                       uint16_t SecondOutfitType, uint8_t Flag)
    : m_OutfitType(OutfitType)
    , m_OutfitColors(OutfitColors)
    , m_Addons(Addons)
    , m_MountType(MountType)
    , m_MountColors(MountColors)
    , m_SecondOutfitType(SecondOutfitType)
    , m_Flag(Flag)
{
}

int32_t TGameActionSetPlayerOutfit::getType() const
{
    return GameActionType::SetPlayerOutfit;
}

uint16_t TGameActionSetPlayerOutfit::getOutfitType() const
{
    return m_OutfitType;
}

const std::array<uint8_t, 4>& TGameActionSetPlayerOutfit::getOutfitColors() const
{
    return m_OutfitColors;
}

uint8_t TGameActionSetPlayerOutfit::getAddons() const
{
    return m_Addons;
}

uint16_t TGameActionSetPlayerOutfit::getMountType() const
{
    return m_MountType;
}

const std::array<uint8_t, 4>& TGameActionSetPlayerOutfit::getMountColors() const
{
    return m_MountColors;
}

uint16_t TGameActionSetPlayerOutfit::getSecondOutfitType() const
{
    return m_SecondOutfitType;
}

uint8_t TGameActionSetPlayerOutfit::getFlag() const
{
    return m_Flag;
}

} // namespace norva::input
