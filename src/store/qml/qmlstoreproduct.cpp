#include "store/qml/qmlstoreproduct.h"

#include "store/qml/qmlstorevisualisation.h"

namespace norva::store
{

TQmlStoreProduct::TQmlStoreProduct(const TStoreProduct& Product, QObject* pParent)
    : QObject(pParent)
    , m_Name(Product.name)
    , m_pVisualisation(new TQmlStoreVisualisation(Product.visualisation, this))
{
}

TQmlStoreProduct::~TQmlStoreProduct() = default;

QObject* TQmlStoreProduct::getVisualisation() const
{
    return m_pVisualisation;
}

} // namespace norva::store

#include "moc_qmlstoreproduct.cpp"
