#include "market/ui/displaymarketoffer.h"

#include "contracts/formatting/amountformatters.h"
#include "market/marketstorage.h"
#include "shared/timeformatting.h"

#include <QQmlEngine>
#include <QVariant>

#include <algorithm>
#include <array>
#include <limits>

using norva::contracts::formatNumberWithThousandSeparators;
using norva::contracts::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString;

namespace norva::market
{

namespace
{

using norva::market::TMarketItemStatistics;
using norva::market::TMarketOffer;

// Too few trades say nothing about the usual price.
constexpr std::uint32_t MinimumTransactionsForDubiousPrices = 10;
constexpr std::size_t MinimumTradingDaysForDubiousPrices = 5;

// The property labels in the order of the details' description texts.
const std::array<const char*, norva::market::MarketDescriptionCount> DetailLabelIds = {
    "market_stats_armor",
    "market_stats_attack",
    "market_stats_capacity",
    "market_stats_defence",
    "market_stats_description",
    "market_stats_expires_after",
    "market_stats_protection",
    "market_stats_minimum_level",
    "market_stats_minimum_magic_level",
    "market_stats_vocations",
    "market_stats_spell",
    "market_stats_skill_boost",
    "market_stats_charges",
    "market_stats_weapon_type",
    "market_stats_weight",
    "market_stats_imbuement_slots",
    "market_stats_magic_shield_capacity",
    "market_stats_cleave",
    "market_stats_damage_reflection",
    "market_stats_maximum_range_bonus",
    "market_stats_classification",
    "market_stats_tier",
};

int clampToInt(std::int64_t Value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int maximumAcceptAmount(const TMarketOffer& Offer, const TMarketOfferRowSources& Sources)
{
    const std::int64_t Amount = Offer.amount;
    if (Offer.offerKind == norva::market::MarketSellOffer)
    {
        // The player would buy: as many pieces as the gold pays for, the fee aside.
        const std::int64_t Gold = std::max<std::int64_t>(0, Sources.totalGold ? Sources.totalGold() : 0);
        const std::uint64_t Affordable =
            Offer.piecePrice == 0 ? 0 : static_cast<std::uint64_t>(Gold) / Offer.piecePrice;
        return clampToInt(
            static_cast<std::int64_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(Amount), Affordable)));
    }
    // The player would sell: as many pieces as the depot holds of that object and tier.
    const std::int32_t Held =
        Sources.pMarketStorage ? Sources.pMarketStorage->getObjectCount(Offer.objectTypeId, Offer.tier.value_or(0)) : 0;
    return clampToInt(std::min<std::int64_t>(Amount, std::max<std::int32_t>(0, Held)));
}

} // namespace

TDisplayMarketOffer::TDisplayMarketOffer(TValues Values)
    : m_Values(std::move(Values))
{
}

TDisplayMarketOffer::~TDisplayMarketOffer() = default;

QString TDisplayMarketOffer::getItemNameWithTier() const
{
    if (m_Values.tier == 0)
    {
        return m_Values.objectName;
    }
    return qtTrId("market_name_with_tier").arg(m_Values.objectName).arg(m_Values.tier);
}

QString TDisplayMarketOffer::getAmountText() const
{
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        static_cast<std::int64_t>(m_Values.amount));
}

QString TDisplayMarketOffer::getTotalPriceText() const
{
    return formatTotalValue(m_Values.amount);
}

QString TDisplayMarketOffer::getPiecePriceText() const
{
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        marketTotalPrice(1, m_Values.piecePrice));
}

QString TDisplayMarketOffer::formatTotalValue(int Amount) const
{
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        marketTotalPrice(Amount, m_Values.piecePrice));
}

std::int64_t marketTotalPrice(std::int64_t Amount, std::uint64_t PiecePrice)
{
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    const std::int64_t Price =
        PiecePrice > static_cast<std::uint64_t>(Largest) ? Largest : static_cast<std::int64_t>(PiecePrice);
    std::int64_t Total = 0;
    if (__builtin_mul_overflow(Amount, Price, &Total))
    {
        return (Amount < 0) ? std::numeric_limits<std::int64_t>::min() : Largest;
    }
    return Total;
}

bool isDubiousMarketPrice(std::int32_t OfferKind, std::uint64_t PiecePrice, const TMarketItemStatistics& SellStatistics)
{
    if (SellStatistics.totalTransactions < MinimumTransactionsForDubiousPrices)
    {
        return false;
    }
    const auto TradingDays = std::count_if(SellStatistics.days.begin(), SellStatistics.days.end(),
                                           [](const auto& Day) { return Day.numberOfTransactions != 0; });
    if (static_cast<std::size_t>(TradingDays) < MinimumTradingDaysForDubiousPrices)
    {
        return false;
    }
    const std::uint64_t Average = SellStatistics.getAveragePrice();
    if (Average == 0)
    {
        return false;
    }
    const std::uint64_t Quarter = Average >> 2;
    if (OfferKind == norva::market::MarketSellOffer)
    {
        // With at least ten transactions the average is at most a tenth of the range: no wrap.
        const std::uint64_t Bound = Average + Quarter;
        return PiecePrice >= Bound;
    }
    return PiecePrice <= Average - Quarter;
}

