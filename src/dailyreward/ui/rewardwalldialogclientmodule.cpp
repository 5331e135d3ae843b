#include "dailyreward/ui/rewardwalldialogclientmodule.h"

#include "contracts/window/igamewindow.h"
#include "dailyreward/ui/dailyrewardpickitemsdialogcontroller.h"
#include "dailyreward/ui/rewardwalldialogcontroller.h"
#include "game/premiumtimestorage.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "shared/clockservice.h"

#include <QtQml/qqml.h>

namespace norva::dailyreward
{

TRewardWallDialogClientModule::TRewardWallDialogClientModule()
    : TDialogClientModule(placeholderOf<norva::contracts::IGameWindow>())
{
    dialog<TRewardWallDialogController>("m_pRewardWallDialogController", RewardWallDialog,
                                        [](norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
                                        {
                                            return std::make_shared<TRewardWallDialogController>(
                                                Context.find<::shared::TClockService>(), Context.qmlEngine(),
                                                pPlaceholder);
                                        })
        .publishesAndHandlesIn(RewardWallDialogRouting)
        .followsSessionIn(RewardWallDialogFollowsSession, &TRewardWallDialogController::connectToGameSession)
        .takesIn<norva::game::TPremiumTimeStorage>(RewardWallDialogFollowsSession,
                                                   &TRewardWallDialogController::setPremiumTimeStorage);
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

} // namespace norva::dailyreward
