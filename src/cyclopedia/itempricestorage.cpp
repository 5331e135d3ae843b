#include "cyclopedia/itempricestorage.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancesmanager.h"
#include "appearances/specialmeaningappearanceids.h"
#include "game/premiumtimestorage.h"
#include "shared/jsonvalidatorgetters.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace norva::cyclopedia
{

namespace
{

const QString PrimaryLootValueSourcesKey = QStringLiteral("primaryLootValueSources");
const QString CustomSalePricesKey = QStringLiteral("customSalePrices");

// A key of the block's objects as an object type id; 0 for anything else. A number past 16 bits
// is refused rather than cut down onto some other object type.
std::uint16_t objectTypeOfKey(const QString& Key)
{
    bool Parsed = false;
    const uint Value = Key.toUInt(&Parsed, 10);
    if (!Parsed || Value > std::numeric_limits<std::uint16_t>::max())
    {
        return 0;
    }
    return static_cast<std::uint16_t>(Value);
}

enum class ENpcPrice
{
    Buy,
    Sale,
};

// The highest gold price over the traders of a type; 0 for none or an unknown type.
quint32 highestNpcPrice(const norva::appearances::TAppearancesManager* pManager, std::uint16_t ObjectType,
                        ENpcPrice Which)
{
    if (!pManager)
    {
        return 0;
    }
    try
    {
        const auto pTradeData =
            pManager->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, ObjectType).getNpcTradeData();
        quint32 Highest = 0;
        if (pTradeData)
        {
            for (const auto& Entry : *pTradeData)
            {
                if (!Entry.Currency)
                {
                    Highest = std::max(Highest, Which == ENpcPrice::Buy ? Entry.BuyPrice : Entry.SalePrice);
                }
            }
        }
        return Highest;
    }
    catch (const std::invalid_argument&)
    {
        return 0;
    }
}

} // namespace

TItemPriceStorage::TItemPriceStorage(std::shared_ptr<norva::appearances::TAppearancesManager> pAppearancesManager,
                                     std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage)
    : m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pPremiumTimeStorage(std::move(pPremiumTimeStorage))
    , m_LootValueTierColors{
          {0, QColor(240, 240, 240)}, {1, QColor(170, 170, 170)}, {2, QColor(0, 240, 0)},
          {3, QColor(32, 160, 255)},  {4, QColor(255, 104, 255)}, {5, QColor(240, 240, 0)},
      }
{
    if (m_pPremiumTimeStorage)
    {
        connect(m_pPremiumTimeStorage.get(), &norva::game::TPremiumTimeStorage::premiumTimeChanged, this,
                &TItemPriceStorage::onPremiumTimeChanged);
    }
    // The premium flag is first read on the storage's next change: the client makes this storage
    // before the login fills the premium state.
}

TItemPriceStorage::~TItemPriceStorage() = default;

QString TItemPriceStorage::getJsonKey() const
{
    return QStringLiteral("itemprices");
}

QJsonObject TItemPriceStorage::toJson() const
{
    QJsonObject Sources;
    for (const auto& [ObjectType, Source] : m_PrimaryLootValueSources)
    {
        if (Source == LootValueSourceNpc)
        {
            continue;
        }
        Sources.insert(QString::number(ObjectType),
                       Source == LootValueSourceMarket ? QStringLiteral("market") : qtTrId("dummy_unknown"));
    }
    QJsonObject Prices;
    for (const auto& [ObjectType, Price] : m_CustomSalePrices)
    {
        if (Price != 0)
        {
            Prices.insert(QString::number(ObjectType), static_cast<qint32>(static_cast<quint32>(Price)));
        }
    }
    QJsonObject Object;
    Object.insert(PrimaryLootValueSourcesKey, Sources);
    Object.insert(CustomSalePricesKey, Prices);
    return Object;
}

void TItemPriceStorage::fromJson(const QJsonObject& Object)
{
    m_PrimaryLootValueSources.clear();
    const QJsonObject Sources = ::shared::getJsonObject(Object, PrimaryLootValueSourcesKey);
    for (auto It = Sources.begin(); It != Sources.end(); ++It)
    {
        const std::uint16_t ObjectType = objectTypeOfKey(It.key());
        if (ObjectType != 0 && It.value().toString().compare(QLatin1String("market"), Qt::CaseInsensitive) == 0)
        {
            m_PrimaryLootValueSources[ObjectType] = LootValueSourceMarket;
        }
    }

    m_CustomSalePrices.clear();
    const QJsonObject Prices = ::shared::getJsonObject(Object, CustomSalePricesKey);
    for (auto It = Prices.begin(); It != Prices.end(); ++It)
    {
        const std::uint16_t ObjectType = objectTypeOfKey(It.key());
        const int Price = ::shared::jsonValueToInt(It.value(), 0);
        if (ObjectType != 0 && Price != 0)
        {
            m_CustomSalePrices[ObjectType] = static_cast<quint32>(Price);
        }
    }
}

quint32 TItemPriceStorage::getNpcBuyPrice(std::uint16_t ObjectType) const
{
    using norva::appearances::TSpecialMeaningAppearanceIds;
    if (ObjectType == TSpecialMeaningAppearanceIds::GoldCoinId)
    {
        return 1;
    }
    if (ObjectType == TSpecialMeaningAppearanceIds::PlatinumCoinId)
    {
        return 100;
    }
    if (ObjectType == TSpecialMeaningAppearanceIds::CrystalCoinId)
    {
        return 10000;
    }
    return highestNpcPrice(m_pAppearancesManager.get(), ObjectType, ENpcPrice::Buy);
}

