#include "container/objectappearanceinstanceinfostorage.h"

namespace norva::container
{

TObjectAppearanceInstanceInfoStorage::TObjectAppearanceInstanceInfoStorage()
{
    m_NotificationTimer.setSingleShot(true);
    m_NotificationTimer.setInterval(0);
    connect(&m_NotificationTimer, &QTimer::timeout, this, &TObjectAppearanceInstanceInfoStorage::objectInfosChanged);
}

TObjectAppearanceInstanceInfoStorage::~TObjectAppearanceInstanceInfoStorage() = default;

void TObjectAppearanceInstanceInfoStorage::resetObjectCounts()
{
    for (auto It = m_Infos.begin(); It != m_Infos.end();)
    {
        It->second.count = 0;
        if (It->second.name.isEmpty() && It->second.value == 0)
        {
            It = m_Infos.erase(It);
        }
        else
        {
            ++It;
        }
    }
}

void TObjectAppearanceInstanceInfoStorage::setObjectCount(const TKind& Kind, std::int16_t Count)
{
    auto& Info = m_Infos[Kind];
    if (Info.count != Count)
    {
        Info.count = Count;
        m_NotificationTimer.start();
    }
}

std::int16_t TObjectAppearanceInstanceInfoStorage::getObjectCount(const TKind& Kind) const
{
    const TObjectInfo* pInfo = find(Kind);
    return pInfo ? pInfo->count : 0;
}

void TObjectAppearanceInstanceInfoStorage::setObjectName(const TKind& Kind, const QString& Name)
{
    auto& Info = m_Infos[Kind];
    if (Info.name != Name)
    {
        Info.name = Name;
        m_NotificationTimer.start();
    }
}

QString TObjectAppearanceInstanceInfoStorage::getObjectName(const TKind& Kind) const
{
    const TObjectInfo* pInfo = find(Kind);
    return pInfo ? pInfo->name : QString();
}

void TObjectAppearanceInstanceInfoStorage::setObjectValue(const TKind& Kind, std::int32_t Value)
{
    auto& Info = m_Infos[Kind];
    if (Info.value != Value)
    {
        Info.value = Value;
        m_NotificationTimer.start();
    }
}

std::int32_t TObjectAppearanceInstanceInfoStorage::getObjectValue(const TKind& Kind) const
{
    const TObjectInfo* pInfo = find(Kind);
    return pInfo ? pInfo->value : 0;
}

void TObjectAppearanceInstanceInfoStorage::onAsyncEmitObjectInfosChanged()
{
    emit objectInfosChanged();
}

const TObjectInfo* TObjectAppearanceInstanceInfoStorage::find(const TKind& Kind) const
{
    const auto It = m_Infos.find(Kind);
    return It == m_Infos.end() ? nullptr : &It->second;
}

} // namespace norva::container

#include "moc_objectappearanceinstanceinfostorage.cpp"
