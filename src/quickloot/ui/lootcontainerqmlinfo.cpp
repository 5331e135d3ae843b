#include "quickloot/ui/lootcontainerqmlinfo.h"

#include "appearances/ui/objectcategories.h"
#include "quickloot/quicklootstorage.h"

using norva::appearances::getObjectCategoryDisplayName;

namespace norva::quickloot
{

TLootContainerQMLInfo::TLootContainerQMLInfo(norva::appearances::EObjectCategory Category, QObject* pParent)
    : QObject(pParent)
    , m_Category(Category)
{
}

TLootContainerQMLInfo::~TLootContainerQMLInfo() = default;

QString TLootContainerQMLInfo::getCategoryName() const
{
    return getObjectCategoryDisplayName(m_Category);
}

bool TLootContainerQMLInfo::isLockedByPremium() const
{
    return m_Category != norva::quickloot::DefaultObjectCategory && !isRetrieve();
}

bool TLootContainerQMLInfo::isRetrieve() const
{
    return m_Category == norva::quickloot::RetrieveObjectCategory;
}

void TLootContainerQMLInfo::setAppearanceTypeID(std::uint16_t AppearanceTypeID)
{
    if (AppearanceTypeID == m_AppearanceTypeID)
    {
        return;
    }
    m_AppearanceTypeID = AppearanceTypeID;
    emit appearanceTypeIDChanged();
    emit isLootContainerSetChanged();
}

void TLootContainerQMLInfo::onSelectClicked()
{
    emit requestSelectLootContainer(m_Category);
}

void TLootContainerQMLInfo::onClearClicked()
{
    emit requestClearLootContainer(m_Category);
}

void TLootContainerQMLInfo::onOpenClicked()
{
    emit requestOpenLootContainer(m_Category);
}

} // namespace norva::quickloot

#include "moc_lootcontainerqmlinfo.cpp"
