#include "cyclopedia/housemessages.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/housesstorage.h"
#include "protobuf/protocol/gameserver_house.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"

namespace norva::cyclopedia
{

namespace housepb = norva::protobuf::protocol;

void applyCyclopediaStaticHouseDataMessage(const housepb::GameserverMessageCyclopediaStaticHouseData& Message,
                                           const std::shared_ptr<THousesStorage>& pHousesStorage,
                                           TCyclopediaMapStaticDataStorage* pMapStaticData)
{
    THousesStorage& Storage = *pHousesStorage;
    Storage.setCharacterHousesInfo(Message.character_house_value(), uint8_t(Message.character_house_byte_1()),
                                   uint8_t(Message.character_house_byte_2()),
                                   uint8_t(Message.character_house_byte_3()));
    Storage.setHousesLimits(uint8_t(Message.house_limit_1()), uint8_t(Message.house_limit_2()),
                            uint8_t(Message.house_limit_3()));
    for (const uint32_t HouseId : Message.house_ids_flag_0())
    {
        Storage.setHouseMapStatus(HouseId, 0);
    }
    for (const uint32_t HouseId : Message.house_ids_flag_1())
    {
        Storage.setHouseMapStatus(HouseId, 1);
    }
    if (pMapStaticData)
    {
        pMapStaticData->updateHouseMarkers(pHousesStorage);
    }
}

void applyCyclopediaCurrentHouseDataMessage(const housepb::GameserverMessageCyclopediaCurrentHouseData& Message,
                                            THousesStorage& HousesStorage)
{
    if (Message.houses_size() == 0)
    {
        return;
    }
    HousesStorage.beginHousesUpdate();
    for (const housepb::HouseData& House : Message.houses())
    {
        const THouseID HouseId = House.house_id();
        HousesStorage.setHouseRentable(HouseId, House.is_rentable());
        // The enumeration may hold a value outside the schema; it is read as a number.
        const int State = int(House.state());
        const auto setRented = [&]
        {
            const bool OwnHouse = House.is_own_house();
            HousesStorage.setHouseRented(HouseId, QString::fromStdString(House.renter_name()), House.paid_until(),
                                         OwnHouse, OwnHouse ? uint8_t(House.disable_move_out_reason()) : uint8_t(0),
                                         OwnHouse ? uint8_t(House.disable_transfer_reason()) : uint8_t(0));
        };
        switch (State)
        {
        case HouseStateAuctioned:
        {
            const QString Bidder = QString::fromStdString(House.highest_bidder_name());
            const bool OwnLimitSet = House.own_bid_limit_set();
            HousesStorage.setHouseAuctioned(HouseId, Bidder, OwnLimitSet, uint8_t(House.disable_bid_reason()),
                                            House.auction_end(), Bidder.isEmpty() ? 0 : int64_t(House.highest_bid()),
                                            OwnLimitSet ? int64_t(House.own_bid_limit()) : 0);
            break;
        }
        case HouseStateUnoccupied:
            HousesStorage.setHouseUnoccupied(HouseId);
            break;
        case HouseStateRented:
            setRented();
            break;
        case HouseStateTransferPending:
            setRented();
            HousesStorage.setHouseTransferPending(
                HouseId, House.transfer_time(), QString::fromStdString(House.new_owner_name()),
                House.has_new_owner_accepted(), int64_t(House.transfer_price()), House.is_house_offered_to_me(),
                uint8_t(House.disable_accept_transfer_reason()), uint8_t(House.disable_reject_transfer_reason()),
                uint8_t(House.disable_cancel_transfer_reason()));
            break;
        case HouseStateMoveOutPending:
            setRented();
            HousesStorage.setHouseMoveOutPending(HouseId, House.move_out_time(),
                                                 uint8_t(House.disable_cancel_move_out_reason()));
            break;
        default:
            break;
        }
    }
    HousesStorage.endHousesUpdate();
}

void applyLoginSuccessRentAdjustment(const housepb::GameserverMessageLoginSuccess& Message,
                                     THousesStorage& HousesStorage)
{
    HousesStorage.setRentAdjustmentPercent(
        int(Message.tournament_world_type()) != 0 ? double(Message.tournament_factor_percent()) * 0.01 : 1.0);
}

} // namespace norva::cyclopedia
