#pragma once

#include "contracts/storages/iitempricestorage.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

namespace norva::appearances
{
class TAppearancesManager;
}
namespace norva::game
{
class TPremiumTimeStorage;
}

namespace norva::cyclopedia
{

// What an object type is worth, from three sources: the prices non-player traders pay and ask
// (from the appearances, gold trades only), the average market prices the server sends (kept for
// the whole run, one table per market key) and prices the player sets, which count only with
// premium. One storage for the whole run; the player's prices and value sources are the
// per-character block "itemprices". GUI thread only.
class TItemPriceStorage : public norva::contracts::IItemPriceStorage
{
    Q_OBJECT

public:
    enum ELootValueSource
    {
        LootValueSourceNpc = 0,
        LootValueSourceMarket = 1,
    };

    // Average market price by object type id.
    using TMarketPrices = std::unordered_map<std::uint16_t, std::int64_t>;

    // The premium time storage may be empty: the player's own prices then never count. Without an
    // appearances manager every trader price is 0.
    TItemPriceStorage(std::shared_ptr<norva::appearances::TAppearancesManager> pAppearancesManager,
                      std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage);
    ~TItemPriceStorage() override;

    QString getJsonKey() const override;
    QJsonObject toJson() const override;
    // Replaces the player's prices and value sources; malformed entries are skipped one by one.
    void fromJson(const QJsonObject& Object) override;

    // The highest price a trader pays in gold; fixed for the three coins; 0 for an unknown type.
    virtual quint32 getNpcBuyPrice(std::uint16_t ObjectType) const;
    // The highest price a trader asks in gold; 0 for an unknown type.
    virtual quint32 getNpcSalePrice(std::uint16_t ObjectType) const;
    // 0 when the type has no price; without a table for the market key, asks for one once.
    virtual qint64 getMarketPrice(std::uint16_t ObjectType);
    virtual bool setCustomSalePrice(std::uint16_t ObjectType, quint32 Price);
    virtual quint32 getCustomSalePrice(std::uint16_t ObjectType) const;
    virtual qint64 getLootValue(std::uint16_t ObjectType);
    virtual qint64 getWasteValue(std::uint16_t ObjectType);
    // 0 for no value, then 1 to 5 by orders of magnitude from 999 up.
    int getLootValueTier(std::uint16_t ObjectType) override;
    virtual QColor getLootValueTierColor(int Tier) const;
    // The text in the colour markup of the type's tier: "{#rrggbb|text}".
    virtual QString getLootValueColoredText(std::uint16_t ObjectType, const QString& Text);
    virtual bool setPrimaryLootValueSource(std::uint16_t ObjectType, int Source);
    virtual int getPrimaryLootValueSource(std::uint16_t ObjectType) const;
    // A text equal for the sessions that share one market.
    virtual void setMarketPriceKey(const QString& MarketPriceKey);
    virtual bool hasMarketPrices() const;
    virtual void requestMarketStatisticsIfMissing();
    // The first table for a market key stays for the run; later ones are dropped.
    virtual void setMarketPrices(const TMarketPrices& MarketPrices);

    bool isPremium() const { return m_Premium; }

signals:
    void requestMarketStatistics();

private slots:
    void onPremiumTimeChanged();

private:
    // The value by the type's primary source, with the other source as fallback.
    qint64 valueBySource(std::uint16_t ObjectType, qint64 NpcPrice);

    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::unordered_map<std::uint16_t, quint64> m_CustomSalePrices;
    std::map<QString, TMarketPrices> m_MarketPrices;
    QString m_MarketPriceKey;
    std::map<std::uint16_t, int> m_PrimaryLootValueSources;
    bool m_Premium = false;
    bool m_MarketStatisticsRequested = false;
    std::map<int, QColor> m_LootValueTierColors;
};

} // namespace norva::cyclopedia
