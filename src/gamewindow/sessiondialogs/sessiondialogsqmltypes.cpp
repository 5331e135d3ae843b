#include "gamewindow/sessiondialogs/sessiondialogsqmltypes.h"

#include "gamewindow/sessiondialogs/amountslotdata.h"
#include "gamewindow/sessiondialogs/edittextcontroller.h"
#include "gamewindow/sessiondialogs/edittextuidata.h"
#include "gamewindow/sessiondialogs/selectobjectamountdialogcontroller.h"
#include "qmlcomponents/uncreatableqmltype.h"

namespace norva::gamewindow
{

void registerSessionDialogsQmlTypes()
{
    static const bool Registered = []
    {
        qmlcomponents::registerUncreatableQmlType<TEditTextController>("EditTextController");
        qmlcomponents::registerUncreatableQmlType<TEditTextUIData>("EditTextUIData");
        qmlcomponents::registerUncreatableQmlType<TSelectObjectAmountDialogController>("SelectObjectAmountDialogController");
        qmlcomponents::registerUncreatableQmlType<TAmountSlotData>("AmountSlotData");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
