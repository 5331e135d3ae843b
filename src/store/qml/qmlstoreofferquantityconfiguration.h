#pragma once

#include "store/storerecords.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace shared
{
class IClockService;
}

namespace norva::store
{

// One quantity of an offer for QML: its price, sale and why it cannot be bought.
class TQmlStoreOfferQuantityConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int offerID READ getOfferID CONSTANT)
    Q_PROPERTY(int quantity READ getQuantity CONSTANT)
    Q_PROPERTY(int price READ getPrice CONSTANT)
    Q_PROPERTY(QString priceString READ getPriceString CONSTANT)
    Q_PROPERTY(EQmlHighlightState highlightState READ getHighlightState CONSTANT)
    Q_PROPERTY(bool canBeBought READ canBeBought CONSTANT)
    Q_PROPERTY(QStringList disabledReasons READ getDisabledReasons CONSTANT)
    Q_PROPERTY(QString saleStringShort READ getSaleStringShort CONSTANT)
    Q_PROPERTY(int basePrice READ getBasePrice CONSTANT)
    Q_PROPERTY(QString basePriceString READ getBasePriceString CONSTANT)
    Q_PROPERTY(bool isOnSale READ isOnSale CONSTANT)
    Q_PROPERTY(EQmlStoreCurrency currencyType READ getCurrencyType CONSTANT)

public:
    enum EQmlHighlightState
    {
        STATE_NONE = 0,
        STATE_NEW = 1,
        STATE_SALE = 2,
        STATE_TIMED = 3,
    };
    Q_ENUM(EQmlHighlightState)

    enum EQmlStoreCurrency
    {
        NORVA_COINS = 0,
        TRUSTED_NORVA_COINS = 1,
        TOURNAMENT_COINS = 2,
    };
    Q_ENUM(EQmlStoreCurrency)

    // An empty quantity, for QML that creates one itself.
    TQmlStoreOfferQuantityConfiguration();
    // The clock gives the sale's remaining time (the system's when null).
    TQmlStoreOfferQuantityConfiguration(const TStoreOfferQuantityConfiguration& Quantity,
                                        std::shared_ptr<::shared::IClockService> pClock = nullptr,
                                        QObject* pParent = nullptr);
    ~TQmlStoreOfferQuantityConfiguration() override;

    const TStoreOfferQuantityConfiguration& getQuantityConfiguration() const { return m_Quantity; }
    int getOfferID() const { return m_Quantity.offerId; }
    int getQuantity() const { return m_Quantity.quantity; }
    int getPrice() const { return m_Quantity.price; }
    QString getPriceString() const;
    EQmlHighlightState getHighlightState() const;
    bool canBeBought() const { return m_Quantity.canBeBought; }
    // The server's reasons, escaped, with their line breaks as "<br/>".
    QStringList getDisabledReasons() const;
    QString getSaleStringShort() const;
    int getBasePrice() const { return m_Quantity.basePrice; }
    QString getBasePriceString() const;
    // Marked as a sale, cheaper than the base price and with a sale end, even one in the past.
    bool isOnSale() const;
    EQmlStoreCurrency getCurrencyType() const;
    // The remaining sale time, long or short; empty once the sale has ended.
    QString remainingSaleTime(bool ShortForm) const;

    static EQmlStoreCurrency toQmlCurrency(EStoreCurrency Currency);

private:
    TStoreOfferQuantityConfiguration m_Quantity;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace norva::store
