#include "gamewindow/storedialogs/storedialogsqmltypes.h"

#include "gamewindow/storedialogs/storedialogcontroller.h"
#include "gamewindow/storedialogs/storepurchaseconfirmationdialogcontroller.h"
#include "gamewindow/storedialogs/storepurchasesuccessdialogcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "store/qml/storeqmltypes.h"

#include <QtQml>

namespace norva::gamewindow
{

void registerStoreDialogsQmlTypes()
{
    static const bool Registered = []
    {
        // The offers, categories and history entries the dialogs show.
        norva::store::registerStoreQmlTypes();
        const QString Reason = QStringLiteral("created by the program and handed to its QML");
        qmlRegisterUncreatableType<TStoreDialogController>(
            qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
            qmlcomponents::QmlTypesModuleMinorVersion, "StoreDialogController", Reason);
        qmlRegisterUncreatableType<TStorePurchaseConfirmationDialogController>(
            qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
            qmlcomponents::QmlTypesModuleMinorVersion, "StorePurchaseConfirmationDialogController", Reason);
        qmlRegisterUncreatableType<TStorePurchaseSuccessDialogController>(
            qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
            qmlcomponents::QmlTypesModuleMinorVersion, "StorePurchaseSuccessDialogController", Reason);
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
