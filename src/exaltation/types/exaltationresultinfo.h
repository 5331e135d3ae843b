#pragma once

#include <cstdint>

namespace norva::exaltation
{

// The bonus the server granted in a forge action, numbered as the protocol numbers it. QML's
// NorvaEnums.EFusionBonusEffect has the same values; _FusionBonusEffect_AfterLast counts them and
// is no valid value itself.
enum EFusionBonusEffect : int
{
    FusionBonusEffectNone = 0,
    FusionBonusEffectNoDustCost = 1,
    FusionBonusEffectNoCoreCost = 2,
    FusionBonusEffectNoGoldCost = 3,
    FusionBonusEffectDowngradeResourceObject = 4,
    FusionBonusEffectKeepResourceObject = 5,
    FusionBonusEffectUpgradeResourceObject = 6,
    FusionBonusEffectDoubleUpgrade = 7,
    FusionBonusEffectTierLossPreventionTriggered = 8,
    _FusionBonusEffect_AfterLast = 9,
};

// The outcome of one fusion or transfer, as the result dialog shows it.
struct TExaltationResultInfo
{
    // False for a transfer.
    bool isFusion = false;
    bool wasSuccessful = false;
    std::uint16_t inputObjectTypeId = 0;
    std::uint8_t inputObjectUpgradeTier = 0;
    std::uint16_t resultObjectTypeId = 0;
    std::uint8_t resultObjectUpgradeTier = 0;
    EFusionBonusEffect fusionBonus = FusionBonusEffectNone;
    // The cores the bonus saved.
    std::uint16_t coreCount = 0;
    // The resource object a bonus concerns.
    std::uint16_t bonusObjectTypeId = 0;
    std::uint8_t bonusObjectUpgradeTier = 0;

    friend bool operator==(const TExaltationResultInfo& Left, const TExaltationResultInfo& Right)
    {
        return Left.isFusion == Right.isFusion && Left.wasSuccessful == Right.wasSuccessful &&
               Left.inputObjectTypeId == Right.inputObjectTypeId &&
               Left.inputObjectUpgradeTier == Right.inputObjectUpgradeTier &&
               Left.resultObjectTypeId == Right.resultObjectTypeId &&
               Left.resultObjectUpgradeTier == Right.resultObjectUpgradeTier && Left.fusionBonus == Right.fusionBonus &&
               Left.coreCount == Right.coreCount && Left.bonusObjectTypeId == Right.bonusObjectTypeId &&
               Left.bonusObjectUpgradeTier == Right.bonusObjectUpgradeTier;
    }
    friend bool operator!=(const TExaltationResultInfo& Left, const TExaltationResultInfo& Right)
    {
        return !(Left == Right);
    }
};

} // namespace norva::exaltation
