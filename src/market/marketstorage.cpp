#include "market/marketstorage.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "appearances/specialmeaningappearanceids.h"
#include "game/player/playerdata.h"
#include "shared/marketfee.h"

#include <algorithm>
#include <limits>

namespace norva::market
{

namespace
{

std::vector<TMarketOffer> storeMarketOfferVector(const std::vector<TMarketOffer>& Stored,
                                                 const std::vector<TMarketOffer>& Incoming, bool Merge, bool Sort)
{
    std::vector<TMarketOffer> Result;
    if (Merge)
    {
        Result = Stored;
        for (const TMarketOffer& Offer : Incoming)
        {
            const auto Found = std::find_if(Result.begin(), Result.end(),
                                            [&Offer](const TMarketOffer& Held) { return Held.isSameOffer(Offer); });
            if (Found == Result.end())
            {
                if (Offer.amount != 0)
                {
                    Result.push_back(Offer);
                }
            }
            else if (Offer.amount != 0)
            {
                *Found = Offer;
            }
            else
            {
                Result.erase(Found);
            }
        }
    }
    else
    {
        std::copy_if(Incoming.begin(), Incoming.end(), std::back_inserter(Result),
                     [](const TMarketOffer& Offer) { return Offer.amount != 0; });
    }
    if (Sort)
    {
        std::sort(Result.begin(), Result.end(),
                  [](const TMarketOffer& Left, const TMarketOffer& Right)
                  {
                      if (Left.offerKind != Right.offerKind)
                      {
                          return Left.offerKind < Right.offerKind;
                      }
                      if (Left.piecePrice != Right.piecePrice)
                      {
                          return Left.offerKind == MarketSellOffer ? Left.piecePrice < Right.piecePrice
                                                                   : Left.piecePrice > Right.piecePrice;
                      }
                      if (Left.terminationTimestamp != Right.terminationTimestamp)
                      {
                          return Left.terminationTimestamp < Right.terminationTimestamp;
                      }
                      return Left.terminationTimestampUniqueIdentifier < Right.terminationTimestampUniqueIdentifier;
                  });
    }
    return Result;
}

} // namespace

TMarketOfferList mergeMarketOffers(const TMarketOfferList& Stored, const TMarketOfferList& Incoming, bool Merge,
                                   bool Sort)
{
    TMarketOfferList Result;
    Result.buyOffers = storeMarketOfferVector(Stored.buyOffers, Incoming.buyOffers, Merge, Sort);
    Result.sellOffers = storeMarketOfferVector(Stored.sellOffers, Incoming.sellOffers, Merge, Sort);
    return Result;
}

TMarketStorage::TMarketStorage(std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pAppearanceTypes,
                               std::shared_ptr<norva::game::TPlayerData> pPlayerData)
    : m_pAppearanceTypes(std::move(pAppearanceTypes))
    , m_pPlayerData(std::move(pPlayerData))
{
    registerMarketMetaTypes();
}

TMarketStorage::~TMarketStorage() = default;

bool TMarketStorage::isCoinType(std::uint16_t TypeID) const
{
    // Before the appearances name the coin no type is the coin.
    const std::uint16_t CoinId = norva::appearances::TSpecialMeaningAppearanceIds::NorvaCoinId;
    return CoinId != 0 && TypeID == CoinId;
}

std::int32_t TMarketStorage::getObjectCount(std::uint16_t TypeID, std::uint8_t Tier) const
{
    if (isCoinType(TypeID))
    {
        // A balance beyond the count's range shows as the largest count, not as a wrapped one.
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(m_CoinBalance, 0, std::numeric_limits<std::int32_t>::max()));
    }
    return TObjectCountStorage::getObjectCount(TypeID, Tier);
}

std::int32_t TMarketStorage::getObjectCount(std::uint16_t TypeID) const
{
    return getObjectCount(TypeID, 0);
}

void TMarketStorage::reset()
{
    m_ActiveOfferCount = 0;
    m_BrowseKey = TMarketBrowseKey();
    m_ItemDetails = TMarketItemDetails();
    m_Offers = TMarketOfferList();
    m_OwnOffers = TMarketOfferList();
    m_History = TMarketOfferList();
}

void TMarketStorage::setCoinBalance(std::int64_t Balance)
{
    if (Balance == m_CoinBalance)
    {
        return;
    }
    m_CoinBalance = Balance;
    emit objectCountsChanged();
}

std::int64_t TMarketStorage::getCoinBalance() const
{
    return m_CoinBalance;
}

std::uint64_t TMarketStorage::getTotalGold() const
{
    if (!m_pPlayerData)
    {
        return 0;
    }
    // The player data keep signed amounts; a negative one counts as none.
    const std::int64_t Gold = m_pPlayerData->getTotalGoldBalance();
    return Gold > 0 ? static_cast<std::uint64_t>(Gold) : 0;
}

