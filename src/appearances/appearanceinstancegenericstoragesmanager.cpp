#include "appearances/appearanceinstancegenericstoragesmanager.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancegenericstorage.h"

#include <QMetaType>

namespace norva::appearances
{

TAppearanceInstanceGenericStoragesManager::TAppearanceInstanceGenericStoragesManager(
    std::shared_ptr<TAppearanceInstanceFactory> pFactory)
    : m_pFactory(std::move(pFactory))
{
    qRegisterMetaType<TAppearanceInstanceGenericStoragesManager*>("TAppearanceInstanceGenericStoragesManager*");
}

TAppearanceInstanceGenericStoragesManager::~TAppearanceInstanceGenericStoragesManager()
{
    m_Connections.disconnectAll();
}

void TAppearanceInstanceGenericStoragesManager::registerStorage(
    const std::weak_ptr<TAppearanceInstanceGenericStorage>& pStorage)
{
    m_Storages.push_back(pStorage);
}

void TAppearanceInstanceGenericStoragesManager::updateAnimations(::shared::TMilliseconds Now)
{
    for (auto Entry = m_Storages.begin(); Entry != m_Storages.end();)
    {
        const std::shared_ptr<TAppearanceInstanceGenericStorage> pStorage = Entry->lock();
        if (pStorage == nullptr)
        {
            Entry = m_Storages.erase(Entry);
            continue;
        }
        ++Entry;
        if (!pStorage->isAnimated())
        {
            continue;
        }
        bool Changed = false;
        for (const auto& [SerialNumber, pInstance] : pStorage->getInstances())
        {
            (void)SerialNumber;
            // Every instance advances, whatever the others answered.
            Changed = pInstance->updateAnimation(Now) || Changed;
        }
        if (Changed)
        {
            emit pStorage->appearancesUpdated();
        }
    }
}

} // namespace norva::appearances

#include "moc_appearanceinstancegenericstoragesmanager.cpp"
