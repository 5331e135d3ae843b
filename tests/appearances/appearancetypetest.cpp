#include "appearances/appearancetype.h"
#include "appearances/appearancekind.h"
#include "appearances/framegroup.h"
#include "appearances/objectcategory.h"
#include "appearances/specialmeaningappearanceids.h"
#include "appearancestestsupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace norva::appearances;
using namespace norva::test;
namespace shpb = norva::protobuf::shared;

TAppearanceType convert(const pb::Appearance& Appearance, int Kind = APPEARANCE_KIND_OBJECT)
{
    return TAppearanceType::fromProtobuf(Kind, Appearance, makeMetadata());
}

pb::Appearance marketObject(std::uint32_t Id, std::uint32_t TradeAs)
{
    pb::Appearance Appearance;
    Appearance.set_id(Id);
    auto* pMarket = Appearance.mutable_flags()->mutable_market();
    pMarket->set_category(shpb::ITEM_CATEGORY_SWORDS);
    pMarket->set_trade_as_object_id(TradeAs);
    pMarket->set_show_as_object_id(Id + 1);
    pMarket->set_minimum_level(70000);
    return Appearance;
}

pb::AppearanceFlagNPC* addNpc(pb::Appearance& Appearance, const char* Name, const char* Location, std::uint32_t Sale,
                              std::uint32_t Buy)
{
    auto* pNpc = Appearance.mutable_flags()->add_npcsaledata();
    pNpc->set_name(Name);
    if (Location)
    {
        pNpc->set_location(Location);
    }
    pNpc->set_sale_price(Sale);
    pNpc->set_buy_price(Buy);
    return pNpc;
}

TEST(AppearanceType, ReadsFlagsNamesAndSubMessages)
{
    pb::Appearance Appearance;
    Appearance.set_id(0x12345);
    Appearance.set_name("sword");
    Appearance.set_description("sharp");
    auto* pFlags = Appearance.mutable_flags();
    pFlags->mutable_bank()->set_waypoints(0x10064);
    pFlags->set_container(true);
    pFlags->set_multiuse(true);
    pFlags->set_take(true);
    pFlags->set_liquidpool(true);
    pFlags->mutable_light()->set_brightness(0x1ff);
    pFlags->mutable_light()->set_color(215);
    pFlags->mutable_automap()->set_color(216 + 256);
    pFlags->mutable_height()->set_elevation(300);
    pFlags->mutable_shift()->set_x(4);
    pFlags->mutable_shift()->set_y(5);
    pFlags->mutable_clothes()->set_slot(6);
    pFlags->mutable_default_action()->set_action(shpb::PLAYER_ACTION_OPEN);
    pFlags->mutable_hook()->set_direction(shpb::HOOK_TYPE_EAST);
    pFlags->mutable_upgradeclassification()->set_upgrade_classification(0x102);
    pFlags->mutable_changedtoexpire()->set_former_object_typeid(77);
    pFlags->set_show_off_socket(true);
    pFlags->set_animate_always(true);

    const TAppearanceType Type = convert(Appearance);
    EXPECT_EQ(Type.getId(), 0x2345);
    EXPECT_EQ(Type.getName(), QStringLiteral("sword"));
    EXPECT_EQ(Type.getDescription(), QStringLiteral("sharp"));
    EXPECT_EQ(Type.getBank(), std::optional<std::uint16_t>(0x64));
    EXPECT_TRUE(Type.isContainer());
    EXPECT_TRUE(Type.isMultiUse());
    EXPECT_TRUE(Type.isTake());
    EXPECT_TRUE(Type.isLiquidPool());
    EXPECT_FALSE(Type.isCumulative());
    EXPECT_EQ(Type.getLightBrightness(), 0xff);
    EXPECT_EQ(Type.getLightColor(), QColor(255, 255, 255));
    EXPECT_EQ(Type.getAutomapColor(), QColor(0, 0, 0));
    EXPECT_EQ(Type.getElevation(), 300 & 0xff);
    EXPECT_EQ(Type.getShiftX(), 4);
    EXPECT_EQ(Type.getShiftY(), 5);
    EXPECT_EQ(Type.getClothesSlot(), std::optional<std::uint16_t>(6));
    EXPECT_EQ(Type.getDefaultAction(), std::optional<int>(3));
    EXPECT_EQ(Type.getHookDirection(), 2);
    EXPECT_EQ(Type.getUpgradeClassification(), std::optional<std::uint8_t>(2));
    EXPECT_EQ(Type.getFormerObjectTypeId(), std::optional<std::uint16_t>(77));
    EXPECT_TRUE(Type.isShowOffSocket());

    const TAppearanceType Plain = convert(pb::Appearance());
    EXPECT_FALSE(Plain.getBank());
    EXPECT_FALSE(Plain.getLightColor().isValid());
    EXPECT_FALSE(Plain.getAutomapColor().isValid());
    EXPECT_EQ(Plain.getHookDirection(), 0);
    EXPECT_FALSE(Plain.getDefaultAction());
    EXPECT_FALSE(Plain.getClothesSlot());
    EXPECT_EQ(Plain.getObjectCategory(), OBJECT_CATEGORY_NONE);

    pb::Appearance Colors;
    Colors.mutable_flags()->mutable_light()->set_color(1 * 36 + 2 * 6 + 3);
    EXPECT_EQ(convert(Colors).getLightColor(), QColor(51, 102, 153));
}

