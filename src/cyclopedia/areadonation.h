#pragma once

#include <cstdint>

namespace norva::cyclopedia
{

// What was donated to one area of the cyclopedia map.
struct TAreaDonation
{
    uint16_t areaId = 0;
    bool donationFlag = false;
    uint64_t donatedAmount = 0;
};

} // namespace norva::cyclopedia
