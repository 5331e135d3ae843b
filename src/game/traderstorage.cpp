#include "game/traderstorage.h"

#include "appearances/appearancetype.h"

namespace norva::game
{

TTraderStorage::TTraderStorage() = default;

TTraderStorage::~TTraderStorage() = default;

void TTraderStorage::addNpcTradeAppearanceTypes(const std::vector<norva::appearances::TAppearanceType>& AppearanceTypes)
{
    for (const auto& Type : AppearanceTypes)
    {
        const auto pTradeData = Type.getNpcTradeData();
        if (!pTradeData)
        {
            continue;
        }
        for (const auto& Entry : *pTradeData)
        {
            // A trader that only sells the object does not take it from the player.
            if (Entry.BuyPrice == 0)
            {
                continue;
            }
            m_ObjectsBoughtByNpc[Entry.NpcName].insert(Type.getId());
        }
    }
}

std::set<std::uint16_t> TTraderStorage::getObjectsBoughtByNpc(const QString& NpcName) const
{
    const auto Found = m_ObjectsBoughtByNpc.find(NpcName);
    return Found == m_ObjectsBoughtByNpc.end() ? std::set<std::uint16_t>() : Found->second;
}

} // namespace norva::game