quint32 TItemPriceStorage::getNpcSalePrice(std::uint16_t ObjectType) const
{
    return highestNpcPrice(m_pAppearancesManager.get(), ObjectType, ENpcPrice::Sale);
}

qint64 TItemPriceStorage::getMarketPrice(std::uint16_t ObjectType)
{
    const auto Table = m_MarketPrices.find(m_MarketPriceKey);
    if (Table == m_MarketPrices.end())
    {
        requestMarketStatisticsIfMissing();
        return 0;
    }
    const auto Found = Table->second.find(ObjectType);
    return Found == Table->second.end() ? 0 : Found->second;
}

bool TItemPriceStorage::setCustomSalePrice(std::uint16_t ObjectType, quint32 Price)
{
    quint64& Stored = m_CustomSalePrices[ObjectType];
    if (Stored == Price)
    {
        return false;
    }
    Stored = Price;
    emit configurationChangedFromUserInput();
    return true;
}

quint32 TItemPriceStorage::getCustomSalePrice(std::uint16_t ObjectType) const
{
    const auto Found = m_CustomSalePrices.find(ObjectType);
    return Found == m_CustomSalePrices.end() ? 0 : static_cast<quint32>(Found->second);
}

qint64 TItemPriceStorage::valueBySource(std::uint16_t ObjectType, qint64 NpcPrice)
{
    switch (getPrimaryLootValueSource(ObjectType))
    {
    case LootValueSourceMarket:
    {
        const qint64 MarketPrice = getMarketPrice(ObjectType);
        return MarketPrice != 0 ? MarketPrice : NpcPrice;
    }
    case LootValueSourceNpc:
        return NpcPrice != 0 ? NpcPrice : getMarketPrice(ObjectType);
    default:
        return 0;
    }
}

qint64 TItemPriceStorage::getLootValue(std::uint16_t ObjectType)
{
    if (m_Premium)
    {
        if (const quint32 CustomPrice = getCustomSalePrice(ObjectType))
        {
            return CustomPrice;
        }
    }
    return valueBySource(ObjectType, getNpcBuyPrice(ObjectType));
}

qint64 TItemPriceStorage::getWasteValue(std::uint16_t ObjectType)
{
    return valueBySource(ObjectType, getNpcSalePrice(ObjectType));
}

int TItemPriceStorage::getLootValueTier(std::uint16_t ObjectType)
{
    const auto Value = static_cast<quint64>(getLootValue(ObjectType));
    static constexpr quint64 UpperBounds[] = {0, 999, 9999, 99999, 999999};
    int Tier = 0;
    for (const quint64 UpperBound : UpperBounds)
    {
        if (Value <= UpperBound)
        {
            return Tier;
        }
        ++Tier;
    }
    return Tier;
}

QColor TItemPriceStorage::getLootValueTierColor(int Tier) const
{
    const auto Found = m_LootValueTierColors.find(Tier);
    return Found == m_LootValueTierColors.end() ? QColor(Qt::black) : Found->second;
}

QString TItemPriceStorage::getLootValueColoredText(std::uint16_t ObjectType, const QString& Text)
{
    return QStringLiteral("{%1|%2}").arg(getLootValueTierColor(getLootValueTier(ObjectType)).name(), Text);
}

bool TItemPriceStorage::setPrimaryLootValueSource(std::uint16_t ObjectType, int Source)
{
    const auto [Entry, Inserted] = m_PrimaryLootValueSources.try_emplace(ObjectType, Source);
    if (!Inserted)
    {
        if (Entry->second == Source)
        {
            return false;
        }
        Entry->second = Source;
    }
    emit configurationChangedFromUserInput();
    return true;
}

int TItemPriceStorage::getPrimaryLootValueSource(std::uint16_t ObjectType) const
{
    const auto Found = m_PrimaryLootValueSources.find(ObjectType);
    return Found == m_PrimaryLootValueSources.end() ? LootValueSourceNpc : Found->second;
}

void TItemPriceStorage::setMarketPriceKey(const QString& MarketPriceKey)
{
    if (MarketPriceKey == m_MarketPriceKey)
    {
        return;
    }
    m_MarketStatisticsRequested = false;
    m_MarketPriceKey = MarketPriceKey;
    if (hasMarketPrices())
    {
        emit marketPricesAvailable();
    }
}

bool TItemPriceStorage::hasMarketPrices() const
{
    return m_MarketPrices.count(m_MarketPriceKey) != 0;
}

void TItemPriceStorage::requestMarketStatisticsIfMissing()
{
    if (hasMarketPrices() || m_MarketStatisticsRequested)
    {
        return;
    }
    m_MarketStatisticsRequested = true;
    emit requestMarketStatistics();
}

void TItemPriceStorage::setMarketPrices(const TMarketPrices& MarketPrices)
{
    m_MarketPrices.try_emplace(m_MarketPriceKey, MarketPrices);
    emit marketPricesAvailable();
}

void TItemPriceStorage::onPremiumTimeChanged()
{
    m_Premium = m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

} // namespace norva::cyclopedia

#include "moc_itempricestorage.cpp"
