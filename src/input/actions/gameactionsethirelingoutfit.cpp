#include "input/actions/gameactionsethirelingoutfit.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSetHirelingOutfit::TGameActionSetHirelingOutfit(uint16_t OutfitType,
                                                           const std::array<uint8_t, 4>& OutfitColors,
                                                           uint8_t FirstAddon, uint8_t SecondAddon, uint32_t HirelingId)
    : TGameActionSimple(GameActionType::SetHirelingOutfit)
    , m_OutfitType(OutfitType)
    , m_OutfitColors(OutfitColors)
    , m_FirstAddon(FirstAddon)
    , m_SecondAddon(SecondAddon)
    , m_HirelingId(HirelingId)
{
}

uint16_t TGameActionSetHirelingOutfit::getOutfitType() const
{
    return m_OutfitType;
}

const std::array<uint8_t, 4>& TGameActionSetHirelingOutfit::getOutfitColors() const
{
    return m_OutfitColors;
}

uint8_t TGameActionSetHirelingOutfit::getFirstAddon() const
{
    return m_FirstAddon;
}

uint8_t TGameActionSetHirelingOutfit::getSecondAddon() const
{
    return m_SecondAddon;
}

uint32_t TGameActionSetHirelingOutfit::getHirelingId() const
{
    return m_HirelingId;
}

} // namespace norva::input
