#include "store/qml/qmlstorecategory.h"

namespace norva::store
{

TQmlStoreCategory::TQmlStoreCategory(const TStoreCategory& Category, QObject* pParent)
    : QObject(pParent)
    , m_Name(Category.name)
{
    for (const auto& Identifier : Category.imageIdentifiers)
    {
        m_ImageIdentifiers << Identifier;
    }
    for (const auto& Subcategory : Category.subcategories)
    {
        m_Subcategories << new TQmlStoreCategory(Subcategory, this);
    }
}

TQmlStoreCategory::~TQmlStoreCategory() = default;

QList<QObject*> TQmlStoreCategory::getSubcategoryList() const
{
    QList<QObject*> List;
    for (auto* pSubcategory : m_Subcategories)
    {
        List << pSubcategory;
    }
    return List;
}

bool TQmlStoreCategory::isDifferentFrom(const TQmlStoreCategory& Other) const
{
    if (m_Name != Other.m_Name || m_ImageIdentifiers != Other.m_ImageIdentifiers ||
        m_Subcategories.size() != Other.m_Subcategories.size())
    {
        return true;
    }
    for (int Index = 0; Index < m_Subcategories.size(); ++Index)
    {
        if (m_Subcategories[Index]->isDifferentFrom(*Other.m_Subcategories[Index]))
        {
            return true;
        }
    }
    return false;
}

} // namespace norva::store

#include "moc_qmlstorecategory.cpp"
