#pragma once

#include "appearances/objectcategory.h"

#include <QObject>

#include <cstdint>
#include <map>

namespace norva::quickloot
{

// Quick loot's categories beside the market's: where objects go when their own category has no
// container, the container objects are retrieved to, and everything else.
constexpr int RetrieveObjectCategory = 27;
constexpr int DefaultObjectCategory = 31;

// The loot containers of a game session as the server last reported them: the appearance type
// id of the container object chosen per object category, and whether the main backpack takes
// what no container takes. GUI thread only.
class TQuickLootStorage : public QObject
{
    Q_OBJECT

public:
    using TLootContainers = std::map<norva::appearances::EObjectCategory, std::uint16_t>;

    TQuickLootStorage();
    ~TQuickLootStorage() override;

    // An equal map changes nothing; another replaces the stored one and is announced.
    virtual void setLootContainers(const TLootContainers& LootContainers);
    virtual TLootContainers getLootContainers() const;
    // Stores the flag and always announces it.
    virtual void setUseMainBackpackAsFallback(bool UseMainBackpack);
    virtual bool getUseMainBackpackAsFallback() const;

signals:
    void lootContainersUpdated();
    void useMainBackpackAsFallbackChanged();

private:
    TLootContainers m_LootContainers;
    bool m_UseMainBackpackAsFallback = true;
};

} // namespace norva::quickloot
