#include "prey/ui/preydialogclientmodule.h"

#include "config/clientoptions.h"
#include "contracts/window/igamewindow.h"
#include "prey/ui/preydialogcontroller.h"
#include "prey/ui/preyhuntingtaskspagecontroller.h"
#include "prey/ui/preypreypagecontroller.h"
#include "prey/ui/preyqmltypes.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml/qqml.h>

namespace norva::prey
{

TPreyDialogClientModule::TPreyDialogClientModule()
    : TDialogClientModule(placeholderOf<norva::contracts::IGameWindow>())
{
    // The dialog's QML names its controller's type.
    registerQmlTypesBeforeMaking();
    dialog<TPreyDialogController>("m_pPreyDialogController", PreyDialog,
                                  [](norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
                                  {
                                      return std::make_shared<TPreyDialogController>(
                                          Context.find<norva::config::TClientOptions>(), Context.qmlEngine(),
                                          pPlaceholder);
                                  })
        .publishesAndHandlesIn(PreyDialogRouting)
        .closesIn(PreyDialogClosesWithSession, &TPreyDialogController::close)
        .followsSessionIn(PreyDialogFollowsSession, &TPreyDialogController::setGameSession);
}

void TPreyDialogClientModule::registerQmlTypes()
{
    // The slot views the pages list.
    registerPreyQmlTypes();
    const QString Reason = QStringLiteral("created by the program and handed to its QML");
    qmlRegisterUncreatableType<TPreyDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "PreyDialogController",
        QString::fromLatin1(qmlcomponents::QmlReasonOnlyExportedForEnumValues));
    qmlRegisterUncreatableType<TPreyPreyPageController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "PreyPreyPageController", Reason);
    qmlRegisterUncreatableType<TPreyHuntingTasksPageController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "PreyHuntingTasksPageController", Reason);
}

} // namespace norva::prey
