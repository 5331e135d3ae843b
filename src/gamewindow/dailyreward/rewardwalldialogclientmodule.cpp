#include "gamewindow/dailyreward/rewardwalldialogclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/dailyreward/dailyrewardpickitemsdialogcontroller.h"
#include "gamewindow/dailyreward/rewardwalldialogcontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "shared/clockservice.h"

#include <QtQml>

namespace norva::gamewindow
{

void TRewardWallDialogClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TRewardWallDialogController>("m_pRewardWallDialogController");
}

void TRewardWallDialogClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == RewardWallDialog)
    {
        Services.provides<TRewardWallDialogController>().needs<TGameWindowController>();
    }
}

void TRewardWallDialogClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != RewardWallDialog)
    {
        return;
    }
    const auto pGameWindow = Context.require<TGameWindowController>();
    Context.publish(
        std::make_shared<TRewardWallDialogController>(Context.find<::shared::TClockService>(), Context.qmlEngine(),
                                                      pGameWindow->findItem(QStringLiteral("dialogPlaceholder"))));
}

void TRewardWallDialogClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pDialog = Context.find<TRewardWallDialogController>())
    {
        Context.addGameActionPublisherAndHandler(pDialog.get());
    }
}

void TRewardWallDialogClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int,
                                                      const norva::client::TGameSessionChange& Change)
{
    if (const auto pDialog = Context.find<TRewardWallDialogController>())
    {
        pDialog->connectToGameSession(Change.pNewSession);
        pDialog->setPremiumTimeStorage(Context.find<norva::game::TPremiumTimeStorage>());
    }
}

void TRewardWallDialogClientModule::registerQmlTypes()
{
    const QString Reason = QStringLiteral("created by the program and handed to its QML");
    qmlRegisterUncreatableType<TRewardWallDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "RewardWallDialogController", Reason);
    qmlRegisterUncreatableType<TDailyRewardPickItemsDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "DailyRewardPickItemsDialogController", Reason);
}

} // namespace norva::gamewindow
