#include "store/qml/qmlstoreofferquantityconfiguration.h"

#include "contracts/formatting/amountformatters.h"
#include "shared/clockservice.h"
#include "store/qml/storeqmltexts.h"

namespace norva::store
{

TQmlStoreOfferQuantityConfiguration::TQmlStoreOfferQuantityConfiguration()
    : TQmlStoreOfferQuantityConfiguration(TStoreOfferQuantityConfiguration())
{
}

TQmlStoreOfferQuantityConfiguration::TQmlStoreOfferQuantityConfiguration(
    const TStoreOfferQuantityConfiguration& Quantity, std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_Quantity(Quantity)
    , m_pClock(pClock ? std::move(pClock) : std::make_shared<::shared::TClockService>())
{
}

TQmlStoreOfferQuantityConfiguration::~TQmlStoreOfferQuantityConfiguration() = default;

QString TQmlStoreOfferQuantityConfiguration::getPriceString() const
{
    return norva::contracts::formatNumberWithThousandSeparators(std::int64_t(m_Quantity.price));
}

TQmlStoreOfferQuantityConfiguration::EQmlHighlightState TQmlStoreOfferQuantityConfiguration::getHighlightState() const
{
    return m_Quantity.highlightState <= STATE_TIMED ? static_cast<EQmlHighlightState>(m_Quantity.highlightState)
                                                    : STATE_NONE;
}

QStringList TQmlStoreOfferQuantityConfiguration::getDisabledReasons() const
{
    QStringList Reasons;
    for (const auto& Reason : m_Quantity.disabledReasons)
    {
        Reasons << storeServerTextAsMarkup(Reason);
    }
    return Reasons;
}

QString TQmlStoreOfferQuantityConfiguration::getSaleStringShort() const
{
    if (!isOnSale())
    {
        return QString();
    }
    return qtTrId("store_offer_sale_short")
        .arg(storeSalePercentage(m_Quantity.price, m_Quantity.basePrice), 0, 10, QLatin1Char(' '))
        .arg(remainingSaleTime(true));
}

QString TQmlStoreOfferQuantityConfiguration::getBasePriceString() const
{
    return norva::contracts::formatNumberWithThousandSeparators(std::int64_t(m_Quantity.basePrice));
}

bool TQmlStoreOfferQuantityConfiguration::isOnSale() const
{
    return m_Quantity.highlightState == HighlightSale && m_Quantity.price < m_Quantity.basePrice &&
           m_Quantity.saleEndTime != 0;
}

TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency TQmlStoreOfferQuantityConfiguration::getCurrencyType() const
{
    return toQmlCurrency(m_Quantity.currency);
}

QString TQmlStoreOfferQuantityConfiguration::remainingSaleTime(bool ShortForm) const
{
    return storeRemainingSaleTimeText(m_Quantity.saleEndTime, m_pClock->currentDateTime(), ShortForm);
}

TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency
TQmlStoreOfferQuantityConfiguration::toQmlCurrency(EStoreCurrency Currency)
{
    switch (Currency)
    {
    case EStoreCurrency::TrustedCoins:
        return TRUSTED_NORVA_COINS;
    case EStoreCurrency::TournamentCoins:
        return TOURNAMENT_COINS;
    default:
        return NORVA_COINS;
    }
}

} // namespace norva::store

#include "moc_qmlstoreofferquantityconfiguration.cpp"
