#include "gamewindow/highscores/highscoresdialogclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/highscores/highscoresdialogcontroller.h"
#include "highscores/highscoresdata.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "shared/clockservice.h"

#include <QtQml>

namespace norva::gamewindow
{

void THighscoresDialogClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<THighscoresDialogController>("m_pHighscoresDialogController");
}

void THighscoresDialogClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == HighscoresDialog)
    {
        Services.provides<THighscoresDialogController>().needs<TGameWindowController>();
    }
}

void THighscoresDialogClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != HighscoresDialog)
    {
        return;
    }
    // The page's QML names the controller's value types.
    registerQmlTypes();
    const auto pGameWindow = Context.require<TGameWindowController>();
    Context.publish(
        std::make_shared<THighscoresDialogController>(Context.find<::shared::TClockService>(), Context.qmlEngine(),
                                                      pGameWindow->findItem(QStringLiteral("dialogPlaceholder"))));
}

void THighscoresDialogClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pDialog = Context.find<THighscoresDialogController>())
    {
        Context.addGameActionHandler(pDialog.get());
    }
}

void THighscoresDialogClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int,
                                                      const norva::client::TGameSessionChange& Change)
{
    if (const auto pDialog = Context.find<THighscoresDialogController>())
    {
        pDialog->connectToGameSession(Change.pNewSession);
    }
}

void THighscoresDialogClientModule::registerQmlTypes()
{
    const QString Reason = QStringLiteral("created by the program and handed to its QML");
    qmlRegisterUncreatableType<THighscoresDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "HighscoresDialogController", Reason);
    qmlRegisterUncreatableType<norva::highscores::THighscoresData>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "HighscoresData", Reason);
}

} // namespace norva::gamewindow
