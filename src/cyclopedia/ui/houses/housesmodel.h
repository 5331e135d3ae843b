#pragma once

#include "cyclopedia/characterhousesinfo.h"
#include "cyclopedia/houseinformation.h"
#include "cyclopedia/houseslimits.h"
#include "shared/rowwisevectorlistmodel.h"

namespace norva::cyclopedia
{

// The houses of the houses storage as a list for QML: every field of a house as a role, with the
// ready-made status, date and error texts. The character's house counts, the limits and the rent
// factor are kept beside the records; the counts and limits are read when a view asks for the bid
// error text and announce nothing themselves.
class THousesModel : public ::shared::TRowWiseVectorListModel<norva::cyclopedia::THouseInformation>
{
    Q_OBJECT

public:
    enum ERoles
    {
        HouseIdRole = 257,
        NameRole,
        SizeRole,
        MaxBedsRole,
        RentRole,
        StateRole,
        TownRole,
        DescriptionRole,
        IsGuildHallRole,
        IsShopRole,
        IsRentableRole,
        ShortStatusStringRole,
        HasBidsRole,
        HighestBidderNameRole,
        HighestBidRole,
        TimeUntilAuctionEndRole,
        TimeUntilAuctionEndStringRole,
        AuctionEndStringRole,
        AuctionEndStringMultiRole,
        OwnLimitSetRole,
        OwnBidLimitRole,
        DisableBidReasonStringRole,
        RenterNameRole,
        PaidUntilStringRole,
        PaidUntilStringMultiRole,
        IsOwnHouseRole,
        DisableMoveOutReasonStringRole,
        DisableTransferReasonStringRole,
        TransferTimestampStringRole,
        TransferTimestampStringMultiRole,
        NewOwnerNameRole,
        HasNewOwnerAcceptedRole,
        TransferPriceRole,
        IsHouseOfferedToMeRole,
        DisableAcceptTransferReasonStringRole,
        DisableRejectTransferReasonStringRole,
        DisableCancelTransferReasonStringRole,
        MoveOutTimestampStringRole,
        MoveOutTimestampStringMultiRole,
        DisableCancelMoveOutReasonStringRole,
    };

    explicit THousesModel(QObject* pParent = nullptr);
    ~THousesModel() override;

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setCharacterHousesInfo(const norva::cyclopedia::TCharacterHousesInfo& Info) { m_CharacterHousesInfo = Info; }
    void setHousesLimits(const norva::cyclopedia::THousesLimits& Limits) { m_HousesLimits = Limits; }
    // Announces the rent of every row.
    void setRentAdjustmentPercent(double RentAdjustmentPercent);

    const norva::cyclopedia::TCharacterHousesInfo& getCharacterHousesInfo() const { return m_CharacterHousesInfo; }
    const norva::cyclopedia::THousesLimits& getHousesLimits() const { return m_HousesLimits; }
    double getRentAdjustmentPercent() const { return m_RentAdjustmentPercent; }

    // The static rent times the factor, truncated.
    static uint adjustedRent(const norva::cyclopedia::THouseInformation& House, double RentAdjustmentPercent);

private:
    norva::cyclopedia::TCharacterHousesInfo m_CharacterHousesInfo;
    norva::cyclopedia::THousesLimits m_HousesLimits;
    double m_RentAdjustmentPercent = 1.0;
};

} // namespace norva::cyclopedia
