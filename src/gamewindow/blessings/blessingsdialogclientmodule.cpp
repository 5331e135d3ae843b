#include "gamewindow/blessings/blessingsdialogclientmodule.h"

#include "game/premiumtimestorage.h"
#include "gamewindow/blessings/blessingsdialogcontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml/qqml.h>

namespace norva::gamewindow
{

TBlessingsDialogClientModule::TBlessingsDialogClientModule()
    : TDialogClientModule(placeholderOf<TGameWindowController>())
{
    dialog<TBlessingsDialogController>("m_pBlessingsDialogController", BlessingsDialog)
        .publishesIn(BlessingsDialogRouting)
        .followsSessionIn(BlessingsDialogFollowsSession, &TBlessingsDialogController::connectToGameSession)
        .takesIn<norva::game::TPremiumTimeStorage>(BlessingsDialogFollowsSession,
                                                   &TBlessingsDialogController::setPremiumTimeStorage);
}

void TBlessingsDialogClientModule::registerQmlTypes()
{
    qmlRegisterUncreatableType<TBlessingsDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "BlessingsDialogController",
        QStringLiteral("created by the program and handed to its QML"));
}

} // namespace norva::gamewindow
