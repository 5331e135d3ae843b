#include "protocol/gameactioncontexthelper.h"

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

#include "protobuf/protocol/objectrecords.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace norva::test
{
namespace
{

namespace pb = norva::protobuf::protocol;
using namespace norva::input;
using norva::worldmap::TWorldMapCoordinate;

pb::ObjectPosition positionOf(const std::shared_ptr<IGameActionContext>& Location)
{
    pb::ObjectPosition Position;
    norva::protocol::TGameActionContextHelper().fillObjectPosition(Location, Position);
    return Position;
}

TEST(GameActionContextHelperTest, ContainerSlots)
{
    struct TCase
    {
        int32_t slot;
        pb::ContainerObjectPosition::SlotChoiceCase choice;
    };
    for (const TCase& Case :
         {TCase{3, pb::ContainerObjectPosition::kSlotIndex}, TCase{253, pb::ContainerObjectPosition::kSlotIndex},
          TCase{254, pb::ContainerObjectPosition::kMoveUp}, TCase{255, pb::ContainerObjectPosition::kAnySlot}})
    {
        SCOPED_TRACE(Case.slot);
        const pb::ObjectPosition Position =
            positionOf(std::make_shared<TLocationContainerWithSlotGameActionContext>(9, Case.slot, true, true));
        ASSERT_EQ(Position.position_case(), pb::ObjectPosition::kContainerPosition);
        const pb::ContainerObjectPosition& Container = Position.container_position();
        EXPECT_EQ(Container.container_id(), 9U);
        ASSERT_EQ(Container.slot_choice_case(), Case.choice);
        if (Case.choice == pb::ContainerObjectPosition::kSlotIndex)
        {
            EXPECT_EQ(Container.slot_index(), static_cast<uint32_t>(Case.slot));
        }
        else
        {
            EXPECT_TRUE(Case.choice == pb::ContainerObjectPosition::kMoveUp ? Container.move_up()
                                                                            : Container.any_slot());
        }
    }
}

TEST(GameActionContextHelperTest, PositionsOfTheOtherLocations)
{
    const TWorldMapCoordinate Field(32000, 31000, 7);

    const pb::ObjectPosition Inventory = positionOf(std::make_shared<TLocationInventoryGameActionContext>(5));
    ASSERT_EQ(Inventory.position_case(), pb::ObjectPosition::kInventoryPosition);
    EXPECT_EQ(Inventory.inventory_position().slot(), pb::INVENTORY_POSITION_RIGHT_HAND);

    const pb::ObjectPosition Plain = positionOf(std::make_shared<TLocationWorldMapCoordinateContext>(Field));
    ASSERT_EQ(Plain.position_case(), pb::ObjectPosition::kWorldmapPosition);
    EXPECT_EQ(Plain.worldmap_position().coordinate().x(), 32000U);
    EXPECT_EQ(Plain.worldmap_position().coordinate().y(), 31000U);
    EXPECT_EQ(Plain.worldmap_position().coordinate().z(), 7U);
    EXPECT_FALSE(Plain.worldmap_position().has_stack_position());

    const pb::ObjectPosition Stacked =
        positionOf(std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(Field, 3));
    ASSERT_EQ(Stacked.position_case(), pb::ObjectPosition::kWorldmapPosition);
    EXPECT_EQ(Stacked.worldmap_position().coordinate().x(), 32000U);
    EXPECT_EQ(Stacked.worldmap_position().stack_position(), 3U);

    const pb::ObjectPosition Unknown = positionOf(std::make_shared<TLocationUnknownContext>());
    ASSERT_EQ(Unknown.position_case(), pb::ObjectPosition::kUnknownPosition);
    EXPECT_TRUE(Unknown.unknown_position());

    const pb::ObjectPosition Depot = positionOf(std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(4));
    ASSERT_EQ(Depot.position_case(), pb::ObjectPosition::kDepotSearchDepotPosition);
    EXPECT_EQ(Depot.depot_search_depot_position().index(), 4U);

    const pb::ObjectPosition Inbox = positionOf(std::make_shared<TLocationDepotSearchInboxItemGameActionContext>(6));
    ASSERT_EQ(Inbox.position_case(), pb::ObjectPosition::kDepotSearchInboxPosition);
    EXPECT_EQ(Inbox.depot_search_inbox_position().index(), 6U);
}

TEST(GameActionContextHelperTest, LocationsWithoutAPositionLeaveItEmpty)
{
    const std::vector<std::shared_ptr<IGameActionContext>> Locations = {
        nullptr,
        std::make_shared<TLocationBattleListGameActionContext>(),
        std::make_shared<TLocationWorldMapGameActionContext>(),
        std::make_shared<TLocationPlayerTradeGameActionContext>(1, 0),
        std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("hi")),
        std::make_shared<TObjectApperanceTypeGameActionContext>(3031),
        std::make_shared<TObjectCreatureGameActionContext>(7),
    };
    for (const auto& pLocation : Locations)
    {
        SCOPED_TRACE(pLocation ? pLocation->getContextType() : -1);
        const pb::ObjectPosition Position = positionOf(pLocation);
        EXPECT_EQ(Position.position_case(), pb::ObjectPosition::POSITION_NOT_SET);
        EXPECT_EQ(Position.ByteSizeLong(), 0U);
    }
}

TEST(GameActionContextHelperTest, ObjectIdentifiers)
{
    const norva::protocol::TGameActionContextHelper Helper;
    const auto identifierOf = [&Helper](const std::shared_ptr<IGameActionContext>& Object)
    {
        pb::ObjectIdentifier Identifier;
        Helper.fillObjectIdentifier(Object, Identifier);
        return Identifier;
    };

    const pb::ObjectIdentifier Plain = identifierOf(std::make_shared<TObjectApperanceTypeGameActionContext>(3031));
    EXPECT_EQ(Plain.type_id(), 3031U);
    EXPECT_FALSE(Plain.has_data());

    const pb::ObjectIdentifier Liquid =
        identifierOf(std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 7));
    EXPECT_EQ(Liquid.type_id(), 2874U);
    ASSERT_TRUE(Liquid.has_data());
    EXPECT_EQ(Liquid.data(), 7U);

    const pb::ObjectIdentifier Upgraded =
        identifierOf(std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(3264, 2));
    EXPECT_EQ(Upgraded.type_id(), 3264U);
    EXPECT_EQ(Upgraded.data(), 2U);

    for (const auto& pObject : std::vector<std::shared_ptr<IGameActionContext>>{
             nullptr, std::make_shared<TObjectCreatureGameActionContext>(7),
             std::make_shared<TLocationInventoryGameActionContext>(1)})
    {
        const pb::ObjectIdentifier Identifier = identifierOf(pObject);
        EXPECT_FALSE(Identifier.has_type_id());
        EXPECT_FALSE(Identifier.has_data());
    }
}

} // namespace
} // namespace norva::test
