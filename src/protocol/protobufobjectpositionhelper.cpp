#include "protocol/protobufobjectpositionhelper.h"

#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

namespace norva::protocol
{

using norva::protobuf::protocol::ContainerObjectPosition;
using norva::protobuf::protocol::ObjectPosition;

namespace
{
constexpr int32_t NotOnMapX = 0xFFFF;
constexpr int32_t DepotSearchDepotY = 0x20;
constexpr int32_t DepotSearchInboxY = 0x21;
constexpr int32_t ContainerBaseY = 0x40;
constexpr int32_t ContainerMoveUpZ = 254;
constexpr int32_t ContainerAnySlotZ = 255;
} // namespace

TProtobufObjectPositionHelper::~TProtobufObjectPositionHelper() = default;

norva::worldmap::TWorldMapCoordinate TProtobufObjectPositionHelper::getCoordinate(const ObjectPosition& Position) const
{
    switch (Position.position_case())
    {
    case ObjectPosition::kWorldmapPosition:
        return toWorldMapCoordinate(Position.worldmap_position().coordinate());
    case ObjectPosition::kInventoryPosition:
        return {NotOnMapX, static_cast<int32_t>(Position.inventory_position().slot()), 0};
    case ObjectPosition::kContainerPosition:
    {
        const ContainerObjectPosition& container = Position.container_position();
        int32_t z = 0;
        switch (container.slot_choice_case())
        {
        case ContainerObjectPosition::kMoveUp:
            z = container.move_up() ? ContainerMoveUpZ : 0;
            break;
        case ContainerObjectPosition::kAnySlot:
            z = container.any_slot() ? ContainerAnySlotZ : 0;
            break;
        case ContainerObjectPosition::kSlotIndex:
            z = static_cast<int32_t>(container.slot_index());
            break;
        default:
            break;
        }
        return {NotOnMapX, ContainerBaseY + static_cast<int32_t>(container.container_id()), z};
    }
    case ObjectPosition::kDepotSearchDepotPosition:
        return {NotOnMapX, DepotSearchDepotY, static_cast<int32_t>(Position.depot_search_depot_position().index())};
    case ObjectPosition::kDepotSearchInboxPosition:
        return {NotOnMapX, DepotSearchInboxY, static_cast<int32_t>(Position.depot_search_inbox_position().index())};
    case ObjectPosition::kUnknownPosition:
        return Position.unknown_position() ? norva::worldmap::TWorldMapCoordinate(NotOnMapX, 0, 0)
                                           : norva::worldmap::TWorldMapCoordinate();
    default:
        return {};
    }
}

int getObjectPositionIndex(const ObjectPosition& Position,
                           const norva::protobuf::protocol::ObjectIdentifier& Identifier)
{
    switch (Position.position_case())
    {
    case ObjectPosition::kWorldmapPosition:
        return static_cast<int>(Position.worldmap_position().stack_position());
    case ObjectPosition::kInventoryPosition:
        return static_cast<int>(Position.inventory_position().slot());
    case ObjectPosition::kContainerPosition:
        return Position.container_position().slot_choice_case() == ContainerObjectPosition::kSlotIndex
                   ? static_cast<int>(Position.container_position().slot_index())
                   : 0;
    case ObjectPosition::kUnknownPosition:
        return Position.unknown_position() && Identifier.has_data() ? static_cast<int>(Identifier.data()) : 0;
    default:
        return 0;
    }
}

norva::worldmap::TWorldMapCoordinate toWorldMapCoordinate(const norva::protobuf::protocol::Coordinate& Coordinate)
{
    return {static_cast<int32_t>(Coordinate.x()), static_cast<int32_t>(Coordinate.y()),
            static_cast<int32_t>(Coordinate.z())};
}

void setCoordinate(norva::protobuf::protocol::Coordinate& Target,
                   const norva::worldmap::TWorldMapCoordinate& Coordinate)
{
    Target.set_x(static_cast<uint32_t>(Coordinate.getX()));
    Target.set_y(static_cast<uint32_t>(Coordinate.getY()));
    Target.set_z(static_cast<uint32_t>(Coordinate.getZ()));
}

ObjectPosition& setWorldmapObjectPosition(ObjectPosition& Position,
                                          const norva::worldmap::TWorldMapCoordinate& Coordinate)
{
    norva::protobuf::protocol::Coordinate* coordinate = Position.mutable_worldmap_position()->mutable_coordinate();
    coordinate->set_x(static_cast<uint32_t>(Coordinate.getX()));
    coordinate->set_y(static_cast<uint32_t>(Coordinate.getY()));
    coordinate->set_z(static_cast<uint32_t>(Coordinate.getZ()));
    return Position;
}

} // namespace norva::protocol
