#pragma once

#include "input/actions/igameactioncontext.h"

namespace norva::input
{

// Kind 5: an entry of the trade window with another player.
class TLocationPlayerTradeGameActionContext : public IGameActionContext
{
public:
    // Side: 0 the player's own offer, 1 the partner's offer.
    TLocationPlayerTradeGameActionContext(int32_t EntryIndex, uint8_t Side)
        : m_EntryIndex(EntryIndex)
        , m_Side(Side)
    {
    }

    int32_t getContextType() const override { return LocationPlayerTrade; }
    int32_t getEntryIndex() const { return m_EntryIndex; }
    uint8_t getSide() const { return m_Side; }

private:
    int32_t m_EntryIndex;
    uint8_t m_Side;
};

} // namespace norva::input
