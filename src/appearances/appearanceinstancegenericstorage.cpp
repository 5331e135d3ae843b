#include "appearances/appearanceinstancegenericstorage.h"

#include "appearances/appearanceinstance.h"

namespace norva::appearances
{

TAppearanceInstanceGenericStorage::TAppearanceInstanceGenericStorage(
    std::shared_ptr<TAppearanceInstanceFactory> pFactory)
    : m_pFactory(std::move(pFactory))
{
    m_Instances.max_load_factor(1.0f);
    m_Instances.rehash(8);
}

TAppearanceInstanceGenericStorage::~TAppearanceInstanceGenericStorage()
{
    m_Connections.disconnectAll();
}

void TAppearanceInstanceGenericStorage::insertInstance(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    if (pInstance != nullptr)
    {
        m_Instances[pInstance->getSerialNumber()] = pInstance;
    }
}

} // namespace norva::appearances

#include "moc_appearanceinstancegenericstorage.cpp"
