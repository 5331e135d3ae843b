#include "gamewindow/tournament/tournamentdialogsclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/tournament/tournamentconfigurationmodels.h"
#include "gamewindow/tournament/tournamentdialogcontroller.h"
#include "gamewindow/tournament/tournamentinformationpagecontroller.h"
#include "gamewindow/tournament/tournamentticketconfigurationdialogcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QQmlEngine>

namespace norva::gamewindow
{

void registerTournamentDialogsQmlTypes()
{
    static bool Registered = false;
    if (Registered)
    {
        return;
    }
    Registered = true;
    const char* Uri = qmlcomponents::QmlTypesModuleUri;
    const int Major = qmlcomponents::QmlTypesModuleMajorVersion;
    const int Minor = qmlcomponents::QmlTypesModuleMinorVersion;
    const QString Reason = QStringLiteral("made by the game client");
    qmlRegisterUncreatableType<TTournamentDialogController>(Uri, Major, Minor, "TournamentDialogController", Reason);
    qmlRegisterUncreatableType<TTournamentInformationPageController>(Uri, Major, Minor,
                                                                     "TournamentInformationPageController", Reason);
    qmlRegisterUncreatableType<TTournamentInfoPurchaseDataWrapper>(Uri, Major, Minor,
                                                                   "TournamentInfoPurchaseDataWrapper", Reason);
    qmlRegisterUncreatableType<TTournamentInfoPhaseDataWrapper>(Uri, Major, Minor, "TournamentInfoPhaseDataWrapper",
                                                                Reason);
    qmlRegisterUncreatableType<TTournamentInfoConfigurationDataWrapper>(
        Uri, Major, Minor, "TournamentInfoConfigurationDataWrapper", Reason);
    qmlRegisterUncreatableType<TTournamentTicketConfigurationDialogController>(
        Uri, Major, Minor, "TournamentTicketConfigurationDialogController", Reason);
}

void TTournamentDialogsClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TTournamentDialogController>("m_pTournamentDialogController");
    Services.declare<TTournamentTicketConfigurationDialogController>(
        "m_pTournamentTicketConfigurationDialogController");
}

void TTournamentDialogsClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == TournamentDialogs)
    {
        Services.provides<TTournamentDialogController, TTournamentTicketConfigurationDialogController>()
            .needs<TGameWindowController>();
    }
}

void TTournamentDialogsClientModule::registerQmlTypes()
{
    registerTournamentDialogsQmlTypes();
}

void TTournamentDialogsClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != TournamentDialogs)
    {
        return;
    }
    registerTournamentDialogsQmlTypes();
    const auto pGameWindow = Context.require<TGameWindowController>();
    QQuickItem* pPlaceholder = pGameWindow->findItem(QStringLiteral("dialogPlaceholder"));
    Context.publish(std::make_shared<TTournamentDialogController>(Context.qmlEngine(), pPlaceholder));
    Context.publish(
        std::make_shared<TTournamentTicketConfigurationDialogController>(Context.qmlEngine(), pPlaceholder));
}

void TTournamentDialogsClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) == TournamentDialogRouting)
    {
        if (const auto pDialog = Context.find<TTournamentDialogController>())
        {
            Context.addGameActionPublisherAndHandler(pDialog.get());
        }
    }
    else if (static_cast<EPhase>(Phase) == TicketConfigurationRouting)
    {
        if (const auto pTicketDialog = Context.find<TTournamentTicketConfigurationDialogController>())
        {
            Context.addGameActionPublisherAndHandler(pTicketDialog.get());
        }
    }
}

void TTournamentDialogsClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int Phase,
                                                       const norva::client::TGameSessionChange& Change)
{
    const auto pDialog = Context.find<TTournamentDialogController>();
    const auto pTicketDialog = Context.find<TTournamentTicketConfigurationDialogController>();
    if (static_cast<EPhase>(Phase) == TournamentDialogsCloseWithSession)
    {
        if (pDialog)
        {
            pDialog->closeDialog();
        }
        if (pTicketDialog)
        {
            pTicketDialog->closeDialog();
        }
        return;
    }
    if (pDialog)
    {
        pDialog->connectToGameSession(Change.pNewSession);
        pDialog->setPremiumTimeStorage(Context.find<norva::game::TPremiumTimeStorage>());
    }
    if (pTicketDialog)
    {
        pTicketDialog->connectToGameSession(Change.pNewSession);
    }
}

} // namespace norva::gamewindow
