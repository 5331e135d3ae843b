#pragma once

#include "market/markettypes.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace norva::market
{

class TMarketStorage;

// One offer row of the market dialog with every text and number the row shows already computed.
// Has no parent: the market controller owns the rows of each list.
class TDisplayMarketOffer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int terminationTimestamp READ getTerminationTimestamp CONSTANT)
    Q_PROPERTY(int terminationTimestampUniqueIdentifier READ getTerminationTimestampUniqueIdentifier CONSTANT)
    Q_PROPERTY(QString bidder READ getBidder CONSTANT)
    Q_PROPERTY(QString itemName READ getItemName CONSTANT)
    Q_PROPERTY(QString itemNameWithTier READ getItemNameWithTier CONSTANT)
    Q_PROPERTY(QString amountText READ getAmountText CONSTANT)
    Q_PROPERTY(QString totalPriceText READ getTotalPriceText CONSTANT)
    Q_PROPERTY(QString piecePriceText READ getPiecePriceText CONSTANT)
    Q_PROPERTY(QString endsAtTime READ getEndsAtTime CONSTANT)
    Q_PROPERTY(QString auctionStatus READ getAuctionStatus CONSTANT)
    Q_PROPERTY(int maximumAcceptAmount READ getMaximumAcceptAmount CONSTANT)
    Q_PROPERTY(bool isDubious READ isDubious CONSTANT)

public:
    struct TValues
    {
        int terminationTimestamp = 0;
        int counter = 0;
        QString bidder;
        QString objectName;
        int amount = 0;
        std::uint64_t piecePrice = 0;
        QString endTime;
        QString status;
        int maximumAcceptAmount = 0;
        bool dubious = false;
        int tier = 0;
    };

    explicit TDisplayMarketOffer(TValues Values);
    ~TDisplayMarketOffer() override;

    int getTerminationTimestamp() const { return m_Values.terminationTimestamp; }
    int getTerminationTimestampUniqueIdentifier() const { return m_Values.counter; }
    QString getBidder() const { return m_Values.bidder; }
    QString getItemName() const { return m_Values.objectName; }
    QString getItemNameWithTier() const;
    QString getAmountText() const;
    QString getTotalPriceText() const;
    QString getPiecePriceText() const;
    QString getEndsAtTime() const { return m_Values.endTime; }
    QString getAuctionStatus() const { return m_Values.status; }
    int getMaximumAcceptAmount() const { return m_Values.maximumAcceptAmount; }
    bool isDubious() const { return m_Values.dubious; }
    int getTier() const { return m_Values.tier; }
    std::uint64_t getPiecePrice() const { return m_Values.piecePrice; }

    // Amount times the piece price as a multi-length amount text.
    Q_INVOKABLE QString formatTotalValue(int Amount) const;

private:
    TValues m_Values;
};

// Amount x piece price, held at the largest signed 64-bit value instead of wrapping.
std::int64_t marketTotalPrice(std::int64_t Amount, std::uint64_t PiecePrice);

// Whether an offer's piece price lies far from the usual price of the object: from the sell
// statistics of the object last looked at, with at least 10 transactions on at least 5 days and a
// non-zero average, a sell offer at 1.25 x average or above and a buy offer at 0.75 x average or
// below (a quarter taken by integer shift).
bool isDubiousMarketPrice(std::int32_t OfferKind, std::uint64_t PiecePrice,
                          const norva::market::TMarketItemStatistics& SellStatistics);

// The translated status of an offer in its state; "unknown" for a state without a text.
QString marketOfferStatusText(std::int32_t State, std::int32_t OfferKind);

// What the rows are computed from. Without a player no row is made.
struct TMarketOfferRowSources
{
    // The object type's name; may be empty.
    std::function<QString(std::uint16_t)> objectName;
    // Bank plus inventory gold; unset without a player.
    std::function<std::int64_t()> totalGold;
    // The depot's object counts and the details of the object last looked at; may be null.
    std::shared_ptr<const norva::market::TMarketStorage> pMarketStorage;
};

// One row per offer, in order; each row is appended to Rows (which takes ownership) and to the
// returned QML list.
QVariantList buildDisplayMarketOffers(const std::vector<norva::market::TMarketOffer>& Offers,
                                      const TMarketOfferRowSources& Sources, std::vector<TDisplayMarketOffer*>& Rows);

// The object's property lines: one per non-empty description, its label filled with the text
// (escaped, since the lines are shown as styled text), the description line ending with a full
// stop.
QStringList buildMarketItemDetailLines(const norva::market::TMarketItemDetails& Details);

// Four lines of one side's statistics: transactions, highest, average and lowest price.
QStringList buildMarketItemStatisticsLines(const norva::market::TMarketItemStatistics& Statistics);

// The statistics text of the dialog: both sides, each under its caption.
QString buildMarketItemStatisticsText(const norva::market::TMarketItemDetails& Details);

} // namespace norva::market
