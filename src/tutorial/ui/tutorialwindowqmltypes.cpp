#include "tutorial/ui/tutorialwindowqmltypes.h"

#include "qmlcomponents/qmltypesmodule.h"
#include "tutorial/ui/tutorialhintdialogcontroller.h"

#include <QtQml/qqml.h>

namespace norva::tutorial
{

void registerTutorialWindowQmlTypes()
{
    qmlRegisterUncreatableType<TTutorialHintDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "TutorialHintDialogController",
        QStringLiteral("TutorialHintDialogController is created by the program and handed to its QML"));
}

} // namespace norva::tutorial
