#include "gamewindow/tutorial/tutorialwindowqmltypes.h"

#include "gamewindow/tutorial/tutorialhintdialogcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml>

namespace norva::gamewindow
{

void registerTutorialWindowQmlTypes()
{
    qmlRegisterUncreatableType<TTutorialHintDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "TutorialHintDialogController",
        QStringLiteral("TutorialHintDialogController is created by the program and handed to its QML"));
}

} // namespace norva::gamewindow
