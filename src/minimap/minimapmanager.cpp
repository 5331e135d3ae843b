#include "minimap/minimapmanager.h"

namespace norva::minimap
{

TMinimapManager::TMinimapManager(
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
    : m_pCyclopediaMapStaticDataStorage(std::move(pCyclopediaMapStaticDataStorage))
{
}

TMinimapManager::~TMinimapManager() = default;

std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage>
TMinimapManager::getCyclopediaMapStaticDataStorage() const
{
    return m_pCyclopediaMapStaticDataStorage;
}

} // namespace norva::minimap

#include "moc_minimapmanager.cpp"
