#include "store/ui/dialogs/storedialogsqmltypes.h"

#include "qmlcomponents/qmltypesmodule.h"
#include "store/qml/storeqmltypes.h"
#include "store/ui/dialogs/characterworldtransferdialogcontroller.h"
#include "store/ui/dialogs/hirelingconfigurationdialogcontroller.h"
#include "store/ui/dialogs/maincharacterchangedialogcontroller.h"
#include "store/ui/dialogs/storedialogcontroller.h"
#include "store/ui/dialogs/storepurchaseconfirmationdialogcontroller.h"
#include "store/ui/dialogs/storepurchasesuccessdialogcontroller.h"
#include "store/ui/dialogs/transfercreditsdialogcontroller.h"

#include <QtQml/qqml.h>

namespace norva::store
{

namespace
{

// The account dialogs the store opens for its world transfer, main character and hireling offers,
// and its coin transfer dialog.
template <typename TController>
void registerAccountDialogController(const char* QmlName)
{
    qmlRegisterUncreatableType<TController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, QmlName,
        QStringLiteral("%1 is created by the program and handed to its QML").arg(QLatin1String(QmlName)));
}

} // namespace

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
        registerAccountDialogController<TCharacterWorldTransferDialogController>(
            "CharacterWorldTransferDialogController");
        registerAccountDialogController<TMainCharacterChangeDialogController>("MainCharacterChangeDialogController");
        registerAccountDialogController<THirelingConfigurationDialogController>(
            "HirelingConfigurationDialogController");
        registerAccountDialogController<TTransferCreditsDialogController>("TransferCreditsDialogController");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::store
