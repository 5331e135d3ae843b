#include "tournament/ui/tournamentdialogsclientmodule.h"

#include "contracts/window/igamewindow.h"
#include "game/premiumtimestorage.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "tournament/ui/tournamentconfigurationmodels.h"
#include "tournament/ui/tournamentdialogcontroller.h"
#include "tournament/ui/tournamentinformationpagecontroller.h"
#include "tournament/ui/tournamentticketconfigurationdialogcontroller.h"

#include <QQmlEngine>

namespace norva::tournament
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
    qmlRegisterUncreatableType<TTournamentDialogController>(
        Uri, Major, Minor, "TournamentDialogController",
        QString::fromLatin1(qmlcomponents::QmlReasonOnlyExportedForEnumValues));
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

TTournamentDialogsClientModule::TTournamentDialogsClientModule()
    : TDialogClientModule(placeholderOf<norva::contracts::IGameWindow>())
{
    registerQmlTypesBeforeMaking();
    dialog<TTournamentDialogController>("m_pTournamentDialogController", TournamentDialogs)
        .publishesAndHandlesIn(TournamentDialogRouting)
        .closesIn(TournamentDialogsCloseWithSession, &TTournamentDialogController::closeDialog)
        .followsSessionIn(TournamentDialogsFollowSession, &TTournamentDialogController::connectToGameSession)
        .takesIn<norva::game::TPremiumTimeStorage>(TournamentDialogsFollowSession,
                                                   &TTournamentDialogController::setPremiumTimeStorage);
    dialog<TTournamentTicketConfigurationDialogController>("m_pTournamentTicketConfigurationDialogController",
                                                           TournamentDialogs)
        .publishesAndHandlesIn(TicketConfigurationRouting)
        .closesIn(TournamentDialogsCloseWithSession, &TTournamentTicketConfigurationDialogController::closeDialog)
        .followsSessionIn(TournamentDialogsFollowSession,
                          &TTournamentTicketConfigurationDialogController::connectToGameSession);
}

void TTournamentDialogsClientModule::registerQmlTypes()
{
    registerTournamentDialogsQmlTypes();
}

} // namespace norva::tournament
