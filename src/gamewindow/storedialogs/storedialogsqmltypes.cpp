#include "gamewindow/storedialogs/storedialogsqmltypes.h"

#include "gamewindow/storedialogs/storepurchasesuccessdialogcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml>

namespace norva::gamewindow
{

void registerStoreDialogsQmlTypes()
{
    static const bool Registered = []
    {
        const QString Reason = QStringLiteral("created by the program and handed to its QML");
        qmlRegisterUncreatableType<TStorePurchaseSuccessDialogController>(
            qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
            qmlcomponents::QmlTypesModuleMinorVersion, "StorePurchaseSuccessDialogController", Reason);
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