TEST(AppearanceType, LensHelpIdsOutsideTheirRangeAreDropped)
{
    const std::pair<std::uint32_t, int> Cases[] = {
        {1099, 0}, {1100, 1100}, {1112, 1112}, {1113, 0}, {0x10000 + 1100, 0}};
    for (const auto& [Id, Expected] : Cases)
    {
        pb::Appearance Appearance;
        Appearance.mutable_flags()->mutable_lenshelp()->set_id(Id);
        EXPECT_EQ(convert(Appearance).getLensHelpId(), Expected) << Id;
    }
}

TEST(AppearanceType, MarketPropertiesOnlyForObjectsTradedAsThemselves)
{
    const TAppearanceType Sword = convert(marketObject(500, 500));
    ASSERT_NE(Sword.getMarketProperties(), nullptr);
    EXPECT_EQ(Sword.getMarketProperties()->Category, OBJECT_CATEGORY_SWORDS);
    EXPECT_EQ(Sword.getObjectCategory(), OBJECT_CATEGORY_SWORDS);
    EXPECT_EQ(Sword.getMarketProperties()->ShowAsObjectID, 501);
    EXPECT_EQ(Sword.getMarketProperties()->MinimumLevel, std::uint16_t(70000));
    // Without a name the market shows the "unknown" text; the record's own name stays empty.
    EXPECT_EQ(Sword.getMarketProperties()->name(), qtTrId("dummy_unknown"));
    EXPECT_TRUE(Sword.getName().isEmpty());
    EXPECT_FALSE(Sword.isStowable());

    pb::Appearance Stack = marketObject(501, 501);
    Stack.set_name("arrow");
    Stack.mutable_flags()->set_cumulative(true);
    Stack.mutable_flags()->mutable_cyclopediaitem()->set_cyclopedia_type(501);
    const TAppearanceType Arrows = convert(Stack);
    EXPECT_EQ(Arrows.getMarketProperties()->name(), QStringLiteral("arrow"));
    EXPECT_EQ(Arrows.getObjectCategory(), OBJECT_CATEGORY_SWORDS); // the market category replaces 28
    EXPECT_TRUE(Arrows.isStowable());

    pb::Appearance Other = marketObject(502, 500);
    EXPECT_EQ(convert(Other).getMarketProperties(), nullptr);
    EXPECT_EQ(convert(Other).getObjectCategory(), OBJECT_CATEGORY_NONE);
    Other.mutable_flags()->set_cumulative(true);
    Other.mutable_flags()->mutable_cyclopediaitem()->set_cyclopedia_type(9);
    EXPECT_EQ(convert(Other).getObjectCategory(), OBJECT_CATEGORY_UNSORTED);
    EXPECT_EQ(convert(Other).getCyclopediaType(), std::optional<std::uint16_t>(9));
    EXPECT_FALSE(convert(Other).isStowable());

    // All 32 bits are compared.
    EXPECT_EQ(convert(marketObject(0x10001, 1)).getMarketProperties(), nullptr);
}

TEST(AppearanceType, VocationsOfTheMarketMapOrFailTheConversion)
{
    pb::Appearance Appearance = marketObject(10, 10);
    auto* pMarket = Appearance.mutable_flags()->mutable_market();
    pMarket->add_restrict_to_vocation(shpb::VOCATION_DRUID);
    pMarket->add_restrict_to_vocation(shpb::VOCATION_NONE);
    pMarket->add_restrict_to_vocation(shpb::VOCATION_KNIGHT);
    EXPECT_EQ(convert(Appearance).getMarketProperties()->Vocations, (std::vector<std::uint8_t>{4, 0, 1}));

    for (const auto Vocation : {shpb::VOCATION_ANY, shpb::VOCATION_PROMOTED})
    {
        pb::Appearance Bad = marketObject(10, 10);
        Bad.mutable_flags()->mutable_market()->add_restrict_to_vocation(Vocation);
        try
        {
            convert(Bad);
            ADD_FAILURE() << "no exception for " << int(Vocation);
        }
        catch (const std::runtime_error& Error)
        {
            EXPECT_STREQ(Error.what(), "unhandled enum value");
        }
    }
}

