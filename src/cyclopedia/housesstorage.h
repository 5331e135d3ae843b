#pragma once

#include "cyclopedia/characterhousesinfo.h"
#include "cyclopedia/houseinformation.h"
#include "cyclopedia/houseslimits.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace shared
{
class IClockService;
}

namespace norva::cyclopedia
{

// The game world's houses for one game session: one record per house of the static data, in
// ascending id order, with the current situation the game server reported last, the character's
// own house counts and limits, and the factor applied to every rent. The cyclopedia protocol
// handler writes it; the houses tab and the map's house markers read it. The per-house setters
// emit nothing: a batch begun with beginHousesUpdate is announced once by endHousesUpdate. An
// update for a house id the static data does not hold is dropped. GUI thread only.
class THousesStorage : public QObject
{
    Q_OBJECT

public:
    using THouses = std::vector<THouseInformation>;

    // Takes the houses from the static data tables as they are now.
    explicit THousesStorage(std::shared_ptr<::shared::IClockService> pClock);
    ~THousesStorage() override;

    virtual const THouses& getHouses() const;
    // Every town a house names, once each, sorted case-sensitively.
    virtual const QStringList& getTowns() const;
    virtual TCharacterHousesInfo getCharacterHousesInfo() const;
    virtual THousesLimits getHousesLimits() const;
    // A factor despite its name: 1.5 for rents raised by half.
    virtual double getRentAdjustmentPercent() const;
    virtual void setCharacterHousesInfo(uint32_t Timestamp, uint8_t OverallCount, uint8_t HouseCount,
                                        uint8_t GuildHallCount);
    virtual void setHousesLimits(uint8_t OverallLimit, uint8_t HouseLimit, uint8_t GuildHallLimit);
    virtual void setRentAdjustmentPercent(double RentAdjustmentPercent);
    virtual void beginHousesUpdate();
    virtual const THouseInformation& setHouseRentable(THouseID HouseId, bool IsRentable);
    virtual void setHouseUnoccupied(THouseID HouseId);
    virtual const THouseInformation& setHouseMapStatus(THouseID HouseId, int32_t Status);
    virtual void setHouseAuctioned(THouseID HouseId, const QString& HighestBidderName, bool OwnLimitSet,
                                   uint8_t BidErrorCode, uint32_t AuctionEnd, int64_t HighestBid, int64_t OwnBidLimit);
    virtual void setHouseRented(THouseID HouseId, const QString& RenterName, uint32_t PaidUntil, bool IsOwnHouse,
                                uint8_t MoveOutErrorCode, uint8_t TransferErrorCode);
    // The house must be rented; otherwise throws std::runtime_error and changes nothing.
    virtual void setHouseTransferPending(THouseID HouseId, uint32_t TransferTimestamp, const QString& NewOwnerName,
                                         bool HasNewOwnerAccepted, int64_t TransferPrice, bool IsHouseOfferedToMe,
                                         uint8_t AcceptTransferErrorCode, uint8_t RejectTransferErrorCode,
                                         uint8_t CancelTransferErrorCode);
    // The house must be rented; otherwise throws std::runtime_error and changes nothing.
    virtual void setHouseMoveOutPending(THouseID HouseId, uint32_t MoveOutTimestamp, uint8_t CancelMoveOutErrorCode);
    virtual void endHousesUpdate();
    // Every house back to no current data; always announced.
    virtual void resetHouseStates();
    // The house's record, or for an unknown id a record of no current data whose static part is
    // the table's answer for id 0.
    virtual const THouseInformation& getHouse(THouseID HouseId) const;

signals:
    void houseInformationChanged();
    void characterHousesInfoChanged();
    void housesLimitsChanged();
    void rentAdjusmentPercentChanaged();

private:
    // The stored record of the id; null for an id the static data does not hold.
    THouseInformation* findHouse(THouseID HouseId);

    std::shared_ptr<::shared::IClockService> m_pClock;
    THouses m_Houses;
    QStringList m_Towns;
    TCharacterHousesInfo m_CharacterHousesInfo;
    THousesLimits m_HousesLimits;
    double m_RentAdjustmentPercent = 1.0;
    bool m_Updating = false;
};

} // namespace norva::cyclopedia
