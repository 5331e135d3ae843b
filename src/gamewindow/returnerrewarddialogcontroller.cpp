#include "gamewindow/returnerrewarddialogcontroller.h"

#include <QUrl>

namespace norva::gamewindow
{

TReturnerRewardDialogController::TReturnerRewardDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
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
}

} // namespace norva::gamewindow

#include "moc_returnerrewarddialogcontroller.cpp"