std::uint32_t TMarketStorage::getMaximumOfferAmount(std::uint16_t TypeID, std::optional<std::uint8_t> Tier,
                                                    std::int32_t OfferKind, std::uint64_t PiecePrice) const
{
    // The limits are applied in 64 bits, so a quotient beyond 32 bits keeps its size instead of
    // wrapping to a small amount.
    std::uint64_t Limit = getMaximumOfferAmountForType(TypeID);
    Limit = std::min(Limit, MaximumOfferTotalPrice / std::max<std::uint64_t>(PiecePrice, 1));
    const std::uint64_t Gold = getTotalGold();
    if (OfferKind == MarketSellOffer)
    {
        const std::int32_t Count = Tier ? getObjectCount(TypeID, *Tier) : getObjectCount(TypeID);
        std::uint64_t Amount = std::min<std::uint64_t>(Limit, Count > 0 ? static_cast<std::uint64_t>(Count) : 0);
        if (PiecePrice == 0)
        {
            return 0;
        }
        // The fee is at least 20 and at most 100,000 gold: with that much the fee always fits.
        if (Gold < 100000)
        {
            if (Gold < 20)
            {
                return 0;
            }
            Amount = std::min(Amount, (Gold * 100 - 99) / PiecePrice);
        }
        return static_cast<std::uint32_t>(Amount);
    }
    if (PiecePrice == 0)
    {
        return 0;
    }
    // The price and the fee of n pieces grow with n, so the first n from the top that fits is the
    // largest; starting at the limit changes nothing but the number of steps.
    std::uint64_t Count = std::min(Gold / PiecePrice, Limit);
    while (Count > 0)
    {
        const std::uint64_t Fee = calculateMarketFee(static_cast<std::uint32_t>(Count), PiecePrice);
        const std::uint64_t Price = Count * PiecePrice;
        if (Price <= Gold && Fee <= Gold - Price)
        {
            break;
        }
        --Count;
    }
    return static_cast<std::uint32_t>(Count);
}

TActiveOfferCount TMarketStorage::getActiveOfferCount() const
{
    return m_ActiveOfferCount;
}

void TMarketStorage::setActiveOfferCount(TActiveOfferCount Count)
{
    if (Count == m_ActiveOfferCount)
    {
        return;
    }
    m_ActiveOfferCount = Count;
    emit activeOfferCountChanged(m_ActiveOfferCount);
}

const TMarketItemDetails& TMarketStorage::getItemDetails() const
{
    return m_ItemDetails;
}

void TMarketStorage::setItemDetails(const TMarketItemDetails& Details)
{
    m_ItemDetails = Details;
    emit marketItemDetailsChanged(m_ItemDetails);
}

const TMarketOfferList& TMarketStorage::getOffers() const
{
    return m_Offers;
}

void TMarketStorage::setOffers(const TMarketBrowseKey& Key, const TMarketOfferList& Offers)
{
    m_Offers = mergeMarketOffers(m_Offers, Offers, Key == m_BrowseKey, true);
    m_BrowseKey = Key;
    emit marketOffersChanged(m_Offers);
}

const TMarketOfferList& TMarketStorage::getHistory() const
{
    return m_History;
}

void TMarketStorage::setHistory(const TMarketOfferList& Offers)
{
    m_History =
        mergeMarketOffers(m_History, Offers, m_BrowseKey.objectTypeId == TMarketBrowseKey::HistoryTypeId, false);
    m_BrowseKey = TMarketBrowseKey{TMarketBrowseKey::HistoryTypeId, false, 0};
    emit marketHistoryChanged(m_History);
}

const TMarketOfferList& TMarketStorage::getOwnOffers() const
{
    return m_OwnOffers;
}

void TMarketStorage::setOwnOffers(const TMarketOfferList& Offers)
{
    m_OwnOffers =
        mergeMarketOffers(m_OwnOffers, Offers, m_BrowseKey.objectTypeId == TMarketBrowseKey::OwnOffersTypeId, false);
    m_BrowseKey = TMarketBrowseKey{TMarketBrowseKey::OwnOffersTypeId, false, 0};
    emit marketOwnOffersChanged(m_OwnOffers);
}

std::uint32_t TMarketStorage::getMaximumOfferAmountForType(std::uint16_t TypeID) const
{
    if (TypeID == 0)
    {
        return 0;
    }
    if (!m_pAppearanceTypes)
    {
        return MaximumOfferAmount;
    }
    const bool Cumulative =
        m_pAppearanceTypes->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, TypeID).isCumulative();
    return Cumulative ? MaximumCumulativeOfferAmount : MaximumOfferAmount;
}

const TMarketBrowseKey& TMarketStorage::getBrowseKey() const
{
    return m_BrowseKey;
}

} // namespace norva::market

#include "moc_marketstorage.cpp"
