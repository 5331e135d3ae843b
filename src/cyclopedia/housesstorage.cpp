#include "cyclopedia/housesstorage.h"

#include "shared/clockservice.h"

#include <QDateTime>
#include <QDebug>

#include <stdexcept>

namespace norva::cyclopedia
{

namespace
{

const THouseInformation& unknownHouse()
{
    static const THouseInformation Unknown = []
    {
        THouseInformation House;
        House.staticData = findStaticHouseData(0);
        return House;
    }();
    return Unknown;
}

void logDroppedUpdate(THouseID HouseId)
{
    qWarning().noquote() << "Dropped an update of house" << HouseId << "that the static data does not hold";
}

} // namespace

THousesStorage::THousesStorage(std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
    for (const TStaticHouse& Static : getStaticHouses())
    {
        THouseInformation House;
        House.staticData = Static;
        m_Houses.push_back(House);
        m_Towns << Static.Town;
    }
    m_Towns.removeDuplicates();
    m_Towns.sort(Qt::CaseSensitive);
}

THousesStorage::~THousesStorage() = default;

const THousesStorage::THouses& THousesStorage::getHouses() const
{
    return m_Houses;
}

const QStringList& THousesStorage::getTowns() const
{
    return m_Towns;
}

TCharacterHousesInfo THousesStorage::getCharacterHousesInfo() const
{
    return m_CharacterHousesInfo;
}

THousesLimits THousesStorage::getHousesLimits() const
{
    return m_HousesLimits;
}

double THousesStorage::getRentAdjustmentPercent() const
{
    return m_RentAdjustmentPercent;
}

void THousesStorage::setCharacterHousesInfo(uint32_t Timestamp, uint8_t OverallCount, uint8_t HouseCount,
                                            uint8_t GuildHallCount)
{
    m_CharacterHousesInfo = TCharacterHousesInfo{Timestamp, OverallCount, HouseCount, GuildHallCount};
    emit characterHousesInfoChanged();
}

void THousesStorage::setHousesLimits(uint8_t OverallLimit, uint8_t HouseLimit, uint8_t GuildHallLimit)
{
    m_HousesLimits = THousesLimits{OverallLimit, HouseLimit, GuildHallLimit};
    emit housesLimitsChanged();
}

void THousesStorage::setRentAdjustmentPercent(double RentAdjustmentPercent)
{
    if (RentAdjustmentPercent == m_RentAdjustmentPercent)
    {
        return;
    }
    m_RentAdjustmentPercent = RentAdjustmentPercent;
    emit rentAdjusmentPercentChanaged();
}

void THousesStorage::beginHousesUpdate()
{
    m_Updating = true;
}

THouseInformation* THousesStorage::findHouse(THouseID HouseId)
{
    for (THouseInformation& House : m_Houses)
    {
        if (House.staticData.Id == HouseId)
        {
            return &House;
        }
    }
    logDroppedUpdate(HouseId);
    return nullptr;
}

const THouseInformation& THousesStorage::setHouseRentable(THouseID HouseId, bool IsRentable)
{
    THouseInformation* pHouse = findHouse(HouseId);
    if (!pHouse)
    {
        return unknownHouse();
    }
    pHouse->isRentable = IsRentable;
    return *pHouse;
}

void THousesStorage::setHouseUnoccupied(THouseID HouseId)
{
    if (THouseInformation* pHouse = findHouse(HouseId))
    {
        pHouse->clear();
        pHouse->state = HouseStateUnoccupied;
    }
}

const THouseInformation& THousesStorage::setHouseMapStatus(THouseID HouseId, int32_t Status)
{
    THouseInformation* pHouse = findHouse(HouseId);
    if (!pHouse)
    {
        return unknownHouse();
    }
    pHouse->mapStatus = Status;
    return *pHouse;
}

void THousesStorage::setHouseAuctioned(THouseID HouseId, const QString& HighestBidderName, bool OwnLimitSet,
                                       uint8_t BidErrorCode, uint32_t AuctionEnd, int64_t HighestBid,
                                       int64_t OwnBidLimit)
{
    THouseInformation* pHouse = findHouse(HouseId);
    if (!pHouse)
    {
        return;
    }
    // Both times as unsigned 32-bit seconds, their difference signed.
    const uint32_t Now = uint32_t(m_pClock->currentDateTime().toMSecsSinceEpoch() / 1000);
    THouseAuctionInformation Auction;
    Auction.highestBidderName = HighestBidderName;
    Auction.ownLimitSet = OwnLimitSet;
    Auction.bidErrorCode = BidErrorCode;
    Auction.auctionEnd = AuctionEnd;
    Auction.secondsUntilAuctionEnd = int64_t(AuctionEnd) - int64_t(Now);
    Auction.highestBid = HighestBid;
    Auction.ownBidLimit = OwnBidLimit;
    pHouse->clear();
    pHouse->state = HouseStateAuctioned;
    pHouse->auction = Auction;
}

void THousesStorage::setHouseRented(THouseID HouseId, const QString& RenterName, uint32_t PaidUntil, bool IsOwnHouse,
                                    uint8_t MoveOutErrorCode, uint8_t TransferErrorCode)
{
    THouseInformation* pHouse = findHouse(HouseId);
    if (!pHouse)
    {
        return;
    }
    pHouse->clear();
    pHouse->state = HouseStateRented;
    pHouse->rent = THouseRentInformation{RenterName, PaidUntil, IsOwnHouse, MoveOutErrorCode, TransferErrorCode};
}

void THousesStorage::setHouseTransferPending(THouseID HouseId, uint32_t TransferTimestamp, const QString& NewOwnerName,
                                             bool HasNewOwnerAccepted, int64_t TransferPrice, bool IsHouseOfferedToMe,
                                             uint8_t AcceptTransferErrorCode, uint8_t RejectTransferErrorCode,
                                             uint8_t CancelTransferErrorCode)
{
    THouseInformation* pHouse = findHouse(HouseId);
    if (!pHouse)
    {
        return;
    }
    if (pHouse->state != HouseStateRented)
    {
        throw std::runtime_error("TransferPending state must extend rented state");
    }
    pHouse->state = HouseStateTransferPending;
    pHouse->transfer =
        THouseTransferInformation{TransferTimestamp,       NewOwnerName,           HasNewOwnerAccepted,
                                  TransferPrice,           IsHouseOfferedToMe,     AcceptTransferErrorCode,
                                  RejectTransferErrorCode, CancelTransferErrorCode};
}

void THousesStorage::setHouseMoveOutPending(THouseID HouseId, uint32_t MoveOutTimestamp, uint8_t CancelMoveOutErrorCode)
{
    THouseInformation* pHouse = findHouse(HouseId);
    if (!pHouse)
    {
        return;
    }
    if (pHouse->state != HouseStateRented)
    {
        throw std::runtime_error("MoveOutPending state must extend rented state");
    }
    pHouse->state = HouseStateMoveOutPending;
    pHouse->moveOut = THouseMoveOutInformation{MoveOutTimestamp, CancelMoveOutErrorCode};
}

void THousesStorage::endHousesUpdate()
{
    if (!m_Updating)
    {
        return;
    }
    m_Updating = false;
    emit houseInformationChanged();
}

void THousesStorage::resetHouseStates()
{
    for (THouseInformation& House : m_Houses)
    {
        House.clear();
    }
    emit houseInformationChanged();
}

const THouseInformation& THousesStorage::getHouse(THouseID HouseId) const
{
    for (const THouseInformation& House : m_Houses)
    {
        if (House.staticData.Id == HouseId)
        {
            return House;
        }
    }
    return unknownHouse();
}

} // namespace norva::cyclopedia

#include "moc_housesstorage.cpp"
