#include "container/containerstorage.h"

#include "container/container.h"
#include "container/inventorycontainer.h"

namespace norva::container
{

TContainerStorage::TContainerStorage()
    : m_pInventory(std::make_shared<TInventoryContainer>())
{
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
