#include "instancestestsupport.h"

#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "appearances/showoffsocketappearanceinstance.h"
#include "appearances/types/objectappearanceinstancetypeid.h"
#include "appearances/upgradeableobjectappearanceinstance.h"

#include <set>
#include <stdexcept>
#include <string>

namespace
{

using namespace norva::appearances;
using norva::test::currentSpriteId;
using norva::test::makeObjectType;
using norva::test::makeType;
using norva::test::TGroupLayout;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapSubfieldExtent;

// Sprite id of pattern (x, y, 0) in a one-layer group of width W starting at id 1.
std::uint32_t idAt(std::uint32_t X, std::uint32_t Y, std::uint32_t W)
{
    return 1 + X + W * Y;
}

TEST(AppearanceInstance, TypeWithoutFrameGroupsIsRefused)
{
    const TAppearanceType NoGroups;
    try
    {
        TAppearanceInstance Instance(NoGroups, {});
        FAIL() << "constructed without frame groups";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_EQ(std::string(Error.what()), "invalid frame group requested");
    }
}

TEST(AppearanceInstance, SerialNumbersGrowAndAreNeverReused)
{
    const TAppearanceType Type = makeObjectType({});
    std::int32_t Previous = 0;
    {
        TAppearanceInstance First(Type, {});
        Previous = First.getSerialNumber();
        EXPECT_GE(Previous, 1);
    }
    for (int Round = 0; Round < 3; ++Round)
    {
        auto pNext = std::make_shared<TAppearanceInstance>(Type, TAppearanceInstanceCreation{});
        EXPECT_EQ(pNext->getSerialNumber(), Previous + 1);
        Previous = pNext->getSerialNumber();
    }
}

TEST(AppearanceInstance, PlainInstanceDrawsPatternZeroOfGroupZeroAndFallsBackToGroupOne)
{
    const TAppearanceType Object = makeObjectType({2, 2, 1, 1, 1, 10});
    TAppearanceInstance Instance(Object, {});
    EXPECT_EQ(currentSpriteId(Instance), 10u);
    EXPECT_FALSE(Instance.isOutfit());
    Instance.setPattern({1, 1, 0});
    EXPECT_EQ(currentSpriteId(Instance), 13u);

    const TAppearanceType OnlyIdle = makeType(0, {{1, TGroupLayout{1, 1, 1, 1, 1, 40}}});
    EXPECT_EQ(currentSpriteId(TAppearanceInstance(OnlyIdle, {})), 40u);
}

TEST(AppearanceInstance, OneStillFrameNeverChangesPhase)
{
    const TAppearanceType Type = makeObjectType({1, 1, 1, 1, 1, 7});
    TAppearanceInstance Instance(Type, {});
    for (const std::int64_t Now : {0, 100, 100000})
    {
        EXPECT_FALSE(Instance.updateAnimation(Now));
        EXPECT_EQ(currentSpriteId(Instance), 7u);
    }
    EXPECT_EQ(Instance.getCurrentSpriteInfo(), Instance.getFirstSpriteInfo());
}

TEST(PatternObjectAppearanceInstance, PatternFollowsTheUnsignedMapPosition)
{
    const struct
    {
        TWorldMapCoordinate Field;
        std::uint32_t W, H, D;
        std::uint32_t X, Y, Z;
    } Cases[] = {
        {{32001, 31000, 7}, 2, 2, 1, 1, 0, 0},
        // -1 as unsigned is 4,294,967,295, which 3 divides.
        {{-1, 0, 7}, 3, 1, 1, 0, 0, 0},
        {{-1, -1, 7}, 2, 2, 1, 1, 1, 0},
        {{5, 7, 6}, 3, 4, 2, 2, 3, 0},
        {{5, 7, 7}, 3, 4, 2, 2, 3, 1},
    };
    for (const auto& Case : Cases)
    {
        const TAppearanceType Type = makeObjectType({Case.W, Case.H, Case.D, 1, 1, 1});
        TPatternObjectAppearanceInstance Instance(Type, Case.Field, {});
        EXPECT_EQ(currentSpriteId(Instance), 1 + Case.X + Case.W * (Case.Y + Case.H * Case.Z)) << Case.Field;
    }

    const TAppearanceType Type = makeObjectType({4, 4, 1, 1, 1, 1});
    TPatternObjectAppearanceInstance Instance(Type, {0, 0, 7}, {});
    // Item renderers pass a field made from a pixel position shifted right by 5.
    Instance.setPatternFromPosition({70 >> 5, 100 >> 5, 0});
    EXPECT_EQ(currentSpriteId(Instance), idAt(2, 3, 4));
}

TEST(CumulativeObjectAppearanceInstance, CountPicksOneOfEightPiles)
{
    const TAppearanceType Piles = makeObjectType({4, 2, 1, 1, 1, 1});
    const struct
    {
        int Count;
        std::uint32_t Index;
    } Cases[] = {{0, 0},  {1, 0},  {2, 1},  {3, 2},  {4, 3},  {5, 4},  {9, 4},
                 {10, 5}, {24, 5}, {25, 6}, {49, 6}, {50, 7}, {255, 7}};
    for (const auto& Case : Cases)
    {
        TCumulativeObjectAppearanceInstance Instance(Piles, std::uint8_t(Case.Count), {});
        EXPECT_EQ(currentSpriteId(Instance), idAt(Case.Index % 4, Case.Index / 4, 4)) << Case.Count;
        EXPECT_EQ(Instance.getCount(), Case.Count);
    }

    const TAppearanceType OnePile = makeObjectType({1, 1, 1, 1, 1, 30});
    for (const int Count : {1, 7, 100})
    {
        EXPECT_EQ(currentSpriteId(TCumulativeObjectAppearanceInstance(OnePile, std::uint8_t(Count), {})), 30u);
    }
}

TEST(LiquidObjectAppearanceInstance, LiquidPicksItsColourVariant)
{
    const TAppearanceType Liquids = makeObjectType({4, 3, 1, 1, 1, 1});
    const struct
    {
        int Liquid;
        std::uint32_t X, Y;
    } Cases[] = {
        {0, 0, 0},   // empty
        {1, 1, 0},   // water
        {2, 3, 1},   // wine
        {10, 3, 1},  // mana fluid
        {3, 3, 0},   // beer
        {17, 3, 0},  // tea
        {5, 2, 0},   // blood
        {11, 2, 0},  // life fluid
        {6, 0, 1},   // slime
        {14, 1, 1},  // fruit juice
        {15, 2, 1},  // coconut milk
        {18, 0, 2},  // ink
        {19, 1, 0},  // unknown: water
        {255, 1, 0}, // unknown: water
    };
    for (const auto& Case : Cases)
    {
        TLiquidObjectAppearanceInstance Instance(Liquids, std::uint8_t(Case.Liquid), {});
        EXPECT_EQ(currentSpriteId(Instance), idAt(Case.X, Case.Y, 4)) << Case.Liquid;
    }

    // Variants beyond a smaller pattern wrap: wine (3, 1) on 2 x 1 is (1, 0).
    const TAppearanceType Narrow = makeObjectType({2, 1, 1, 1, 1, 1});
    EXPECT_EQ(currentSpriteId(TLiquidObjectAppearanceInstance(Narrow, 2, {})), idAt(1, 0, 2));
}

TEST(HangableObjectAppearanceInstance, HookPicksTheColumnUpToTheLast)
{
    const TAppearanceType Hangable = makeObjectType({3, 1, 1, 1, 1, 1});
    THangableObjectAppearanceInstance Instance(Hangable, 0, {});
    EXPECT_EQ(currentSpriteId(Instance), 1u);
    const struct
    {
        std::int32_t Hook;
        std::uint32_t Column;
    } Cases[] = {{1, 1}, {2, 2}, {7, 2}, {256, 0}, {0, 0}};
    for (const auto& Case : Cases)
    {
        Instance.setHookDirection(Case.Hook);
        EXPECT_EQ(Instance.getHookDirection(), Case.Hook);
        EXPECT_EQ(currentSpriteId(Instance), 1 + Case.Column) << Case.Hook;
    }
}

TEST(ObjectAppearanceInstance, DrawInfoCarriesShiftAndElevation)
{
    const TAppearanceType Shifted = makeObjectType({1, 1, 1, 1, 1, 5},
                                                   [](norva::protobuf::appearances::AppearanceFlags& Flags)
                                                   {
                                                       Flags.mutable_shift()->set_x(6);
                                                       Flags.mutable_shift()->set_y(4);
                                                   });
    TUpgradeableObjectAppearanceInstance Instance(Shifted, 3, {});
    Instance.setElevation(8);
    EXPECT_EQ(Instance.getDisplacement(), TWorldMapSubfieldExtent(6, 4, 8));
    EXPECT_EQ(Instance.getOffset(), TWorldMapSubfieldExtent(0, 0, 0));

    std::vector<TAppearanceInstanceSpriteDrawInfo> DrawInfos;
    Instance.appendSpriteDrawInfos({100, 200, 7}, DrawInfos);
    ASSERT_EQ(DrawInfos.size(), 1u);
    const TAppearanceInstanceSpriteDrawInfo& Info = DrawInfos.front();
    EXPECT_EQ(Info.appearanceType, &Shifted);
    EXPECT_EQ(Info.spriteInfo, Instance.getCurrentSpriteInfo());
    EXPECT_EQ(Info.coordinate, TWorldMapCoordinate(100, 200, 7));
    EXPECT_EQ(Info.layer, 0);
    EXPECT_FALSE(Info.isOutfit);
    // Drawn up and to the left by elevation plus shift.
    const auto [Field, Pixels] = Info.getDrawPosition();
    EXPECT_EQ(Field, TWorldMapCoordinate(100, 200, 7));
    EXPECT_EQ(Pixels, TWorldMapSubfieldExtent(-14, -12, 0));
}

TEST(ContainerObjectAppearanceInstance, KeepsMarkersAndCountWithPatternZero)
{
    const TAppearanceType Bag = makeObjectType({2, 2, 1, 1, 1, 1});
    TContainerObjectAppearanceInstance Instance(Bag, true, {1, 5, 31}, true, 12, {});
    EXPECT_EQ(currentSpriteId(Instance), 1u);
    EXPECT_EQ(Instance.getCategories(), (std::set<int>{1, 5, 31}));
    EXPECT_TRUE(Instance.hasCategories());
    EXPECT_TRUE(Instance.hasCount());
    EXPECT_EQ(Instance.getObjectCount(), 12u);
}

class ShowOffSocketTest : public ::testing::Test
{
protected:
    // Outfit groups: one direction column per look direction, a mount row.
    static TAppearanceType outfitType(std::uint32_t FirstId, std::uint32_t Shift)
    {
        const TGroupLayout Group{4, 1, 2, 1, 1, FirstId};
        return makeType(1, {{0, Group}, {1, Group}, {2, Group}},
                        [Shift](norva::protobuf::appearances::AppearanceFlags& Flags)
                        {
                            Flags.mutable_shift()->set_x(Shift);
                            Flags.mutable_shift()->set_y(Shift);
                        });
    }

