#include "qmlcomponents/lenshelp/lenshelpqmltypes.h"

#include "qmlcomponents/lenshelp/lenshelpquickitem.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml/qqml.h>

namespace norva::qmlcomponents
{

void registerLenshelpQmlTypes()
{
    static const bool Registered = []
    {
        qmlRegisterType<TLenshelpQuickItem>(QmlTypesModuleUri, QmlTypesModuleMajorVersion,
                                            QmlTypesModuleMinorVersion, "Lenshelp");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::qmlcomponents
