#include "highscores/ui/highscoresdialogclientmodule.h"

#include "contracts/window/igamewindow.h"
#include "highscores/highscoresdata.h"
#include "highscores/ui/highscoresdialogcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "shared/clockservice.h"

#include <QtQml/qqml.h>

namespace norva::highscores
{

THighscoresDialogClientModule::THighscoresDialogClientModule()
    : TDialogClientModule(placeholderOf<norva::contracts::IGameWindow>())
{
    // The page's QML names the controller's value types.
    registerQmlTypesBeforeMaking();
    dialog<THighscoresDialogController>("m_pHighscoresDialogController", HighscoresDialog,
                                        [](norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
                                        {
                                            return std::make_shared<THighscoresDialogController>(
                                                Context.find<::shared::TClockService>(), Context.qmlEngine(),
                                                pPlaceholder);
                                        })
        .handlesIn(HighscoresDialogRouting)
        .followsSessionIn(HighscoresDialogFollowsSession, &THighscoresDialogController::connectToGameSession);
}

void THighscoresDialogClientModule::registerQmlTypes()
{
    const QString Reason = QStringLiteral("created by the program and handed to its QML");
    qmlRegisterUncreatableType<THighscoresDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "HighscoresDialogController",
        QString::fromLatin1(qmlcomponents::QmlReasonOnlyExportedForEnumValues));
    qmlRegisterUncreatableType<norva::highscores::THighscoresData>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "HighscoresData", Reason);
}

} // namespace norva::highscores
