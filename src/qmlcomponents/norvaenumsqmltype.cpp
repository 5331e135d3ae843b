#include "qmlcomponents/norvaenumsqmltype.h"

#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml/qqml.h>

namespace norva::qmlcomponents
{

void registerNorvaEnumsQmlType()
{
    static const bool Registered = []
    {
        qmlRegisterUncreatableType<TNorvaEnumsQmlType>(QmlTypesModuleUri, QmlTypesModuleMajorVersion,
                                                       QmlTypesModuleMinorVersion, "NorvaEnums",
                                                       QString::fromLatin1(QmlReasonNorvaEnums));
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::qmlcomponents
