#pragma once

#include <QString>

#include <cstdint>

namespace norva::cyclopedia
{

// A transfer of a rented house to another character.
struct THouseTransferInformation
{
    // Seconds since 1970-01-01 UTC.
    uint32_t transferTimestamp = 0;
    QString newOwnerName;
    bool hasNewOwnerAccepted = false;
    int64_t transferPrice = 0;
    // The character is the new owner.
    bool isHouseOfferedToMe = false;
    // 0 when the action is possible, else the reason why not.
    uint8_t acceptTransferErrorCode = 0;
    uint8_t rejectTransferErrorCode = 0;
    uint8_t cancelTransferErrorCode = 0;
};

} // namespace norva::cyclopedia
