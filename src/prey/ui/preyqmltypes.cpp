#include "prey/ui/preyqmltypes.h"

#include "prey/ui/listrerollentryinfo.h"
#include "prey/ui/preyrenderinfo.h"
#include "prey/ui/singlepreyhuntingtaskcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml/qqml.h>

namespace norva::prey
{

namespace
{

// The slot views need their slot data, which only the program has: QML reads them and their
// enumerations but does not make them.
template <typename TView>
void registerPreyView(const char* QmlName)
{
    qmlRegisterUncreatableType<TView>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, QmlName,
        QStringLiteral("%1 is made by the program from a slot's data").arg(QLatin1String(QmlName)));
}

} // namespace

void registerPreyQmlTypes()
{
    static const bool Registered = []
    {
        // QML may also make one itself, over an empty slot.
        qmlRegisterType<TPreyRenderInfo>(qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
                                         qmlcomponents::QmlTypesModuleMinorVersion, "PreyRenderInfo");
        registerPreyView<TListRerollEntryInfo>("ListRerollEntryInfo");
        registerPreyView<TSinglePreyHuntingTaskController>("SinglePreyHuntingTaskController");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::prey
