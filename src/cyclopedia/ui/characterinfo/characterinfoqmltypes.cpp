#include "cyclopedia/ui/characterinfo/characterinfoqmltypes.h"

#include "cyclopedia/ui/characterinfo/characterinfodialogcontroller.h"
#include "cyclopedia/ui/characterinfolists/characterinfolistsqmltypes.h"
#include "qmlcomponents/uncreatableqmltype.h"

namespace norva::cyclopedia
{

void registerCharacterInfoQmlTypes()
{
    static const bool Registered = []
    {
        qmlcomponents::registerEnumValuesQmlType<TCharacterInfoDialogController>("CharacterInfoDialogController");
        registerCharacterInfoListsQmlTypes();
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::cyclopedia
