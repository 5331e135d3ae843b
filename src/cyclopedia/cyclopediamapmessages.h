#pragma once

namespace norva::protobuf::protocol
{
class GameserverMessageCyclopediaMapData;
}

namespace norva::cyclopedia
{

class TCyclopediaMapStorage;

// The cyclopedia protocol handler's conversion of a cyclopedia map data message into the map
// storage. Of an area unlock, a raid and an imminent raid only the first present counts; the
// viewpoints, passages, sub-area creatures, race knowledge, donations and the player's area follow
// in this order. An exploration or viewpoint state outside 0 to 3 respectively 0 to 1 throws
// std::runtime_error "unhandled enum value": an area unlock then changes nothing, viewpoints keep
// what came before the bad one, and nothing later in the message is applied.
void applyCyclopediaMapDataMessage(const norva::protobuf::protocol::GameserverMessageCyclopediaMapData& Message,
                                   TCyclopediaMapStorage& MapStorage);

} // namespace norva::cyclopedia
