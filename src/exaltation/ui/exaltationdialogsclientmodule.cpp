#include "exaltation/ui/exaltationdialogsclientmodule.h"

#include "config/clientoptions.h"
#include "contracts/window/igamewindow.h"
#include "exaltation/ui/exaltationforgeconversionpagecontroller.h"
#include "exaltation/ui/exaltationforgedialogcontroller.h"
#include "exaltation/ui/exaltationforgefusionpagecontroller.h"
#include "exaltation/ui/exaltationforgehistorypagecontroller.h"
#include "exaltation/ui/exaltationforgetransferpagecontroller.h"
#include "exaltation/ui/exaltationresultdialogcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QQmlEngine>

namespace norva::exaltation
{

void registerExaltationDialogsQmlTypes()
{
    static bool Registered = false;
    if (Registered)
    {
        return;
    }
    Registered = true;
    const char* Uri = "com.orlwick.qmlcomponents";
    const QString Reason = QStringLiteral("made by the game client");
    qmlRegisterUncreatableType<TExaltationForgeDialogController>(
        Uri, 1, 0, "ExaltationForgeDialogController",
        QString::fromLatin1(qmlcomponents::QmlReasonOnlyExportedForEnumValues));
    qmlRegisterUncreatableType<TExaltationForgeFusionPageController>(Uri, 1, 0, "ExaltationForgeFusionPageController",
                                                                     Reason);
    qmlRegisterUncreatableType<TExaltationForgeTransferPageController>(Uri, 1, 0,
                                                                       "ExaltationForgeTransferPageController", Reason);
    qmlRegisterUncreatableType<TExaltationForgeConversionPageController>(
        Uri, 1, 0, "ExaltationForgeConversionPageController", Reason);
    qmlRegisterUncreatableType<TExaltationForgeHistoryPageController>(Uri, 1, 0, "ExaltationForgeHistoryPageController",
                                                                      Reason);
    qmlRegisterUncreatableType<TExaltationResultDialogController>(Uri, 1, 0, "ExaltationResultDialogController",
                                                                  Reason);
}

TExaltationDialogsClientModule::TExaltationDialogsClientModule()
    : TDialogClientModule(placeholderOf<norva::contracts::IGameWindow>())
{
    // The dialogs' QML names the controllers' types before any of it loads.
    registerQmlTypesBeforeMaking();
    dialog<TExaltationForgeDialogController>("m_pExaltationForgeDialogController", ExaltationDialogs,
                                             [](norva::contracts::TClientModuleContext& Context,
                                                QQuickItem* pPlaceholder)
                                             {
                                                 return std::make_shared<TExaltationForgeDialogController>(
                                                     Context.find<norva::config::TClientOptions>(), Context.qmlEngine(),
                                                     pPlaceholder);
                                             })
        .publishesAndHandlesIn(ExaltationDialogsRouting)
        .closesIn(ExaltationDialogsCloseWithSession, &TExaltationForgeDialogController::closeDialog)
        .followsSessionIn(ExaltationDialogsFollowSession, &TExaltationForgeDialogController::setGameSession);
}

void TExaltationDialogsClientModule::registerQmlTypes()
{
    registerExaltationDialogsQmlTypes();
}

} // namespace norva::exaltation
