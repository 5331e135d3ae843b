#pragma once

#include "worldmap/worldmapcoordinate.h"

namespace norva::protobuf::protocol
{
class ObjectPosition;
class ObjectIdentifier;
class Coordinate;
} // namespace norva::protobuf::protocol

namespace norva::protocol
{

// Turns the position of an object in a client message into the coordinate the wire carries:
// map positions as they are, everything else as x 0xFFFF with the place in y and z.
class TProtobufObjectPositionHelper
{
public:
    TProtobufObjectPositionHelper() = default;
    virtual ~TProtobufObjectPositionHelper();

    // Never fails: a position without a known case gives 0, 0, 0.
    virtual norva::worldmap::TWorldMapCoordinate
    getCoordinate(const norva::protobuf::protocol::ObjectPosition& Position) const;
};

// The byte that goes with the coordinate: the stack position, inventory slot or container slot;
// 0 where the position has none.
int getObjectPositionIndex(const norva::protobuf::protocol::ObjectPosition& Position,
                           const norva::protobuf::protocol::ObjectIdentifier& Identifier);

norva::worldmap::TWorldMapCoordinate toWorldMapCoordinate(const norva::protobuf::protocol::Coordinate& Coordinate);
// The reverse of toWorldMapCoordinate: Coordinate into Target's x, y and z.
void setCoordinate(norva::protobuf::protocol::Coordinate& Target,
                   const norva::worldmap::TWorldMapCoordinate& Coordinate);

// Makes Position a map position at Coordinate; an existing stack position stays.
norva::protobuf::protocol::ObjectPosition&
setWorldmapObjectPosition(norva::protobuf::protocol::ObjectPosition& Position,
                          const norva::worldmap::TWorldMapCoordinate& Coordinate);

} // namespace norva::protocol
