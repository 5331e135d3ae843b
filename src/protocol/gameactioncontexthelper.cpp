#include "protocol/gameactioncontexthelper.h"

#include "input/actions/liquidobjectapperancetypegameactioncontext.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationdepotsearchgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/actions/upgradeableobjectapperancetypegameactioncontext.h"
#include "protocol/protobufobjectpositionhelper.h"

#include "protobuf/protocol/objectrecords.pb.h"

namespace norva::protocol
{
namespace
{

namespace pb = norva::protobuf::protocol;
using norva::input::IGameActionContext;

template <typename TContext>
const TContext& as(const IGameActionContext& Context)
{
    return dynamic_cast<const TContext&>(Context);
}

} // namespace

TGameActionContextHelper::~TGameActionContextHelper() = default;

void TGameActionContextHelper::fillObjectPosition(const std::shared_ptr<IGameActionContext>& Location,
                                                  pb::ObjectPosition& Position) const
{
    if (!Location)
    {
        return;
    }
    switch (Location->getContextType())
    {
    case IGameActionContext::LocationInventory:
        // Slots the schema does not name are sent as they are; the server judges them.
        Position.mutable_inventory_position()->set_slot(static_cast<pb::INVENTORY_POSITION>(
            as<norva::input::TLocationInventoryGameActionContext>(*Location).getInventorySlot()));
        break;
    case IGameActionContext::LocationContainerWithSlot:
    {
        const auto& Container = as<norva::input::TLocationContainerWithSlotGameActionContext>(*Location);
        pb::ContainerObjectPosition* const pContainer = Position.mutable_container_position();
        pContainer->set_container_id(Container.getContainerID());
        switch (Container.getSlot())
        {
        case norva::input::TLocationContainerWithSlotGameActionContext::ParentContainerSlot:
            pContainer->set_move_up(true);
            break;
        case norva::input::TLocationContainerWithSlotGameActionContext::AnySlot:
            pContainer->set_any_slot(true);
            break;
        default:
            pContainer->set_slot_index(static_cast<uint32_t>(Container.getSlot()));
            break;
        }
        break;
    }
    case IGameActionContext::LocationWorldMapCoordinate:
        setWorldmapObjectPosition(Position,
                                  as<norva::input::TLocationWorldMapCoordinateContext>(*Location).getCoordinate())
            .mutable_worldmap_position()
            ->clear_stack_position();
        break;
    case IGameActionContext::LocationWorldMapCoordinateWithStackPosition:
    {
        const auto& Field = as<norva::input::TLocationWorldMapCoordinateWithStackPositionContext>(*Location);
        setWorldmapObjectPosition(Position, Field.getCoordinate())
            .mutable_worldmap_position()
            ->set_stack_position(Field.getStackPosition());
        break;
    }
    case IGameActionContext::LocationUnknown:
        Position.set_unknown_position(true);
        break;
    case IGameActionContext::LocationDepotSearchDepotItem:
        Position.mutable_depot_search_depot_position()->set_index(
            static_cast<uint32_t>(as<norva::input::TLocationDepotSearchGameActionContext>(*Location).getIndex()));
        break;
    case IGameActionContext::LocationDepotSearchInboxItem:
        Position.mutable_depot_search_inbox_position()->set_index(
            static_cast<uint32_t>(as<norva::input::TLocationDepotSearchGameActionContext>(*Location).getIndex()));
        break;
    default:
        break;
    }
}

void TGameActionContextHelper::fillObjectIdentifier(const std::shared_ptr<IGameActionContext>& Object,
                                                    pb::ObjectIdentifier& Identifier) const
{
    if (!Object || Object->getContextType() != IGameActionContext::ObjectAppearanceType)
    {
        return;
    }
    const auto& Type = as<norva::input::TObjectApperanceTypeGameActionContext>(*Object);
    Identifier.set_type_id(Type.getAppearanceTypeID());
    switch (Type.getAppearanceVariant())
    {
    case norva::input::TObjectApperanceTypeGameActionContext::LiquidObject:
        Identifier.set_data(as<norva::input::TLiquidObjectApperanceTypeGameActionContext>(Type).getVariantValue());
        break;
    case norva::input::TObjectApperanceTypeGameActionContext::UpgradeableObject:
        Identifier.set_data(as<norva::input::TUpgradeableObjectApperanceTypeGameActionContext>(Type).getVariantValue());
        break;
    default:
        break;
    }
}

} // namespace norva::protocol