QString marketOfferStatusText(std::int32_t State, std::int32_t OfferKind)
{
    switch (State)
    {
    case norva::market::MarketOfferActive:
        return qtTrId("market_status_active");
    case norva::market::MarketOfferCancelled:
        return qtTrId("market_status_canceled");
    case norva::market::MarketOfferExpired:
        return qtTrId("expired");
    case norva::market::MarketOfferExecuted:
        return OfferKind == norva::market::MarketSellOffer ? qtTrId("market_status_sold")
                                                           : qtTrId("market_status_bought");
    default:
        return QStringLiteral("unknown");
    }
}

QVariantList buildDisplayMarketOffers(const std::vector<TMarketOffer>& Offers, const TMarketOfferRowSources& Sources,
                                      std::vector<TDisplayMarketOffer*>& Rows)
{
    QVariantList List;
    if (!Sources.totalGold)
    {
        return List;
    }
    // The usual price is read from the object last looked at, whichever object the offer is of.
    static const TMarketItemStatistics NoStatistics;
    const TMarketItemStatistics& SellStatistics =
        Sources.pMarketStorage ? Sources.pMarketStorage->getItemDetails().sellStatistics : NoStatistics;
    for (const TMarketOffer& Offer : Offers)
    {
        TDisplayMarketOffer::TValues Values;
        Values.terminationTimestamp = static_cast<int>(Offer.terminationTimestamp);
        Values.counter = static_cast<int>(Offer.terminationTimestampUniqueIdentifier);
        Values.bidder = Offer.bidder;
        Values.objectName = Sources.objectName ? Sources.objectName(Offer.objectTypeId) : QString();
        Values.amount = clampToInt(Offer.amount);
        Values.piecePrice = Offer.piecePrice;
        Values.endTime = ::shared::formatTimestamp(Offer.terminationTimestamp, true);
        Values.status = marketOfferStatusText(Offer.state, Offer.offerKind);
        Values.maximumAcceptAmount = maximumAcceptAmount(Offer, Sources);
        Values.dubious = isDubiousMarketPrice(Offer.offerKind, Offer.piecePrice, SellStatistics);
        Values.tier = Offer.tier.value_or(0);
        auto* pRow = new TDisplayMarketOffer(std::move(Values));
        // The controller deletes the rows; QML only looks at them.
        QQmlEngine::setObjectOwnership(pRow, QQmlEngine::CppOwnership);
        Rows.push_back(pRow);
        List.append(QVariant::fromValue<QObject*>(pRow));
    }
    return List;
}

QStringList buildMarketItemDetailLines(const norva::market::TMarketItemDetails& Details)
{
    QStringList Lines;
    for (std::size_t Index = 0; Index < DetailLabelIds.size(); ++Index)
    {
        const QString& Text = Details.descriptions[Index];
        if (Text.isEmpty())
        {
            continue;
        }
        // The server's texts are the object's, not markup of the client.
        QString Line = qtTrId(DetailLabelIds[Index]).arg(Text.toHtmlEscaped(), 0, QLatin1Char(' '));
        if (Index == norva::market::MarketDescriptionDescription)
        {
            Line += QLatin1Char('.');
        }
        Lines.append(Line);
    }
    return Lines;
}

QStringList buildMarketItemStatisticsLines(const TMarketItemStatistics& Statistics)
{
    const QString Prefix = QStringLiteral("  ");
    return {
        Prefix +
            qtTrId("market_stats_number_of_transactions").arg(Statistics.totalTransactions, 0, 10, QLatin1Char(' ')),
        Prefix + qtTrId("market_stats_highest_price")
                     .arg(formatNumberWithThousandSeparators(static_cast<quint64>(Statistics.highestPrice))),
        Prefix + qtTrId("market_stats_average_price")
                     .arg(formatNumberWithThousandSeparators(static_cast<quint64>(Statistics.getAveragePrice()))),
        Prefix + qtTrId("market_stats_lowest_price")
                     .arg(formatNumberWithThousandSeparators(static_cast<quint64>(Statistics.lowestPrice))),
    };
}

QString buildMarketItemStatisticsText(const norva::market::TMarketItemDetails& Details)
{
    QStringList Lines;
    Lines << qtTrId("market_buy_offers_nocount") << buildMarketItemStatisticsLines(Details.buyStatistics)
          << qtTrId("market_sell_offers_nocount") << buildMarketItemStatisticsLines(Details.sellStatistics);
    return Lines.join(QLatin1Char('\n'));
}

} // namespace norva::market

#include "moc_displaymarketoffer.cpp"
