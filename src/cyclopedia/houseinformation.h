#pragma once

#include "cyclopedia/houseauctioninformation.h"
#include "cyclopedia/housemoveoutinformation.h"
#include "cyclopedia/houserentinformation.h"
#include "cyclopedia/housestate.h"
#include "cyclopedia/housetransferinformation.h"
#include "cyclopedia/staticdata.h"

#include <QString>

#include <optional>

namespace norva::cyclopedia
{

// What the client knows of one house: its fixed description and its current situation. The
// auction part exists only while the house is auctioned, the rent part while it is rented (also
// with a transfer or a move-out pending), the transfer and move-out parts only in their states.
// A plain value; the houses list keeps copies.
struct THouseInformation
{
    EHouseState state = HouseStateUnknown;
    // False while the house is scheduled for renovation.
    bool isRentable = true;
    std::optional<THouseAuctionInformation> auction;
    std::optional<THouseRentInformation> rent;
    std::optional<THouseTransferInformation> transfer;
    std::optional<THouseMoveOutInformation> moveOut;
    TStaticHouse staticData;
    // The house's status on the cyclopedia map: 0 owned, 1 auctioned, 2 not auctionable.
    int32_t mapStatus = 2;

    // Each part when present, else a value with every field empty.
    THouseAuctionInformation getAuctionInformation() const { return auction.value_or(THouseAuctionInformation()); }
    THouseRentInformation getRentInformation() const { return rent.value_or(THouseRentInformation()); }
    THouseTransferInformation getTransferInformation() const { return transfer.value_or(THouseTransferInformation()); }
    THouseMoveOutInformation getMoveOutInformation() const { return moveOut.value_or(THouseMoveOutInformation()); }

    // Back to the state of no current data; rentability, map status and the static part stay.
    void clear();

    // The one-line status text of the houses list; the renter's name is escaped, since the text
    // holds markup.
    QString getShortStatusString() const;
};

} // namespace norva::cyclopedia
