#include "store/qml/storeqmltypes.h"

#include "qmlcomponents/qmltypesmodule.h"
#include "store/qml/qmlstorecategory.h"
#include "store/qml/qmlstoreoffer.h"
#include "store/qml/qmlstoreofferquantityconfiguration.h"
#include "store/qml/qmlstoreproduct.h"
#include "store/qml/qmlstorevisualisation.h"
#include "store/qml/qmltransactionhistoryentry.h"
#include "store/qmlstorebalance.h"

#include <QtQml/qqml.h>

namespace norva::store
{

namespace
{

template <typename TValue>
void registerStoreValue(const char* QmlName)
{
    qmlRegisterUncreatableType<TValue>(
        norva::qmlcomponents::QmlTypesModuleUri, norva::qmlcomponents::QmlTypesModuleMajorVersion,
        norva::qmlcomponents::QmlTypesModuleMinorVersion, QmlName,
        QStringLiteral("%1 is made by the program from the store's data").arg(QLatin1String(QmlName)));
}

} // namespace

void registerStoreQmlTypes()
{
    static const bool Registered = []
    {
        registerStoreValue<TQmlStoreBalance>("QmlStoreBalance");
        registerStoreValue<TQmlStoreCategory>("QmlStoreCategory");
        registerStoreValue<TQmlStoreVisualisation>("QmlStoreVisualisation");
        registerStoreValue<TQmlStoreProduct>("QmlStoreProduct");
        registerStoreValue<TQmlStoreOfferQuantityConfiguration>("QmlStoreOfferQuantityConfiguration");
        registerStoreValue<TQmlStoreOffer>("QmlStoreOffer");
        registerStoreValue<TQmlTransactionHistoryEntry>("QmlTransactionHistoryEntry");
        registerStoreValue<TQmlStoreTransactionHistoryPage>("QmlStoreTransactionHistoryPage");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::store
