#include "market/ui/marketofferlistmodel.h"

namespace norva::market
{

TMarketOfferListModel::TMarketOfferListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TMarketOfferListModel::~TMarketOfferListModel() = default;

QObject* TMarketOfferListModel::offerAt(int Row) const
{
    return Row >= 0 && std::size_t(Row) < m_Values.size() ? m_Values[std::size_t(Row)].get() : nullptr;
}

QVariant TMarketOfferListModel::data(const QModelIndex& Index, int Role) const
{
    const std::unique_ptr<TDisplayMarketOffer>* ppOffer = valueAt(Index);
    if (!ppOffer)
    {
        return {};
    }
    const TDisplayMarketOffer& Offer = **ppOffer;
    switch (Role)
    {
    case ItemNameWithTierRole:
        return Offer.getItemNameWithTier();
    case BidderRole:
        return Offer.getBidder();
    case AmountTextRole:
        return Offer.getAmountText();
    case PiecePriceTextRole:
        return Offer.getPiecePriceText();
    case TotalPriceTextRole:
        return Offer.getTotalPriceText();
    case EndsAtTimeRole:
        return Offer.getEndsAtTime();
    case AuctionStatusRole:
        return Offer.getAuctionStatus();
    case IsDubiousRole:
        return Offer.isDubious();
    default:
        return {};
    }
}

QHash<int, QByteArray> TMarketOfferListModel::roleNames() const
{
    return {{ItemNameWithTierRole, "itemNameWithTier"},
            {BidderRole, "bidder"},
            {AmountTextRole, "amountText"},
            {PiecePriceTextRole, "piecePriceText"},
            {TotalPriceTextRole, "totalPriceText"},
            {EndsAtTimeRole, "endsAtTime"},
            {AuctionStatusRole, "auctionStatus"},
            {IsDubiousRole, "isDubious"}};
}

} // namespace norva::market

#include "moc_marketofferlistmodel.cpp"
