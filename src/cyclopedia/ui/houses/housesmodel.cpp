#include "cyclopedia/ui/houses/housesmodel.h"

#include "cyclopedia/ui/houses/houseerrortexts.h"
#include "shared/timeformatting.h"

#include <algorithm>

namespace norva::cyclopedia
{

using norva::cyclopedia::THouseInformation;

THousesModel::THousesModel(QObject* pParent)
    : TRowWiseVectorListModel(pParent)
{
}

THousesModel::~THousesModel() = default;

uint THousesModel::adjustedRent(const THouseInformation& House, double RentAdjustmentPercent)
{
    return uint(double(uint32_t(House.staticData.Rent)) * RentAdjustmentPercent);
}

void THousesModel::setRentAdjustmentPercent(double RentAdjustmentPercent)
{
    m_RentAdjustmentPercent = RentAdjustmentPercent;
    emitDataChangedForAllRows({RentRole});
}

QVariant THousesModel::data(const QModelIndex& Index, int Role) const
{
    const THouseInformation* pHouse = valueAt(Index);
    if (!pHouse)
    {
        return QVariant();
    }
    const THouseInformation& House = *pHouse;
    const auto& Static = House.staticData;
    switch (Role)
    {
    case HouseIdRole:
        return uint(Static.Id);
    case NameRole:
        return Static.Name;
    case SizeRole:
        return int(Static.Size);
    case MaxBedsRole:
        return int(Static.MaximumBeds);
    case RentRole:
        return adjustedRent(House, m_RentAdjustmentPercent);
    case StateRole:
        return int(House.state);
    case TownRole:
        return Static.Town;
    case DescriptionRole:
        return Static.Description;
    case IsGuildHallRole:
        return Static.GuildHall;
    case IsShopRole:
        return Static.Shop;
    case IsRentableRole:
        return House.isRentable;
    case ShortStatusStringRole:
        return House.getShortStatusString();
    case HasBidsRole:
        return !House.getAuctionInformation().highestBidderName.isEmpty();
    case HighestBidderNameRole:
        return House.getAuctionInformation().highestBidderName;
    case HighestBidRole:
        return qlonglong(House.getAuctionInformation().highestBid);
    case TimeUntilAuctionEndRole:
        return int(int32_t(uint32_t(uint64_t(House.getAuctionInformation().secondsUntilAuctionEnd))));
    case TimeUntilAuctionEndStringRole:
        return ::shared::formatDurationShort(House.getAuctionInformation().secondsUntilAuctionEnd);
    case AuctionEndStringRole:
        return formatHouseDate(House.getAuctionInformation().auctionEnd);
    case AuctionEndStringMultiRole:
        return formatHouseDateMulti(House.getAuctionInformation().auctionEnd);
    case OwnLimitSetRole:
        return House.getAuctionInformation().ownLimitSet;
    case OwnBidLimitRole:
        return qlonglong(House.getAuctionInformation().ownBidLimit);
    case DisableBidReasonStringRole:
        return houseBidErrorText(House.getAuctionInformation().bidErrorCode, m_CharacterHousesInfo, m_HousesLimits,
                                 Static.GuildHall);
    case RenterNameRole:
        return House.getRentInformation().renterName;
    case PaidUntilStringRole:
        return formatHouseDate(House.getRentInformation().paidUntil);
    case PaidUntilStringMultiRole:
        return formatHouseDateMulti(House.getRentInformation().paidUntil);
    case IsOwnHouseRole:
        return House.getRentInformation().isOwnHouse;
    case DisableMoveOutReasonStringRole:
        return ownHouseErrorText(House.getRentInformation().moveOutErrorCode);
    case DisableTransferReasonStringRole:
        return ownHouseErrorText(House.getRentInformation().transferErrorCode);
    case TransferTimestampStringRole:
        return formatHouseDate(House.getTransferInformation().transferTimestamp);
    case TransferTimestampStringMultiRole:
        return formatHouseDateMulti(House.getTransferInformation().transferTimestamp);
    case NewOwnerNameRole:
        return House.getTransferInformation().newOwnerName;
    case HasNewOwnerAcceptedRole:
        return House.getTransferInformation().hasNewOwnerAccepted;
    case TransferPriceRole:
        return qlonglong(House.getTransferInformation().transferPrice);
    case IsHouseOfferedToMeRole:
        return House.getTransferInformation().isHouseOfferedToMe;
    case DisableAcceptTransferReasonStringRole:
        return incomingTransferErrorText(House.getTransferInformation().acceptTransferErrorCode);
    case DisableRejectTransferReasonStringRole:
        return incomingTransferErrorText(House.getTransferInformation().rejectTransferErrorCode);
    case DisableCancelTransferReasonStringRole:
        return ownHouseErrorText(House.getTransferInformation().cancelTransferErrorCode);
    case MoveOutTimestampStringRole:
        return formatHouseDate(House.getMoveOutInformation().moveOutTimestamp);
    case MoveOutTimestampStringMultiRole:
        return formatHouseDateMulti(House.getMoveOutInformation().moveOutTimestamp);
    case DisableCancelMoveOutReasonStringRole:
        return ownHouseErrorText(House.getMoveOutInformation().cancelMoveOutErrorCode);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> THousesModel::roleNames() const
{
    QHash<int, QByteArray> Names = QAbstractListModel::roleNames();
    const char* const RoleNames[] = {"houseId",
                                     "name",
                                     "size",
                                     "maxBeds",
                                     "rent",
                                     "state",
                                     "town",
                                     "description",
                                     "isGuildHall",
                                     "isShop",
                                     "isRentable",
                                     "shortStatusString",
                                     "hasBids",
                                     "highestBidderName",
                                     "highestBid",
                                     "timeUntilAuctionEnd",
                                     "timeUntilAuctionEndString",
                                     "auctionEndString",
                                     "auctionEndStringMulti",
                                     "ownLimitSet",
                                     "ownBidLimit",
                                     "disableBidReasonString",
                                     "renterName",
                                     "paidUntilString",
                                     "paidUntilStringMulti",
                                     "isOwnHouse",
                                     "disableMoveOutReasonString",
                                     "disableTransferReasonString",
                                     "transferTimestampString",
                                     "transferTimestampStringMulti",
                                     "newOwnerName",
                                     "hasNewOwnerAccepted",
                                     "transferPrice",
                                     "isHouseOfferedToMe",
                                     "disableAcceptTransferReasonString",
                                     "disableRejectTransferReasonString",
                                     "disableCancelTransferReasonString",
                                     "moveOutTimestampString",
                                     "moveOutTimestampStringMulti",
                                     "disableCancelMoveOutReasonString"};
    int Role = HouseIdRole;
    for (const char* pName : RoleNames)
    {
        Names.insert(Role++, pName);
    }
    return Names;
}

} // namespace norva::cyclopedia

#include "moc_housesmodel.cpp"
