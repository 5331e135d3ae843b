#include "contracts/listmodels/appearancetypefilteroptions.h"
#include "appearances/appearancetype.h"
#include "appearancestestsupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace norva::appearances;
using namespace norva::test;
using norva::contracts::TAppearanceTypeFilterOptions;

TAppearanceType objectType(bool Market, std::uint32_t MinimumLevel,
                           std::initializer_list<norva::protobuf::shared::VOCATION> Vocations,
                           std::optional<std::uint32_t> ClothesSlot, std::optional<std::uint32_t> Classification)
{
    pb::Appearance Appearance;
    Appearance.set_id(10);
    auto* pFlags = Appearance.mutable_flags();
    if (Market)
    {
        pFlags->mutable_market()->set_trade_as_object_id(10);
        pFlags->mutable_market()->set_minimum_level(MinimumLevel);
        for (const auto Vocation : Vocations)
        {
            pFlags->mutable_market()->add_restrict_to_vocation(Vocation);
        }
    }
    if (ClothesSlot)
    {
        pFlags->mutable_clothes()->set_slot(*ClothesSlot);
    }
    if (Classification)
    {
        pFlags->mutable_upgradeclassification()->set_upgrade_classification(*Classification);
    }
    return TAppearanceType::fromProtobuf(0, Appearance, makeMetadata());
}

// Player data as the sessions keep it: only what the filters read.
struct TPlayer
{
    std::uint16_t getLevel() const { return Level; }
    std::uint8_t getVocation() const { return Vocation; }
    std::uint16_t Level;
    std::uint8_t Vocation;
};

TEST(AppearanceTypeFilterOptions, LevelAndVocationFiltersUseTheMarketProperties)
{
    const auto KnightsFrom50 =
        objectType(true, 50, {norva::protobuf::shared::VOCATION_KNIGHT}, std::nullopt, std::nullopt);
    const auto Unmarketed = objectType(false, 0, {}, std::nullopt, std::nullopt);
    const TPlayer Druid20{20, 4};
    const TPlayer Knight60{60, 1};

    TAppearanceTypeFilterOptions Options;
    EXPECT_TRUE(Options.accepts(KnightsFrom50, std::nullopt, Druid20));
    Options.FilterByLevel = true;
    EXPECT_FALSE(Options.accepts(KnightsFrom50, std::nullopt, Druid20));
    EXPECT_TRUE(Options.accepts(KnightsFrom50, std::nullopt, Knight60));
    EXPECT_TRUE(Options.accepts(KnightsFrom50, std::nullopt, TPlayer{50, 4}));
    Options.FilterByLevel = false;
    Options.FilterByVocation = true;
    EXPECT_FALSE(Options.accepts(KnightsFrom50, std::nullopt, Druid20));
    EXPECT_TRUE(Options.accepts(KnightsFrom50, std::nullopt, Knight60));
    Options.FilterByLevel = true;
    EXPECT_TRUE(Options.accepts(Unmarketed, std::nullopt, TPlayer{1, 0}));
    EXPECT_TRUE(Options.accepts(objectType(true, 0, {}, std::nullopt, std::nullopt), std::nullopt, Druid20));
}

TEST(AppearanceTypeFilterOptions, WeaponHandsClassificationAndTier)
{
    const TPlayer Player{100, 1};
    const auto OneHand = objectType(false, 0, {}, 6, std::nullopt);
    const auto TwoHand = objectType(false, 0, {}, 0, std::nullopt);
    const auto NoSlot = objectType(false, 0, {}, std::nullopt, std::nullopt);
    const auto Classified2 = objectType(false, 0, {}, std::nullopt, 2);

    TAppearanceTypeFilterOptions Options;
    Options.OnlyOneHandWeapons = true;
    EXPECT_TRUE(Options.accepts(OneHand, std::nullopt, Player));
    EXPECT_FALSE(Options.accepts(TwoHand, std::nullopt, Player));
    EXPECT_FALSE(Options.accepts(NoSlot, std::nullopt, Player));
    Options.OnlyTwoHandWeapons = true;
    for (const auto* pType : {&OneHand, &TwoHand, &NoSlot, &Classified2})
    {
        EXPECT_FALSE(Options.accepts(*pType, std::nullopt, Player));
    }
    Options.OnlyOneHandWeapons = false;
    EXPECT_TRUE(Options.accepts(TwoHand, std::nullopt, Player));

    struct TCase
    {
        std::int32_t Mode;
        std::int32_t Value;
        bool Unclassified;
        bool Classified;
    };
    const TCase Classifications[] = {
        {0, 0, true, true}, {1, 0, true, false}, {2, 0, true, true}, {3, 2, false, true}, {3, 1, false, false}};
    for (const TCase& Case : Classifications)
    {
        TAppearanceTypeFilterOptions Filter;
        Filter.ClassificationMode = Case.Mode;
        Filter.ClassificationValue = Case.Value;
        EXPECT_EQ(Filter.accepts(NoSlot, std::nullopt, Player), Case.Unclassified) << Case.Mode << " " << Case.Value;
        EXPECT_EQ(Filter.accepts(Classified2, std::nullopt, Player), Case.Classified) << Case.Mode << " " << Case.Value;
    }

    TAppearanceTypeFilterOptions Tier;
    Tier.TierMode = 3;
    EXPECT_TRUE(Tier.accepts(NoSlot, std::nullopt, Player));
    EXPECT_TRUE(Tier.accepts(NoSlot, std::uint8_t(0), Player));
    EXPECT_FALSE(Tier.accepts(NoSlot, std::uint8_t(2), Player));
    Tier.TierValue = 2;
    EXPECT_FALSE(Tier.accepts(NoSlot, std::nullopt, Player));
    EXPECT_FALSE(Tier.accepts(NoSlot, std::uint8_t(1), Player));
    EXPECT_TRUE(Tier.accepts(NoSlot, std::uint8_t(2), Player));
    Tier.TierMode = 2;
    EXPECT_TRUE(Tier.accepts(NoSlot, std::uint8_t(1), Player));
}

TEST(AppearanceTypeFilterOptions, ComparesEveryFieldAndKnowsTheWeaponCategories)
{
    TAppearanceTypeFilterOptions First;
    TAppearanceTypeFilterOptions Second;
    EXPECT_FALSE(First != Second);
    Second.TierValue = 1;
    EXPECT_TRUE(First != Second);
    Second = First;
    Second.OnlyTwoHandWeapons = true;
    EXPECT_TRUE(First != Second);

    for (int Category = 0; Category <= 31; ++Category)
    {
        const bool Weapon = (Category >= 16 && Category <= 21) || Category == 29;
        EXPECT_EQ(TAppearanceTypeFilterOptions::isWeaponCategory(Category), Weapon) << Category;
    }
}

} // namespace
