#include "trade/ui/charactertrade/characterauctionconfiguration.h"

namespace norva::trade
{

TCharacterAuctionConfiguration::TCharacterAuctionConfiguration(QObject* pParent)
    : QObject(pParent)
{
}

TCharacterAuctionConfiguration::~TCharacterAuctionConfiguration() = default;

void TCharacterAuctionConfiguration::setMinimumBid(int MinimumBid)
{
    if (MinimumBid == m_MinimumBid)
        return;
    m_MinimumBid = MinimumBid;
    emit configurationChanged();
}

void TCharacterAuctionConfiguration::setAuctionEndTimestamp(int Timestamp)
{
    if (Timestamp == m_AuctionEndTimestamp)
        return;
    m_AuctionEndTimestamp = Timestamp;
    emit configurationChanged();
}

void TCharacterAuctionConfiguration::reset()
{
    m_MinimumBid = 0;
    m_MinimumMinimumBid = 0;
    m_AuctionEndTimestamp = 0;
    m_MinimumAuctionEndTimestamp = 0;
    m_MaximumAuctionEndTimestamp = 0;
    clearSelectedHighlights();
    clearSelectedItems();
    emit configurationChanged();
}

void TCharacterAuctionConfiguration::applyBounds(int32_t MinimumEnd, int32_t MaximumEnd, int32_t MinimumMinimumBid)
{
    m_MinimumAuctionEndTimestamp = MinimumEnd;
    m_MaximumAuctionEndTimestamp = MaximumEnd;
    emit configurationChanged();
    if (m_AuctionEndTimestamp > MaximumEnd ||
        (m_AuctionEndTimestamp < MinimumEnd && m_AuctionEndTimestamp != MaximumEnd))
    {
        m_AuctionEndTimestamp = MaximumEnd;
        emit configurationChanged();
    }
    m_MinimumMinimumBid = MinimumMinimumBid;
    emit configurationChanged();
    if (m_MinimumBid < MinimumMinimumBid)
    {
        m_MinimumBid = MinimumMinimumBid;
        emit configurationChanged();
    }
}

void TCharacterAuctionConfiguration::clearSelectedHighlights()
{
    m_pSelectedHighlights->clear();
    emit selectedHighlightsChanged();
}

void TCharacterAuctionConfiguration::clearSelectedItems()
{
    m_pSelectedItems->clear();
    emit selectedItemsChanged();
}

} // namespace norva::trade

#include "moc_characterauctionconfiguration.cpp"
