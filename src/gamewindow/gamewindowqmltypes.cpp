#include "gamewindow/gamewindowqmltypes.h"

#include "gamewindow/crashreportdialogcontroller.h"
#include "gamewindow/messagedialogcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml>

namespace norva::gamewindow
{

namespace
{

template <typename TController>
void registerController(const char* QmlName)
{
    qmlRegisterUncreatableType<TController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, QmlName,
        QStringLiteral("%1 is created by the program and handed to its QML").arg(QLatin1String(QmlName)));
}

} // namespace

void registerGameWindowQmlTypes()
{
    static const bool Registered = []
    {
        registerController<TMessageDialogController>("MessageDialogController");
        registerController<TCrashReportDialogController>("CrashReportDialogController");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
