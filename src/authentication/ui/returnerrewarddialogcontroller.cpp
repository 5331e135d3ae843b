#include "authentication/ui/returnerrewarddialogcontroller.h"

#include <QUrl>

namespace norva::authentication
{

TReturnerRewardDialogController::TReturnerRewardDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
{
}

TReturnerRewardDialogController::~TReturnerRewardDialogController() = default;

void TReturnerRewardDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/ReturnerRewardNotificationDialog.qml")));
}

QString TReturnerRewardDialogController::getDialogText() const
{
    return qtTrId("returner_reward_notification_text");
}

void TReturnerRewardDialogController::onContinueClicked()
{
    close();
    emit dialogClosed();
}

} // namespace norva::authentication

#include "moc_returnerrewarddialogcontroller.cpp"
