#include "input/actions/liquidobjectapperancetypegameactioncontext.h"
#include "input/actions/locationbattlelistgameactioncontext.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationdepotsearchdepotitemgameactioncontext.h"
#include "input/actions/locationdepotsearchinboxitemgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationnpcchatkeywordgameactioncontext.h"
#include "input/actions/locationplayertradegameactioncontext.h"
#include "input/actions/locationunknowncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/locationworldmapgameactioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/actions/objectcreaturegameactioncontext.h"
#include "input/actions/upgradeableobjectapperancetypegameactioncontext.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace norva::test
{
namespace
{

using namespace norva::input;
using norva::worldmap::TWorldMapCoordinate;

TEST(GameActionContextTest, EachClassReportsItsKind)
{
    const TWorldMapCoordinate Field(1, 2, 7);
    const std::vector<std::pair<std::shared_ptr<IGameActionContext>, int32_t>> Cases = {
        {std::make_shared<TLocationInventoryGameActionContext>(3), 0},
        {std::make_shared<TLocationContainerWithSlotGameActionContext>(2, 5), 1},
        {std::make_shared<TLocationBattleListGameActionContext>(), 2},
        {std::make_shared<TLocationWorldMapGameActionContext>(), 3},
        {std::make_shared<TLocationPlayerTradeGameActionContext>(4, 1), 5},
        {std::make_shared<TLocationUnknownContext>(), 6},
        {std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade")), 7},
        {std::make_shared<TObjectApperanceTypeGameActionContext>(3031), 8},
        {std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 1), 8},
        {std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(3264, 2), 8},
        {std::make_shared<TObjectCreatureGameActionContext>(0x10000001), 9},
        {std::make_shared<TLocationWorldMapCoordinateContext>(Field), 10},
        {std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(Field, 2), 11},
        {std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(4), 12},
        {std::make_shared<TLocationDepotSearchInboxItemGameActionContext>(4), 13},
    };
    for (const auto& [pContext, Kind] : Cases)
    {
        EXPECT_EQ(pContext->getContextType(), Kind);
    }
    EXPECT_EQ(TLiquidObjectApperanceTypeGameActionContext(2874, 1).getAppearanceVariant(), 1);
    EXPECT_EQ(TUpgradeableObjectApperanceTypeGameActionContext(3264, 2).getAppearanceVariant(), 2);
    EXPECT_EQ(TObjectApperanceTypeGameActionContext(3031).getAppearanceVariant(), 0);
}

struct TComparisonCase
{
    const char* name;
    std::shared_ptr<IGameActionContext> left;
    std::shared_ptr<IGameActionContext> right;
    bool isEqual;
    bool matches;
};

TEST(GameActionContextTest, EqualityAndMatching)
{
    const TWorldMapCoordinate Field(32000, 31000, 7);
    const auto Unknown = std::make_shared<TLocationUnknownContext>();
    const auto PlayerTrade = std::make_shared<TLocationPlayerTradeGameActionContext>(0, 0);
    const std::vector<TComparisonCase> Cases = {
        {"same inventory slot", std::make_shared<TLocationInventoryGameActionContext>(5),
         std::make_shared<TLocationInventoryGameActionContext>(5), true, true},
        {"other inventory slot", std::make_shared<TLocationInventoryGameActionContext>(5),
         std::make_shared<TLocationInventoryGameActionContext>(6), false, false},
        {"container slot, flags ignored",
         std::make_shared<TLocationContainerWithSlotGameActionContext>(1, 3, true, false),
         std::make_shared<TLocationContainerWithSlotGameActionContext>(1, 3, false, true), true, true},
        {"other container", std::make_shared<TLocationContainerWithSlotGameActionContext>(1, 3),
         std::make_shared<TLocationContainerWithSlotGameActionContext>(2, 3), false, false},
        {"two battle lists", std::make_shared<TLocationBattleListGameActionContext>(),
         std::make_shared<TLocationBattleListGameActionContext>(), true, true},
        {"two world maps", std::make_shared<TLocationWorldMapGameActionContext>(),
         std::make_shared<TLocationWorldMapGameActionContext>(), true, true},
        {"two unknown locations", std::make_shared<TLocationUnknownContext>(),
         std::make_shared<TLocationUnknownContext>(), false, false},
        {"an unknown location and itself", Unknown, Unknown, false, false},
        {"a player-trade entry and itself", PlayerTrade, PlayerTrade, false, false},
        {"same keyword", std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade")),
         std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade")), true, true},
        {"keywords differ in case", std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade")),
         std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("Trade")), false, false},
        {"same creature", std::make_shared<TObjectCreatureGameActionContext>(7),
         std::make_shared<TObjectCreatureGameActionContext>(7), true, true},
        {"same field", std::make_shared<TLocationWorldMapCoordinateContext>(Field),
         std::make_shared<TLocationWorldMapCoordinateContext>(Field), true, true},
        {"field and the same field with a stack position", std::make_shared<TLocationWorldMapCoordinateContext>(Field),
         std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(Field, 1), false, true},
        {"same field, other stack positions",
         std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(Field, 1),
         std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(Field, 2), false, true},
        {"field and a field on another floor", std::make_shared<TLocationWorldMapCoordinateContext>(Field),
         std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(TWorldMapCoordinate(32000, 31000, 6), 1),
         false, false},
        {"plain objects of one type", std::make_shared<TObjectApperanceTypeGameActionContext>(3031),
         std::make_shared<TObjectApperanceTypeGameActionContext>(3031), true, true},
        {"liquid and plain object of one type", std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 1),
         std::make_shared<TObjectApperanceTypeGameActionContext>(2874), false, true},
        {"liquids of one type", std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 1),
         std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 1), true, true},
        {"other liquids in one type", std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 1),
         std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 2), false, true},
        {"liquid and upgrade tier with one value",
         std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 1),
         std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(2874, 1), false, true},
        {"other object types", std::make_shared<TObjectApperanceTypeGameActionContext>(3031),
         std::make_shared<TObjectApperanceTypeGameActionContext>(3035), false, false},
        {"same depot entry", std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(4),
         std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(4), true, true},
        {"depot and inbox entry", std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(4),
         std::make_shared<TLocationDepotSearchInboxItemGameActionContext>(4), false, false},
        {"inventory slot and creature", std::make_shared<TLocationInventoryGameActionContext>(7),
         std::make_shared<TObjectCreatureGameActionContext>(7), false, false},
    };
    for (const TComparisonCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        EXPECT_EQ(Case.left->isEqual(*Case.right), Case.isEqual);
        EXPECT_EQ(Case.right->isEqual(*Case.left), Case.isEqual);
        EXPECT_EQ(Case.left->matches(*Case.right), Case.matches);
        EXPECT_EQ(Case.right->matches(*Case.left), Case.matches);
    }
}

} // namespace
} // namespace norva::test
