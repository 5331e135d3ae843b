#pragma once

#include <QString>

#include <cstdint>

namespace norva::cyclopedia
{

// The rent of a rented house; it stays while a transfer or a move-out is pending.
struct THouseRentInformation
{
    QString renterName;
    // Seconds since 1970-01-01 UTC.
    uint32_t paidUntil = 0;
    // The character is the renter.
    bool isOwnHouse = false;
    // 0 when the character may announce moving out, else the reason why not.
    uint8_t moveOutErrorCode = 0;
    // 0 when the character may arrange a transfer, else the reason why not.
    uint8_t transferErrorCode = 0;
};

} // namespace norva::cyclopedia
