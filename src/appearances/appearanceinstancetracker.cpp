#include "appearances/appearanceinstancetracker.h"

#include "appearances/appearancetype.h"
#include "sprites/appearancetypespritesheetmapping.h"

#include <QDebug>

namespace norva::appearances
{

TAppearanceInstanceTracker::TAppearanceInstanceTracker(
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> pMapping)
    : m_pMapping(std::move(pMapping))
{
    qRegisterMetaType<sprites::TSpritesheetID>("norva::sprites::TSpritesheetID");
    for (int Kind = 0; Kind <= 3; ++Kind)
    {
        m_InstanceCounts[Kind];
    }
}

TAppearanceInstanceTracker::~TAppearanceInstanceTracker() = default;

void TAppearanceInstanceTracker::instanceCreated(const TAppearanceType& Type)
{
    const TAppearanceKey Key = keyOf(Type);
    int OldCount = 0;
    {
        const std::lock_guard<std::recursive_mutex> Lock(m_CountsMutex);
        int& Count = m_InstanceCounts[Key.Kind][Key.Id];
        OldCount = Count;
        Count = OldCount + 1;
    }
    if (OldCount != 0 || m_pMapping == nullptr)
    {
        return;
    }
    // A copy: a receiver on this thread must not see the set change under it.
    const sprites::TAppearanceTypeSpritesheetMapping::TSpritesheetFileNames Sheets =
        m_pMapping->getSpritesheetsOfAppearanceType(Key.Kind, Key.Id);
    for (const auto& Sheet : Sheets)
    {
        emit loadSpritesheetWithID(Sheet);
    }
}

void TAppearanceInstanceTracker::requestSpritesheets(const std::set<const TAppearanceType*>& Types)
{
    if (m_pMapping == nullptr)
    {
        return;
    }
    // The ordered set sorts and drops duplicates at once.
    std::set<sprites::TSpritesheetID> Sheets;
    for (const TAppearanceType* pType : Types)
    {
        if (pType != nullptr)
        {
            const TAppearanceKey Key = keyOf(*pType);
            const auto& TypeSheets = m_pMapping->getSpritesheetsOfAppearanceType(Key.Kind, Key.Id);
            Sheets.insert(TypeSheets.begin(), TypeSheets.end());
        }
    }
    for (const auto& Sheet : Sheets)
    {
        emit loadSpritesheetWithID(Sheet);
    }
}

TAppearanceKey TAppearanceInstanceTracker::keyOf(const TAppearanceType& Type)
{
    return TAppearanceKey{Type.getKind(), static_cast<std::uint16_t>(Type.getId() & 0xFFFF)};
}

void TAppearanceInstanceTracker::instanceDestroyed(const TAppearanceType& Type)
{
    instanceDestroyed(keyOf(Type));
}

void TAppearanceInstanceTracker::instanceDestroyed(const TAppearanceKey& Key)
{
    const std::lock_guard<std::recursive_mutex> Lock(m_CountsMutex);
    int& Count = m_InstanceCounts[Key.Kind][Key.Id];
    if (Count == 0)
    {
        qWarning() << "Tried to decrease instance count of " << Key.Kind << Key.Id << " below zero.";
        return;
    }
    --Count;
}

int TAppearanceInstanceTracker::getInstanceCount(const TAppearanceType& Type)
{
    return getInstanceCount(keyOf(Type));
}

int TAppearanceInstanceTracker::getInstanceCount(const TAppearanceKey& Key)
{
    const std::lock_guard<std::recursive_mutex> Lock(m_CountsMutex);
    return m_InstanceCounts[Key.Kind][Key.Id];
}

} // namespace norva::appearances

#include "moc_appearanceinstancetracker.cpp"