    const TAppearanceType m_Socket =
        makeObjectType({1, 1, 1, 1, 1, 1}, [](norva::protobuf::appearances::AppearanceFlags& Flags)
                       { Flags.mutable_height()->set_elevation(10); });
    const TAppearanceType m_RiderType = outfitType(20, 3);
    const TAppearanceType m_MountType = outfitType(40, 5);
};

TEST_F(ShowOffSocketTest, SocketMountAndRiderAreLayersZeroToTwo)
{
    auto pRider = std::make_shared<TOutfitAppearanceInstance>(m_RiderType, 2, TAppearanceInstanceCreation{});
    auto pMount = std::make_shared<TOutfitAppearanceInstance>(m_MountType, 2, TAppearanceInstanceCreation{});
    pRider->setDirections(2, 2, 1, false);
    TShowOffSocketAppearanceInstance Socket(m_Socket, {}, true, pRider, pMount);
    Socket.setElevation(4);

    // With a rider, the mount's shift and the socket's own elevation.
    EXPECT_EQ(Socket.getOutfitDisplacement(), TWorldMapSubfieldExtent(5, 5, 4));
    std::vector<TAppearanceInstanceSpriteDrawInfo> DrawInfos;
    Socket.appendSpriteDrawInfos({1, 2, 7}, DrawInfos);
    ASSERT_EQ(DrawInfos.size(), 3u);
    EXPECT_EQ(DrawInfos[0].layer, 0);
    EXPECT_EQ(DrawInfos[0].spriteInfo, Socket.getCurrentSpriteInfo());
    EXPECT_EQ(DrawInfos[1].layer, 1);
    EXPECT_EQ(DrawInfos[1].spriteInfo, pMount->getIdleSpriteInfo());
    EXPECT_EQ(DrawInfos[2].layer, 2);
    EXPECT_EQ(DrawInfos[2].spriteInfo, pRider->getIdleSpriteInfo());
    // The rider sits on the mount row (z 1) facing south: id 20 + 2 + 4.
    EXPECT_EQ(norva::test::spriteIdOf(DrawInfos[2].spriteInfo), 26u);
    for (int Layer : {1, 2})
    {
        // The socket's type elevation lifts both outfits.
        EXPECT_EQ(DrawInfos[size_t(Layer)].displacement, TWorldMapSubfieldExtent(15, 15, 4));
        EXPECT_EQ(DrawInfos[size_t(Layer)].appearanceType, &m_Socket);
        EXPECT_FALSE(DrawInfos[size_t(Layer)].isOutfit);
    }
}

TEST_F(ShowOffSocketTest, MountWithoutRiderIsOnlyLiftedAndHiddenSocketIsNotDrawn)
{
    auto pMount = std::make_shared<TOutfitAppearanceInstance>(m_MountType, 2, TAppearanceInstanceCreation{});
    TShowOffSocketAppearanceInstance Socket(m_Socket, {}, true, nullptr, pMount);
    Socket.setElevation(4);
    EXPECT_EQ(Socket.getOutfitDisplacement(), TWorldMapSubfieldExtent(0, 0, 0));
    std::vector<TAppearanceInstanceSpriteDrawInfo> DrawInfos;
    Socket.appendSpriteDrawInfos({1, 2, 7}, DrawInfos);
    ASSERT_EQ(DrawInfos.size(), 2u);
    EXPECT_EQ(DrawInfos[1].layer, 1);
    EXPECT_EQ(DrawInfos[1].displacement, TWorldMapSubfieldExtent(10, 10, 0));

    TShowOffSocketAppearanceInstance Hidden(m_Socket, {}, false, nullptr, pMount);
    DrawInfos.clear();
    Hidden.appendSpriteDrawInfos({1, 2, 7}, DrawInfos);
    ASSERT_EQ(DrawInfos.size(), 1u);
    EXPECT_EQ(DrawInfos[0].layer, 1);
    EXPECT_EQ(DrawInfos[0].displacement, TWorldMapSubfieldExtent(0, 0, 0));

    TShowOffSocketAppearanceInstance Empty(m_Socket, {}, true, nullptr, nullptr);
    DrawInfos.clear();
    Empty.appendSpriteDrawInfos({1, 2, 7}, DrawInfos);
    ASSERT_EQ(DrawInfos.size(), 1u);
    EXPECT_EQ(DrawInfos[0].layer, 0);
}

TEST_F(ShowOffSocketTest, UpdateAdvancesSocketRiderAndMount)
{
    TGroupLayout Walk{4, 1, 2, 1, 2, 60, {100, 100}};
    const TAppearanceType Animated = makeType(1, {{0, Walk}, {1, Walk}, {2, Walk}});
    auto pRider = std::make_shared<TOutfitAppearanceInstance>(Animated, 2, TAppearanceInstanceCreation{});
    auto pMount = std::make_shared<TOutfitAppearanceInstance>(Animated, 2, TAppearanceInstanceCreation{});
    // The socket itself is still; only the outfits move.
    TShowOffSocketAppearanceInstance Socket(m_Socket, {}, true, pRider, pMount);
    EXPECT_TRUE(Socket.updateAnimation(150));
    EXPECT_EQ(norva::test::spriteIdOf(pRider->getIdleSpriteInfo()), 60u + 2 + 8);
    EXPECT_EQ(norva::test::spriteIdOf(pMount->getIdleSpriteInfo()), 60u + 2 + 8);
    EXPECT_FALSE(Socket.updateAnimation(160));
}

TEST(ObjectAppearanceInstanceTypeID, FromInstanceFillsTheFieldOfItsKind)
{
    const TAppearanceType Type = makeType(0, {{0, TGroupLayout{4, 4, 1, 1, 1, 1}}}, {}, 0x1234);
    const auto check =
        [](const std::shared_ptr<TAppearanceInstance>& pInstance, const TObjectAppearanceInstanceTypeID& Expected)
    { EXPECT_EQ(TObjectAppearanceInstanceTypeID::fromAppearanceInstance(pInstance), Expected); };

    check(std::make_shared<TLiquidObjectAppearanceInstance>(Type, 5, TAppearanceInstanceCreation{}),
          {0x1234, OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID, 5, 0, 0, 0});
    check(std::make_shared<TCumulativeObjectAppearanceInstance>(Type, 42, TAppearanceInstanceCreation{}),
          {0x1234, OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE, 0, 42, 0, 0});
    check(std::make_shared<THangableObjectAppearanceInstance>(Type, 2, TAppearanceInstanceCreation{}),
          {0x1234, OBJECT_APPEARANCE_INSTANCE_KIND_HANGABLE, 0, 0, 2, 0});
    check(std::make_shared<TUpgradeableObjectAppearanceInstance>(Type, 3, TAppearanceInstanceCreation{}),
          {0x1234, OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE, 0, 0, 0, 3});
    check(std::make_shared<TPatternObjectAppearanceInstance>(Type, TWorldMapCoordinate{3, 2, 7},
                                                             TAppearanceInstanceCreation{}),
          {0x1234, OBJECT_APPEARANCE_INSTANCE_KIND_PLAIN, 0, 0, 0, 0});
    check(std::make_shared<TContainerObjectAppearanceInstance>(Type, true, std::set<int>{3}, true, 9,
                                                               TAppearanceInstanceCreation{}),
          {0x1234, OBJECT_APPEARANCE_INSTANCE_KIND_PLAIN, 0, 0, 0, 0});
    check(nullptr, {});
}

TEST(ObjectAppearanceInstanceTypeID, CompareWithoutCountKeepsOneEntryPerObject)
{
    using TId = TObjectAppearanceInstanceTypeID;
    const TId SmallPile{10, OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE, 0, 1, 0, 0};
    const TId LargePile{10, OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE, 0, 100, 0, 0};
    const TId Potion{10, OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID, 7, 0, 0, 0};
    const TId Other{11, OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE, 0, 1, 0, 0};

    std::set<TId, TId::TCompareWithoutCount> Requested{SmallPile, LargePile, Potion, Other};
    EXPECT_EQ(Requested.size(), 3u);
    EXPECT_NE(SmallPile, LargePile);
    std::set<TId> Exact{SmallPile, LargePile, Potion, Other};
    EXPECT_EQ(Exact.size(), 4u);
    EXPECT_EQ(std::hash<TId>()(SmallPile), std::hash<TId>()(TId(SmallPile)));
}

} // namespace
