#pragma once

#include "trade/ui/charactertrade/charactertradelistmodels.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace norva::trade
{

// The auction the player is configuring: minimum bid and end with the bounds the server allows,
// and the chosen highlights. A textual highlight is its 16-bit id; a store item is its item id
// plus 65535. The writers do not clamp: the dialog clamps when the server's bounds arrive.
class TCharacterAuctionConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int minimumBid READ getMinimumBid WRITE setMinimumBid NOTIFY configurationChanged)
    Q_PROPERTY(int minimumMinimumBid READ getMinimumMinimumBid NOTIFY configurationChanged)
    Q_PROPERTY(
        int auctionEndTimestamp READ getAuctionEndTimestamp WRITE setAuctionEndTimestamp NOTIFY configurationChanged)
    Q_PROPERTY(int minimumAuctionEndTimestamp READ getMinimumAuctionEndTimestamp NOTIFY configurationChanged)
    Q_PROPERTY(int maximumAuctionEndTimestamp READ getMaximumAuctionEndTimestamp NOTIFY configurationChanged)
    Q_PROPERTY(int selectedHighlightCount READ getSelectedHighlightCount NOTIFY selectedHighlightsChanged)
    Q_PROPERTY(int selectedItemCount READ getSelectedItemCount NOTIFY selectedItemsChanged)

public:
    // Store items are kept among the highlights above the 16-bit textual ids.
    static constexpr int32_t StoreItemHighlightOffset = 65535;

    explicit TCharacterAuctionConfiguration(QObject* pParent = nullptr);
    ~TCharacterAuctionConfiguration() override;

    int getMinimumBid() const { return m_MinimumBid; }
    void setMinimumBid(int MinimumBid);
    int getMinimumMinimumBid() const { return m_MinimumMinimumBid; }
    int getAuctionEndTimestamp() const { return m_AuctionEndTimestamp; }
    void setAuctionEndTimestamp(int Timestamp);
    int getMinimumAuctionEndTimestamp() const { return m_MinimumAuctionEndTimestamp; }
    int getMaximumAuctionEndTimestamp() const { return m_MaximumAuctionEndTimestamp; }
    int getSelectedHighlightCount() const { return int(m_pSelectedHighlights->size()); }
    int getSelectedItemCount() const { return int(m_pSelectedItems->size()); }

    const std::shared_ptr<THighlightIdSet>& getSelectedHighlights() const { return m_pSelectedHighlights; }
    const std::shared_ptr<THighlightedObjectSet>& getSelectedItems() const { return m_pSelectedItems; }

    // Zero numbers and empty selections, each change announced.
    void reset();
    // Takes the server's bounds; a chosen end outside them (other than the maximum itself) becomes
    // the maximum and a minimum bid below the allowed one is raised to it.
    void applyBounds(int32_t MinimumEnd, int32_t MaximumEnd, int32_t MinimumMinimumBid);
    void clearSelectedHighlights();
    void clearSelectedItems();
    void announceSelectedHighlights() { emit selectedHighlightsChanged(); }
    void announceSelectedItems() { emit selectedItemsChanged(); }

signals:
    void configurationChanged();
    void selectedHighlightsChanged();
    void selectedItemsChanged();

private:
    int32_t m_MinimumBid = 0;
    int32_t m_MinimumMinimumBid = 0;
    int32_t m_AuctionEndTimestamp = 0;
    int32_t m_MinimumAuctionEndTimestamp = 0;
    int32_t m_MaximumAuctionEndTimestamp = 0;
    std::shared_ptr<THighlightIdSet> m_pSelectedHighlights = std::make_shared<THighlightIdSet>();
    std::shared_ptr<THighlightedObjectSet> m_pSelectedItems = std::make_shared<THighlightedObjectSet>();
};

} // namespace norva::trade
