#pragma once

#include "input/actions/gameactionsimple.h"

#include <QString>

#include <cstdint>

namespace norva::input
{

// Type 291: fuse two objects: the first with its tier, the second, and whether to buy the better
// success chance and the protection against losing the tier.
class TGameActionExaltationForgeFusion : public TGameActionSimple
{
public:
    TGameActionExaltationForgeFusion(uint16_t FusionObjectTypeID, uint8_t Tier, uint16_t SecondObjectTypeID,
                                     bool SuccessChanceOption, bool TierLossOption);

    uint16_t getFusionObjectTypeID() const;
    uint8_t getTier() const;
    uint16_t getSecondObjectTypeID() const;
    bool isSuccessChanceOption() const;
    bool isTierLossOption() const;

private:
    uint16_t m_FusionObjectTypeID;
    uint8_t m_Tier;
    uint16_t m_SecondObjectTypeID;
    bool m_SuccessChanceOption;
    bool m_TierLossOption;
};

// Type 292: transfer the tier of one object onto another.
class TGameActionExaltationForgeTransfer : public TGameActionSimple
{
public:
    TGameActionExaltationForgeTransfer(uint16_t SourceObjectTypeID, uint8_t SourceTier, uint16_t TargetObjectTypeID);

    uint16_t getSourceObjectTypeID() const;
    uint8_t getSourceTier() const;
    uint16_t getTargetObjectTypeID() const;

private:
    uint16_t m_SourceObjectTypeID;
    uint8_t m_SourceTier;
    uint16_t m_TargetObjectTypeID;
};

} // namespace norva::input