TEST(AppearanceType, NpcEntriesOfOneNpcAndCurrencyMerge)
{
    pb::Appearance Appearance;
    addNpc(Appearance, "Dara", "b", 0, 10);
    addNpc(Appearance, "Dara", "a", 50, 20);
    addNpc(Appearance, "Dara", "a", 30, 5);
    addNpc(Appearance, "Emil", nullptr, 7, 0);
    const auto pTrade = convert(Appearance).getNpcTradeData();
    ASSERT_NE(pTrade, nullptr);
    ASSERT_EQ(pTrade->size(), 2u);
    EXPECT_EQ((*pTrade)[0].NpcName, QStringLiteral("Dara"));
    EXPECT_EQ((*pTrade)[0].Locations, (TNpcTradeLocations{"a", "b"}));
    EXPECT_EQ((*pTrade)[0].SalePrice, 30u);
    EXPECT_EQ((*pTrade)[0].BuyPrice, 20u);
    EXPECT_EQ((*pTrade)[1].Locations, TNpcTradeLocations{""});

    EXPECT_EQ(convert(pb::Appearance()).getNpcTradeData(), nullptr);
}

TEST(AppearanceType, GoldIsTheDefaultCurrencyQuestFlagsAreTheirOwn)
{
    const std::uint16_t PreviousGold = TSpecialMeaningAppearanceIds::GoldCoinId;
    TSpecialMeaningAppearanceIds::GoldCoinId = 3031;
    pb::Appearance Appearance;
    addNpc(Appearance, "Tom", "x", 10, 0);
    addNpc(Appearance, "Tom", "y", 20, 0)->set_currency_object_type_id(3031);
    addNpc(Appearance, "Tom", "z", 30, 0)->set_currency_quest_flag_display_name("tokens");
    addNpc(Appearance, "Tom", "w", 40, 0)->set_currency_object_type_id(0x10000 + 22118);
    const auto pTrade = convert(Appearance).getNpcTradeData();
    TSpecialMeaningAppearanceIds::GoldCoinId = PreviousGold;

    ASSERT_EQ(pTrade->size(), 3u);
    EXPECT_EQ((*pTrade)[0].Locations, (TNpcTradeLocations{"x", "y"}));
    EXPECT_FALSE((*pTrade)[0].Currency);
    ASSERT_TRUE((*pTrade)[1].Currency);
    EXPECT_EQ(std::get<norva::trade::TQuestFlagCurrency>(*(*pTrade)[1].Currency).DisplayName, QStringLiteral("tokens"));
    ASSERT_TRUE((*pTrade)[2].Currency);
    EXPECT_EQ(std::get<norva::trade::TObjectTypeCurrency>(*(*pTrade)[2].Currency).ObjectTypeID, 22118);
}

