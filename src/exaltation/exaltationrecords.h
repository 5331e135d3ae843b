#pragma once

#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace norva::exaltation
{

// One object the forge offers in a fusion or transfer group.
struct TObjectEntry
{
    std::uint16_t typeId = 0;
    // The offered objects' upgrade tier; 0 for transfer targets.
    std::uint8_t upgradeTier = 0;
    // How many such objects the player has available.
    std::int32_t count = 0;

    friend bool operator==(const TObjectEntry& Left, const TObjectEntry& Right)
    {
        return Left.typeId == Right.typeId && Left.upgradeTier == Right.upgradeTier && Left.count == Right.count;
    }
    friend bool operator!=(const TObjectEntry& Left, const TObjectEntry& Right) { return !(Left == Right); }
};

// Objects of one fusion group can be fused with each other.
using TFusionGroup = std::vector<TObjectEntry>;

// Objects whose tier can be transferred, and the objects (all of tier 0) that can receive it.
struct TTransferGroup
{
    std::vector<TObjectEntry> sources;
    std::vector<TObjectEntry> targets;

    friend bool operator==(const TTransferGroup& Left, const TTransferGroup& Right)
    {
        return Left.sources == Right.sources && Left.targets == Right.targets;
    }
    friend bool operator!=(const TTransferGroup& Left, const TTransferGroup& Right) { return !(Left == Right); }
};

// The gold a fusion costs for one classification and tier.
struct TGoldCostEntry
{
    std::uint64_t goldCost = 0;
    std::uint8_t upgradeTier = 0;
    std::uint8_t upgradeClassification = 0;
};

// The forge's base values as the server sends them once per session; the defaults are those of a
// storage that has not heard from the server yet.
struct TBaseData
{
    // Dust paid per sliver when converting dust into slivers.
    std::uint8_t dustPerSliver = 20;
    // Slivers produced by one dust conversion.
    std::uint8_t sliversPerDustConversion = 3;
    // Slivers paid for one exalted core.
    std::uint8_t sliversPerCore = 50;
    // Raising the dust limit costs the current limit minus this value.
    std::uint8_t dustLimitIncreaseBase = 75;
    std::uint8_t maximumDustLimit = 225;
    std::uint8_t fusionDustCost = 100;
    std::uint8_t transferDustCost = 100;
    // Percent.
    std::uint8_t fusionSuccessChance = 50;
    // Percent the player can buy on top of the success chance of a fusion.
    std::uint8_t fusionSuccessChanceBonus = 15;
    // Percent chance of losing the tier in a failed fusion when the player paid to lower it.
    std::uint8_t improvedTierLossChance = 50;
    std::vector<TGoldCostEntry> goldCosts;
};

} // namespace norva::exaltation
