#include "gamewindow/characterinfo/characterinfoqmltypes.h"

#include "cyclopedia/ui/characterinfolists/characterinfolistsqmltypes.h"
#include "gamewindow/characterinfo/characterinfodialogcontroller.h"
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
