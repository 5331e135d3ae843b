#include "contracts/listmodels/appearancetypefilteroptions.h"

#include "appearances/appearancetype.h"
#include "appearances/objectcategory.h"

#include <algorithm>

namespace norva::contracts
{

namespace
{

constexpr int AllWeaponsCategory = 29;

} // namespace

bool TAppearanceTypeFilterOptions::operator!=(const TAppearanceTypeFilterOptions& Other) const
{
    return FilterByLevel != Other.FilterByLevel || FilterByVocation != Other.FilterByVocation ||
           OnlyOneHandWeapons != Other.OnlyOneHandWeapons || OnlyTwoHandWeapons != Other.OnlyTwoHandWeapons ||
           ClassificationMode != Other.ClassificationMode || ClassificationValue != Other.ClassificationValue ||
           TierMode != Other.TierMode || TierValue != Other.TierValue;
}

bool TAppearanceTypeFilterOptions::accepts(const appearances::TAppearanceType& Type, std::optional<std::uint8_t> Tier,
                                           std::uint16_t PlayerLevel, std::uint8_t PlayerVocation) const
{
    const auto pMarket = Type.getMarketProperties();
    const std::uint16_t MinimumLevel = pMarket ? pMarket->MinimumLevel : 0;
    if (FilterByLevel && PlayerLevel < MinimumLevel)
    {
        return false;
    }
    if (FilterByVocation && pMarket && !pMarket->Vocations.empty() &&
        std::find(pMarket->Vocations.begin(), pMarket->Vocations.end(), PlayerVocation) == pMarket->Vocations.end())
    {
        return false;
    }
    const auto Slot = Type.getClothesSlot();
    if (OnlyOneHandWeapons && (!Slot || *Slot != OneHandClothesSlot))
    {
        return false;
    }
    if (OnlyTwoHandWeapons && (!Slot || *Slot != TwoHandClothesSlot))
    {
        return false;
    }
    if (ClassificationMode != CLASSIFICATION_ANY_OR_NONE)
    {
        const auto Classification = Type.getUpgradeClassification();
        if (!Classification)
        {
            if (ClassificationMode == CLASSIFICATION_EQUAL)
            {
                return false;
            }
        }
        else if (ClassificationMode == CLASSIFICATION_ONLY_UNCLASSIFIED ||
                 (ClassificationMode == CLASSIFICATION_EQUAL && std::int32_t(*Classification) != ClassificationValue))
        {
            return false;
        }
    }
    if (TierMode == TierModeFilter)
    {
        if (Tier ? std::int32_t(*Tier) != TierValue : TierValue >= 1)
        {
            return false;
        }
    }
    return true;
}

bool TAppearanceTypeFilterOptions::isWeaponCategory(int ObjectCategory)
{
    return (ObjectCategory >= appearances::OBJECT_CATEGORY_AMMUNITION &&
            ObjectCategory <= appearances::OBJECT_CATEGORY_WANDS_RODS) ||
           ObjectCategory == AllWeaponsCategory;
}

} // namespace norva::contracts
