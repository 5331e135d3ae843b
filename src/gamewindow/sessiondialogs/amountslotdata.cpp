#include "gamewindow/sessiondialogs/amountslotdata.h"

#include <algorithm>

namespace norva::gamewindow
{

TAmountSlotData::TAmountSlotData(uint16_t TypeID, uint32_t Count)
    : m_TypeID(TypeID)
    , m_DisplayTypeID(TypeID)
    , m_Count(Count)
{
}

TAmountSlotData::~TAmountSlotData() = default;

int TAmountSlotData::getCumulativeCount() const
{
    return static_cast<int>(std::min<uint32_t>(m_Count, 255));
}

} // namespace norva::gamewindow

#include "moc_amountslotdata.cpp"
