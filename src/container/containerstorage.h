#pragma once

#include "container/containerid.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>

namespace norva::appearances
{
class TAppearanceInstance;
}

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
    // Changes at an index over the whole container, mapped onto the page shown; each announces
    // the container as updated.
    virtual void changeObjectInContainer(TContainerID ContainerID, std::uint32_t Index,
                                         const std::shared_ptr<norva::appearances::TAppearanceInstance>& pObject);
    // The object given, when any, is the one that moves up from the next page.
    virtual void deleteObjectInContainer(TContainerID ContainerID, std::uint32_t Index,
                                         const std::shared_ptr<norva::appearances::TAppearanceInstance>& pObject);
    // Without an object the creation happened on another page: only the total grows.
    virtual void createObjectInContainer(TContainerID ContainerID, std::uint32_t Index,
                                         const std::shared_ptr<norva::appearances::TAppearanceInstance>& pObject);
    // 0 for a container that is not open.
    virtual std::uint32_t getIndexOfFirstObjectOfNextPage(TContainerID ContainerID) const;
    virtual std::uint32_t getIndexOfFirstObjectOfPreviousPage(TContainerID ContainerID) const;
    virtual std::uint32_t getPositionInPage(TContainerID ContainerID, std::uint32_t Index) const;
    // The lowest id that is not open; the highest id when all are.
    virtual TContainerID getFirstFreeContainerID() const;
    virtual void setInventorySlotTutorialMarker(std::int32_t MarkerID, std::int32_t Slot);
    // Index 255 (the container as a whole) is kept as index 0.
    virtual void setContainerSlotTutorialMarker(std::int32_t MarkerID, TContainerID ContainerID, std::uint32_t Index);
    virtual void removeAllTutorialMarkers();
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
