#include "gamewindow/exaltation/exaltationdialogsclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "config/clientoptions.h"
#include "gamewindow/exaltation/exaltationforgeconversionpagecontroller.h"
#include "gamewindow/exaltation/exaltationforgedialogcontroller.h"
#include "gamewindow/exaltation/exaltationforgefusionpagecontroller.h"
#include "gamewindow/exaltation/exaltationforgehistorypagecontroller.h"
#include "gamewindow/exaltation/exaltationforgetransferpagecontroller.h"
#include "gamewindow/exaltation/exaltationresultdialogcontroller.h"
#include "gamewindow/gamewindowcontroller.h"

#include <QQmlEngine>

namespace norva::gamewindow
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
    qmlRegisterUncreatableType<TExaltationForgeDialogController>(Uri, 1, 0, "ExaltationForgeDialogController", Reason);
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

void TExaltationDialogsClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TExaltationForgeDialogController>("m_pExaltationForgeDialogController");
}

void TExaltationDialogsClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == ExaltationDialogs)
    {
        Services.provides<TExaltationForgeDialogController>().needs<TGameWindowController>();
    }
}

void TExaltationDialogsClientModule::registerQmlTypes()
{
    registerExaltationDialogsQmlTypes();
}

void TExaltationDialogsClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != ExaltationDialogs)
    {
        return;
    }
    // The dialogs' QML names the controllers' types before any of it loads.
    registerExaltationDialogsQmlTypes();
    const auto pGameWindow = Context.require<TGameWindowController>();
    QQuickItem* pPlaceholder = pGameWindow->findItem(QStringLiteral("dialogPlaceholder"));
    Context.publish(std::make_shared<TExaltationForgeDialogController>(Context.find<norva::config::TClientOptions>(),
                                                                       Context.qmlEngine(), pPlaceholder));
}

void TExaltationDialogsClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pDialog = Context.find<TExaltationForgeDialogController>())
    {
        Context.addGameActionPublisherAndHandler(pDialog.get());
    }
}

void TExaltationDialogsClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                                                       const norva::client::TGameSessionChange& Change)
{
    const auto pDialog = Context.find<TExaltationForgeDialogController>();
    if (!pDialog)
    {
        return;
    }
    if (static_cast<EPhase>(Phase) == ExaltationDialogsCloseWithSession)
    {
        pDialog->closeDialog();
        return;
    }
    pDialog->setGameSession(Change.pNewSession);
}

} // namespace norva::gamewindow
