#pragma once

#include "cyclopedia/characterhousesinfo.h"
#include "cyclopedia/houseslimits.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace norva::cyclopedia
{

// A house timestamp (seconds since 1970-01-01 UTC) as a moment in the server's time zone.
QDateTime houseTimestampToServerTime(std::uint32_t Timestamp);
// The server date text of a house timestamp: "yyyy-MM-dd, HH:mm CET".
QString formatHouseDate(std::uint32_t Timestamp);
// The long server date text and the short one, joined as length variants.
QString formatHouseDateMulti(std::uint32_t Timestamp);

// Why a bid is not possible; empty for code 0. The count and limit texts follow the house type.
QString houseBidErrorText(std::uint8_t Code, const norva::cyclopedia::TCharacterHousesInfo& HousesInfo,
                          const norva::cyclopedia::THousesLimits& Limits, bool IsGuildHall);
// Why an action on the character's own house (move out, transfer, cancellations) is not possible.
QString ownHouseErrorText(std::uint8_t Code);
// Why a transfer offered to the character cannot be accepted or rejected.
QString incomingTransferErrorText(std::uint8_t Code);

} // namespace norva::cyclopedia
