#include "tournament/ui/pages/tournamentpagesclientmodule.h"

#include "config/clientoptions.h"
#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/phaseservices.h"
#include "contracts/window/igamewindow.h"
#include "game/premiumtimestorage.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "shared/clockservice.h"
#include "tournament/ui/pages/dailyremainingtournamentplaytimeindicatorcontroller.h"
#include "tournament/ui/pages/itemrewardsmodel.h"
#include "tournament/ui/pages/tournamentcharacterinfoqml.h"
#include "tournament/ui/pages/tournamentcharacterpagecontroller.h"
#include "tournament/ui/pages/tournamentleaderboardpagecontroller.h"
#include "tournament/ui/pages/tournamentleaderboardwidgetcontroller.h"
#include "tournament/ui/tournamentdialogcontroller.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

namespace norva::tournament
{

using norva::contracts::IGameWindow;

void TTournamentPagesClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<TDailyRemainingTournamentPlaytimeIndicatorController>(
        "m_pDailyRemainingTournamentPlaytimeIndicatorController");
}

void TTournamentPagesClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == PlaytimeIndicator)
    {
        Services.provides<TDailyRemainingTournamentPlaytimeIndicatorController>()
            .needs<IGameWindow>()
            .needs<norva::config::TClientOptions>();
    }
    if (static_cast<EPhase>(Phase) == TournamentPages)
    {
        Services.needs<TTournamentDialogController>()
            .needs<IGameWindow>()
            .needs<norva::config::TClientOptions>()
            .needs<::shared::TClockService>();
    }
}

void TTournamentPagesClientModule::registerQmlTypes()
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
    qmlRegisterUncreatableType<TTournamentLeaderboardPageController>(Uri, Major, Minor,
                                                                     "TournamentLeaderboardPageController", Reason);
    qmlRegisterUncreatableType<TTournamentCharacterPageController>(Uri, Major, Minor,
                                                                   "TournamentCharacterPageController", Reason);
    qmlRegisterUncreatableType<TTournamentLeaderboardWidgetController>(Uri, Major, Minor,
                                                                       "TournamentLeaderboardWidgetController", Reason);
    qmlRegisterUncreatableType<norva::tournament::TTournamentLeaderboardData>(Uri, Major, Minor,
                                                                              "TournamentLeaderboardData", Reason);
    qmlRegisterUncreatableType<TTournamentCharacterInfoQml>(Uri, Major, Minor, "TournamentCharacterInfo", Reason);
    qmlRegisterUncreatableType<TTournamentRewardSummaryQml>(Uri, Major, Minor, "TournamentRewardSummary", Reason);
    qmlRegisterUncreatableType<TItemRewardsModel>(Uri, Major, Minor, "TournamentItemRewardsModel", Reason);
}

void TTournamentPagesClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) == TournamentPages)
    {
        registerQmlTypes();
        const auto pDialog = Context.require<TTournamentDialogController>();
        QQuickItem* pPlaceholder = Context.require<IGameWindow>()->findItem(QStringLiteral("dialogPlaceholder"));
        // The dialog takes both pages as its children and hands them each session.
        pDialog->setLeaderboardPage(new TTournamentLeaderboardPageController(
                                        Context.qmlEngine(), pPlaceholder, Context.require<::shared::TClockService>()),
                                    QStringLiteral("qrc:/qml/TournamentLeaderboardPage.qml"));
        auto* pCharacterPage = new TTournamentCharacterPageController(Context.qmlEngine(), pPlaceholder,
                                                                      Context.require<norva::config::TClientOptions>());
        m_pCharacterPage = pCharacterPage;
        pDialog->setCharacterPage(pCharacterPage, QStringLiteral("qrc:/qml/TournamentCharacterPage.qml"));
        return;
    }
    if (static_cast<EPhase>(Phase) != PlaytimeIndicator)
    {
        return;
    }
    const auto pIndicator = std::make_shared<TDailyRemainingTournamentPlaytimeIndicatorController>(
        Context.require<norva::config::TClientOptions>());
    pIndicator->setIndicatorItem(Context.require<IGameWindow>()->findRemainingTournamentPlaytimeIndicator());
    Context.publish(pIndicator);
}

void TTournamentPagesClientModule::changeGameSession(norva::contracts::TClientModuleContext& Context, int Phase,
                                                     const norva::contracts::TGameSessionChange& Change)
{
    if (static_cast<EPhase>(Phase) != PlaytimeIndicatorFollowsSession)
    {
        return;
    }
    if (const auto pIndicator = Context.find<TDailyRemainingTournamentPlaytimeIndicatorController>())
    {
        pIndicator->connectToGameSession(Change.pNewSession);
    }
    if (m_pCharacterPage)
    {
        m_pCharacterPage->setPremiumTimeStorage(Context.find<norva::game::TPremiumTimeStorage>());
    }
}

} // namespace norva::tournament
