#pragma once

#include "cyclopedia/housestate.h"

#include <QMetaType>

#include <cstdint>

namespace norva::cyclopedia
{

// The server's answer to a house action; 0 on success.
using THouseActionErrorCode = std::uint8_t;

// The player's actions on a house, numbered as in the house action messages (whose 0 asks for
// a town's houses).
enum EHouseAction : std::int32_t
{
    HouseActionNone = -1,
    HouseActionBid = 1,
    HouseActionMoveOut = 2,
    HouseActionTransfer = 3,
    HouseActionCancelMoveOut = 4,
    HouseActionCancelTransfer = 5,
    HouseActionAcceptTransfer = 6,
    HouseActionRejectTransfer = 7,
};

} // namespace norva::cyclopedia

Q_DECLARE_METATYPE(norva::cyclopedia::EHouseAction)
