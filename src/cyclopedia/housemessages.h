#pragma once

#include <memory>

namespace norva::protobuf::protocol
{
class GameserverMessageCyclopediaStaticHouseData;
class GameserverMessageCyclopediaCurrentHouseData;
class GameserverMessageLoginSuccess;
} // namespace norva::protobuf::protocol

namespace norva::cyclopedia
{

class THousesStorage;
class TCyclopediaMapStaticDataStorage;

// The cyclopedia protocol handler's conversions of the house messages into the houses storage.

// The character's house counts and limits, the houses' map status (0 for the first id list, 1
// for the second), and, with map static data given, its house markers rebuilt from the storage.
void applyCyclopediaStaticHouseDataMessage(
    const norva::protobuf::protocol::GameserverMessageCyclopediaStaticHouseData& Message,
    const std::shared_ptr<THousesStorage>& pHousesStorage, TCyclopediaMapStaticDataStorage* pMapStaticData);

// The current state of each house of the message, in one update: one houseInformationChanged for a
// message with houses, nothing for one without. An unknown state changes only the rentability.
void applyCyclopediaCurrentHouseDataMessage(
    const norva::protobuf::protocol::GameserverMessageCyclopediaCurrentHouseData& Message,
    THousesStorage& HousesStorage);

// The rent factor: the message's percentage / 100 on worlds that send one, else 1.
void applyLoginSuccessRentAdjustment(const norva::protobuf::protocol::GameserverMessageLoginSuccess& Message,
                                     THousesStorage& HousesStorage);

} // namespace norva::cyclopedia
