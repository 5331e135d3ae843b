#include "container/containerstorage.h"

#include "container/container.h"
#include "container/inventorycontainer.h"

namespace norva::container
{

TContainerStorage::TContainerStorage()
    : m_pInventory(std::make_shared<TInventoryContainer>())
{
    // The signals name the id by its alias; queued receivers and spies look it up by that name.
    qRegisterMetaType<TContainerID>("norva::container::TContainerID");
}

TContainerStorage::~TContainerStorage() = default;

std::shared_ptr<TInventoryContainer> TContainerStorage::getInventoryContainer() const
{
    return m_pInventory;
}

void TContainerStorage::addContainer(const std::shared_ptr<TContainer>& pContainer)
{
    const TContainerID Id = pContainer->getContainerID();
    m_Containers[Id] = pContainer;
    emit containerUpdated(Id, true);
}

std::shared_ptr<TContainer> TContainerStorage::getContainer(TContainerID ContainerID) const
{
    const auto It = m_Containers.find(ContainerID);
    return It == m_Containers.end() ? nullptr : It->second;
}

void TContainerStorage::removeContainer(TContainerID ContainerID)
{
    if (m_Containers.erase(ContainerID) != 0)
    {
        emit containerRemoved(ContainerID);
    }
}

void TContainerStorage::removeAllContainers()
{
    while (!m_Containers.empty())
    {
        removeContainer(m_Containers.begin()->first);
    }
}

void TContainerStorage::changeObjectInContainer(TContainerID ContainerID, std::uint32_t Index,
                                                const std::shared_ptr<appearances::TAppearanceInstance>& pObject)
{
    if (const auto pContainer = getContainer(ContainerID))
    {
        pContainer->changeObject(Index, pObject);
        emit containerUpdated(ContainerID, false);
    }
}

void TContainerStorage::deleteObjectInContainer(TContainerID ContainerID, std::uint32_t Index,
                                                const std::shared_ptr<appearances::TAppearanceInstance>& pObject)
{
    if (const auto pContainer = getContainer(ContainerID))
    {
        pContainer->deleteObject(Index);
        if (pObject)
        {
            pContainer->appendObject(pObject);
        }
        emit containerUpdated(ContainerID, false);
    }
}

void TContainerStorage::createObjectInContainer(TContainerID ContainerID, std::uint32_t Index,
                                                const std::shared_ptr<appearances::TAppearanceInstance>& pObject)
{
    if (const auto pContainer = getContainer(ContainerID))
    {
        if (pObject)
        {
            pContainer->insertObject(Index, pObject);
        }
        else
        {
            pContainer->incrementTotalNumberOfObjects();
        }
        emit containerUpdated(ContainerID, false);
    }
}

std::uint32_t TContainerStorage::getIndexOfFirstObjectOfNextPage(TContainerID ContainerID) const
{
    const auto pContainer = getContainer(ContainerID);
    return pContainer ? pContainer->getIndexOfFirstObjectOfNextPage() : 0;
}

std::uint32_t TContainerStorage::getIndexOfFirstObjectOfPreviousPage(TContainerID ContainerID) const
{
    const auto pContainer = getContainer(ContainerID);
    return pContainer ? pContainer->getIndexOfFirstObjectOfPreviousPage() : 0;
}

std::uint32_t TContainerStorage::getPositionInPage(TContainerID ContainerID, std::uint32_t Index) const
{
    const auto pContainer = getContainer(ContainerID);
    return pContainer ? pContainer->getPositionInPage(Index) : 0;
}

void TContainerStorage::setInventorySlotTutorialMarker(std::int32_t MarkerID, std::int32_t Slot)
{
    m_pInventory->setTutorialMarker(MarkerID, Slot);
}

void TContainerStorage::setContainerSlotTutorialMarker(std::int32_t MarkerID, TContainerID ContainerID,
                                                       std::uint32_t Index)
{
    if (const auto pContainer = getContainer(ContainerID))
    {
        pContainer->setTutorialMarker(MarkerID, Index == 255 ? 0 : Index);
        emit containerUpdated(ContainerID, false);
    }
}

void TContainerStorage::removeAllTutorialMarkers()
{
    m_pInventory->clearTutorialMarkers();
    // A copy: a receiver of the signal may close containers.
    const auto Containers = m_Containers;
    for (const auto& [Id, pContainer] : Containers)
    {
        pContainer->clearTutorialMarkers();
        emit containerUpdated(Id, false);
    }
}

TContainerID TContainerStorage::getFirstFreeContainerID() const
{
    for (unsigned Id = 0; Id <= HighestContainerID; ++Id)
    {
        if (m_Containers.count(TContainerID(Id)) == 0)
        {
            return TContainerID(Id);
        }
    }
    return HighestContainerID;
}

bool TContainerStorage::isStashAvailable() const
{
    return m_StashAvailable;
}

void TContainerStorage::setStashAvailable(bool StashAvailable)
{
    m_StashAvailable = StashAvailable;
}

bool TContainerStorage::isMarketAvailable() const
{
    return m_MarketAvailable;
}

void TContainerStorage::setMarketAvailable(bool MarketAvailable)
{
    m_MarketAvailable = MarketAvailable;
}

} // namespace norva::container

#include "moc_containerstorage.cpp"