TEST(AppearanceType, FrameGroupsAreCompleted)
{
    // No frame group at all: group 0 holds the default info, and the type counts as opaque.
    const TAppearanceType Bare = convert(pb::Appearance());
    ASSERT_EQ(Bare.getSpritesInfos().size(), 1u);
    EXPECT_EQ(Bare.getSpritesInfo(FRAME_GROUP_OBJECT_INITIAL).getSpriteReferences().size(), 1u);
    EXPECT_TRUE(Bare.areAllFrameGroupsOpaque());

    auto group = [](pb::Appearance& Appearance, pb::FIXED_FRAME_GROUP Group, std::initializer_list<std::uint32_t> Ids,
                    bool Opaque)
    {
        auto* pGroup = Appearance.add_frame_group();
        pGroup->set_fixed_frame_group(Group);
        *pGroup->mutable_sprite_info() = makeSpriteInfo(Ids);
        pGroup->mutable_sprite_info()->set_is_opaque(Opaque);
    };

    // An outfit whose only group is the object group gets empty idle and moving groups.
    pb::Appearance InitialOnly;
    group(InitialOnly, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, {5}, true);
    const TAppearanceType Initial = convert(InitialOnly, APPEARANCE_KIND_OUTFIT);
    ASSERT_EQ(Initial.getSpritesInfos().size(), 3u);
    EXPECT_TRUE(Initial.getSpritesInfo(FRAME_GROUP_OUTFIT_IDLE).getSpriteReferences().empty());
    EXPECT_TRUE(Initial.getSpritesInfo(FRAME_GROUP_OUTFIT_MOVING).getSpriteReferences().empty());
    EXPECT_EQ(Initial.getSpritesInfo(FRAME_GROUP_OBJECT_INITIAL).getSpriteReferences()[0]->getSpriteID(), 5u);
    EXPECT_TRUE(Initial.areAllFrameGroupsOpaque());
    // The same groups on an object stay as they are.
    EXPECT_EQ(convert(InitialOnly).getSpritesInfos().size(), 1u);

    // An outfit with only a moving group gets an idle group equal to it.
    pb::Appearance MovingOnly;
    group(MovingOnly, pb::FIXED_FRAME_GROUP_OUTFIT_MOVING, {7}, false);
    const TAppearanceType Moving = convert(MovingOnly, APPEARANCE_KIND_OUTFIT);
    EXPECT_EQ(Moving.getSpritesInfo(FRAME_GROUP_OUTFIT_IDLE).getSpriteReferences()[0]->getSpriteID(), 7u);
    EXPECT_FALSE(Moving.areAllFrameGroupsOpaque());

    // Group 0 falls back to the idle group; any other missing group is an error.
    pb::Appearance IdleAndMoving;
    group(IdleAndMoving, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE, {8}, true);
    group(IdleAndMoving, pb::FIXED_FRAME_GROUP_OUTFIT_MOVING, {9}, false);
    group(IdleAndMoving, pb::FIXED_FRAME_GROUP_OUTFIT_MOVING, {10}, true); // a later group of one key wins
    const TAppearanceType Both = convert(IdleAndMoving, APPEARANCE_KIND_OUTFIT);
    EXPECT_EQ(Both.getSpritesInfo(FRAME_GROUP_OBJECT_INITIAL).getSpriteReferences()[0]->getSpriteID(), 8u);
    EXPECT_EQ(Both.getSpritesInfo(FRAME_GROUP_OUTFIT_MOVING).getSpriteReferences()[0]->getSpriteID(), 10u);
    EXPECT_FALSE(Both.areAllFrameGroupsOpaque()); // every converted group counts
    try
    {
        Both.getSpritesInfo(FRAME_GROUP_OTHER);
        ADD_FAILURE() << "group 3 does not exist";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_STREQ(Error.what(), "invalid frame group requested");
    }
    EXPECT_THROW(Initial.getSpritesInfo(7), std::invalid_argument);
}

TEST(AppearanceType, TakeNormalizedResetsTheSourceAndCopiesShareTradeData)
{
    pb::Appearance Appearance = marketObject(40, 40);
    addNpc(Appearance, "Ann", "here", 1, 2);
    TAppearanceType Source = convert(Appearance);
    const TAppearanceType Copy = Source;
    EXPECT_EQ(Copy.getMarketProperties(), Source.getMarketProperties());
    EXPECT_EQ(Copy.getNpcTradeData(), Source.getNpcTradeData());

    // A later merge into one record leaves its copies alone.
    Source.addNpcTradeData(TNpcTradeData{"Ann", {"there"}, 0, 9, std::nullopt});
    EXPECT_EQ(Copy.getNpcTradeData()->front().Locations, TNpcTradeLocations{"here"});
    EXPECT_EQ(Source.getNpcTradeData()->front().Locations, (TNpcTradeLocations{"here", "there"}));

    const TAppearanceType Taken = Source.takeNormalized();
    EXPECT_EQ(Taken.getId(), 40);
    EXPECT_EQ(Source.getId(), 0);
    EXPECT_EQ(Source.getMarketProperties(), nullptr);
    EXPECT_TRUE(Source.getSpritesInfos().empty());
}

TEST(AppearanceType, ACopyChangesItsOwnFrameGroupsOnly)
{
    const TAppearanceType Original = convert(marketObject(41, 41));
    TAppearanceType Changed = Original;
    Changed.setSpritesInfo(FRAME_GROUP_OBJECT_INITIAL, TAppearanceTypeSpritesInfo());
    Changed.setSpritesInfo(FRAME_GROUP_OUTFIT_MOVING, TAppearanceTypeSpritesInfo());

    EXPECT_TRUE(Changed.getSpritesInfo(FRAME_GROUP_OBJECT_INITIAL).getSpriteReferences().empty());
    EXPECT_EQ(Changed.getSpritesInfos().size(), 2u);
    ASSERT_EQ(Original.getSpritesInfos().size(), 1u);
    EXPECT_EQ(Original.getSpritesInfo(FRAME_GROUP_OBJECT_INITIAL).getSpriteReferences().size(), 1u);
}

} // namespace
