#pragma once

#include "teamfinder/teamfindertypes.h"

namespace norva::protobuf::protocol
{
class TeamFinderSettings;
}

// The team parameters to and from the protocol's team settings message.
namespace norva::teamfinder
{

// Sets every field of the message, present whatever its value; the vocations become a mask of
// bit n for vocation id n, kept within 8 bits.
void teamSettingsToProtobuf(norva::protobuf::protocol::TeamFinderSettings& Message, const TTeamParameters& Parameters);
// Overwrites every field of the record. Absent fields read as 0 (so team size and free slots of
// an empty message are 0, not "not given"); only the vocation ids 1 to 4 are read from the mask;
// an activity type the schema does not know reads as none.
void teamSettingsFromProtobuf(TTeamParameters& Parameters,
                              const norva::protobuf::protocol::TeamFinderSettings& Message);

} // namespace norva::teamfinder
