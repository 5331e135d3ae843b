#pragma once

#include "container/objectcountstorage.h"
#include "market/markettypes.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace norva::appearances
{
class TAppearanceInstanceFactory;
} // namespace norva::appearances

namespace norva::game
{
class TPlayerData;
} // namespace norva::game

namespace norva::market
{

// What the client knows about the market while the player stands at one: the depot's object
// counts (the base's map) with the product's coin as one more object whose count is the tradable
// coin balance, the player's active offer count, the details of the object last looked at, and
// three offer lists: the browsed object's offers, the player's own offers and the history. Each
// list is merged with the next reply for the same list and replaced by a reply for another, so
// the key of the list last stored decides. One per game session; GUI thread only.
class TMarketStorage : public norva::container::TObjectCountStorage
{
    Q_OBJECT

public:
    // The largest amount of one offer: cumulative objects, other objects.
    static constexpr std::uint32_t MaximumCumulativeOfferAmount = 64000;
    static constexpr std::uint32_t MaximumOfferAmount = 2000;
    // No offer's total price exceeds this.
    static constexpr std::uint64_t MaximumOfferTotalPrice = 999999999999ULL;

    // Both may be null: without a type source every object counts as not cumulative, without player
    // data the player has no gold.
    TMarketStorage(std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pAppearanceTypes,
                   std::shared_ptr<norva::game::TPlayerData> pPlayerData);
    ~TMarketStorage() override;

    // The coin's count is the tradable coin balance, held within 0 to 2^31 - 1.
    std::int32_t getObjectCount(std::uint16_t TypeID, std::uint8_t Tier) const override;
    std::int32_t getObjectCount(std::uint16_t TypeID) const override;

    // Empties the active offer count, the browse key, the details and the three lists; keeps the
    // object counts and the coin balance. Announces nothing.
    virtual void reset();
    // Announces objectCountsChanged only on a change.
    virtual void setCoinBalance(std::int64_t Balance);
    virtual std::int64_t getCoinBalance() const;
    // The largest amount the player may put into a new offer of that object at that piece price:
    // bounded by the object's offer maximum, the total price limit, and for a sell offer by the
    // objects owned and the gold for the fee, for a buy offer by the gold for the price and fee.
    virtual std::uint32_t getMaximumOfferAmount(std::uint16_t TypeID, std::optional<std::uint8_t> Tier,
                                                std::int32_t OfferKind, std::uint64_t PiecePrice) const;
    virtual TActiveOfferCount getActiveOfferCount() const;
    // Announces only a change.
    virtual void setActiveOfferCount(TActiveOfferCount Count);
    virtual const TMarketItemDetails& getItemDetails() const;
    // Always announces.
    virtual void setItemDetails(const TMarketItemDetails& Details);
    virtual const TMarketOfferList& getOffers() const;
    // Merged with the held offers when Key names the same object and tier, else replacing them;
    // always sorted. Always announces.
    virtual void setOffers(const TMarketBrowseKey& Key, const TMarketOfferList& Offers);
    virtual const TMarketOfferList& getHistory() const;
    // Merged while the history was the last list stored, else replacing it. Always announces.
    virtual void setHistory(const TMarketOfferList& Offers);
    virtual const TMarketOfferList& getOwnOffers() const;
    // Merged while the own offers were the last list stored, else replacing them. Always announces.
    virtual void setOwnOffers(const TMarketOfferList& Offers);
    // 0 for type 0, 64,000 for a cumulative object, else 2,000.
    virtual std::uint32_t getMaximumOfferAmountForType(std::uint16_t TypeID) const;

    const TMarketBrowseKey& getBrowseKey() const;

signals:
    void activeOfferCountChanged(TActiveOfferCount NewOfferCount);
    void marketItemDetailsChanged(TMarketItemDetails NewItemDetails);
    void marketOffersChanged(TMarketOfferList NewMarketOffers);
    void marketHistoryChanged(TMarketOfferList NewHistoryOffers);
    void marketOwnOffersChanged(TMarketOfferList NewHistoryOffers);

private:
    bool isCoinType(std::uint16_t TypeID) const;
    std::uint64_t getTotalGold() const;

    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pAppearanceTypes;
    std::shared_ptr<norva::game::TPlayerData> m_pPlayerData;
    std::int64_t m_CoinBalance = 0;
    TActiveOfferCount m_ActiveOfferCount = 0;
    TMarketBrowseKey m_BrowseKey;
    TMarketItemDetails m_ItemDetails;
    TMarketOfferList m_Offers;
    TMarketOfferList m_OwnOffers;
    TMarketOfferList m_History;
};

// Stores Incoming over Stored: merged (same offers updated in place, amount 0 removes, new ones
// appended) or replaced (offers of amount 0 dropped), then sorted when asked: by kind, sell offers
// by rising and buy offers by falling piece price, then by earlier termination, then by counter.
TMarketOfferList mergeMarketOffers(const TMarketOfferList& Stored, const TMarketOfferList& Incoming, bool Merge,
                                   bool Sort);

} // namespace norva::market
