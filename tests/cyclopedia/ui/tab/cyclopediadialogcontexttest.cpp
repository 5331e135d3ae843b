#include "cyclopedia/ui/tab/cyclopediadialogcontext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace norva::cyclopedia
{
namespace
{

TItemInfoCyclopediaContext itemContext()
{
    return {17, QStringLiteral("Sword"), true, false, true, false, 3264};
}

TMonsterInfoCyclopediaContext monsterContext()
{
    return {0, 2, QStringLiteral("rat"), QStringLiteral("Mammals"), 3, 21};
}

THousesInfoCyclopediaContext housesContext()
{
    return {QStringLiteral("Harbour"), 5, 1, 2, 1042, {1024, 2048, 7}, 0.5F};
}

template <typename T>
struct TChange
{
    const char* Name;
    std::function<void(T&)> Apply;
};

// Every field takes part: changing any one makes the records unequal.
TEST(CyclopediaDialogContextTest, EveryFieldOfTheRecordsTakesPart)
{
    const std::vector<TChange<TItemInfoCyclopediaContext>> ItemChanges = {
        {"category", [](auto& C) { C.categoryIdentifier = -1; }},
        {"name case", [](auto& C) { C.nameFilter = QStringLiteral("sword"); }},
        {"level", [](auto& C) { C.filterByLevel = false; }},
        {"vocation", [](auto& C) { C.filterByVocation = true; }},
        {"one hand", [](auto& C) { C.onlyOneHandWeapons = false; }},
        {"two hand", [](auto& C) { C.onlyTwoHandWeapons = true; }},
        {"type", [](auto& C) { C.selectedAppearanceTypeId = 3265; }},
    };
    for (const auto& Change : ItemChanges)
    {
        auto Changed = itemContext();
        Change.Apply(Changed);
        EXPECT_FALSE(itemContext() == Changed) << Change.Name;
        EXPECT_FALSE(Changed == itemContext()) << Change.Name;
    }

    // A leftover race id or races page of the summary view still counts.
    const std::vector<TChange<TMonsterInfoCyclopediaContext>> MonsterChanges = {
        {"view", [](auto& C) { C.dialogState = 1; }},
        {"classification page", [](auto& C) { C.classificationPage = 3; }},
        {"search", [](auto& C) { C.searchString = QStringLiteral("Rat"); }},
        {"classification", [](auto& C) { C.classificationId.clear(); }},
        {"races page", [](auto& C) { C.racesPage = 4; }},
        {"race", [](auto& C) { C.monsterRaceId = 0; }},
    };
    for (const auto& Change : MonsterChanges)
    {
        auto Changed = monsterContext();
        Change.Apply(Changed);
        EXPECT_FALSE(monsterContext() == Changed) << Change.Name;
    }

    const std::vector<TChange<THousesInfoCyclopediaContext>> HouseChanges = {
        {"town", [](auto& C) { C.townFilter = QStringLiteral("harbour"); }},
        {"state", [](auto& C) { C.stateFilter = 4; }},
        {"type", [](auto& C) { C.houseTypeFilter = 0; }},
        {"sort", [](auto& C) { C.sortOrder = 3; }},
        {"house", [](auto& C) { C.currentHouseId = 1043; }},
        {"centre x",
         [](auto& C) {
             C.cameraCenter = {1025, 2048, 7};
         }},
        {"centre y",
         [](auto& C) {
             C.cameraCenter = {1024, 2049, 7};
         }},
        {"centre floor",
         [](auto& C) {
             C.cameraCenter = {1024, 2048, 8};
         }},
        {"scale", [](auto& C) { C.cameraScale = 0.50001F; }},
    };
    for (const auto& Change : HouseChanges)
    {
        auto Changed = housesContext();
        Change.Apply(Changed);
        EXPECT_FALSE(housesContext() == Changed) << Change.Name;
    }

    EXPECT_TRUE(itemContext() == itemContext());
    EXPECT_TRUE(monsterContext() == monsterContext());
    EXPECT_TRUE(housesContext() == housesContext());
    EXPECT_FALSE((TMonsterBonusEffectCyclopediaContext{3, 1} == TMonsterBonusEffectCyclopediaContext{3, 2}));
    EXPECT_FALSE((TCharacterInfoCyclopediaContext{4, 1} == TCharacterInfoCyclopediaContext{4, 2}));
}

TEST(CyclopediaDialogContextTest, EmptyAndNullStringsAreEqualAndSearchRecordsCompareEqual)
{
    TItemInfoCyclopediaContext NullName{-1, QString(), false, false, false, false, 0};
    TItemInfoCyclopediaContext EmptyName{-1, QStringLiteral(""), false, false, false, false, 0};
    EXPECT_TRUE(NullName == EmptyName);
}

TEST(CyclopediaDialogContextTest, ScalesCompareExactly)
{
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    auto First = housesContext();
    auto Second = housesContext();
    First.cameraScale = NaN;
    Second.cameraScale = NaN;
    EXPECT_FALSE(First == First);
    EXPECT_FALSE(First == Second);
    First.cameraScale = 0.0F;
    Second.cameraScale = -0.0F;
    EXPECT_TRUE(First == Second);

    EXPECT_FALSE((TMapInfoCyclopediaContext{{1, 2, 7}, NaN} == TMapInfoCyclopediaContext{{1, 2, 7}, NaN}));
    EXPECT_TRUE((TMapInfoCyclopediaContext{{1, 2, 7}, -0.0F} == TMapInfoCyclopediaContext{{1, 2, 7}, 0.0F}));
}

TEST(CyclopediaDialogContextTest, EntriesOfDifferentKindsAreUnequalEvenWithLookalikeValues)
{
    const TCyclopediaDialogContext Bonus = TMonsterBonusEffectCyclopediaContext{4, 2};
    const TCyclopediaDialogContext Character = TCharacterInfoCyclopediaContext{4, 2};
    EXPECT_FALSE(Bonus == Character);
    EXPECT_TRUE(Bonus == TCyclopediaDialogContext(TMonsterBonusEffectCyclopediaContext{4, 2}));
}

TEST(CyclopediaDialogContextTest, KindsAreNumberedForGoingBack)
{
    using E = ECyclopediaDialogContextType;
    const std::vector<std::pair<TCyclopediaDialogContext, E>> Cases = {
        {TItemInfoCyclopediaContext{}, E::ItemInfo},
        {TMonsterInfoCyclopediaContext{}, E::Monsters},
        {TMonsterBonusEffectCyclopediaContext{}, E::BonusEffects},
        {TMapInfoCyclopediaContext{}, E::Map},
        {THousesInfoCyclopediaContext{}, E::Houses},
        {TCharacterInfoCyclopediaContext{}, E::CharacterInfo},
    };
    for (const auto& [Context, Kind] : Cases)
    {
        EXPECT_EQ(getCyclopediaDialogContextType(Context), Kind) << Context.index();
    }
    EXPECT_EQ(static_cast<int>(E::CharacterInfo), 2);
    EXPECT_EQ(static_cast<int>(E::BonusEffects), 3);
}

TEST(CyclopediaDialogContextTest, AContextOfAnotherKindIsRefused)
{
    const TCyclopediaDialogContext Map = TMapInfoCyclopediaContext{{32, 64, 7}, 2.0F};
    EXPECT_EQ(getCyclopediaContextOfKind<TMapInfoCyclopediaContext>(Map).scaleFactor, 2.0F);
    try
    {
        getCyclopediaContextOfKind<TItemInfoCyclopediaContext>(Map);
        FAIL() << "no exception";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_STREQ(Error.what(), "Invalid cyclopedia context type.");
    }
}

} // namespace
} // namespace norva::cyclopedia
