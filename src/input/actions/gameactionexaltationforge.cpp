#include "input/actions/gameactionexaltationforge.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionExaltationForgeFusion::TGameActionExaltationForgeFusion(uint16_t FusionObjectTypeID, uint8_t Tier,
                                                                   uint16_t SecondObjectTypeID,
                                                                   bool SuccessChanceOption, bool TierLossOption)
    : TGameActionSimple(GameActionType::ExaltationForgeFusion)
    , m_FusionObjectTypeID(FusionObjectTypeID)
    , m_Tier(Tier)
    , m_SecondObjectTypeID(SecondObjectTypeID)
    , m_SuccessChanceOption(SuccessChanceOption)
    , m_TierLossOption(TierLossOption)
{
}

uint16_t TGameActionExaltationForgeFusion::getFusionObjectTypeID() const
{
    return m_FusionObjectTypeID;
}

uint8_t TGameActionExaltationForgeFusion::getTier() const
{
    return m_Tier;
}

uint16_t TGameActionExaltationForgeFusion::getSecondObjectTypeID() const
{
    return m_SecondObjectTypeID;
}

bool TGameActionExaltationForgeFusion::isSuccessChanceOption() const
{
    return m_SuccessChanceOption;
}

bool TGameActionExaltationForgeFusion::isTierLossOption() const
{
    return m_TierLossOption;
}

TGameActionExaltationForgeTransfer::TGameActionExaltationForgeTransfer(uint16_t SourceObjectTypeID, uint8_t SourceTier,
                                                                       uint16_t TargetObjectTypeID)
    : TGameActionSimple(GameActionType::ExaltationForgeTransfer)
    , m_SourceObjectTypeID(SourceObjectTypeID)
    , m_SourceTier(SourceTier)
    , m_TargetObjectTypeID(TargetObjectTypeID)
{
}

uint16_t TGameActionExaltationForgeTransfer::getSourceObjectTypeID() const
{
    return m_SourceObjectTypeID;
}

uint8_t TGameActionExaltationForgeTransfer::getSourceTier() const
{
    return m_SourceTier;
}

uint16_t TGameActionExaltationForgeTransfer::getTargetObjectTypeID() const
{
    return m_TargetObjectTypeID;
}

} // namespace norva::input
