#pragma once

#include "container/containerid.h"

#include <QObject>

#include <map>
#include <memory>

namespace norva::container
{

class TContainer;
class TInventoryContainer;

// The open container windows of one game session by id, the inventory, and whether the stash
// and the market can be reached from where the player stands. Operations on an id that is not
// open do nothing. GUI thread only.
class TContainerStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr TContainerID HighestContainerID = 31;

    TContainerStorage();
    ~TContainerStorage() override;

    virtual std::shared_ptr<TInventoryContainer> getInventoryContainer() const;
    // Replaces an open container of the same id.
    virtual void addContainer(const std::shared_ptr<TContainer>& pContainer);
    virtual std::shared_ptr<TContainer> getContainer(TContainerID ContainerID) const;
    virtual void removeContainer(TContainerID ContainerID);
    virtual void removeAllContainers();
    // The lowest id that is not open; the highest id when all are.
    virtual TContainerID getFirstFreeContainerID() const;
    virtual bool isStashAvailable() const;
    virtual void setStashAvailable(bool StashAvailable);
    virtual bool isMarketAvailable() const;
    virtual void setMarketAvailable(bool MarketAvailable);

signals:
    void containerUpdated(norva::container::TContainerID ContainerID, bool IsNewContainer);
    void containerRemoved(norva::container::TContainerID ContainerID);

private:
    std::shared_ptr<TInventoryContainer> m_pInventory;
    std::map<TContainerID, std::shared_ptr<TContainer>> m_Containers;
    bool m_StashAvailable = false;
    bool m_MarketAvailable = false;
};

} // namespace norva::container
