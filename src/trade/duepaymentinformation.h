#pragma once

#include <QString>

#include <cstdint>

namespace norva::trade
{

// One character-trade payment that the account still owes.
struct TDuePaymentInformation
{
    QString name;
    int32_t dueAmount = 0;
    // Seconds since the epoch.
    uint32_t dueTimestamp = 0;
};

} // namespace norva::trade
