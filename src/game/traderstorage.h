#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace norva::appearances
{
class TAppearanceType;
}

namespace norva::game
{

// For every non-player trader, the object types it buys from the player. Filled from the
// appearances each time they are read; one storage for the whole run of the client. GUI thread.
class TTraderStorage
{
public:
    TTraderStorage();
    virtual ~TTraderStorage();
    TTraderStorage(const TTraderStorage&) = delete;
    TTraderStorage& operator=(const TTraderStorage&) = delete;

    // Adds the types whose trade data has an entry with a buy price; never removes anything.
    virtual void addNpcTradeAppearanceTypes(const std::vector<norva::appearances::TAppearanceType>& AppearanceTypes);
    // The types the trader of exactly that name buys; empty for a name not stored.
    virtual std::set<std::uint16_t> getObjectsBoughtByNpc(const QString& NpcName) const;

private:
    std::map<QString, std::set<std::uint16_t>> m_ObjectsBoughtByNpc;
};

} // namespace norva::game
