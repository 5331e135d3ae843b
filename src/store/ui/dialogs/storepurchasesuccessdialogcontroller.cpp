#include "store/ui/dialogs/storepurchasesuccessdialogcontroller.h"

#include <QUrl>

namespace norva::store
{

TStorePurchaseSuccessDialogController::TStorePurchaseSuccessDialogController(QQmlEngine* pQmlEngine,
                                                                             QQuickItem* pParentItem, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TStorePurchaseSuccessDialogController::~TStorePurchaseSuccessDialogController() = default;

void TStorePurchaseSuccessDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/StorePurchaseSuccessDialog.qml")));
}

void TStorePurchaseSuccessDialogController::requestClose()
{
    close();
}

void TStorePurchaseSuccessDialogController::showDialog(QString Message)
{
    // The message is a constant of the QML: a shown dialog is made anew to show another one.
    if (getDialogItem() != nullptr && Message != m_Message)
    {
        close();
    }
    m_Message = std::move(Message);
    createQml();
    show();
}

} // namespace norva::store

#include "moc_storepurchasesuccessdialogcontroller.cpp"
