#include "gamewindow/sessiondialogs/sessiondialogsqmltypes.h"

#include "gamewindow/sessiondialogs/amountslotdata.h"
#include "gamewindow/sessiondialogs/edittextcontroller.h"
#include "gamewindow/sessiondialogs/edittextuidata.h"
#include "gamewindow/sessiondialogs/selectobjectamountdialogcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml>

namespace norva::gamewindow
{

namespace
{

template <typename TType>
void registerUncreatable(const char* QmlName)
{
    qmlRegisterUncreatableType<TType>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, QmlName,
        QStringLiteral("%1 is created by the program and handed to its QML").arg(QLatin1String(QmlName)));
}

} // namespace

void registerSessionDialogsQmlTypes()
{
    static const bool Registered = []
    {
        registerUncreatable<TEditTextController>("EditTextController");
        registerUncreatable<TEditTextUIData>("EditTextUIData");
        registerUncreatable<TSelectObjectAmountDialogController>("SelectObjectAmountDialogController");
        registerUncreatable<TAmountSlotData>("AmountSlotData");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
