#pragma once

#include "container/objectcountstorage.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::container
{

// The detail list of the one object type the player looked up in the depot search: the objects
// found in the depot and in the inbox, and the supply stash counts of that type.
class TDepotSearchDetailListStorage : public QObject
{
    Q_OBJECT

public:
    using TObjects = std::vector<std::shared_ptr<norva::appearances::TAppearanceInstance>>;

    TDepotSearchDetailListStorage();
    ~TDepotSearchDetailListStorage() override;

    virtual void clearDetailList();
    virtual void setDetailList(std::uint16_t TypeID, std::optional<std::uint8_t> Tier, const TObjects& DepotObjects,
                               std::uint32_t DepotObjectCount, const TObjects& InboxObjects,
                               std::uint32_t InboxObjectCount, const TObjectCountStorage::TCounts& StashCounts);
    virtual std::uint16_t getTypeID() const;
    virtual TObjects getDepotObjects() const;
    virtual std::uint32_t getDepotObjectCount() const;
    virtual TObjects getInboxObjects() const;
    virtual std::uint32_t getInboxObjectCount() const;
    virtual const TObjectCountStorage::TCounts& getStashObjectCounts() const;
    virtual std::shared_ptr<TObjectCountStorage> getStashObjectCountStorage() const;
    virtual int getNumberOfStashEntries() const;
    virtual std::optional<std::uint8_t> getTier() const;

signals:
    void detailListChanged();

private:
    std::uint16_t m_TypeID = 0;
    std::optional<std::uint8_t> m_Tier;
    TObjects m_DepotObjects;
    std::uint32_t m_DepotObjectCount = 0;
    TObjects m_InboxObjects;
    std::uint32_t m_InboxObjectCount = 0;
    std::shared_ptr<TObjectCountStorage> m_pStashCounts;
};

} // namespace norva::container
