#include "gamewindow/characterinfo/characterinfoqmltypes.h"

#include "gamewindow/characterinfo/characterinfodialogcontroller.h"
#include "gamewindow/characterinfolists/characterinfolistsqmltypes.h"
#include "qmlcomponents/uncreatableqmltype.h"

namespace norva::gamewindow
{

void registerCharacterInfoQmlTypes()
{
    static const bool Registered = []
    {
        qmlcomponents::registerUncreatableQmlType<TCharacterInfoDialogController>("CharacterInfoDialogController");
        registerCharacterInfoListsQmlTypes();
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
