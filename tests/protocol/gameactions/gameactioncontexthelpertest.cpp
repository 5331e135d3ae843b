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

namespace proto = norva::protobuf::protocol;
using namespace norva::input;
using norva::worldmap::TWorldMapCoordinate;

proto::ObjectPosition positionOf(const std::shared_ptr<IGameActionContext>& Location)
{
    proto::ObjectPosition Position;
    norva::protocol::TGameActionContextHelper().fillObjectPosition(Location, Position);
    return Position;
}

TEST(GameActionContextHelperTest, ContainerSlots)
{
    struct TCase
    {
        int32_t slot;
        proto::ContainerObjectPosition::SlotChoiceCase choice;
    };
    for (const TCase& Case :
         {TCase{3, proto::ContainerObjectPosition::kSlotIndex}, TCase{253, proto::ContainerObjectPosition::kSlotIndex},
          TCase{254, proto::ContainerObjectPosition::kMoveUp}, TCase{255, proto::ContainerObjectPosition::kAnySlot}})
    {
        SCOPED_TRACE(Case.slot);
        const proto::ObjectPosition Position =
            positionOf(std::make_shared<TLocationContainerWithSlotGameActionContext>(9, Case.slot, true, true));
        ASSERT_EQ(Position.position_case(), proto::ObjectPosition::kContainerPosition);
        const proto::ContainerObjectPosition& Container = Position.container_position();
        EXPECT_EQ(Container.container_id(), 9U);
        ASSERT_EQ(Container.slot_choice_case(), Case.choice);
        if (Case.choice == proto::ContainerObjectPosition::kSlotIndex)
        {
            EXPECT_EQ(Container.slot_index(), static_cast<uint32_t>(Case.slot));
        }
        else
        {
            EXPECT_TRUE(Case.choice == proto::ContainerObjectPosition::kMoveUp ? Container.move_up()
                                                                               : Container.any_slot());
        }
    }
}

TEST(GameActionContextHelperTest, PositionsOfTheOtherLocations)
{
    const TWorldMapCoordinate Field(32000, 31000, 7);

    const proto::ObjectPosition Inventory = positionOf(std::make_shared<TLocationInventoryGameActionContext>(5));
    ASSERT_EQ(Inventory.position_case(), proto::ObjectPosition::kInventoryPosition);
    EXPECT_EQ(Inventory.inventory_position().slot(), proto::INVENTORY_POSITION_RIGHT_HAND);

    const proto::ObjectPosition Plain = positionOf(std::make_shared<TLocationWorldMapCoordinateContext>(Field));
    ASSERT_EQ(Plain.position_case(), proto::ObjectPosition::kWorldmapPosition);
    EXPECT_EQ(Plain.worldmap_position().coordinate().x(), 32000U);
    EXPECT_EQ(Plain.worldmap_position().coordinate().y(), 31000U);
    EXPECT_EQ(Plain.worldmap_position().coordinate().z(), 7U);
    EXPECT_FALSE(Plain.worldmap_position().has_stack_position());

    const proto::ObjectPosition Stacked =
        positionOf(std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(Field, 3));
    ASSERT_EQ(Stacked.position_case(), proto::ObjectPosition::kWorldmapPosition);
    EXPECT_EQ(Stacked.worldmap_position().coordinate().x(), 32000U);
    EXPECT_EQ(Stacked.worldmap_position().stack_position(), 3U);

    const proto::ObjectPosition Unknown = positionOf(std::make_shared<TLocationUnknownContext>());
    ASSERT_EQ(Unknown.position_case(), proto::ObjectPosition::kUnknownPosition);
    EXPECT_TRUE(Unknown.unknown_position());

    const proto::ObjectPosition Depot = positionOf(std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(4));
    ASSERT_EQ(Depot.position_case(), proto::ObjectPosition::kDepotSearchDepotPosition);
    EXPECT_EQ(Depot.depot_search_depot_position().index(), 4U);

    const proto::ObjectPosition Inbox = positionOf(std::make_shared<TLocationDepotSearchInboxItemGameActionContext>(6));
    ASSERT_EQ(Inbox.position_case(), proto::ObjectPosition::kDepotSearchInboxPosition);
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
        const proto::ObjectPosition Position = positionOf(pLocation);
        EXPECT_EQ(Position.position_case(), proto::ObjectPosition::POSITION_NOT_SET);
        EXPECT_EQ(Position.ByteSizeLong(), 0U);
    }
}

TEST(GameActionContextHelperTest, ObjectIdentifiers)
{
    const norva::protocol::TGameActionContextHelper Helper;
    const auto identifierOf = [&Helper](const std::shared_ptr<IGameActionContext>& Object)
    {
        proto::ObjectIdentifier Identifier;
        Helper.fillObjectIdentifier(Object, Identifier);
        return Identifier;
    };

    const proto::ObjectIdentifier Plain = identifierOf(std::make_shared<TObjectApperanceTypeGameActionContext>(3031));
    EXPECT_EQ(Plain.type_id(), 3031U);
    EXPECT_FALSE(Plain.has_data());

    const proto::ObjectIdentifier Liquid =
        identifierOf(std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 7));
    EXPECT_EQ(Liquid.type_id(), 2874U);
    ASSERT_TRUE(Liquid.has_data());
    EXPECT_EQ(Liquid.data(), 7U);

    const proto::ObjectIdentifier Upgraded =
        identifierOf(std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(3264, 2));
    EXPECT_EQ(Upgraded.type_id(), 3264U);
    EXPECT_EQ(Upgraded.data(), 2U);

    for (const auto& pObject : std::vector<std::shared_ptr<IGameActionContext>>{
             nullptr, std::make_shared<TObjectCreatureGameActionContext>(7),
             std::make_shared<TLocationInventoryGameActionContext>(1)})
    {
        const proto::ObjectIdentifier Identifier = identifierOf(pObject);
        EXPECT_FALSE(Identifier.has_type_id());
        EXPECT_FALSE(Identifier.has_data());
    }
}

} // namespace
} // namespace norva::test
