#pragma once

#include "market/ui/displaymarketoffer.h"
#include "shared/simplevectorabstractlistmodel.h"

#include <memory>

namespace norva::market
{

// One list of offer rows of the market dialog. The model owns its rows; each row's texts are
// roles, and the row object itself is what the dialog's accept and cancel buttons read.
class TMarketOfferListModel : public ::shared::TSimpleVectorAbstractListModel<std::unique_ptr<TDisplayMarketOffer>>
{
    Q_OBJECT

public:
    enum ERole
    {
        ItemNameWithTierRole = Qt::UserRole + 1,
        BidderRole,
        AmountTextRole,
        PiecePriceTextRole,
        TotalPriceTextRole,
        EndsAtTimeRole,
        AuctionStatusRole,
        IsDubiousRole,
    };

    explicit TMarketOfferListModel(QObject* pParent = nullptr);
    ~TMarketOfferListModel() override;

    // The row's offer; null outside the rows.
    Q_INVOKABLE QObject* offerAt(int Row) const;

    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace norva::market
