#include "client/errormessagedialog.h"

#include "contracts/dialogs/messagedialogcontroller.h"

#include <QDebug>

#include <exception>
#include <vector>

namespace norva::client
{

using norva::contracts::EMessageDialogButtonIdentifier;
using norva::contracts::TMessageDialogButton;
using norva::contracts::TMessageDialogController;

norva::contracts::TMessageDialogController* showErrorMessageDialog(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent,
                                                 const QString& Message)
{
    auto* pDialog = new norva::contracts::TMessageDialogController(pEngine, pParentItem, pParent);
    // Dialogs that open after it (the character list that follows a failed start) stay below it.
    pDialog->setProperty("norvaDialogStaysOnTop", true);
    QObject::connect(
        pDialog, &norva::contracts::TMessageDialogController::buttonClicked, pDialog,
        [pDialog](norva::contracts::EMessageDialogButtonIdentifier)
        {
            pDialog->close();
            pDialog->deleteLater();
        },
        Qt::DirectConnection);
    std::vector<norva::contracts::TMessageDialogButton> Buttons;
    // The one button answers Escape too: an error box has nothing to cancel.
    Buttons.emplace_back(norva::contracts::EMessageDialogButtonIdentifier::Yes, qtTrId("ok"),
                         norva::contracts::TMessageDialogButton::ReturnAndEnterKeys | norva::contracts::TMessageDialogButton::EscapeKey);
    try
    {
        pDialog->showDialog(qtTrId("error"), Message, Buttons);
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "Could not show the error dialog:" << Error.what();
        delete pDialog;
        return nullptr;
    }
    return pDialog;
}

} // namespace norva::client
