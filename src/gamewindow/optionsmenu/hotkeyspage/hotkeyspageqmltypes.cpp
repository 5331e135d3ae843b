#include "gamewindow/optionsmenu/hotkeyspage/hotkeyspageqmltypes.h"

#include "gamewindow/optionsmenu/hotkeyspage/hotkeysqmloptionspage.h"
#include "gamewindow/optionsmenu/hotkeyspage/norvahotkeyactionsettingqmlwrapper.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml/qqml.h>

namespace norva::gamewindow
{

void registerHotkeysPageQmlTypes()
{
    static const bool Registered = []
    {
        const QString Reason = QStringLiteral("created by the program and handed to its QML");
        qmlRegisterUncreatableType<THotkeysQMLOptionsPage>(
            qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
            qmlcomponents::QmlTypesModuleMinorVersion, "HotkeysQMLOptionsPage", Reason);
        qmlRegisterUncreatableType<TNorvaHotkeyActionSettingQmlWrapper>(
            qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
            qmlcomponents::QmlTypesModuleMinorVersion, "NorvaHotkeyActionSettingQmlWrapper", Reason);
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
