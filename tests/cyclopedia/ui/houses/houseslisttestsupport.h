#pragma once

#include "cyclopedia/houseinformation.h"

#include <QString>

#include <cstdint>

namespace norva::test
{

// A house record with the given static part and state; the parts of the state are present with
// empty values, so a test sets only the fields it looks at.
inline norva::cyclopedia::THouseInformation makeHouseRecord(uint32_t Id, const QString& Name, const QString& Town,
                                                            norva::cyclopedia::EHouseState State,
                                                            bool GuildHall = false)
{
    using namespace norva::cyclopedia;
    THouseInformation House;
    House.staticData.Id = Id;
    House.staticData.Name = Name;
    House.staticData.Town = Town;
    House.staticData.GuildHall = GuildHall;
    House.state = State;
    switch (State)
    {
    case HouseStateAuctioned:
        House.auction = THouseAuctionInformation();
        break;
    case HouseStateTransferPending:
        House.transfer = THouseTransferInformation();
        House.rent = THouseRentInformation();
        break;
    case HouseStateMoveOutPending:
        House.moveOut = THouseMoveOutInformation();
        House.rent = THouseRentInformation();
        break;
    case HouseStateRented:
        House.rent = THouseRentInformation();
        break;
    default:
        break;
    }
    return House;
}

} // namespace norva::test
